#include "uitest.h"

#include "desktop.h"
#include "displayserver.h"
#include "toolkitsetup.h"
#include "translations.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

namespace uitest {

namespace {

QString missed;

// Every suite reads the windows in the design's English, whatever language
// this machine's user reads, with the forms of its counted texts as the
// program has them.
void speakEnglish()
{
    static test::Translations *english = nullptr;
    english = new test::Translations(QString());
    qAddPostRoutine([] { delete english; });
}
Q_COREAPP_STARTUP_FUNCTION(speakEnglish)

// And they run with the toolkit as the program sets it up.
void settle()
{
    test::settleToolkit();
}
Q_COREAPP_STARTUP_FUNCTION(settle)

// Waits until the window is active and a control of it has the keyboard. On
// Wayland that comes a moment after the window is exposed, when the
// compositor says so; Qt 6.4 cannot wait for it there.
bool activated(QWidget *window)
{
    return QTest::qWaitFor([window] { return window->isActiveWindow() && QApplication::focusWidget(); }, patience);
}

// A user answers a dialog once it is there and has the keyboard. One closed
// sooner, before Qt has taken in that the display server gave it the keyboard,
// leaves Qt 6.4 on Wayland believing that no window has the keyboard when the
// compositor hands it back to the window under the dialog, and a click on it
// moves the keyboard out of the window's box as a click in that window would.
void awaitKeyboard(QWidget *dialog)
{
    // A dialog that opens, as a window that opens (see showActive).
    if (!test::displayServer().handsBackKeyboard())
        dialog->activateWindow();
    if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, patience))
        qFatal("the dialog “%s” did not get the keyboard", qPrintable(dialog->windowTitle()));
}

// What whenModal() waits for: each modal dialog that is still to open.
struct Waiting
{
    QPointer<QTimer> poll;
    const char *classname;
};
QList<Waiting> waiting;

int itemIndex(QComboBox *comboBox, const QString &item)
{
    const int index = comboBox->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        qFatal("no item %s in %s", qPrintable(item), qPrintable(comboBox->objectName()));
    return index;
}

// Key by key; a character without a key of its own arrives as a key event
// that carries only its text, as from an input method.
void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

bool showActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    // The one place where the setups differ: a window manager or a
    // compositor gives a window that opens the keyboard; on a bare X server
    // the test does.
    if (!test::displayServer().handsBackKeyboard())
        window->activateWindow();
    return activated(window);
}

void type(QWidget *field, const QString &text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        typeKeys(field, text);
}

void pick(QComboBox *comboBox, const QString &item)
{
    const int index = itemIndex(comboBox, item);
    QAbstractItemView *list = comboBox->view();
    // A Wayland compositor may dismiss a popup at once that opens for a key
    // it never saw (as a synthetic one), like a menu opened in the moment a
    // dialog hands the activation back: pressed again, it opens.
    const auto open = [list] { return list->window()->isVisible() && list->window()->windowHandle()->isExposed(); };
    for (int attempt = 0; attempt < 3 && !open(); ++attempt) {
        QTest::keyClick(comboBox, Qt::Key_Down, Qt::AltModifier);
        if (QTest::qWaitFor(open, patience / 4))
            break;
    }
    if (!open())
        qFatal("the list of %s did not open", qPrintable(comboBox->objectName()));
    QTest::keyClick(list, Qt::Key_Home);
    for (int step = 0; step < index; ++step)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
}

void pickWithMouse(QComboBox *comboBox, const QString &item)
{
    const int index = itemIndex(comboBox, item);
    QStyleOptionComboBox option;
    option.initFrom(comboBox);
    option.editable = true;
    const QRect arrow
        = comboBox->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, comboBox);
    QTest::mouseClick(comboBox, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView *list = comboBox->view();
    if (!QTest::qWaitForWindowExposed(list->window()))
        qFatal("the list of %s did not open", qPrintable(comboBox->objectName()));
    // The list ignores a release that comes sooner than a double click could.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect itemRect = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemRect.center());
}

void chooseMenu(QWidget *window, Qt::Key menu, Qt::Key item)
{
    // Access keys reach only the active window, which the program (or the
    // window manager) hands back after every dialog: the test does not.
    if (!activated(window))
        qFatal("the window did not become active");
    // A menu opened in the moment a dialog hands the activation back can be
    // closed again by that change's late events; pressed again, it opens.
    const auto menuOpen = [] { return QApplication::activePopupWidget() != nullptr; };
    for (int attempt = 0; attempt < 3; ++attempt) {
        QTest::keyClick(window, menu, Qt::AltModifier);
        if (QTest::qWaitFor(menuOpen, 500))
            break;
    }
    auto *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!open)
        qFatal("no menu opened");
    QTest::keyClick(open, item);
}

void whenModal(const std::function<void(QWidget *)> &answer, const char *classname)
{
    auto *poll = new QTimer(qApp);
    waiting.append({poll, classname});
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, classname] {
        // An answer waits for its dialog to have the keyboard; meanwhile the
        // next answer of the same kind must not take that dialog for its own.
        static QSet<const QWidget *> answering;
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->inherits(classname) && modal->isVisible() && !answering.contains(modal)) {
            poll->stop();
            poll->deleteLater();
            answering.insert(modal);
            answer(modal);
            answering.remove(modal);
        }
    });
    poll->start(10);
}

