#pragma once

namespace test {

// What the windows ask of the toolkit, before its application object exists.
void prepareToolkit();

} // namespace test
