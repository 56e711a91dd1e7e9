#include "batchstate.h"

#include "filesystemsync.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// Renaming fails for this one file alone: its name, or what stands there.
bool refusesOneFile(int error)
{
    switch (error) {
    case EISDIR:
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case EEXIST:
    case ENOTEMPTY:
    case EBUSY:
        return true;
    default:
        return false;
    }
}

} // namespace

BatchWriter::State::State(const QString &folder, BatchLimits limits)
    : m_path(folder)
    , m_limits(limits)
    , m_folder(::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (!m_folder.valid())
        failFile(FileTask::writeIntoFolder, folder, reasonFor(errno));
    if (const long nameMax = ::fpathconf(m_folder.get(), _PC_NAME_MAX); nameMax > 0)
        m_nameMax = nameMax;
    // A group's files stay open until they take their names: the process may
    // open as many as its hard limit allows, less a few for everything else.
    constexpr rlim_t room = 64;
    rlimit files = {};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0) {
        const rlim_t wanted = rlim_t(m_limits.files) + room;
        if (files.rlim_cur < wanted && files.rlim_cur < files.rlim_max) {
            files.rlim_cur = std::min(wanted, files.rlim_max);
            ::setrlimit(RLIMIT_NOFILE, &files);
        }
        if (files.rlim_cur != RLIM_INFINITY) {
            const rlim_t open = files.rlim_cur > 2 * room ? files.rlim_cur - room : files.rlim_cur / 2;
            m_limits.files = std::max(1, std::min(m_limits.files, int(std::min<rlim_t>(open, 1 << 30))));
        }
    }
    m_syncEachFile = !fileSystemSyncsFiles(m_folder.get());
    m_own = std::make_unique<BatchFolder>(m_folder.get(), folder);
    m_names = std::make_unique<OwnNames>(m_own->fd());
    m_placed = std::make_unique<PlacedFiles>(m_own->fd());
}

BatchWriter::State::~State()
{
    // Whatever was not put in place goes, before the folder it may stand
    // in: the files keep what they had.
    m_entries.clear();
}

void BatchWriter::State::stop(const QByteArray &name, qint64 tag, int error) const
{
    throw BatchStopped(saveError(QDir(m_path).filePath(QString::fromLocal8Bit(name)), reasonFor(error)), tag);
}

std::optional<QString> BatchWriter::State::refused(const QString &name) const
{
    if (nativePath(name).size() > m_nameMax)
        return BatchTexts::tr("the name is longer than the folder's file system allows (%1 bytes)").arg(m_nameMax);
    return std::nullopt;
}

void BatchWriter::State::write(const QString &name, const QByteArray &bytes, qint64 tag)
{
    const QByteArray native = nativePath(name);
    NewFile file;
    if (const int error = file.create(m_folder.get(), *m_names))
        stop(native, tag, error);
    m_entries.push_back({std::move(file), native, tag, 0, bytes.size(), 0, std::nullopt});
    Entry &added = m_entries.back();
    if (const int error = writeAll(added.file.handle(), bytes))
        stop(native, tag, error);
    // The permissions of the file it will replace, given now, after the
    // writing (which clears set-id bits for anyone but root), so that the
    // group's one sync makes them durable with the data: no state after a
    // power cut shows the new content with other permissions. In a folder
    // that was empty, only a file another program makes meanwhile can be
    // there: it gets them when it is replaced.
    struct stat existing = {};
    if (!m_own->targetWasEmpty() && ::fstatat(m_folder.get(), native.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(existing.st_mode))
        keepOwnership(added, existing);
    if (m_syncEachFile && ::fsync(added.file.handle()) != 0)
        stop(native, tag, errno);
    if (m_placed->foldsNames()) {
        struct stat status = {};
        if (::fstat(added.file.handle(), &status) != 0)
            stop(native, tag, errno);
        added.inode = status.st_ino;
        added.content = PlacedFiles::fingerprint(bytes);
    }
    // A named file need not stay open: its name finds it again.
    if (!added.file.temporaryName().isEmpty()) {
        if (const int error = added.file.close())
            stop(native, tag, error);
    }
}

bool BatchWriter::State::foldsCase() const
{
    return m_placed->foldsCase();
}

// Something stands under the name: a file is replaced and keeps its
// permissions, a link is replaced and never followed, anything else stays.
std::optional<BatchWriter::Refused> BatchWriter::State::replace(Entry &entry)
{
    const auto refusal = [&entry](const QString &reason, qint64 sameTag = 0) {
        return Refused{entry.tag, QString::fromLocal8Bit(entry.name), reason, sameTag};
    };
    struct stat existing = {};
    if (::fstatat(m_folder.get(), entry.name.constData(), &existing, AT_SYMLINK_NOFOLLOW) != 0) {
        // The file it was to replace has gone since: the name is free.
        if (errno == ENOENT && entry.kept) {
            entry.kept.reset();
            return place(entry);
        }
        return refusal(reasonFor(errno));
    }
    if (S_ISDIR(existing.st_mode))
        return refusal(BatchTexts::tr("a folder has that name"));
    if (!S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode))
        return refusal(BatchTexts::tr("something that is not a regular file has that name, and is left as it is"));
    if (S_ISREG(existing.st_mode)) {
        // The file system takes this name for one that another file of this
        // batch already has: neither replaces the other.
        if (const qint64 sameTag = m_placed->tagOf(m_folder.get(), entry.name, existing))
            return refusal(BatchTexts::tr("the folder's file system takes its name for the name of another file"),
                           sameTag);
        if (::faccessat(m_folder.get(), entry.name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
            return refusal(reasonFor(errno));
        // Given again only where the file changed since, or appeared.
        if (entry.kept != Ownership{existing.st_mode & 07777, existing.st_uid, existing.st_gid})
            keepOwnership(entry, existing);
    }
    if (const int error = entry.file.replace(m_folder.get(), entry.name)) {
        if (!refusesOneFile(error))
            stop(entry.name, entry.tag, error);
        return refusal(reasonFor(error));
    }
    return std::nullopt;
}

void BatchWriter::State::keepOwnership(Entry &entry, const struct stat &replaced)
{
    if (const int error = entry.file.keepWhatReplacedKeeps(replaced))
        stop(entry.name, entry.tag, error);
    entry.kept = Ownership{replaced.st_mode & 07777, replaced.st_uid, replaced.st_gid};
}

std::optional<BatchWriter::Refused> BatchWriter::State::place(Entry &entry)
{
    // A file that was there when this one was written is replaced.
    if (entry.kept)
        return replace(entry);
    // A new name: the complete file takes it in one step.
    const int error = entry.file.takeFreeName(m_folder.get(), entry.name);
    if (error == 0)
        return std::nullopt;
    if (error == EEXIST)
        return replace(entry);
    if (!refusesOneFile(error))
        stop(entry.name, entry.tag, error);
    return Refused{entry.tag, QString::fromLocal8Bit(entry.name), reasonFor(error)};
}

// Every file of the group is on the disk before any of them takes its name:
// one sync of the file system, or where that reaches no storage, each file
// synced as it was written.
void BatchWriter::State::barrier()
{
    if (!m_syncEachFile && ::syncfs(m_folder.get()) != 0)
        stop(m_entries.front().name, m_entries.front().tag, errno);
}

void BatchWriter::State::placed(const Entry &entry)
{
    m_placed->add(entry.tag, entry.inode, entry.name, entry.size, entry.content);
}
} // namespace test
