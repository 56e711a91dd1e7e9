#pragma once

namespace test {

// Starts the program: creates the main window and runs it until it closes.
// The command line is not read, and the exit status is always 0.
int WinMain();

} // namespace test
