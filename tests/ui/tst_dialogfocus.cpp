// After every command that opens a dialog or a message, the keyboard is the
// main window's again: no popup or stray window of ours is left on screen, the
// window is active, the control that had the keyboard has it, and keys typed
// on the display session's keyboard reach it.
#include "desktop.h"
#include "displayserver.h"
#include "fileerror.h"
#include "focusreturn.h"
#include "form1.h"
#include "testfiles.h"
#include "uitest.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRasterWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <sys/stat.h>

using namespace test;
using namespace uitest;
using testsupport::golden;
using testsupport::writeBytes;

namespace {

// Counts the times a window is activated.
class ActivationCount : public QObject
{
public:
    explicit ActivationCount(QWidget *window) { window->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::WindowActivate;
        return false;
    }
    int count = 0;
};

} // namespace

class DialogFocus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void aNameConfirmedFromTheCompletionListLeavesTheKeysWithTheWindow_data();
    void aNameConfirmedFromTheCompletionListLeavesTheKeysWithTheWindow();
    void everyDialogCommandHandsTheKeysBack();
    void aBoxInsideTheDialogHandsTheKeysBackToIt_data();
    void aBoxInsideTheDialogHandsTheKeysBackToIt();
    void theQuestionWhetherToReplaceTakesTheFirstKey();
    void aReportFromInsideTheDialogTakesTheFirstKey_data();
    void aReportFromInsideTheDialogTakesTheFirstKey();
    void aReportAfterTheReplaceQuestionKeepsTheKeyboard();
    void theLookAgainTellsQtOfAKeyboardItMissed();
    void keysTypedBeforeQtActivatesTheWindowReachItsMenus();

private:
    template<class Control> Control *find(const char *name) const { return control<Control>(form.get(), name); }
    QString path(const QString &name) const { return dir->filePath(name); }
    void fillRequired();
    // Starts Generate from the keyboard: Space on the focused button.
    void generateFromTheKeyboard();
    // What is wrong with the keyboard now, or empty when `control` has it.
    QString keyboardWith(QWidget *control) const;
    // What is wrong when keys go to the open dialog, or empty when the
    // session sends them there, its name field has them, and Escape closes it
    // (it is closed either way).
    static QString keysReach(QFileDialog *dialog);

    std::unique_ptr<QTemporaryDir> dir;
    bool openFails = false;
    int opened = 0;
    std::unique_ptr<Form1> form;
};

void DialogFocus::init()
{
    dir = std::make_unique<QTemporaryDir>();
    openFails = false;
    opened = 0;
    form = std::make_unique<Form1>([this](const QString &document) {
        ++opened;
        if (openFails)
            throw FileError(QStringLiteral("No application can open “%1”.").arg(document), document,
                            QStringLiteral("none"));
    });
    QVERIFY(showActive(form.get()));
}

void DialogFocus::cleanup()
{
    const QString missed = missedModal();
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
    form.reset();
    dir.reset();
}

void DialogFocus::fillRequired()
{
    type(find<QLineEdit>("Product_Name"), QStringLiteral("Blue Mug"));
    type(find<QLineEdit>("price"), QStringLiteral("12.50"));
    type(find<QLineEdit>("email"), QStringLiteral("shop-account"));
}

void DialogFocus::generateFromTheKeyboard()
{
    auto *button = find<QPushButton>("button4");
    button->setFocus();
    // The session's keys arrive while the test waits; the command has run
    // once the click has come back from its handler.
    bool clicked = false;
    const QMetaObject::Connection done = connect(button, &QPushButton::clicked, this, [&clicked] { clicked = true; });
    pressOnKeyboard({QStringLiteral("space")});
    const bool ran = QTest::qWaitFor([&clicked] { return clicked; }, patience);
    disconnect(done);
    if (!ran)
        qFatal("the Generate button did not take Space");
}

