#include "batch.h"

#include "visible.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The texts of a batch's rows, in the user's language.
struct BatchTexts
{
    Q_DECLARE_TR_FUNCTIONS(Batch)
};

QString invisibleNote(const QString &name)
{
    if (name.contains(QChar(0xFEFF)))
        return BatchTexts::tr(" (it holds U+FEFF, an invisible byte-order mark)");
    if (visible(name) != name)
        return BatchTexts::tr(" (it holds characters that do not show)");
    return {};
}

// Most names are ASCII, which normalization leaves as it is, and whose
// letters and digits are those of a-z, A-Z and 0-9: they are made into file
// names, and fingerprinted, byte by byte.
bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return uchar(byte) < 0x80; });
}

bool isAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar unit) { return unit.unicode() < 0x80; });
}

constexpr char asciiNameCharacter(char byte)
{
    const bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')
        || byte == '-' || byte == '_' || byte == '.';
    return kept ? byte : '_';
}

constexpr char foldedAscii(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : byte;
}

// A name keeps every "." but those it begins with: those of the text.
QByteArrayView withoutLeadingDots(QByteArrayView text)
{
    qsizetype dots = 0;
    while (dots < text.size() && text[dots] == '.')
        ++dots;
    return text.sliced(dots);
}

// The bytes of an ASCII file name as its fingerprint folds them.
struct FoldedNameBytes
{
    char of[128] = {};
    constexpr FoldedNameBytes()
    {
        for (int byte = 0; byte < 128; ++byte)
            of[byte] = foldedAscii(asciiNameCharacter(char(byte)));
    }
};
constexpr FoldedNameBytes foldedNameBytes;

// The finalizer of MurmurHash3, which spreads names that differ in a few
// digits over all the bits.
quint64 spread(quint64 hash)
{
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ULL;
    hash ^= hash >> 33;
    return hash;
}

// A folded name whose characters are all ASCII, hashed eight of them at a
// time, however they were found.
class AsciiNameHash
{
public:
    void add(char byte)
    {
        m_word |= quint64(uchar(byte)) << (8 * (m_length % 8));
        if (++m_length % 8 == 0)
            mix();
    }
    quint64 result()
    {
        if (m_length % 8 != 0)
            mix();
        return spread(m_hash ^ m_length);
    }

private:
    void mix()
    {
        m_hash = (m_hash ^ m_word) * 0x9E3779B97F4A7C15ULL;
        m_hash ^= m_hash >> 29;
        m_word = 0;
    }

    quint64 m_hash = 0x243F6A8885A308D3ULL;
    quint64 m_word = 0;
    quint64 m_length = 0;
};

// FNV-1a over the UTF-16 units of a folded name beyond ASCII.
quint64 unitsHash(const QString &folded)
{
    quint64 hash = 14695981039346656037ULL;
    for (const QChar unit : folded) {
        hash ^= unit.unicode();
        hash *= 1099511628211ULL;
    }
    return spread(hash);
}

} // namespace

BatchColumns::BatchColumns(const QStringList &header, const QString &nameColumn)
    : m_header(header)
    , m_nameColumn(header.indexOf(nameColumn))
{
    for (const QString &name : header) {
        if (header.count(name) > 1)
            throw BatchError(
                BatchTexts::tr("the column “%1” appears twice in the header row").arg(visible(name)).toStdString());
        if (name == u"type") {
            m_columns.append({-1, true});
            continue;
        }
        Column column;
        for (const SettingsField &field : settingsFields) {
            if (field.name == name)
                column.field = fieldIndex(field.text);
        }
        if (column.field < 0)
            throw BatchError(BatchTexts::tr("the column “%1” names no field of a button%2")
                                 .arg(visible(name), invisibleNote(name))
                                 .toStdString());
        m_columns.append(column);
    }
    if (m_nameColumn < 0)
        throw BatchError(
            BatchTexts::tr("the header row has no column “%1” to name the files after").arg(nameColumn).toStdString());
}

std::array<bool, settingsFields.size()> BatchColumns::fieldsSet() const
{
    std::array<bool, settingsFields.size()> set{};
    for (const Column &column : m_columns) {
        if (column.field >= 0)
            set[size_t(column.field)] = true;
    }
    return set;
}

bool BatchColumns::button(const CsvRecord &record, BatchButton &button, QString &why) const
{
    button.row = record.row;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const QByteArrayView value = record.field(i);
        if (record.holdsLineBreak() && (value.contains('\r') || value.contains('\n'))) {
            why = BatchTexts::tr("%1 holds a line break, which no button file can hold").arg(m_header.at(i));
            return false;
        }
        if (m_columns.at(i).type) {
            // A batch's type must be one of the three words exactly: unlike a
            // button file's type line, a typing slip makes no subscription.
            const std::optional<ButtonType> type = typeNamed(value);
            if (!type) {
                why = BatchTexts::tr("type “%1” is none of one, cart, sub").arg(visible(textOfUtf8(value)));
                return false;
            }
            button.texts.type = *type;
        } else {
            button.texts.texts[size_t(m_columns.at(i).field)] = value;
        }
    }
    button.name = record.field(m_nameColumn);
    if (!makesFileName(button.name)) {
        why = BatchTexts::tr("%1 gives no file name").arg(m_header.at(m_nameColumn));
        return false;
    }
    return true;
}

QString BatchButton::fileName() const
{
    return buttonFileName(name);
}

quint64 BatchButton::fingerprint() const
{
    return nameFingerprint(name);
}

// A name folds into ASCII from ASCII or from beyond it (the Kelvin sign
// folds into "k"): either way its fingerprint is that of its ASCII.
quint64 nameFingerprint(const QString &fileName)
{
    const QString folded = isAscii(fileName) ? fileName : fileName.toCaseFolded();
    if (!isAscii(folded))
        return unitsHash(folded);
    AsciiNameHash hash;
    for (const QChar unit : folded)
        hash.add(foldedAscii(char(unit.unicode())));
    return hash.result();
}

quint64 nameFingerprint(QByteArrayView utf8)
{
    if (!isAscii(utf8))
        return nameFingerprint(buttonFileName(textOfUtf8(utf8)));
    AsciiNameHash hash;
    for (const char byte : withoutLeadingDots(utf8))
        hash.add(foldedNameBytes.of[uchar(byte)]);
    for (const char byte : {'.', 't', 'x', 't'})
        hash.add(byte);
    return hash.result();
}

QString buttonFileName(QByteArrayView utf8)
{
    if (!isAscii(utf8))
        return buttonFileName(textOfUtf8(utf8));
    const QByteArrayView kept = withoutLeadingDots(utf8);
    if (kept.isEmpty())
        return {};
    QString name(kept.size() + 4, Qt::Uninitialized);
    QChar *out = name.data();
    for (const char byte : kept)
        *out++ = QLatin1Char(asciiNameCharacter(byte));
    for (const char byte : {'.', 't', 'x', 't'})
        *out++ = QLatin1Char(byte);
    return name;
}

bool makesFileName(QByteArrayView utf8)
{
    if (!isAscii(utf8))
        return !buttonFileName(textOfUtf8(utf8)).isEmpty();
    return !withoutLeadingDots(utf8).isEmpty();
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
