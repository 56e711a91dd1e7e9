#include "x11displayserver.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace test {

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window that `window`'s property names, or none.
xcb_window_t windowIn(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

} // namespace

X11DisplayServer::X11DisplayServer(xcb_connection_t *connection)
    : m_connection(connection)
    , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
{ }

// The window manager names its own window on the root window, and that
// window names itself the same way (the freedesktop.org rule), so a stale
// name left by a window manager that has gone does not count.
xcb_window_t X11DisplayServer::windowManagerWindow() const
{
    const xcb_atom_t check = atomNamed(m_connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t own = windowIn(m_connection, m_root, check);
    return own != XCB_WINDOW_NONE && windowIn(m_connection, own, check) == own ? own : xcb_window_t(XCB_WINDOW_NONE);
}

bool X11DisplayServer::handsBackKeyboard() const
{
    return windowManagerWindow() != XCB_WINDOW_NONE;
}

xcb_window_t X11DisplayServer::inputFocus() const
{
    const std::unique_ptr<xcb_get_input_focus_reply_t, FreeReply> reply(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    return reply ? reply->focus : xcb_window_t(XCB_INPUT_FOCUS_NONE);
}

bool X11DisplayServer::keyboardUnclaimed() const
{
    const xcb_window_t focus = inputFocus();
    return focus == XCB_INPUT_FOCUS_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus == m_root
        || focus == windowManagerWindow();
}

bool X11DisplayServer::keyboardIsWith(quintptr window) const
{
    return window != 0 && inputFocus() == xcb_window_t(window);
}

} // namespace test
