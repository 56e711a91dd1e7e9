/*
 * Makes text readable in messages by testing each whole code point, not each UTF-16 unit, so that
 * a surrogate pair gets one name.
 */
#include "visible.h"

#include <QList>

namespace test {

using namespace Qt::StringLiterals;

bool hiddenCharacter(char32_t point)
{
    switch (QChar::category(point)) {
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return point != U' ';
    default:
        return false;
    }
}

QString characterName(char32_t point)
{
    // Four digits at least: U+00A0 gives "a0", then "A0", then "<U+00A0>"; U+E0001 keeps its five.
    return u"<U+%1>"_s.arg(QString::number(uint(point), 16).toUpper().rightJustified(4, u'0'));
}

QString visible(const QString &text)
{
    QString shown;
    for (const char32_t point : text.toUcs4())
        shown += hiddenCharacter(point) ? characterName(point) : QString::fromUcs4(&point, 1);
    return shown;
}

} // namespace test