QString DialogFocus::keyboardWith(QWidget *control) const
{
    // What is still wrong: a display server hands the keyboard back in its
    // own time, and Qt hears of it a moment later.
    const auto wrong = [this, control]() -> QString {
        if (QApplication::activeWindow() != form.get()) {
            const QWindow *focus = QGuiApplication::focusWindow();
            return QStringLiteral("the window is not active (Qt's focus window: %1); the keyboard is with %2")
                .arg(focus ? focus->title() : QStringLiteral("none"), keyboardOwner());
        }
        if (QWidget *popup = QApplication::activePopupWidget())
            return QStringLiteral("a popup is left: %1").arg(QString::fromUtf8(popup->metaObject()->className()));
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window != form.get() && window->isVisible())
                return QStringLiteral("a %1 is left on screen")
                    .arg(QString::fromUtf8(window->metaObject()->className()));
        }
        if (QApplication::focusWidget() != control)
            return QStringLiteral("the keyboard is on %1")
                .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                 : QStringLiteral("nothing"));
        return {};
    };
    QString problem;
    if (!QTest::qWaitFor([&] { return (problem = wrong()).isEmpty(); }, patience))
        return problem;

    // A field takes typed text; from a button, Tab goes on to the next control.
    if (auto *field = qobject_cast<QLineEdit *>(control)) {
        QString expected = field->text();
        expected.insert(field->cursorPosition(), QStringLiteral("xy"));
        typeOnKeyboard(QStringLiteral("xy"));
        if (!QTest::qWaitFor([field, expected] { return field->text() == expected; }, patience))
            return QStringLiteral("typed keys did not arrive: the field holds “%1”").arg(field->text());
    } else {
        pressOnKeyboard({QStringLiteral("Tab")});
        if (!QTest::qWaitFor([control] { return QApplication::focusWidget() != control; }, patience))
            return QStringLiteral("Tab did not move on from %1").arg(control->objectName());
    }
    return {};
}

QString DialogFocus::keysReach(QFileDialog *dialog)
{
    // A window manager or a compositor hands the keyboard back in its own
    // time, and Qt hears of it a moment later.
    const auto field = [] {
        const QWidget *control = QApplication::focusWidget();
        return control ? control->objectName() : QStringLiteral("nothing");
    };
    const bool handedBack
        = QTest::qWaitFor([&] { return keyboardIsOn(dialog) && field() == QStringLiteral("fileNameEdit"); }, patience);
    const QString owner = keyboardOwner();
    const QString focused = field();
    // Away from every window: keys that an X server sends to the window
    // under the pointer reach the dialog only through its focus.
    if (!testsupport::Desktop::current().wayland())
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QStringLiteral("1279"), QStringLiteral("799")});
    pressOnKeyboard({QStringLiteral("Escape")});
    const bool closed = QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 3000);
    if (!closed)
        cancel(dialog);
    if (handedBack && closed)
        return {};
    return QStringLiteral("the keyboard is with %1, not the dialog; in the dialog the keys are on %2; Escape %3 it")
        .arg(owner, focused, closed ? QStringLiteral("closed") : QStringLiteral("did not close"));
}

void DialogFocus::aNameConfirmedFromTheCompletionListLeavesTheKeysWithTheWindow_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("Load") << 0;
    QTest::newRow("Save over a file") << 1;
    QTest::newRow("Generate over a file") << 2;
}

void DialogFocus::aNameConfirmedFromTheCompletionListLeavesTheKeysWithTheWindow()
{
    QFETCH(int, command);
    fillRequired();
    const QString file = path(command == 2 ? QStringLiteral("garden.txt") : QStringLiteral("garden.vok"));
    writeBytes(file, golden("garden-club.vok"));
    QWidget *control
        = command == 2 ? static_cast<QWidget *>(find<QPushButton>("button4")) : find<QLineEdit>("Product_ID");

    // Both uses of the dialog: the first, and one that is shown again.
    for (int use = 1; use <= 2; ++use) {
        whenModal<QFileDialog>([file](QFileDialog *dialog) { typeFileNameWithCompletion(dialog, file); });
        if (command != 0)
            whenModal<QMessageBox>([](QMessageBox *question) { answer(question, true); });
        if (command == 2) {
            generateFromTheKeyboard();
        } else {
            type(control, QStringLiteral("MUG-01"));
            chooseMenu(form.get(), Qt::Key_F, command == 0 ? Qt::Key_L : Qt::Key_S);
        }
        const QString wrong = keyboardWith(control);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("use %1: %2").arg(use).arg(wrong)));
    }
}

