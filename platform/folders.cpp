/*
 * Creates folders and finds existing ones through std::filesystem, taking failures as error codes
 * so that no filesystem exception comes from these checks.
 */
#include "folders.h"

#include "fileerror.h"

#include <filesystem>
#include <system_error>

namespace test {

using namespace Qt::StringLiterals;

void makefolder(const QString &path)
{
    std::error_code error;
    std::filesystem::create_directories(path.toStdString(), error);
    if (error)
        failfile(u"Could not make the folder"_s, path, QString::fromLocal8Bit(error.message()));
}

QString nearestfolder(const QString &path)
{
    std::filesystem::path folder = std::filesystem::absolute(path.toStdString()).lexically_normal();
    std::error_code error;
    // A missing folder counts as no directory and the walk goes up: with only /a there, /a/b/c
    // gives /a. The root has no relative part, which ends the loop.
    while (!std::filesystem::is_directory(folder, error) && folder.has_relative_path())
        folder = folder.parent_path();
    return QString::fromStdString(folder.string());
}

} // namespace test
