#include "csvreader.h"

#include <QStringDecoder>

namespace test {

using namespace Qt::StringLiterals;

CsvError::CsvError(int row, const QString &message)
    : std::runtime_error(message.toStdString())
    , m_row(row)
{ }

namespace {

class CsvParser
{
public:
    explicit CsvParser(const QString &text)
        : m_text(text)
    { }

    // The records in file order, each with its row, empty lines left out.
    QList<CsvRecord> records()
    {
        QList<CsvRecord> records;
        int row = 1;
        while (m_pos < m_text.size()) {
            CsvRecord record{row, readrecord(row)};
            if (record.fields != QStringList{QString()} || m_lastquoted)
                records.append(record);
            ++row;
        }
        return records;
    }

private:
    bool atlineend() const { return m_text.at(m_pos) == u'\r' || m_text.at(m_pos) == u'\n'; }

    void skiplineend()
    {
        if (m_text.at(m_pos) == u'\r' && m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == u'\n')
            ++m_pos;
        ++m_pos;
    }

    QStringList readrecord(int row)
    {
        QStringList fields;
        for (;;) {
            fields.append(readfield(row));
            if (m_pos >= m_text.size())
                return fields;
            if (atlineend()) {
                skiplineend();
                return fields;
            }
            ++m_pos; // the comma
        }
    }

    QString readfield(int row)
    {
        m_lastquoted = m_pos < m_text.size() && m_text.at(m_pos) == u'"';
        return m_lastquoted ? readquoted(row) : readplain(row);
    }

    QString readplain(int row)
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text.at(m_pos) != u',' && !atlineend()) {
            if (m_text.at(m_pos) == u'"')
                throw CsvError(row, u"a quote inside a field that does not begin with one"_s);
            ++m_pos;
        }
        return m_text.sliced(start, m_pos - start);
    }

    QString readquoted(int row)
    {
        QString field;
        ++m_pos; // the opening quote
        for (;;) {
            if (m_pos >= m_text.size())
                throw CsvError(row, u"a quoted field is not closed"_s);
            const QChar c = m_text.at(m_pos++);
            if (c != u'"') {
                field.append(c);
                continue;
            }
            if (m_pos < m_text.size() && m_text.at(m_pos) == u'"') {
                field.append(u'"');
                ++m_pos;
                continue;
            }
            if (m_pos < m_text.size() && m_text.at(m_pos) != u',' && !atlineend())
                throw CsvError(row, u"text after the closing quote of a field"_s);
            return field;
        }
    }

    const QString &m_text;
    qsizetype m_pos = 0;
    bool m_lastquoted = false;
};

} // namespace

CsvTable readcsv(const QByteArray &bytes)
{
    QByteArrayView content(bytes);
    if (content.startsWith("\xEF\xBB\xBF"))
        content = content.sliced(3);
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(content);
    if (decoder.hasError())
        throw CsvError(0, u"the file is not UTF-8 text"_s);

    QList<CsvRecord> records = CsvParser(text).records();
    if (records.isEmpty())
        throw CsvError(1, u"the file has no header row"_s);

    CsvTable table{records.takeFirst().fields, {}};
    for (const CsvRecord &record : std::as_const(records)) {
        if (record.fields.size() != table.header.size())
            throw CsvError(
                record.row,
                u"%1 fields, but the header row has %2"_s.arg(record.fields.size()).arg(table.header.size()));
    }
    table.records = records;
    return table;
}

} // namespace test
