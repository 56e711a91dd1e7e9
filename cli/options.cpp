#include "options.h"

#include "columns.h"
#include "processsetup.h"
#include "productversion.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The texts of the options and the help, in the user's language.
struct OptionTexts
{
    Q_DECLARE_TR_FUNCTIONS(Options)
};

// Every form of the command, with each option it takes.
QString usageLines()
{
    //: The command's forms: only "Usage:" and "or:" are words to translate;
    //: the rest is the command as it is typed.
    return OptionTexts::tr("Usage: quorvane-code [-o OUT] [--stop TEXT] BUTTON.vok\n"
                           "  or:  quorvane-code --batch PRODUCTS.csv --template BUTTON.vok --out-dir DIR\n"
                           "                     [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]\n"
                           "  or:  quorvane-code --check [--stop TEXT] BUTTON.vok\n"
                           "  or:  quorvane-code --check --batch PRODUCTS.csv --template BUTTON.vok [--out-dir DIR]\n"
                           "                     [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]\n");
}

// What the command does, in paragraphs laid out for the terminal, and its
// exit statuses.
QString description()
{
    const QString paragraphs[] = {
        OptionTexts::tr(
            "Writes the button code of Quorvane button files: for one button, the bytes that Generate Button writes "
            "after loading BUTTON.vok; with --batch, one button code file per row of PRODUCTS.csv (- for standard "
            "input), whose header row names the fields that the rows set (the names of the button settings, and "
            "type: one, cart or sub), every other field coming from the template. With --check, it lists what would "
            "make a broken button, and writes nothing; with --out-dir it also finds the names that the folder's file "
            "system would take for one (where it does not tell letter case apart), which otherwise only a batch that "
            "writes finds."),
        OptionTexts::tr("Messages name the file and the row (or the button file's line) they are about, as in "
                        "\"quorvane-code: products.csv:12: ...\". On a terminal a long batch shows its progress, and "
                        "every batch ends with a summary line."),
        OptionTexts::tr("A button file is read up to 1 MiB before the end of its line 27; a CSV row may hold up to "
                        "1,048,576 characters and 1024 fields. A batch writes only inside DIR, in groups made durable "
                        "by one sync each; a link there is replaced, never followed."),
    };
    const std::pair<int, QString> statuses[] = {
        {0, OptionTexts::tr("everything was written (or a check found nothing)")},
        {1, OptionTexts::tr("a check found something, or a row was skipped")},
        {2, OptionTexts::tr("nothing was written: usage or file errors")},
        {3,
         OptionTexts::tr("a batch stopped after writing some of its files, or the files were written but their "
                         "last sync failed: a power loss may still undo them")},
    };
    QString text;
    for (const QString &paragraph : paragraphs)
        text += wrapped(QString(), paragraph) + u'\n';
    text += OptionTexts::tr("Exit status:") + u'\n';
    for (const auto &[status, meaning] : statuses)
        text += wrapped(u"  %1  "_s.arg(status), meaning);
    // Qt ends the description's last line itself.
    text.chop(1);
    return text;
}

QString examples()
{
    const std::pair<QString, QString> commands[] = {
        {u"quorvane-code mug.vok -o mug.txt"_s, OptionTexts::tr("Writes the button code of mug.vok to mug.txt.")},
        {u"quorvane-code --batch products.csv --template mug.vok --out-dir buttons"_s,
         OptionTexts::tr("Writes one button code file per row of products.csv into buttons/.")},
        {u"quorvane-code --check --batch products.csv --template mug.vok --out-dir buttons"_s,
         OptionTexts::tr("Lists, row by row, what would make a broken button; writes nothing.")},
    };
    QString text = u'\n' + OptionTexts::tr("Examples:") + u'\n';
    for (const auto &[command, meaning] : commands)
        text += u"  "_s + command + u'\n' + wrapped(u"      "_s, meaning);
    return text;
}

// An option's description, laid out in the help's column for it: Qt breaks
// lines by characters, which in Japanese are twice as wide as a column.
QString optionText(const QString &text)
{
    return wrapped(QString(), text, 79 - 27).chopped(1);
}

// As GNU tools say it, which is also what help2man reads for the manual page.
const QString versionText = uR"(quorvane-code (Quorvane) %1
Copyright (C) 2026 The Quorvane developers.
License: MIT <https://opensource.org/license/mit>.
)"_s.arg(productVersion);

OptionsAnswer usage(const QString &problem)
{
    return {2, u"quorvane-code: %1\n%2\n"_s.arg(problem, OptionTexts::tr("Try 'quorvane-code --help'."))};
}

} // namespace

