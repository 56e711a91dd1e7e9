/*
 * Keeps the message as UTF-8, which message() decodes back to QString.
 */
#include "fileerror.h"

namespace test {

FileError::FileError(const QString &message, const QString &path, const QString &reason)
    : std::runtime_error(message.toStdString())
    , m_path(path)
    , m_reason(reason)
{ }

} // namespace test
