#pragma once

#include <QByteArray>
#include <QByteArrayView>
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
// user's locale on POSIX systems; in UTF-8 on Windows, which files and pipes
// get there.
QByteArray streamText(const QString &text);

// Writes `bytes` (streamText()'s, or the button code) to the stream, all of
// them; false, with errno set where the system gives a reason, where they
// could not be. On Windows a console gets them as the text they are, in its
// own wide calls, so that nothing of the console (its code page, its modes)
// is changed for them, and what it shows is right whatever its code page.
bool writeStream(std::FILE *stream, QByteArrayView bytes);

} // namespace test
