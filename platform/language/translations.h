#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace test {

// The languages the program speaks besides the design's English, its
// source: "de", "es", "fr", "ja", "pt_BR".
QStringList programLanguages();

// The first of the `wanted` languages (named as userLanguages() names them)
// that is one of the `spoken` ones, by its whole name ("pt_BR") or by its
// language alone ("de_AT" is "de"); empty for English, where English is
// wanted first or none of them is spoken.
QString chooseLanguage(const QStringList &wanted, const QStringList &spoken);

// The program's texts and Qt's own in one language, for as long as it
// lives: installed into the application, which must exist, and removed
// again when it goes. English, the program's source, needs only the forms
// of its counted texts ("1 file", "2 files").
class Translations
{
public:
    // The language the user reads, as chooseLanguage() picks it.
    Translations();
    // One of programLanguages(), or empty for English.
    explicit Translations(const QString &language);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language chosen, or empty for English.
    const QString &language() const { return m_language; }

private:
    QString m_language;
    std::unique_ptr<QTranslator> m_english;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};

} // namespace test
