/*
 * Reads, writes and lists files for tests, throwing when a file cannot be read or written in full.
 */
#include "testfiles.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace testsupport {

// {"a", ""} gives "a\r\n\r\n"; an empty list gives no bytes.
QByteArray crlf(std::initializer_list<const char *> lines)
{
    QByteArray bytes;
    for (const char *line : lines) {
        bytes.append(line);
        bytes.append("\r\n");
    }
    return bytes;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

QByteArray golden(const char *name)
{
    return readBytes(QStringLiteral(QUORVANE_TEST_DATA "/") + QString::fromUtf8(name));
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Opening this way empties an existing file first, and a short write counts as failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QStringList entries(const QString &folder)
{
    // QDir::System brings in pipes and broken links; sorting by name lets a test compare with a
    // fixed list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace testsupport
