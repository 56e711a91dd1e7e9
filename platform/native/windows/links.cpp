#include "links.h"

namespace test {

bool isLinkTag(DWORD tag)
{
    return tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT;
}

// The tag is what a folder's listing tells of the entry, as Go's and Git for
// Windows' look at it, without opening the file (which would fetch a file
// kept in the cloud).
bool isLink(const std::wstring &path, DWORD attributes)
{
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    WIN32_FIND_DATAW found = {};
    const HANDLE search = ::FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return true; // as before: taken for a link, never written through
    ::FindClose(search);
    return isLinkTag(found.dwReserved0);
}

} // namespace test
