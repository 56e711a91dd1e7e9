#include "options.h"

#include "productversion.h"

#include <QCommandLineParser>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The other forms of the command, below Qt's usage line.
const QString otherforms = uR"(
  or:  quorvane-code --batch PRODUCTS.csv --template BUTTON.vok --out-dir DIR
  or:  quorvane-code --check BUTTON.vok
  or:  quorvane-code --check --batch PRODUCTS.csv --template BUTTON.vok)"_s;

const QString description = uR"(Writes the button code of Quorvane button files: for one button, the bytes
that Generate Button writes after loading BUTTON.vok; with --batch, one button
code file per row of PRODUCTS.csv, whose header row names the fields that the
rows set (the names of the button settings, and type: one, cart or sub), every
other field coming from the template. With --check, it lists what would make a
broken button, and writes nothing.

A button file is read up to 1 MiB before the end of its line 27; a CSV row
may hold up to 1 MiB and 1024 fields. A batch writes only inside DIR, in
groups made durable by one sync each; a link there is replaced, never
followed.

Exit status:
  0  everything was written (or nothing was found)
  1  a check found something, or a row was skipped
  2  usage or file errors, or a batch that stopped)"_s;

// As GNU tools say it, which is also what help2man reads for the manual page.
const QString versiontext = uR"(quorvane-code (Quorvane) %1
Copyright (C) 2026 The Quorvane developers.
License: MIT <https://opensource.org/license/mit>.
)"_s.arg(productversion);

OptionsAnswer usage(const QString &problem)
{
    return {2, u"quorvane-code: %1\nTry 'quorvane-code --help'.\n"_s.arg(problem)};
}

} // namespace

std::variant<Options, OptionsAnswer> parseoptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Show this help."_s);
    const QCommandLineOption version({u"v"_s, u"version"_s}, u"Show the version."_s);
    const QCommandLineOption output({u"o"_s, u"output"_s},
                                    u"Write the button code to OUT, not to standard output (- is standard output)."_s,
                                    u"OUT"_s);
    const QCommandLineOption stop(u"stop"_s, u"The text of stop, which button files do not hold (default: Select)."_s,
                                  u"TEXT"_s);
    const QCommandLineOption batch(u"batch"_s, u"Make one button per row of the CSV file PRODUCTS.csv."_s,
                                   u"PRODUCTS.csv"_s);
    const QCommandLineOption buttontemplate(u"template"_s, u"The button file that a batch's rows start from."_s,
                                            u"BUTTON.vok"_s);
    const QCommandLineOption outdir(u"out-dir"_s, u"The folder for a batch's button code files."_s, u"DIR"_s);
    const QCommandLineOption namecolumn(u"name-column"_s,
                                        u"The column that names a batch's files (default: Product_ID)."_s, u"COLUMN"_s);
    const QCommandLineOption check(u"check"_s, u"List what would make a broken button; write nothing."_s);
    parser.addOptions({help, version, output, stop, batch, buttontemplate, outdir, namecolumn, check});
    parser.addPositionalArgument(u"BUTTON.vok"_s, u"The button file of a single button."_s);

    // The help names the program as it is installed, wherever it was started from.
    QStringList named = arguments;
    if (!named.isEmpty())
        named.first() = u"quorvane-code"_s;
    if (!parser.parse(named))
        return usage(parser.errorText());
    if (parser.isSet(help)) {
        // Qt names the program by the path it was started with.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(u'\n'), u"Usage: quorvane-code [options] BUTTON.vok"_s + otherforms);
        return OptionsAnswer{0, text};
    }
    if (parser.isSet(version))
        return OptionsAnswer{0, versiontext};

    Options options;
    options.check = parser.isSet(check);
    // "-" is standard output, as for most tools.
    options.output = parser.value(output) == u"-" ? QString() : parser.value(output);
    if (parser.isSet(stop))
        options.stop = parser.value(stop);
    options.batch = parser.value(batch);
    options.buttontemplate = parser.value(buttontemplate);
    options.outdir = parser.value(outdir);
    if (parser.isSet(namecolumn))
        options.namecolumn = parser.value(namecolumn);
    const QStringList positional = parser.positionalArguments();

    if (parser.isSet(batch)) {
        if (!positional.isEmpty())
            return usage(u"a batch takes no BUTTON.vok; its template is --template"_s);
        if (options.buttontemplate.isEmpty())
            return usage(u"a batch needs --template BUTTON.vok"_s);
        if (!options.check && options.outdir.isEmpty())
            return usage(u"a batch needs --out-dir DIR"_s);
        if (parser.isSet(output))
            return usage(u"a batch writes into --out-dir, not -o"_s);
        return options;
    }
    if (parser.isSet(buttontemplate) || parser.isSet(outdir) || parser.isSet(namecolumn))
        return usage(u"--template, --out-dir and --name-column belong to --batch"_s);
    if (positional.size() != 1)
        return usage(positional.isEmpty() ? u"no button file given"_s : u"one button file at a time"_s);
    if (options.check && parser.isSet(output))
        return usage(u"--check writes nothing, so it takes no -o"_s);
    options.button = positional.first();
    return options;
}

} // namespace test
