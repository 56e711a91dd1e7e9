// The button code generator on what only POSIX systems have: a file-size
// limit, permissions that an ordinary user cannot pass.
#include "buttoncode.h"
#include "createmoviefixture.h"
#include "fileerror.h"
#include "filesizelimit.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace test;
using namespace testsupport;

namespace {

TEST_F(CreateMovie, FullDiskKeepsThePreviousFileAndLeavesNothingBehind)
{
    // The earlier file is whole and differs from what the generator would write, so a partly
    // written or replaced file shows up in the comparison below.
    const QString target = path(QStringLiteral("mug.txt"));
    const QByteArray previous = crlf({"&cmd=_cart", "&amount=1.00"});
    writeBytes(target, previous);

    // The generated code has to need more than 64 bytes for this limit to stop it.
    const std::string result = withFileSizeLimit(64, [&] {
        try {
            createmovie(settings, target, [](const QString &) {});
            return std::string("written");
        } catch (const FileError &error) {
            return std::string(error.what());
        }
    });

    EXPECT_EQ(result, "Could not save the file “" + target.toStdString() + "”: File too large.");
    EXPECT_EQ(readBytes(target), previous);
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("mug.txt")});
}

TEST_F(CreateMovie, ReadOnlyFileOrFolderFailsForUsersWithoutOverride)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only files and folders";
    const QString target = path(QStringLiteral("mug.txt"));
    writeBytes(target, "old");
    QFile::setPermissions(target, QFileDevice::ReadOwner);
    // The folder is still writable, and on POSIX a rename needs no write permission on the file it
    // replaces. The refusal therefore has to come from the file's own read-only mode.
    EXPECT_THROW(createmovie(settings, target, recorder()), FileError);
    EXPECT_EQ(readBytes(target), QByteArray("old"));

    const QString locked = path(QStringLiteral("locked"));
    QDir().mkdir(locked);
    // Read and execute let the folder be listed and entered, but no file can be created in it.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_THROW(createmovie(settings, locked + QStringLiteral("/mug.txt"), recorder()), FileError);
    // Write permission comes back so that clean-up can empty the folder if a file did get into it.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Checked once for both failed calls: neither may hand a path to the recorder.
    EXPECT_TRUE(openedPaths.isEmpty());
}

} // namespace
