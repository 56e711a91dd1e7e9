#include "terminal.h"

#include <QString>

#include <cerrno>
#include <io.h>
#include <windows.h>

namespace test {

namespace {

// The console that the stream writes to, if it writes to one.
HANDLE consoleOf(std::FILE *stream, DWORD &mode)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) ? handle : nullptr;
}

} // namespace

// A console shows the progress; it redraws a line by escape codes where the
// user's console takes them already (Windows Terminal, and consoles set so),
// and otherwise by a carriage return alone: nothing of the console is
// changed.
Terminal terminalOf(std::FILE *stream)
{
    Terminal terminal;
    DWORD mode = 0;
    terminal.shown = consoleOf(stream, mode) != nullptr;
    terminal.escapes = terminal.shown && (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    return terminal;
}

QByteArray streamText(const QString &text)
{
    return text.toUtf8();
}

bool writeStream(std::FILE *stream, QByteArrayView bytes)
{
    DWORD mode = 0;
    const HANDLE console = consoleOf(stream, mode);
    if (!console)
        return std::fwrite(bytes.data(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    // What the stream holds yet goes first.
    if (std::fflush(stream) != 0)
        return false;
    const std::wstring text = QString::fromUtf8(bytes).toStdWString();
    const wchar_t *at = text.data();
    size_t left = text.size();
    while (left > 0) {
        // A console takes a few thousand characters at a time on older
        // Windows.
        const DWORD chunk = DWORD(std::min<size_t>(left, 8192));
        DWORD written = 0;
        if (!::WriteConsoleW(console, at, chunk, &written, nullptr) || written == 0) {
            errno = EIO;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

} // namespace test
