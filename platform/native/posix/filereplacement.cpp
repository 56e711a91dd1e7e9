#include "filereplacement.h"

#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace test {

namespace {

constexpr int attempts = 100;

// The file system has no unnamed files (O_TMPFILE), or this kernel does not.
bool noUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

} // namespace

QByteArray randomName(const QByteArray &stem)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = stem;
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

NewFile::~NewFile()
{
    if (!m_temporary.isEmpty())
        ::unlinkat(m_names->folder(), m_temporary.constData(), 0);
}

NewFile::NewFile(NewFile &&other) noexcept
    : m_file(std::move(other.m_file))
    , m_names(other.m_names)
    , m_temporary(std::exchange(other.m_temporary, QByteArray()))
{ }

int NewFile::create(int folder, TemporaryNames &names, mode_t mode)
{
    m_names = &names;
    if (names.unnamedFiles) {
        m_file = Descriptor(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (m_file.valid())
            return 0;
        if (!noUnnamedFiles(errno))
            return errno;
        names.unnamedFiles = false;
    }
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QByteArray name = names.fresh();
        m_file = Descriptor(::openat(names.folder(), name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode));
        if (m_file.valid()) {
            m_temporary = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int NewFile::close()
{
    return m_file.close();
}

int NewFile::keepOwnership(const struct stat &replaced)
{
    const mode_t mode = replaced.st_mode & 07777;
    // The owner first: giving a file an owner clears its set-user-ID and
    // set-group-ID bits, which the permissions then give back. Only the
    // owner's own files can keep their owner; the rest is the user's, as any
    // file the user makes.
    if (m_file.valid()) {
        if (::fchown(m_file.get(), replaced.st_uid, replaced.st_gid) != 0) { }
        if (::fchmod(m_file.get(), mode) != 0)
            return errno;
    } else if (!m_temporary.isEmpty()) {
        if (::fchownat(m_names->folder(), m_temporary.constData(), replaced.st_uid, replaced.st_gid,
                       AT_SYMLINK_NOFOLLOW)
            != 0) { }
        if (::fchmodat(m_names->folder(), m_temporary.constData(), mode, 0) != 0)
            return errno;
    }
    return 0;
}

int NewFile::takeFreeName(int folder, const QByteArray &name)
{
    if (m_temporary.isEmpty())
        return linkOpenFile(m_file.get(), folder, name) ? 0 : errno;
    const int error = renameFree(m_names->folder(), m_temporary, folder, name);
    if (error == 0)
        m_temporary.clear();
    return error;
}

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

bool NewFile::nameTemporarily()
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QByteArray name = m_names->fresh();
        if (linkOpenFile(m_file.get(), m_names->folder(), name)) {
            m_temporary = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

int NewFile::replace(int folder, const QByteArray &name)
{
    // An unnamed file cannot be renamed: it stands under a temporary name for
    // the moment before it replaces the other.
    if (m_temporary.isEmpty() && !nameTemporarily())
        return errno;
    if (::renameat(m_names->folder(), m_temporary.constData(), folder, name.constData()) != 0)
        return errno;
    m_temporary.clear();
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

int syncFolder(int folder)
{
    if (::fsync(folder) == 0)
        return 0;
    // Some file systems offer no way to sync a folder; nothing more can be done there.
    return errno == EINVAL ? 0 : errno;
}

} // namespace test
