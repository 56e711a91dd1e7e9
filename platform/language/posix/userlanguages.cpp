/*
 * Builds the user's language list from the environment on each call, keeping no state, and asks Qt
 * where its own translations lie.
 */
#include "userlanguages.h"

#include <QLibraryInfo>

namespace test {

using namespace Qt::StringLiterals;

QStringList userLanguages()
{
    QString locale;
    // An empty variable counts as unset, so an empty LC_ALL still lets LANG decide.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || locale == u"C"_s || locale == u"POSIX"_s)
        return {};
    QStringList languages = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    languages.append(locale);
    return languages;
}

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace test
