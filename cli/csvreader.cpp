#include "csvreader.h"

#include "buttontexts.h"
#include "bytesearch.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The texts of the CSV reader's errors, in the user's language.
struct CsvTexts
{
    Q_DECLARE_TR_FUNCTIONS(CsvReader)
};

// How far `bytes` is whole, valid UTF-8 from its start, and whether what
// follows is the start of a character cut short at the end, whose rest is
// still to come; otherwise it is a byte that is not UTF-8.
//
// Qt's isValidUtf8() says only whether bytes are valid, not where they stop
// being so; the reader must name the row of the first invalid byte.
struct Utf8Prefix
{
    qsizetype whole = 0;
    bool cut = false;
};

Utf8Prefix utf8Prefix(const char *bytes, qsizetype size)
{
    qsizetype i = 0;
    while (i < size) {
        // Text is mostly ASCII: eight bytes at a time while it is.
        while (i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, bytes + i, 8);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i == size)
            break;
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        qsizetype length = 0;
        char32_t minimum = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            minimum = 0x10000;
        } else {
            return {i, false};
        }
        char32_t point = lead & (0xFF >> (length + 1));
        for (qsizetype k = 1; k < length; ++k) {
            if (i + k >= size)
                return {i, true};
            const auto byte = static_cast<unsigned char>(bytes[i + k]);
            if ((byte & 0xC0) != 0x80)
                return {i, false};
            point = point << 6 | (byte & 0x3F);
        }
        if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return {i, false};
        i += length;
    }
    return {size, false};
}

// The bytes that end a field that is not quoted: a comma, a line end, and a
// quote (which may not stand in one).
struct PlainEnds
{
    bool at[256] = {};
    constexpr PlainEnds() { at[uchar(',')] = at[uchar('\r')] = at[uchar('\n')] = at[uchar('"')] = true; }
};
constexpr PlainEnds plainEnds;

// Where a field that is not quoted ends: the first of its ends from `at` on,
// or `end`. A chunk at a time, since this is the look at nearly every byte of
// a list.
const char *plainEnd(const char *at, const char *end)
{
    using namespace bytesearch;
    for (; end - at >= chunkSize; at += chunkSize) {
        if (const int place = firstOf<',', '\r', '\n', '"'>(at); place < chunkSize)
            return at + place;
    }
    while (at != end && !plainEnds.at[uchar(*at)])
        ++at;
    return at;
}

} // namespace

CsvRecord::CsvRecord(const CsvRecord &other)
{
    copyFrom(other);
}

