/*
 * Owns a POSIX descriptor, with -1 meaning none, and moves bytes through raw descriptors. Closing
 * and move assignment both pass through release(), so one owner at a time holds the number.
 */
#include "descriptor.h"

#include <cerrno>
#include <unistd.h>

namespace test {

Descriptor::~Descriptor()
{
    close();
}

Descriptor &Descriptor::operator=(Descriptor &&other) noexcept
{
    if (this != &other) {
        close();
        m_fd = other.release();
    }
    return *this;
}

int Descriptor::release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

int Descriptor::close()
{
    if (m_fd < 0)
        return 0;
    // The member is emptied before the system call, so even a failed close is not repeated on a
    // number that may since belong to another file.
    const int result = ::close(release());
    return result == 0 ? 0 : errno;
}

int writeAll(int fd, const char *bytes, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes += written;
        size -= written;
    }
    return 0;
}

qsizetype readSome(int fd, char *into, qsizetype size)
{
    for (;;) {
        const ssize_t got = ::read(fd, into, size_t(size));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

} // namespace test
