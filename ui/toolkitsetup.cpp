#include "toolkitsetup.h"

#include "keyactivation.h"

#include <QGuiApplication>

namespace test {

void prepareToolkit()
{
    // The menu bar stays in the window, where the layout puts it, on every
    // desktop; a desktop's global menu bar would take it out. Asking for one
    // would also open a connection to the desktop's message bus at start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

void settleToolkit()
{
    // Qt 6.4's Wayland platform asks the compositor to activate the focused
    // window again each time the focused control in it changes, with a token
    // that the compositor grants a moment later. A dialog opened in that
    // moment (Enter in one dialog, Ctrl+S at once) gets the keyboard, and
    // then loses it to the window under it, which the late token activates:
    // the keys meant for the dialog go to a window it blocks. The window has
    // the keyboard already when a control in it takes the focus, so nothing
    // is lost without that request. It is the one connection Qt makes from
    // that signal to the application itself; where there is none (every
    // other platform, later Qt), this does nothing.
    QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
    qApp->installEventFilter(new KeyActivation(qApp));
}

} // namespace test
