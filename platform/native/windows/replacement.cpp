/*
 * Swaps a finished file into the place of an old one and flushes folders to disk. replaceFile()
 * first copies the old file's attributes and permissions onto the new file, then probes the target
 * and renames over it inside whileHeld(). Results are Windows error codes with 0 for success, but
 * a failure to carry over attributes or permissions is not reported.
 */
#include "replacement.h"

#include "handle.h"
#include "heldfiles.h"
#include "systemcalls.h"

#include <aclapi.h>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// Whether any of the entries of the permissions was given to the file
// itself, not taken from its folder.
bool hasOwnEntries(PACL permissions)
{
    ACL_SIZE_INFORMATION size = {};
    if (!::GetAclInformation(permissions, &size, sizeof size, AclSizeInformation))
        return false;
    for (DWORD index = 0; index < size.AceCount; ++index) {
        void *entry = nullptr;
        // An entry that cannot be fetched is passed over, so it never counts as the file's own.
        if (::GetAce(permissions, index, &entry) && !(static_cast<ACE_HEADER *>(entry)->AceFlags & INHERITED_ACE))
            return true;
    }
    return false;
}

// The permissions the old file has of its own, beyond those it takes from
// its folder (which the new file beside it takes too), given to the new
// file. Where they cannot be read or given, the new file keeps its folder's.
void keepPermissions(const std::wstring &target, const std::wstring &replacement)
{
    PACL permissions = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(target.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                &permissions, nullptr, &descriptor)
        != ERROR_SUCCESS)
        return;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    const bool isProtected
        = ::GetSecurityDescriptorControl(descriptor, &control, &revision) && (control & SE_DACL_PROTECTED);
    // Protection is tested by itself because a protected list may be empty: it grants nobody
    // access, yet hasOwnEntries() finds nothing in it. `permissions` points into `descriptor`,
    // which must therefore be freed last.
    if (permissions && (isProtected || hasOwnEntries(permissions))) {
        std::wstring path = replacement;
        ::SetNamedSecurityInfoW(
            path.data(), SE_FILE_OBJECT,
            DACL_SECURITY_INFORMATION
                | (isProtected ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION),
            nullptr, nullptr, permissions, nullptr);
    }
    ::LocalFree(descriptor);
}

} // namespace

void keepWhatReplacedKeeps(const std::wstring &target, const std::wstring &replacement, DWORD attributes)
{
    constexpr DWORD kept
        = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    // INVALID_FILE_ATTRIBUTES has every bit set and would pass the mask, so it is ruled out first.
    // Read-only is dropped: 0x23 (read-only, hidden, archive) gives 0x22.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kept))
        ::SetFileAttributesW(replacement.c_str(), attributes & kept);
    keepPermissions(target, replacement);
}

DWORD replaceFile(const std::wstring &target, const std::wstring &replacement, DWORD attributes, DWORD flags)
{
    keepWhatReplacedKeeps(target, replacement, attributes);
    return whileHeld(target, [&] {
        {
            // Opens a link itself, not what it points to. The inner block closes this handle
            // before the rename.
            const FileHandle probe(
                systemCalls().createFile(target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
            const DWORD error = probe.valid() ? DWORD(0) : ::GetLastError();
            // Any other refusal, such as a missing target, falls through, and the rename decides
            // the result.
            if (error && heldOpen(error, target))
                return error;
        }
        return systemCalls().moveFileEx(replacement.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | flags)
            ? DWORD(0)
            : ::GetLastError();
    });
}

DWORD flushFolder(const std::wstring &folder)
{
    // Opening a folder takes FILE_FLAG_BACKUP_SEMANTICS, and flushing needs write access.
    const FileHandle handle(systemCalls().createFile(folder.c_str(), GENERIC_WRITE,
                                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (handle.valid() && systemCalls().flushFileBuffers(handle.get()))
        return 0;
    // Comes from the open or the flush, whichever failed.
    const DWORD error = ::GetLastError();
    if (error == ERROR_ACCESS_DENIED || error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED
        || error == ERROR_INVALID_PARAMETER)
        return 0;
    return error;
}

} // namespace test
