/*
 * Goes through the text by whole code points, so a surrogate pair is judged as one character.
 */
#include "visible.h"

#include <QList>

namespace test {

using namespace Qt::StringLiterals;

QString visible(const QString &text)
{
    QString shown;
    for (const char32_t point : text.toUcs4()) {
        const QChar::Category category = QChar::category(point);
        // Tabs and line ends count as controls too: a newline becomes "<U+000A>".
        if (category == QChar::Other_Format || category == QChar::Other_Control)
            shown += u"<U+%1>"_s.arg(QString::number(uint(point), 16).toUpper().rightJustified(4, u'0'));
        else
            shown += QString::fromUcs4(&point, 1);
    }
    return shown;
}

} // namespace test
