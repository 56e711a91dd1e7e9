#pragma once

#include <QString>

#include <string>

#include <windows.h>

namespace test {

// Gives the new file `replacement` what the file `target` keeps on Windows
// when it is replaced: its attributes (hidden, system, archive; `attributes`
// are the target's) and, where it has permissions of its own, those. Called
// while the new file is still open to its writer alone, before anything is
// written into it, so that nobody its permissions shut out can open it with
// the folder's meanwhile and read what it then holds.
void keepWhatReplacedKeeps(const std::wstring &target, const std::wstring &replacement, DWORD attributes);

// Puts the complete file `replacement` in the place of the file `target`, in
// one step (one rename, which NTFS journals): the old file or the new one is
// there, whatever stops the program. The new file is given again what the
// old one keeps (keepWhatReplacedKeeps()), which may have changed since it
// was made. Windows replaces no file that
// another program holds open: one that is held for a moment is waited for
// (whileHeld()), one held for longer is found out before the rename is
// tried. `flags` are MoveFileEx's besides replacing (MOVEFILE_WRITE_THROUGH).
// 0, or the error code.
DWORD replaceFile(const std::wstring &target, const std::wstring &replacement, DWORD attributes, DWORD flags);

// Makes the names in the folder at `folder` durable, as far as its file
// system can be asked to: what was renamed there survives a power loss. A
// file system that offers no way to flush a folder (FAT, a network share)
// has its names written by the time the rename returned. 0, or the error
// code.
DWORD flushFolder(const std::wstring &folder);

} // namespace test
