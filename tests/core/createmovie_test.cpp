/*
 * Checks that createmovie writes the button code to the target file and then hands the path to the
 * opener it was given. The fixture's recorder stands in for a viewer and notes the paths and
 * contents it sees. Failures to write and failures to open both arrive as FileError, but they
 * differ in what is left behind.
 */
#include "buttoncode.h"
#include "createmoviefixture.h"
#include "fileerror.h"
#include "qtprinters.h"
#include "systemwords.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace test;
using namespace testsupport;

namespace {

TEST_F(CreateMovie, WritesTheCompleteFileThenOpensIt)
{
    const QString target = path(QStringLiteral("mug.txt"));
    createmovie(settings, target, recorder());

    EXPECT_EQ(readBytes(target), buttonCode(settings));
    // Asserted, because first() below must not be called on an empty list.
    ASSERT_EQ(openedPaths, QStringList{target});
    EXPECT_EQ(openedBytes.first(), buttonCode(settings));
    // No temporary file may remain beside the target.
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("mug.txt")});
}

TEST_F(CreateMovie, ReplacesALongerFileEntirely)
{
    const QString target = path(QStringLiteral("mug.txt"));
    writeBytes(target, QByteArray(4096, 'x'));
    createmovie(settings, target, recorder());
    settings.type = ButtonType::cart;
    // The second run writes other code over the first, and the expected bytes are computed after
    // the type changed.
    createmovie(settings, target, recorder());
    EXPECT_EQ(readBytes(target), buttonCode(settings));
}

TEST_F(CreateMovie, FolderThatIsAFileFailsNamingPathAndReason)
{
    const QString notFolder = path(QStringLiteral("plain"));
    writeBytes(notFolder, "x");
    // The parent of the target is a plain file, so the target cannot be created.
    const QString target = notFolder + QStringLiteral("/mug.txt");
    try {
        createmovie(settings, target, recorder());
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.path(), target);
        EXPECT_EQ(error.reason(), systemwords::notFolder());
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(target))) << error.what();
    }
    // The opener must not run when writing failed.
    EXPECT_TRUE(openedPaths.isEmpty());
}

TEST_F(CreateMovie, MissingFolderFails)
{
    EXPECT_THROW(createmovie(settings, path(QStringLiteral("gone/mug.txt")), recorder()), FileError);
    EXPECT_TRUE(openedPaths.isEmpty());
}

TEST_F(CreateMovie, FailingOpenLeavesTheFileWritten)
{
    const QString target = path(QStringLiteral("mug.txt"));
    const auto noViewer
        = [](const QString &opened) { throw FileError(QStringLiteral("no viewer"), opened, QStringLiteral("none")); };
    EXPECT_THROW(createmovie(settings, target, noViewer), FileError);
    // Opening comes after writing, so the finished file stays when the opener throws.
    EXPECT_EQ(readBytes(target), buttonCode(settings));
}

} // namespace
