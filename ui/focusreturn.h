#pragma once

#include <QPointer>
#include <QWidget>

namespace test {

// Hands the keyboard back, when a modal dialog has closed, to the window and
// the control that had it before the dialog opened. A desktop's window manager
// activates the window under a closing dialog; on an X server without one,
// nothing else does, and typed keys would go nowhere.
class FocusReturn
{
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_control;
};

} // namespace test