std::variant<Options, OptionsAnswer> parseOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    // As getopt takes them: "-qv" is -q -v, and "-oFILE" is -o FILE.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption help({u"h"_s, u"help"_s}, optionText(OptionTexts::tr("Show this help.")));
    // -v is --verbose, as for coreutils: a script that asks for more words
    // must not be told that all went well without anything being done.
    const QCommandLineOption version({u"V"_s, u"version"_s}, optionText(OptionTexts::tr("Show the version.")));
    const QCommandLineOption output(
        {u"o"_s, u"output"_s},
        optionText(OptionTexts::tr("Write the button code to OUT, not to standard output (- is standard output).")),
        u"OUT"_s);
    const QCommandLineOption stop(
        u"stop"_s, optionText(OptionTexts::tr("The text of stop, which button files do not hold (default: Select).")),
        u"TEXT"_s);
    const QCommandLineOption batch(
        u"batch"_s,
        optionText(OptionTexts::tr("Make one button per row of the CSV file PRODUCTS.csv (- for standard input).")),
        u"PRODUCTS.csv"_s);
    const QCommandLineOption buttonTemplate(
        u"template"_s, optionText(OptionTexts::tr("The button file that a batch's rows start from.")), u"BUTTON.vok"_s);
    const QCommandLineOption outDir(
        u"out-dir"_s,
        optionText(OptionTexts::tr(
            "The folder for a batch's button code files; with --check, the folder to check names for.")),
        u"DIR"_s);
    const QCommandLineOption nameColumn(
        u"name-column"_s, optionText(OptionTexts::tr("The column that names a batch's files (default: Product_ID).")),
        u"COLUMN"_s);
    const QCommandLineOption check(u"check"_s,
                                   optionText(OptionTexts::tr("List what would make a broken button; write nothing.")));
    const QCommandLineOption quiet({u"q"_s, u"quiet"_s},
                                   optionText(OptionTexts::tr("Tell nothing but errors and findings.")));
    const QCommandLineOption verbose(
        {u"v"_s, u"verbose"_s},
        optionText(OptionTexts::tr("End a batch with its summary even where standard error is no terminal.")));
    parser.addOptions({help, version, output, stop, batch, buttonTemplate, outDir, nameColumn, check, quiet, verbose});
    parser.addPositionalArgument(u"BUTTON.vok"_s, optionText(OptionTexts::tr("The button file of a single button.")));

    // The help names the program as it is installed, wherever it was started
    // from; and is given however this system's users ask for it ("/?").
    QStringList named = arguments;
    if (!named.isEmpty())
        named.first() = u"quorvane-code"_s;
    if (named.size() == 2 && asksForHelp(named.at(1)))
        named[1] = u"--help"_s;
    if (!parser.parse(named))
        return usage(parser.errorText());
    if (parser.isSet(help)) {
        // Qt names the program by the path it was started with, on one line.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(u'\n'), usageLines());
        return OptionsAnswer{0, text + examples()};
    }
    if (parser.isSet(version))
        return OptionsAnswer{0, versionText, OptionTexts::tr("the version")};

    // A value given empty names nothing, and means no default either.
    for (const QCommandLineOption *given : {&output, &stop, &batch, &buttonTemplate, &outDir, &nameColumn}) {
        if (parser.isSet(*given) && parser.value(*given).isEmpty() && given != &stop)
            return usage(given == &output
                             ? OptionTexts::tr("--%1 needs a value (- is standard output)").arg(u"output"_s)
                             : OptionTexts::tr("--%1 needs a value").arg(given->names().last()));
    }
    if (parser.isSet(quiet) && parser.isSet(verbose))
        return usage(OptionTexts::tr("--quiet and --verbose ask for opposite things"));

    Options options;
    options.check = parser.isSet(check);
    options.quiet = parser.isSet(quiet);
    options.verbose = parser.isSet(verbose);
    // "-" is standard output, as for most tools.
    options.output = parser.value(output) == u"-" ? QString() : parser.value(output);
    if (parser.isSet(stop))
        options.stop = parser.value(stop);
    options.batch = parser.value(batch);
    options.buttonTemplate = parser.value(buttonTemplate);
    options.outDir = parser.value(outDir);
    if (parser.isSet(nameColumn))
        options.nameColumn = parser.value(nameColumn);
    const QStringList positional = parser.positionalArguments();

    if (parser.isSet(batch)) {
        if (!positional.isEmpty())
            return usage(OptionTexts::tr("a batch takes no BUTTON.vok; its template is --template"));
        if (options.buttonTemplate.isEmpty())
            return usage(OptionTexts::tr("a batch needs --template BUTTON.vok"));
        if (!options.check && options.outDir.isEmpty())
            return usage(OptionTexts::tr("a batch needs --out-dir DIR"));
        if (parser.isSet(output))
            return usage(OptionTexts::tr("a batch writes into --out-dir, not -o"));
        return options;
    }
    if (parser.isSet(buttonTemplate) || parser.isSet(outDir) || parser.isSet(nameColumn))
        return usage(OptionTexts::tr("--template, --out-dir and --name-column belong to --batch"));
    if (positional.size() != 1)
        return usage(positional.isEmpty() ? OptionTexts::tr("no button file given")
                                          : OptionTexts::tr("one button file at a time"));
    if (options.check && parser.isSet(output))
        return usage(OptionTexts::tr("--check writes nothing, so it takes no -o"));
    options.button = positional.first();
    return options;
}

} // namespace test
