#include "filewriter.h"

#include "descriptor.h"
#include "fileerror.h"
#include "temporaryname.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test {

using namespace Qt::StringLiterals;

namespace {

const QString doing = u"Could not save the file"_s;

[[noreturn]] void fail(const QString &path, int error)
{
    failfile(doing, path, reasonfor(error));
}

QByteArray folderof(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameof(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The path that a chain of symbolic links ends at, whether or not a file is
// there, as a shell's redirection follows it.
QByteArray followlinks(const QString &shown, QByteArray path)
{
    for (int hop = 0; hop < 40; ++hop) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0)
            return path;
        QByteArray next(target, length);
        path = next.startsWith('/') ? next : folderof(path) + '/' + next;
    }
    fail(shown, ELOOP);
}

// Writes into what is there, in place: a device or a pipe. `mode` says
// which; a socket is refused with the system's reason.
void writethrough(const QString &shown, const QByteArray &path, mode_t mode, const QByteArray &bytes)
{
    Descriptor file(::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.valid()) {
        // A socket says the same, and means that it takes no writing at all.
        if (errno == ENXIO && S_ISFIFO(mode))
            failfile(doing, shown, u"nothing is reading from it"_s);
        fail(shown, errno);
    }
    ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    if (const int error = writeall(file.get(), bytes.constData(), bytes.size()))
        fail(shown, error);
    // Devices and pipes have nothing to sync, and say so.
    if (::fdatasync(file.get()) != 0 && errno != EINVAL && errno != EROFS)
        fail(shown, errno);
    if (const int error = file.close())
        fail(shown, error);
}

// Replaces, or first creates, the regular file at `target`. `existing` is
// the file there now, or null.
void writeatomically(const QString &shown, const QByteArray &target, const QByteArray &bytes,
                     const struct stat *existing)
{
    const QByteArray name = nameof(target);
    const Descriptor folder(::open(folderof(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        fail(shown, errno);

    // An unnamed file where the file system has them; a named one otherwise.
    TemporaryName temporary(folder.get(), name);
    Descriptor file(::openat(folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (!file.valid()) {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            fail(shown, errno);
        file = temporary.create();
        if (!file.valid())
            fail(shown, errno);
    }
    if (existing) {
        // The replacement keeps the file's permissions and, where allowed, owner.
        ::fchmod(file.get(), existing->st_mode & 07777);
        if (::fchown(file.get(), existing->st_uid, existing->st_gid) != 0) {
            // Only the owner's own files can keep their owner.
        }
    }
    if (const int error = writeall(file.get(), bytes.constData(), bytes.size()))
        fail(shown, error);
    if (::fdatasync(file.get()) != 0)
        fail(shown, errno);

    if (!temporary.exists()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.get());
        // Nothing there yet: the complete file takes its name in one step.
        if (!existing && ::linkat(AT_FDCWD, self.constData(), folder.get(), name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return;
        if (existing || errno == EEXIST) {
            if (!temporary.link(self))
                fail(shown, errno);
        } else {
            fail(shown, errno);
        }
    }
    if (::renameat(folder.get(), temporary.name().constData(), folder.get(), name.constData()) != 0)
        fail(shown, errno);
    temporary.release();
    if (const int error = file.close())
        fail(shown, error);
}

} // namespace

void writefile(const QString &path, const QByteArray &bytes)
{
    const QByteArray native = nativepath(path);
    struct stat status = {};
    if (::stat(native.constData(), &status) != 0) {
        if (errno != ENOENT)
            fail(path, errno);
        writeatomically(path, followlinks(path, native), bytes, nullptr);
        return;
    }
    if (S_ISDIR(status.st_mode))
        fail(path, EISDIR);
    if (!S_ISREG(status.st_mode)) {
        writethrough(path, native, status.st_mode, bytes);
        return;
    }
    // A file the user may not change is not replaced behind its back.
    if (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0)
        fail(path, errno);
    writeatomically(path, followlinks(path, native), bytes, &status);
}

} // namespace test
