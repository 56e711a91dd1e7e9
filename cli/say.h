#pragma once

#include <QString>

#include <cstdio>

namespace test {

// One line of what quorvane-code tells the user.
inline void say(std::FILE *to, const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), to);
}

} // namespace test
