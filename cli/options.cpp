/*
 * Turns a command line into either an Options to run or an OptionsAnswer to print.
 * QCommandLineParser splits the arguments; help and version are answered first, then empty values
 * and contradictory options are refused, and only then is an Options filled in. Whether --batch
 * was given picks one of two sets of final checks. The first problem found is returned at once, so
 * one run reports one problem. Nothing here prints, exits or opens a file: that is left to whoever
 * receives the result.
 */
#include "options.h"

#include "processsetup.h"
#include "productversion.h"

#include <QCommandLineParser>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// Every form of the command, with each option it takes.
const QString usageLines = uR"(Usage: quorvane-code [-o OUT] [--stop TEXT] BUTTON.vok
  or:  quorvane-code --batch PRODUCTS.csv --template BUTTON.vok --out-dir DIR
                     [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
  or:  quorvane-code --check [--stop TEXT] BUTTON.vok
  or:  quorvane-code --check --batch PRODUCTS.csv --template BUTTON.vok [--out-dir DIR]
                     [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
)"_s;

// The help shows this between the usage lines and the list of options. Its limits and exit
// statuses are plain text, tied to no constant, so a change to any of them in the code has to be
// made here as well.
const QString description = uR"(Writes the button code of Quorvane button files: for one button, the bytes
that Generate Button writes after loading BUTTON.vok; with --batch, one button
code file per row of PRODUCTS.csv (- for standard input), whose header row
names the fields that the rows set (the names of the button settings, and
type: one, cart or sub), every other field coming from the template. With
--check, it lists what would make a broken button, and writes nothing; with
--out-dir it also finds the names that the folder's file system would take
for one (where it does not tell letter case apart), which otherwise only a
batch that writes finds.

Messages name the file and the row (or the button file's line) they are about,
as in "quorvane-code: products.csv:12: ...". On a terminal a long batch shows
its progress, and every batch ends with a summary line.

A button file is read up to 1 MiB before the end of its line 27; a CSV row
may hold up to 1,048,576 characters and 1024 fields. A batch writes only
inside DIR, in groups made durable by one sync each; a link there is
replaced, never followed.

Exit status:
  0  everything was written (or a check found nothing)
  1  a check found something, or a row was skipped
  2  nothing was written: usage or file errors
  3  a batch stopped after writing some of its files, or the files were
     written but their last sync failed: a power loss may still undo them)"_s;

// Appended after the parser's own help text, because the parser puts the description before the
// options. The leading newline leaves a blank line after the last option.
const QString examples = uR"(
Examples:
  quorvane-code mug.vok -o mug.txt
      Writes the button code of mug.vok to mug.txt.
  quorvane-code --batch products.csv --template mug.vok --out-dir buttons
      Writes one button code file per row of products.csv into buttons/.
  quorvane-code --check --batch products.csv --template mug.vok --out-dir buttons
      Lists, row by row, what would make a broken button; writes nothing.
)"_s;

// As GNU tools say it, which is also what help2man reads for the manual page.
const QString versionText = uR"(quorvane-code (Quorvane) %1
Copyright (C) 2026 The Quorvane developers.
License: MIT <https://opensource.org/license/mit>.
)"_s.arg(productVersion);

// The text ends with a newline like the other answers; answer() in program.cpp takes it off again
// before say() adds its own. `what` keeps its default, since it is read only for status 0.
OptionsAnswer usage(const QString &problem)
{
    return {2, u"quorvane-code: %1\nTry 'quorvane-code --help'.\n"_s.arg(problem)};
}

} // namespace

