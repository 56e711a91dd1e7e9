#include "displayserver.h"

#include <QStandardPaths>

#include <windows.h>

namespace test {

namespace {

// Windows gives the keyboard to the window under a dialog or a message that
// closes itself; and it tells a program which window is in the foreground,
// so that one can see when no window is (a window manager under Wine that
// lost track, as X11's can).
class WindowsDisplayServer : public DisplayServer
{
public:
    bool handsBackKeyboard() const override { return true; }
    bool showsKeyboard() const override { return true; }
    bool keyboardUnclaimed() const override
    {
        const HWND foreground = ::GetForegroundWindow();
        return foreground == nullptr || foreground == ::GetDesktopWindow() || foreground == ::GetShellWindow();
    }
    bool keyboardIsWith(quintptr window) const override
    {
        return window != 0 && ::GetForegroundWindow() == reinterpret_cast<HWND>(window);
    }
    bool forgetsClipboardData() const override { return false; }
    bool usesSystemFileDialogs() const override { return true; }
    bool teardownMayHang() const override { return false; }
};

} // namespace

const DisplayServer &displayServer()
{
    static const WindowsDisplayServer server;
    return server;
}

QString firstDialogFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace test
