#include "rereadablefile.h"

#include "fileerror.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test {

using namespace Qt::StringLiterals;

namespace {

const QString doing = u"Could not read the file"_s;

// A file of our own that no other program sees and that goes when it is
// closed: unnamed in `folder`, or where its file system has no unnamed
// files, in the temporary folder, unnamed or named only until its name is
// removed. The user's folder never holds a copy under a name. Null, with
// errno set, where none can be made.
Descriptor unnamedfile(const QString &folder)
{
    for (const QString &place : {folder, QDir::tempPath()}) {
        Descriptor file(::open(nativepath(place).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
        if (file.valid())
            return file;
    }
    QByteArray name = nativepath(QDir::tempPath()) + "/quorvane-XXXXXX";
    Descriptor file(::mkostemp(name.data(), O_CLOEXEC));
    if (file.valid())
        ::unlink(name.constData());
    return file;
}

} // namespace

void RereadableFile::fail(const QString &reason) const
{
    if (m_path.isEmpty())
        throw FileError(u"Could not read standard input: %1."_s.arg(reason), QString(), reason);
    failfile(doing, m_path, reason);
}

RereadableFile::RereadableFile(const QString &path, const QString &copyfolder)
    : m_path(path)
    , m_file(::open(nativepath(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY))
{
    begin(copyfolder);
}

// Descriptor 0 itself: its path in /dev or /proc cannot be opened again when
// it is a socket, as a program started by another one often gets.
RereadableFile::RereadableFile(StandardInput, const QString &copyfolder)
    : m_file(::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0))
{
    begin(copyfolder);
}

void RereadableFile::begin(const QString &copyfolder)
{
    if (!m_file.valid())
        fail(reasonfor(errno));
    struct stat status = {};
    if (::fstat(m_file.get(), &status) != 0)
        fail(reasonfor(errno));
    if (S_ISDIR(status.st_mode))
        fail(reasonfor(EISDIR));
    m_copy = unnamedfile(copyfolder);
    if (!m_copy.valid())
        fail(u"no temporary copy can be kept: %1"_s.arg(reasonfor(errno)));
}

void RereadableFile::rewind()
{
    if (!m_begun) {
        m_begun = true;
        return;
    }
    // The file is read once, to its end, while it is copied; every reading
    // after that reads the copy.
    if (m_copying) {
        char rest[64 * 1024];
        while (read(rest, sizeof rest) > 0) { }
        m_copying = false;
    }
    m_offset = 0;
}

qsizetype RereadableFile::read(char *into, qsizetype size)
{
    if (m_copying) {
        const qsizetype got = readsome(m_file.get(), into, size);
        if (got < 0)
            fail(reasonfor(errno));
        if (const int error = writeall(m_copy.get(), into, got))
            fail(u"no temporary copy can be kept: %1"_s.arg(reasonfor(error)));
        m_offset += got;
        // Its end, once seen, is the end: what is added to the file later is
        // never read.
        if (got == 0) {
            m_copying = false;
            m_file.close();
        }
        return got;
    }
    for (;;) {
        const ssize_t got = ::pread(m_copy.get(), into, size_t(size), m_offset);
        if (got >= 0) {
            m_offset += got;
            return got;
        }
        if (errno != EINTR)
            fail(reasonfor(errno));
    }
}

} // namespace test
