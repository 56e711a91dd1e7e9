// The window in each of the program's languages: every text translated and
// whole, the access keys of each menu and window apart, the controls named
// after their translated labels, and the files the same as in English.
#include "buttoncode.h"
#include "buttonfile.h"
#include "examples.h"
#include "form1.h"
#include "testfiles.h"
#include "translations.h"
#include "uitest.h"
#include "windowtexts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace test;
using namespace testsupport;
using namespace uitest;

namespace {

// The examples, each with a name for its files.
const std::pair<const char *, ButtonSettings (*)()> examples[] = {
    {"one-item", oneItemExample},
    {"subscription", subscriptionExample},
    {"cart", cartExample},
    {"garden-club", gardenClubExample},
};

// Texts that are the same word in a language as in the design's English:
// names, codes and words a language took over.
const QStringList sameInEveryLanguage{QStringLiteral("Tallyx"), QStringLiteral("Quorvane"), QStringLiteral("E-mail")};

// The captions of the window's controls and menus, by object name.
QMap<QString, QString> captionsOf(const QWidget *window)
{
    // findChildren goes down through every level, and insert overwrites, so of two objects with
    // one name only the last found is kept. A caption can be compared between languages only if
    // its object name is unique and stays the same in each of them.
    QMap<QString, QString> captions;
    for (const QObject *child : window->findChildren<QObject *>()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        // A closed menu is a hidden widget, so menus are let through although they don't show.
        // Actions aren't widgets at all: widget is null for them and only the name counts.
        if (child->objectName().isEmpty() || (widget && !widget->isVisible() && !qobject_cast<const QMenu *>(widget)))
            continue;
        // Texts are taken raw, with the & of the access key, so "&File" and "F&ile" count as two
        // different captions.
        if (const auto *label = qobject_cast<const QLabel *>(child))
            captions.insert(child->objectName(), label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(child))
            captions.insert(child->objectName(), button->text());
        else if (const auto *section = qobject_cast<const QGroupBox *>(child))
            captions.insert(child->objectName(), section->title());
        else if (const auto *menu = qobject_cast<const QMenu *>(child))
            captions.insert(child->objectName(), menu->title());
        else if (const auto *action = qobject_cast<const QAction *>(child))
            captions.insert(child->objectName(), action->text());
    }
    return captions;
}

// The program's shown window of that object name, or none.
QWidget *shownWindow(const char *name)
{
    // A closed window can still be in this list for as long as its object lives. The visibility
    // check keeps a caller from getting the About window it has just closed instead of the new
    // one.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String(name))
            return window;
    }
    return nullptr;
}

// Where QUORVANE_PICTURES names a folder, the window as the test sees it, as
// LANGUAGE-WHAT.png, for a person to look at.
void keepPicture(QWidget *window, const QString &language, const QString &what)
{
    const QString folder = qEnvironmentVariable("QUORVANE_PICTURES");
    // Without the variable this is an empty string, and an ordinary run writes no pictures.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // The empty language is English and gets "en" in the file name: "de" and "about" give
    // de-about.png, an empty language and "start" give en-start.png.
    window->grab().save(
        QStringLiteral("%1/%2-%3.png").arg(folder, language.isEmpty() ? QStringLiteral("en") : language, what));
}

} // namespace

// Tests the window language by language. open() replaces the translations and the window together,
// and the tests then work on that one window through find(). What outlasts a single test is the
// map of English captions, filled once before the first test, and the temporary folder, through
// which one test hands its saved files to a later one.
class Languages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test calls this after every test function and, where there are data rows, after every
    // row.
    void cleanup();
    void clashingAccessKeysAreFound();
    void cutAndOverlappingTextsAreFound();
    void everyTextIsTranslatedAndWhole_data();
    void everyTextIsTranslatedAndWhole();
    void theReportsAndWindowsAreTranslatedAndWhole_data();
    void theReportsAndWindowsAreTranslatedAndWhole();
    void aListShowsItsItemsTranslatedAndKeepsTheDesignsWords_data();
    void aListShowsItsItemsTranslatedAndKeepsTheDesignsWords();
    void theFilesAreTheSameInEveryLanguage_data();
    void theFilesAreTheSameInEveryLanguage();
    // Qt Test runs the slots in the order they are declared. This one reads what
    // theFilesAreTheSameInEveryLanguage() left in dir, so it has to stay below it.
    void aButtonFileSavedInOneLanguageLoadsInEveryOther();

