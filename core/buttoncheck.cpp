#include "buttoncheck.h"

#include "buttoncode.h"
#include "bytesearch.h"
#include "visible.h"

#include <QCoreApplication>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The texts of the check, in the user's language.
struct CheckTexts
{
    Q_DECLARE_TR_FUNCTIONS(ButtonCheck)
};

enum class Kind { text, amount, count, unit };

constexpr Kind kindOf(QString ButtonSettings::*text)
{
    if (text == &ButtonSettings::price || text == &ButtonSettings::Tax_Amount || text == &ButtonSettings::t1p
        || text == &ButtonSettings::t2p || text == &ButtonSettings::t3p)
        return Kind::amount;
    if (text == &ButtonSettings::t1d || text == &ButtonSettings::t2d || text == &ButtonSettings::t3d
        || text == &ButtonSettings::end)
        return Kind::count;
    if (text == &ButtonSettings::t1dwy || text == &ButtonSettings::t2dwy || text == &ButtonSettings::t3dwy)
        return Kind::unit;
    return Kind::text;
}

// The kind of each field, by its place in settingsFields.
constexpr std::array<Kind, settingsFields.size()> kinds = [] {
    std::array<Kind, settingsFields.size()> all{};
    for (size_t i = 0; i < settingsFields.size(); ++i)
        all[i] = kindOf(settingsFields[i].text);
    return all;
}();

QString quoted(const QString &text)
{
    //: A value in quotation marks, as the language writes them.
    return CheckTexts::tr("“%1”").arg(visible(text));
}

QString quoted(QByteArrayView text)
{
    return quoted(textOfUtf8(text));
}

// Digits, at least one, from `at` on; where they end.
qsizetype digitsFrom(QByteArrayView text, qsizetype at)
{
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    return at;
}

bool isCount(QByteArrayView text)
{
    return !text.isEmpty() && digitsFrom(text, 0) == text.size();
}

// Digits, then a point and digits, or not.
bool isAmount(QByteArrayView text)
{
    const qsizetype whole = digitsFrom(text, 0);
    if (whole == 0)
        return false;
    if (whole == text.size())
        return true;
    return text[whole] == '.' && whole + 1 < text.size() && digitsFrom(text, whole + 1) == text.size();
}

// The bytes the check looks for, each found in one look at every byte of a
// text: 0xEF starts U+FFFD in UTF-8 (EF BF BD).
enum Mark : quint8 { nul = 1, ampersand = 2, equals = 4, percent = 8, replacementLead = 16 };

struct Marks
{
    quint8 of[256] = {};
    constexpr Marks()
    {
        of[0] = nul;
        of[uchar('&')] = ampersand;
        of[uchar('=')] = equals;
        of[uchar('%')] = percent;
        of[0xEF] = replacementLead;
    }
};
constexpr Marks marks;

// The marks of every byte of `text`, byte by byte: what a message says.
quint8 marksIn(QByteArrayView text)
{
    quint8 found = 0;
    for (const char byte : text)
        found |= marks.of[uchar(byte)];
    return found;
}

// Whether `text` holds any byte the check looks for: a chunk of bytes at a
// time, the last chunk of a longer text overlapping those before it.
bool holdsMark(QByteArrayView text)
{
    using namespace bytesearch;
    if (text.size() < chunkSize)
        return marksIn(text) != 0;
    const auto marked = [](const char *at) { return anyOf<0, '&', '=', '%', 0xEF>(at); };
    const char *at = text.data();
    const char *const last = at + text.size() - chunkSize;
    for (; at < last; at += chunkSize) {
        if (marked(at))
            return true;
    }
    return marked(last);
}

bool isPlaceholder(QByteArrayView text)
{
    return is(text, "Select") || is(text, "Select Currency") || is(text, "Frequency");
}

bool isUnit(QByteArrayView text)
{
    return is(text, "D") || is(text, "W") || is(text, "M") || is(text, "Y");
}

// Whether a text is of the kind its field needs.
bool ofItsKind(qsizetype field, QByteArrayView text)
{
    switch (kinds[size_t(field)]) {
    case Kind::amount:
        return isAmount(text);
    case Kind::count:
        return isCount(text);
    case Kind::unit:
        return isUnit(text);
    case Kind::text:
        return true;
    }
    return true;
}

