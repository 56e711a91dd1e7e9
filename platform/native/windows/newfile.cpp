#include "newfile.h"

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

// Renames `from` to `to`, waiting for a program that holds either for a
// moment. 0, or the error code.
DWORD moveWhileHeld(const std::wstring &from, const std::wstring &to, DWORD flags)
{
    return whileHeld(from, [&] {
        if (systemCalls().moveFileEx(from.c_str(), to.c_str(), flags))
            return DWORD(0);
        const DWORD error = ::GetLastError();
        // The new file is the writer's own; what another program holds may
        // be what stands under the name.
        return error == ERROR_ACCESS_DENIED && heldOpen(error, to) ? ERROR_SHARING_VIOLATION : error;
    });
}

DWORD flagsOf(Rename rename)
{
    return rename == Rename::writeThrough ? DWORD(MOVEFILE_WRITE_THROUGH) : DWORD(0);
}

} // namespace

NewFile::~NewFile()
{
    m_file.close();
    if (m_names && !m_temporary.empty()) {
        const std::wstring path = m_names->folder() + L"\\" + m_temporary;
        whileHeld(path, [&path] { return systemCalls().deleteFile(path.c_str()) ? DWORD(0) : ::GetLastError(); });
    }
}

NewFile::NewFile(NewFile &&other) noexcept
    : m_file(std::move(other.m_file))
    , m_names(other.m_names)
    , m_temporary(std::exchange(other.m_temporary, std::wstring()))
{ }

// Windows has no unnamed files: the new file stands under a temporary name,
// open to this writer alone (no sharing) until it is closed.
NativeError NewFile::create(const NativeFolder &, TemporaryNames &names, NativeMode)
{
    m_names = &names;
    names.unnamedFiles = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring name = names.fresh();
        m_file = NativeFile(::CreateFileW((names.folder() + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (m_file.valid()) {
            m_temporary = name;
            return 0;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS)
            return ::GetLastError();
    }
    return ERROR_FILE_EXISTS;
}

NativeError NewFile::close()
{
    return m_file.close();
}

NativeError NewFile::keepWhatReplacedKeeps(const ReplacedFile &replaced)
{
    const std::wstring path = m_names->folder() + L"\\" + m_temporary;
    constexpr DWORD kept
        = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (replaced.attributes != INVALID_FILE_ATTRIBUTES && (replaced.attributes & kept))
        ::SetFileAttributesW(path.c_str(), replaced.attributes & kept);
    keepPermissions(replaced.path, path);
    return 0;
}

NativeError NewFile::takeFreeName(const NativeFolder &folder, const NativeName &name, Rename rename)
{
    // Once no scanner that opened the new file as it was closed holds it.
    const DWORD error = moveWhileHeld(m_names->folder() + L"\\" + m_temporary, folder + L"\\" + name, flagsOf(rename));
    if (error == 0)
        m_temporary.clear();
    return error == ERROR_FILE_EXISTS ? ERROR_ALREADY_EXISTS : error;
}

// The new file takes the name in one rename (MoveFileEx), which NTFS journals,
// given again first what the old one keeps, which may have changed since the
// new one was made. Windows replaces no file that another program holds
// open: one that is held for a moment is waited for, one held for longer is
// found out before the rename is tried.
NativeError NewFile::replace(const NativeFolder &folder, const NativeName &name, Rename rename)
{
    const std::wstring target = folder + L"\\" + name;
    const std::wstring path = m_names->folder() + L"\\" + m_temporary;
    keepWhatReplacedKeeps({target, ::GetFileAttributesW(target.c_str())});
    const DWORD error = whileHeld(target, [&] {
        {
            const NativeFile probe(::CreateFileW(target.c_str(), DELETE,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                 OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
            const DWORD refused = probe.valid() ? DWORD(0) : ::GetLastError();
            if (refused && heldOpen(refused, target))
                return refused;
        }
        return systemCalls().moveFileEx(path.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | flagsOf(rename))
            ? DWORD(0)
            : ::GetLastError();
    });
    if (error == 0)
        m_temporary.clear();
    return error;
}

// A file system that offers no way to flush a folder (FAT, a network share)
// has its names written by the time the rename returned.
NativeError syncFolder(const NativeFolder &folder)
{
    const NativeFile handle(::CreateFileW(folder.c_str(), GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (handle.valid() && systemCalls().flushFileBuffers(handle.get()))
        return 0;
    const DWORD error = ::GetLastError();
    if (error == ERROR_ACCESS_DENIED || error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED
        || error == ERROR_INVALID_PARAMETER)
        return 0;
    return error;
}

} // namespace test