private:
    void open(const QString &language);
    // The control belongs to the window of the moment. A pointer from here is dead after the next
    // open() or cleanup().
    template<class Control> Control *find(const char *name) const { return control<Control>(form.get(), name); }

    // Captions as captionsOf() reads them from the English window at start, the yardstick for "not
    // translated".
    QMap<QString, QString> english;
    // Optional, so that one set of translations can be taken away before the next is put in place.
    std::optional<Translations> translations;
    // Declared after translations and so destroyed before them, the same order that open() and
    // cleanup() keep.
    std::unique_ptr<Form1> form;
    // One folder for the whole run, not one for each test; it is removed with its files when the
    // test object goes.
    QTemporaryDir dir;
};

void Languages::initTestCase()
{
    QVERIFY(dir.isValid());
    // The list is compared whole and in order, so a language added to the program fails here until
    // it is entered.
    QCOMPARE(programLanguages(),
             (QStringList{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("ja"),
                          QStringLiteral("pt_BR")}));
    open(QString());
    // Must be read while no other language is in place; an empty language name stands for English
    // throughout these tests.
    english = captionsOf(form.get());
    // Guards the yardstick itself: with an empty map no caption would have an English text to be
    // compared with, and the translation check would pass for everything.
    QVERIFY(english.contains(QStringLiteral("label1")));
    form.reset();
}

void Languages::cleanup()
{
    const QString missed = missedModal();
    // A failed check returns from cleanup() at once and leaves the window standing. That does no
    // harm to the next test, since open() clears both members itself.
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
    form.reset();
    translations.reset();
}

void Languages::open(const QString &language)
{
    // The order matters. The old window goes before its translations, and the new translations
    // come before the new window, because tr() gives a text in the language in place at the moment
    // it is called.
    form.reset();
    translations.reset();
    translations.emplace(language);
    // Form1 is given a callback that ignores its string, so whatever the window passes to it has
    // no effect during the tests.
    form = std::make_unique<Form1>([](const QString &) {});
    QVERIFY(showActive(form.get()));
}

void Languages::clashingAccessKeysAreFound()
{
    // Tries out accessKeyClashes() on a window with known clashes, since an empty list from it
    // proves something elsewhere only if it does report them.
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    QMenuBar bar(&window);
    QMenu *file = bar.addMenu(QStringLiteral("&Datei"));
    file->setObjectName(QStringLiteral("file"));
    file->addAction(QStringLiteral("&Speichern"));
    file->addAction(QStringLiteral("&Laden"));
    bar.addMenu(QStringLiteral("&Hilfe"));
    // D and H in the bar, S and L in the menu: four different keys, nothing to report.
    QCOMPARE(accessKeyClashes(&window), QStringList());
    // Adds one clash at each level: a second S inside the menu and a second D in the bar.
    file->addAction(QStringLiteral("&Schließen"));
    bar.addMenu(QStringLiteral("&Dokument"));
    // Each level is judged by itself and gets its own entry, the bar before the menu, with the key
    // and the texts that share it in the order they were added.
    QCOMPARE(accessKeyClashes(&window),
             (QStringList{QStringLiteral("the menu bar: D in “&Datei”, “&Dokument”"),
                          QStringLiteral("file: S in “&Speichern”, “&Schließen”")}));
}

void Languages::cutAndOverlappingTextsAreFound()
{
    QWidget window;
    window.resize(400, 200);
    auto *label = new QLabel(QStringLiteral("Erfolgreiche Kauf-URL:"), &window);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    // One line high but only 60 pixels wide: the text wraps to more lines than there is room for,
    // so it is cut.
    label->setGeometry(8, 8, 60, label->fontMetrics().height() + 2);
    auto *field = new QLabel(QStringLiteral("x"), &window);
    field->setObjectName(QStringLiteral("field"));
    // Starts at x = 60 while the label reaches from 8 to 67, so the two share eight columns of
    // pixels.
    field->setGeometry(60, 8, 100, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(cutTexts(&window), QStringList{QStringLiteral("label “Erfolgreiche Kauf-URL:”")});
    QCOMPARE(overlappingControls(&window), QStringList{QStringLiteral("label and field")});
    // Now the label ends at 247 and the field starts at 250. The text fits on its one line and
    // nothing overlaps, so both lists must be empty again.
    label->setGeometry(8, 8, 240, label->fontMetrics().height() + 2);
    field->move(250, 8);
    QCOMPARE(cutTexts(&window), QStringList());
    QCOMPARE(overlappingControls(&window), QStringList());
}

void Languages::everyTextIsTranslatedAndWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("subscription");
    // English is put first, as the empty string. With the five languages that makes six, and with
    // two rows each twelve runs.
    for (const QString &language : QStringList{QString()} + programLanguages()) {
        const QString name = language.isEmpty() ? QStringLiteral("en") : language;
        QTest::addRow("%s at start", qPrintable(name)) << language << false;
        QTest::addRow("%s with every section", qPrintable(name)) << language << true;
    }
}

