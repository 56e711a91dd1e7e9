#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <vector>

namespace test {

// The rows whose buttons would go to one file: all of them are skipped, so
// that none overwrites another. Found in two readings of the rows: the first
// counts the fingerprint of each row's file name, and only where one repeats
// does a second confirm by name. The fingerprints wait in a file of their
// own, a block at a time, so that a list of any length takes no more memory
// than a few blocks of them; the file goes with the program.
class NameClashes
{
public:
    // Keeps the fingerprints on the file system of `folder`.
    explicit NameClashes(const QString &folder);
    ~NameClashes();
    NameClashes(const NameClashes &) = delete;
    NameClashes &operator=(const NameClashes &) = delete;

    // The first reading: the fingerprint of every row that makes a button.
    // Throws FileError.
    void count(quint64 fingerprint)
    {
        Part &part = m_parts[fingerprint >> 56];
        part.waiting.push_back(fingerprint);
        if (part.waiting.size() == blockSize)
            keep(part);
    }
    // Between the readings: whether names that differ only in letter case
    // are one file, as on a folder whose file system does not tell case apart.
    void foldCase(bool folded) { m_foldCase = folded; }
    // Whether a second reading is needed at all. Throws FileError.
    bool needSecondReading();
    // The second reading: whether a row's file may clash with another's;
    // then each such row and its file name.
    bool mayClash(quint64 fingerprint) const;
    void confirm(qint64 row, const QString &fileName);
    void endSecondReading();

    // Why the row is skipped, or empty when its file is its own.
    QString clash(qint64 row) const;
    // The rows that clash, in order.
    QList<qint64> clashingRows() const;

private:
    // The fingerprints of one top byte: each part is sorted on its own,
    // within the processor's caches, once the first reading is over.
    struct Part
    {
        std::vector<quint64> waiting; // not yet in the file
        std::vector<qint64> blocks; // where its blocks are in the file
    };
    static constexpr size_t blockSize = 512; // fingerprints, 4 KiB

    void keep(Part &part);
    void readBack(const Part &part, std::vector<quint64> &into) const;
    [[noreturn]] void fail() const;

    QString m_folder;
    qintptr m_file;
    qint64 m_size = 0;
    std::array<Part, 256> m_parts;
    std::vector<quint64> m_repeated; // in order

    struct Candidate
    {
        qint64 row;
        QString fileName;
    };
    bool m_foldCase = false;
    QHash<QString, QList<Candidate>> m_candidates;
    QHash<qint64, QString> m_clashes;
};

} // namespace test
