// libFuzzer target for the CSV reader: any bytes, any length.
//
// Checks, beyond the sanitizers' own: a text read whole and the same text
// read a few bytes at a time give the same records or the same error; every
// record has the header's width; rows are numbered upward; what is read,
// written back as CSV, reads back the same; and the file name made from any
// value holds no "/", no NUL and no leading dot, and is the same made from
// its bytes as from its text, with the same fingerprint; a record says that it holds a line break
// exactly when one of its fields does; and the check finds the same in a
// record's texts whether they are a row's or shared by all rows.
#include "batch.h"
#include "buttoncheck.h"
#include "csvreader.h"
#include "csvtable.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

using namespace test;
using namespace testsupport;

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

// The records of `bytes` as a reader given `piece` bytes at a time sees
// them, or the error it stops with.
struct Reading
{
    QList<CsvRecord> records;
    std::optional<std::pair<int, std::string>> error;
};

Reading readInPieces(const QByteArray &bytes, qsizetype piece)
{
    CsvReader reader(memorySource(bytes, piece));
    Reading reading;
    try {
        CsvRecord record;
        while (reader.next(record))
            reading.records.append(record);
    } catch (const CsvError &error) {
        reading.error = {error.row(), error.what()};
    }
    return reading;
}

QByteArray written(const QStringList &header, const QList<CsvRecord> &records)
{
    QByteArray bytes = csvLine(header);
    for (const CsvRecord &record : records)
        bytes += csvLine(record.texts());
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const Reading whole = readInPieces(bytes, 1 << 20);
    // Small pieces cut characters, marks and line ends everywhere; for a long
    // text, pieces a little longer do the same at a fraction of the calls.
    const Reading pieces = readInPieces(bytes, bytes.size() <= 1024 ? 3 : 61);
    require(whole.error == pieces.error);
    require(whole.records.size() == pieces.records.size());
    for (qsizetype i = 0; i < whole.records.size(); ++i)
        require(whole.records.at(i).row == pieces.records.at(i).row
                && whole.records.at(i).texts() == pieces.records.at(i).texts());

    int previous = 0;
    for (const CsvRecord &record : whole.records) {
        require(record.row > previous);
        previous = record.row;
        bool lineBreak = false;
        for (qsizetype i = 0; i < record.size(); ++i) {
            const QString value = record.text(i);
            const QString name = buttonFileName(value);
            require(name.isEmpty()
                    || (!name.contains(u'/') && !name.contains(QChar(0)) && !name.startsWith(u'.')
                        && name.endsWith(QStringLiteral(".txt"))));
            require(buttonFileName(record.field(i)) == name);
            require(makesFileName(record.field(i)) == !name.isEmpty());
            require(name.isEmpty() || nameFingerprint(record.field(i)) == nameFingerprint(name));
            lineBreak = lineBreak || value.contains(u'\r') || value.contains(u'\n');
        }
        require(record.holdsLineBreak() == lineBreak);

        // The check finds in a row's texts what it finds in the same texts
        // shared by every row: its quick look at the texts of each row
        // misses nothing.
        ButtonTexts texts;
        texts.type = ButtonType(record.row % 3);
        for (qsizetype i = 0; i < record.size(); ++i)
            texts.texts[size_t(i) % texts.texts.size()] = record.field(i);
        std::array<bool, settingsFields.size()> varies;
        varies.fill(true);
        require(ButtonChecker(texts, varies)(texts) == checkButton(texts));
    }

    CsvTable table;
    try {
        table = readCsv(bytes);
    } catch (const CsvError &) {
        return 0;
    }
    for (const CsvRecord &record : table.records)
        require(record.size() == table.header.size());

    // Written back with every field quoted, it reads back the same, unless a
    // value holds text that is not valid Unicode, which UTF-8 cannot carry.
    const auto valid = [](const QStringList &fields) {
        return std::all_of(fields.begin(), fields.end(), [](const QString &field) { return field.isValidUtf16(); });
    };
    if (!valid(table.header)
        || !std::all_of(table.records.begin(), table.records.end(),
                        [&valid](const CsvRecord &record) { return valid(record.texts()); }))
        return 0;
    // A first header field that begins with U+FEFF is written as the bytes of
    // a byte-order mark, which reading skips.
    if (!table.header.isEmpty() && table.header.first().startsWith(QChar(0xFEFF)))
        return 0;
    const CsvTable again = readCsv(written(table.header, table.records));
    require(again.header == table.header);
    require(again.records.size() == table.records.size());
    for (qsizetype i = 0; i < table.records.size(); ++i)
        require(again.records.at(i).texts() == table.records.at(i).texts());
    return 0;
}
