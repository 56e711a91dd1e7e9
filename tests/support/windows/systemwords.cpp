#include "systemwords.h"

#include <windows.h>

namespace testsupport::systemwords {

namespace {

// The system's own text for an error code (Windows' or Wine's wording),
// without its closing full stop: the test asks which error is reported.
QString textOn(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD length
        = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    QString reason = QString::fromWCharArray(text, int(length)).trimmed();
    ::LocalFree(text);
    if (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

} // namespace

QString notFound()
{
    return textOn(ERROR_FILE_NOT_FOUND);
}

QString notFolder()
{
    return textOn(ERROR_PATH_NOT_FOUND);
}

QString isFolder()
{
    return QStringLiteral("Is a directory");
}

QStringList specialFiles(const QString &)
{
    return {QStringLiteral("NUL")};
}

} // namespace testsupport::systemwords
