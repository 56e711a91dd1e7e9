#pragma once

#include <QString>

#include <functional>

namespace test {

// Asks the desktop to open a document with the application associated with
// its type, without waiting for it. Throws when the document cannot be opened.
using DocumentOpener = std::function<void(const QString &path)>;

} // namespace test