void DialogFocus::everyDialogCommandHandsTheKeysBack()
{
    writeBytes(path(QStringLiteral("garden.vok")), golden("garden-club.vok"));
    writeBytes(path(QStringLiteral("plain")), "x");
    const auto confirm = [](const QString &name) {
        return [name] { whenModal<QFileDialog>([name](QFileDialog *dialog) { typeFileName(dialog, name); }); };
    };
    const auto byButton = [](const QString &name) {
        return [name] { whenModal<QFileDialog>([name](QFileDialog *dialog) { typeFileNameAndAccept(dialog, name); }); };
    };
    const auto cancelled = [] { whenModal<QFileDialog>([](QFileDialog *dialog) { cancel(dialog); }); };
    const auto continued = [] { whenModal<QMessageBox>([](QMessageBox *box) { clickButton(box, "continueButton"); }); };
    const auto replaced = [] { whenModal<QMessageBox>([](QMessageBox *question) { answer(question, true); }); };
    auto *field = find<QLineEdit>("Product_ID");
    auto *button = find<QPushButton>("button4");
    const auto menu = [this, field](Qt::Key name, Qt::Key item) {
        return [this, field, name, item] {
            type(field, QStringLiteral("MUG-01"));
            chooseMenu(form.get(), name, item);
        };
    };
    const auto generate = [this] { generateFromTheKeyboard(); };

    struct Command
    {
        const char *name;
        std::vector<std::function<void()>> answers;
        std::function<void()> start;
        QWidget *control;
    };
    const Command commands[] = {
        {"Generate", {confirm(path(QStringLiteral("mug")))}, generate, button},
        {"Generate over a file", {confirm(path(QStringLiteral("mug.txt"))), replaced}, generate, button},
        {"Generate, cancelled", {cancelled}, generate, button},
        {"Generate, failing open", {confirm(path(QStringLiteral("mug.txt"))), replaced, continued}, generate, button},
        {"Load", {confirm(path(QStringLiteral("garden.vok")))}, menu(Qt::Key_F, Qt::Key_L), field},
        {"Load, cancelled", {cancelled}, menu(Qt::Key_F, Qt::Key_L), field},
        {"Load by the Open button", {byButton(path(QStringLiteral("garden.vok")))}, menu(Qt::Key_F, Qt::Key_L), field},
        {"Save by the Save button", {byButton(path(QStringLiteral("shop2")))}, menu(Qt::Key_F, Qt::Key_S), field},
        {"Save", {confirm(path(QStringLiteral("shop")))}, menu(Qt::Key_F, Qt::Key_S), field},
        {"Save over a file", {confirm(path(QStringLiteral("shop.vok"))), replaced}, menu(Qt::Key_F, Qt::Key_S), field},
        {"Save, cancelled", {cancelled}, menu(Qt::Key_F, Qt::Key_S), field},
        {"Save, failing",
         {confirm(path(QStringLiteral("plain/shop.vok"))), continued},
         menu(Qt::Key_F, Qt::Key_S),
         field},
        {"Contents, failing", {continued}, menu(Qt::Key_H, Qt::Key_C), field},
    };
    fillRequired();
    // The window is handed the keyboard back at most once per command (none
    // when the dialog closed before it took the keyboard), by the window
    // manager or by the program, never back and forth between them.
    ActivationCount activations(form.get());
    for (const Command &command : commands) {
        openFails = QByteArray(command.name).contains("failing");
        for (const auto &answer : command.answers)
            answer();
        activations.count = 0;
        command.start();
        const QString wrong = keyboardWith(command.control);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(command.name), wrong)));
        // Until the program has looked again where it does.
        QVERIFY(QTest::qWaitFor([] { return FocusReturn::lateLooksPending() == 0; }, patience));
        QVERIFY2(activations.count <= 1,
                 qPrintable(QStringLiteral("%1: the window was activated %2 times")
                                .arg(QString::fromUtf8(command.name))
                                .arg(activations.count)));
    }
    QVERIFY(QFileInfo::exists(path(QStringLiteral("mug.txt"))));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("shop.vok"))));
}

