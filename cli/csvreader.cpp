#include "csvreader.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// How far `bytes` is whole, valid UTF-8 from its start, and whether what
// follows is the start of a character cut short at the end, whose rest is
// still to come; otherwise it is a byte that is not UTF-8.
//
// Qt's decoder and its isValidUtf8() say only whether bytes were invalid, not
// where; the reader must name the row of the first invalid byte, so it finds
// that byte itself and decodes only what comes before it.
struct Utf8Prefix
{
    qsizetype whole = 0;
    bool cut = false;
};

Utf8Prefix utf8Prefix(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(bytes.at(i));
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
            const auto byte = static_cast<unsigned char>(bytes.at(i + k));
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

} // namespace

CsvError::CsvError(qint64 row, const QString &message)
    : std::runtime_error(message.toStdString())
    , m_row(row)
{ }

CsvReader::CsvReader(ByteSource source)
    : m_source(std::move(source))
{ }

qsizetype CsvReader::decode(QByteArrayView bytes)
{
    // Only valid UTF-8 is decoded; where it stops, the reading stops with the
    // row that holds the first byte that is not. A character cut short by the
    // end of the chunk waits for its rest, unless the file ends there.
    const Utf8Prefix prefix = utf8Prefix(bytes);
    const qsizetype before = m_text.size();
    m_text.resize(before + prefix.whole); // UTF-16 never takes more units than UTF-8 takes bytes
    const QChar *end = m_decoder.appendToBuffer(m_text.data() + before, bytes.first(prefix.whole));
    m_text.resize(end - m_text.constData());
    const bool waits = prefix.cut && !m_ended;
    if (prefix.whole < bytes.size() && !waits)
        m_invalidAt = m_text.size();
    return waits ? bytes.size() - prefix.whole : 0;
}

bool CsvReader::available()
{
    while (m_pos >= m_text.size()) {
        if (m_pos == m_invalidAt)
            throw CsvError(m_inRecord ? m_row : m_row + 1, u"the file is not UTF-8 text"_s);
        if (m_ended)
            return false;
        // What the records before have used is dropped: one record is held.
        m_text.resize(0);
        m_invalidAt = -1;
        m_pos = 0;
        // The bytes of a character cut at the end of the last chunk come first.
        const qsizetype got = m_source(m_buffer.data() + m_cut, chunkSize);
        const qsizetype total = m_cut + got;
        m_ended = got == 0;
        // The byte-order mark can be judged once three bytes are there.
        if (m_first && total < 3 && !m_ended) {
            m_cut = total;
            continue;
        }
        QByteArrayView bytes(m_buffer.data(), total);
        if (m_first) {
            m_first = false;
            if (bytes.startsWith("\xEF\xBB\xBF"))
                bytes = bytes.sliced(3);
        }
        m_cut = decode(bytes);
        std::memmove(m_buffer.data(), bytes.constData() + bytes.size() - m_cut, size_t(m_cut));
    }
    return true;
}

QChar CsvReader::peek()
{
    return m_text.at(m_pos);
}

QChar CsvReader::take()
{
    if (++m_length > maxRecordLength)
        throw CsvError(m_row, u"the row is longer than 1,048,576 characters"_s);
    return m_text.at(m_pos++);
}

bool CsvReader::atLineEnd()
{
    return available() && (peek() == u'\r' || peek() == u'\n');
}

void CsvReader::skipLineEnd()
{
    if (take() == u'\r' && available() && peek() == u'\n')
        take();
}

void CsvReader::skipBlankLines()
{
    while (available()) {
        const QChar *text = m_text.constData();
        const qsizetype size = m_text.size();
        qsizetype pos = m_pos;
        while (pos < size && (text[pos] == u'\n' || (text[pos] == u'\r' && pos + 1 < size))) {
            pos += text[pos] == u'\r' && text[pos + 1] == u'\n' ? 2 : 1;
            ++m_row;
        }
        m_pos = pos;
        if (pos == size)
            continue;
        if (text[pos] != u'\r')
            return;
        // A CR at the end of what is decoded: an LF after it may come next.
        ++m_row;
        m_length = 0;
        skipLineEnd();
    }
}

std::optional<CsvRecord> CsvReader::next()
{
    for (;;) {
        skipBlankLines();
        if (!available())
            break;
        ++m_row;
        m_length = 0;
        m_inRecord = true;
        CsvRecord record{m_row, readRecord()};
        m_inRecord = false;
        if (record.fields != QStringList{QString()} || m_lastQuoted)
            return record;
    }
    return std::nullopt;
}

QStringList CsvReader::readRecord()
{
    QStringList fields;
    for (;;) {
        if (fields.size() == maxRecordFields)
            throw CsvError(m_row, u"the row has more than %1 fields"_s.arg(maxRecordFields));
        fields.append(readField());
        if (!available())
            return fields;
        if (atLineEnd()) {
            skipLineEnd();
            return fields;
        }
        take(); // the comma
    }
}

QString CsvReader::readField()
{
    m_lastQuoted = available() && peek() == u'"';
    return m_lastQuoted ? readQuoted() : readPlain();
}

void CsvReader::takeRun(QString &field, bool quoted)
{
    while (available()) {
        const QChar *begin = m_text.constData() + m_pos;
        const QChar *end = m_text.constData() + m_text.size();
        const QChar *at = begin;
        if (quoted) {
            while (at != end && *at != u'"')
                ++at;
        } else {
            while (at != end && *at != u',' && *at != u'\r' && *at != u'\n' && *at != u'"')
                ++at;
        }
        m_length += at - begin;
        if (m_length > maxRecordLength)
            throw CsvError(m_row, u"the row is longer than 1,048,576 characters"_s);
        field.append(begin, at - begin);
        m_pos += at - begin;
        if (at != end)
            return;
    }
}

QString CsvReader::readPlain()
{
    QString field;
    takeRun(field, false);
    if (available() && peek() == u'"')
        throw CsvError(m_row, u"a quote inside a field that does not begin with one"_s);
    return field;
}

QString CsvReader::readQuoted()
{
    QString field;
    take(); // the opening quote
    for (;;) {
        takeRun(field, true);
        if (!available())
            throw CsvError(m_row, u"a quoted field is not closed"_s);
        take(); // a quote: doubled, it is one quote of the text; alone, it closes the field
        if (available() && peek() == u'"') {
            field.append(take());
            continue;
        }
        if (available() && peek() != u',' && !atLineEnd())
            throw CsvError(m_row, u"text after the closing quote of a field"_s);
        return field;
    }
}

void checkWidth(const CsvRecord &record, const QStringList &header)
{
    if (record.fields.size() != header.size())
        throw CsvError(record.row,
                       u"%1 fields, but the header row has %2"_s.arg(record.fields.size()).arg(header.size()));
}

ByteSource memorySource(const QByteArray &bytes, qsizetype piece)
{
    return [bytes, piece, offset = qsizetype(0)](char *into, qsizetype size) mutable {
        const qsizetype count = std::min({size, piece, bytes.size() - offset});
        std::copy_n(bytes.constData() + offset, count, into);
        offset += count;
        return count;
    };
}

CsvTable readCsv(const QByteArray &bytes)
{
    CsvReader reader(memorySource(bytes));
    const std::optional<CsvRecord> header = reader.next();
    if (!header)
        throw CsvError(1, u"the file has no header row"_s);
    CsvTable table{header->fields, {}};
    while (std::optional<CsvRecord> record = reader.next()) {
        checkWidth(*record, table.header);
        table.records.append(std::move(*record));
    }
    return table;
}

} // namespace test
