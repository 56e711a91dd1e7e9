#pragma once

#include "descriptor.h"

#include <QString>

namespace test {

// A file to read from its start more than once, always as it was when first
// read. It is read where it is only once: as it is read, it is kept in an
// unnamed temporary file that vanishes with the program, and every later
// reading reads that copy. So a pipe can be read again, and a file that
// another program changes in the meantime (an editor saving it) is still
// read as one version.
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
    Descriptor m_copy;
    bool m_copying = true;
    bool m_begun = false;
    qint64 m_offset = 0;
};

} // namespace test