void DialogFocus::aBoxInsideTheDialogHandsTheKeysBackToIt_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("Load: a file that is not there") << false;
    QTest::newRow("Save: not replacing a file") << true;
}

// Qt's own box inside a file dialog ("File not found", "... already exists.
// Do you want to replace it?"), put away from the keyboard: the session
// sends the keys to the dialog again, and Escape there closes it.
void DialogFocus::aBoxInsideTheDialogHandsTheKeysBackToIt()
{
    QFETCH(bool, save);
    const QString taken = path(QStringLiteral("taken.vok"));
    writeBytes(taken, "old");
    const QString name = save ? taken : path(QStringLiteral("nosuchfile.vok"));
    auto *field = find<QLineEdit>("Product_ID");
    type(field, QStringLiteral("MUG-01"));

    QString boxText;
    QString wrong;
    whenModal<QFileDialog>([name](QFileDialog *dialog) { typeFileName(dialog, name); });
    whenModal<QMessageBox>([this, &boxText, &wrong](QMessageBox *box) {
        boxText = box->text();
        // As a user sees the box first: the keys go to it once it is shown,
        // and the program has heard that it has them (a key sooner, on
        // Wayland, can leave Qt thinking no window has the keyboard).
        if (!QTest::qWaitFor([box] { return keyboardIsOn(box) && QApplication::activeWindow() == box; }, patience)) {
            wrong = QStringLiteral("the box never had the keyboard; %1 had it").arg(keyboardOwner());
            box->reject();
            whenModal<QFileDialog>([](QFileDialog *dialog) { cancel(dialog); });
            return;
        }
        // Space presses the box's focused button: OK, or No to replacing.
        pressOnKeyboard({QStringLiteral("space")});
        // Once the box has gone, the dialog is the modal window again.
        whenModal<QFileDialog>([this, &wrong](QFileDialog *dialog) { wrong = keysReach(dialog); });
    });
    chooseMenu(form.get(), Qt::Key_F, save ? Qt::Key_S : Qt::Key_L);

    QVERIFY2(!boxText.isEmpty(), "no box came");
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("after “%1”: %2").arg(boxText, wrong)));
    QCOMPARE(testsupport::readBytes(taken), QByteArray("old"));
    const QString back = keyboardWith(field);
    QVERIFY2(back.isEmpty(), qPrintable(back));
}

// A name confirmed from the completion list, onto a file that exists: the
// question whether to replace it has the keys, and Alt+Y answers it.
void DialogFocus::theQuestionWhetherToReplaceTakesTheFirstKey()
{
    const QString file = path(QStringLiteral("shop.vok"));
    writeBytes(file, "old");
    auto *field = find<QLineEdit>("Product_ID");
    type(field, QStringLiteral("MUG-01"));
    QString left;
    whenModal<QFileDialog>([file](QFileDialog *dialog) { typeFileNameWithCompletion(dialog, file); });
    whenModal<QMessageBox>([&left](QMessageBox *question) {
        // As a user reads the question before answering.
        QTest::qWait(600);
        pressOnKeyboard({QStringLiteral("alt+y")});
        if (!QTest::qWaitFor([question] { return !question->isVisible(); }, patience)) {
            QWidget *popup = QApplication::activePopupWidget();
            left = QStringLiteral("the question took no key; active: %1, popup: %2")
                       .arg(QApplication::activeWindow()
                                ? QString::fromUtf8(QApplication::activeWindow()->metaObject()->className())
                                : QStringLiteral("none"),
                            popup ? QString::fromUtf8(popup->metaObject()->className()) : QStringLiteral("none"));
            answer(question, true);
        }
    });
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_S);

    QVERIFY2(left.isEmpty(), qPrintable(left));
    QVERIFY(testsupport::readBytes(file).startsWith("\r\nMUG-01\r\n"));
    const QString wrong = keyboardWith(field);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void DialogFocus::aReportFromInsideTheDialogTakesTheFirstKey_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("Generate, failing open") << 0;
    QTest::newRow("Save into a missing folder") << 1;
    QTest::newRow("Load of an unreadable file") << 2;
}

