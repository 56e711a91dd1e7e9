#pragma once

#include <QString>

namespace test {

// What the display server does for the program's windows, where an X server,
// a Wayland compositor and Windows differ: who hands the keyboard back when a
// dialog closes, and whether the program can see where the keyboard is. Ask
// once the application object exists.
class DisplayServer
{
public:
    virtual ~DisplayServer() = default;

    // Whether something other than the program gives the keyboard to the
    // window under a dialog or a message that closes: a window manager on an
    // X server, a Wayland compositor and Windows always. On an X server
    // without a window manager (a bare test server, a kiosk) nothing does,
    // and the program must, or typed keys go nowhere.
    virtual bool handsBackKeyboard() const = 0;

    // Whether the program can see which window has the keyboard: an X server
    // and Windows tell a program that; a Wayland compositor does not, and the
    // program leaves the keyboard to it.
    virtual bool showsKeyboard() const = 0;

    // Whether no application's window has the keyboard now; never where the
    // display server does not show it.
    virtual bool keyboardUnclaimed() const = 0;

    // Whether the display server sends the keyboard to the window of that
    // native id now (QWidget::winId()); never where it does not show it.
    virtual bool keyboardIsWith(quintptr window) const = 0;

    // Whether the toolkit's clipboard forgets the data the program gave it,
    // without freeing it, once newer data takes its place, and when the
    // program ends: Qt 6.4's does on Wayland. Nobody can paste from a Wayland
    // client that has ended; an X server's clipboard manager, and Windows,
    // keep what the program copied.
    virtual bool forgetsClipboardData() const = 0;

    // Whether the system's own file dialogs are the program's: Windows', which
    // its users know (their side bar, the folders they keep). Elsewhere the
    // program shows Qt's own, the same on every desktop.
    virtual bool usesSystemFileDialogs() const = 0;

    // Whether the toolkit's own teardown of its connection to the display
    // server can wait for ever, or fail, so that the process ends without it
    // once the windows are closed, before they are destroyed (endProcess()).
    // Qt 6.4's Wayland platform reads the connection on two threads besides
    // the main one; told to stop just after the main thread has prepared a
    // read for it, the first leaves that read pending, and the second then
    // waits for it in wl_display_read_events() for as long as the process
    // lives. And a window destroyed while those
    // threads still handle its last events can crash the process (a freed
    // proxy, a mutex destroyed while held). Nothing of that teardown outlives
    // the process: the compositor forgets a client that has gone.
    virtual bool teardownMayHang() const = 0;
};

// The display server of this run's windows: Windows', or on other systems its
// X11 answer, its Wayland answer, or that of a platform without a display
// (Qt's offscreen platform), where nothing hands the keyboard back and
// nothing can be seen of it.
const DisplayServer &displayServer();

// Where a file dialog opens before anything was chosen in it: where the
// system's own dialogs open for a program that names no folder (the user's
// Documents on Windows), and the home folder elsewhere.
QString firstDialogFolder();

} // namespace test
