/*
 * Opens a path, keeps the handle only if it proves to be on a regular file, and then hands out the
 * bytes in order. Failures to open or read go through failFile() with the path and a reason.
 */
#include "readablefile.h"

#include "fileerror.h"
#include "systemfiles.h"

#include <cerrno>

namespace test {

using namespace Qt::StringLiterals;

namespace {

const QString doing = u"Could not read the file"_s;

} // namespace

ReadableFile::ReadableFile(const QString &path)
    : m_path(path)
    , m_handle(systemfiles::openForReading(path, true))
{
    if (m_handle == systemfiles::noHandle)
        failFile(doing, path, systemfiles::lastError());
    bool failed = false;
    const systemfiles::Kind kind = systemfiles::kindOf(m_handle, failed);
    if (kind != systemfiles::Kind::regular) {
        const QString reason = failed           ? systemfiles::lastError()
            : kind == systemfiles::Kind::folder ? reasonFor(EISDIR)
                                                : u"it is not a regular file"_s;
        // Closed only after the reason is taken, as closing may change the last error, and closed
        // here because the destructor does not run when a constructor throws.
        systemfiles::close(m_handle);
        failFile(doing, path, reason);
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
        failFile(doing, m_path, systemfiles::lastError());
    return got;
}

} // namespace test
