#pragma once

#include <QByteArray>
#include <QStringList>

namespace test {

// The most a text file may hold before the end of the lines read from it.
inline constexpr qsizetype maxTextBytes = 1024 * 1024;

// Reads the first `count` lines of the text file at `path`, and nothing after
// them. A leading byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE (the
// mark is not part of the text); without one the file is UTF-8. Lines end at
// CR LF, CR or LF; the last line needs no line end. Bytes that are not valid
// in the encoding become U+FFFD. Returns fewer lines when the file has fewer.
// Throws FileError, also for what is not a regular file (a device, a pipe) and
// for a file whose first `count` lines hold more than maxTextBytes.
QStringList readLines(const QString &path, int count);

// The same reading over bytes already in memory, without the limit.
QStringList decodeLines(const QByteArray &bytes, int count);

} // namespace test
