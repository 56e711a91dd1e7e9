/*
 * Carries names, bytes and error codes between the program's Qt types and Windows' wide calls.
 * nativePath() makes the absolute, prefixed form, which folderOf() and nameOf() split at its last
 * backslash and shownPath() turns back into what a user would type. Error codes are read straight
 * after the call that failed, before another call can overwrite them.
 */
#include "nativefile.h"

#include "systemcalls.h"

#include <QCoreApplication>

#include <vector>

namespace test {

bool NativeFile::valid() const
{
    // Both values are tested because Windows calls differ in which of them they return on failure.
    return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr;
}

NativeError NativeFile::close()
{
    if (!valid())
        return 0;
    return ::CloseHandle(release()) ? 0 : ::GetLastError();
}

NativeName nativePath(const QString &path)
{
    const std::wstring given = path.toStdWString();
    if (given.rfind(L"\\\\?\\", 0) == 0)
        return given;
    // How long the full path is, then the path itself.
    const DWORD needed = ::GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return given;
    std::vector<wchar_t> full(needed);
    const DWORD length = ::GetFullPathNameW(given.c_str(), needed, full.data(), nullptr);
    // A call that succeeds returns the length without the closing null, which is less than needed.
    // An equal or larger value means the path no longer fits, as when the working folder changed
    // between the two calls.
    if (length == 0 || length >= needed)
        return given;
    const std::wstring absolute(full.data(), length);
    if (absolute.rfind(L"\\\\.\\", 0) == 0)
        return absolute; // a device, which has no long form
    // Devices were sorted out above because they begin with two backslashes too. Here
    // \\server\share\a becomes \\?\UNC\server\share\a.
    if (absolute.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + absolute.substr(2);
    return L"\\\\?\\" + absolute;
}

QString shownPath(const NativeName &path)
{
    // This prefix is tested before the shorter one, which it also begins with; otherwise a network
    // path would be shown as UNC\server\share.
    if (path.rfind(L"\\\\?\\UNC\\", 0) == 0)
        return QStringLiteral("\\\\") + QString::fromStdWString(path.substr(8));
    if (path.rfind(L"\\\\?\\", 0) == 0)
        return QString::fromStdWString(path.substr(4));
    return QString::fromStdWString(path);
}

NativeName folderOf(const NativeName &path)
{
    const size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}

NativeName nameOf(const NativeName &path)
{
    const size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

QString reasonForError(NativeError error)
{
    wchar_t *text = nullptr;
    // Windows allocates the text itself, hence the LocalFree() below. Inserts are ignored because
    // no arguments are passed to fill them.
    const DWORD length
        = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    QString reason = length ? QString::fromWCharArray(text, int(length)).trimmed()
                            : QCoreApplication::translate("NativeFile", "Windows error %1").arg(error);
    ::LocalFree(text);
    // System messages end with a line break, so the full stop comes last only after trimmed().
    if (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

NativeError writeAll(NativeHandle file, QByteArrayView bytes)
{
    const char *at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        // WriteFile takes at most 4 GiB at a time.
        const DWORD chunk = DWORD(std::min<qsizetype>(left, 1 << 30));
        DWORD written = 0;
        // Each call offers 1 GiB at most, so 2.5 GiB takes at least three calls.
        if (!systemCalls().writeFile(file, at, chunk, &written, nullptr))
            return ::GetLastError();
        at += written;
        left -= written;
    }
    return 0;
}

qsizetype readSome(NativeHandle file, char *into, qsizetype size)
{
    DWORD got = 0;
    // A broken pipe means that the writing end has closed, which counts as the end of the input.
    // Other failures give -1.
    if (!::ReadFile(file, into, DWORD(std::min<qsizetype>(size, 1 << 30)), &got, nullptr))
        return ::GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
    return qsizetype(got);
}

} // namespace test
