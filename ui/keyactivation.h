#pragma once

#include <QObject>

namespace test {

// Makes the window that a key reaches Qt's active window, where Qt has no
// window of the program active yet. Qt 6.4's Wayland platform activates the
// window that the compositor gave the keyboard only after a round trip to
// the compositor; keys typed ahead of that (at once after a dialog closed, or
// while the program was busy) reach the window's focused control but not its
// menus' access keys and shortcuts (Alt+F, Ctrl+S), which act in the active
// window only, and so would be lost. A display
// server sends keys only to the window that has the keyboard: a key is as
// sure a sign of that as the activation itself.
class KeyActivation : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace test
