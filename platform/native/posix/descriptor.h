#pragma once

#include <QByteArray>
#include <QString>

namespace test {

// An open file descriptor, closed when it goes.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd)
        : m_fd(fd)
    { }
    ~Descriptor();
    Descriptor(Descriptor &&other) noexcept
        : m_fd(other.release())
    { }
    Descriptor &operator=(Descriptor &&other) noexcept;
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release();
    // Closes now; the error number of a failed close, or 0.
    int close();

private:
    int m_fd = -1;
};

// Writes all of `bytes`, going on after a short write or an interruption.
// The error number of a failed write, or 0.
int writeAll(int fd, const char *bytes, qsizetype size);

// Reads up to `size` bytes, going on after an interruption. The number read
// (0 at the end), or -1 with errno set.
qsizetype readSome(int fd, char *into, qsizetype size);

} // namespace test
