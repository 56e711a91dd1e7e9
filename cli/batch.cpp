#include "batch.h"

#include "visible.h"

#include <algorithm>
#include <optional>

namespace test {

using namespace Qt::StringLiterals;

namespace {

QString invisibleNote(const QString &name)
{
    if (name.contains(QChar(0xFEFF)))
        return u" (it holds U+FEFF, an invisible byte-order mark)"_s;
    if (visible(name) != name)
        return u" (it holds characters that do not show)"_s;
    return {};
}

} // namespace

BatchColumns::BatchColumns(const QStringList &header, const QString &nameColumn)
    : m_header(header)
    , m_nameColumn(header.indexOf(nameColumn))
{
    for (const QString &name : header) {
        if (header.count(name) > 1)
            throw BatchError(u"the column “%1” appears twice in the header row"_s.arg(visible(name)).toStdString());
        if (name == u"type") {
            m_columns.append({nullptr, true});
            continue;
        }
        Column column;
        for (const SettingsField &field : settingsFields) {
            if (field.name == name)
                column.field = field.text;
        }
        if (!column.field)
            throw BatchError(u"the column “%1” names no field of a button%2"_s.arg(visible(name), invisibleNote(name))
                                 .toStdString());
        m_columns.append(column);
    }
    if (m_nameColumn < 0)
        throw BatchError(u"the header row has no column “%1” to name the files after"_s.arg(nameColumn).toStdString());
}

std::variant<BatchButton, QString> BatchColumns::button(const CsvRecord &record,
                                                        const ButtonSettings &templateSettings) const
{
    BatchButton button{record.row, {}, templateSettings};
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const QString &value = record.fields.at(i);
        if (value.contains(u'\r') || value.contains(u'\n'))
            return u"%1 holds a line break, which no button file can hold"_s.arg(m_header.at(i));
        if (m_columns.at(i).type) {
            // A batch's type must be one of the three words exactly: unlike a
            // button file's type line, a typing slip makes no subscription.
            const std::optional<ButtonType> type = typeNamed(value);
            if (!type)
                return u"type “%1” is none of one, cart, sub"_s.arg(visible(value));
            button.settings.type = *type;
        } else {
            button.settings.*m_columns.at(i).field = value;
        }
    }
    button.fileName = buttonFileName(record.fields.at(m_nameColumn));
    if (button.fileName.isEmpty())
        return u"%1 gives no file name"_s.arg(m_header.at(m_nameColumn));
    return button;
}

quint32 nameFingerprint(const QString &fileName)
{
    // FNV-1a over the UTF-16 units, with the finalizer of MurmurHash3 to
    // spread names that differ in a few digits over all the bits.
    quint64 hash = 14695981039346656037ULL;
    for (const QChar unit : fileName.toCaseFolded()) {
        hash ^= unit.unicode();
        hash *= 1099511628211ULL;
    }
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ULL;
    hash ^= hash >> 33;
    return quint32(hash ^ (hash >> 32));
}

void NameClashes::count(const QString &fileName)
{
    m_fingerprints.push_back(nameFingerprint(fileName));
}

bool NameClashes::needSecondReading()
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

void NameClashes::confirm(qint64 row, const QString &fileName)
{
    if (std::binary_search(m_fingerprints.begin(), m_fingerprints.end(), nameFingerprint(fileName)))
        m_candidates[m_foldCase ? fileName.toCaseFolded() : fileName].append({row, fileName});
}

void NameClashes::endSecondReading()
{
    for (auto at = m_candidates.cbegin(); at != m_candidates.cend(); ++at) {
        if (at.value().size() < 2)
            continue; // two names that only share a fingerprint
        for (const Candidate &clashing : at.value()) {
            QStringList others;
            bool folded = false;
            for (const Candidate &other : at.value()) {
                if (other.row == clashing.row)
                    continue;
                if (other.fileName == clashing.fileName) {
                    others.append(QString::number(other.row));
                } else {
                    others.append(u"%1 (%2)"_s.arg(other.row).arg(other.fileName));
                    folded = true;
                }
            }
            QString why = u"its file %1 is also the file of row %2"_s.arg(clashing.fileName, others.join(u", "_s));
            if (folded)
                why += u" on this folder's file system, which does not tell letter case apart"_s;
            m_clashes.insert(clashing.row, why);
        }
    }
    m_candidates.clear();
    m_fingerprints.clear();
}

QString NameClashes::clash(qint64 row) const
{
    return m_clashes.value(row);
}

QString buttonFileName(const QString &text)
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
