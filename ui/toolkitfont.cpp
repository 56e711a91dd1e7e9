#include "toolkitfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The first face of the list that the system has. Naming only a face that
// exists spares Qt a search for substitutes of the missing ones.
QString toolkitFamily()
{
    // QFontDatabase::hasFamily would also resolve aliases, at the cost of a
    // fontconfig substitution, slower than building the whole window.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString &candidate : {u"Microsoft Sans Serif"_s, u"Liberation Sans"_s}) {
            if (installed.contains(candidate))
                return candidate;
        }
        return QString();
    }();
    return family;
}

} // namespace

QFont toolkitFont(qreal points, QFont::Weight weight)
{
    QFont font;
    const QString family = toolkitFamily();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

} // namespace test
