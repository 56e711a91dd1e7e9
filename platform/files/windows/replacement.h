#pragma once

#include <QString>

#include <string>

#include <windows.h>

namespace test {

// Puts the complete file `replacement` in the place of the file `target`:
// ReplaceFile, which keeps the old file's security; its attributes (hidden,
// system, archive) the new file is given before, as Windows gives them,
// so that they hold wherever ReplaceFile does not keep them. A file that
// another program holds open is found out first: Windows replaces no open
// file, and would find that out only halfway. 0, or the error code.
DWORD replacefile(const std::wstring &target, const std::wstring &replacement, DWORD attributes);

// Whether the error says that another program holds the file open.
bool heldopen(DWORD error);

// The reason that says so, in the user's words, with Windows' own.
QString heldopenreason(DWORD error);

} // namespace test
