#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace test {

// One record of a CSV file and the row it has in a spreadsheet: the header is
// row 1, the first record row 2, however many lines a quoted field spans.
// Its fields are the file's bytes, valid UTF-8: a text is made only of a
// field that a message or a name needs. The reader gives a record that
// stands whole in its block as views of the block, valid until it reads the
// next; any other it copies. A copy of a record holds its own bytes.
class CsvRecord
{
public:
    CsvRecord() = default;
    CsvRecord(const CsvRecord &other);
    CsvRecord &operator=(const CsvRecord &other);
    CsvRecord(CsvRecord &&) = default;
    CsvRecord &operator=(CsvRecord &&) = default;
    ~CsvRecord() = default;

    qint64 row = 0;

    qsizetype size() const { return qsizetype(m_fields.size()); }
    QByteArrayView field(qsizetype i) const
    {
        const auto [begin, end] = m_fields[size_t(i)];
        return QByteArrayView((m_inBlock ? m_block : m_bytes.data()) + begin, end - begin);
    }
    QString text(qsizetype i) const;
    QStringList texts() const;
    // Whether a field holds a line break (only a quoted one can).
    bool holdsLineBreak() const { return m_lineBreak; }

private:
    friend class CsvReader;
    void clear(const char *block);
    void copyFrom(const CsvRecord &other);

    std::string m_bytes; // the fields, where the reader copied them
    const char *m_block = nullptr; // or the block the fields stand in
    bool m_inBlock = false;
    std::vector<std::pair<qsizetype, qsizetype>> m_fields; // where each begins and ends
    bool m_lineBreak = false;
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

// The most that one record may hold, in characters (UTF-16 code units, its
// separators and line end counted) and in fields.
inline constexpr qsizetype maxRecordLength = 1024 * 1024;
inline constexpr qsizetype maxRecordFields = 1024;

// Where CSV bytes come from: fills `into` with up to `size` bytes and returns
// how many, 0 at the end. Throws when the bytes cannot be read.
using ByteSource = std::function<qsizetype(char *into, qsizetype size)>;

// Reads CSV text (RFC 4180) record by record, holding one record at a time:
// fields separated by commas, records by CR LF (LF or CR alone too); a field
// in double quotes may hold commas, line breaks and doubled quotes. UTF-8
// with or without a byte-order mark. Lines with nothing on them are left out.
//
// It works on the bytes as they come, a block at a time: each block is
// checked to be UTF-8 once, and each field is copied once, in runs, into the
// record.
class CsvReader
{
public:
    explicit CsvReader(ByteSource source);

    // Reads the next record into `record`, reusing its room; false at the
    // end. Throws CsvError.
    bool next(CsvRecord &record);

private:
    // Whether a byte is at m_pos, reading the next block where none is left.
    // Throws where the next byte is not UTF-8.
    bool available() { return m_pos < m_valid || refill(); }
    bool refill();
    char peek() const { return m_buffer[size_t(m_pos)]; }
    // Takes one byte of the record: a separator, quote or line end.
    char take();
    void countLength(qsizetype bytes);
    bool skipBlankLines();
    void readRecord();
    void readPlain();
    void readQuoted();
    // Takes the bytes up to the next quote (in a quoted field) or the next
    // comma, line end or quote, however many blocks they span.
    void takeRun(bool quoted);
    // Most records stand whole in the block, with no doubled quote: their
    // fields are found where they stand, copying nothing. Any other record,
    // and any that is malformed, is left to the reading that copies.
    bool readInBlock(CsvRecord &record);

    ByteSource m_source;
    static constexpr qsizetype blockSize = 256 * 1024;
    // A record within one block is within the length limit.
    static_assert(blockSize < maxRecordLength);
    std::vector<char> m_buffer; // a block, and a character cut short before it
    qsizetype m_pos = 0;
    qsizetype m_valid = 0; // the bytes before it are whole UTF-8
    qsizetype m_size = 0;
    bool m_invalid = false; // the byte at m_valid is not UTF-8
    bool m_ended = false;
    bool m_first = true;
    bool m_inRecord = false;
    qint64 m_row = 0;
    CsvRecord *m_record = nullptr;
    // The record's length in bytes, and how many fewer UTF-16 units its
    // bytes so far make (counted only once the bytes pass the limit).
    qsizetype m_length = 0;
    qsizetype m_fewerUnits = 0;
    qsizetype m_unitsCounted = 0;
};

// Checks that a record has the header's width. Throws CsvError.
void checkWidth(const CsvRecord &record, qsizetype headerWidth);

} // namespace test
