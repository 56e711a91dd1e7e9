// The main window's commands, driven through the real window: typed input,
// clicks, menus by their access keys, and the real file dialogs.
#include "buttoncode.h"
#include "buttonfile.h"
#include "desktop.h"
#include "fileerror.h"
#include "form1.h"
#include "testfiles.h"
#include "uitest.h"

#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QClipboard>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>

#include <memory>
#include <utility>

using namespace test;
using namespace uitest;
using testsupport::golden;
using testsupport::readBytes;
using testsupport::writeBytes;

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after each test and each row of its data. A test therefore starts with a new window, an empty
// folder and an empty list of opened documents. The helpers below drive the window as a user
// would, and the checks then look at the controls, at buttonSettings() and at the files in the
// folder.
class Commands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void generatesTheOneItemExample();
    void generatesTheSubscriptionExample();
    void generatesTheCartExample();
    void generateWithARequiredFieldEmptyWritesNothing();
    void generateAsksBeforeReplacing();
    void cancelChangesNothing();
    void saveThenLoadRestoresEverything();
    void loadArrangesTheSectionsWithoutCopyingThePrice();
    void newResetsAndHidesTheSubscription();
    void pickingATrialCountRunsTheRule();
    void typingATrialCountRunsNothing();
    void arrowKeysChooseTheType();
    void failingSaveIsReportedAndNothingIsLost();
    void failingLoadIsReportedAndChangesNothing();
    void failingOpenOfTheButtonCodeKeepsTheFile();
    void theKeysOfEveryDesktopProgramRunTheirCommands_data();
    void theKeysOfEveryDesktopProgramRunTheirCommands();
    void theButtonCodeViewShowsWhatGenerateWrites();
    void theButtonCodeWindowIsOneBesideTheMainWindowAndEscapeClosesIt();
    void theButtonCodeShowsEachLineAsWrittenAndCopiesItsBytes();
    void theButtonCodeShowsTheLongestButtonWhole();
    // Last: what the run's end leaves behind no later test could use.
    void quitInTheErrorReportEndsTheRun();

private:
    template<class Control> Control *find(const char *name) const { return control<Control>(form.get(), name); }
    // Only joins the names: the file need not exist, but init() must have made the folder.
    QString path(const QString &name) const { return dir->filePath(name); }
    void typeIn(const char *field, const QString &text) { type(find<QWidget>(field), text); }
    void pickIn(const char *field, const QString &item) { pick(find<QComboBox>(field), item); }
    void generate(const QString &name);
    void save(const QString &name);
    void load(const QString &name);
    // View > Button Code, and the one button code window, once it has the
    // keyboard.
    QWidget *openButtonCode();
    QWidget *findButtonCode() const;

    std::unique_ptr<QTemporaryDir> dir;
    // The documents the form asked to have opened, in order. The callback given in init() just
    // notes them, so no other program starts.
    QStringList opened;
    // Set by a test before a command, to make that callback throw once it has noted the document.
    bool openFails = false;
    // Its callback writes to `opened` and reads `openFails`, so it stands after them: members go
    // in reverse order, the form first.
    std::unique_ptr<Form1> form;
};

namespace {

// Gives the window the keyboard as a click on it would; false when it never
// has it.
bool giveKeyboard(QWidget *window)
{
    // The window is found on the desktop by its title, and the last of those found is taken. The
    // desktop gives the keyboard in its own time, so this waits until the desktop and Qt both say
    // that the window has it, for as long as `patience` allows.
    const QList<testsupport::DesktopWindow> shown = testsupport::Desktop::current().windows(window->windowTitle());
    return !shown.isEmpty() && testsupport::Desktop::current().focus(shown.last())
        && QTest::qWaitFor([window] { return keyboardIsOn(window) && window->isActiveWindow(); }, patience);
}

} // namespace

// The record and the flag are cleared before the form exists, as its callback uses both. When the
// window does not become active, the check at the end fails and Qt Test leaves the test itself
// out; its keys could go elsewhere.
void Commands::init()
{
    dir = std::make_unique<QTemporaryDir>();
    opened.clear();
    openFails = false;
    form = std::make_unique<Form1>([this](const QString &document) {
        opened.append(document);
        if (openFails)
            throw FileError(QStringLiteral("No application can open “%1”.").arg(document), document,
                            QStringLiteral("none"));
    });
    QVERIFY(showActive(form.get()));
}

// A test also fails here for what missedModal() reports or for a dialog left open. A failed check
// returns at once and skips the two resets; the next init() then replaces both objects.
void Commands::cleanup()
{
    const QString missed = missedModal();
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
    QVERIFY(!QApplication::activeModalWidget());
    form.reset();
    dir.reset();
}

// The handler must be waiting when the click opens the dialog, because the click may not return
// until the dialog is closed. It copies `name`, as it runs later than the line that sets it up.
void Commands::generate(const QString &name)
{
    whenModal<QFileDialog>([name](QFileDialog *dialog) { typeFileName(dialog, name); });
    QTest::mouseClick(find<QPushButton>("button4"), Qt::LeftButton);
}

