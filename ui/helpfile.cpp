/*
 * Picks the help file's path by testing two places on disk in turn, and falls back to the bare
 * file name.
 */
#include "helpfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace test {

using namespace Qt::StringLiterals;

namespace {

const QString name = u"zarn.chm"_s;

} // namespace

QString helpFile(const QString &programFolder, const QString &helpFromProgram)
{
    const QDir program(programFolder);
    for (const QString &folder : {QString(), helpFromProgram}) {
        // QString() stands for the program's own folder; cleanPath takes out "." and ".." steps.
        const QString own = QDir::cleanPath(program.filePath(QDir(folder).filePath(name)));
        if (QFileInfo(own).isFile())
            return own;
    }
    return name;
}

QString helpFile()
{
    return helpFile(QCoreApplication::applicationDirPath(), QStringLiteral(QUORVANE_HELP_FROM_PROGRAM));
}

} // namespace test
