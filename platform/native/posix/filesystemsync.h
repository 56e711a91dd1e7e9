#pragma once

#include <QByteArray>

namespace test {

// What POSIX systems have besides the promises of newfile.h, for the steps
// that put new files in place: naming an open file, a rename that never
// replaces, and whether one sync of a whole file system reaches its storage.

// Gives the file open as `fd` the name `name` in `folder`; fails with EEXIST
// when something has that name. False with errno set.
bool linkOpenFile(int fd, int folder, const QByteArray &name);

// Gives the file named `from` in `fromFolder` the name `to` in `toFolder`
// if nothing has that name yet, in one step. 0, EEXIST when something has
// it, or another error number.
int renameFree(int fromFolder, const QByteArray &from, int toFolder, const QByteArray &to);

// Whether one sync of the file system that holds `folder` (syncfs) makes
// every file written there durable. It does not where the file system passes
// it on to nothing that stores the files: FUSE (ntfs-3g, sshfs, rclone), SMB
// and 9p (as WSL shares Windows' drives) make a file durable only when that
// file is synced.
bool fileSystemSyncsFiles(int folder);

} // namespace test
