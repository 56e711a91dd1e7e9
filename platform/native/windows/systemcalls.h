#pragma once

#include <windows.h>

namespace test {

// The calls of Windows' own through which the writers put a file's bytes on
// the disk and give it its name, kept in a table that starts out with
// Windows' calls, as SQLite's layer for Windows keeps its own: a test puts a
// call of its own in, to make a write or a flush fail as a failing disk
// would, to look at a file as it is written, or to hold a file open in the
// moment before it is renamed or removed, as another program does. The
// writers' other calls are Windows' own.
struct SystemCalls
{
    decltype(&::WriteFile) writeFile = &::WriteFile;
    decltype(&::FlushFileBuffers) flushFileBuffers = &::FlushFileBuffers;
    decltype(&::MoveFileExW) moveFileEx = &::MoveFileExW;
    decltype(&::DeleteFileW) deleteFile = &::DeleteFileW;
};

// The table the writers call through.
SystemCalls &systemCalls();

} // namespace test
