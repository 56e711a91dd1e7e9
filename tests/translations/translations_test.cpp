// The translations in translations/: complete for every text the sources
// mark, and each text whole, as a translator in Qt Linguist leaves it.
#include "translationfaults.h"
#include "tsfile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cctype>

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace Qt::StringLiterals;

const QString translations = QStringLiteral(QUORVANE_SOURCE_DIR "/translations");

// ADD_FAILURE() marks the test failed without ending it, so the caller goes on with an empty list.
QList<TsMessage> read(const QString &path)
{
    QString error;
    const std::optional<QList<TsMessage>> messages = readTsFile(path, &error);
    if (!messages)
        ADD_FAILURE() << qPrintable(path) << ": " << qPrintable(error);
    return messages.value_or(QList<TsMessage>{});
}

QList<TsMessage> parsed(const char *text)
{
    QString error;
    const std::optional<QList<TsMessage>> messages = readTs(QByteArray(text), &error);
    if (!messages)
        ADD_FAILURE() << qPrintable(error);
    return messages.value_or(QList<TsMessage>{});
}

// Both texts go into the XML as they are, so a caller writes "&" as "&amp;" and gives the
// translation element with its tags.
QByteArray oneMessage(const char *source, const char *translation)
{
    // readTs() reads separate forms only for a message marked as counted, so the mark follows from
    // the forms in the text.
    const bool counted = QByteArray(translation).contains("<numerusform>");
    return QByteArray("<TS version=\"2.1\" language=\"de\"><context><name>Form1</name><message")
        + (counted ? " numerus=\"yes\">" : ">") + "<source>" + source + "</source>" + translation
        + "</message></context></TS>";
}

// The texts lupdate finds in the sources now, as scripts/update-translations
// reads them.
QList<TsMessage> sourceTexts()
{
    QTemporaryDir work;
    const QString fresh = work.filePath(u"fresh_de.ts"_s);
    QProcess lupdate;
    // The folders named below are relative to the source folder.
    lupdate.setWorkingDirectory(QStringLiteral(QUORVANE_SOURCE_DIR));
    lupdate.start(QStringLiteral(QUORVANE_LUPDATE),
                  {u"-silent"_s, u"-no-obsolete"_s, u"-source-language"_s, u"en"_s, u"-target-language"_s, u"de"_s,
                   u"app"_s, u"ui"_s, u"cli"_s, u"core"_s, u"platform"_s, u"-ts"_s, fresh});
    // waitForFinished() gives false both when lupdate could not start and when it takes longer
    // than two minutes.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        ADD_FAILURE() << "lupdate: " << lupdate.readAllStandardError().constData();
        return {};
    }
    // The messages are read before `work` goes and takes the fresh file with it.
    return read(fresh);
}

struct Case
{
    const char *what;
    // As it stands in the XML, so "&amp;Save" here is "&Save" in the fault's line.
    const char *source;
    const char *translation;
    const char *fault; // the start of the fault's line, or empty
};

class Faults : public testing::TestWithParam<Case>
{ };

TEST_P(Faults, AreFoundInATranslation)
{
    const Case &c = GetParam();
    const QStringList faults = faultsIn(parsed(oneMessage(c.source, c.translation).constData()));
    if (*c.fault == '\0') {
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
        return;
    }
    // Exactly one line: more would mean that one slip is reported twice, and first() below needs
    // one to be there.
    ASSERT_EQ(faults.size(), 1) << qPrintable(faults.join(u'\n'));
    EXPECT_TRUE(faults.first().startsWith(QString::fromUtf8(c.fault))) << qPrintable(faults.first());
}

