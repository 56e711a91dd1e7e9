#pragma once

#include <QString>
#include <QStringList>

namespace test {

// What the program asks of its process before it does anything else: a
// write that fails (past the file-size limit, into a pipe whose reader has
// gone) is an error the program reports, never the end of the process; the
// standard streams are never taken over by a file the program opens, so
// that a message meant for a closed standard error ("2>&-") cannot land in a
// file it writes; and what it writes to them reaches a file or a pipe as the
// bytes it wrote.
void prepareProcess();

// The arguments the program was started with, after its own name, as the
// system passed them: on POSIX systems the bytes of `argv` in the file
// system's encoding, on Windows the wide command line (which `argv` holds
// only in the user's code page).
QStringList programArguments(int argc, char *argv[]);

// Tells the user what a window program says instead of opening its window
// (its help, its version, why its arguments were refused): on standard
// output or, for a `problem`, standard error; on Windows, where a window
// program has no console, in a message box of the system's own.
void tellBeforeWindow(const QString &text, bool problem);

// Whether the argument asks a console tool for its help as this system's
// users ask: "/?" on Windows. Elsewhere none does; "--help" does everywhere.
bool asksForHelp(const QString &argument);

// Ends the process now with `status`, as the end of the program would but
// without the destructors of what is still alive: the standard streams are
// flushed, and a build that looks for leaks at the end (AddressSanitizer's)
// looks for them here.
[[noreturn]] void endProcess(int status);

} // namespace test
