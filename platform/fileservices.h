#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace test {

// Replaces the file at `path` with `bytes`. The new contents are written
// beside the old file and take its place only once complete and synced, so a
// failure leaves the previous file exactly as it was and nothing else behind.
// Throws FileError.
void writefile(const QString &path, const QByteArray &bytes);

// Reads the first `count` lines of the text file at `path`, and nothing after
// them. A leading byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE (the
// mark is not part of the text); without one the file is UTF-8. Lines end at
// CR LF, CR or LF; the last line needs no line end. Bytes that are not valid
// in the encoding become U+FFFD. Returns fewer lines when the file has fewer.
// Throws FileError.
QStringList readlines(const QString &path, int count);

// The same reading over bytes already in memory.
QStringList decodelines(const QByteArray &bytes, int count);

} // namespace test
