#pragma once

#include "terminal.h"

#include <QString>

#include <cstdio>
#include <limits>

namespace test {

// One line of what quorvane-code tells the user.
inline void say(std::FILE *to, const QString &line)
{
    writeStream(to, streamText(line + u'\n'));
}

// The count by which a counted text ("%1 file(s)", translated with tr()'s
// count) takes its language's form for `count`: the count itself, or past
// what an int holds a count with the same last nine digits that is neither
// 0 nor 1. The text shows the count itself as %1.
inline int formFor(qint64 count)
{
    return count <= std::numeric_limits<int>::max() ? int(count) : int(1'000'000'000 + count % 1'000'000'000);
}

} // namespace test