// A report raised while the dialog confirms a name typed with its
// completion list at work, as a user types it, keyboard only: the first
// Enter continues. No list is left holding the keys, the dialog is not
// confirmed twice, and the keys are the window's again.
void DialogFocus::aReportFromInsideTheDialogTakesTheFirstKey()
{
    QFETCH(int, command);
    fillRequired();
    openFails = true;
    writeBytes(path(QStringLiteral("garden.vok")), golden("garden-club.vok"));
    writeBytes(path(QStringLiteral("mug.vok")), "a button file");
    // A pipe is no button file, whoever loads it.
    QVERIFY(mkfifo(QFile::encodeName(path(QStringLiteral("pipe.vok"))).constData(), 0600) == 0);
    const QString file = command == 0 ? path(QStringLiteral("mug.txt"))
        : command == 1                ? path(QStringLiteral("gone/mug.vok"))
                                      : path(QStringLiteral("pipe.vok"));

    // An Enter that reached the dialog again would confirm it a second time;
    // the question whether to replace the file just written is answered No.
    bool askedToReplace = false;
    QTimer questions;
    connect(&questions, &QTimer::timeout, this, [&askedToReplace] {
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (question && question->objectName() != QStringLiteral("errorReport") && question->isVisible()) {
            askedToReplace = true;
            answer(question, false);
        }
    });
    questions.start(100);

    QString report;
    QString left;
    whenModal<QFileDialog>([file](QFileDialog *dialog) { typeFileNameAndEnterOnKeyboard(dialog, file); });
    whenModal<QMessageBox>([&report, &left](QMessageBox *box) {
        report = box->text();
        // As a user reads it before pressing Enter; meanwhile the dialog's
        // list may have come back for the file just written.
        QTest::qWait(600);
        pressOnKeyboard({QStringLiteral("Return")});
        if (!QTest::qWaitFor([box] { return !box->isVisible(); }, patience)) {
            QWidget *popup = QApplication::activePopupWidget();
            left = QStringLiteral("the report took no Enter; active: %1, popup: %2")
                       .arg(QApplication::activeWindow()
                                ? QString::fromUtf8(QApplication::activeWindow()->metaObject()->className())
                                : QStringLiteral("none"),
                            popup ? QString::fromUtf8(popup->metaObject()->className()) : QStringLiteral("none"));
            clickButton(box, "continueButton");
        }
    });
    auto *button = find<QPushButton>("button4");
    auto *field = find<QLineEdit>("Product_ID");
    if (command == 0) {
        generateFromTheKeyboard();
    } else {
        type(field, QStringLiteral("MUG-01"));
        chooseMenu(form.get(), Qt::Key_F, command == 1 ? Qt::Key_S : Qt::Key_L);
    }

    QVERIFY2(!report.isEmpty(), "no report came");
    // Whatever the Enter did elsewhere would have come by now.
    QTest::qWait(500);
    questions.stop();
    QVERIFY2(!askedToReplace, "the Enter confirmed the dialog a second time");
    QVERIFY2(left.isEmpty(), qPrintable(left));
    if (QWidget *modal = QApplication::activeModalWidget()) {
        const QString what = QString::fromUtf8(modal->metaObject()->className());
        modal->close();
        QFAIL(qPrintable(QStringLiteral("a %1 is still up").arg(what)));
    }
    QCOMPARE(opened, command == 0 ? 1 : 0);
    const QString wrong = keyboardWith(command == 0 ? static_cast<QWidget *>(button) : field);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// Save over a file that cannot be saved (a pipe that nothing reads), keys
// only: the name and Return, Alt+Y on the question whether to replace it;
// the report comes while the session still sends the request to activate
// the dialog that the question's closing made. However late the session
// handles it, the report keeps the keyboard, and Return continues.
void DialogFocus::aReportAfterTheReplaceQuestionKeepsTheKeyboard()
{
    const QString keep = path(QStringLiteral("keep.vok"));
    QVERIFY(mkfifo(QFile::encodeName(keep).constData(), 0600) == 0);
    auto *field = find<QLineEdit>("Product_ID");
    type(field, QStringLiteral("MUG-01"));

    QString report;
    QString left;
    // The report, once it is up over the dialog: the question's wait would
    // take it for the question.
    QTimer reports;
    connect(&reports, &QTimer::timeout, this, [&reports, &report, &left] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QStringLiteral("errorReport") || !box->isVisible())
            return;
        reports.stop();
        report = box->text();
        // As a user reads it: by then the session has handled every request.
        QTest::qWait(1000);
        if (!keyboardIsOn(box))
            left = QStringLiteral("the report lost the keyboard to %1").arg(keyboardOwner());
        pressOnKeyboard({QStringLiteral("Return")});
        if (!QTest::qWaitFor([box] { return !box->isVisible(); }, patience)) {
            left += QStringLiteral("; the report took no Return");
            clickButton(box, "continueButton");
        }
    });
    whenModal<QFileDialog>([keep](QFileDialog *dialog) { typeFileNameAndEnterOnKeyboard(dialog, keep); });
    whenModal<QMessageBox>([&reports](QMessageBox *) {
        QTest::qWait(300);
        pressOnKeyboard({QStringLiteral("alt+y")});
        reports.start(10);
    });
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_S);
    reports.stop();

    QVERIFY2(report.startsWith(QStringLiteral("Could not save the file")), qPrintable(report));
    QVERIFY2(left.isEmpty(), qPrintable(left));
    const QString wrong = keyboardWith(field);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// A busy window manager that moves the keyboard twice as a dialog closes can
