#pragma once

#include <QString>

#include <cstdio>

namespace test {

// One line of what quorvane-code tells the user.
inline void say(std::FILE *to, const QString &line)
{
    const QByteArray bytes = (line + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
}

} // namespace test
