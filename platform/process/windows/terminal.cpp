#include "terminal.h"

#include <io.h>
#include <windows.h>

namespace test {

// A console shows the progress; it redraws a line by escape codes once asked
// to (Windows 10 and later), and otherwise by a carriage return alone.
Terminal terminalOf(std::FILE *stream)
{
    Terminal terminal;
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    DWORD mode = 0;
    terminal.shown = handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode);
    terminal.escapes = terminal.shown
        && ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING)
            || ::SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING));
    return terminal;
}

QByteArray streamText(const QString &text)
{
    return text.toUtf8();
}

} // namespace test
