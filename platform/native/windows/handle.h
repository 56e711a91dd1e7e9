#pragma once

#include <QByteArrayView>
#include <QString>

#include <string>

#include <windows.h>

namespace test {

// A Windows handle, closed when it goes.
class FileHandle
{
public:
    FileHandle() = default;
    explicit FileHandle(HANDLE handle)
        : m_handle(handle)
    { }
    ~FileHandle();
    FileHandle(FileHandle &&other) noexcept
        : m_handle(other.release())
    { }
    FileHandle &operator=(FileHandle &&other) noexcept;
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;

    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    HANDLE release();
    // Closes now; the error code of a failed close, or 0.
    DWORD close();

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

// The path as Windows' wide calls take it: absolute, with backslashes, and
// with the prefix ("\\?\", "\\?\UNC\") that lets a path be longer than 260
// characters. Relative paths start from the working folder.
std::wstring widePath(const QString &path);

// The path again, as the user would type it (no prefix), for messages.
QString shownPath(const std::wstring &path);

// The folder that holds the file at `path` (a path widePath() made), and
// its name in it.
std::wstring folderOf(const std::wstring &path);
std::wstring nameOf(const std::wstring &path);

// Windows' wording of an error code ("Access is denied"), without its
// closing full stop.
QString reasonForError(DWORD error);

// Why a file marked read-only is not replaced: what the user sees in its
// properties, not Windows' "Access is denied".
QString readOnlyReason();

// Writes all of `bytes` at the handle's position. 0, or the error code.
DWORD writeAll(HANDLE handle, QByteArrayView bytes);

// `stem` followed by six random letters and digits.
std::wstring randomName(const std::wstring &stem);

} // namespace test
