// A stand-in for the C library's file calls, preloaded into quorvane-code by
// the tests (LD_PRELOAD). It records the calls that decide whether a file is
// durable before it takes its name, fails a chosen call as a failing disk
// would, makes the file system take different names for one, and changes a
// file behind the program's back.
//
//   FILECALLS_LOG=path          where the record goes
//   FILECALLS_FAIL=KIND:N[:ERR] the N-th call of that kind fails with ERR
//                               (EIO, ENOSPC, EDQUOT, EACCES or EPERM; EIO
//                               when not given)
//   FILECALLS_SKIP=KIND[:N]     every call of that kind (fsync or syncfs),
//                               or only the N-th, does nothing and succeeds:
//                               a writer that forgot that sync
//   FILECALLS_NO_TMPFILE=1      the file system has no unnamed files
//   FILECALLS_FOLD=case         names given inside a folder are folded to
//                               lower case, as vfat or exFAT compare them,
//                               and statfs says the file system is vfat
//   FILECALLS_FOLD=ligature     ... have "ﬁ" (U+FB01) taken for "fi", as a
//                               file system that folds compatibility forms
//   FILECALLS_GROW=path         once the program has read that file to its
//   FILECALLS_GROW_BY=text      end, the text is appended to it, as another
//                               program saving the file would
//   FILECALLS_STALL=NAME:WAIT   after a file whose name begins with NAME is
//                               created, the program waits, as when it is
//                               descheduled at that moment
//   FILECALLS_PAUSE=KIND:WAIT[:N]  the first (or N-th) call of that kind (see
//                               below) waits before it is made
//   FILECALLS_PAUSE_AFTER=rename:WAIT[:N]  the first (or N-th) rename, once
//                               made, is followed by a wait
//   WAIT is a number of milliseconds, or @FIFO: the program is held there
//   until the test lets it go. It opens the FIFO to read, which returns once
//   the test has opened it to write, so that the test knows the program is
//   there; then it reads until the test closes it.
//   FILECALLS_NEW_INODES=1      each look at a file shows a new inode number,
//                               as vfat and exFAT give a file that left the
//                               cache
//
// Kinds, and the calls they count:
//   open    opens for writing, of unnamed files and of folders
//   write   writes to a file opened for writing
//   close   closes of such a file (it is closed, then the error is reported)
//   fsync   fsync and fdatasync      syncfs   syncfs
//   linkat  linkat                   rename   renameat, renameat2
//   unlink  unlinkat, unlink         mkdir    mkdir, mkdirat
//   fchmod  fchmod, fchmodat         fchown   fchown, fchownat
//   faccessat  faccessat
//
// Recorded lines:
//   open FD DIRFD FLAGS NAME     a file opened for writing
//   write FD COUNT
//   close FD
//   syncfs FD | fsync FD | fdatasync FD
//   linkat OLDDIRFD OLDNAME NEWDIRFD NEWNAME FLAGS
//   rename OLDDIRFD OLDNAME NEWDIRFD NEWNAME
//   fchmod FD MODE | fchmodat DIRFD NAME MODE    permissions given
//   fchown FD | fchownat DIRFD NAME              an owner given
//   fdopendir FD cloexec|inherited   a folder read through a descriptor, and
//                                    whether a program it starts inherits it
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>
#include <utility>

