#pragma once

#include <QPointer>
#include <QWidget>

namespace test {

// Hands the keyboard back, when a modal dialog has closed, to the window and
// the control that had it before the dialog opened, where nothing else does
// and typed keys would go nowhere.
//
// On an X server without a window manager, that is every time. Where a
// window manager runs, it activates the window under a closing dialog itself,
// and Qt puts the focus back on the control that had it; but when two
// dialogs close at once (an error report, then the file dialog under it), a
// busy window manager can lose track and give the keyboard to no window. So
// there it only looks again a moment later, and acts only if no window has the
// keyboard then: never over a window that another application opened
// meanwhile, and never twice with the window manager. Where the window
// manager did give the window the keyboard but Qt never heard of it (it moved
// the keyboard more than once), the window is made Qt's active one. A Wayland compositor
// always hands the keyboard back and shows no client where it is: there this
// leaves it to the compositor.
class FocusReturn
{
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

    // How long a window manager is given to hand the keyboard back.
    static constexpr int windowManagerTime = 300;

    // How many looks again are still to come: none once every dialog that
    // closed has had its keyboard handed back, or left to the window manager.
    static int lateLooksPending();

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_control;
};

} // namespace test
