#pragma once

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

    // Whether no application's window has the keyboard now. An X server and
    // Windows tell a program that; a Wayland compositor does not, and there
    // this is never true: the program leaves the keyboard to it.
    virtual bool keyboardUnclaimed() const = 0;
};

// The display server of this run's windows: Windows', or on other systems its
// X11 answer, its Wayland answer, or that of a platform without a display
// (Qt's offscreen platform), where nothing hands the keyboard back and
// nothing can be seen of it.
const DisplayServer &displayServer();

} // namespace test
