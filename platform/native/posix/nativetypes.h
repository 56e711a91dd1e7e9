#pragma once

#include <QByteArray>

#include <cerrno>
#include <sys/stat.h>

namespace test {

// The POSIX system's own types behind nativefile.h and newfile.h: a file
// descriptor, a path's bytes, an error number, an open folder, a mode; and
// what a new file is given of the file it replaces, that file's status.
using NativeHandle = int;
inline constexpr NativeHandle noNativeHandle = -1;
using NativeName = QByteArray;
using NativeError = int;
using NativeFolder = int;
using NativeMode = mode_t;
inline constexpr NativeMode defaultNativeMode = 0666;
using ReplacedFile = struct stat;
// A name that something has already.
inline constexpr NativeError alreadyThere = EEXIST;

} // namespace test
