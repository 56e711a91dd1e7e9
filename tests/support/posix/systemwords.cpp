/*
 * Gives the POSIX error wordings as fixed English texts, which match only untranslated system
 * messages, and paths that are not regular files.
 */
#include "systemwords.h"

#include <QFile>

#include <stdexcept>
#include <sys/stat.h>

namespace testsupport::systemwords {

QString notFound()
{
    return QStringLiteral("No such file or directory");
}

QString notFolder()
{
    return QStringLiteral("Not a directory");
}

QString isFolder()
{
    return QStringLiteral("Is a directory");
}

QStringList specialFiles(const QString &folder)
{
    const QString fifo = folder + QStringLiteral("/pipe.vok");
    // mkfifo fails if the name exists, so each call needs a folder without pipe.vok.
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        throw std::runtime_error("cannot make a pipe");
    return {fifo, QStringLiteral("/dev/zero")};
}

} // namespace testsupport::systemwords
