#pragma once

#include "buttonsettings.h"
#include "documentopener.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace test {

// False only for the empty text; a text of blanks is not blank.
bool isnotblank(const QString &text);

// The fields without which no button is generated, in the order they are
// tested.
inline constexpr std::array<QString ButtonSettings::*, 3> requiredFields{
    &ButtonSettings::email,
    &ButtonSettings::Product_Name,
    &ButtonSettings::price,
};

// The first required field that is empty, or null when all hold a text.
QString ButtonSettings::*missingField(const ButtonSettings &settings);

// True when email, Product_Name and price all hold a text.
bool hasrequiredfields(const ButtonSettings &settings);

// One line of the button code: its fixed text and, for a value line, the
// field whose text follows it.
struct ButtonCodeLine
{
    const char *text;
    QString ButtonSettings::*field; // none for a constant line
};

// The lines of the button code for the settings, in the order of writing.
std::vector<ButtonCodeLine> buttonCodeLines(const ButtonSettings &settings);

// The button code file for the settings: one "&name=value" line per payment
// variable, UTF-8, every line ended by CR LF.
QByteArray buttonCode(const ButtonSettings &settings);

// Writes the button code file at `path`, replacing any file there, then has
// `open` open it. Throws FileError when the file cannot be written (the
// previous file stays as it was and nothing is opened), and whatever `open`
// throws once the file is complete.
void createmovie(const ButtonSettings &settings, const QString &path, const DocumentOpener &open);

} // namespace test
