#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>

namespace testsupport {

// The lines joined as a text file: every line ended by CR LF.
QByteArray crlf(std::initializer_list<const char *> lines);

QByteArray readBytes(const QString &path);

// The bytes of an example file in tests/data.
QByteArray golden(const char *name);
void writeBytes(const QString &path, const QByteArray &bytes);

// The names in a folder, hidden ones included, so a stray temporary file shows.
QStringList entries(const QString &folder);

} // namespace testsupport
