#pragma once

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

Terminal terminalof(std::FILE *stream);

} // namespace test
