/*
 * Opens a file, checks through the open handle that it is a regular one, and then passes reads on
 * to the system's calls, turning each failure into a failFile() with the path. Checking the handle
 * rather than the path means the file judged is the file read.
 */
#include "readablefile.h"

#include "fileerror.h"
#include "systemfiles.h"

#include <QCoreApplication>

#include <cerrno>

namespace test {

namespace {

// The texts of reading a file, in the user's language.
struct ReadTexts
{
    Q_DECLARE_TR_FUNCTIONS(ReadableFile)
};

} // namespace

ReadableFile::ReadableFile(const QString &path)
    : m_path(path)
    , m_handle(systemfiles::openForReading(path, true))
{
    if (m_handle == systemfiles::noHandle)
        failFile(FileTask::readFile, path, systemfiles::lastError());
    bool failed = false;
    const systemfiles::Kind kind = systemfiles::kindOf(m_handle, failed);
    if (kind != systemfiles::Kind::regular) {
        // Worded before the handle is closed, since closing may change the error lastError()
        // reads. The close is needed here because a constructor that throws never runs its
        // destructor.
        const QString reason = failed           ? systemfiles::lastError()
            : kind == systemfiles::Kind::folder ? reasonFor(EISDIR)
                                                : ReadTexts::tr("it is not a regular file");
        systemfiles::close(m_handle);
        failFile(FileTask::readFile, path, reason);
    }
}

ReadableFile::~ReadableFile()
{
    systemfiles::close(m_handle);
}

qsizetype ReadableFile::read(char *into, qsizetype size)
{
    const qsizetype got = systemfiles::read(m_handle, into, size);
    if (got < 0)
        failFile(FileTask::readFile, m_path, systemfiles::lastError());
    return got;
}

} // namespace test
