#include "batch.h"

#include "visible.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

namespace test {

using namespace Qt::StringLiterals;

namespace {

std::optional<ButtonType> typefromword(const QString &word)
{
    if (word == u"one")
        return ButtonType::one;
    if (word == u"cart")
        return ButtonType::cart;
    if (word == u"sub")
        return ButtonType::sub;
    return std::nullopt;
}

QString invisiblenote(const QString &name)
{
    if (name.contains(QChar(0xFEFF)))
        return u" (it holds U+FEFF, an invisible byte-order mark)"_s;
    if (visible(name) != name)
        return u" (it holds characters that do not show)"_s;
    return {};
}

} // namespace

BatchColumns::BatchColumns(const QStringList &header, const QString &namecolumn)
    : m_header(header)
    , m_namecolumn(header.indexOf(namecolumn))
{
    for (const QString &name : header) {
        if (header.count(name) > 1)
            throw BatchError(u"the column “%1” appears twice in the header row"_s.arg(visible(name)).toStdString());
        if (name == u"type") {
            m_columns.append({nullptr, true});
            continue;
        }
        Column column;
        for (const SettingsField &field : settingsfields) {
            if (field.name == name)
                column.field = field.text;
        }
        if (!column.field)
            throw BatchError(u"the column “%1” names no field of a button%2"_s.arg(visible(name), invisiblenote(name))
                                 .toStdString());
        m_columns.append(column);
    }
    if (m_namecolumn < 0)
        throw BatchError(u"the header row has no column “%1” to name the files after"_s.arg(namecolumn).toStdString());
}

std::variant<BatchButton, QString> BatchColumns::button(const CsvRecord &record,
                                                        const ButtonSettings &templatesettings) const
{
    BatchButton button{record.row, {}, templatesettings};
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const QString &value = record.fields.at(i);
        if (value.contains(u'\r') || value.contains(u'\n'))
            return u"%1 holds a line break, which no button file can hold"_s.arg(m_header.at(i));
        if (m_columns.at(i).type) {
            const std::optional<ButtonType> type = typefromword(value);
            if (!type)
                return u"type “%1” is none of one, cart, sub"_s.arg(value);
            button.settings.type = *type;
        } else {
            button.settings.*m_columns.at(i).field = value;
        }
    }
    button.filename = buttonfilename(record.fields.at(m_namecolumn));
    if (button.filename.isEmpty())
        return u"%1 gives no file name"_s.arg(m_header.at(m_namecolumn));
    return button;
}

quint32 NameClashes::fingerprint(const QString &filename)
{
    // Both halves of a well-mixed 64-bit hash: Qt's qHash leaves its low
    // half poorly spread for names that differ in a few digits.
    const size_t hash = std::hash<std::u16string_view>{}(
        std::u16string_view(reinterpret_cast<const char16_t *>(filename.utf16()), size_t(filename.size())));
    return quint32(hash ^ (hash >> 32));
}

void NameClashes::count(const QString &filename)
{
    m_fingerprints.push_back(fingerprint(filename));
}

bool NameClashes::needsecondreading()
{
    std::sort(m_fingerprints.begin(), m_fingerprints.end());
    // Only fingerprints that occur twice stay: the files that may clash.
    std::deque<quint32> repeated;
    for (auto at = m_fingerprints.begin(); at != m_fingerprints.end();) {
        const auto next = std::upper_bound(at, m_fingerprints.end(), *at);
        if (next - at > 1)
            repeated.push_back(*at);
        at = next;
    }
    m_fingerprints.swap(repeated);
    return !m_fingerprints.empty();
}

void NameClashes::confirm(int row, const QString &filename)
{
    if (std::binary_search(m_fingerprints.begin(), m_fingerprints.end(), fingerprint(filename)))
        m_candidates[filename].append(row);
}

void NameClashes::endsecondreading()
{
    for (auto at = m_candidates.cbegin(); at != m_candidates.cend(); ++at) {
        if (at.value().size() < 2)
            continue; // two names that only share a fingerprint
        for (const int clashing : at.value()) {
            QStringList others;
            for (const int other : at.value()) {
                if (other != clashing)
                    others.append(QString::number(other));
            }
            m_clashes.insert(clashing, u"its file %1 is also the file of row %2"_s.arg(at.key(), others.join(u", "_s)));
        }
    }
    m_candidates.clear();
    m_fingerprints.clear();
}

QString NameClashes::clash(int row) const
{
    return m_clashes.value(row);
}

QString buttonfilename(const QString &text)
{
    const QString normal = text.normalized(QString::NormalizationForm_C);
    QString name;
    name.reserve(normal.size() + 4);
    for (qsizetype i = 0; i < normal.size(); ++i) {
        // One code point: a letter beyond the basic plane is two UTF-16 units.
        char32_t point = normal.at(i).unicode();
        const bool pair = QChar::isHighSurrogate(point) && i + 1 < normal.size() && normal.at(i + 1).isLowSurrogate();
        if (pair)
            point = QChar::surrogateToUcs4(normal.at(i).unicode(), normal.at(i + 1).unicode());
        const bool kept
            = QChar::isLetterOrNumber(point) || QChar::isMark(point) || point == U'-' || point == U'_' || point == U'.';
        if (!kept)
            name += u'_';
        else if (pair)
            name.append(normal.constData() + i, 2);
        else
            name += normal.at(i);
        i += pair ? 1 : 0;
    }
    qsizetype dots = 0;
    while (dots < name.size() && name.at(dots) == u'.')
        ++dots;
    name.remove(0, dots);
    return name.isEmpty() ? QString() : name + u".txt"_s;
}

} // namespace test
