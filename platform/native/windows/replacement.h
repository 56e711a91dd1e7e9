#pragma once

#include <QString>

#include <string>

#include <windows.h>

namespace test {

// Puts the complete file `replacement` in the place of the file `target`, in
// one step (one rename, which NTFS journals): the old file or the new one is
// there, whatever stops the program. The new file is first given what the
// old one keeps on Windows: its attributes (hidden, system, archive) and,
// where it has permissions of its own, those. A file that another program
// holds open is found out first: Windows replaces no open file. `flags` are
// MoveFileEx's besides replacing (MOVEFILE_WRITE_THROUGH). 0, or the error
// code.
DWORD replaceFile(const std::wstring &target, const std::wstring &replacement, DWORD attributes, DWORD flags);

// Whether the error says that another program holds the file open.
bool heldOpen(DWORD error);

// The reason that says so, in the user's words, with Windows' own.
QString heldOpenReason(DWORD error);

} // namespace test
