#pragma once

#include <QString>

#include <thread>

#include <windows.h>

namespace testsupport {

// A file held open as another program holds one (a virus scanner as it scans
// a file just written, a viewer that shows it): opened with the sharing the
// given flags name (FILE_SHARE_READ, or all three), and let go after
// `milliseconds`, or where that is negative, when this goes. A scanner or an
// indexer that looks only at what a file is opens it for its attributes.
class HeldFile
{
public:
    HeldFile(const QString &path, DWORD sharing, int milliseconds = -1, DWORD access = GENERIC_READ);
    ~HeldFile();
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    // Whether it could be opened.
    bool held() const { return m_handle != INVALID_HANDLE_VALUE; }

    // Every sharing another program may give: reading, writing, deleting.
    static constexpr DWORD allSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

private:
    HANDLE m_handle;
    std::thread m_letGo;
};

} // namespace testsupport
