#include "focusreturn.h"

#include <QApplication>

namespace test {

FocusReturn::FocusReturn()
    : m_window(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow())
    , m_control(QApplication::focusWidget())
{ }

FocusReturn::~FocusReturn()
{
    if (!m_window || !m_window->isVisible())
        return;
    m_window->activateWindow();
    if (m_control && m_control->window() == m_window)
        m_control->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace test
