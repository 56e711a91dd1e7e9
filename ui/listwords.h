#pragma once

#include <QString>

namespace test {

// The words of the window's lists that the design keeps as the settings'
// values ("Yes", "Select Currency", "Frequency"), and how the window shows
// them: in the user's language, while the setting, and so every file,
// keeps the design's word. Every other value (a currency, a unit, a number,
// what the user typed) shows as it is.
QString shownWord(const QString &value);

// The value that a text shown or typed in a list's box stands for: the
// design's word for its translation ("Ja" is "Yes" in German), any other
// text itself.
QString valueOfShown(const QString &shown);

} // namespace test
