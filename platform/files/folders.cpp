#include "folders.h"

#include "fileerror.h"
#include "systemfiles.h"

#include <filesystem>
#include <system_error>

namespace test {

using namespace Qt::StringLiterals;

void makefolder(const QString &path)
{
    std::error_code error;
    std::filesystem::create_directories(systemfiles::fspath(path), error);
    if (error)
        failfile(u"Could not make the folder"_s, path, systemfiles::reasonof(error));
}

QString nearestfolder(const QString &path)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(systemfiles::fspath(path), error).lexically_normal();
    // A relative path from a working folder that has been removed leads
    // nowhere.
    if (error)
        failfile(u"Could not find the folder"_s, path,
                 u"the working folder no longer exists (%1)"_s.arg(systemfiles::reasonof(error)));
    while (!std::filesystem::is_directory(folder, error) && folder.has_relative_path())
        folder = folder.parent_path();
    return systemfiles::fromfspath(folder);
}

} // namespace test
