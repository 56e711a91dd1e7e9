#pragma once

#include "buttonsettings.h"
#include "csvreader.h"

#include <QHash>
#include <QList>
#include <QString>

#include <deque>
#include <stdexcept>
#include <variant>

namespace test {

// A header that names no field of the button settings, or lacks the column
// that names the files. Nothing of the batch can be made.
class BatchError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One row of the batch turned into a button, and the file it goes to.
struct BatchButton
{
    qint64 row = 0;
    QString fileName;
    ButtonSettings settings;
};

// What the header row of a batch says: the columns are named after the fields
// of the button settings, and "type" ("one", "cart" or "sub"); one of them
// names the files.
class BatchColumns
{
public:
    // Throws BatchError.
    BatchColumns(const QStringList &header, const QString &nameColumn);

    const QStringList &header() const { return m_header; }

    // The button of a record as wide as the header: the template's settings,
    // with the record's columns over them, and its file named after the name
    // column. Or why the record makes no button: a value that holds a line
    // break (no file format can hold one), an unknown type word, no file name.
    std::variant<BatchButton, QString> button(const CsvRecord &record, const ButtonSettings &templateSettings) const;

private:
    struct Column
    {
        QString ButtonSettings::*field = nullptr;
        bool type = false;
    };

    QStringList m_header;
    QList<Column> m_columns;
    qsizetype m_nameColumn = -1;
};

// The rows whose buttons would go to one file: all of them are skipped, so
// that none overwrites another. Found in two readings of the rows, keeping
// four bytes per row and then only the rows that may clash.
class NameClashes
{
public:
    // The first reading: the file name of every row that makes a button.
    void count(const QString &fileName);
    // Between the readings: whether names that differ only in letter case
    // are one file, as on a folder whose file system does not tell case apart.
    void foldCase(bool folded) { m_foldCase = folded; }
    // Whether a second reading is needed at all.
    bool needSecondReading();
    // The second reading: every row that makes a button, and its file name.
    void confirm(qint64 row, const QString &fileName);
    void endSecondReading();

    // Why the row is skipped, or empty when its file is its own.
    QString clash(qint64 row) const;

private:
    struct Candidate
    {
        qint64 row;
        QString fileName;
    };

    std::deque<quint32> m_fingerprints; // sorted once the first reading is over
    bool m_foldCase = false;
    QHash<QString, QList<Candidate>> m_candidates;
    QHash<qint64, QString> m_clashes;
};

// The fingerprint by which the first reading finds the rows whose files may
// clash: 32 bits of a hash of the name with its letter case folded, the same
// on every machine.
quint32 nameFingerprint(const QString &fileName);

// `text` as a file name, after Unicode normalization (NFC): letters, digits
// and marks of any script, "-", "_" and "." are kept, any other character
// becomes "_", and leading dots go. Then ".txt" is added; empty when nothing
// is left.
QString buttonFileName(const QString &text);

} // namespace test
