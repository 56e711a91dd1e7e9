// A folder that remembers what reached it: a FUSE file system that passes
// every request through to a folder beneath it, as ntfs-3g, sshfs or rclone
// pass them to their own storage, and logs, one line each, the requests that
// decide when a file's data is safe and when it has its name:
//
//   write PATH          data written to the file at PATH
//   fsync PATH          the file's data made durable (fsync, fdatasync)
//   rename FROM TO      a name given by renaming
//   link FROM TO        a second name given to a file
//   create PATH         a new file
//
// Runs in the foreground, one request at a time, so the log is in the order
// the requests arrived.
//
//   folderlog BACKING LOG MOUNTPOINT
#define FUSE_USE_VERSION 35

#include <fuse3/fuse.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

int backing = -1;
int logFile = -1;

// The path inside the backing folder: FUSE's paths begin with "/".
const char *inside(const char *path)
{
    return path[1] ? path + 1 : ".";
}

void note(const char *what, const char *path, const char *to = nullptr)
{
    std::string line = std::string(what) + ' ' + path;
    if (to)
        line += std::string(" ") + to;
    line += '\n';
    if (::write(logFile, line.data(), line.size()) != ssize_t(line.size()))
        std::perror("folderlog: the log");
}

int result(int returned)
{
    return returned < 0 ? -errno : 0;
}

} // namespace

// The requests, each passed to the backing folder.
namespace logged {

int getattr(const char *path, struct stat *status, fuse_file_info *file)
{
    if (file)
        return result(::fstat(int(file->fh), status));
    return result(::fstatat(backing, inside(path), status, AT_SYMLINK_NOFOLLOW));
}

int readlink(const char *path, char *into, size_t size)
{
    const ssize_t got = ::readlinkat(backing, inside(path), into, size - 1);
    if (got < 0)
        return -errno;
    into[got] = '\0';
    return 0;
}

int readdir(const char *path, void *buffer, fuse_fill_dir_t fill, off_t, fuse_file_info *, fuse_readdir_flags)
{
    const int folder = ::openat(backing, inside(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return -errno;
    DIR *entries = ::fdopendir(folder);
    if (!entries) {
        ::close(folder);
        return -errno;
    }
    while (const dirent *entry = ::readdir(entries))
        fill(buffer, entry->d_name, nullptr, 0, fuse_fill_dir_flags(0));
    ::closedir(entries);
    return 0;
}

int mkdir(const char *path, mode_t mode)
{
    return result(::mkdirat(backing, inside(path), mode));
}

int rmdir(const char *path)
{
    return result(::unlinkat(backing, inside(path), AT_REMOVEDIR));
}

int unlink(const char *path)
{
    return result(::unlinkat(backing, inside(path), 0));
}

int symlink(const char *target, const char *path)
{
    return result(::symlinkat(target, backing, inside(path)));
}

int rename(const char *from, const char *to, unsigned int flags)
{
    if (::renameat2(backing, inside(from), backing, inside(to), flags) != 0)
        return -errno;
    note("rename", from, to);
    return 0;
}

int link(const char *from, const char *to)
{
    if (::linkat(backing, inside(from), backing, inside(to), 0) != 0)
        return -errno;
    note("link", from, to);
    return 0;
}

int chmod(const char *path, mode_t mode, fuse_file_info *file)
{
    if (file)
        return result(::fchmod(int(file->fh), mode));
    return result(::fchmodat(backing, inside(path), mode, 0));
}

int chown(const char *path, uid_t uid, gid_t gid, fuse_file_info *file)
{
    if (file)
        return result(::fchown(int(file->fh), uid, gid));
    return result(::fchownat(backing, inside(path), uid, gid, AT_SYMLINK_NOFOLLOW));
}

int truncate(const char *path, off_t size, fuse_file_info *file)
{
    if (file)
        return result(::ftruncate(int(file->fh), size));
    const int opened = ::openat(backing, inside(path), O_WRONLY | O_CLOEXEC);
    if (opened < 0)
        return -errno;
    const int done = result(::ftruncate(opened, size));
    ::close(opened);
    return done;
}

int utimens(const char *path, const timespec times[2], fuse_file_info *file)
{
    if (file)
        return result(::futimens(int(file->fh), times));
    return result(::utimensat(backing, inside(path), times, AT_SYMLINK_NOFOLLOW));
}

int open(const char *path, fuse_file_info *file)
{
    const int opened = ::openat(backing, inside(path), (file->flags & ~O_CREAT) | O_CLOEXEC);
    if (opened < 0)
        return -errno;
    file->fh = uint64_t(opened);
    return 0;
}

int create(const char *path, mode_t mode, fuse_file_info *file)
{
    const int opened = ::openat(backing, inside(path), file->flags | O_CREAT | O_CLOEXEC, mode);
    if (opened < 0)
        return -errno;
    file->fh = uint64_t(opened);
    note("create", path);
    return 0;
}

int read(const char *, char *into, size_t size, off_t offset, fuse_file_info *file)
{
    const ssize_t got = ::pread(int(file->fh), into, size, offset);
    return got < 0 ? -errno : int(got);
}

int write(const char *path, const char *bytes, size_t size, off_t offset, fuse_file_info *file)
{
    const ssize_t written = ::pwrite(int(file->fh), bytes, size, offset);
    if (written < 0)
        return -errno;
    note("write", path);
    return int(written);
}

int statfs(const char *path, struct statvfs *status)
{
    const int folder = ::openat(backing, inside(path), O_RDONLY | O_CLOEXEC);
    if (folder < 0)
        return -errno;
    const int done = result(::fstatvfs(folder, status));
    ::close(folder);
    return done;
}

int release(const char *, fuse_file_info *file)
{
    ::close(int(file->fh));
    return 0;
}

int fsync(const char *path, int, fuse_file_info *file)
{
    if (::fsync(int(file->fh)) != 0)
        return -errno;
    note("fsync", path);
    return 0;
}

int fsyncdir(const char *path, int, fuse_file_info *)
{
    note("fsyncdir", path);
    return 0;
}

} // namespace logged

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s BACKING LOG MOUNTPOINT\n", argv[0]);
        return 2;
    }
    backing = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    logFile = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (backing < 0 || logFile < 0) {
        std::perror("folderlog");
        return 1;
    }
    ::umask(0);

    fuse_operations operations = {};
    operations.getattr = logged::getattr;
    operations.readlink = logged::readlink;
    operations.readdir = logged::readdir;
    operations.mkdir = logged::mkdir;
    operations.rmdir = logged::rmdir;
    operations.unlink = logged::unlink;
    operations.symlink = logged::symlink;
    operations.rename = logged::rename;
    operations.link = logged::link;
    operations.chmod = logged::chmod;
    operations.chown = logged::chown;
    operations.truncate = logged::truncate;
    operations.utimens = logged::utimens;
    operations.open = logged::open;
    operations.create = logged::create;
    operations.read = logged::read;
    operations.write = logged::write;
    operations.statfs = logged::statfs;
    operations.release = logged::release;
    operations.fsync = logged::fsync;
    operations.fsyncdir = logged::fsyncdir;
    std::string program = argv[0];
    std::string mountPoint = argv[3];
    std::string foreground = "-f";
    std::string single = "-s";
    // The kernel checks permissions as a local file system does.
    std::string options = "-odefault_permissions";
    char *arguments[] = {program.data(), foreground.data(), single.data(), options.data(), mountPoint.data(), nullptr};
    return fuse_main(5, arguments, &operations, nullptr);
}
