#pragma once

#include <QStringList>

namespace test {

// Starts the program: creates the main window and runs it until it closes.
// Beyond the design, a button file given as the first of the `arguments`
// (the desktop opens a .vok file so) is loaded once the window is shown, as
// File > Load would load it. The exit status is always 0.
int WinMain(const QStringList &arguments);

} // namespace test
