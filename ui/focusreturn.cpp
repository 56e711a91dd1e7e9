#include "focusreturn.h"

#include "displayserver.h"

#include <QApplication>
#include <QTimer>

namespace test {

namespace {

void handBack(QWidget *window, QWidget *control)
{
    window->activateWindow();
    if (control && control->window() == window)
        control->setFocus(Qt::ActiveWindowFocusReason);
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
    if (!displayServer().handsBackKeyboard()) {
        handBack(m_window, m_control);
        return;
    }
    QTimer::singleShot(windowManagerTime, m_window, [window = m_window, control = m_control] {
        // Not to a window that a dialog opened since then stands over.
        const QWidget *modal = QApplication::activeModalWidget();
        if (window && window->isVisible() && (!modal || modal == window) && !QApplication::activeWindow()
            && displayServer().keyboardUnclaimed())
            handBack(window, control);
    });
}

} // namespace test
