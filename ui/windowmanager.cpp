/*
 * Asks the X server, over Qt's own connection, whether a window manager runs and whether the
 * keyboard focus rests on no application's window. Both answers share one lookup that follows a
 * property from the root window to the manager's window. Each query waits for the server's reply,
 * and a failed one yields null or none instead of an error. Without an X11 connection the answers
 * are "runs" and "not unclaimed".
 */
#include "windowmanager.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// XCB allocates replies with malloc, so they must be released with free, not delete.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};

xcb_atom_t atomnamed(xcb_connection_t *connection, const char *name)
{
    // The 1 asks only for an existing atom: a name nobody has registered gives none and is not
    // created.
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window that `window`'s property names, or none.
xcb_window_t windowin(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    // An unset property still gets a reply, with type none and length 0; the length is in bytes,
    // and one window id takes 4.
    if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

// The connection belongs to Qt, so callers must not close it.
xcb_connection_t *x11connection()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootwindow(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The window manager's own window, which it names on the root window (the
// freedesktop.org rule: that window names itself the same way), or none.
xcb_window_t windowmanagerwindow(xcb_connection_t *connection)
{
    const xcb_atom_t check = atomnamed(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t own = windowin(connection, rootwindow(connection), check);
    // The second lookup rejects an id left behind by a manager that has exited: its window is
    // gone, or the id now belongs to a window that doesn't name itself.
    return own != XCB_WINDOW_NONE && windowin(connection, own, check) == own ? own : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace

bool windowmanagerruns()
{
    // Other desktops (Wayland) always have a compositor that manages windows;
    // Qt's offscreen platform for quick test runs has none.
    if (QGuiApplication::platformName() != u"xcb"_s)
        return QGuiApplication::platformName() != u"offscreen"_s && QGuiApplication::platformName() != u"minimal"_s;
    xcb_connection_t *connection = x11connection();
    return !connection || windowmanagerwindow(connection) != XCB_WINDOW_NONE;
}

bool keyboardunclaimed()
{
    xcb_connection_t *connection = x11connection();
    if (!connection)
        return false;
    const std::unique_ptr<xcb_get_input_focus_reply_t, FreeReply> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    if (!reply)
        return false;
    const xcb_window_t focus = reply->focus;
    // Without a manager the last comparison is against none, which the first has already covered.
    return focus == XCB_INPUT_FOCUS_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus == rootwindow(connection)
        || focus == windowmanagerwindow(connection);
}

} // namespace test
