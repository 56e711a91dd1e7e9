#include "opendocument.h"

#include "fileerror.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace test {

using namespace Qt::StringLiterals;

void opendocument(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString shown = QDir::toNativeSeparators(absolute);
    if (!QFileInfo::exists(absolute)) {
        const QString reason = u"No such file or directory"_s;
        throw FileError(u"Could not open “%1”: %2."_s.arg(shown, reason), absolute, reason);
    }
    const QString xdgopen = QStandardPaths::findExecutable(u"xdg-open"_s);
    if (xdgopen.isEmpty()) {
        const QString reason = u"no application to open it with was found (xdg-open is not installed)"_s;
        throw FileError(u"Could not open “%1”: %2."_s.arg(shown, reason), absolute, reason);
    }
    // An argument list, never a command line: the path cannot become a command.
    if (!QProcess::startDetached(xdgopen, {absolute})) {
        const QString reason = u"xdg-open could not be started"_s;
        throw FileError(u"Could not open “%1”: %2."_s.arg(shown, reason), absolute, reason);
    }
}

} // namespace test
