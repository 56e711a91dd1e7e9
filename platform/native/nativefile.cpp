#include "nativefile.h"

#include <QRandomGenerator>

#include <iterator>

namespace test {

// What a file open for the system's calls does alike on every system; how
// it tells an open one and closes it is each system's (posix/nativefile.cpp,
// windows/nativefile.cpp).

NativeFile::~NativeFile()
{
    close();
}

NativeFile &NativeFile::operator=(NativeFile &&other) noexcept
{
    if (this != &other) {
        close();
        m_handle = other.release();
    }
    return *this;
}

NativeHandle NativeFile::release()
{
    const NativeHandle handle = m_handle;
    m_handle = noNativeHandle;
    return handle;
}

NativeName randomName(const NativeName &stem)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    NativeName name = stem;
    for (int i = 0; i < 6; ++i)
        name += NativeName::value_type(letters[QRandomGenerator::global()->bounded(int(std::size(letters) - 1))]);
    return name;
}

} // namespace test
