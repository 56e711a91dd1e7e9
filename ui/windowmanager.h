#pragma once

namespace test {

// Whether a window manager runs on the desktop. It hands the keyboard to the
// window under a dialog or message that closes; on an X server without one
// (a bare test server, a kiosk), nothing does, and the program must.
bool windowmanagerruns();

// Whether no application's window has the keyboard: the X server's input
// focus is on its root window or on none, or on the window manager's own
// window, where a window manager parks it when it finds no window to give it.
bool keyboardunclaimed();

} // namespace test
