#pragma once

#include <QString>

namespace test {

// Makes the folder at `path` and any missing folders above it; nothing when
// it is there. Throws FileError with the system's reason.
void makefolder(const QString &path);

// The folder at `path` if it is there, or else the nearest folder above it
// that is: where a folder made at `path` would take its room from.
QString nearestfolder(const QString &path);

} // namespace test
