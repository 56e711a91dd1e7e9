/*
 * Finds rows whose file names coincide by sorting 64-bit fingerprints in 256 parts, so that names
 * need be kept only where a fingerprint repeats. Full blocks of the parts share one file, and
 * needSecondReading() reads them back, part by part, into m_repeated. mayClash() searches that
 * list, confirm() groups rows by name, and endSecondReading() turns groups of two or more into the
 * messages that clash() returns. foldCase() must come before the first confirm(), since it decides
 * the key.
 */
#include "nameclashes.h"

#include "fileerror.h"
#include "systemfiles.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <numeric>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The texts of the names that clash, in the user's language.
struct ClashTexts
{
    Q_DECLARE_TR_FUNCTIONS(NameClashes)
};

// Fingerprints of one top byte, sorted into `sorted`: by their next byte
// first, in one pass, which leaves parts small enough to sort within the
// processor's nearest cache (at a million rows, some sixteen fingerprints
// each); under half the time of sorting them whole.
void sortFingerprints(const std::vector<quint64> &run, std::vector<quint64> &sorted)
{
    // The top byte is the same throughout a part, so the byte below it divides: 0xAB12... goes to
    // 0x12.
    const auto part = [](quint64 fingerprint) { return size_t(fingerprint >> 48 & 0xFF); };
    std::array<size_t, 257> starts{};
    // Counted one place up, the sums become starts: counts 2, 0, 3 give 0, 2, 2, 5.
    for (const quint64 fingerprint : run)
        ++starts[part(fingerprint) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    sorted.resize(run.size());
    // A copy moves on as places fill; `starts` must stay as it is to bound the sorts below.
    std::array<size_t, 257> next = starts;
    for (const quint64 fingerprint : run)
        sorted[next[part(fingerprint)]++] = fingerprint;
    for (size_t at = 0; at < 256; ++at)
        std::sort(sorted.begin() + qsizetype(starts[at]), sorted.begin() + qsizetype(starts[at + 1]));
}

} // namespace

NameClashes::NameClashes(const QString &folder)
    : m_folder(folder)
    , m_file(systemfiles::noHandle)
{ }

NameClashes::~NameClashes()
{
    systemfiles::close(m_file);
}

// Takes the system's last error, so no other call may come between the failure and this.
void NameClashes::fail() const
{
    failFile(FileTask::keepFingerprints, m_folder, systemfiles::lastError());
}

// A list too short to fill a block makes no file.
void NameClashes::keep(Part &part)
{
    if (m_file == systemfiles::noHandle) {
        m_file = systemfiles::makeCopyFile(m_folder);
        if (m_file == systemfiles::noHandle)
            fail();
    }
    const qsizetype size = qsizetype(part.waiting.size() * sizeof(quint64));
    if (!systemfiles::write(m_file, reinterpret_cast<const char *>(part.waiting.data()), size))
        fail();
    // Blocks of different parts alternate in the file, so each part notes its own offsets.
    part.blocks.push_back(m_size);
    m_size += size;
    part.waiting.clear();
}

void NameClashes::readBack(const Part &part, std::vector<quint64> &into) const
{
    // Blocks in the file are always full: 3 of them and 10 waiting make 1546 fingerprints.
    into.resize(part.blocks.size() * blockSize + part.waiting.size());
    char *at = reinterpret_cast<char *>(into.data());
    constexpr qsizetype blockBytes = qsizetype(blockSize * sizeof(quint64));
    for (const qint64 block : part.blocks) {
        // A read may give less than was asked, so it goes on from where it stopped.
        for (qsizetype done = 0; done < blockBytes;) {
            const qsizetype got = systemfiles::readAt(m_file, at + done, blockBytes - done, block + done);
            if (got <= 0)
                fail();
            done += got;
        }
        at += blockBytes;
    }
    std::copy(part.waiting.begin(), part.waiting.end(), into.end() - qsizetype(part.waiting.size()));
}

bool NameClashes::needSecondReading()
{
    // Only fingerprints that occur twice stay: the files that may clash.
    std::vector<quint64> all;
    std::vector<quint64> sorted;
    // Parts go by rising top byte, which leaves m_repeated in the order that binary_search needs.
    for (Part &part : m_parts) {
        readBack(part, all);
        part = {};
        sortFingerprints(all, sorted);
        // Each pass takes one run of equals: 5, 5, 5, 9 keeps 5 once and drops 9.
        for (size_t at = 0; at < sorted.size();) {
            size_t next = at + 1;
            while (next < sorted.size() && sorted[next] == sorted[at])
                ++next;
            if (next - at > 1)
                m_repeated.push_back(sorted[at]);
            at = next;
        }
    }
    // Without the reset, the destructor would close the same handle again.
    systemfiles::close(m_file);
    m_file = systemfiles::noHandle;
    m_size = 0;
    return !m_repeated.empty();
}

bool NameClashes::mayClash(quint64 fingerprint) const
{
    return std::binary_search(m_repeated.begin(), m_repeated.end(), fingerprint);
}

void NameClashes::confirm(qint64 row, const QString &fileName)
{
    // The name is kept as spelled beside its key, so that messages can show both spellings.
    m_candidates[m_foldCase ? fileName.toCaseFolded() : fileName].append({row, fileName});
}

void NameClashes::endSecondReading()
{
    for (auto at = m_candidates.cbegin(); at != m_candidates.cend(); ++at) {
        if (at.value().size() < 2)
            continue; // two names that only share a fingerprint
        for (const Candidate &clashing : at.value()) {
            QStringList others;
            bool folded = false;
            for (const Candidate &other : at.value()) {
                if (other.row == clashing.row)
                    continue;
                if (other.fileName == clashing.fileName) {
                    others.append(QString::number(other.row));
                } else {
                    // Another spelling is shown after its row, as in "7 (mug.txt)", and selects
                    // the message about letter case.
                    others.append(u"%1 (%2)"_s.arg(other.row).arg(other.fileName));
                    folded = true;
                }
            }
            // Both values go in with one arg() call, so a "%2" within a file name stays as it is.
            const QString why = folded
                ? ClashTexts::tr("its file %1 is also the file of row %2 on this folder's file "
                                 "system, which does not tell letter case apart")
                      .arg(clashing.fileName, others.join(u", "_s))
                : ClashTexts::tr("its file %1 is also the file of row %2").arg(clashing.fileName, others.join(u", "_s));
            m_clashes.insert(clashing.row, why);
        }
    }
    m_candidates.clear();
    m_repeated = {};
}

QString NameClashes::clash(qint64 row) const
{
    return m_clashes.value(row);
}

QList<qint64> NameClashes::clashingRows() const
{
    // A QHash gives its keys in no set order.
    QList<qint64> rows = m_clashes.keys();
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace test