void Commands::save(const QString &name)
{
    whenModal<QFileDialog>([name](QFileDialog *dialog) { typeFileName(dialog, name); });
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_S);
}

void Commands::load(const QString &name)
{
    whenModal<QFileDialog>([name](QFileDialog *dialog) { typeFileName(dialog, name); });
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_L);
}

void Commands::generatesTheOneItemExample()
{
    typeIn("Product_Name", QStringLiteral("Blue Mug"));
    typeIn("Product_ID", QStringLiteral("MUG-01"));
    typeIn("price", QStringLiteral("12.50"));
    pickIn("currBox1", QStringLiteral("USD"));
    pickIn("Quant", QStringLiteral("No"));
    typeIn("email", QStringLiteral("shop-account"));
    typeIn("Suc_Purchase_Url", QStringLiteral("shop-thanks-page"));
    pickIn("Address", QStringLiteral("Yes"));

    // Typed without extension: the dialog adds ".txt".
    generate(path(QStringLiteral("mybutton")));

    const QString written = path(QStringLiteral("mybutton.txt"));
    QCOMPARE(readBytes(written), golden("one-item.txt"));
    QCOMPARE(opened, QStringList{written});
}

void Commands::generatesTheSubscriptionExample()
{
    // Starts from File > New, so the expected bytes also rest on the texts New leaves in fields
    // not filled in below.
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_N);
    QTest::mouseClick(find<QRadioButton>("sub_radio"), Qt::LeftButton);
    typeIn("Product_Name", QStringLiteral("Club Membership"));
    typeIn("Product_ID", QStringLiteral("CLUB"));
    typeIn("price", QStringLiteral("9.95"));
    pickIn("currBox1", QStringLiteral("EUR"));
    typeIn("email", QStringLiteral("shop-account"));
    typeIn("Can_Pur_Url", QStringLiteral("shop-cancel-page"));
    pickIn("Style_of_Page", QStringLiteral("Primary"));
    pickIn("Address", QStringLiteral("No"));
    pickIn("allownote", QStringLiteral("No"));
    // The price has to be typed before this pick: with one trial the subscription is period 2, and
    // the pick copies 9.95 into t2p. Of the period prices, t1p is then the one left to type.
    pickIn("listBox2", QStringLiteral("1"));
    QCOMPARE(find<QLineEdit>("t2p")->text(), QStringLiteral("9.95"));
    typeIn("t1p", QStringLiteral("0.00"));
    typeIn("t1d", QStringLiteral("7"));
    pickIn("t1dwy", QStringLiteral("D"));
    typeIn("t2d", QStringLiteral("1"));
    pickIn("t2dwy", QStringLiteral("M"));
    pickIn("recur", QStringLiteral("Yes"));
    pickIn("stop", QStringLiteral("Yes"));
    typeIn("end", QStringLiteral("12"));
    pickIn("retry", QStringLiteral("No"));

    generate(path(QStringLiteral("club.txt")));

    QCOMPARE(readBytes(path(QStringLiteral("club.txt"))), golden("subscription.txt"));
}

void Commands::generatesTheCartExample()
{
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_N);
    QTest::mouseClick(find<QRadioButton>("cart_radio"), Qt::LeftButton);
    typeIn("Product_Name", QStringLiteral("Tea Sampler"));
    typeIn("price", QStringLiteral("20.00"));
    typeIn("Tax_Amount", QStringLiteral("1.60"));
    pickIn("Quant", QStringLiteral("Yes"));
    typeIn("email", QStringLiteral("shop-account"));
    pickIn("allownote", QStringLiteral("Yes"));

    generate(path(QStringLiteral("tea.txt")));

    QCOMPARE(readBytes(path(QStringLiteral("tea.txt"))), golden("cart.txt"));
}

