#include "filesystemsync.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace test {

int renameFree(int fromFolder, const QByteArray &from, int toFolder, const QByteArray &to)
{
    if (::renameat2(fromFolder, from.constData(), toFolder, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot rename without replacing (a network file
    // system): the file takes a second name, which fails when the name is
    // taken, and then gives up its first one.
    if (::linkat(fromFolder, from.constData(), toFolder, to.constData(), 0) != 0)
        return errno;
    ::unlinkat(fromFolder, from.constData(), 0);
    return 0;
}

bool linkOpenFile(int fd, int folder, const QByteArray &name)
{
    // Naming a file by its descriptor alone takes a privilege; its path in
    // /proc does not. Which one this process may use is found out once.
    static std::atomic<bool> emptyPath{true};
    if (emptyPath.load()) {
        if (::linkat(fd, "", folder, name.constData(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno != ENOENT && errno != EPERM)
            return false;
        emptyPath.store(false);
    }
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return ::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0;
}

bool fileSystemSyncsFiles(int folder)
{
    // The kernel's magic numbers: FUSE and fuseblk, SMB 1, SMB 2 and later,
    // CIFS, 9p.
    constexpr unsigned long passedOn[] = {0x65735546, 0x517B, 0xFE534D42, 0xFF534D42, 0x01021997};
    struct statfs system = {};
    if (::fstatfs(folder, &system) != 0)
        return false;
    return std::none_of(std::begin(passedOn), std::end(passedOn),
                        [&system](unsigned long magic) { return static_cast<unsigned long>(system.f_type) == magic; });
}

} // namespace test
