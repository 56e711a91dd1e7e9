#pragma once

#include <QString>

namespace test {

// Has the desktop open the document at `path` (a name without folder is
// sought in the current directory) with the application it associates with
// the document's type, and does not wait for that application. Throws
// FileError when the document does not exist, when no application is set up
// for its type, or when the application cannot be started.
void openDocument(const QString &path);

} // namespace test