void Commands::generateWithARequiredFieldEmptyWritesNothing()
{
    // Name and email are there and the price is empty, so one missing field of the three required
    // is enough to stop the writing.
    typeIn("Product_Name", QStringLiteral("Blue Mug"));
    typeIn("email", QStringLiteral("shop-account"));

    generate(path(QStringLiteral("nothing.txt")));

    QVERIFY(!QFileInfo::exists(path(QStringLiteral("nothing.txt"))));
    QVERIFY(opened.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
}

void Commands::generateAsksBeforeReplacing()
{
    typeIn("Product_Name", QStringLiteral("Blue Mug"));
    typeIn("price", QStringLiteral("12.50"));
    typeIn("email", QStringLiteral("shop-account"));
    const QString target = path(QStringLiteral("old.txt"));
    writeBytes(target, "old");

    // Declining leaves the dialog open, for another name: then cancel it.
    whenModal<QMessageBox>([](QMessageBox *question) {
        // Two handlers wait at once, this one for the question and the one from generate() for the
        // file dialog. Refusing brings the file dialog back, which needs a new handler: it is set
        // up here, right after the answer.
        answer(question, false);
        whenModal<QFileDialog>([](QFileDialog *dialog) { cancel(dialog); });
    });
    generate(target);
    QCOMPARE(readBytes(target), QByteArray("old"));
    QVERIFY(opened.isEmpty());

    whenModal<QMessageBox>([](QMessageBox *question) { answer(question, true); });
    generate(target);
    // The file now begins with the button code, its lines ended by CR LF, and no longer with
    // "old".
    QVERIFY(readBytes(target).startsWith("&cmd=_xclick\r\n&amount=12.50\r\n"));
}

void Commands::cancelChangesNothing()
{
    typeIn("Product_Name", QStringLiteral("Blue Mug"));
    typeIn("price", QStringLiteral("12.50"));
    typeIn("email", QStringLiteral("shop-account"));
    const ButtonSettings before = form->buttonSettings();

    whenModal<QFileDialog>([](QFileDialog *dialog) { cancel(dialog); });
    QTest::mouseClick(find<QPushButton>("button4"), Qt::LeftButton);
    whenModal<QFileDialog>([](QFileDialog *dialog) { cancel(dialog); });
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_S);
    whenModal<QFileDialog>([](QFileDialog *dialog) { cancel(dialog); });
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_L);

    QVERIFY(opened.isEmpty());
    QCOMPARE(form->buttonSettings(), before);
    // Not even an empty file may be left by a dialog that was cancelled.
    QVERIFY(QDir(dir->path()).isEmpty());
}

void Commands::saveThenLoadRestoresEverything()
{
    QTest::mouseClick(find<QRadioButton>("sub_radio"), Qt::LeftButton);
    // Spaces at both ends, a letter outside ASCII and the signs &, = and % have to come back
    // unchanged from the file.
    typeIn("Product_Name", QStringLiteral("  Grüner Tee & Kuchen = 100% "));
    typeIn("Product_ID", QStringLiteral("GT-1"));
    typeIn("price", QStringLiteral("4.20"));
    typeIn("Tax_Amount", QStringLiteral(" "));
    // Typed, not picked: a text that need not be in the list must be stored as it is. The same
    // goes for "fortnight" below.
    typeIn("currBox1", QStringLiteral("Euro"));
    pickIn("Quant", QStringLiteral("Yes"));
    typeIn("email", QStringLiteral("shop-account"));
    typeIn("Suc_Purchase_Url", QStringLiteral("thanks"));
    typeIn("Can_Pur_Url", QStringLiteral("cancel"));
    pickIn("Style_of_Page", QStringLiteral("Tallyx"));
    pickIn("Address", QStringLiteral("No"));
    pickIn("allownote", QStringLiteral("Yes"));
    // With two trials the subscription is period 3, so this pick copies the price, 4.20, into t3p
    // and empties t2p. That is why t2p is typed later, and t3p not at all.
    pickIn("listBox2", QStringLiteral("2"));
    pickIn("recur", QStringLiteral("No"));
    pickIn("retry", QStringLiteral("Yes"));
    pickIn("stop", QStringLiteral("Yes"));
    typeIn("end", QStringLiteral("6"));
    typeIn("t1p", QStringLiteral("1"));
    typeIn("t1d", QStringLiteral("2"));
    pickIn("t1dwy", QStringLiteral("W"));
    typeIn("t2p", QStringLiteral("3"));
    typeIn("t2d", QStringLiteral("4"));
    typeIn("t2dwy", QStringLiteral("fortnight"));
    typeIn("t3d", QStringLiteral("5"));
    pickIn("t3dwy", QStringLiteral("Y"));
    const ButtonSettings saved = form->buttonSettings();
    QCOMPARE(saved.t3p, QStringLiteral("4.20"));

    save(path(QStringLiteral("shop")));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("shop.vok"))));

    // New alone does not touch `stop`, so it is set to "No" by hand. Loading then has a text to
    // leave alone: "Yes" afterwards would mean that it was read from the file.
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_N);
    pickIn("stop", QStringLiteral("No"));
    // Without a difference here the comparison after the load would prove nothing.
    QVERIFY(form->buttonSettings() != saved);

    load(path(QStringLiteral("shop.vok")));

    ButtonSettings expected = saved;
    expected.stop = QStringLiteral("No"); // not stored: it keeps its own text
    QCOMPARE(form->buttonSettings(), expected);
    QVERIFY(find<QRadioButton>("sub_radio")->isChecked());
    QCOMPARE(find<QLineEdit>("Product_Name")->text(), expected.Product_Name);
    QCOMPARE(find<QComboBox>("t2dwy")->currentText(), QStringLiteral("fortnight"));
    QVERIFY(find<QGroupBox>("t3")->isVisible());
}

