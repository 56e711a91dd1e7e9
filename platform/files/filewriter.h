#pragma once

#include <QByteArray>
#include <QString>

namespace test {

// Puts `bytes` in the file at `path`, following symbolic links to the file
// they name.
//
// A regular file, or none yet, is replaced atomically: the new contents are
// written beside it, synced, and take its place only once complete, keeping
// its permissions, so a failure or a crash leaves the previous file exactly
// as it was. Where no file exists yet, the complete file appears under its
// name in one step; where one does, it stands under a temporary name
// (".NAME.quorvane-XXXXXX") only between being synced and taking the file's
// place.
//
// Something else that exists there (a device, a pipe) is written through in
// place, as a shell's redirection would, and is never replaced. A pipe that
// nothing reads is an error, not a wait; a socket, which cannot be opened as
// a file, is an error too. A path that names one of the program's open
// descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N) is written through
// that descriptor, at its position and in its mode, so that standard output
// redirected to a file (">> log.txt") keeps what the file held.
//
// The saved file's name is synced before it returns: once it has, a power
// loss keeps the new file.
//
// Throws FileError naming the file and the system's reason.
void writefile(const QString &path, const QByteArray &bytes);

} // namespace test
