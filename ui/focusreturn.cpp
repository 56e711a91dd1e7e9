#include "focusreturn.h"

#include "displayserver.h"

#include <QApplication>
#include <QTimer>

#include <memory>

namespace test {

namespace {

int lateLooks = 0;

// Counts a look again from when it is planned until it has been made, or
// will never be because its window went first.
struct LateLook
{
    LateLook() { ++lateLooks; }
    ~LateLook() { --lateLooks; }
    LateLook(const LateLook &) = delete;
    LateLook &operator=(const LateLook &) = delete;
};

void handBack(QWidget *window, QWidget *control)
{
    window->activateWindow();
    if (control && control->window() == window)
        control->setFocus(Qt::ActiveWindowFocusReason);
}

// Where a window manager runs, a moment after the dialog closed.
void lookAgain(QWidget *window, QWidget *control)
{
    // Not to a window that a dialog opened since then stands over.
    const QWidget *modal = QApplication::activeModalWidget();
    if (!window || !window->isVisible() || (modal && modal != window) || QApplication::activeWindow())
        return;
    if (displayServer().keyboardUnclaimed()) {
        handBack(window, control);
    } else if (displayServer().keyboardIsWith(window->winId())) {
        // The window manager gave it the keyboard, and Qt did not take that
        // in (a busy window manager that moved the keyboard twice): the
        // window is told, so that its shortcuts and its focused control work.
        QApplication::setActiveWindow(window);
        if (control && control->window() == window)
            control->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace

FocusReturn::FocusReturn()
    : m_window(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow())
    , m_control(QApplication::focusWidget())
{ }

FocusReturn::~FocusReturn()
{
    if (!m_window || !m_window->isVisible())
        return;
    const DisplayServer &server = displayServer();
    if (!server.handsBackKeyboard()) {
        handBack(m_window, m_control);
        return;
    }
    if (!server.showsKeyboard())
        return;
    QTimer::singleShot(
        windowManagerTime, m_window,
        [window = m_window, control = m_control, look = std::make_shared<LateLook>()] { lookAgain(window, control); });
}

int FocusReturn::lateLooksPending()
{
    return lateLooks;
}

} // namespace test