void Commands::loadArrangesTheSectionsWithoutCopyingThePrice()
{
    writeBytes(path(QStringLiteral("garden.vok")), golden("garden-club.vok"));
    // A price that differs from the file's 12.00. If loading ran the rule of the trial count
    // before the price was replaced, 99.00 would turn up in a period's price.
    typeIn("price", QStringLiteral("99.00"));

    load(path(QStringLiteral("garden.vok")));

    QVERIFY(find<QRadioButton>("sub_radio")->isChecked());
    QVERIFY(find<QGroupBox>("groupBox2")->isVisible());
    QVERIFY(find<QGroupBox>("t1")->isVisible());
    QVERIFY(find<QGroupBox>("t2")->isVisible());
    QVERIFY(!find<QGroupBox>("t3")->isVisible());
    QCOMPARE(find<QGroupBox>("t1")->title(), QStringLiteral("Trial Period"));
    QCOMPARE(find<QGroupBox>("t2")->title(), QStringLiteral("Subscription Period"));
    QCOMPARE(find<QLineEdit>("t1p")->text(), QStringLiteral("1.00"));
    QCOMPARE(find<QLineEdit>("t2p")->text(), QStringLiteral("12.00"));
    QCOMPARE(find<QLineEdit>("t3p")->text(), QString());
    QCOMPARE(find<QLineEdit>("price")->text(), QStringLiteral("12.00"));
    QCOMPARE(find<QComboBox>("listBox2")->currentText(), QStringLiteral("1"));
}

void Commands::newResetsAndHidesTheSubscription()
{
    QTest::mouseClick(find<QRadioButton>("sub_radio"), Qt::LeftButton);
    typeIn("price", QStringLiteral("5.00"));
    pickIn("allownote", QStringLiteral("No"));
    pickIn("listBox2", QStringLiteral("1"));
    pickIn("stop", QStringLiteral("Yes"));

    chooseMenu(form.get(), Qt::Key_F, Qt::Key_N);

    QVERIFY(find<QRadioButton>("one_item_radio")->isChecked());
    QVERIFY(!find<QGroupBox>("groupBox2")->isVisible());
    QCOMPARE(find<QLineEdit>("price")->text(), QString());
    QCOMPARE(find<QComboBox>("Style_of_Page")->currentText(), QStringLiteral("Select"));
    QCOMPARE(find<QComboBox>("Quant")->currentText(), QString());
    // New leaves allownote and stop alone: both keep what was picked before it.
    QCOMPARE(find<QComboBox>("allownote")->currentText(), QStringLiteral("No"));
    QCOMPARE(form->buttonSettings().But_Name, QStringLiteral("Select Button"));

    // A control in a hidden group counts as hidden itself, so the group is shown again before its
    // sections are checked. They still stand as the pick of one trial left them, though the list
    // is back at "Select": New does not run the rule.
    QTest::mouseClick(find<QRadioButton>("sub_radio"), Qt::LeftButton);
    QVERIFY(find<QGroupBox>("t1")->isVisible());
    QVERIFY(find<QGroupBox>("t2")->isVisible());
    QCOMPARE(find<QGroupBox>("t1")->title(), QStringLiteral("Trial Period"));
    QCOMPARE(find<QComboBox>("listBox2")->currentText(), QStringLiteral("Select"));
    QCOMPARE(find<QComboBox>("stop")->currentText(), QStringLiteral("Yes"));
}

// The rule moves the subscription to the period after the last trial: with 1 trial the price goes
// to t2p, with 2 to t3p, with 0 to t1p. The test goes through these counts in one window, so a
// later step also shows what the one before leaves behind.
void Commands::pickingATrialCountRunsTheRule()
{
    QTest::mouseClick(find<QRadioButton>("sub_radio"), Qt::LeftButton);
    QVERIFY(find<QGroupBox>("groupBox2")->isVisible());
    QVERIFY(!find<QGroupBox>("t1")->isVisible());
    typeIn("price", QStringLiteral("12.00"));

    pickWithMouse(find<QComboBox>("listBox2"), QStringLiteral("1"));
    QCOMPARE(find<QGroupBox>("t1")->title(), QStringLiteral("Trial Period"));
    QCOMPARE(find<QLineEdit>("t2p")->text(), QStringLiteral("12.00"));
    QVERIFY(!find<QGroupBox>("t3")->isVisible());

    // The arrow keys on the closed list pick the next item.
    typeIn("t1d", QStringLiteral("7"));
    // From "1" to "2": period 2 turns into a trial and loses the copied 12.00, period 3 gets it,
    // and the 7 typed into t1d stays.
    QTest::keyClick(find<QComboBox>("listBox2"), Qt::Key_Down);
    QCOMPARE(form->buttonSettings().listBox2, QStringLiteral("2"));
    QVERIFY(find<QGroupBox>("t3")->isVisible());
    QCOMPARE(find<QGroupBox>("t2")->title(), QStringLiteral("Second Trial Period"));
    QCOMPARE(find<QLineEdit>("t3p")->text(), QStringLiteral("12.00"));
    QCOMPARE(find<QLineEdit>("t2p")->text(), QString());
    QCOMPARE(find<QLineEdit>("t1d")->text(), QStringLiteral("7"));

    // The copy is taken at the pick; a later price does not reach it.
    typeIn("price", QStringLiteral("15.00"));
    QCOMPARE(find<QLineEdit>("t3p")->text(), QStringLiteral("12.00"));

    pickIn("listBox2", QStringLiteral("0"));
    QVERIFY(!find<QGroupBox>("t2")->isVisible());
    // The hidden section keeps the title from the pick before; the new pick takes the price as it
    // is now, 15.00.
    QCOMPARE(find<QGroupBox>("t2")->title(), QStringLiteral("Second Trial Period"));
    QCOMPARE(find<QLineEdit>("t1p")->text(), QStringLiteral("15.00"));
}