namespace {

template<class Function> Function real(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The C library's own calls, found once.
#define NEXT(type, name) static const auto next = real<type>(name);

using OpenAt = int (*)(int, const char *, int, ...);
using Write = ssize_t (*)(int, const void *, size_t);
using Read = ssize_t (*)(int, void *, size_t);
using PRead = ssize_t (*)(int, void *, size_t, off_t);
using PRead64 = ssize_t (*)(int, void *, size_t, off64_t);
using Close = int (*)(int);
using Sync = int (*)(int);
using LinkAt = int (*)(int, const char *, int, const char *, int);
using RenameAt = int (*)(int, const char *, int, const char *);
using RenameAt2 = int (*)(int, const char *, int, const char *, unsigned);
using UnlinkAt = int (*)(int, const char *, int);
using Unlink = int (*)(const char *);
using MkdirAt = int (*)(int, const char *, mode_t);
using Mkdir = int (*)(const char *, mode_t);
using FstatAt = int (*)(int, const char *, struct stat *, int);
using FaccessAt = int (*)(int, const char *, int, int);
using FchmodAt = int (*)(int, const char *, mode_t, int);
using FchownAt = int (*)(int, const char *, uid_t, gid_t, int);
using Fchmod = int (*)(int, mode_t);
using Fchown = int (*)(int, uid_t, gid_t);
using Fstat = int (*)(int, struct stat *);
using Fstat64 = int (*)(int, struct stat64 *);
using FdOpenDir = DIR *(*)(int);

constexpr int maxFd = 1 << 16;
bool tracked[maxFd];
bool grown[maxFd];
int logFd = -1;

void record(const char *format, ...)
{
    static const bool wanted = std::getenv("FILECALLS_LOG") != nullptr;
    if (!wanted)
        return;
    static const auto nextOpen = real<OpenAt>("openat");
    static const auto nextWrite = real<Write>("write");
    if (logFd < 0)
        logFd = nextOpen(AT_FDCWD, std::getenv("FILECALLS_LOG"), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    char line[8192];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (length > 0)
        nextWrite(logFd, line, size_t(length) < sizeof line ? size_t(length) : sizeof line - 1);
}

// Whether this call is the one FILECALLS_FAIL names; then errno is set.
bool failing(const char *kind)
{
    static const char *setting = std::getenv("FILECALLS_FAIL");
    static std::atomic<long> calls{0};
    if (!setting)
        return false;
    const char *colon = std::strchr(setting, ':');
    if (!colon || size_t(colon - setting) != std::strlen(kind) || std::strncmp(setting, kind, size_t(colon - setting)))
        return false;
    char *rest = nullptr;
    const long wanted = std::strtol(colon + 1, &rest, 10);
    if (++calls != wanted)
        return false;
    errno = EIO;
    const std::pair<const char *, int> named[]
        = {{"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT}, {"EACCES", EACCES}, {"EPERM", EPERM}};
    for (const auto &[name, number] : named) {
        if (rest && *rest == ':' && std::strcmp(rest + 1, name) == 0)
            errno = number;
    }
    return true;
}

// Whether this call is one that FILECALLS_SKIP leaves out.
bool skipping(const char *kind)
{
    static const char *setting = std::getenv("FILECALLS_SKIP");
    static std::atomic<long> calls{0};
    if (!setting)
        return false;
    const size_t length = std::strlen(kind);
    if (std::strncmp(setting, kind, length) != 0 || (setting[length] != '\0' && setting[length] != ':'))
        return false;
    const long call = ++calls;
    return setting[length] == '\0' || std::strtol(setting + length + 1, nullptr, 10) == call;
}

bool writing(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
}

// A name given inside an open folder, as the file system would compare it.
const char *folded(int dirfd, const char *name, std::string &held)
{
    static const char *fold = std::getenv("FILECALLS_FOLD");
    if (!fold || dirfd == AT_FDCWD || !name || !*name || *name == '/')
        return name;
    held = name;
    if (std::strcmp(fold, "case") == 0) {
        for (char &c : held) {
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        }
    } else if (std::strcmp(fold, "ligature") == 0) {
        for (size_t at; (at = held.find("\xEF\xAC\x81")) != std::string::npos;)
            held.replace(at, 3, "fi");
    }
    return held.c_str();
}

// The file that FILECALLS_GROW names, opened for reading.
void watchGrowth(int fd, const char *name, int flags)
{
    static const char *grow = std::getenv("FILECALLS_GROW");
    if (fd >= 0 && fd < maxFd && grow && (flags & O_ACCMODE) == O_RDONLY && std::strcmp(name, grow) == 0)
        grown[fd] = true;
}

// Appends the text once the watched file has been read to its end.
ssize_t afterRead(int fd, ssize_t got)
{
    if (got != 0 || fd < 0 || fd >= maxFd || !grown[fd])
        return got;
    grown[fd] = false;
    static const auto nextOpen = real<OpenAt>("openat");
    static const auto nextWrite = real<Write>("write");
    static const auto nextClose = real<Close>("close");
    const int file = nextOpen(AT_FDCWD, std::getenv("FILECALLS_GROW"), O_WRONLY | O_APPEND | O_CLOEXEC);
    const char *text = std::getenv("FILECALLS_GROW_BY");
    if (file >= 0 && text)
        nextWrite(file, text, std::strlen(text));
    if (file >= 0)
        nextClose(file);
    return got;
}

// A WAIT of a setting, which ends at the next ':' or at the end: that many
// milliseconds, or held at a FIFO until the test lets the program go.
void wait(const char *setting)
{
    if (*setting != '@') {
        const long milliseconds = std::strtol(setting, nullptr, 10);
        const timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000};
        nanosleep(&pause, nullptr);
        return;
    }
    static const auto nextOpen = real<OpenAt>("openat");
    static const auto nextRead = real<Read>("read");
    static const auto nextClose = real<Close>("close");
    const char *end = std::strchr(setting, ':');
    const std::string fifo(setting + 1, end ? size_t(end - setting - 1) : std::strlen(setting + 1));
    const int held = nextOpen(AT_FDCWD, fifo.c_str(), O_RDONLY | O_CLOEXEC);
    if (held < 0)
        return;
    char byte;
    while (nextRead(held, &byte, 1) > 0 || errno == EINTR) { }
    nextClose(held);
}

// FILECALLS_STALL: the wait after a file of that name is created.
void stallAfter(const char *name, int flags)
{
    static const char *setting = std::getenv("FILECALLS_STALL");
    if (!setting || !(flags & O_CREAT))
        return;
    const char *colon = std::strchr(setting, ':');
    const char *base = std::strrchr(name, '/');
    base = base ? base + 1 : name;
    if (!colon || std::strncmp(base, setting, size_t(colon - setting)) != 0)
        return;
    wait(colon + 1);
}

// FILECALLS_PAUSE and FILECALLS_PAUSE_AFTER: whether this call of a kind is
// the one the setting names ("KIND:WAIT", the first; "KIND:WAIT:N", the
// N-th); then the wait.
void pauseFor(const char *setting, std::atomic<long> &calls, const char *kind)
{
    if (!setting)
        return;
    const char *colon = std::strchr(setting, ':');
    if (!colon || size_t(colon - setting) != std::strlen(kind) || std::strncmp(setting, kind, size_t(colon - setting)))
        return;
    const char *rest = std::strchr(colon + 1, ':');
    const long wanted = rest ? std::strtol(rest + 1, nullptr, 10) : 1;
    if (++calls == wanted)
        wait(colon + 1);
}

void pauseBefore(const char *kind)
{
    static const char *setting = std::getenv("FILECALLS_PAUSE");
    static std::atomic<long> calls{0};
    pauseFor(setting, calls, kind);
}

void pauseAfter(const char *kind)
{
    static const char *setting = std::getenv("FILECALLS_PAUSE_AFTER");
    static std::atomic<long> calls{0};
    pauseFor(setting, calls, kind);
}

// FILECALLS_NEW_INODES: a number no look at a file gave before.
template<class Status> int lookedAt(int result, Status *status)
{
    static const bool invent = std::getenv("FILECALLS_NEW_INODES") != nullptr;
    static std::atomic<unsigned long> looks{0};
    if (invent && result == 0 && status && !S_ISDIR(status->st_mode))
        status->st_ino += (++looks) << 40;
    return result;
}

int opened(int fd, int dirfd, const char *name, int flags)
{
    if (fd >= 0 && fd < maxFd && writing(flags)) {
        tracked[fd] = true;
        record("open %d %d %x %s\n", fd, dirfd, flags, name);
        stallAfter(name, flags);
    }
    watchGrowth(fd, name, flags);
    return fd;
}

int openat_(int dirfd, const char *name, int flags, mode_t mode)
{
    if ((flags & O_TMPFILE) == O_TMPFILE && std::getenv("FILECALLS_NO_TMPFILE")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    if ((writing(flags) || (flags & O_DIRECTORY)) && failing("open"))
        return -1;
    NEXT(OpenAt, "openat")
    std::string held;
    return opened(next(dirfd, folded(dirfd, name, held), flags, mode), dirfd, name, flags);
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

// The file system's kind, as vfat where names fold to lower case.
template<class Status> int kindOf(int result, Status *status)
{
    static const char *fold = std::getenv("FILECALLS_FOLD");
    if (result == 0 && fold && std::strcmp(fold, "case") == 0)
        status->f_type = 0x4d44; // MSDOS_SUPER_MAGIC
    return result;
}

} // namespace

extern "C" {

int open(const char *name, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openat_(AT_FDCWD, name, flags, mode);
}

int open64(const char *name, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openat_(AT_FDCWD, name, flags, mode);
}

int openat(int dirfd, const char *name, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openat_(dirfd, name, flags, mode);
}

int openat64(int dirfd, const char *name, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openat_(dirfd, name, flags, mode);
}

ssize_t write(int fd, const void *bytes, size_t count)
{
    NEXT(Write, "write")
    if (fd >= 0 && fd < maxFd && tracked[fd]) {
        if (failing("write"))
            return -1;
        record("write %d %zu\n", fd, count);
    }
    return next(fd, bytes, count);
}

ssize_t read(int fd, void *into, size_t count)
{
    NEXT(Read, "read")
    return afterRead(fd, next(fd, into, count));
}

ssize_t pread(int fd, void *into, size_t count, off_t offset)
{
    NEXT(PRead, "pread")
    return afterRead(fd, next(fd, into, count, offset));
}

ssize_t pread64(int fd, void *into, size_t count, off64_t offset)
{
    NEXT(PRead64, "pread64")
    return afterRead(fd, next(fd, into, count, offset));
}

int close(int fd)
{
    NEXT(Close, "close")
    if (fd >= 0 && fd < maxFd)
        grown[fd] = false;
    if (fd >= 0 && fd < maxFd && tracked[fd]) {
        tracked[fd] = false;
        record("close %d\n", fd);
        // The descriptor is gone whatever close says, as on Linux.
        if (failing("close")) {
            const int error = errno;
            next(fd);
            errno = error;
            return -1;
        }
    }
    return next(fd);
}

int syncfs(int fd)
{
    NEXT(Sync, "syncfs")
    if (failing("syncfs"))
        return -1;
    if (skipping("syncfs"))
        return 0;
    record("syncfs %d\n", fd);
    return next(fd);
}

int fsync(int fd)
{
    NEXT(Sync, "fsync")
    if (failing("fsync"))
        return -1;
    if (skipping("fsync"))
        return 0;
    record("fsync %d\n", fd);
    return next(fd);
}

int fdatasync(int fd)
{
    NEXT(Sync, "fdatasync")
    if (failing("fsync"))
        return -1;
    if (skipping("fsync"))
        return 0;
    record("fdatasync %d\n", fd);
    return next(fd);
}

int linkat(int oldDirFd, const char *oldName, int newDirFd, const char *newName, int flags)
{
    NEXT(LinkAt, "linkat")
    pauseBefore("linkat");
    if (failing("linkat"))
        return -1;
    std::string oldHeld;
    std::string newHeld;
    const int result
        = next(oldDirFd, folded(oldDirFd, oldName, oldHeld), newDirFd, folded(newDirFd, newName, newHeld), flags);
    if (result == 0)
        record("linkat %d %s %d %s %x\n", oldDirFd, *oldName ? oldName : "-", newDirFd, newName, flags);
    return result;
}

int renameat(int oldDirFd, const char *oldName, int newDirFd, const char *newName)
{
    NEXT(RenameAt, "renameat")
    if (failing("rename"))
        return -1;
    std::string oldHeld;
    std::string newHeld;
    const int result = next(oldDirFd, folded(oldDirFd, oldName, oldHeld), newDirFd, folded(newDirFd, newName, newHeld));
    if (result == 0) {
        record("rename %d %s %d %s\n", oldDirFd, oldName, newDirFd, newName);
        pauseAfter("rename");
    }
    return result;
}

int renameat2(int oldDirFd, const char *oldName, int newDirFd, const char *newName, unsigned flags)
{
    NEXT(RenameAt2, "renameat2")
    if (failing("rename"))
        return -1;
    std::string oldHeld;
    std::string newHeld;
    const int result
        = next(oldDirFd, folded(oldDirFd, oldName, oldHeld), newDirFd, folded(newDirFd, newName, newHeld), flags);
    if (result == 0) {
        record("rename %d %s %d %s\n", oldDirFd, oldName, newDirFd, newName);
        pauseAfter("rename");
    }
    return result;
}

int unlinkat(int dirfd, const char *name, int flags)
{
    NEXT(UnlinkAt, "unlinkat")
    pauseBefore("unlink");
    if (failing("unlink"))
        return -1;
    std::string held;
    return next(dirfd, folded(dirfd, name, held), flags);
}

int unlink(const char *name)
{
    NEXT(Unlink, "unlink")
    if (failing("unlink"))
        return -1;
    return next(name);
}

int mkdirat(int dirfd, const char *name, mode_t mode)
{
    NEXT(MkdirAt, "mkdirat")
    if (failing("mkdir"))
        return -1;
    std::string held;
    return next(dirfd, folded(dirfd, name, held), mode);
}

int mkdir(const char *name, mode_t mode)
{
    NEXT(Mkdir, "mkdir")
    if (failing("mkdir"))
        return -1;
    return next(name, mode);
}

int fstatat(int dirfd, const char *name, struct stat *status, int flags)
{
    NEXT(FstatAt, "fstatat")
    std::string held;
    return lookedAt(next(dirfd, folded(dirfd, name, held), status, flags), status);
}

// On 64-bit systems fstatat64 is the same call under another name.
int fstatat64(int dirfd, const char *name, struct stat64 *status, int flags)
{
    using FstatAt64 = int (*)(int, const char *, struct stat64 *, int);
    NEXT(FstatAt64, "fstatat64")
    std::string held;
    return lookedAt(next(dirfd, folded(dirfd, name, held), status, flags), status);
}

int fstat(int fd, struct stat *status)
{
    NEXT(Fstat, "fstat")
    return lookedAt(next(fd, status), status);
}

int fstat64(int fd, struct stat64 *status)
{
    NEXT(Fstat64, "fstat64")
    return lookedAt(next(fd, status), status);
}

int faccessat(int dirfd, const char *name, int mode, int flags)
{
    NEXT(FaccessAt, "faccessat")
    if (failing("faccessat"))
        return -1;
    std::string held;
    return next(dirfd, folded(dirfd, name, held), mode, flags);
}

int fchmodat(int dirfd, const char *name, mode_t mode, int flags)
{
    NEXT(FchmodAt, "fchmodat")
    if (failing("fchmod"))
        return -1;
    record("fchmodat %d %s %o\n", dirfd, name, unsigned(mode));
    std::string held;
    return next(dirfd, folded(dirfd, name, held), mode, flags);
}

int fchmod(int fd, mode_t mode)
{
    NEXT(Fchmod, "fchmod")
    if (failing("fchmod"))
        return -1;
    record("fchmod %d %o\n", fd, unsigned(mode));
    return next(fd, mode);
}

int fchownat(int dirfd, const char *name, uid_t owner, gid_t group, int flags)
{
    NEXT(FchownAt, "fchownat")
    if (failing("fchown"))
        return -1;
    record("fchownat %d %s\n", dirfd, name);
    std::string held;
    return next(dirfd, folded(dirfd, name, held), owner, group, flags);
}

int fchown(int fd, uid_t owner, gid_t group)
{
    NEXT(Fchown, "fchown")
    if (failing("fchown"))
        return -1;
    record("fchown %d\n", fd);
    return next(fd, owner, group);
}

int statfs(const char *path, struct statfs *status)
{
    using StatFs = int (*)(const char *, struct statfs *);
    NEXT(StatFs, "statfs")
    return kindOf(next(path, status), status);
}

int fstatfs(int fd, struct statfs *status)
{
    using FstatFs = int (*)(int, struct statfs *);
    NEXT(FstatFs, "fstatfs")
    return kindOf(next(fd, status), status);
}

int fstatfs64(int fd, struct statfs64 *status)
{
    using FstatFs64 = int (*)(int, struct statfs64 *);
    NEXT(FstatFs64, "fstatfs64")
    return kindOf(next(fd, status), status);
}

DIR *fdopendir(int fd)
{
    NEXT(FdOpenDir, "fdopendir")
    const int flags = fcntl(fd, F_GETFD);
    record("fdopendir %d %s\n", fd, flags >= 0 && (flags & FD_CLOEXEC) ? "cloexec" : "inherited");
    return next(fd);
}

} // extern "C"
