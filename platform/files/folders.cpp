#include "folders.h"

#include "fileerror.h"
#include "systemfiles.h"

#include <QCoreApplication>

#include <filesystem>
#include <system_error>

namespace test {

namespace {

// The texts of the folders' failures, in the user's language.
struct FolderTexts
{
    Q_DECLARE_TR_FUNCTIONS(Folders)
};

} // namespace

void makeFolder(const QString &path)
{
    std::error_code error;
    std::filesystem::create_directories(systemfiles::fsPath(path), error);
    if (error)
        failFile(FileTask::makeFolder, path, systemfiles::reasonOf(error));
}

QString nearestFolder(const QString &path)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(systemfiles::fsPath(path), error).lexically_normal();
    // A relative path from a working folder that has been removed leads
    // nowhere.
    if (error)
        failFile(FileTask::findFolder, path,
                 FolderTexts::tr("the working folder no longer exists (%1)").arg(systemfiles::reasonOf(error)));
    while (!std::filesystem::is_directory(folder, error) && folder.has_relative_path())
        folder = folder.parent_path();
    return systemfiles::fromFsPath(folder);
}

} // namespace test
