#pragma once

#include <QStringList>

namespace test {

// Starts the program: creates the main window and runs it until it closes,
// then returns 0. Beyond the design, the `arguments` may give a button file
// (the desktop opens a .vok file so), which is loaded once the window is
// shown, as File > Load would load it, or ask for the help or the version,
// which are told instead of opening the window; arguments the program does
// not take are refused so, with status 2 (readStartArguments()).
int WinMain(const QStringList &arguments);

} // namespace test
