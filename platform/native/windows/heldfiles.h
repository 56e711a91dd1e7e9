#pragma once

#include <QString>

#include <functional>
#include <string>

#include <windows.h>

namespace test {

// Files that another program holds open for a moment. On Windows a virus
// scanner, the search indexer, a sync client (OneDrive) and the viewer that
// shows a file all open files: one just written, or one about to be
// replaced, and let go of it within a second. Meanwhile Windows refuses to
// rename, replace or delete the file: a sharing or lock violation, or
// "Access is denied" where the holder shares the file for deleting.

// Whether `error`, met on the file at `path`, says that another program has
// it open. A file that may not be changed (read-only, or by its permissions)
// is told from one that is open: it is "Access is denied" only where the
// file may be deleted, which Windows refuses then only for a file held open.
bool heldOpen(DWORD error, const std::wstring &path);

// The reason that says so, in the user's words, with Windows' own.
QString heldOpenReason(DWORD error);

// Why a file marked read-only is not replaced: what the user sees in its
// properties, not Windows' "Access is denied".
QString readOnlyReason();

// Runs `call` (0, or an error code) and, only where it failed because
// another program holds the file at `path` open, again after a growing wait,
// as SQLite waits: up to ten times more, 25 ms longer each time, 1.375 s in
// all, until it succeeds or fails otherwise. Its last error code, or 0.
DWORD whileHeld(const std::wstring &path, const std::function<DWORD()> &call);

// Removes the empty folder at `folder`, waiting as whileHeld() does while
// it still lists a file that was removed while another program had it open:
// Windows keeps such a file until that program lets go. 0, or the error code.
DWORD removeFolderWhileHeld(const std::wstring &folder);

} // namespace test
