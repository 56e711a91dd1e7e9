#include "displayserver.h"

#include <QDir>
#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include "x11displayserver.h"
#endif

#include <memory>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// A Wayland compositor gives the keyboard to the window under a closing
// dialog itself, and tells a client nothing of other clients' windows.
class WaylandDisplayServer : public DisplayServer
{
public:
    bool handsBackKeyboard() const override { return true; }
    bool showsKeyboard() const override { return false; }
    bool keyboardUnclaimed() const override { return false; }
    bool keyboardIsWith(quintptr) const override { return false; }
    bool forgetsClipboardData() const override { return true; }
    bool usesSystemFileDialogs() const override { return false; }
    bool teardownMayHang() const override { return true; }
};

// No display: windows are activated by the program alone.
class NoDisplayServer : public DisplayServer
{
public:
    bool handsBackKeyboard() const override { return false; }
    bool showsKeyboard() const override { return false; }
    bool keyboardUnclaimed() const override { return false; }
    bool keyboardIsWith(quintptr) const override { return false; }
    bool forgetsClipboardData() const override { return false; }
    bool usesSystemFileDialogs() const override { return false; }
    bool teardownMayHang() const override { return false; }
};

std::unique_ptr<DisplayServer> connectedDisplayServer()
{
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == u"xcb"_s) {
        if (const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            return std::make_unique<X11DisplayServer>(x11->connection());
    }
#endif
    // Every plugin of Qt's Wayland platform: "wayland", "wayland-egl" and the
    // others its integrations bring.
    if (QGuiApplication::platformName().startsWith(u"wayland"_s))
        return std::make_unique<WaylandDisplayServer>();
    return std::make_unique<NoDisplayServer>();
}

} // namespace

const DisplayServer &displayServer()
{
    // One per run: the platform is chosen once, when the application starts.
    static const std::unique_ptr<DisplayServer> server = connectedDisplayServer();
    return *server;
}

QString firstDialogFolder()
{
    return QDir::homePath();
}

} // namespace test
