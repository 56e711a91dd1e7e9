#include "displayserver.h"

namespace test {

namespace {

// Windows gives the keyboard to the window under a dialog or a message that
// closes itself, and tells a program nothing of other programs' windows.
class WindowsDisplayServer : public DisplayServer
{
public:
    bool handsbackkeyboard() const override { return true; }
    bool keyboardunclaimed() const override { return false; }
};

} // namespace

const DisplayServer &displayserver()
{
    static const WindowsDisplayServer server;
    return server;
}

} // namespace test
