/*
 * Turns the command line into either a file to start with or a text and exit status, without
 * printing or exiting itself. Qt's parser only collects options and names; the checks after it
 * decide in a fixed order: parse errors, help, version, then the file names. The first that
 * applies returns, so help asked for beside two files is still answered with status 0.
 */
#include "startarguments.h"

#include "columns.h"
#include "processsetup.h"
#include "productversion.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The texts of the program's arguments, in the user's language.
struct StartTexts
{
    Q_DECLARE_TR_FUNCTIONS(StartArguments)
};

StartAnswer refused(const QString &problem)
{
    return {2, u"quorvane: %1\n%2\n"_s.arg(problem, StartTexts::tr("Try 'quorvane --help'."))};
}

} // namespace

std::variant<StartFile, StartAnswer> readStartArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        wrapped(QString(),
                StartTexts::tr("Defines payment buttons for a web shop and writes their button code. Given "
                               "a button file, starts with it loaded, as File > Load loads it."))
            .chopped(1));
    const QCommandLineOption help({u"h"_s, u"help"_s}, StartTexts::tr("Show this help."));
    const QCommandLineOption version(u"version"_s, StartTexts::tr("Show the version."));
    parser.addOptions({help, version});
    parser.addPositionalArgument(u"BUTTON.vok"_s, StartTexts::tr("A button file to start with."), u"[BUTTON.vok]"_s);

    QStringList named{u"quorvane"_s};
    named += arguments;
    // parse() takes the first entry as the program's name, so the lone argument is at index 1.
    if (arguments.size() == 1 && asksForHelp(arguments.first()))
        named[1] = u"--help"_s;
    if (!parser.parse(named))
        return refused(parser.errorText());
    if (parser.isSet(help)) {
        // Qt names the program by the path it was started with.
        QString text = parser.helpText();
        //: Only "Usage:" and "options" are words to translate.
        text.replace(0, text.indexOf(u'\n'), StartTexts::tr("Usage: quorvane [options] [BUTTON.vok]"));
        return StartAnswer{0, text};
    }
    if (parser.isSet(version))
        return StartAnswer{0, u"quorvane (Quorvane) %1\n"_s.arg(productVersion)};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refused(StartTexts::tr("one button file at a time"));
    // An empty path in StartFile means no file, so a given "" would otherwise pass for no argument
    // at all.
    if (!files.isEmpty() && files.first().isEmpty())
        return refused(StartTexts::tr("an empty file name names no file"));
    // value(0) gives an empty string when no file was named.
    return StartFile{files.value(0)};
}

} // namespace test
