#pragma once

#include <QString>

namespace test {

// Has the desktop open the document at `path` (a name without folder is
// sought in the current directory) with the application associated with its
// type. Starts xdg-open with the absolute path as its one argument, without a
// shell, and does not wait. Throws FileError when the document does not exist
// or nothing can open it.
void opendocument(const QString &path);

} // namespace test
