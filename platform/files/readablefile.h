#pragma once

#include <QString>

namespace test {

// A regular file opened to be read from its start. Only a regular file
// opens: a folder, a device or a pipe is refused, and opening never waits
// for a writer.
class ReadableFile
{
public:
    // Throws FileError naming the file and the reason.
    explicit ReadableFile(const QString &path);
    ~ReadableFile();
    ReadableFile(const ReadableFile &) = delete;
    ReadableFile &operator=(const ReadableFile &) = delete;

    // Up to `size` bytes; 0 at the end. Throws FileError.
    qsizetype read(char *into, qsizetype size);

private:
    QString m_path;
    qintptr m_handle; // the operating system's: a descriptor, or a handle
};

} // namespace test
