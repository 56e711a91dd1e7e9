#pragma once

class QWidget;

namespace test {

// Escape closes the window, as it puts a dialog away: for the program's
// windows that hold nothing of the user's (About, the button code).
void closeOnEscape(QWidget *window);

} // namespace test
