#include "newfile.h"

#include "filesystemsync.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace test {

namespace {

constexpr int attempts = 100;

// The file system has no unnamed files (O_TMPFILE), or this kernel does not.
bool noUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

} // namespace

NewFile::~NewFile()
{
    if (!m_temporary.isEmpty())
        ::unlinkat(m_names->folder(), m_temporary.constData(), 0);
}

NewFile::NewFile(NewFile &&other) noexcept
    : m_file(std::move(other.m_file))
    , m_names(other.m_names)
    , m_temporary(std::exchange(other.m_temporary, QByteArray()))
{ }

NativeError NewFile::create(const NativeFolder &folder, TemporaryNames &names, NativeMode mode)
{
    m_names = &names;
    if (names.unnamedFiles) {
        m_file = NativeFile(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (m_file.valid())
            return 0;
        if (!noUnnamedFiles(errno))
            return errno;
        names.unnamedFiles = false;
    }
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QByteArray name = names.fresh();
        m_file = NativeFile(::openat(names.folder(), name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode));
        if (m_file.valid()) {
            m_temporary = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

NativeError NewFile::close()
{
    return m_file.close();
}

NativeError NewFile::keepWhatReplacedKeeps(const ReplacedFile &replaced)
{
    const mode_t mode = replaced.st_mode & 07777;
    // The owner first: giving a file an owner clears its set-user-ID and
    // set-group-ID bits, which the permissions then give back. Only the
    // owner's own files can keep their owner; the rest is the user's, as any
    // file the user makes.
    if (m_file.valid()) {
        if (::fchown(m_file.get(), replaced.st_uid, replaced.st_gid) != 0) { }
        if (::fchmod(m_file.get(), mode) != 0)
            return errno;
    } else if (!m_temporary.isEmpty()) {
        if (::fchownat(m_names->folder(), m_temporary.constData(), replaced.st_uid, replaced.st_gid,
                       AT_SYMLINK_NOFOLLOW)
            != 0) { }
        if (::fchmodat(m_names->folder(), m_temporary.constData(), mode, 0) != 0)
            return errno;
    }
    return 0;
}

NativeError NewFile::takeFreeName(const NativeFolder &folder, const NativeName &name, Rename)
{
    if (m_temporary.isEmpty())
        return linkOpenFile(m_file.get(), folder, name) ? 0 : errno;
    const int error = renameFree(m_names->folder(), m_temporary, folder, name);
    if (error == 0)
        m_temporary.clear();
    return error;
}

bool NewFile::nameTemporarily()
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QByteArray name = m_names->fresh();
        if (linkOpenFile(m_file.get(), m_names->folder(), name)) {
            m_temporary = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

NativeError NewFile::replace(const NativeFolder &folder, const NativeName &name, Rename)
{
    // An unnamed file cannot be renamed: it stands under a temporary name for
    // the moment before it replaces the other.
    if (m_temporary.isEmpty() && !nameTemporarily())
        return errno;
    if (::renameat(m_names->folder(), m_temporary.constData(), folder, name.constData()) != 0)
        return errno;
    m_temporary.clear();
    return 0;
}

NativeError syncFolder(const NativeFolder &folder)
{
    if (::fsync(folder) == 0)
        return 0;
    // Some file systems offer no way to sync a folder; nothing more can be done there.
    return errno == EINVAL ? 0 : errno;
}

} // namespace test
