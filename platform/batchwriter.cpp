#include "batchwriter.h"

#include "fileerror.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test {

using namespace Qt::StringLiterals;

namespace {

const QByteArray ownprefix = ".quorvane-batch-";
const QByteArray markname = "owner";
// What the mark of a writer's folder holds: proof that the folder is one.
const QByteArray signature = "quorvane-code batch writer\n";

// A temporary file of the writer's own: eight digits and ".tmp".
bool istemporaryname(const char *name)
{
    for (int i = 0; i < 8; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return false;
    }
    return qstrcmp(name + 8, ".tmp") == 0;
}

// Renaming fails for this one file alone: its name, or what stands there.
bool refusesonefile(int error)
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

// Calls `visit` with the name of every entry of the folder open as `folder`
// that begins with `prefix`. Only those names are held, however many others
// the folder has.
template<class Visit> void eachentry(int folder, const QByteArray &prefix, Visit visit)
{
    const int copy = ::dup(folder);
    if (copy < 0)
        return;
    DIR *entries = ::fdopendir(copy);
    if (!entries) {
        ::close(copy);
        return;
    }
    ::rewinddir(entries);
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(entries)) {
        if (qstrncmp(entry->d_name, prefix.constData(), prefix.size()) == 0)
            names.append(QByteArray(entry->d_name));
    }
    ::closedir(entries);
    for (const QByteArray &name : std::as_const(names))
        visit(name);
}

} // namespace

