/*
 * Both ways of getting a name draw random candidates until the kernel accepts one, and only then
 * set m_name, which tells the destructor what to unlink. The folder descriptor is borrowed and
 * must stay open until then.
 */
#include "temporaryname.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace test {

namespace {

constexpr int attempts = 100;

} // namespace

TemporaryName::TemporaryName(int folder, const QByteArray &name)
    : m_folder(folder)
    // Short enough that the temporary name fits wherever the name itself does.
    , m_stem('.' + name.left(200) + ".quorvane-")
{ }

TemporaryName::~TemporaryName()
{
    if (exists())
        ::unlinkat(m_folder, m_name.constData(), 0);
}

QByteArray TemporaryName::candidate() const
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = m_stem;
    // The 1 taken off is the terminating null: 63 bytes give indexes 0 to 61.
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

Descriptor TemporaryName::create()
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QByteArray name = candidate();
        const int fd = ::openat(m_folder, name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_name = name;
            return Descriptor(fd);
        }
        // Only a taken name is worth another draw; after 100 of them errno is still EEXIST.
        if (errno != EEXIST)
            return Descriptor();
    }
    return Descriptor();
}

bool TemporaryName::link(const QByteArray &self)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QByteArray name = candidate();
        // The /proc path is a symbolic link, so without AT_SYMLINK_FOLLOW the link itself would be
        // linked, not the open file.
        if (::linkat(AT_FDCWD, self.constData(), m_folder, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            m_name = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace test
