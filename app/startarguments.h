#pragma once

#include <QString>
#include <QStringList>

#include <variant>

namespace test {

// What the window program is asked on its command line, as desktop programs
// are: a button file to start with (the desktop gives the one a user opened),
// its help, its version. "--" ends the options, so that a file whose name
// begins with "-" can be given.
struct StartFile
{
    QString path; // empty: start with the start texts
};

// What the program says instead of opening its window, and the status it
// then ends with: 0 for the help and the version, 2 for arguments it refuses
// (an unknown option, a second file, an empty name).
struct StartAnswer
{
    int status = 0;
    QString text;
};

// `arguments` are those after the program's name, as the system passed them.
std::variant<StartFile, StartAnswer> readStartArguments(const QStringList &arguments);

} // namespace test
