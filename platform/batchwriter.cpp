#include "batchwriter.h"

#include <QDir>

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
// A file of the writer's own under a name that file systems fold in each of
// their ways ("probe-ﬁ-Å"), and the name in each of those ways: the letter
// case turned, the ligature as two letters, the Å decomposed.
const QByteArray probename = "probe-\xEF\xAC\x81-\xC3\x85";
const QByteArray foldedprobenames[]
    = {"PROBE-\xEF\xAC\x81-\xC3\x85", "probe-fi-\xC3\x85", "probe-\xEF\xAC\x81-A\xCC\x8A"};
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

// The name with the letter case of its ASCII letters turned round.
QByteArray swappedcase(QByteArray name)
{
    for (char &c : name) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return name;
}

bool atorafter(const struct timespec &time, const struct timespec &reference)
{
    return time.tv_sec > reference.tv_sec || (time.tv_sec == reference.tv_sec && time.tv_nsec >= reference.tv_nsec);
}

} // namespace

// The writer's temporary names in its own folder: eight digits and ".tmp",
// counted up.
class BatchWriter::OwnNames : public TemporaryNames
{
public:
    using TemporaryNames::TemporaryNames;
    QByteArray fresh() override { return QByteArray::number(++m_counter).rightJustified(8, '0') + ".tmp"; }

private:
    int m_counter = 0;
};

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
    m_names = std::make_unique<OwnNames>(m_own.get());
    probenames();
}

// How the folder's file system compares names, tried on the writer's own
// folder and a file in it.
void BatchWriter::probenames()
{
    struct stat own = {};
    struct stat swapped = {};
    if (::fstat(m_own.get(), &own) != 0)
        failfile(u"Could not write into the folder"_s, m_path, reasonfor(errno));
    m_device = own.st_dev;
    m_began = std::min(own.st_ctim, own.st_mtim, [](const timespec &a, const timespec &b) { return !atorafter(a, b); });
    // The writer's own folder under its name in the other letter case: the
    // same folder where the file system does not tell case apart.
    m_foldscase = ::fstatat(m_folder.get(), swappedcase(m_ownname).constData(), &swapped, AT_SYMLINK_NOFOLLOW) == 0
        && swapped.st_dev == own.st_dev && swapped.st_ino == own.st_ino;

    // Whether any two different names are one file here. A file system that
    // refuses the probe's name has rules of its own, and is taken to fold.
    m_foldsnames = true;
    const Descriptor probe(::openat(m_own.get(), probename.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600));
    struct stat probed = {};
    if (!probe.valid() || ::fstat(probe.get(), &probed) != 0)
        return;
    m_foldsnames = m_foldscase;
    for (const QByteArray &folded : foldedprobenames) {
        struct stat other = {};
        if (::fstatat(m_own.get(), folded.constData(), &other, AT_SYMLINK_NOFOLLOW) == 0
            && other.st_ino == probed.st_ino)
            m_foldsnames = true;
    }
    ::unlinkat(m_own.get(), probename.constData(), 0);
}

BatchWriter::~BatchWriter()
{
    // Whatever was not put in place goes: the files keep what they had.
    m_group.clear();
    if (m_own.valid())
        removeownfolder();
}