QString missedModal()
{
    for (const Waiting &watcher : std::as_const(waiting)) {
        if (!watcher.poll || !watcher.poll->isActive())
            continue;
        missed += (missed.isEmpty() ? QString() : QStringLiteral("; "))
            + QStringLiteral("no %1 opened").arg(QString::fromUtf8(watcher.classname));
        watcher.poll->stop();
        watcher.poll->deleteLater();
    }
    waiting.clear();
    return std::exchange(missed, QString());
}

// Types the name into the dialog's name field once it has the keyboard, as a
// user would: typed into a dialog without focus, a path leaves the folders it
// passes through selected in the dialog's list, and Enter opens one of those.
// Without `completion`, the name's completion list stays away: it fills from
// a background thread and may pop up at any moment, taking the next key.
QLineEdit *typeIntoNameField(QFileDialog *dialog, const QString &name, bool completion)
{
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!edit || (completion && !edit->completer()))
        qFatal("the file dialog has no name field with what the test needs");
    if (!completion)
        edit->setCompleter(nullptr);
    awaitKeyboard(dialog);
    if (!QTest::qWaitFor([edit] { return edit->hasFocus(); }, patience))
        qFatal("the file dialog's name field did not get the keyboard");
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    typeKeys(edit, name);
    return edit;
}

void typeFileName(QFileDialog *dialog, const QString &name)
{
    QTest::keyClick(typeIntoNameField(dialog, name, false), Qt::Key_Return);
}

void typeFileNameAndAccept(QFileDialog *dialog, const QString &name)
{
    typeIntoNameField(dialog, name, false);
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QPushButton *accept = buttons
        ? buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                          : QDialogButtonBox::Open)
        : nullptr;
    if (!accept)
        qFatal("the file dialog has no Open or Save button");
    QTest::mouseClick(accept, Qt::LeftButton);
}

void typeFileNameWithCompletion(QFileDialog *dialog, const QString &name)
{
    QAbstractItemView *list = typeIntoNameField(dialog, name, true)->completer()->popup();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, patience))
        qFatal("the name's completion list did not open");
    pressOnKeyboard({QStringLiteral("Return")});
}

void typeFileNameAndEnterOnKeyboard(QFileDialog *dialog, const QString &name)
{
    typeIntoNameField(dialog, name, true);
    pressOnKeyboard({QStringLiteral("Return")});
}

QString errorReportOf(const std::function<void()> &command)
{
    QString report;
    whenModal<QMessageBox>([&report](QMessageBox *box) {
        report = box->text();
        clickButton(box, "continueButton");
    });
    command();
    return report;
}

void pressOnKeyboard(const QStringList &keys)
{
    if (!testsupport::Desktop::current().press(keys))
        qFatal("the session's keyboard could not press %s", qPrintable(keys.join(u' ')));
}

void typeOnKeyboard(const QString &text)
{
    if (!testsupport::Desktop::current().type(text))
        qFatal("the session's keyboard could not type");
}

// An X window is known by its id. A Wayland client is told nothing of how
// the compositor knows its windows; there a window is known by its process,
// its title and its size (a file dialog and its boxes share their title).
bool keyboardIsOn(const QWidget *window)
{
    const std::optional<testsupport::DesktopWindow> focused = testsupport::Desktop::current().keyboardWindow();
    if (!focused)
        return false;
    if (testsupport::Desktop::current().wayland())
        return focused->pid == QCoreApplication::applicationPid() && focused->title == window->windowTitle()
            && QSize(focused->width, focused->height) == window->size();
    return focused->id == QByteArray::number(window->winId());
}

QString keyboardOwner()
{
    return testsupport::Desktop::current().keyboard();
}

void cancel(QFileDialog *dialog)
{
    awaitKeyboard(dialog);
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    if (!buttons)
        qFatal("the file dialog has no buttons");
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

// A click that did not close the message (a popup list of another window
// took it) is reported by missedModal(), and the message closed, so that the
// test fails where it is instead of waiting for an answer.
void closedBy(QMessageBox *box, QAbstractButton *button)
{
    const QPointer<QMessageBox> open(box);
    // As a user does, once the message has the keyboard (see awaitKeyboard);
    // one that a popup of another window keeps from it is clicked all the
    // same, so that the miss is reported below.
    if (!test::displayServer().handsBackKeyboard())
        box->activateWindow();
    [[maybe_unused]] const bool active
        = QTest::qWaitFor([&open] { return !open || QApplication::activeWindow() == open; }, patience / 4);
    if (!open)
        return;
    QTest::mouseClick(button, Qt::LeftButton);
    if (QTest::qWaitFor([&open] { return !open || !open->isVisible(); }, patience))
        return;
    QWidget *popup = QApplication::activePopupWidget();
    missed = QStringLiteral("a click on “%1” did not close the message “%2”; a %3 had it")
                 .arg(button->text(), open->text(),
                      popup ? QString::fromUtf8(popup->metaObject()->className()) : QStringLiteral("window"));
    open->reject();
}

void clickButton(QMessageBox *box, const char *name)
{
    auto *button = box->findChild<QPushButton *>(QString::fromUtf8(name));
    if (!button)
        qFatal("the message has no button %s", name);
    closedBy(box, button);
}

void answer(QMessageBox *box, bool yes)
{
    closedBy(box, box->button(yes ? QMessageBox::Yes : QMessageBox::No));
}

} // namespace uitest
