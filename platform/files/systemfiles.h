#pragma once

#include <QString>

#include <filesystem>

// What the files' promises need of the operating system's own file calls,
// on its own handles (a descriptor, or a Windows handle). Each system's
// folder answers for it; the promises built on these calls are the same on
// every system.
namespace test::systemfiles {

// A path as the standard library's file system calls take it, and back;
// and the reason, in the system's words, of an error they give.
std::filesystem::path fsPath(const QString &path);
QString fromFsPath(const std::filesystem::path &path);
QString reasonOf(const std::error_code &error);

using NativeHandle = qintptr;
inline constexpr NativeHandle noHandle = -1;

// Why the last call that failed, failed, in the system's words.
QString lastError();

// Opens the file at `path` to read it. Where `regularOnly`, opening does not
// wait for a writer (a pipe would otherwise hold the program), and the
// caller refuses what is not a regular file. None where it cannot be opened.
NativeHandle openForReading(const QString &path, bool regularOnly);
// A handle of its own on standard input, whatever that is; noHandle where there
// is none.
NativeHandle openStandardInput();

enum class Kind { regular, folder, other };
// What the handle is open on; `failed` where that cannot be told.
Kind kindOf(NativeHandle handle, bool &failed);

// A file of the program's own to keep a copy in, that no other program sees
// under a name in `folder` and that goes when it is closed, whatever ends
// the program. noHandle where none can be made.
NativeHandle makeCopyFile(const QString &folder);

// Up to `size` bytes from where the handle is; 0 at the end, -1 on failure.
qsizetype read(NativeHandle handle, char *into, qsizetype size);
// Up to `size` bytes from `offset`, leaving where the handle is alone; 0 at
// the end, -1 on failure.
qsizetype readAt(NativeHandle handle, char *into, qsizetype size, qint64 offset);
// All of `size` bytes; false on failure.
bool write(NativeHandle handle, const char *bytes, qsizetype size);
void close(NativeHandle handle);

} // namespace test::systemfiles
