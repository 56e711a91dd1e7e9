#include "placedfiles.h"

#include "nativefile.h"

#include <QString>

#include <algorithm>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace test {

namespace {

// Files of the batch's own under names that file systems fold in each of
// their ways, and those names as they fold them: "probe-case" in the other
// letter case; "probe-ﬁ-Å" in the other case, with the ligature as two
// letters, with the Å decomposed.
const QByteArray caseProbe = "probe-case";
const QByteArray caseProbeFolded = "PROBE-CASE";
const QByteArray formsProbe = "probe-\xEF\xAC\x81-\xC3\x85";
const QByteArray formsProbeFolded[]
    = {"PROBE-\xEF\xAC\x81-\xC3\x85", "probe-fi-\xC3\x85", "probe-\xEF\xAC\x81-A\xCC\x8A"};

bool exists(int folder, const QByteArray &name)
{
    struct stat status = {};
    return ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// Makes the probe file; whether the file system took its name.
bool probe(int folder, const QByteArray &name)
{
    const NativeFile file(::openat(folder, name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600));
    return file.valid();
}

bool atOrAfter(const struct timespec &time, const struct timespec &reference)
{
    return time.tv_sec > reference.tv_sec || (time.tv_sec == reference.tv_sec && time.tv_nsec >= reference.tv_nsec);
}

quint64 fnv(const char *bytes, qsizetype size, quint64 hash = 14695981039346656037ULL)
{
    for (qsizetype i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// The name as the file systems that fold names compare it.
quint64 foldedName(const QByteArray &name)
{
    const QString folded = QString::fromUtf8(name)
                               .normalized(QString::NormalizationForm_KC)
                               .toCaseFolded()
                               .normalized(QString::NormalizationForm_KC);
    return fnv(reinterpret_cast<const char *>(folded.constData()), folded.size() * qsizetype(sizeof(QChar)));
}

// The fingerprint of the file under `name`, read up to `size` bytes and one
// more; nothing when it cannot be read or is not that long.
std::optional<quint64> contentOf(int folder, const QByteArray &name, qint64 size)
{
    const NativeFile file(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (!file.valid())
        return std::nullopt;
    QByteArray bytes(size + 1, Qt::Uninitialized);
    const qsizetype got = readSome(file.get(), bytes.data(), bytes.size());
    if (got != size)
        return std::nullopt;
    bytes.truncate(got);
    return PlacedFiles::fingerprint(bytes);
}

} // namespace

quint64 PlacedFiles::fingerprint(QByteArrayView bytes)
{
    quint64 hash = fnv(bytes.data(), bytes.size());
    // MurmurHash3's finalizer spreads a difference over every bit.
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ULL;
    return hash ^ (hash >> 33);
}

// A file system that refuses a probe's name has rules of its own, and is
// taken to fold names. Only the batch's own files are in its folder, so a
// folded name that exists is the probe.
PlacedFiles::PlacedFiles(int own)
{
    struct stat folder = {};
    if (::fstat(own, &folder) == 0) {
        m_device = folder.st_dev;
        m_began = std::min(folder.st_ctim, folder.st_mtim,
                           [](const timespec &a, const timespec &b) { return !atOrAfter(a, b); });
    }
    if (probe(own, caseProbe)) {
        m_foldsCase = exists(own, caseProbeFolded);
        ::unlinkat(own, caseProbe.constData(), 0);
    }
    if (probe(own, formsProbe)) {
        m_foldsNames = m_foldsCase
            || std::any_of(std::begin(formsProbeFolded), std::end(formsProbeFolded),
                           [own](const QByteArray &folded) { return exists(own, folded); });
        ::unlinkat(own, formsProbe.constData(), 0);
    }
}

void PlacedFiles::add(qint64 tag, ino_t inode, const QByteArray &name, qint64 size, quint64 content)
{
    if (m_foldsNames)
        m_placed.push_back({tag, inode, foldedName(name), size, content});
}

qint64 PlacedFiles::tagOf(int folder, const QByteArray &name, const struct stat &existing) const
{
    // Where different names are different files, no other name leads to a
    // file the batch placed; a file not touched since the batch began is
    // none of them either.
    if (!m_foldsNames || existing.st_dev != m_device
        || (!atOrAfter(existing.st_ctim, m_began) && !atOrAfter(existing.st_mtim, m_began)))
        return 0;
    for (const Placed &placed : m_placed) {
        if (placed.inode == existing.st_ino)
            return placed.tag;
    }
    const quint64 folded = foldedName(name);
    std::optional<quint64> content;
    for (const Placed &placed : m_placed) {
        if (placed.foldedName != folded || placed.size != existing.st_size)
            continue;
        if (!content)
            content = contentOf(folder, name, existing.st_size);
        if (content == placed.content)
            return placed.tag;
    }
    return 0;
}

} // namespace test