// Whether nothing is wrong with a text: what nearly every text of a batch is
// found to be, so it is found without a word of a message.
bool sound(qsizetype field, QByteArrayView text)
{
    return !holdsMark(text) && !isPlaceholder(text) && ofItsKind(field, text);
}

// What is wrong with a text that reaches the button code, or nothing.
QString problem(qsizetype field, QByteArrayView text)
{
    const quint8 found = marksIn(text);

    if (found & nul)
        return CheckTexts::tr("%1 holds a NUL character, which ends the text early for many programs")
            .arg(quoted(text));
    if ((found & replacementLead) && text.contains("\xEF\xBF\xBD"))
        return CheckTexts::tr("%1 holds U+FFFD, the mark of bytes in the button file that were not valid text")
            .arg(quoted(text));
    if (isPlaceholder(text))
        return CheckTexts::tr("the placeholder %1 is still in place").arg(quoted(text));
    if (!ofItsKind(field, text)) {
        switch (kinds[size_t(field)]) {
        case Kind::amount:
            return CheckTexts::tr("%1 is not a number").arg(quoted(text));
        case Kind::count:
            return CheckTexts::tr("%1 is not a whole number").arg(quoted(text));
        case Kind::unit:
            return CheckTexts::tr("%1 is none of D, W, M, Y").arg(quoted(text));
        case Kind::text:
            break;
        }
    }
    if (found & ampersand)
        return CheckTexts::tr("%1 holds “&”, which a button movie takes for the start of the next variable")
            .arg(quoted(text));
    if (found & equals)
        return CheckTexts::tr("%1 holds “=”, which a button movie takes for the end of a variable's name")
            .arg(quoted(text));
    if (found & percent)
        return CheckTexts::tr("%1 holds “%”, which a button movie takes for the start of an escape").arg(quoted(text));
    return {};
}

} // namespace

ButtonChecker::ButtonChecker(const ButtonTexts &shared, const std::array<bool, settingsFields.size()> &varies,
                             const FieldNames &names)
    : m_varies(varies)
    , m_yes(quoted(names.value ? names.value(u"Yes"_s) : u"Yes"_s))
{
    for (size_t field = 0; field < settingsFields.size(); ++field) {
        m_names[field] = names.name ? names.name(qsizetype(field)) : settingsFields[field].name.toString();
        if (!m_varies[field])
            m_problems[field] = problem(qsizetype(field), shared[qsizetype(field)]);
    }
}

QList<Finding> ButtonChecker::operator()(const ButtonTexts &texts) const
{
    static constexpr qsizetype price = fieldIndex(&ButtonSettings::price);
    static constexpr qsizetype end = fieldIndex(&ButtonSettings::end);
    static constexpr qsizetype stop = fieldIndex(&ButtonSettings::stop);
    QList<Finding> findings;
    const auto add = [this, &findings](qsizetype field, const QString &message) {
        const Finding finding{m_names[size_t(field)], message};
        if (!findings.contains(finding))
            findings.append(finding);
    };

    static constexpr std::array<qsizetype, requiredFields.size()> required{
        fieldIndex(requiredFields[0]), fieldIndex(requiredFields[1]), fieldIndex(requiredFields[2])};
    for (const qsizetype field : required) {
        if (texts[field].isEmpty())
            add(field, CheckTexts::tr("required, but empty"));
    }
    for (const ButtonCodeLine &line : buttonCodeLines(texts)) {
        if (line.field < 0)
            continue;
        if (line.field == end && line.value().isEmpty()) {
            add(line.field, CheckTexts::tr("empty, but %1 is %2").arg(m_names[size_t(stop)], m_yes));
            continue;
        }
        if (line.field == price && line.value().isEmpty())
            continue; // reported as required
        if (!m_varies[size_t(line.field)]) {
            if (!m_problems[size_t(line.field)].isEmpty())
                add(line.field, m_problems[size_t(line.field)]);
        } else if (!sound(line.field, line.value())) {
            // A mark may be no fault: 0xEF starts other characters than U+FFFD.
            if (const QString found = problem(line.field, line.value()); !found.isEmpty())
                add(line.field, found);
        }
    }
    return findings;
}

QList<Finding> checkButton(const ButtonTexts &texts, const FieldNames &names)
{
    return ButtonChecker(texts, {}, names)(texts);
}

QList<Finding> checkButton(const ButtonSettings &settings, const FieldNames &names)
{
    return checkButton(Utf8Settings(settings).texts(), names);
}

} // namespace test