// leave it with the window while Qt never hears of it: the window is not
// Qt's active one, and its shortcuts and its focused control take no key.
// The program's look again, a moment after the dialog, makes it so.
void DialogFocus::theLookAgainTellsQtOfAKeyboardItMissed()
{
    const DisplayServer &server = displayServer();
    if (!server.handsBackKeyboard() || !server.showsKeyboard())
        QSKIP("Only where a window manager hands the keyboard back and the display server shows where it is.");
    auto *field = find<QLineEdit>("Product_ID");
    type(field, QStringLiteral("MUG-"));
    QVERIFY(QTest::qWaitFor([this] { return keyboardIsOn(form.get()) && form->isActiveWindow(); }, patience));
    {
        // As a dialog that closes: the window manager has given the window
        // the keyboard, and Qt has not heard of it.
        const FocusReturn keyboard;
    }
    QApplication::setActiveWindow(nullptr);
    QVERIFY(!form->isActiveWindow());
    QVERIFY(keyboardIsOn(form.get()));
    QVERIFY(QTest::qWaitFor([] { return FocusReturn::lateLooksPending() == 0; }, patience));
    QVERIFY(form->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), field);
    typeOnKeyboard(QStringLiteral("01"));
    QVERIFY(QTest::qWaitFor([field] { return field->text() == QStringLiteral("MUG-01"); }, patience));
}

// Keys that reach the main window while Qt has no window of the program
// active, as on Wayland at once after a dialog closed, before Qt has taken in
// that the compositor gave the window the keyboard back: its menus' access
// keys work all the same. Here a window without controls has Qt's focus, so
// that no window of controls is active, and the keys come to the main window
// the way the display server's do.
void DialogFocus::keysTypedBeforeQtActivatesTheWindowReachItsMenus()
{
    QRasterWindow bare;
    bare.resize(120, 80);
    bare.show();
    bare.requestActivate();
    QVERIFY(QTest::qWaitFor([&bare] { return QGuiApplication::focusWindow() == &bare; }, patience));
    QVERIFY(!QApplication::activeWindow());
    QMenu *help = nullptr;
    for (QAction *menu : form->menuBar()->actions())
        help = menu->text() == QStringLiteral("&Help") ? menu->menu() : help;
    QVERIFY(help);

    QTest::keyClick(form->windowHandle(), Qt::Key_H, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([help] { return QApplication::activePopupWidget() == help; }, patience));
    QVERIFY(form->isActiveWindow());
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, patience));
}

QTEST_MAIN(DialogFocus)
#include "tst_dialogfocus.moc"
