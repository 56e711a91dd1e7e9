#include "userlanguages.h"

#include <QCoreApplication>
#include <QLocale>

namespace test {

using namespace Qt::StringLiterals;

QStringList userLanguages()
{
    // Qt asks Windows for the user's preferred display languages
    // (GetUserPreferredUILanguages), named as "de-DE".
    return QLocale::system().uiLanguages();
}

QString qtTranslationsFolder()
{
    return QCoreApplication::applicationDirPath() + u"/translations"_s;
}

} // namespace test
