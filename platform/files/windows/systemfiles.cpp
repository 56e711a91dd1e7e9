#include "systemfiles.h"

#include "nativefile.h"

#include <QDir>

#include <cstring>
#include <io.h>

namespace test::systemfiles {

namespace {

HANDLE handleOf(NativeHandle handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

NativeHandle ours(HANDLE handle)
{
    return handle == INVALID_HANDLE_VALUE || handle == nullptr ? noHandle : reinterpret_cast<NativeHandle>(handle);
}

} // namespace

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(path.toStdWString());
}

QString fromFsPath(const std::filesystem::path &path)
{
    return QString::fromStdWString(path.native());
}

QString reasonOf(const std::error_code &error)
{
    if (error.category() == std::system_category())
        return reasonForError(DWORD(error.value()));
    return QString::fromStdString(error.message());
}

QString lastError()
{
    return reasonForError(::GetLastError());
}

// A folder opens too (Windows wants it asked for), so that it is refused as a
// folder rather than with "Access is denied". Opening waits for no writer on
// Windows.
NativeHandle openForReading(const QString &path, bool)
{
    return ours(::CreateFileW(nativePath(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

NativeHandle openStandardInput()
{
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    if (input == INVALID_HANDLE_VALUE || input == nullptr) {
        ::SetLastError(ERROR_INVALID_HANDLE);
        return noHandle;
    }
    HANDLE copy = nullptr;
    if (!::DuplicateHandle(::GetCurrentProcess(), input, ::GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS))
        return noHandle;
    return ours(copy);
}

Kind kindOf(NativeHandle handle, bool &failed)
{
    failed = false;
    const DWORD type = ::GetFileType(handleOf(handle));
    if (type != FILE_TYPE_DISK) {
        failed = type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR;
        return Kind::other;
    }
    BY_HANDLE_FILE_INFORMATION information = {};
    if (!::GetFileInformationByHandle(handleOf(handle), &information)) {
        failed = true;
        return Kind::other;
    }
    return information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? Kind::folder : Kind::regular;
}

// Windows has no unnamed files: the copy stands in the temporary folder,
// hidden, under a name of its own, and Windows deletes it when its last
// handle closes, also when the program is ended.
NativeHandle makeCopyFile(const QString &)
{
    const std::wstring folder = nativePath(QDir::tempPath());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring name = folder + L"\\" + randomName(L"quorvane-") + L".tmp";
        const HANDLE file
            = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return ours(file);
        if (::GetLastError() != ERROR_FILE_EXISTS)
            return noHandle;
    }
    return noHandle;
}

namespace {

// What is typed at a console, read as the text it is in the console's own
// wide calls, whatever its code page, and handed out as UTF-8; a line that
// begins with Ctrl+Z ends it, as for every console program. Only standard
// input is ever a console.
qsizetype readConsole(HANDLE console, char *into, qsizetype size)
{
    static QByteArray pending;
    static QString cut; // half of a character that was cut between two reads
    static bool ended = false;
    while (pending.isEmpty() && !ended) {
        wchar_t typed[4096];
        DWORD got = 0;
        if (!::ReadConsoleW(console, typed, DWORD(std::size(typed)), &got, nullptr))
            return -1;
        if (got == 0) {
            ended = true;
            break;
        }
        QString text = cut + QString::fromWCharArray(typed, int(got));
        cut.clear();
        const qsizetype end = text.indexOf(QChar(0x1A));
        if (end >= 0 && (end == 0 || text.at(end - 1) == u'\n')) {
            text.truncate(end);
            ended = true;
        } else if (!text.isEmpty() && text.back().isHighSurrogate()) {
            cut = text.back();
            text.chop(1);
        }
        pending = text.toUtf8();
    }
    const qsizetype given = std::min(size, pending.size());
    std::memcpy(into, pending.constData(), size_t(given));
    pending.remove(0, given);
    return given;
}

} // namespace

qsizetype read(NativeHandle handle, char *into, qsizetype size)
{
    DWORD mode = 0;
    if (::GetFileType(handleOf(handle)) == FILE_TYPE_CHAR && ::GetConsoleMode(handleOf(handle), &mode))
        return readConsole(handleOf(handle), into, size);
    DWORD got = 0;
    if (::ReadFile(handleOf(handle), into, DWORD(std::min<qsizetype>(size, 1 << 30)), &got, nullptr))
        return got;
    // A pipe whose writer has gone has ended.
    return ::GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
}

// A read at an offset moves a handle's position on Windows, which pread()
// does not: the position is put back where it was.
qsizetype readAt(NativeHandle handle, char *into, qsizetype size, qint64 offset)
{
    LARGE_INTEGER position = {};
    if (!::SetFilePointerEx(handleOf(handle), LARGE_INTEGER{}, &position, FILE_CURRENT))
        return -1;
    OVERLAPPED at = {};
    at.Offset = DWORD(offset & 0xFFFFFFFF);
    at.OffsetHigh = DWORD(quint64(offset) >> 32);
    DWORD got = 0;
    const bool read = ::ReadFile(handleOf(handle), into, DWORD(std::min<qsizetype>(size, 1 << 30)), &got, &at);
    const DWORD error = read ? ERROR_SUCCESS : ::GetLastError();
    if (!::SetFilePointerEx(handleOf(handle), position, nullptr, FILE_BEGIN))
        return -1;
    if (read)
        return got;
    ::SetLastError(error);
    return error == ERROR_HANDLE_EOF ? 0 : -1;
}

bool write(NativeHandle handle, const char *bytes, qsizetype size)
{
    const DWORD error = writeAll(handleOf(handle), QByteArrayView(bytes, size));
    ::SetLastError(error);
    return error == 0;
}

void close(NativeHandle handle)
{
    if (handle != noHandle)
        ::CloseHandle(handleOf(handle));
}

} // namespace test::systemfiles