void Languages::everyTextIsTranslatedAndWhole()
{
    QFETCH(QString, language);
    QFETCH(bool, subscription);
    open(language);
    if (subscription) {
        QTest::mouseClick(find<QRadioButton>("sub_radio"), Qt::LeftButton);
        // Two trial periods is the choice that brings up t3 as well; the check below makes sure
        // the row really tests the fullest window.
        pick(find<QComboBox>("listBox2"), QStringLiteral("2"));
        QVERIFY(find<QGroupBox>("t3")->isVisible());
    }
    keepPicture(form.get(), language, subscription ? QStringLiteral("subscription") : QStringLiteral("start"));
    // Faults are collected and reported together at the end, so one run shows every text that
    // needs work in this language.
    QStringList faults = cutTexts(form.get()) + overlappingControls(form.get()) + accessKeyClashes(form.get());
    // English goes through the layout and access key checks only; it can't differ from itself.
    if (!language.isEmpty()) {
        const QMap<QString, QString> shown = captionsOf(form.get());
        for (auto caption = shown.begin(); caption != shown.end(); ++caption) {
            // value() gives an empty string for a name that isn't in the map, and an empty source
            // is passed over below.
            const QString source = english.value(caption.key());
            // An unchanged text is a fault only if it has two letters in a row. Signs, figures and
            // single letters such as "D" have nothing to translate.
            if (caption.value() == source && !source.isEmpty() && !sameInEveryLanguage.contains(source)
                && source.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
                faults.append(QStringLiteral("%1 is English: “%2”").arg(caption.key(), source));
        }
    }
    // Each input control is named, for a screen reader, after its label.
    for (const QLabel *label : form->findChildren<QLabel *>()) {
        const QWidget *input = label->buddy();
        if (!input)
            continue;
        // The label's text is brought to the form of the accessible name: "Email Address: " loses
        // its outer space, then its colon, and becomes "Email Address".
        QString name = label->text().trimmed();
        // U+FF1A is the full-width colon, which Japanese text uses in place of the ASCII one.
        if (name.endsWith(u':') || name.endsWith(QChar(0xFF1A)))
            name.chop(1);
        // Trimmed again because a language may set a space before the colon, as French does: "Prix
        // :" becomes "Prix " and then "Prix".
        name = name.trimmed();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(input));
        if (input->accessibleName() != name || !accessible)
            faults.append(
                QStringLiteral("%1 is named “%2”, not “%3”").arg(input->objectName(), input->accessibleName(), name));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void Languages::theReportsAndWindowsAreTranslatedAndWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : programLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// About, the Button Code window with its findings, a question and an error
// report, each in the language and whole.
void Languages::theReportsAndWindowsAreTranslatedAndWhole()
{
    QFETCH(QString, language);
    // The English texts come first, in the same test, to have something to compare the translated
    // ones with.
    open(QString());
    chooseMenuItem(form.get(), "menuItem2", "menuItem6");
    QWidget *aboutEnglish = nullptr;
    // The lambda both stores the window and tests it, so the wait ends as soon as the window shows
    // and the pointer is then set.
    QVERIFY(QTest::qWaitFor([&aboutEnglish] { return (aboutEnglish = shownWindow("about")); }));
    // Kept as a copy of the text, since the window it comes from is closed on the next line.
    const QString englishCopyright = control<QLabel>(aboutEnglish, "label4")->text();
    aboutEnglish->close();
    // Nothing in these tests writes missing.vok, so loading it has to fail. The same path is used
    // again below, which leaves the language as the only cause of a difference.
    const QString englishReport
        = errorReportOf([this] { form->loadAtStart(dir.filePath(QStringLiteral("missing.vok"))); });

    open(language);
    QStringList faults;
    // Qt's own texts: the buttons of its boxes, its file dialog, a text
    // field's context menu.
    for (const auto &[context, text] :
         {std::pair{"QPlatformTheme", "&Yes"}, std::pair{"QFileDialog", "Look in:"}, std::pair{"QLineEdit", "&Copy"}}) {
        // translate() returns the source text when no translator knows it, so an equal text means
        // that Qt's own translation isn't in place.
        if (QCoreApplication::translate(context, text) == QLatin1String(text))
            faults.append(QStringLiteral("Qt's “%1” is English").arg(QLatin1String(text)));
    }
    chooseMenuItem(form.get(), "menuItem2", "menuItem6");
    QWidget *about = nullptr;
    QVERIFY(QTest::qWaitFor([&about] { return (about = shownWindow("about")); }));
    keepPicture(about, language, QStringLiteral("about"));
    faults += cutTexts(about) + overlappingControls(about);
    if (control<QLabel>(about, "label4")->text() == englishCopyright)
        faults.append(QStringLiteral("About is English"));
    about->close();

    // The Button Code window, with a required field empty and a finding.
    type(find<QLineEdit>("Product_Name"), QStringLiteral("Tea & Cake"));
    chooseMenuItem(form.get(), "viewMenu", "buttonCodeItem");
    QWidget *code = nullptr;
    QVERIFY(QTest::qWaitFor([&code] { return (code = shownWindow("buttonCodeWindow")); }));
    keepPicture(code, language, QStringLiteral("button-code"));
    faults += cutTexts(code) + overlappingControls(code) + accessKeyClashes(code);
    const QString required = control<QLabel>(code, "requiredNote")->text();
    // A phrase out of the English note is enough to recognise it.
    if (required.contains(QStringLiteral("Generate Button writes nothing")))
        faults.append(QStringLiteral("the note on required fields is English: ") + required);
    const QString findings = control<QPlainTextEdit>(code, "findingsView")->toPlainText();
    // No findings at all is a fault too; otherwise an empty view would pass as translated.
    if (findings.isEmpty() || findings.contains(QStringLiteral(" holds ")))
        faults.append(QStringLiteral("the findings are not translated: ") + findings);
    code->close();

    // An error report: its text and its buttons, Qt's own among them.
    QString report;
    QStringList buttons;
    // Set up before the load, because a modal box holds up the call that opens it until it is
    // answered. The handler fills the local variables by reference while loadAtStart() is still
    // waiting.
    whenModal<QMessageBox>([&report, &buttons, &faults, language](QMessageBox *box) {
        report = box->text();
        keepPicture(box, language, QStringLiteral("error-report"));
        faults += cutTexts(box) + accessKeyClashes(box);
        for (const QAbstractButton *button : box->buttons())
            buttons.append(button->text());
        // Needed to let loadAtStart() return; the texts have to be read before this.
        clickButton(box, "continueButton");
    });
    form->loadAtStart(dir.filePath(QStringLiteral("missing.vok")));
    // An empty report means that the box never came or had no text.
    if (report.isEmpty() || report == englishReport)
        faults.append(QStringLiteral("the error report is English: ") + report);
    if (buttons.contains(QStringLiteral("&Continue")) || buttons.contains(QStringLiteral("Continue")))
        faults.append(QStringLiteral("the report's buttons are English: ") + buttons.join(u' '));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void Languages::aListShowsItsItemsTranslatedAndKeepsTheDesignsWords_data()
{
    // The same rows serve both tests: the translated languages without English.
    theReportsAndWindowsAreTranslatedAndWhole_data();
}

// A list item picked as shown in the language sets the design's word; the
// design's word typed in English is the same setting.
void Languages::aListShowsItsItemsTranslatedAndKeepsTheDesignsWords()
{
    QFETCH(QString, language);
    open(language);
    auto *address = find<QComboBox>("Address");
    // Each item carries the design's English word as its data and shows the translation as its
    // text, so it can be found by "Yes" in any language. findData() gives -1 when there is none.
    const int yes = address->findData(QStringLiteral("Yes"));
    QVERIFY(yes >= 0);
    QVERIFY(address->itemText(yes) != QStringLiteral("Yes"));
    pick(address, address->itemText(yes));
    QCOMPARE(form->buttonSettings().Address, QStringLiteral("Yes"));
    auto *quantity = find<QComboBox>("Quant");
    // The start text is no item of this list but follows the same rule: shown translated, held in
    // the settings as "Select".
    QVERIFY(quantity->currentText() != QStringLiteral("Select"));
    QCOMPARE(form->buttonSettings().Quant, QStringLiteral("Select"));
    const int no = quantity->findData(QStringLiteral("No"));
    pick(quantity, quantity->itemText(no));
    QCOMPARE(form->buttonSettings().Quant, QStringLiteral("No"));
    // A currency and a unit are codes, the same in every language.
    pick(find<QComboBox>("currBox1"), QStringLiteral("EUR"));
    QCOMPARE(form->buttonSettings().currBox1, QStringLiteral("EUR"));
}

void Languages::theFilesAreTheSameInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString &language : programLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Each example loaded into the window, saved and generated through the
// dialogs in the language: the files are byte for byte the design's.
void Languages::theFilesAreTheSameInEveryLanguage()
{
    QFETCH(QString, language);
    const QString name = language.isEmpty() ? QStringLiteral("en") : language;
    open(language);
    for (const auto &[example, settings] : examples) {
        const QString source = dir.filePath(QStringLiteral("%1.vok").arg(QString::fromLatin1(example)));
        // Written again for each language under the same name, from the example itself, so that no
        // run depends on what an earlier one saved.
        savetofile(settings(), source);
        // What the window holds, with what the file gives over it.
        ButtonSettings loaded = form->buttonSettings();
        // Builds the expected settings. The window still holds the example before this one, so its
        // settings have to be read before loadAtStart() changes them, and the file's values laid
        // over them.
        openfromfile(source, loaded);
        form->loadAtStart(source);
        QCOMPARE(form->buttonSettings(), loaded);
        const QString saved = dir.filePath(QStringLiteral("%1-%2.vok").arg(QString::fromLatin1(example), name));
        // The handler comes before the menu choice, which opens the dialog it answers.
        whenModal<QFileDialog>([saved](QFileDialog *dialog) { typeFileName(dialog, saved); });
        chooseMenuItem(form.get(), "menuItem1", "menuItem5");
        QCOMPARE(readBytes(saved), buttonFile(loaded));
        // With a required field empty no code file is expected, so only the saved button file is
        // checked.
        if (!hasrequiredfields(loaded))
            continue;
        const QString code = dir.filePath(QStringLiteral("%1-%2.txt").arg(QString::fromLatin1(example), name));
        whenModal<QFileDialog>([code](QFileDialog *dialog) { typeFileName(dialog, code); });
        QTest::mouseClick(find<QPushButton>("button4"), Qt::LeftButton);
        QCOMPARE(readBytes(code), buttonCode(loaded));
        // The code opens in a viewer, which keeps the keyboard; the user
        // comes back to the window.
        QVERIFY(showActive(form.get()));
    }
}

// The files saved above, in each language, load in every other.
void Languages::aButtonFileSavedInOneLanguageLoadsInEveryOther()
{
    const QStringList languages = QStringList{QString()} + programLanguages();
    for (const QString &reader : languages) {
        // One window for each reading language. It goes through all the files in turn, six writers
        // times four examples, and keeps its settings from one to the next.
        open(reader);
        for (const QString &writer : languages) {
            const QString name = writer.isEmpty() ? QStringLiteral("en") : writer;
            for (const auto &[example, settings] : examples) {
                const QString saved = dir.filePath(QStringLiteral("%1-%2.vok").arg(QString::fromLatin1(example), name));
                // The folder is new for each run, so this test fails here when it is run without
                // the one that saves the files.
                QVERIFY2(QFile::exists(saved), qPrintable(saved));
                ButtonSettings loaded = form->buttonSettings();
                openfromfile(saved, loaded);
                // Compared as file contents, not as settings, because loaded also carries what the
                // window held before the file was read.
                QCOMPARE(buttonFile(loaded), buttonFile(settings()));
                form->loadAtStart(saved);
                // Checks the window's own loading against openfromfile(). The message names the
                // file and the reading language, which a plain comparison wouldn't tell inside
                // three loops.
                QVERIFY2(form->buttonSettings() == loaded, qPrintable(saved + QStringLiteral(" in ") + reader));
            }
        }
    }
}

// Makes the QApplication that widgets need and runs the slots. The include below it is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(Languages)
#include "tst_languages.moc"
