#pragma once

// The display session a test drives from outside the program, as a user's
// keyboard and window manager do: on X, through the X server (xdotool and the
// window manager's own requests); on Wayland, through the compositor (sway's
// IPC, and a virtual keyboard that wtype types on); on Wine's desktop,
// through the X server for the keys and through Wine for its windows. Which
// one is given by QUORVANE_WINE_DESKTOP, else by QT_QPA_PLATFORM, as
// scripts/with-display sets it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace testsupport {

// A top-level window on screen.
struct DesktopWindow
{
    QByteArray id; // the X window, or the compositor's id of the window
    QString title;
    qint64 pid = 0;
    // The size of its contents, without the frame around them.
    int width = 0;
    int height = 0;
};

class Desktop
{
public:
    virtual ~Desktop() = default;

    // The session of this test run.
    static Desktop &current();

    virtual bool wayland() const = 0;
    // Whether something hands the keyboard back when a window closes: a
    // window manager on X, the compositor on Wayland, Windows under Wine.
    virtual bool managed() const = 0;
    // Whether a window's `pid` is the process the test started (not under
    // Wine, whose processes have numbers of their own).
    virtual bool knowsProcesses() const { return true; }

    // Keys on the session's own keyboard, each in xdotool's spelling
    // ("Return", "alt+y", "shift+Tab"), sent wherever the session sends keys.
    virtual bool press(const QStringList &keys) = 0;
    virtual bool type(const QString &text) = 0;

    // The windows on screen with exactly that title, oldest first.
    virtual QList<DesktopWindow> windows(const QString &title) = 0;
    // The window the session sends keys to now, if any.
    virtual std::optional<DesktopWindow> keyboardWindow() = 0;
    // Gives the window the keyboard, as a click on it would.
    virtual bool focus(const DesktopWindow &window) = 0;
    // What the window's close box does.
    virtual bool closeBox(const DesktopWindow &window) = 0;

    // Says where the keys go now, for a message when a step fails.
    QString keyboard();
};

} // namespace testsupport
