#pragma once

namespace test {

// What the display server does for the program's windows, where an X server
// and a Wayland compositor differ: who hands the keyboard back when a dialog
// closes, and whether the program can see where the keyboard is. Ask once
// the application object exists.
class DisplayServer
{
public:
    virtual ~DisplayServer() = default;

    // Whether something other than the program gives the keyboard to the
    // window under a dialog or a message that closes: a window manager on an
    // X server, a Wayland compositor always. On an X server without a window
    // manager (a bare test server, a kiosk) nothing does, and the program
    // must, or typed keys go nowhere.
    virtual bool handsbackkeyboard() const = 0;

    // Whether no application's window has the keyboard now. Only an X server
    // tells a client that; elsewhere this is never true, and the program
    // leaves the keyboard to the display server.
    virtual bool keyboardunclaimed() const = 0;
};

// The display server of this run's windows: its X11 answer, its Wayland
// answer, or that of a platform without a display (Qt's offscreen platform),
// where nothing hands the keyboard back and nothing can be seen of it.
const DisplayServer &displayserver();

} // namespace test