void BatchWriter::stop(const QByteArray &name, int tag, int error) const
{
    throw BatchStopped(
        fileerror(u"Could not save the file"_s, QDir(m_path).filePath(QString::fromLocal8Bit(name)), reasonfor(error)),
        tag);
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
            if ((istemporaryname(entry.constData()) || entry == probename)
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
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && !m_mark.valid(); ++attempt) {
        const QByteArray name = randomname(ownprefix);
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
            || (unnamed && !linkopenfile(mark.get(), m_own.get(), markname))) {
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

std::optional<QString> BatchWriter::add(const QString &name, const QByteArray &bytes, int tag)
{
    const QByteArray native = nativepath(name);
    if (native.isEmpty() || native.contains('/') || native == "." || native == ".." || native.startsWith(ownprefix))
        return u"“%1” is not a name for a file in the folder"_s.arg(name);
    if (native.size() > m_namemax)
        return u"the name is longer than the folder's file system allows (%1 bytes)"_s.arg(m_namemax);

    NewFile file;
    if (const int error = file.create(m_folder.get(), *m_names))
        stop(native, tag, error);
    m_group.push_back({std::move(file), native, tag, 0});
    Entry &added = m_group.back();
    if (const int error = writeall(added.file.fd(), bytes.constData(), bytes.size()))
        stop(native, tag, error);
    if (m_foldsnames) {
        struct stat status = {};
        if (::fstat(added.file.fd(), &status) != 0)
            stop(native, tag, errno);
        added.inode = status.st_ino;
    }
    // A named file need not stay open: its name finds it again.
    if (!added.file.temporaryname().isEmpty()) {
        if (const int error = added.file.close())
            stop(native, tag, error);
    }
    m_groupbytes += bytes.size();
    return std::nullopt;
}

bool BatchWriter::full() const
{
    return qsizetype(m_group.size()) >= m_limits.files || m_groupbytes >= m_limits.bytes;
}

int BatchWriter::placedtag(const struct stat &existing) const
{
    // Where different names are different files, no other name leads to a
    // file the writer placed. Every file it placed was touched after it
    // began; a file that was not cannot be one of them, and needs no search.
    if (!m_foldsnames || existing.st_dev != m_device
        || (!atorafter(existing.st_ctim, m_began) && !atorafter(existing.st_mtim, m_began)))
        return 0;
    for (size_t i = 0; i < m_placedinodes.size(); ++i) {
        if (m_placedinodes[i] == existing.st_ino)
            return m_placedtags[i];
    }
    return 0;
}

// Something stands under the name: a file is replaced and keeps its
// permissions, a link is replaced and never followed, anything else stays.
std::optional<BatchWriter::Refused> BatchWriter::replace(Entry &entry)
{
    const auto refusal = [&entry](const QString &reason, int sametag = 0) {
        return Refused{entry.tag, QString::fromLocal8Bit(entry.name), reason, sametag};
    };
    struct stat existing = {};
    if (::fstatat(m_folder.get(), entry.name.constData(), &existing, AT_SYMLINK_NOFOLLOW) != 0)
        return refusal(reasonfor(errno));
    if (S_ISDIR(existing.st_mode))
        return refusal(u"a folder has that name"_s);
    if (!S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode))
        return refusal(u"something that is not a regular file has that name, and is left as it is"_s);
    if (S_ISREG(existing.st_mode)) {
        // The file system takes this name for one that another file of this
        // batch already has: neither replaces the other.
        if (const int sametag = placedtag(existing))
            return refusal(u"the folder's file system takes its name for the name of another file"_s, sametag);
        if (::faccessat(m_folder.get(), entry.name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
            return refusal(reasonfor(errno));
        if (const int error = entry.file.keepownership(existing))
            stop(entry.name, entry.tag, error);
    }
    if (const int error = entry.file.replace(m_folder.get(), entry.name)) {
        if (!refusesonefile(error))
            stop(entry.name, entry.tag, error);
        return refusal(reasonfor(error));
    }
    return std::nullopt;
}

std::optional<BatchWriter::Refused> BatchWriter::place(Entry &entry)
{
    // A new name: the complete file takes it in one step.
    const int error = entry.file.takefreename(m_folder.get(), entry.name);
    if (error == 0)
        return std::nullopt;
    if (error == EEXIST)
        return replace(entry);
    if (!refusesonefile(error))
        stop(entry.name, entry.tag, error);
    return Refused{entry.tag, QString::fromLocal8Bit(entry.name), reasonfor(error)};
}

void BatchWriter::flush(const RefusedFile &refused)
{
    if (m_group.empty())
        return;
    // The barrier: every file of the group is on the disk before any of them
    // takes its name.
    if (::syncfs(m_folder.get()) != 0)
        stop(m_group.front().name, m_group.front().tag, errno);
    while (!m_group.empty()) {
        Entry &entry = m_group.front();
        if (const std::optional<Refused> refusal = place(entry)) {
            refused(*refusal);
        } else {
            ++m_written;
            if (m_foldsnames) {
                m_placedinodes.push_back(entry.inode);
                m_placedtags.push_back(entry.tag);
            }
        }
        m_group.pop_front();
    }
    m_groupbytes = 0;
}

void BatchWriter::finish(const RefusedFile &refused)
{
    flush(refused);
    removeownfolder();
    // The names survive a power loss only once the folder is synced.
    if (const int error = syncfolder(m_folder.get()))
        throw BatchStopped(fileerror(u"Could not save the files in the folder"_s, m_path, reasonfor(error)), 0);
}

QList<int> BatchWriter::pending() const
{
    QList<int> tags;
    for (const Entry &entry : m_group)
        tags.append(entry.tag);
    return tags;
}

} // namespace test
