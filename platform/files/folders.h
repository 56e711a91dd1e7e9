#pragma once

#include <QString>

namespace test {

// Makes the folder at `path` and any missing folders above it; nothing when
// it is there. Throws FileError with the system's reason.
void makeFolder(const QString &path);

// The folder at `path` if it is there, or else the nearest folder above it
// that is: where a folder made at `path` would take its room from. Throws
// FileError where a relative path cannot be followed (the working folder has
// been removed).
QString nearestFolder(const QString &path);

// Whether the file system of the folder at `path` (or of the nearest folder
// above it that exists) takes names that differ only in letter case for one,
// as far as can be told without writing there: vfat, exFAT, NTFS, SMB, HFS+,
// or a folder with ext4's or f2fs's case folding. Other file systems that
// fold case are found only by writing (see PlacedFiles).
bool foldsCaseAt(const QString &path);

} // namespace test
