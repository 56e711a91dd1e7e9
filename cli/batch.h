#pragma once

#include "buttonsettings.h"
#include "csvreader.h"

#include <QList>
#include <QString>

#include <stdexcept>

namespace test {

// A header that names no field of the button settings, or lacks the column
// that names the files. Nothing of the batch can be made.
class BatchError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One row of the batch turned into a button, and the file it goes to.
struct BatchButton
{
    int row = 0;
    QString filename;
    ButtonSettings settings;
};

// A row that makes no button, and why.
struct SkippedRow
{
    int row = 0;
    QString message;

    friend bool operator==(const SkippedRow &, const SkippedRow &) = default;
};

struct BatchPlan
{
    QList<BatchButton> buttons;
    QList<SkippedRow> skipped;
};

// The buttons of a batch: each row starts from the template's settings, and
// its columns (named after the fields of the button settings, and "type":
// "one", "cart" or "sub") override them. Each button's file is named from the
// column `namecolumn`, made safe for a file name. A row is skipped when a value
// holds a line break (no file format can hold one), when its type word is
// unknown, when it gives no file name, or when another row gives the same.
BatchPlan planbatch(const CsvTable &table, const ButtonSettings &templatesettings, const QString &namecolumn);

// `text` as a file name: letters, digits, "-", "_" and "." are kept, any other
// character becomes "_", and leading dots go. Then ".txt" is added; empty when
// nothing is left.
QString buttonfilename(const QString &text);

} // namespace test
