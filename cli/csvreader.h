#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

namespace test {

// One record of a CSV file and the row it has in a spreadsheet: the header is
// row 1, the first record row 2, however many lines a quoted field spans.
struct CsvRecord
{
    qint64 row = 0;
    QStringList fields;
};

// A file that is not CSV as RFC 4180 defines it, or not UTF-8, or beyond
// what a product list can be.
class CsvError : public std::runtime_error
{
public:
    CsvError(qint64 row, const QString &message);
    qint64 row() const { return m_row; }

private:
    qint64 m_row;
};

// The most that one record may hold, in characters and in fields.
inline constexpr qsizetype maxRecordLength = 1024 * 1024;
inline constexpr qsizetype maxRecordFields = 1024;

// Where CSV bytes come from: fills `into` with up to `size` bytes and returns
// how many, 0 at the end. Throws when the bytes cannot be read.
using ByteSource = std::function<qsizetype(char *into, qsizetype size)>;

// A source of bytes already in memory, given at most `piece` at a time.
ByteSource memorySource(const QByteArray &bytes, qsizetype piece = maxRecordLength);

// Reads CSV text (RFC 4180) record by record, holding one record at a time:
// fields separated by commas, records by CR LF (LF or CR alone too); a field
// in double quotes may hold commas, line breaks and doubled quotes. UTF-8
// with or without a byte-order mark. Lines with nothing on them are left out.
class CsvReader
{
public:
    explicit CsvReader(ByteSource source);

    // The next record, or nothing at the end. Throws CsvError.
    std::optional<CsvRecord> next();

private:
    bool available();
    QChar peek();
    QChar take();
    bool atLineEnd();
    void skipLineEnd();
    // Passes the lines with nothing on them before a record, counting each
    // as a row, many at a time: a pipe may give billions of them.
    void skipBlankLines();
    QStringList readRecord();
    QString readField();
    // Takes the characters up to the next quote (in a quoted field) or the
    // next comma, line end or quote, however many chunks they span.
    void takeRun(QString &field, bool quoted);
    QString readPlain();
    QString readQuoted();
    // Decodes what of `bytes` is valid; returns how many bytes at its end
    // are a character cut short, to be ended by the next chunk.
    qsizetype decode(QByteArrayView bytes);

    ByteSource m_source;
    static constexpr qsizetype chunkSize = 16 * 1024;
    std::array<char, chunkSize + 4> m_buffer; // read, not yet decoded
    qsizetype m_cut = 0; // bytes at its start: a character cut short, still to be ended
    // A byte-order mark after the first one is text, and stays.
    QStringDecoder m_decoder{QStringConverter::Utf8,
                             QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom};
    QString m_text;
    qsizetype m_pos = 0;
    qsizetype m_invalidAt = -1; // where bytes that are not UTF-8 begin
    bool m_ended = false;
    bool m_inRecord = false;
    bool m_first = true;
    qint64 m_row = 0;
    qsizetype m_length = 0; // of the record being read
    bool m_lastQuoted = false;
};

// A whole CSV text: the first record is the header, and every other record
// must have as many fields as the header.
struct CsvTable
{
    QStringList header;
    QList<CsvRecord> records;
};

// Checks that a record has the header's width. Throws CsvError.
void checkWidth(const CsvRecord &record, const QStringList &header);

// Reads a whole CSV text in memory. Throws CsvError, also for a text with no
// header row.
CsvTable readCsv(const QByteArray &bytes);

} // namespace test
