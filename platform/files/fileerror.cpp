/*
 * Words the errors of file operations and throws them: failFile() throws what fileError() builds,
 * while failNotDurable() throws the kind that tells a caller the file was saved.
 */
#include "fileerror.h"

#include <QDir>

#include <system_error>
#include <utility>

namespace test {

using namespace Qt::StringLiterals;

FileError::FileError(const QString &message, const QString &path, const QString &reason)
    : std::runtime_error(message.toStdString())
    , m_path(path)
    , m_reason(reason)
{ }

QString reasonFor(int error)
{
    // Takes errno values, not Windows error codes.
    return QString::fromLocal8Bit(std::generic_category().message(error));
}

FileError fileError(const QString &doing, const QString &path, QString reason)
{
    // The message adds its own full stop, so "Access is denied." would end in two; reason()
    // returns the shortened text too.
    if (reason.endsWith(u'.'))
        reason.chop(1);
    return FileError(u"%1 “%2”: %3."_s.arg(doing, QDir::toNativeSeparators(path), reason), path, reason);
}

void failFile(const QString &doing, const QString &path, QString reason)
{
    throw fileError(doing, path, std::move(reason));
}

void failNotDurable(const QString &path, QString reason)
{
    if (reason.endsWith(u'.'))
        reason.chop(1);
    throw NotDurable(u"The file “%1” was saved, but a power loss may still undo it: %2."_s.arg(
                         QDir::toNativeSeparators(path), reason),
                     path, reason);
}

} // namespace test
