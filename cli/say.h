#pragma once

#include "terminal.h"

#include <QString>

#include <cstdio>

namespace test {

// One line of what quorvane-code tells the user.
inline void say(std::FILE *to, const QString &line)
{
    writeStream(to, streamText(line + u'\n'));
}

// A count and what it counts: "1 file", "2 files".
inline QString counted(qint64 count, const QString &one, const QString &many)
{
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

} // namespace test
