#include "processsetup.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

namespace test {

// Windows ends no program for a failed write. What it needs instead: the
// bytes written to standard output (the button code, with its CR LF line
// ends) and standard error (messages, a line each, as on every system)
// reach a file or a pipe as they are, with no CR put before each LF; and a
// file that cannot be reached is an error the program reports, not a dialog
// of the system's own. A console is left as it was: what it shows is written
// to it as text (writeStream()).
void prepareProcess()
{
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
}

QStringList programArguments(int, char *[])
{
    QStringList arguments;
    int count = 0;
    wchar_t **given = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    for (int argument = 1; given && argument < count; ++argument)
        arguments.append(QString::fromWCharArray(given[argument]));
    ::LocalFree(given);
    return arguments;
}

void tellBeforeWindow(const QString &text, bool problem)
{
    ::MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()), L"Quorvane",
                  MB_OK | MB_SETFOREGROUND | (problem ? MB_ICONERROR : MB_ICONINFORMATION));
}

bool asksForHelp(const QString &argument)
{
    return argument == QStringLiteral("/?");
}

} // namespace test
