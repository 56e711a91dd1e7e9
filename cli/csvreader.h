#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace test {

// One record of a CSV file and the row it has in a spreadsheet: the header is
// row 1, the first record row 2, however many lines a quoted field spans.
struct CsvRecord
{
    int row = 0;
    QStringList fields;
};

struct CsvTable
{
    QStringList header;
    QList<CsvRecord> records;
};

// A file that is not CSV as RFC 4180 defines it, or not UTF-8.
class CsvError : public std::runtime_error
{
public:
    CsvError(int row, const QString &message);
    int row() const { return m_row; }

private:
    int m_row;
};

// Reads CSV text (RFC 4180): fields separated by commas, records by CR LF (LF
// or CR alone too); a field in double quotes may hold commas, line breaks and
// doubled quotes. UTF-8 with or without a byte-order mark. The first record is
// the header; every record must have as many fields as the header. Lines with
// nothing on them are skipped.
CsvTable readcsv(const QByteArray &bytes);

} // namespace test
