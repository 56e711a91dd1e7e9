#pragma once

// Driving the real windows as a user does: typed keys, clicks, the menus'
// access keys, the lists of the combo boxes and the modal dialogs.
#include <QApplication>
#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QFileDialog;
class QMessageBox;

namespace uitest {

// How long a test waits, in milliseconds, for what a user sees at once (a
// window that becomes active, keys that arrive), on a busy machine running
// other suites beside it. Only a failure waits that long.
inline constexpr int patience = 20000;

// The child of `window` with that object name; stops the test run when the
// window has none, since every later step would be meaningless.
template<class Control> Control *control(const QWidget *window, const char *name)
{
    auto *found = window->findChild<Control *>(QString::fromUtf8(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

// Shows a new top-level window and waits until it has the keyboard; false
// when it never becomes active. A window manager gives it the keyboard; on an
// X server without one, this does, as nothing else would.
bool showActive(QWidget *window);

// Clicks into the field, selects what it holds and types `text`.
void type(QWidget *field, const QString &text);

// Opens the combo box's list from the keyboard and picks `item` with the
// arrow keys and Enter.
void pick(QComboBox *comboBox, const QString &item);

// Opens the combo box's list with a click on its arrow and clicks `item`.
void pickWithMouse(QComboBox *comboBox, const QString &item);

// Opens a menu of the window's menu bar with Alt and its access key, then
// chooses an item by its access key. The window must have the keyboard.
void chooseMenu(QWidget *window, Qt::Key menu, Qt::Key item);

// Runs `answer` on the next modal dialog of type Dialog once it is open (the
// action that opens it blocks in the dialog's own event loop). The wait
// begins at once and lasts, however slowly a busy machine gets through the
// dialogs before it; missedModal() ends every wait and reports the dialogs
// that never opened.
void whenModal(const std::function<void(QWidget *)> &answer, const char *classname);

template<class Dialog> void whenModal(const std::function<void(Dialog *)> &answer)
{
    whenModal([answer](QWidget *dialog) { answer(static_cast<Dialog *>(dialog)); },
              Dialog::staticMetaObject.className());
}

// What went wrong with the dialogs the test waited for, or empty. Called in
// every suite's cleanup.
QString missedModal();

// In an open file dialog: types the name (or a full path) and presses Enter.
void typeFileName(QFileDialog *dialog, const QString &name);
// In an open file dialog: types the name (or a full path) and clicks the
// dialog's Open or Save button.
void typeFileNameAndAccept(QFileDialog *dialog, const QString &name);
// In an open file dialog: types the name (or a full path) key by key with
// the name's completion list at work, waits for the list to offer its match,
// and presses Enter on the session's keyboard while the list is up.
void typeFileNameWithCompletion(QFileDialog *dialog, const QString &name);
// In an open file dialog: types the name (or a full path) key by key with
// the name's completion list at work, as a user does, and presses Enter on
// the session's keyboard at once, whether or not the list is up.
void typeFileNameAndEnterOnKeyboard(QFileDialog *dialog, const QString &name);
// Keys on the display session's own keyboard (in xdotool's spelling: "Tab",
// "alt+y"), which go wherever the session sends them: to the focused window,
// or to a window that holds the keyboard grab.
void pressOnKeyboard(const QStringList &keys);
void typeOnKeyboard(const QString &text);
// Whether the session sends keys to that window of the program now.
bool keyboardIsOn(const QWidget *window);
// Where the session sends keys now, for a message.
QString keyboardOwner();
// In an open file dialog: clicks Cancel.
void cancel(QFileDialog *dialog);
// The text of the error report that `command` brings up, answered with
// Continue; empty when none came.
QString errorReportOf(const std::function<void()> &command);
// In an open message box: clicks the button with that object name.
void clickButton(QMessageBox *box, const char *name);
// In an open question: clicks Yes or No.
void answer(QMessageBox *box, bool yes);

} // namespace uitest
