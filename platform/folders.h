#pragma once

#include <QString>

namespace test {

// Makes the folder at `path` and any missing folders above it; nothing when
// it is there. Throws FileError with the system's reason.
void makefolder(const QString &path);

} // namespace test
