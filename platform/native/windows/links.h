#pragma once

#include <string>

#include <windows.h>

namespace test {

// Whether a reparse point of that tag makes its file or folder a link to
// another: a symbolic link or a junction (a mount point). Other tags mark
// ordinary files that a driver keeps in its own way: OneDrive's files kept in
// the cloud, deduplicated files, Windows' own app links, which are read and
// replaced as any file is.
bool isLinkTag(DWORD tag);

// Whether what is at `path`, with those attributes, is such a link.
bool isLink(const std::wstring &path, DWORD attributes);

} // namespace test
