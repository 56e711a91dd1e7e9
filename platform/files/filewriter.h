#pragma once

#include <QByteArray>
#include <QString>

namespace test {

// Puts `bytes` in the file at `path`, following symbolic links to the file
// they name.
//
// A regular file, or none yet, is replaced atomically: the new contents are
// written beside it, made durable, and take its place only once complete,
// keeping its permissions and owner (on Windows its attributes and
// security), so a failure or a crash leaves the previous file exactly as it
// was. Where no file exists yet, the complete file appears under its name in
// one step; where one does, the new one stands under a temporary name beside
// it (".NAME.quorvane-XXXXXX") only until it takes the file's place. The
// saved file's name is made durable before it returns: once it has, a power
// loss keeps the new file.
//
// What each system has besides: on POSIX systems, something else that exists
// there (a device, a pipe) is written through in place, as a shell's
// redirection would, and is never replaced; a pipe that nothing reads is an
// error, not a wait, and so is a socket. A path that names one of the
// program's open descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N) is
// written through that descriptor, at its position and in its mode, so that
// standard output redirected to a file (">> log.txt") keeps what the file
// held. On Windows, a name that Windows keeps for a device (CON, NUL, COM1...)
// or refuses (a closing dot or blank, <>:"|?*) is refused, a read-only file
// is not replaced, a file that another program holds open for a moment is
// waited for and one held for longer is named as such, and the name is made
// durable by flushing the folder where its file system allows that (NTFS;
// elsewhere the rename is written when it returns); paths may be longer than
// 260 characters.
//
// Throws FileError naming the file and the system's reason.
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace test
