#pragma once

#include <QString>

namespace test {

// `text` as it can be read in a message: each character that shows nothing
// (a control character such as NUL, a byte-order mark, a zero-width space)
// is named, as in "<U+FEFF>".
QString visible(const QString &text);

} // namespace test
