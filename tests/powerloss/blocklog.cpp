// A disk that remembers what reached it: a FUSE file system that serves one
// disk image as the file "disk" (for a loop device to stand on) and appends
// to a log every write that reaches it and every flush of the disk's cache
// (the loop device's cache flushes arrive as fsync). Writing a line to the
// file "marker" puts that line into the log between them, to note a moment
// (the program under test has ended). The file "flushes" tells how many
// flushes have reached the disk so far, so that a test can wait for the next
// one (a journal commit). Runs in the foreground, one request at a time, so
// the log is in the order the requests arrived.
//
//   blocklog IMAGE LOG MOUNTPOINT
//
// The log is a sequence of records, each a type byte, a 64-bit offset and a
// 32-bit length (little-endian), then that many bytes for a write or a mark:
//   'W' offset length bytes     a write to the disk
//   'F' 0 0                     a flush of the disk's cache
//   'M' 0 length text           a mark
#define FUSE_USE_VERSION 35
#include "logrecord.h"

#include <fuse3/fuse.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int image = -1;
int logFile = -1;
off_t imageSize = 0;

constexpr const char *diskName = "/disk";
constexpr const char *markerName = "/marker";
constexpr const char *flushesName = "/flushes";

// The count of flushes as the file "flushes" holds it: always as long, right
// aligned, and ended by a newline.
constexpr int countWidth = 20;
unsigned long long flushes = 0;

int record(char type, uint64_t offset, const char *bytes, uint32_t length)
{
    if (!powerloss::appendRecord(logFile, type, offset, bytes, length))
        return -EIO;
    return 0;
}

int getattr(const char *path, struct stat *status, fuse_file_info *)
{
    std::memset(status, 0, sizeof *status);
    if (std::strcmp(path, "/") == 0) {
        status->st_mode = S_IFDIR | 0755;
        status->st_nlink = 2;
    } else if (std::strcmp(path, diskName) == 0) {
        status->st_mode = S_IFREG | 0600;
        status->st_nlink = 1;
        status->st_size = imageSize;
    } else if (std::strcmp(path, markerName) == 0) {
        status->st_mode = S_IFREG | 0200;
        status->st_nlink = 1;
    } else if (std::strcmp(path, flushesName) == 0) {
        status->st_mode = S_IFREG | 0444;
        status->st_nlink = 1;
        status->st_size = countWidth + 1;
    } else {
        return -ENOENT;
    }
    return 0;
}

int readdir(const char *path, void *buffer, fuse_fill_dir_t fill, off_t, fuse_file_info *, fuse_readdir_flags)
{
    if (std::strcmp(path, "/") != 0)
        return -ENOENT;
    for (const char *name : {".", "..", diskName + 1, markerName + 1, flushesName + 1})
        fill(buffer, name, nullptr, 0, fuse_fill_dir_flags(0));
    return 0;
}

int open(const char *path, fuse_file_info *file)
{
    if (std::strcmp(path, diskName) != 0 && std::strcmp(path, markerName) != 0 && std::strcmp(path, flushesName) != 0)
        return -ENOENT;
    // Every request reaches this program: no page cache stands between the
    // loop device and the log.
    file->direct_io = 1;
    return 0;
}

int read(const char *path, char *into, size_t size, off_t offset, fuse_file_info *)
{
    if (std::strcmp(path, flushesName) == 0) {
        char count[countWidth + 2];
        std::snprintf(count, sizeof count, "%*llu\n", countWidth, flushes);
        const size_t length = std::strlen(count);
        if (offset < 0 || size_t(offset) >= length)
            return 0;
        const size_t given = std::min(size, length - size_t(offset));
        std::memcpy(into, count + offset, given);
        return int(given);
    }
    if (std::strcmp(path, diskName) != 0)
        return -EINVAL;
    const ssize_t got = pread(image, into, size, offset);
    return got < 0 ? -errno : int(got);
}

int write(const char *path, const char *bytes, size_t size, off_t offset, fuse_file_info *)
{
    if (std::strcmp(path, markerName) == 0) {
        const int failed = record('M', 0, bytes, uint32_t(size));
        return failed ? failed : int(size);
    }
    if (std::strcmp(path, diskName) != 0 || offset < 0 || offset + off_t(size) > imageSize)
        return -EINVAL;
    if (pwrite(image, bytes, size, offset) != ssize_t(size))
        return -EIO;
    const int failed = record('W', uint64_t(offset), bytes, uint32_t(size));
    return failed ? failed : int(size);
}

int fsync(const char *path, int, fuse_file_info *)
{
    if (std::strcmp(path, diskName) != 0)
        return 0;
    const int failed = record('F', 0, nullptr, 0);
    if (!failed)
        ++flushes;
    return failed;
}

int truncate(const char *, off_t, fuse_file_info *)
{
    return -EPERM;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s IMAGE LOG MOUNTPOINT\n", argv[0]);
        return 2;
    }
    image = ::open(argv[1], O_RDWR | O_CLOEXEC);
    logFile = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    struct stat status = {};
    if (image < 0 || logFile < 0 || fstat(image, &status) != 0) {
        std::perror("blocklog");
        return 1;
    }
    imageSize = status.st_size;

    fuse_operations operations = {};
    operations.getattr = getattr;
    operations.readdir = readdir;
    operations.open = open;
    operations.read = read;
    operations.write = write;
    operations.fsync = fsync;
    operations.truncate = truncate;
    std::string program = argv[0];
    std::string mountPoint = argv[3];
    std::string foreground = "-f";
    std::string single = "-s";
    char *arguments[] = {program.data(), foreground.data(), single.data(), mountPoint.data(), nullptr};
    return fuse_main(4, arguments, &operations, nullptr);
}
