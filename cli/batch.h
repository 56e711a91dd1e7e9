#pragma once

#include "buttonsettings.h"
#include "buttontexts.h"
#include "csvreader.h"

#include <QList>
#include <QString>

#include <array>
#include <stdexcept>

namespace test {

// A header that names no field of the button settings, or lacks the column
// that names the files. Nothing of the batch can be made.
class BatchError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One row of the batch turned into a button, and the file it goes to. Its
// texts are those of the record and the template it was made of.
struct BatchButton
{
    qint64 row = 0;
    QByteArrayView name; // the name column's text
    ButtonTexts texts;

    QString fileName() const;
    quint64 fingerprint() const;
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
    // Which fields of the button settings the rows set.
    std::array<bool, settingsFields.size()> fieldsSet() const;

    // Makes `button`, which starts as the template's, the button of a record
    // as wide as the header: the record's columns over the template's texts,
    // and its file named after the name column. Each record sets the same
    // columns, so one button serves every record of a reading. Or says in
    // `why` why the record makes none: a value that holds a line break (no
    // file format can hold one), an unknown type word, no file name.
    bool button(const CsvRecord &record, BatchButton &button, QString &why) const;

private:
    struct Column
    {
        qsizetype field = -1; // its place in settingsFields
        bool type = false;
    };

    QStringList m_header;
    QList<Column> m_columns;
    qsizetype m_nameColumn = -1;
};

// The fingerprint by which the first reading finds the rows whose files may
// clash: 64 bits of a hash of the name with its letter case folded, the same
// on every machine. Two of a million names share one by chance once in some
// thirty million lists, so a second reading is all but only made for names
// that do clash.
quint64 nameFingerprint(const QString &fileName);
// The fingerprint of the file name buttonFileName makes of `utf8`, made
// without the name where it is ASCII.
quint64 nameFingerprint(QByteArrayView utf8);

// `text` as a file name, after Unicode normalization (NFC): letters, digits
// and marks of any script, "-", "_" and "." are kept, any other character
// becomes "_", and leading dots go. Then ".txt" is added; empty when nothing
// is left.
QString buttonFileName(const QString &text);
QString buttonFileName(QByteArrayView utf8);
// Whether buttonFileName makes a name of `utf8`.
bool makesFileName(QByteArrayView utf8);

} // namespace test
