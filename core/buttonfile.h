#pragma once

#include "buttonsettings.h"

#include <QByteArray>
#include <QString>

namespace test {

// The button file: 27 lines holding 26 field texts and the button type word,
// then six filler lines "1"; UTF-8, every line ended by CR LF. stop has no line.
QByteArray buttonFile(const ButtonSettings &settings);

// Writes the button file at `path`, replacing any file there. Throws FileError;
// the previous file then stays as it was.
void savetofile(const ButtonSettings &settings, const QString &path);

// Reads the button file at `path` into `settings`: 26 fields and the button
// type; stop keeps its text. Throws FileError, and then changes nothing.
void openfromfile(const QString &path, ButtonSettings &settings);

// Assigns the lines of a button file, as read, to `settings`: a missing line
// is the empty text.
void assignLines(const QStringList &lines, ButtonSettings &settings);

// The line of a button file that holds the field of that name ("price", or
// "type" for the type word), from 1; 0 for stop and unknown names.
int storedLine(QStringView field);

} // namespace test
