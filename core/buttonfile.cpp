/*
 * Converts settings to and from a file whose fields are known by line number alone. The table
 * storedLines drives the writing, the reading and the lookup in storedLine(), so its order is the
 * file format: moving an entry changes the meaning of files already saved. The button type has no
 * text field, so each of the three handles typeLine on its own.
 */
#include "buttonfile.h"

#include "filewriter.h"
#include "textreader.h"

#include <algorithm>

#include <QStringList>

#include <array>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The field of each of the 27 stored lines, in file order. Line 10 holds the
// button type word and has no field.
constexpr int typeLine = 10;
constexpr std::array<QString ButtonSettings::*, 27> storedLines{
    &ButtonSettings::Product_Name,
    &ButtonSettings::Product_ID,
    &ButtonSettings::price,
    &ButtonSettings::Style_of_Page,
    &ButtonSettings::Suc_Purchase_Url,
    &ButtonSettings::Can_Pur_Url,
    &ButtonSettings::email,
    &ButtonSettings::But_Name,
    &ButtonSettings::Tax_Amount,
    nullptr, // line 10: the button type word
    &ButtonSettings::t1p,
    &ButtonSettings::t2p,
    &ButtonSettings::t3p,
    &ButtonSettings::t1d,
    &ButtonSettings::t2d,
    &ButtonSettings::t3d,
    &ButtonSettings::currBox1,
    &ButtonSettings::t1dwy,
    &ButtonSettings::t2dwy,
    &ButtonSettings::t3dwy,
    &ButtonSettings::recur,
    &ButtonSettings::retry,
    &ButtonSettings::end,
    &ButtonSettings::Quant,
    &ButtonSettings::Address,
    &ButtonSettings::listBox2,
    &ButtonSettings::allownote,
};
constexpr int fillerLines = 6;

// The type line is trimmed, and any word but "one" and "cart" is a
// subscription, the empty line and a missing line included.
ButtonType typeFromLine(const QString &line)
{
    // " cart " gives cart, but "Cart" gives a subscription, since typeNamed() counts letter case.
    return typeNamed(line.trimmed()).value_or(ButtonType::sub);
}

} // namespace

int storedLine(QStringView field)
{
    if (field == u"type")
        return typeLine;
    for (const SettingsField &named : settingsFields) {
        if (named.name != field)
            continue;
        // The table is searched by member pointer: price stands at index 2, so its line is 3. stop
        // is not in the table and gives 0.
        const auto at = std::find(storedLines.begin(), storedLines.end(), named.text);
        return at == storedLines.end() ? 0 : int(at - storedLines.begin()) + 1;
    }
    return 0;
}

QByteArray buttonFile(const ButtonSettings &settings)
{
    QByteArray bytes;
    for (int line = 1; line <= int(storedLines.size()); ++line) {
        const auto field = storedLines[size_t(line - 1)];
        // The type line must be told apart before the field is used, since its entry is a null
        // member pointer.
        bytes.append((line == typeLine ? typeWord(settings.type) : settings.*field).toUtf8());
        bytes.append("\r\n");
    }
    for (int filler = 0; filler < fillerLines; ++filler)
        bytes.append("1\r\n");
    return bytes;
}

void savetofile(const ButtonSettings &settings, const QString &path)
{
    writeFile(path, buttonFile(settings));
}

void openfromfile(const QString &path, ButtonSettings &settings)
{
    // The lines are read before assignLines() starts, so a failed read leaves the settings
    // untouched.
    assignLines(readLines(path, int(storedLines.size())), settings);
}

void assignLines(const QStringList &lines, ButtonSettings &settings)
{
    const auto line = [&lines](int number) { return number <= lines.size() ? lines.at(number - 1) : QString(); };

    // Starts from a copy so that stop, which has no line, keeps its text. Every other text is
    // replaced: a file that ends early leaves empty texts, not defaults such as "Select".
    ButtonSettings loaded = settings;
    for (int number = 1; number <= int(storedLines.size()); ++number) {
        if (number != typeLine)
            loaded.*storedLines[size_t(number - 1)] = line(number);
    }
    loaded.type = typeFromLine(line(typeLine));
    settings = loaded;
}

} // namespace test
