#include "batchfolder.h"

#include "fileerror.h"
#include "filesystemsync.h"
#include "newfile.h"

#include <QDir>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test {

using namespace Qt::StringLiterals;

namespace {

const QByteArray ownPrefix = ".quorvane-batch-";
const QByteArray markName = "owner";
// The mark before it has its name, where the file system has no unnamed
// files: written, synced and locked under this name first.
const QByteArray markFirstName = "owner-new";
// What the mark holds: proof that the folder is a batch's.
const QByteArray signature = "quorvane-code batch writer\n";

// The names of the entries of the folder open as `folder` that begin with
// `prefix`; only those names are held, however many others it has, which
// are counted into `others` where given.
QList<QByteArray> entriesOf(int folder, const QByteArray &prefix, qint64 *others = nullptr)
{
    QList<QByteArray> names;
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return names;
    DIR *entries = ::fdopendir(copy);
    if (!entries) {
        ::close(copy);
        return names;
    }
    ::rewinddir(entries);
    while (const dirent *entry = ::readdir(entries)) {
        if (qstrncmp(entry->d_name, prefix.constData(), prefix.size()) == 0)
            names.append(QByteArray(entry->d_name));
        else if (others && qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
            ++*others;
    }
    ::closedir(entries);
    return names;
}

// What a mark holds, up to a little more than a whole one.
QByteArray contentOf(int mark)
{
    char held[64];
    const qsizetype got = readSome(mark, held, sizeof held);
    return got < 0 ? QByteArray() : QByteArray(held, got);
}

} // namespace

bool BatchFolder::isOwnName(const QString &name)
{
    return name.startsWith(QLatin1StringView(ownPrefix));
}

bool BatchFolder::isTemporary(const QByteArray &name)
{
    if (name.startsWith("probe-"))
        return true;
    if (name.size() != 12 || !name.endsWith(".tmp"))
        return false;
    for (int i = 0; i < 8; ++i) {
        if (name.at(i) < '0' || name.at(i) > '9')
            return false;
    }
    return true;
}

BatchFolder::BatchFolder(int target, const QString &shown)
    : m_target(target)
    , m_shown(shown)
{
    removeLeftovers();
    int error = EEXIST;
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (make(randomName(ownPrefix), error))
            return;
        // EEXIST: the name was taken. ENOENT, or a lock another batch holds:
        // that batch took the folder, which had no mark yet, for a stopped
        // run's and is removing it.
        if (error != EEXIST && error != ENOENT && error != EWOULDBLOCK)
            break;
    }
    failFile(FileTask::writeIntoFolder, m_shown, reasonFor(error));
}

BatchFolder::~BatchFolder()
{
    if (m_own.valid())
        remove();
}

// The mark is made whole, durable and locked, and then named; its name is
// durable before the folder holds anything else.
bool BatchFolder::make(const QByteArray &name, int &error)
{
    if (::mkdirat(m_target, name.constData(), 0700) != 0) {
        error = errno;
        return false;
    }
    NativeFile own(::openat(m_target, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!own.valid()) {
        error = errno;
        return false;
    }
    NativeFile mark(::openat(own.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    const bool unnamed = mark.valid();
    if (!unnamed)
        mark = NativeFile(::openat(own.get(), markFirstName.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600));
    const auto named = [&] {
        if (unnamed)
            return linkOpenFile(mark.get(), own.get(), markName);
        errno = renameFree(own.get(), markFirstName, own.get(), markName);
        return errno == 0;
    };
    const bool made = mark.valid() && ::flock(mark.get(), LOCK_EX | LOCK_NB) == 0
        && writeAll(mark.get(), signature) == 0 && ::fsync(mark.get()) == 0 && named() && syncFolder(own.get()) == 0;
    if (!made) {
        error = errno;
        ::unlinkat(own.get(), markName.constData(), 0);
        ::unlinkat(own.get(), markFirstName.constData(), 0);
        ::unlinkat(m_target, name.constData(), AT_REMOVEDIR);
        return false;
    }
    m_own = std::move(own);
    m_mark = std::move(mark);
    m_name = name;
    return true;
}

void BatchFolder::remove()
{
    ::unlinkat(m_own.get(), markName.constData(), 0);
    m_mark.close();
    m_own.close();
    ::unlinkat(m_target, m_name.constData(), AT_REMOVEDIR);
}

// A batch's folder that no running batch holds: its temporary files go, then
// its mark, then the folder, which is then empty.
void BatchFolder::clear(int own, const QByteArray &name, int mark, bool markFirstForm)
{
    if (::flock(mark, LOCK_EX | LOCK_NB) != 0)
        return; // a batch that runs
    const QList<QByteArray> files = entriesOf(own, QByteArray());
    for (const QByteArray &file : files) {
        struct stat status = {};
        if (isTemporary(file) && ::fstatat(own, file.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode) && ::unlinkat(own, file.constData(), 0) == 0)
            ++m_removed;
    }
    ::unlinkat(own, (markFirstForm ? markFirstName : markName).constData(), 0);
    ::unlinkat(m_target, name.constData(), AT_REMOVEDIR);
}

void BatchFolder::removeLeftovers()
{
    qint64 others = 0;
    const QList<QByteArray> folders = entriesOf(m_target, ownPrefix, &others);
    m_targetWasEmpty = others == 0;
    for (const QByteArray &name : folders) {
        if (name.size() == ownPrefix.size() + 6 && !removeLeftover(name))
            m_unrecognised.append(QDir(m_shown).filePath(QString::fromLocal8Bit(name)));
    }
}

// One folder of the batch's kind: cleared where it is a stopped run's, left
// where a running batch holds it. False where it cannot be told for one.
bool BatchFolder::removeLeftover(const QByteArray &name)
{
    const NativeFile own(::openat(m_target, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!own.valid())
        return true;
    // A batch that is starting names its mark at any moment: a folder that
    // held nothing when it was looked at may hold its mark when it is
    // removed, and is looked at again.
    for (int look = 0; look < 3; ++look) {
        const NativeFile mark(::openat(own.get(), markName.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (mark.valid()) {
            // A whole mark; or the start of one, which earlier versions of
            // the program named before they had written it.
            if (!signature.startsWith(contentOf(mark.get())))
                return false;
            clear(own.get(), name, mark.get(), false);
            return true;
        }
        const NativeFile first(::openat(own.get(), markFirstName.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (first.valid()) {
            clear(own.get(), name, first.get(), true);
            return true;
        }
        // Stopped before its mark was made: an empty folder, which is all
        // that removing a folder ever removes.
        if (::unlinkat(m_target, name.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT)
            return true;
        if (errno != ENOTEMPTY && errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace test
