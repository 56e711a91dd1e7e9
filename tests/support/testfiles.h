#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <string>

namespace testsupport {

// The lines joined as a text file: every line ended by CR LF.
QByteArray crlf(std::initializer_list<const char *> lines);

QByteArray readbytes(const QString &path);

// The bytes of an example file in tests/data.
QByteArray golden(const char *name);
void writebytes(const QString &path, const QByteArray &bytes);

// The names in a folder, hidden ones included, so a stray temporary file shows.
QStringList entries(const QString &folder);

// Runs `job` in a child process whose files cannot grow past `limit` bytes,
// the way a full disk stops a write (SIGXFSZ is ignored, so the write fails
// with an error instead of killing the process). This holds for root too.
// Returns the text that `job` returned in the child.
std::string withfilesizelimit(long limit, const std::function<std::string()> &job);

} // namespace testsupport
