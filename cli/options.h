#pragma once

#include <QString>
#include <QStringList>

#include <variant>

namespace test {

struct Options
{
    QString button; // BUTTON.vok of a single button
    QString output; // -o: the button code file; standard output without it
    QString stop = QStringLiteral("Select"); // the button file does not hold stop
    QString batch; // PRODUCTS.csv, or - for standard input
    QString buttonTemplate;
    QString outDir;
    QString nameColumn = QStringLiteral("Product_ID");
    bool check = false;
    // What a batch tells besides errors and findings: nothing (--quiet), or
    // its summary even where standard error is no terminal (--verbose).
    bool quiet = false;
    bool verbose = false;
};

// What to print instead of running: the help (exit status 0) or a usage
// error (exit status 2).
struct OptionsAnswer
{
    int status;
    QString text;
    QString what = QStringLiteral("the help"); // what the text is, for a message about it
};

// The options of a command line (arguments()[0] is the program).
std::variant<Options, OptionsAnswer> parseOptions(const QStringList &arguments);

} // namespace test
