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
    , m_handle(systemfiles::openforreading(path, true))
{
    if (m_handle == systemfiles::none)
        failfile(doing, path, systemfiles::lasterror());
    bool failed = false;
    const systemfiles::Kind kind = systemfiles::kindof(m_handle, failed);
    if (kind != systemfiles::Kind::regular) {
        const QString reason = failed           ? systemfiles::lasterror()
            : kind == systemfiles::Kind::folder ? reasonfor(EISDIR)
                                                : u"it is not a regular file"_s;
        systemfiles::close(m_handle);
        failfile(doing, path, reason);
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
        failfile(doing, m_path, systemfiles::lasterror());
    return got;
}

} // namespace test
