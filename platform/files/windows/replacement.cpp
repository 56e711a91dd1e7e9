/*
 * Swaps a finished file into another's place: it probes the target, carries attributes over, then
 * calls ReplaceFileW. The probe and the error codes that heldopen() knows tell a file in use from
 * other failures.
 */
#include "replacement.h"

#include "handle.h"

namespace test {

using namespace Qt::StringLiterals;

DWORD replacefile(const std::wstring &target, const std::wstring &replacement, DWORD attributes)
{
    {
        // Asking for DELETE fails with a sharing violation while another handle does not share
        // deletion. The block closes the probe before the swap; other errors are left for
        // ReplaceFileW to meet.
        const Handle probe(::CreateFileW(target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!probe.valid() && heldopen(::GetLastError()))
            return ::GetLastError();
    }
    constexpr DWORD kept
        = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    // Only these four pass: a hidden, read-only target gives the new file just the hidden
    // attribute.
    if (attributes & kept)
        ::SetFileAttributesW(replacement.c_str(), attributes & kept);
    if (!::ReplaceFileW(target.c_str(), replacement.c_str(), nullptr,
                        REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr))
        return ::GetLastError();
    return 0;
}

bool heldopen(DWORD error)
{
    return error == ERROR_UNABLE_TO_REMOVE_REPLACED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION
        || error == ERROR_USER_MAPPED_FILE;
}

QString heldopenreason(DWORD error)
{
    return u"another program has it open, and Windows replaces no open file (%1)"_s.arg(reasonforerror(error));
}

} // namespace test
