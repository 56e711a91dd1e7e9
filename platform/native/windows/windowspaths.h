#pragma once

#include <QString>

#include <optional>
#include <string>

#include <windows.h>

namespace test {

// What Windows makes of names and paths in its own way, which the services'
// Windows sources share: names it refuses, and which of its reparse points
// are links.

// Why Windows refuses `name` as the name of a file, or nothing where it
// takes it: a name it keeps for a device (CON, NUL, COM1, LPT1..., with any
// extension), a character no name may hold (<>:"/\|?* and control
// characters), or a name that ends in a dot or a blank, which Windows would
// quietly drop.
std::optional<QString> refusedName(const QString &name);

// Whether a reparse point of that tag makes its file or folder a link to
// another: a symbolic link or a junction (a mount point). Other tags mark
// ordinary files that a driver keeps in its own way: OneDrive's files kept in
// the cloud, deduplicated files, Windows' own app links, which are read and
// replaced as any file is.
bool isLinkTag(DWORD tag);

// Whether what is at `path`, with those attributes, is such a link.
bool isLink(const std::wstring &path, DWORD attributes);

} // namespace test
