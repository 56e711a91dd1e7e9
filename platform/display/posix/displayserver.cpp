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

// A display server that tells a client nothing of other clients' windows
// or of where the keyboard is: a Wayland compositor, which gives the
// keyboard to the window under a closing dialog itself; or no display, where
// windows are activated by the program alone.
class UntoldDisplayServer : public DisplayServer
{
public:
    explicit UntoldDisplayServer(bool wayland)
        : m_wayland(wayland)
    { }
    bool handsBackKeyboard() const override { return m_wayland; }
    bool showsKeyboard() const override { return false; }
    bool keyboardUnclaimed() const override { return false; }
    bool keyboardIsWith(quintptr) const override { return false; }
    bool forgetsClipboardData() const override { return m_wayland; }
    bool usesSystemFileDialogs() const override { return false; }
    bool teardownMayHang() const override { return m_wayland; }

private:
    bool m_wayland;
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
    return std::make_unique<UntoldDisplayServer>(QGuiApplication::platformName().startsWith(u"wayland"_s));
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
