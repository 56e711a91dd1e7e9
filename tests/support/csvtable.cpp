/*
 * Feeds CSV text held in memory through CsvReader. recordOf quotes its fields with csvLine and
 * reads that line back. readCsv takes the first record as the header and checks every later one
 * against its width.
 */
#include "csvtable.h"

#include <algorithm>

namespace testsupport {

using namespace test;

ByteSource memorySource(const QByteArray &bytes, qsizetype piece)
{
    // The lambda holds its own QByteArray, so recordOf can pass a temporary. Ten bytes with piece
    // 4 come as 4, 4, 2, then 0.
    return [bytes, piece, offset = qsizetype(0)](char *into, qsizetype size) mutable {
        const qsizetype count = std::min({size, piece, bytes.size() - offset});
        std::copy_n(bytes.constData() + offset, count, into);
        offset += count;
        return count;
    };
}

QByteArray csvLine(const QStringList &fields)
{
    QStringList quoted;
    // Taken by value because replace edits in place: a"b becomes "a""b".
    for (QString field : fields)
        quoted.append(u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"');
    return quoted.join(u',').toUtf8() + "\r\n";
}

CsvRecord recordOf(qint64 row, const QStringList &texts)
{
    CsvReader reader(memorySource(csvLine(texts)));
    CsvRecord record;
    if (!reader.next(record))
        throw CsvError(row, QStringLiteral("no record"));
    // A copy holds its own bytes; the record read holds views of the reader's.
    CsvRecord own(record);
    own.row = row;
    return own;
}

CsvTable readCsv(const QByteArray &bytes)
{
    CsvReader reader(memorySource(bytes));
    CsvRecord record;
    if (!reader.next(record))
        throw CsvError(1, QStringLiteral("the file has no header row"));
    CsvTable table{record.texts(), {}};
    while (reader.next(record)) {
        checkWidth(record, table.header.size());
        // Appending copies the record, so rows outlive the reader's buffer.
        table.records.append(record);
    }
    return table;
}

} // namespace testsupport
