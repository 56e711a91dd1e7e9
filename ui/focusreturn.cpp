#include "focusreturn.h"

#include "displayserver.h"

#include <QApplication>
#include <QTimer>

namespace test {

namespace {

void handback(QWidget *window, QWidget *control)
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
    if (!displayserver().handsbackkeyboard()) {
        handback(m_window, m_control);
        return;
    }
    QTimer::singleShot(windowmanagertime, m_window, [window = m_window, control = m_control] {
        // Not to a window that a dialog opened since then stands over.
        const QWidget *modal = QApplication::activeModalWidget();
        if (window && window->isVisible() && (!modal || modal == window) && !QApplication::activeWindow()
            && displayserver().keyboardunclaimed())
            handback(window, control);
    });
}

} // namespace test
