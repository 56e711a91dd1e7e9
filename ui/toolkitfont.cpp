#include "toolkitfont.h"

#include <QStringList>

namespace test {

using namespace Qt::StringLiterals;

QFont toolkitfont(qreal points, QFont::Weight weight)
{
    QFont font;
    font.setFamilies({u"Microsoft Sans Serif"_s, u"Liberation Sans"_s});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

} // namespace test
