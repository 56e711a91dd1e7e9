/*
 * Opens an existing file with chosen sharing and closes it from a timer thread or the destructor.
 */
#include "heldfile.h"

#include <QDir>

namespace testsupport {

HeldFile::HeldFile(const QString &path, DWORD sharing, int milliseconds, DWORD access)
    : m_handle(::CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), access, sharing, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
{
    if (held() && milliseconds >= 0) {
        // The thread takes its own copy of the handle and does not touch the object.
        m_letGo = std::thread([handle = m_handle, milliseconds] {
            ::Sleep(DWORD(milliseconds));
            ::CloseHandle(handle);
        });
    }
}

HeldFile::~HeldFile()
{
    // A started thread does the closing, so closing here as well would close the handle twice.
    if (m_letGo.joinable())
        m_letGo.join();
    else if (held())
        ::CloseHandle(m_handle);
}

} // namespace testsupport
