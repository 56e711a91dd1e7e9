#pragma once

#include <QString>

namespace test {

// The help file that Help > Contents has the desktop open: the program's own
// "zarn.chm", where it keeps it — beside the program (on Windows, and in the
// zip's folder), or in the data folder that the installed program finds from
// its own (`helpFromProgram`, relative to `programFolder`) — and only where
// it has none of its own (a build folder), "zarn.chm" in the current folder,
// as the design has it. A file of that name planted in the folder the
// program was started in (a download folder that a double-clicked button
// file lies in) is never opened in place of the program's own.
QString helpFile(const QString &programFolder, const QString &helpFromProgram);

// The help file of this program, as it is installed.
QString helpFile();

} // namespace test