void Commands::typingATrialCountRunsNothing()
{
    QTest::mouseClick(find<QRadioButton>("sub_radio"), Qt::LeftButton);
    typeIn("price", QStringLiteral("12.00"));
    typeIn("listBox2", QStringLiteral("1"));
    // Return ends the typing as a user would. The text reaches the settings, yet no section
    // appears and no price is copied, because the rule hangs on a pick and not on the text.
    QTest::keyClick(find<QComboBox>("listBox2"), Qt::Key_Return);

    QCOMPARE(form->buttonSettings().listBox2, QStringLiteral("1"));
    QVERIFY(!find<QGroupBox>("t1")->isVisible());
    QCOMPARE(form->buttonSettings().t2p, QString());
    QCOMPARE(find<QComboBox>("listBox2")->count(), 3);
}

void Commands::arrowKeysChooseTheType()
{
    auto *one = find<QRadioButton>("one_item_radio");
    // The keys below rest on this: the new window must open with the keyboard focus on this
    // button.
    QCOMPARE(QApplication::focusWidget(), one);
    QTest::keyClick(one, Qt::Key_Right);
    QVERIFY(find<QRadioButton>("cart_radio")->isChecked());
    QCOMPARE(form->buttonSettings().type, ButtonType::cart);
    QVERIFY(!find<QGroupBox>("groupBox2")->isVisible());

    // An arrow key moves the focus along with the choice, so the next key goes to whichever button
    // has it now.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(form->buttonSettings().type, ButtonType::sub);
    QVERIFY(find<QGroupBox>("groupBox2")->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(form->buttonSettings().type, ButtonType::cart);
    QVERIFY(!find<QGroupBox>("groupBox2")->isVisible());
}

void Commands::failingSaveIsReportedAndNothingIsLost()
{
    typeIn("Product_Name", QStringLiteral("Blue Mug"));
    const ButtonSettings before = form->buttonSettings();
    // A file where the target needs a folder: "plain/shop.vok" cannot be made, whatever rights the
    // user has.
    writeBytes(path(QStringLiteral("plain")), "x");
    const QString target = path(QStringLiteral("plain/shop.vok"));

    const QString report = errorReportOf([this, target] { save(target); });

    QCOMPARE(report, QStringLiteral("Could not save the file “%1”: Not a directory.").arg(target));
    QVERIFY(form->isVisible());
    QCOMPARE(form->buttonSettings(), before);
    QCOMPARE(find<QLineEdit>("Product_Name")->text(), QStringLiteral("Blue Mug"));
    QCOMPARE(readBytes(path(QStringLiteral("plain"))), QByteArray("x"));
}

void Commands::failingLoadIsReportedAndChangesNothing()
{
    const QString file = path(QStringLiteral("vanishing.vok"));
    writeBytes(file, golden("garden-club.vok"));
    typeIn("Product_Name", QStringLiteral("Blue Mug"));
    const ButtonSettings before = form->buttonSettings();

    // The file goes away between the confirmation and the load.
    whenModal<QFileDialog>([file](QFileDialog *dialog) {
        // Connected before the name is typed, since typing it closes the dialog. The file is still
        // there when the dialog accepts the name; filesSelected removes it before the command goes
        // on to read it.
        QObject::connect(dialog, &QFileDialog::filesSelected, dialog, [file] { QFile::remove(file); });
        typeFileName(dialog, file);
    });
    // Calls the menu directly: load() would set up a second handler for the same dialog.
    const QString report = errorReportOf([this] { chooseMenu(form.get(), Qt::Key_F, Qt::Key_L); });

    QCOMPARE(report, QStringLiteral("Could not read the file “%1”: No such file or directory.").arg(file));
    QCOMPARE(form->buttonSettings(), before);
    QVERIFY(find<QRadioButton>("one_item_radio")->isChecked());
    QVERIFY(!find<QGroupBox>("groupBox2")->isVisible());
}

void Commands::failingOpenOfTheButtonCodeKeepsTheFile()
{
    typeIn("Product_Name", QStringLiteral("Blue Mug"));
    typeIn("price", QStringLiteral("12.50"));
    typeIn("email", QStringLiteral("shop-account"));
    openFails = true;

    const QString report = errorReportOf([this] { generate(path(QStringLiteral("mug.txt"))); });

    QVERIFY(report.startsWith(QStringLiteral("No application can open")));
    // The file is written whole before the opening is tried, so it is there down to its last line
    // when that fails.
    QVERIFY(readBytes(path(QStringLiteral("mug.txt"))).endsWith("&no_shipping=1\r\n"));
}

void Commands::quitInTheErrorReportEndsTheRun()
{
    writeBytes(path(QStringLiteral("plain")), "x");
    const QString target = path(QStringLiteral("plain/shop.vok"));
    // Waits for the report before there is one: save() below sets up its own handler for the file
    // dialog, and the two are told apart by the type of dialog.
    whenModal<QMessageBox>([](QMessageBox *box) { clickButton(box, "quitButton"); });

    // The run's own event loop: Quit ends it with status 0.
    QEventLoop run;
    // Started from inside the loop: a quit before exec() would have no loop to end.
    QTimer::singleShot(0, this, [this, target] { save(target); });
    // A loop that Quit does not end stops after 10 s with 99, so the test fails instead of
    // hanging.
    QTimer::singleShot(10000, &run, [&run] { run.exit(99); });
    QCOMPARE(run.exec(), 0);
}

QTEST_MAIN(Commands)
#include "tst_commands.moc"

// Ctrl+N, Ctrl+O, Ctrl+S and F1, pressed on the session's keyboard, run New,
// Load, Save and Contents, as in every desktop program.
void Commands::theKeysOfEveryDesktopProgramRunTheirCommands_data()
{
    QTest::addColumn<bool>("fromButtonCode");
    QTest::newRow("in the main window") << false;
    QTest::newRow("in the button code window") << true;
}

// Ctrl+N, Ctrl+O, Ctrl+S and F1 on the session's keyboard, in the main window
// and in the button code window, which has the keyboard as it opens.
void Commands::theKeysOfEveryDesktopProgramRunTheirCommands()
{
    QFETCH(bool, fromButtonCode);
    // A price that New has to empty: that shows the key did its work, from either window.
    typeIn("price", QStringLiteral("5.00"));
    QWidget *window = fromButtonCode ? openButtonCode() : form.get();
    pressOnKeyboard({QStringLiteral("ctrl+n")});
    // Keys sent through the session arrive later, so their effects are waited for and not checked
    // at once.
    QVERIFY(QTest::qWaitFor([this] { return find<QLineEdit>("price")->text().isEmpty(); }, patience));

    // Each key stands with the title of the dialog it must bring up: a Ctrl+O that opened the Save
    // dialog would fail on the title.
    for (const auto &[key, title] : {std::pair{"ctrl+o", "Open Tallyx Button"}, std::pair{"ctrl+s", "Save As"}}) {
        QString shown;
        whenModal<QFileDialog>([&shown](QFileDialog *dialog) {
            shown = dialog->windowTitle();
            cancel(dialog);
        });
        // The window has the keyboard, as a click on it gives it.
        QVERIFY2(giveKeyboard(window), key);
        pressOnKeyboard({QString::fromLatin1(key)});
        QVERIFY2(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, patience), key);
        QCOMPARE(shown, QString::fromLatin1(title));
        // The dialog must be gone before the next key: while it is modal, the window gets no
        // input.
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, patience));
    }
    QVERIFY(giveKeyboard(window));

    pressOnKeyboard({QStringLiteral("F1")});
    QVERIFY(QTest::qWaitFor([this] { return !opened.isEmpty(); }, patience));
    QVERIFY2(opened.last().endsWith(QStringLiteral("zarn.chm")), qPrintable(opened.last()));
}

