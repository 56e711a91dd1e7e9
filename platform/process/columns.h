#pragma once

#include <QString>
#include <QStringView>

namespace test {

// How many columns of a terminal a text takes: two for each character of
// the East Asian wide scripts (Japanese, Chinese, Korean), none for a mark
// that combines with the character before it, one for every other.
int columnsOf(QStringView text);

// A paragraph laid out in lines of at most `width` columns, broken where the
// language allows a break (between words; in Japanese between most
// characters; never after a hyphen, so that an option such as "--check"
// stays whole), each line ended by "\n": the first line begins with `lead`,
// every other with as many blanks. A line break in the paragraph is kept;
// a word longer than a line stands alone on its line.
QString wrapped(const QString &lead, const QString &paragraph, int width = 78);

} // namespace test
