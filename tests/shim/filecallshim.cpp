// A stand-in for the C library's file calls, preloaded into quorvane-code by
// the tests (LD_PRELOAD): it records the calls that decide whether a file is
// durable before it takes its name, one line each, in the file that
// FILECALLS_LOG names, and can fail writes as a full disk would.
//
//   FILECALLS_LOG=path          where the record goes
//   FILECALLS_ENOSPC_AFTER=n    writes to new files fail with ENOSPC after n
//   FILECALLS_NO_TMPFILE=1      the file system has no unnamed files
//
// Recorded lines:
//   open FD DIRFD FLAGS NAME     a file opened for writing
//   write FD COUNT
//   close FD
//   syncfs FD | fsync FD | fdatasync FD
//   linkat OLDDIRFD OLDNAME NEWDIRFD NEWNAME FLAGS
//   rename OLDDIRFD OLDNAME NEWDIRFD NEWNAME
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

template<class Function> Function real(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The C library's own calls, found once.
#define NEXT(type, name) static const auto next = real<type>(name);

using OpenAt = int (*)(int, const char *, int, ...);
using Write = ssize_t (*)(int, const void *, size_t);
using Close = int (*)(int);
using Sync = int (*)(int);
using LinkAt = int (*)(int, const char *, int, const char *, int);
using RenameAt = int (*)(int, const char *, int, const char *);
using RenameAt2 = int (*)(int, const char *, int, const char *, unsigned);

constexpr int maxfd = 1 << 16;
bool tracked[maxfd];
std::atomic<long> writes{0};
int logfd = -1;

void record(const char *format, ...)
{
    static const bool wanted = std::getenv("FILECALLS_LOG") != nullptr;
    if (!wanted)
        return;
    static const auto nextopen = real<OpenAt>("openat");
    static const auto nextwrite = real<Write>("write");
    if (logfd < 0)
        logfd = nextopen(AT_FDCWD, std::getenv("FILECALLS_LOG"), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    char line[8192];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (length > 0)
        nextwrite(logfd, line, size_t(length) < sizeof line ? size_t(length) : sizeof line - 1);
}

bool writing(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
}

int opened(int fd, int dirfd, const char *name, int flags)
{
    if (fd >= 0 && fd < maxfd && writing(flags)) {
        tracked[fd] = true;
        record("open %d %d %x %s\n", fd, dirfd, flags, name);
    }
    return fd;
}

int openat_(int dirfd, const char *name, int flags, mode_t mode)
{
    if ((flags & O_TMPFILE) == O_TMPFILE && std::getenv("FILECALLS_NO_TMPFILE")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    NEXT(OpenAt, "openat")
    return opened(next(dirfd, name, flags, mode), dirfd, name, flags);
}

mode_t modeof(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

} // namespace

extern "C" {

int open(const char *name, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeof(flags, arguments);
    va_end(arguments);
    return openat_(AT_FDCWD, name, flags, mode);
}

int open64(const char *name, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeof(flags, arguments);
    va_end(arguments);
    return openat_(AT_FDCWD, name, flags, mode);
}

int openat(int dirfd, const char *name, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeof(flags, arguments);
    va_end(arguments);
    return openat_(dirfd, name, flags, mode);
}

int openat64(int dirfd, const char *name, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeof(flags, arguments);
    va_end(arguments);
    return openat_(dirfd, name, flags, mode);
}

ssize_t write(int fd, const void *bytes, size_t count)
{
    NEXT(Write, "write")
    if (fd >= 0 && fd < maxfd && tracked[fd]) {
        static const char *after = std::getenv("FILECALLS_ENOSPC_AFTER");
        if (after && ++writes > std::atol(after)) {
            errno = ENOSPC;
            return -1;
        }
        record("write %d %zu\n", fd, count);
    }
    return next(fd, bytes, count);
}

int close(int fd)
{
    NEXT(Close, "close")
    if (fd >= 0 && fd < maxfd && tracked[fd]) {
        tracked[fd] = false;
        record("close %d\n", fd);
    }
    return next(fd);
}

int syncfs(int fd)
{
    NEXT(Sync, "syncfs")
    record("syncfs %d\n", fd);
    return next(fd);
}

int fsync(int fd)
{
    NEXT(Sync, "fsync")
    record("fsync %d\n", fd);
    return next(fd);
}

int fdatasync(int fd)
{
    NEXT(Sync, "fdatasync")
    record("fdatasync %d\n", fd);
    return next(fd);
}

int linkat(int olddirfd, const char *oldname, int newdirfd, const char *newname, int flags)
{
    NEXT(LinkAt, "linkat")
    const int result = next(olddirfd, oldname, newdirfd, newname, flags);
    if (result == 0)
        record("linkat %d %s %d %s %x\n", olddirfd, *oldname ? oldname : "-", newdirfd, newname, flags);
    return result;
}

int renameat(int olddirfd, const char *oldname, int newdirfd, const char *newname)
{
    NEXT(RenameAt, "renameat")
    const int result = next(olddirfd, oldname, newdirfd, newname);
    if (result == 0)
        record("rename %d %s %d %s\n", olddirfd, oldname, newdirfd, newname);
    return result;
}

int renameat2(int olddirfd, const char *oldname, int newdirfd, const char *newname, unsigned flags)
{
    NEXT(RenameAt2, "renameat2")
    const int result = next(olddirfd, oldname, newdirfd, newname, flags);
    if (result == 0)
        record("rename %d %s %d %s\n", olddirfd, oldname, newdirfd, newname);
    return result;
}

} // extern "C"
