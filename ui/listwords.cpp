#include "listwords.h"

#include <QCoreApplication>

namespace test {

namespace {

// The design's words, as the lists hold them and the settings keep them.
constexpr const char *designWords[] = {
    QT_TRANSLATE_NOOP("ListWords", "Yes"),     QT_TRANSLATE_NOOP("ListWords", "No"),
    QT_TRANSLATE_NOOP("ListWords", "Select"),  QT_TRANSLATE_NOOP("ListWords", "Select Currency"),
    QT_TRANSLATE_NOOP("ListWords", "Primary"), QT_TRANSLATE_NOOP("ListWords", "Frequency"),
};

} // namespace

QString shownWord(const QString &value)
{
    for (const char *word : designWords) {
        if (value == QLatin1StringView(word))
            return QCoreApplication::translate("ListWords", word);
    }
    return value;
}

QString valueOfShown(const QString &shown)
{
    for (const char *word : designWords) {
        if (shown == QCoreApplication::translate("ListWords", word))
            return QString::fromLatin1(word);
    }
    return shown;
}

} // namespace test
