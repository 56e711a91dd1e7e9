#pragma once

#include "buttonsettings.h"
#include "buttontexts.h"
#include "documentopener.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <type_traits>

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
QString ButtonSettings::*missingField(const ButtonTexts &texts);

// True when email, Product_Name and price all hold a text.
bool hasrequiredfields(const ButtonSettings &settings);

// One line of the button code: its fixed text and, for a value line, the
// field (its place in settingsFields) whose text follows it.
// Trivial to make: the room for a button's lines is left unset (see
// ButtonCodeLines).
struct ButtonCodeLine
{
    const char *text;
    qsizetype field; // -1 for a constant line
    const char *valueData;
    qsizetype valueSize;

    constexpr QByteArrayView value() const { return {valueData, valueSize}; }
};
static_assert(std::is_trivially_default_constructible_v<ButtonCodeLine>);

// The lines of one button's code, in the order of writing: as many as the
// longest button has, with no allocation, since a batch makes them per row.
class ButtonCodeLines
{
public:
    constexpr void append(const ButtonCodeLine &line) { m_lines[m_count++] = line; }
    constexpr const ButtonCodeLine *begin() const { return m_lines; }
    constexpr const ButtonCodeLine *end() const { return m_lines + m_count; }

private:
    // Lines whose values are left unset, since only the lines appended are
    // read: filling all of them was most of the time of making a row's lines.
    ButtonCodeLine m_lines[32];
    qsizetype m_count = 0;
};

// The most lines a button's code has: those of a subscription with two trial
// periods that recurs, stops and retries, and every line of the common block
// that can be written with the others.
inline constexpr int longestButtonCode = 24;

// The lines of the button code for the texts, in the order of writing.
ButtonCodeLines buttonCodeLines(const ButtonTexts &texts);

// The button code file for the settings: one "&name=value" line per payment
// variable, UTF-8, every line ended by CR LF.
QByteArray buttonCode(const ButtonSettings &settings);
QByteArray buttonCode(const ButtonTexts &texts);

// Writes the button code file at `path`, replacing any file there, then has
// `open` open it. Throws FileError when the file cannot be written (the
// previous file stays as it was and nothing is opened), and whatever `open`
// throws once the file is complete.
void createmovie(const ButtonSettings &settings, const QString &path, const DocumentOpener &open);

} // namespace test
