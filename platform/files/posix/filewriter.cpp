#include "filewriter.h"

#include "fileerror.h"
#include "newfile.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The texts of saving a file, in the user's language.
struct WriterTexts
{
    Q_DECLARE_TR_FUNCTIONS(FileWriter)
};

[[noreturn]] void fail(const QString &path, int error)
{
    failSave(path, reasonFor(error));
}

bool isNumber(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The folder in /proc that lists this process's open descriptors, as the
// kernel spells it once /proc/self, /proc/thread-self and /dev/fd are
// resolved: "/proc/PID/fd", or a thread's "/proc/PID/task/TID/fd".
bool isNativeFileFolder(const QByteArray &folder)
{
    const QByteArray process = "/proc/" + QByteArray::number(::getpid());
    if (folder == process + "/fd")
        return true;
    const QByteArray tasks = process + "/task/";
    return folder.startsWith(tasks) && folder.endsWith("/fd")
        && isNumber(QByteArrayView(folder).sliced(tasks.size(), folder.size() - tasks.size() - 3));
}

// The descriptor of this process that `path` names (/proc/self/fd/1,
// /dev/fd/1), or -1.
int descriptorNamed(const QByteArray &path)
{
    const QByteArray name = nameOf(path);
    if (!isNumber(name) || name.size() > 9)
        return -1;
    char resolved[PATH_MAX];
    if (!::realpath(folderOf(path).constData(), resolved) || !isNativeFileFolder(QByteArray(resolved)))
        return -1;
    return name.toInt();
}

// Where the path leads, as a shell's redirection follows it: through a chain
// of symbolic links to a path, whether or not a file is there; or to one of
// this process's open descriptors (/dev/stdout leads to /proc/self/fd/1).
struct Destination
{
    QByteArray path;
    int descriptor = -1;
};

Destination destinationOf(const QString &shown, QByteArray path)
{
    for (int hop = 0; hop < 40; ++hop) {
        if (const int fd = descriptorNamed(path); fd >= 0)
            return {path, fd};
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0)
            return {path};
        QByteArray next(target, length);
        path = next.startsWith('/') ? next : folderOf(path) + '/' + next;
    }
    fail(shown, ELOOP);
}

// Standard output redirected to a file (`>> log.txt`), or any descriptor the
// program was given: written at its position and in its mode, as the shell
// opened it, and never replaced, so that what it already holds stays.
void writeIntoNativeFile(const QString &shown, int fd, const QByteArray &bytes)
{
    if (const int error = writeAll(fd, bytes))
        fail(shown, error);
    // Pipes and terminals have nothing to sync, and say so.
    if (::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS)
        fail(shown, errno);
}

// Writes into what is there, in place: a device or a pipe. `mode` says
// which; a socket is refused with the system's reason.
void writeThrough(const QString &shown, const QByteArray &path, mode_t mode, const QByteArray &bytes)
{
    NativeFile file(::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.valid()) {
        // A socket says the same, and means that it takes no writing at all.
        if (errno == ENXIO && S_ISFIFO(mode))
            failSave(shown, WriterTexts::tr("nothing is reading from it"));
        fail(shown, errno);
    }
    ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    if (const int error = writeAll(file.get(), bytes))
        fail(shown, error);
    // Devices and pipes have nothing to sync, and say so.
    if (::fdatasync(file.get()) != 0 && errno != EINVAL && errno != EROFS)
        fail(shown, errno);
    if (const int error = file.close())
        fail(shown, error);
}

// Temporary names beside the file: ".NAME.quorvane-XXXXXX", short enough to
// fit wherever the name itself does.
class BesideNames : public TemporaryNames
{
public:
    BesideNames(int folder, const QByteArray &name)
        : TemporaryNames(folder)
        , m_stem('.' + name.left(200) + ".quorvane-")
    { }

    QByteArray fresh() override { return randomName(m_stem); }

private:
    QByteArray m_stem;
};

// Replaces, or first creates, the regular file at `target`. `existing` is
// the file there now, or null.
void writeAtomically(const QString &shown, const QByteArray &target, const QByteArray &bytes,
                     const struct stat *existing)
{
    const QByteArray name = nameOf(target);
    const NativeFile folder(::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        fail(shown, errno);

    BesideNames names(folder.get(), name);
    NewFile file;
    // The new version of a file is its owner's alone until it has that file's
    // permissions: where it stands under a temporary name, a reader that
    // opened it sooner would keep reading it. A file made anew gets what the
    // system gives new files (the umask, a folder's default ACL).
    if (const int error = file.create(folder.get(), names, existing ? 0600 : 0666))
        fail(shown, error);
    if (const int error = writeAll(file.handle(), bytes))
        fail(shown, error);
    // After the writing: a write by anyone but root clears the set-user-ID and
    // set-group-ID bits. The permissions are then synced with the data.
    if (existing) {
        if (const int error = file.keepWhatReplacedKeeps(*existing))
            fail(shown, error);
    }
    if ((existing ? ::fsync(file.handle()) : ::fdatasync(file.handle())) != 0)
        fail(shown, errno);

    // Nothing there yet: the complete file takes its name in one step.
    int placed = existing ? EEXIST : file.takeFreeName(folder.get(), name);
    if (placed == EEXIST)
        placed = file.replace(folder.get(), name);
    if (placed != 0)
        fail(shown, placed);
    // The file has its name; only a synced folder keeps that name, and not the
    // previous file, after a power loss. What fails from here on fails only
    // that promise: the file is saved.
    if (const int error = syncFolder(folder.get()))
        failNotDurable(shown, reasonFor(error));
    if (const int error = file.close())
        failNotDurable(shown, reasonFor(error));
}

} // namespace

void writeFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray native = nativePath(path);
    const Destination destination = destinationOf(path, native);
    if (destination.descriptor >= 0) {
        writeIntoNativeFile(path, destination.descriptor, bytes);
        return;
    }
    struct stat status = {};
    if (::stat(native.constData(), &status) != 0) {
        if (errno != ENOENT)
            fail(path, errno);
        writeAtomically(path, destination.path, bytes, nullptr);
        return;
    }
    if (S_ISDIR(status.st_mode))
        fail(path, EISDIR);
    if (!S_ISREG(status.st_mode)) {
        writeThrough(path, native, status.st_mode, bytes);
        return;
    }
    // A file the user may not change is not replaced behind its back.
    if (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0)
        fail(path, errno);
    writeAtomically(path, destination.path, bytes, &status);
}

} // namespace test
