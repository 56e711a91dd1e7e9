#pragma once

#include "descriptor.h"

#include <QString>

namespace test {

// A file to read from its start more than once. A regular file is read where
// it is; anything else (a pipe, a device) is kept, as it is first read, in an
// unnamed temporary file that vanishes with the program, and read again from
// there.
class RereadableFile
{
public:
    // Throws FileError.
    explicit RereadableFile(const QString &path);

    // Starts a new reading from the start.
    void rewind();
    // Up to `size` bytes of the current reading; 0 at the end. Throws FileError.
    qsizetype read(char *into, qsizetype size);

private:
    QString m_path;
    Descriptor m_file;
    Descriptor m_copy; // of a stream
    bool m_copying = false;
    bool m_begun = false;
    qint64 m_offset = 0;
};

} // namespace test
