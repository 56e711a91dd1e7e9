// After every command that opens a dialog or a message, the keyboard is the
// main window's again: no popup or stray window of ours is left on screen, the
// window is active, the control that had the keyboard has it, and keys typed
// on the X server's keyboard reach it.
#include "fileerror.h"
#include "form1.h"
#include "testfiles.h"
#include "uitest.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace test;
using namespace uitest;
using testsupport::golden;
using testsupport::writebytes;

class DialogFocus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void aNameConfirmedFromTheCompletionListLeavesTheKeysWithTheWindow_data();
    void aNameConfirmedFromTheCompletionListLeavesTheKeysWithTheWindow();
    void everyDialogCommandHandsTheKeysBack();
    void decliningToReplaceLeavesTheKeysWithTheDialog();

private:
    template<class Control> Control *find(const char *name) const { return control<Control>(form.get(), name); }
    QString path(const QString &name) const { return dir->filePath(name); }
    void fillrequired();
    // Starts Generate from the keyboard: Space on the focused button.
    void generatefromthekeyboard();
    // What is wrong with the keyboard now, or empty when `control` has it.
    QString keyboardwith(QWidget *control) const;

    std::unique_ptr<QTemporaryDir> dir;
    bool openfails = false;
    std::unique_ptr<Form1> form;
};

void DialogFocus::init()
{
    dir = std::make_unique<QTemporaryDir>();
    openfails = false;
    form = std::make_unique<Form1>([this](const QString &document) {
        if (openfails)
            throw FileError(QStringLiteral("No application can open “%1”.").arg(document), document,
                            QStringLiteral("none"));
    });
    QVERIFY(showactive(form.get()));
}

void DialogFocus::cleanup()
{
    const QString missed = missedmodal();
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
    form.reset();
    dir.reset();
}

void DialogFocus::fillrequired()
{
    type(find<QLineEdit>("Product_Name"), QStringLiteral("Blue Mug"));
    type(find<QLineEdit>("price"), QStringLiteral("12.50"));
    type(find<QLineEdit>("email"), QStringLiteral("shop-account"));
}

void DialogFocus::generatefromthekeyboard()
{
    auto *button = find<QPushButton>("button4");
    button->setFocus();
    // The X server's keys arrive while the test waits; the command has run
    // once the click has come back from its handler.
    bool clicked = false;
    const QMetaObject::Connection done = connect(button, &QPushButton::clicked, this, [&clicked] { clicked = true; });
    presskeysonx11({QStringLiteral("space")});
    const bool ran = QTest::qWaitFor([&clicked] { return clicked; });
    disconnect(done);
    if (!ran)
        qFatal("the Generate button did not take Space");
}

QString DialogFocus::keyboardwith(QWidget *control) const
{
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }))
        return QStringLiteral("the window is not active");
    if (QWidget *popup = QApplication::activePopupWidget())
        return QStringLiteral("a popup is left: %1").arg(QString::fromUtf8(popup->metaObject()->className()));
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != form.get() && window->isVisible())
            return QStringLiteral("a %1 is left on screen").arg(QString::fromUtf8(window->metaObject()->className()));
    }
    if (QApplication::focusWidget() != control)
        return QStringLiteral("the keyboard is on %1")
            .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("nothing"));

    // A field takes typed text; from a button, Tab goes on to the next control.
    if (auto *field = qobject_cast<QLineEdit *>(control)) {
        QString expected = field->text();
        expected.insert(field->cursorPosition(), QStringLiteral("xy"));
        typeonx11(QStringLiteral("xy"));
        if (!QTest::qWaitFor([field, expected] { return field->text() == expected; }))
            return QStringLiteral("typed keys did not arrive: the field holds “%1”").arg(field->text());
    } else {
        presskeysonx11({QStringLiteral("Tab")});
        if (!QTest::qWaitFor([control] { return QApplication::focusWidget() != control; }))
            return QStringLiteral("Tab did not move on from %1").arg(control->objectName());
    }
    return {};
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
    fillrequired();
    const QString file = path(command == 2 ? QStringLiteral("garden.txt") : QStringLiteral("garden.vok"));
    writebytes(file, golden("garden-club.vok"));
    QWidget *control
        = command == 2 ? static_cast<QWidget *>(find<QPushButton>("button4")) : find<QLineEdit>("Product_ID");

    // Both uses of the dialog: the first, and one that is shown again.
    for (int use = 1; use <= 2; ++use) {
        whenmodal<QFileDialog>([file](QFileDialog *dialog) { typefilenamewithcompletion(dialog, file); });
        if (command != 0)
            whenmodal<QMessageBox>([](QMessageBox *question) { answer(question, true); });
        if (command == 2) {
            generatefromthekeyboard();
        } else {
            type(control, QStringLiteral("MUG-01"));
            choosemenu(form.get(), Qt::Key_F, command == 0 ? Qt::Key_L : Qt::Key_S);
        }
        const QString wrong = keyboardwith(control);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("use %1: %2").arg(use).arg(wrong)));
    }
}

