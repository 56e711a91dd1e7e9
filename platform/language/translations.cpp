/*
 * Matches the user's languages against the translation files compiled into the program and
 * installs translators for the match. The default constructor passes userLanguages() and
 * programLanguages() through chooseLanguage() and delegates to the other one, which tries the
 * English file first and adds the program's and Qt's files when a language is given.
 */
#include "translations.h"

#include "userlanguages.h"

#include <QCoreApplication>
#include <QDir>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// Where the build puts the program's compiled translations, inside the
// program: quorvane_LANGUAGE.qm.
const QString folder = u":/translations"_s;

// A system's name of a language without its encoding or variant, and with
// Windows' dash as gettext's underscore: "ja_JP.UTF-8" and "ja-JP" are
// "ja_JP".
QString plainName(QString name)
{
    name = name.section(u'.', 0, 0).section(u'@', 0, 0);
    name.replace(u'-', u'_');
    return name;
}

std::unique_ptr<QTranslator> installed(const QString &file, const QString &in)
{
    auto translator = std::make_unique<QTranslator>();
    // A file that does not load is no error: the caller holds null, and the destructor passes over
    // it.
    if (!translator->load(file, in) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

} // namespace

QStringList programLanguages()
{
    QStringList languages;
    const QStringList files = QDir(folder).entryList({u"quorvane_*.qm"_s}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // Drops the nine characters of "quorvane_" and the three of ".qm": "quorvane_pt_BR.qm"
        // gives "pt_BR".
        const QString language = file.mid(9).chopped(3);
        if (language != u"en"_s)
            languages.append(language);
    }
    return languages;
}

QString chooseLanguage(const QStringList &wanted, const QStringList &spoken)
{
    for (const QString &name : wanted) {
        const QString plain = plainName(name);
        const QString language = plain.section(u'_', 0, 0);
        // English ends the search even if a later language is spoken: "en_US", "de" gives empty.
        if (language == u"en"_s || plain == u"C"_s || plain == u"POSIX"_s)
            return {};
        if (spoken.contains(plain))
            return plain;
        if (spoken.contains(language))
            return language;
    }
    return {};
}

Translations::Translations()
    : Translations(chooseLanguage(userLanguages(), programLanguages()))
{ }

Translations::Translations(const QString &language)
    : m_language(language)
    , m_english(installed(u"quorvane_en.qm"_s, folder))
{
    if (m_language.isEmpty())
        return;
    // Qt asks the translator installed last first, so these come before the English one.
    m_program = installed(u"quorvane_%1.qm"_s.arg(m_language), folder);
    m_qt = installed(u"qtbase_%1.qm"_s.arg(m_language), qtTranslationsFolder());
}

Translations::~Translations()
{
    for (const auto *translator : {&m_qt, &m_program, &m_english}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
    }
}

} // namespace test
