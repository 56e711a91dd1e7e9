#pragma once

#include <QString>

namespace test {

// A file to read from its start more than once, always as it was when first
// read. It is read where it is only once: as it is read, it is kept in a
// temporary copy of the program's own that vanishes with the program, and
// every later reading reads that copy. So a pipe can be read again, and a
// file that another program changes in the meantime (an editor saving it) is
// still read as one version. Where the system has unnamed files, the copy
// takes room on the file system of a folder the caller names, not in the
// temporary folder, which many systems keep in memory; elsewhere (vfat,
// exFAT, many network file systems, Windows) it is kept in the temporary
// folder.
class RereadableFile
{
public:
    // Keeps the copy on the file system of `copyFolder`. Throws FileError.
    RereadableFile(const QString &path, const QString &copyFolder);
    // Standard input, whatever it is (a file, a pipe, a terminal, a socket),
    // named so in messages.
    struct StandardInput
    { };
    RereadableFile(StandardInput, const QString &copyFolder);
    ~RereadableFile();
    RereadableFile(const RereadableFile &) = delete;
    RereadableFile &operator=(const RereadableFile &) = delete;

    // Starts a new reading from the start.
    void rewind();
    // Up to `size` bytes of the current reading; 0 at the end. Throws FileError.
    qsizetype read(char *into, qsizetype size);

private:
    void begin(const QString &copyFolder);
    [[noreturn]] void fail(const QString &reason) const;

    QString m_path; // empty for standard input
    qintptr m_file; // the operating system's handles
    qintptr m_copy = -1;
    bool m_copying = true;
    bool m_begun = false;
    qint64 m_offset = 0;
};

} // namespace test
