/*
 * Answers the portable file calls with POSIX descriptors carried in a NativeHandle, where -1 means
 * none. A failed call leaves its cause in errno, and lastError() puts that into words, so it has
 * to be asked before another call changes errno. Descriptors are made close-on-exec, so a program
 * started by exec does not inherit them.
 */
#include "systemfiles.h"

#include "fileerror.h"
#include "nativefile.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test::systemfiles {

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(nativePath(path).toStdString());
}

QString fromFsPath(const std::filesystem::path &path)
{
    return QString::fromLocal8Bit(path.native());
}

QString reasonOf(const std::error_code &error)
{
    return QString::fromLocal8Bit(error.message());
}

QString lastError()
{
    return reasonFor(errno);
}

NativeHandle openForReading(const QString &path, bool regularOnly)
{
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY;
    if (!regularOnly)
        return ::open(nativePath(path).constData(), flags);
    // O_NONBLOCK lets a pipe without a writer open at once; it is cleared afterwards so that reads
    // on the descriptor block as usual.
    const int fd = ::open(nativePath(path).constData(), flags | O_NONBLOCK);
    if (fd >= 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

NativeHandle openStandardInput()
{
    // A duplicate, so that closing it leaves descriptor 0 open; both share one file position.
    return ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
}

Kind kindOf(NativeHandle handle, bool &failed)
{
    struct stat status = {};
    failed = ::fstat(int(handle), &status) != 0;
    if (failed || S_ISDIR(status.st_mode))
        return failed ? Kind::other : Kind::folder;
    return S_ISREG(status.st_mode) ? Kind::regular : Kind::other;
}

// Unnamed in `folder`, or where its file system has no unnamed files, in the
// temporary folder, unnamed or named only until its name is removed: the
// user's folder never holds a copy under a name.
NativeHandle makeCopyFile(const QString &folder)
{
    for (const QString &place : {folder, QDir::tempPath()}) {
        const int fd = ::open(nativePath(place).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0)
            return fd;
    }
    // mkostemp() writes the name it chose over the X's in this buffer, so unlink() removes that
    // very file, whose data lasts until the descriptor closes.
    QByteArray name = nativePath(QDir::tempPath()) + "/quorvane-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0)
        ::unlink(name.constData());
    return fd;
}

qsizetype read(NativeHandle handle, char *into, qsizetype size)
{
    return readSome(int(handle), into, size);
}

qsizetype readAt(NativeHandle handle, char *into, qsizetype size, qint64 offset)
{
    for (;;) {
        const ssize_t got = ::pread(int(handle), into, size_t(size), off_t(offset));
        // A signal that interrupts the read is no failure: the same offset is read again.
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool write(NativeHandle handle, const char *bytes, qsizetype size)
{
    const int error = writeAll(int(handle), QByteArrayView(bytes, size));
    // writeAll() hands its error back as a value; lastError() looks for it in errno.
    errno = error;
    return error == 0;
}

void close(NativeHandle handle)
{
    if (handle >= 0)
        ::close(int(handle));
}

} // namespace test::systemfiles
