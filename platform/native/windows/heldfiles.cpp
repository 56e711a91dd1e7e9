/*
 * Tells failures caused by another program's open handle from lasting ones, and repeats a failed
 * call while the former go on. Both waiting functions run through retried(), which takes the call
 * and a test of its error code. whileHeld() uses heldOpen() as that test, so the file is examined
 * afresh before each retry.
 */
#include "heldfiles.h"

#include "nativefile.h"
#include "systemcalls.h"

#include <QCoreApplication>

namespace test {

namespace {

// The texts of files held by other programs, in the user's language.
struct HeldTexts
{
    Q_DECLARE_TR_FUNCTIONS(HeldFiles)
};

constexpr int retries = 10;
constexpr DWORD waitStep = 25; // milliseconds, more for each retry

} // namespace

bool heldOpen(DWORD error, const std::wstring &path)
{
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_USER_MAPPED_FILE
        || error == ERROR_UNABLE_TO_REMOVE_REPLACED)
        return true;
    if (error != ERROR_ACCESS_DENIED)
        return false;
    // Access denied on a missing path, a read-only file or a folder is not put down to a holder,
    // so nothing waits for it.
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return false;
    // Opened to be deleted, which its permissions allow: what Windows refused
    // was its being open.
    const NativeFile probe(::CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    // The probe shares everything, so a sharing violation here comes from a holder that does not
    // share deleting.
    return probe.valid() || ::GetLastError() == ERROR_SHARING_VIOLATION;
}

QString heldOpenReason(DWORD error)
{
    return HeldTexts::tr("another program has it open, and Windows replaces no open file (%1)")
        .arg(reasonForError(error));
}

QString readOnlyReason()
{
    return HeldTexts::tr("the file is read-only");
}

namespace {

DWORD retried(const std::function<DWORD()> &call, const std::function<bool(DWORD)> &again)
{
    DWORD error = call();
    // The wait grows with the retry number, from 25 ms to 250 ms, and the call runs eleven times
    // at most.
    for (int retry = 1; retry <= retries && error != 0 && again(error); ++retry) {
        ::Sleep(waitStep * DWORD(retry));
        error = call();
    }
    return error;
}

} // namespace

DWORD whileHeld(const std::wstring &path, const std::function<DWORD()> &call)
{
    return retried(call, [&path](DWORD error) { return heldOpen(error, path); });
}

DWORD removeFolderWhileHeld(const std::wstring &folder)
{
    return retried([&folder] { return ::RemoveDirectoryW(folder.c_str()) ? DWORD(0) : ::GetLastError(); },
                   [](DWORD error) { return error == ERROR_DIR_NOT_EMPTY || error == ERROR_SHARING_VIOLATION; });
}

} // namespace test
