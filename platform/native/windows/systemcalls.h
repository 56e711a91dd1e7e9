#pragma once

#include <windows.h>

namespace test {

// The calls of Windows' own that the writers make on files and folders, kept
// in a table that starts out with Windows' calls, as SQLite's layer for
// Windows keeps its own: a test puts a call of its own in, to make a call
// fail at a given use as a failing disk would, or to hold a file open in the
// moment before it is renamed, as another program does.
struct SystemCalls
{
    decltype(&::CreateFileW) createFile = &::CreateFileW;
    decltype(&::WriteFile) writeFile = &::WriteFile;
    decltype(&::FlushFileBuffers) flushFileBuffers = &::FlushFileBuffers;
    decltype(&::MoveFileExW) moveFileEx = &::MoveFileExW;
    decltype(&::DeleteFileW) deleteFile = &::DeleteFileW;
    decltype(&::CreateDirectoryW) createDirectory = &::CreateDirectoryW;
    decltype(&::RemoveDirectoryW) removeDirectory = &::RemoveDirectoryW;
};

// The table the writers call through.
SystemCalls &systemCalls();

} // namespace test
