#pragma once

#include "displayserver.h"

#include <xcb/xcb.h>

namespace test {

// The X server's answers, asked of it over Qt's own connection.
class X11DisplayServer : public DisplayServer
{
public:
    explicit X11DisplayServer(xcb_connection_t *connection);

    // Where a window manager runs.
    bool handsBackKeyboard() const override;
    bool showsKeyboard() const override { return true; }
    // The server's input focus is on its root window or on none, or on the
    // window manager's own window, where a window manager parks it when it
    // finds no window to give it.
    bool keyboardUnclaimed() const override;
    bool keyboardIsWith(quintptr window) const override;
    bool forgetsClipboardData() const override { return false; }
    bool usesSystemFileDialogs() const override { return false; }
    bool teardownMayHang() const override { return false; }

private:
    // The window the server sends the keyboard to, or none.
    xcb_window_t inputFocus() const;
    // The window manager's own window, or none.
    xcb_window_t windowManagerWindow() const;

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
};

} // namespace test