QWidget *Commands::openButtonCode()
{
    // As a user chooses it: the keys on the session's keyboard, which the
    // X server stamps with its time, as it does the window's activation that
    // the program asks for in answer.
    if (!giveKeyboard(form.get()))
        qFatal("the main window did not get the keyboard; it is with %s", qPrintable(keyboardOwner()));
    // Asked before the keys are pressed, because afterwards the window is open in either case.
    const bool open = findButtonCode() != nullptr;
    pressOnKeyboard({QStringLiteral("alt+v"), QStringLiteral("b")});
    QWidget *view = nullptr;
    // A Wayland compositor gives the keyboard to a window that opens; to one
    // that is open, only for a token that Qt 6.4 does not ask it for.
    const bool keyboard = !open || !testsupport::Desktop::current().wayland();
    const bool shown = QTest::qWaitFor(
        [this, &view, keyboard] {
            view = findButtonCode();
            return view && view->isVisible() && (!keyboard || (view->isActiveWindow() && keyboardIsOn(view)));
        },
        patience);
    // qFatal() ends the whole run. QVERIFY cannot be used here: it returns without a value, and
    // this method has to return a window.
    if (!shown)
        qFatal("View > Button Code showed no one window%s; the keyboard is with %s",
               keyboard ? " with the keyboard" : "", qPrintable(keyboardOwner()));
    return view;
}

