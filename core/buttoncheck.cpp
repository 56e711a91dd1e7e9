#include "buttoncheck.h"

#include "buttoncode.h"
#include "visible.h"

#include <QRegularExpression>

namespace test {

using namespace Qt::StringLiterals;

namespace {

enum class Kind { text, amount, count, unit };

Kind kindOf(QString ButtonSettings::*field)
{
    if (field == &ButtonSettings::price || field == &ButtonSettings::Tax_Amount || field == &ButtonSettings::t1p
        || field == &ButtonSettings::t2p || field == &ButtonSettings::t3p)
        return Kind::amount;
    if (field == &ButtonSettings::t1d || field == &ButtonSettings::t2d || field == &ButtonSettings::t3d
        || field == &ButtonSettings::end)
        return Kind::count;
    if (field == &ButtonSettings::t1dwy || field == &ButtonSettings::t2dwy || field == &ButtonSettings::t3dwy)
        return Kind::unit;
    return Kind::text;
}

QString quoted(const QString &text)
{
    return u"“"_s + visible(text) + u"”"_s;
}

// What is wrong with a text that reaches the button code, or nothing.
QString problem(QString ButtonSettings::*field, const QString &text)
{
    static const QStringList placeholders{u"Select"_s, u"Select Currency"_s, u"Frequency"_s};
    static const QRegularExpression amount(u"^[0-9]+(\\.[0-9]+)?$"_s);
    static const QRegularExpression count(u"^[0-9]+$"_s);
    static const QStringList units{u"D"_s, u"W"_s, u"M"_s, u"Y"_s};

    if (text.contains(QChar(0)))
        return u"%1 holds a NUL character, which ends the text early for many programs"_s.arg(quoted(text));
    if (text.contains(QChar::ReplacementCharacter))
        return u"%1 holds U+FFFD, the mark of bytes in the button file that were not valid text"_s.arg(quoted(text));
    if (placeholders.contains(text))
        return u"the placeholder %1 is still in place"_s.arg(quoted(text));
    switch (kindOf(field)) {
    case Kind::amount:
        if (!amount.match(text).hasMatch())
            return u"%1 is not a number"_s.arg(quoted(text));
        break;
    case Kind::count:
        if (!count.match(text).hasMatch())
            return u"%1 is not a whole number"_s.arg(quoted(text));
        break;
    case Kind::unit:
        if (!units.contains(text))
            return u"%1 is none of D, W, M, Y"_s.arg(quoted(text));
        break;
    case Kind::text:
        break;
    }
    if (text.contains(u'&'))
        return u"%1 holds “&”, which a button movie takes for the start of the next variable"_s.arg(quoted(text));
    if (text.contains(u'='))
        return u"%1 holds “=”, which a button movie takes for the end of a variable's name"_s.arg(quoted(text));
    if (text.contains(u'%'))
        return u"%1 holds “%”, which a button movie takes for the start of an escape"_s.arg(quoted(text));
    return {};
}

} // namespace

QList<Finding> checkButton(const ButtonSettings &settings)
{
    QList<Finding> findings;
    const auto add = [&findings](QString ButtonSettings::*field, const QString &message) {
        const Finding finding{fieldName(field).toString(), message};
        if (!findings.contains(finding))
            findings.append(finding);
    };

    for (QString ButtonSettings::*required : requiredFields) {
        if (!isnotblank(settings.*required))
            add(required, u"required, but empty"_s);
    }
    for (const ButtonCodeLine &line : buttonCodeLines(settings)) {
        if (!line.field)
            continue;
        const QString &text = settings.*line.field;
        if (line.field == &ButtonSettings::end && text.isEmpty()) {
            add(line.field, u"empty, but stop is “Yes”"_s);
            continue;
        }
        if (line.field == &ButtonSettings::price && text.isEmpty())
            continue; // reported as required
        if (const QString found = problem(line.field, text); !found.isEmpty())
            add(line.field, found);
    }
    return findings;
}

} // namespace test
