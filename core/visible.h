#pragma once

#include <QString>

namespace test {

// Whether a character shows nothing where it stands, or shows as what it is
// not: a control character (NUL), a format character (a byte-order mark, a
// zero-width space), a space other than the plain one (a no-break space, which
// looks like it), a line or paragraph separator (which a viewer takes for a
// line end).
bool hiddenCharacter(char32_t point);

// How a message names such a character: "<U+FEFF>".
QString characterName(char32_t point);

// `text` as it can be read in a message: each hidden character is named, as
// in "<U+FEFF>".
QString visible(const QString &text);

} // namespace test