void DialogFocus::everyDialogCommandHandsTheKeysBack()
{
    writebytes(path(QStringLiteral("garden.vok")), golden("garden-club.vok"));
    writebytes(path(QStringLiteral("plain")), "x");
    const auto confirm = [](const QString &name) {
        return [name] { whenmodal<QFileDialog>([name](QFileDialog *dialog) { typefilename(dialog, name); }); };
    };
    const auto bybutton = [](const QString &name) {
        return [name] { whenmodal<QFileDialog>([name](QFileDialog *dialog) { typefilenameandaccept(dialog, name); }); };
    };
    const auto cancelled = [] { whenmodal<QFileDialog>([](QFileDialog *dialog) { cancel(dialog); }); };
    const auto continued = [] { whenmodal<QMessageBox>([](QMessageBox *box) { clickbutton(box, "continueButton"); }); };
    const auto replaced = [] { whenmodal<QMessageBox>([](QMessageBox *question) { answer(question, true); }); };
    auto *field = find<QLineEdit>("Product_ID");
    auto *button = find<QPushButton>("button4");
    const auto menu = [this, field](Qt::Key name, Qt::Key item) {
        return [this, field, name, item] {
            type(field, QStringLiteral("MUG-01"));
            choosemenu(form.get(), name, item);
        };
    };
    const auto generate = [this] { generatefromthekeyboard(); };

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
        {"Load by the Open button", {bybutton(path(QStringLiteral("garden.vok")))}, menu(Qt::Key_F, Qt::Key_L), field},
        {"Save by the Save button", {bybutton(path(QStringLiteral("shop2")))}, menu(Qt::Key_F, Qt::Key_S), field},
        {"Save", {confirm(path(QStringLiteral("shop")))}, menu(Qt::Key_F, Qt::Key_S), field},
        {"Save over a file", {confirm(path(QStringLiteral("shop.vok"))), replaced}, menu(Qt::Key_F, Qt::Key_S), field},
        {"Save, cancelled", {cancelled}, menu(Qt::Key_F, Qt::Key_S), field},
        {"Save, failing",
         {confirm(path(QStringLiteral("plain/shop.vok"))), continued},
         menu(Qt::Key_F, Qt::Key_S),
         field},
        {"Contents, failing", {continued}, menu(Qt::Key_H, Qt::Key_C), field},
    };
    fillrequired();
    for (const Command &command : commands) {
        openfails = QByteArray(command.name).contains("failing");
        for (const auto &answer : command.answers)
            answer();
        command.start();
        const QString wrong = keyboardwith(command.control);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(command.name), wrong)));
    }
    QVERIFY(QFileInfo::exists(path(QStringLiteral("mug.txt"))));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("shop.vok"))));
}

void DialogFocus::decliningToReplaceLeavesTheKeysWithTheDialog()
{
    const QString taken = path(QStringLiteral("taken.vok"));
    writebytes(taken, "old");
    whenmodal<QFileDialog>([taken](QFileDialog *dialog) { typefilename(dialog, taken); });
    // No: the dialog stays, with the keyboard in its name field, for another name.
    bool keysindialog = false;
    whenmodal<QMessageBox>([&keysindialog](QMessageBox *question) {
        answer(question, false);
        QTimer::singleShot(0, [&keysindialog] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            keysindialog = dialog && QTest::qWaitFor([dialog] {
                               return QApplication::activeWindow() == dialog && QApplication::focusWidget()
                                   && QApplication::focusWidget()->objectName() == QStringLiteral("fileNameEdit");
                           });
            if (dialog)
                cancel(dialog);
        });
    });
    choosemenu(form.get(), Qt::Key_F, Qt::Key_S);

    QVERIFY(keysindialog);
    QCOMPARE(testsupport::readbytes(taken), QByteArray("old"));
}

QTEST_MAIN(DialogFocus)
#include "tst_dialogfocus.moc"