// The one button code window, or none; fails the test where there are more.
QWidget *Commands::findButtonCode() const
{
    QWidgetList views;
    // Hidden windows count too, so a second window that was made but not shown is found as well.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("buttonCodeWindow"))
            views.append(window);
    }
    if (views.size() > 1)
        qFatal("%d button code windows", int(views.size()));
    return views.value(0);
}

// View > Button Code shows the lines that Generate Button would write, as
// the fields change, and what the check finds in them; it closes with the
// main window.
void Commands::theButtonCodeViewShowsWhatGenerateWrites()
{
    chooseMenu(form.get(), Qt::Key_V, Qt::Key_B);
    // Turns null by itself when the window is deleted, which the last check waits for.
    QPointer<QWidget> view;
    QVERIFY(QTest::qWaitFor(
        [&view] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->objectName() == QStringLiteral("buttonCodeWindow") && window->isVisible())
                    view = window;
            }
            return !view.isNull();
        },
        patience));
    QCOMPARE(view->windowTitle(), QStringLiteral("Button Code"));
    auto *code = view->findChild<QPlainTextEdit *>(QStringLiteral("codeView"));
    auto *findings = view->findChild<QPlainTextEdit *>(QStringLiteral("findingsView"));
    auto *required = view->findChild<QLabel *>(QStringLiteral("requiredNote"));
    QVERIFY(code && findings && required);
    // The view has no line end after its last line, the written code has: "a\r\nb\r\n" is shown as
    // "a\nb". Adding one here and replacing CR LF below makes the two comparable.
    const auto shownCode = [code] { return code->toPlainText() + u'\n'; };
    const auto written = [this] {
        return QString::fromUtf8(buttonCode(form->buttonSettings()))
            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    QCOMPARE(shownCode(), written());
    QCOMPARE(required->text(),
             QStringLiteral("Generate Button writes nothing while Email Address, Product Name, "
                            "Price are empty."));

    QVERIFY(showActive(form.get()));
    typeIn("Product_Name", QStringLiteral("Blue Mug"));
    // With a comma the price is no number for the check, yet the code still shows it as typed.
    typeIn("price", QStringLiteral("12,50"));
    typeIn("email", QStringLiteral("shop-account"));
    // No wait here: the view must be up to date as soon as the typing returns.
    QCOMPARE(shownCode(), written());
    QVERIFY(shownCode().contains(QStringLiteral("&item_name=Blue Mug\n")));
    QVERIFY(!required->isVisibleTo(view));
    QVERIFY2(findings->toPlainText().contains(QStringLiteral("Price: “12,50” is not a number")),
             qPrintable(findings->toPlainText()));

    // A rule's change shows too, and the program's own, by File > New.
    QTest::mouseClick(find<QRadioButton>("sub_radio"), Qt::LeftButton);
    QCOMPARE(shownCode(), written());
    QVERIFY(shownCode().startsWith(QStringLiteral("&cmd=_xclick-subscriptions\n")));
    // The keyboard given back to the main window, as a click on it would.
    const QList<testsupport::DesktopWindow> mains = testsupport::Desktop::current().windows(form->windowTitle());
    QVERIFY(!mains.isEmpty() && testsupport::Desktop::current().focus(mains.last()));
    QVERIFY(QTest::qWaitFor([this] { return keyboardIsOn(form.get()) && form->isActiveWindow(); }, patience));
    pressOnKeyboard({QStringLiteral("ctrl+n")});
    // The line end belongs to the comparison: without it "&cmd=_xclick-subscriptions" would match
    // too, and the wait would end before New had run.
    QVERIFY(
        QTest::qWaitFor([&shownCode] { return shownCode().startsWith(QStringLiteral("&cmd=_xclick\n")); }, patience));
    QCOMPARE(shownCode(), written());

    form->close();
    QVERIFY(QTest::qWaitFor([&view] { return view.isNull(); }, patience));
}

// View > Button Code opens one window, beside the main window where the
// screen has room; asked again, it brings that one to the front. Escape
// closes it.
void Commands::theButtonCodeWindowIsOneBesideTheMainWindowAndEscapeClosesIt()
{
    if (!testsupport::Desktop::current().wayland())
        form->move(0, 0);
    QPointer<QWidget> view = openButtonCode();
    if (!testsupport::Desktop::current().wayland()) {
        // A Wayland client neither places its windows nor knows where they are.
        const QRect main = form->frameGeometry();
        // Frames are compared, not contents, so that title bars and borders may not overlap
        // either.
        const QRect beside = view->frameGeometry();
        QVERIFY2(!beside.intersects(main),
                 qPrintable(QStringLiteral("the main window is at %1,%2 %3x%4, the button code at %5,%6 %7x%8")
                                .arg(main.x())
                                .arg(main.y())
                                .arg(main.width())
                                .arg(main.height())
                                .arg(beside.x())
                                .arg(beside.y())
                                .arg(beside.width())
                                .arg(beside.height())));
        QVERIFY(view->screen()->availableGeometry().contains(beside));
    }

    // The keyboard given back to the main window, as a click on it would.
    const QList<testsupport::DesktopWindow> mains = testsupport::Desktop::current().windows(form->windowTitle());
    QVERIFY(!mains.isEmpty() && testsupport::Desktop::current().focus(mains.last()));
    QVERIFY(QTest::qWaitFor([this] { return keyboardIsOn(form.get()) && form->isActiveWindow(); }, patience));
    // The same pointer as before: the second request brought back the window and made no new one.
    QCOMPARE(openButtonCode(), view.data());

    pressOnKeyboard({QStringLiteral("Escape")});
    // Closing has to delete the window and not just hide it, or the pointer would not turn null.
    QVERIFY(QTest::qWaitFor([&view] { return view.isNull(); }, patience));
}

