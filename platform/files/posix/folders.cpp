#include "folders.h"

#include "fileerror.h"

#include "nativefile.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>

namespace test {

using namespace Qt::StringLiterals;

bool foldsCaseAt(const QString &path)
{
    const NativeFile folder(::open(nativePath(nearestFolder(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return false;
    // The kernel's magic numbers of the file systems that never tell case
    // apart: vfat, exFAT, NTFS (ntfs3 and ntfs-3g's FUSE are not told
    // apart here), SMB 1 and 2, HFS+.
    constexpr unsigned long folding[] = {0x4d44, 0x2011BAB0, 0x5346544e, 0xFF534D42, 0xFE534D42, 0x517B, 0x482b};
    struct statfs system = {};
    if (::fstatfs(folder.get(), &system) == 0) {
        for (const unsigned long magic : folding) {
            if (static_cast<unsigned long>(system.f_type) == magic)
                return true;
        }
    }
    // A folder of its own with case folding (ext4, f2fs).
    constexpr int caseFold = 0x40000000; // FS_CASEFOLD_FL
    int flags = 0;
    return ::ioctl(folder.get(), FS_IOC_GETFLAGS, &flags) == 0 && (flags & caseFold);
}

} // namespace test
