#pragma once

namespace test {

// What the windows ask of the toolkit, before its application object exists.
void prepareToolkit();

// What the windows ask of the toolkit once its application object exists,
// before any window is shown.
void settleToolkit();

} // namespace test