// In the count case only "eine Datei" is at fault: it has no placeholder where the source has n,
// so the list in the expected line is empty and two spaces meet. The form "%n Dateien" passes.
INSTANTIATE_TEST_SUITE_P(
    Translations, Faults,
    testing::Values(
        Case{"finished", "Could not read “%1”: %2", "<translation>Konnte „%1“ nicht lesen: %2</translation>", ""},
        Case{"unfinished", "&amp;Save", "<translation type=\"unfinished\">&amp;Speichern</translation>",
             "Form1: “&Save” is unfinished"},
        Case{"empty", "Price", "<translation></translation>", "Form1: “Price” has an empty translation"},
        Case{"lost placeholder", "Could not read “%1”: %2", "<translation>Konnte nicht lesen: %2</translation>",
             "Form1: “Could not read “%1”: %2” has the placeholders 2 in"},
        Case{"placeholder of a count lost in one form", "%n file(s)",
             "<translation><numerusform>eine Datei</numerusform><numerusform>%n Dateien</numerusform></translation>",
             "Form1: “%n file(s)” has the placeholders  in “eine Datei”"},
        Case{"line break lost", "First line\nsecond line", "<translation>Erste Zeile, zweite Zeile</translation>",
             "Form1: “First line\nsecond line” has 0 line breaks"},
        Case{"access key lost", "&amp;File", "<translation>Datei</translation>", "Form1: “&File” has 0 access keys"},
        Case{"ampersand is no access key", "Fish &amp;&amp; Chips",
             "<translation>Fisch &amp;&amp; Pommes</translation>", ""},
        Case{"two access keys", "&amp;File", "<translation>&amp;Da&amp;tei</translation>",
             "Form1: “&File” has 2 access keys"}),
    [](const testing::TestParamInfo<Case> &param) {
        // GoogleTest takes only letters, digits and underscores in a name: "lost placeholder"
        // becomes "lost_placeholder". Two cases must not end up with the same name.
        std::string name;
        for (const char *c = param.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(Translations, ANewTextOfTheSourcesIsMissingFromAnOlderTranslation)
{
    const QList<TsMessage> older = parsed(oneMessage("&amp;Save", "<translation>&amp;Speichern</translation>"));
    QList<TsMessage> sources = older;
    // The added text is unfinished, which missingFrom() does not look at; the key of context,
    // source and comment alone decides.
    sources.append({u"Form1"_s, u"Save &As..."_s, {}, false, u"unfinished"_s, {}});
    EXPECT_EQ(missingFrom(older, sources), QStringList{u"Form1: “Save &As...” is not in the translation"_s});
    EXPECT_TRUE(missingFrom(sources, older).isEmpty());
}

class ShippedTranslation : public testing::TestWithParam<const char *>
{ };

TEST_P(ShippedTranslation, HoldsEveryTextOfTheSourcesWhole)
{
    // Static, so that lupdate runs once for all languages tested in this process. If it fails, the
    // list stays empty and the check below stops each of them.
    static const QList<TsMessage> sources = sourceTexts();
    ASSERT_FALSE(sources.isEmpty());
    const QString language = QString::fromLatin1(GetParam());
    const QList<TsMessage> translation = read(translations + u"/quorvane_"_s + language + u".ts"_s);
    // Catches what missingFrom() cannot see: a text the translation still holds though the sources
    // no longer mark it.
    EXPECT_EQ(translation.size(), sources.size());
    const QStringList faults = faultsIn(translation) + missingFrom(translation, sources);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Translations, ShippedTranslation, testing::Values("de", "es", "fr", "ja", "pt_BR"));

// English, the source, needs only the forms of the counted texts.
TEST(Translations, EnglishGivesEachCountedTextBothForms)
{
    const QList<TsMessage> english = read(translations + u"/quorvane_en.ts"_s);
    ASSERT_FALSE(english.isEmpty());
    for (const TsMessage &message : english) {
        EXPECT_TRUE(message.numerus) << qPrintable(message.source);
        // One form for one and one for the others; faultsIn() then asks that both hold the
        // placeholders of the source.
        EXPECT_EQ(message.translations.size(), 2) << qPrintable(message.source);
    }
    const QStringList faults = faultsIn(english);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}

} // namespace
} // namespace test
