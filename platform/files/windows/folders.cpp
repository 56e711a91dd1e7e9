#include "folders.h"

#include "nativefile.h"

namespace test {

namespace {

// What GetFileInformationByHandleEx tells of a folder's letter case, as
// Windows 10 defines it (FILE_CASE_SENSITIVE_INFO).
struct CaseSensitiveInfo
{
    ULONG flags;
};
constexpr ULONG caseSensitiveFolder = 0x00000001;

} // namespace

// Windows' file systems take names that differ only in letter case for one
// (NTFS, FAT, exFAT, SMB shares), but for a folder that was made case
// sensitive for Linux programs (WSL); Wine's files too, whatever holds them.
bool foldsCaseAt(const QString &path)
{
    const NativeFile folder(::CreateFileW(nativePath(nearestFolder(path)).c_str(), FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    CaseSensitiveInfo information = {};
    if (folder.valid()
        && ::GetFileInformationByHandleEx(folder.get(), FileCaseSensitiveInfo, &information, sizeof information))
        return !(information.flags & caseSensitiveFolder);
    return true;
}

} // namespace test
