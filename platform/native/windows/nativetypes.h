#pragma once

#include <string>

#include <windows.h>

namespace test {

// Windows' own types behind nativefile.h and newfile.h: a handle, a wide
// path, an error code, a folder's path; and what a new file is given of the
// file it replaces, that file's path and attributes. Windows' files have no
// mode of the POSIX kind.
using NativeHandle = HANDLE;
inline const NativeHandle noNativeHandle = INVALID_HANDLE_VALUE;
using NativeName = std::wstring;
using NativeError = DWORD;
using NativeFolder = std::wstring;
using NativeMode = int;
inline constexpr NativeMode defaultNativeMode = 0;
struct ReplacedFile
{
    std::wstring path;
    DWORD attributes;
};
// A name that something has already.
inline constexpr NativeError alreadyThere = ERROR_ALREADY_EXISTS;

} // namespace test
