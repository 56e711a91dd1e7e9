#include "rereadablefile.h"

#include "fileerror.h"
#include "systemfiles.h"

#include <QCoreApplication>

#include <cerrno>

namespace test {

namespace {

// The texts of reading a file twice, in the user's language.
struct RereadTexts
{
    Q_DECLARE_TR_FUNCTIONS(RereadableFile)
};

} // namespace

RereadableFile::RereadableFile(const QString &path, const QString &copyFolder)
    : m_path(path)
    , m_file(systemfiles::openForReading(path, false))
{
    begin(copyFolder);
}

// The standard input the program was given, itself: its path in /dev or
// /proc cannot be opened again when it is a socket, as a program started by
// another one often gets.
RereadableFile::RereadableFile(StandardInput, const QString &copyFolder)
    : m_file(systemfiles::openStandardInput())
{
    begin(copyFolder);
}

RereadableFile::~RereadableFile()
{
    systemfiles::close(m_file);
    systemfiles::close(m_copy);
}

void RereadableFile::fail(const QString &reason) const
{
    if (m_path.isEmpty())
        failFile(FileTask::readStandardInput, QString(), reason);
    failFile(FileTask::readFile, m_path, reason);
}

void RereadableFile::begin(const QString &copyFolder)
{
    if (m_file == systemfiles::noHandle)
        fail(systemfiles::lastError());
    bool failed = false;
    if (systemfiles::kindOf(m_file, failed) == systemfiles::Kind::folder)
        fail(reasonFor(EISDIR));
    if (failed)
        fail(systemfiles::lastError());
    m_copy = systemfiles::makeCopyFile(copyFolder);
    if (m_copy == systemfiles::noHandle)
        fail(RereadTexts::tr("no temporary copy can be kept: %1").arg(systemfiles::lastError()));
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
        const qsizetype got = systemfiles::read(m_file, into, size);
        if (got < 0)
            fail(systemfiles::lastError());
        if (!systemfiles::write(m_copy, into, got))
            fail(RereadTexts::tr("no temporary copy can be kept: %1").arg(systemfiles::lastError()));
        m_offset += got;
        // Its end, once seen, is the end: what is added to the file later is
        // never read.
        if (got == 0) {
            m_copying = false;
            systemfiles::close(m_file);
            m_file = systemfiles::noHandle;
        }
        return got;
    }
    const qsizetype got = systemfiles::readAt(m_copy, into, size, m_offset);
    if (got < 0)
        fail(systemfiles::lastError());
    m_offset += got;
    return got;
}

} // namespace test