CsvRecord &CsvRecord::operator=(const CsvRecord &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

void CsvRecord::copyFrom(const CsvRecord &other)
{
    row = other.row;
    m_lineBreak = other.m_lineBreak;
    m_inBlock = false;
    m_block = nullptr;
    std::string bytes;
    std::vector<std::pair<qsizetype, qsizetype>> fields;
    for (qsizetype i = 0; i < other.size(); ++i) {
        const QByteArrayView field = other.field(i);
        const qsizetype begin = qsizetype(bytes.size());
        bytes.append(field.data(), size_t(field.size()));
        fields.emplace_back(begin, qsizetype(bytes.size()));
    }
    m_bytes = std::move(bytes);
    m_fields = std::move(fields);
}

void CsvRecord::clear(const char *block)
{
    m_bytes.clear();
    m_fields.clear();
    m_block = block;
    m_inBlock = block != nullptr;
    m_lineBreak = false;
}

QString CsvRecord::text(qsizetype i) const
{
    return textOfUtf8(field(i));
}

QStringList CsvRecord::texts() const
{
    QStringList all;
    all.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        all.append(text(i));
    return all;
}

CsvError::CsvError(qint64 row, const QString &message)
    : std::runtime_error(message.toStdString())
    , m_row(row)
{ }

CsvReader::CsvReader(ByteSource source)
    : m_source(std::move(source))
    , m_buffer(size_t(blockSize + 4))
{ }

bool CsvReader::refill()
{
    while (m_pos >= m_valid) {
        if (m_invalid)
            throw CsvError(m_inRecord ? m_row : m_row + 1, CsvTexts::tr("the file is not UTF-8 text"));
        if (m_ended)
            return false;
        // What the records before have used is dropped; the bytes of a
        // character cut short at the end of the last block come first.
        const qsizetype kept = m_size - m_valid;
        std::memmove(m_buffer.data(), m_buffer.data() + m_valid, size_t(kept));
        const qsizetype got = m_source(m_buffer.data() + kept, blockSize);
        m_ended = got == 0;
        m_size = kept + got;
        m_pos = 0;
        m_valid = 0;
        // The byte-order mark can be judged once three bytes are there.
        if (m_first) {
            if (m_size < 3 && !m_ended)
                continue;
            m_first = false;
            if (m_size >= 3 && std::memcmp(m_buffer.data(), "\xEF\xBB\xBF", 3) == 0)
                m_pos = m_valid = 3;
        }
        const Utf8Prefix prefix = utf8Prefix(m_buffer.data() + m_pos, m_size - m_pos);
        m_valid = m_pos + prefix.whole;
        // A character cut short by the end of the block waits for its rest,
        // unless the file ends there.
        m_invalid = m_valid < m_size && !(prefix.cut && !m_ended);
    }
    return true;
}

void CsvReader::countLength(qsizetype bytes)
{
    m_length += bytes;
    if (m_length <= maxRecordLength)
        return;
    // Past the limit in bytes, the record may still be within it in UTF-16
    // units: a character of two or three bytes is one unit, of four bytes
    // two. Only the fields' bytes can be beyond ASCII.
    const std::string &text = m_record->m_bytes;
    for (; m_unitsCounted < qsizetype(text.size()); ++m_unitsCounted) {
        const auto byte = static_cast<unsigned char>(text[size_t(m_unitsCounted)]);
        m_fewerUnits += (byte & 0xC0) == 0x80 ? 1 : 0;
        m_fewerUnits -= byte >= 0xF0 ? 1 : 0;
    }
    if (m_length - m_fewerUnits > maxRecordLength)
        throw CsvError(m_row, CsvTexts::tr("the row is longer than 1,048,576 characters"));
}

char CsvReader::take()
{
    countLength(1);
    return m_buffer[size_t(m_pos++)];
}

bool CsvReader::skipBlankLines()
{
    // A pipe may give billions of empty lines: each counts as a row.
    while (available()) {
        const char byte = peek();
        if (byte != '\n' && byte != '\r')
            return true;
        ++m_row;
        ++m_pos;
        if (byte == '\r' && available() && peek() == '\n')
            ++m_pos;
    }
    return false;
}

bool CsvReader::readInBlock(CsvRecord &record)
{
    const char *const block = m_buffer.data();
    const char *const end = block + m_valid;
    const char *at = block + m_pos;
    record.clear(block);
    for (;;) {
        if (record.size() == maxRecordFields)
            return false;
        const char *begin = at;
        const char *stop = at;
        if (at != end && *at == '"') {
            begin = at + 1;
            stop = static_cast<const char *>(std::memchr(begin, '"', size_t(end - begin)));
            // A doubled quote is one quote of the text: the field must be copied.
            if (!stop || stop + 1 == end || stop[1] == '"')
                return false;
            record.m_lineBreak = record.m_lineBreak
                || std::find_if(begin, stop, [](char byte) { return byte == '\r' || byte == '\n'; }) != stop;
            at = stop + 1;
        } else {
            stop = at = plainEnd(at, end);
        }
        if (at == end || *at == '"')
            return false;
        record.m_fields.emplace_back(begin - block, stop - block);
        const char separator = *at++;
        if (separator == ',')
            continue;
        if (separator != '\r' && separator != '\n')
            return false; // text after a closing quote
        if (separator == '\r') {
            // Whether an LF follows is told by the next byte.
            if (at == end)
                return false;
            at += *at == '\n' ? 1 : 0;
        }
        m_pos = at - block;
        return true;
    }
}

bool CsvReader::next(CsvRecord &record)
{
    if (!skipBlankLines())
        return false;
    ++m_row;
    record.row = m_row;
    if (readInBlock(record))
        return true;
    record.clear(nullptr);
    m_record = &record;
    m_length = m_fewerUnits = m_unitsCounted = 0;
    m_inRecord = true;
    readRecord();
    m_inRecord = false;
    m_record = nullptr;
    return true;
}

void CsvReader::readRecord()
{
    for (;;) {
        if (m_record->size() == maxRecordFields)
            throw CsvError(m_row, CsvTexts::tr("the row has more than %1 fields").arg(maxRecordFields));
        const qsizetype begin = qsizetype(m_record->m_bytes.size());
        if (available() && peek() == '"')
            readQuoted();
        else
            readPlain();
        m_record->m_fields.emplace_back(begin, qsizetype(m_record->m_bytes.size()));
        if (!available())
            return;
        if (const char byte = take(); byte == '\r' || byte == '\n') {
            // The record has ended: the byte after its CR, an LF or not,
            // belongs to the next row.
            m_inRecord = false;
            if (byte == '\r' && available() && peek() == '\n')
                take();
            return;
        }
        // It was the comma.
    }
}

void CsvReader::takeRun(bool quoted)
{
    while (available()) {
        const char *begin = m_buffer.data() + m_pos;
        const char *end = m_buffer.data() + m_valid;
        const char *at = begin;
        if (quoted) {
            at = static_cast<const char *>(std::memchr(begin, '"', size_t(end - begin)));
            if (!at)
                at = end;
            m_record->m_lineBreak = m_record->m_lineBreak
                || std::find_if(begin, at, [](char byte) { return byte == '\r' || byte == '\n'; }) != at;
        } else {
            at = plainEnd(begin, end);
        }
        m_record->m_bytes.append(begin, size_t(at - begin));
        m_pos += at - begin;
        countLength(at - begin);
        if (at != end)
            return;
    }
}

void CsvReader::readPlain()
{
    takeRun(false);
    if (available() && peek() == '"')
        throw CsvError(m_row, CsvTexts::tr("a quote inside a field that does not begin with one"));
}

void CsvReader::readQuoted()
{
    take(); // the opening quote
    for (;;) {
        takeRun(true);
        if (!available())
            throw CsvError(m_row, CsvTexts::tr("a quoted field is not closed"));
        take(); // a quote: doubled, it is one quote of the text; alone, it closes the field
        if (available() && peek() == '"') {
            m_record->m_bytes += take();
            continue;
        }
        if (available() && peek() != ',' && peek() != '\r' && peek() != '\n')
            throw CsvError(m_row, CsvTexts::tr("text after the closing quote of a field"));
        return;
    }
}

void checkWidth(const CsvRecord &record, qsizetype headerWidth)
{
    if (record.size() != headerWidth)
        throw CsvError(record.row,
                       CsvTexts::tr("%1 fields, but the header row has %2").arg(record.size()).arg(headerWidth));
}

} // namespace test
