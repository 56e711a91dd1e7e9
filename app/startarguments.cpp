#include "startarguments.h"

#include "processsetup.h"
#include "productversion.h"

#include <QCommandLineParser>

namespace test {

using namespace Qt::StringLiterals;

namespace {

StartAnswer refused(const QString &problem)
{
    return {2, u"quorvane: %1\nTry 'quorvane --help'.\n"_s.arg(problem)};
}

} // namespace

std::variant<StartFile, StartAnswer> readStartArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Defines payment buttons for a web shop and writes their button code. Given a "
                                     u"button file, starts with it loaded, as File > Load loads it."_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Show this help."_s);
    const QCommandLineOption version(u"version"_s, u"Show the version."_s);
    parser.addOptions({help, version});
    parser.addPositionalArgument(u"BUTTON.vok"_s, u"A button file to start with."_s, u"[BUTTON.vok]"_s);

    QStringList named{u"quorvane"_s};
    named += arguments;
    if (arguments.size() == 1 && asksForHelp(arguments.first()))
        named[1] = u"--help"_s;
    if (!parser.parse(named))
        return refused(parser.errorText());
    if (parser.isSet(help)) {
        // Qt names the program by the path it was started with.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(u'\n'), u"Usage: quorvane [options] [BUTTON.vok]"_s);
        return StartAnswer{0, text};
    }
    if (parser.isSet(version))
        return StartAnswer{0, u"quorvane (Quorvane) %1\n"_s.arg(productVersion)};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refused(u"one button file at a time"_s);
    if (!files.isEmpty() && files.first().isEmpty())
        return refused(u"an empty file name names no file"_s);
    return StartFile{files.value(0)};
}

} // namespace test