// An Options that comes back has had its combination checked. For a batch, `batch` and
// `buttonTemplate` are not empty, and `outDir` is empty only with `check`. Otherwise `batch` is
// empty and `button` is the one positional argument.
std::variant<Options, OptionsAnswer> parseOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    // As getopt takes them: "-qv" is -q -v, and "-oFILE" is -o FILE.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    // Help and version are ordinary options here, and parse() is used rather than process(), which
    // would print and exit by itself and so bypass the streams and the status that quorvanecode()
    // handles.
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Show this help."_s);
    // -v is --verbose, as for coreutils: a script that asks for more words
    // must not be told that all went well without anything being done.
    const QCommandLineOption version({u"V"_s, u"version"_s}, u"Show the version."_s);
    const QCommandLineOption output({u"o"_s, u"output"_s},
                                    u"Write the button code to OUT, not to standard output (- is standard output)."_s,
                                    u"OUT"_s);
    const QCommandLineOption stop(u"stop"_s, u"The text of stop, which button files do not hold (default: Select)."_s,
                                  u"TEXT"_s);
    const QCommandLineOption batch(u"batch"_s,
                                   u"Make one button per row of the CSV file PRODUCTS.csv (- for standard input)."_s,
                                   u"PRODUCTS.csv"_s);
    const QCommandLineOption buttonTemplate(u"template"_s, u"The button file that a batch's rows start from."_s,
                                            u"BUTTON.vok"_s);
    const QCommandLineOption outDir(
        u"out-dir"_s, u"The folder for a batch's button code files; with --check, the folder to check names for."_s,
        u"DIR"_s);
    const QCommandLineOption nameColumn(u"name-column"_s,
                                        u"The column that names a batch's files (default: Product_ID)."_s, u"COLUMN"_s);
    // Without a value name an option is a plain switch, so in "--check mug.vok" the file stays a
    // positional argument.
    const QCommandLineOption check(u"check"_s, u"List what would make a broken button; write nothing."_s);
    const QCommandLineOption quiet({u"q"_s, u"quiet"_s}, u"Tell nothing but errors and findings."_s);
    const QCommandLineOption verbose({u"v"_s, u"verbose"_s},
                                     u"End a batch with its summary even where standard error is no terminal."_s);
    parser.addOptions({help, version, output, stop, batch, buttonTemplate, outDir, nameColumn, check, quiet, verbose});
    // This only feeds the help text. The parser does not enforce the number of positional
    // arguments; that is checked further down.
    parser.addPositionalArgument(u"BUTTON.vok"_s, u"The button file of a single button."_s);

    // The help names the program as it is installed, wherever it was started
    // from; and is given however this system's users ask for it ("/?").
    QStringList named = arguments;
    // first() must not be called on an empty list.
    if (!named.isEmpty())
        named.first() = u"quorvane-code"_s;
    // Taken as a request for help only when it is the sole argument, so the same text given as an
    // option's value, as in "-o /?", is left alone.
    if (named.size() == 2 && asksForHelp(named.at(1)))
        named[1] = u"--help"_s;
    // Parsing fails on an unknown option or a missing value even where --help is also given, so
    // that error comes before the help.
    if (!parser.parse(named))
        return usage(parser.errorText());
    // Comes before the checks below, so "--help --batch" with an empty value still shows the help.
    if (parser.isSet(help)) {
        // Qt names the program by the path it was started with, on one line.
        QString text = parser.helpText();
        // The newline that ended the parser's usage line is kept. As usageLines ends with one too,
        // a blank line separates it from the description.
        text.replace(0, text.indexOf(u'\n'), usageLines);
        return OptionsAnswer{0, text + examples};
    }
    if (parser.isSet(version))
        return OptionsAnswer{0, versionText, u"the version"_s};

    // A value given empty names nothing, and means no default either.
    for (const QCommandLineOption *given : {&output, &stop, &batch, &buttonTemplate, &outDir, &nameColumn}) {
        // An empty --stop is let through as a real, empty text. The last of an option's names is
        // its long one, so an empty -o is reported as "--output needs a value (- is standard
        // output)".
        if (parser.isSet(*given) && parser.value(*given).isEmpty() && given != &stop)
            return usage(u"--%1 needs a value%2"_s.arg(given->names().last(),
                                                       given == &output ? u" (- is standard output)"_s : QString()));
    }
    if (parser.isSet(quiet) && parser.isSet(verbose))
        return usage(u"--quiet and --verbose ask for opposite things"_s);

    Options options;
    options.check = parser.isSet(check);
    options.quiet = parser.isSet(quiet);
    options.verbose = parser.isSet(verbose);
    // "-" is standard output, as for most tools.
    options.output = parser.value(output) == u"-" ? QString() : parser.value(output);
    // Copied only when given: value() is empty for an absent option and would wipe out the default
    // "Select". The same holds for nameColumn below.
    if (parser.isSet(stop))
        options.stop = parser.value(stop);
    // Absent options leave these three empty. Since empty values were refused above, empty now
    // means not given, which the checks below rely on.
    options.batch = parser.value(batch);
    options.buttonTemplate = parser.value(buttonTemplate);
    options.outDir = parser.value(outDir);
    if (parser.isSet(nameColumn))
        options.nameColumn = parser.value(nameColumn);
    const QStringList positional = parser.positionalArguments();

    if (parser.isSet(batch)) {
        if (!positional.isEmpty())
            return usage(u"a batch takes no BUTTON.vok; its template is --template"_s);
        if (options.buttonTemplate.isEmpty())
            return usage(u"a batch needs --template BUTTON.vok"_s);
        // A check can do without a folder; a batch that writes cannot.
        if (!options.check && options.outDir.isEmpty())
            return usage(u"a batch needs --out-dir DIR"_s);
        // Asks the parser and not options.output, which is empty both without -o and with "-o -".
        // The test for --check at the end does so for the same reason.
        if (parser.isSet(output))
            return usage(u"a batch writes into --out-dir, not -o"_s);
        return options;
    }
    // Reached only without --batch. nameColumn holds "Product_ID" even when not given, so only
    // isSet() can tell.
    if (parser.isSet(buttonTemplate) || parser.isSet(outDir) || parser.isSet(nameColumn))
        return usage(u"--template, --out-dir and --name-column belong to --batch"_s);
    // No argument and two or more are both refused, each with its own message.
    if (positional.size() != 1)
        return usage(positional.isEmpty() ? u"no button file given"_s : u"one button file at a time"_s);
    if (options.check && parser.isSet(output))
        return usage(u"--check writes nothing, so it takes no -o"_s);
    options.button = positional.first();
    return options;
}

} // namespace test
