#pragma once

#include <QString>
#include <QStringList>

namespace test {

// The languages the user reads, the most wanted first, as the system's
// settings name them ("de", "pt_BR", "ja_JP.UTF-8", "de-DE"). On POSIX
// systems they are read as GNU gettext reads them: LANGUAGE's list, then the
// locale of messages (LC_ALL, else LC_MESSAGES, else LANG); a locale of C or
// POSIX asks for the programs' untranslated texts and gives none, whatever
// LANGUAGE holds. On Windows they are the user's display languages.
QStringList userLanguages();

// The folder that holds Qt's own translations (qtbase_de.qm ...): Qt's
// installed folder on POSIX systems; on Windows "translations" beside the
// program, where it ships them.
QString qtTranslationsFolder();

} // namespace test