// Each line of the button code shows as it is written: a no-break space and
// the two separators that a text view takes for line ends stay in their
// line, named; the view copies the file's bytes.
void Commands::theButtonCodeShowsEachLineAsWrittenAndCopiesItsBytes()
{
    ButtonSettings settings;
    settings.Product_Name = QStringLiteral("Tea\u00A0Sampler");
    settings.Product_ID = QStringLiteral("TS\u2028100");
    settings.Suc_Purchase_Url = QStringLiteral("shop\u2029thanks");
    settings.price = QStringLiteral("20.00");
    settings.email = QStringLiteral("shop-account");
    // The marks come in through a saved file and not through the keyboard, so saving and loading
    // have to keep them too.
    const QString file = path(QStringLiteral("marks.vok"));
    savetofile(settings, file);
    load(file);

    QWidget *view = openButtonCode();
    auto *code = view->findChild<QPlainTextEdit *>(QStringLiteral("codeView"));
    QVERIFY(code);
    const QByteArray written = buttonCode(form->buttonSettings());
    const QStringList lines = QString::fromUtf8(written).split(QStringLiteral("\r\n"));
    // The code ends with a line end, so split() gives an empty piece after the last line:
    // "a\r\nb\r\n" gives three pieces for two lines. A separator taken for a line end would make
    // the view's count higher.
    QCOMPARE(code->blockCount(), lines.size() - 1);
    const auto shown = [code](int line) { return code->document()->findBlockByNumber(line).text(); };
    QCOMPARE(shown(3), QStringLiteral("&item_name=Tea<U+00A0>Sampler"));
    QCOMPARE(shown(4), QStringLiteral("&item_number=TS<U+2028>100"));
    QCOMPARE(shown(6), QStringLiteral("&return=shop<U+2029>thanks"));

    QVERIFY(QTest::qWaitFor([code] { return code->hasFocus(); }, patience));
    QTest::keySequence(code, QKeySequence::SelectAll);
    QTest::keySequence(code, QKeySequence::Copy);
    // Copying gives back the real characters and CR LF, not the names in angle brackets that are
    // shown.
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), written);

    // A part of a name is the character it names.
    QTextCursor part(code->document()->findBlockByNumber(3));
    // Puts the cursor after 17 characters, just behind "<U+"; the next move selects "00", half of
    // the four digits. Copying even that half has to give the whole no-break space.
    part.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, int(qstrlen("&item_name=Tea<U+")));
    part.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 2);
    code->setTextCursor(part);
    QTest::keySequence(code, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\u00A0"));
}

// The longest button there is shows whole: every line of it, no scrolling.
void Commands::theButtonCodeShowsTheLongestButtonWhole()
{
    ButtonSettings settings;
    NewButton(settings);
    settings.type = ButtonType::sub;
    for (QString ButtonSettings::*text :
         {&ButtonSettings::Product_Name, &ButtonSettings::price, &ButtonSettings::email, &ButtonSettings::Tax_Amount,
          &ButtonSettings::Suc_Purchase_Url, &ButtonSettings::Can_Pur_Url, &ButtonSettings::end})
        settings.*text = QStringLiteral("x");
    for (QString ButtonSettings::*yes : {&ButtonSettings::recur, &ButtonSettings::retry, &ButtonSettings::Quant})
        settings.*yes = QStringLiteral("Yes");
    settings.allownote = QStringLiteral("No");
    settings.listBox2 = QStringLiteral("2");
    settings.currBox1 = QStringLiteral("USD");
    const QString file = path(QStringLiteral("long.vok"));
    savetofile(settings, file);
    load(file);
    // `stop` is not kept in the file, so it has to be filled in after the load.
    typeIn("stop", QStringLiteral("Yes"));

    QWidget *view = openButtonCode();
    auto *code = view->findChild<QPlainTextEdit *>(QStringLiteral("codeView"));
    QVERIFY(code);
    QCOMPARE(code->blockCount(), longestButtonCode);
    // A scroll bar whose maximum is 0 has nowhere to go: all lines fit in the view at once.
    QCOMPARE(code->verticalScrollBar()->maximum(), 0);
}
