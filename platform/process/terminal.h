#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace test {

// What a stream that a person may be watching can show.
struct Terminal
{
    // The stream is a terminal (a console), not a pipe or a file.
    bool shown = false;
    // A line on it can be redrawn in place and cleared to its end by the
    // escape codes that every terminal emulator takes; a dumb terminal
    // (TERM=dumb: Emacs shells, some CI logs) takes only a carriage return.
    bool escapes = false;
};

Terminal terminalOf(std::FILE *stream);

// The bytes of a text for the standard streams: in the encoding of the
// user's locale on POSIX systems; in UTF-8 on Windows, whose console the
// program sets to UTF-8 (prepareProcess()), and which files and pipes get.
QByteArray streamText(const QString &text);

} // namespace test