BatchWriter::BatchWriter(const QString &folder, BatchLimits limits)
    : m_path(folder)
    , m_limits(limits)
    , m_folder(::open(nativepath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (!m_folder.valid())
        failfile(u"Could not write into the folder"_s, folder, reasonfor(errno));
    if (const long namemax = ::fpathconf(m_folder.get(), _PC_NAME_MAX); namemax > 0)
        m_namemax = namemax;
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
    removeleftovers();
    makeownfolder();
}

BatchWriter::~BatchWriter()
{
    // Whatever was not put in place goes: the files keep what they had.
    for (const Entry &entry : std::as_const(m_group)) {
        if (!entry.temporary.isEmpty())
            ::unlinkat(m_own.get(), entry.temporary.constData(), 0);
    }
    if (m_own.valid())
        removeownfolder();
}

void BatchWriter::fail(const QByteArray &name, int error) const
{
    failfile(u"Could not save the file"_s, QDir(m_path).filePath(QString::fromLocal8Bit(name)), reasonfor(error));
}

// A folder of a writer that stopped: marked as a writer's, and locked by
// none. Only its temporary files and its mark are removed, then the folder if
// that leaves it empty.
void BatchWriter::removeleftovers()
{
    eachentry(m_folder.get(), ownprefix, [this](const QByteArray &name) {
        if (name.size() != ownprefix.size() + 6)
            return;
        const Descriptor own(
            ::openat(m_folder.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!own.valid())
            return;
        const Descriptor mark(::openat(own.get(), markname.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (!mark.valid()) {
            // Killed before its mark was made, or after the mark went: an
            // empty folder, which is all that rmdir ever removes.
            ::unlinkat(m_folder.get(), name.constData(), AT_REMOVEDIR);
            return;
        }
        // The mark, or where files have no unnamed form, the start of it:
        // killed while it was being written.
        char held[64];
        const qsizetype got = readsome(mark.get(), held, sizeof held);
        if (got < 0 || got > signature.size() || !signature.startsWith(QByteArrayView(held, got)))
            return;
        if (::flock(mark.get(), LOCK_EX | LOCK_NB) != 0)
            return; // a writer that runs
        eachentry(own.get(), QByteArray(), [this, &own](const QByteArray &entry) {
            struct stat status = {};
            if (istemporaryname(entry.constData())
                && ::fstatat(own.get(), entry.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
                && ::unlinkat(own.get(), entry.constData(), 0) == 0)
                ++m_removed;
        });
        ::unlinkat(own.get(), markname.constData(), 0);
        ::unlinkat(m_folder.get(), name.constData(), AT_REMOVEDIR);
    });
}

// The writer's folder appears empty, then with its mark already complete and
// locked: another writer that finds it empty may remove it, and then a new
// one is made.
void BatchWriter::makeownfolder()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && !m_mark.valid(); ++attempt) {
        QByteArray name = ownprefix;
        for (int i = 0; i < 6; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        if (::mkdirat(m_folder.get(), name.constData(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            failfile(u"Could not write into the folder"_s, m_path, reasonfor(errno));
        }
        m_ownname = name;
        m_own = Descriptor(::openat(m_folder.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!m_own.valid()) {
            error = errno;
            continue;
        }
        Descriptor mark(::openat(m_own.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
        const bool unnamed = mark.valid();
        if (!unnamed)
            mark = Descriptor(::openat(m_own.get(), markname.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600));
        if (!mark.valid() || ::flock(mark.get(), LOCK_EX | LOCK_NB) != 0
            || writeall(mark.get(), signature.constData(), signature.size()) != 0
            || (unnamed && !link(mark.get(), m_own.get(), markname))) {
            error = errno;
            ::unlinkat(m_own.get(), markname.constData(), 0);
            m_own.close();
            ::unlinkat(m_folder.get(), name.constData(), AT_REMOVEDIR);
            if (error == ENOENT)
                continue; // the folder went while it was empty
            break;
        }
        m_mark = std::move(mark);
    }
    if (!m_mark.valid())
        failfile(u"Could not write into the folder"_s, m_path, reasonfor(error));
}

void BatchWriter::removeownfolder()
{
    ::unlinkat(m_own.get(), markname.constData(), 0);
    m_mark.close();
    m_own.close();
    ::unlinkat(m_folder.get(), m_ownname.constData(), AT_REMOVEDIR);
}

QByteArray BatchWriter::temporaryname()
{
    return QByteArray::number(++m_counter).rightJustified(8, '0') + ".tmp";
}

std::optional<QString> BatchWriter::add(const QString &name, const QByteArray &bytes, int tag)
{
    const QByteArray native = nativepath(name);
    if (native.isEmpty() || native.contains('/') || native == "." || native == ".." || native.startsWith(ownprefix))
        return u"“%1” is not a name for a file in the folder"_s.arg(name);
    if (native.size() > m_namemax)
        return u"the name is longer than the folder's file system allows (%1 bytes)"_s.arg(m_namemax);

    Entry entry{Descriptor(), QByteArray(), native, tag};
    if (m_unnamed) {
        entry.file = Descriptor(::openat(m_folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (!entry.file.valid() && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
            m_unnamed = false;
        else if (!entry.file.valid())
            fail(native, errno);
    }
    if (!m_unnamed) {
        entry.temporary = temporaryname();
        entry.file = Descriptor(
            ::openat(m_own.get(), entry.temporary.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666));
        if (!entry.file.valid())
            fail(native, errno);
    }
    m_group.push_back(std::move(entry));
    Entry &added = m_group.back();
    if (const int error = writeall(added.file.get(), bytes.constData(), bytes.size()))
        fail(native, error);
    // A named file need not stay open: its name finds it again.
    if (!added.temporary.isEmpty()) {
        if (const int error = added.file.close())
            fail(native, error);
    }
    m_groupbytes += bytes.size();
    return std::nullopt;
}

bool BatchWriter::full() const
{
    return qsizetype(m_group.size()) >= m_limits.files || m_groupbytes >= m_limits.bytes;
}

bool BatchWriter::link(int fd, int folder, const QByteArray &name) const
{
    if (m_emptypath && ::linkat(fd, "", folder, name.constData(), AT_EMPTY_PATH) == 0)
        return true;
    if (m_emptypath && errno != ENOENT && errno != EPERM)
        return false;
    // Naming a file by its descriptor alone takes a privilege; its path in
    // /proc does not.
    m_emptypath = false;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return ::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0;
}

// Something stands under the name: a file is replaced and keeps its
// permissions, a link is replaced and never followed, anything else stays.
std::optional<QString> BatchWriter::replace(Entry &entry)
{
    struct stat existing = {};
    if (::fstatat(m_folder.get(), entry.name.constData(), &existing, AT_SYMLINK_NOFOLLOW) != 0)
        return reasonfor(errno);
    if (S_ISDIR(existing.st_mode))
        return u"a folder has that name"_s;
    if (!S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode))
        return u"something that is not a regular file has that name, and is left as it is"_s;
    if (S_ISREG(existing.st_mode)) {
        if (::faccessat(m_folder.get(), entry.name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
            return reasonfor(errno);
        const int fd = entry.file.valid() ? entry.file.get() : -1;
        if (fd >= 0) {
            ::fchmod(fd, existing.st_mode & 07777);
            if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
                // Only the owner's own files can keep their owner.
            }
        } else {
            ::fchmodat(m_own.get(), entry.temporary.constData(), existing.st_mode & 07777, 0);
            if (::fchownat(m_own.get(), entry.temporary.constData(), existing.st_uid, existing.st_gid, 0) != 0) {
                // As above.
            }
        }
    }
    if (entry.temporary.isEmpty()) {
        entry.temporary = temporaryname();
        if (!link(entry.file.get(), m_own.get(), entry.temporary)) {
            const int error = errno;
            entry.temporary.clear();
            fail(entry.name, error);
        }
    }
    if (::renameat(m_own.get(), entry.temporary.constData(), m_folder.get(), entry.name.constData()) != 0) {
        if (!refusesonefile(errno))
            fail(entry.name, errno);
        return reasonfor(errno);
    }
    entry.temporary.clear();
    return std::nullopt;
}

std::optional<QString> BatchWriter::place(Entry &entry)
{
    // A new name: the complete file takes it in one step.
    if (entry.temporary.isEmpty()) {
        if (link(entry.file.get(), m_folder.get(), entry.name))
            return std::nullopt;
        if (errno != EEXIST) {
            if (!refusesonefile(errno))
                fail(entry.name, errno);
            return reasonfor(errno);
        }
        return replace(entry);
    }
    if (::renameat2(m_own.get(), entry.temporary.constData(), m_folder.get(), entry.name.constData(), RENAME_NOREPLACE)
        == 0) {
        entry.temporary.clear();
        return std::nullopt;
    }
    if (errno != EEXIST && errno != EINVAL) {
        if (!refusesonefile(errno))
            fail(entry.name, errno);
        return reasonfor(errno);
    }
    return replace(entry);
}

QList<BatchWriter::Refused> BatchWriter::flush()
{
    QList<Refused> refused;
    if (m_group.empty())
        return refused;
    // The barrier: every file of the group is on the disk before any of them
    // takes its name.
    if (::syncfs(m_folder.get()) != 0)
        fail(m_group.front().name, errno);
    while (!m_group.empty()) {
        Entry &entry = m_group.front();
        if (const std::optional<QString> why = place(entry)) {
            refused.append({entry.tag, QString::fromLocal8Bit(entry.name), *why});
            if (!entry.temporary.isEmpty())
                ::unlinkat(m_own.get(), entry.temporary.constData(), 0);
        } else {
            ++m_written;
        }
        m_group.pop_front();
    }
    m_groupbytes = 0;
    return refused;
}

QList<BatchWriter::Refused> BatchWriter::finish()
{
    QList<Refused> refused = flush();
    if (::fsync(m_folder.get()) != 0)
        failfile(u"Could not save the files in the folder"_s, m_path, reasonfor(errno));
    removeownfolder();
    return refused;
}

QList<int> BatchWriter::pending() const
{
    QList<int> tags;
    for (const Entry &entry : m_group)
        tags.append(entry.tag);
    return tags;
}

} // namespace test
