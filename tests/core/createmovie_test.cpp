#include "buttoncode.h"
#include "fileerror.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace test;
using namespace testsupport;

namespace {

class CreateMovie : public testing::Test
{
protected:
    CreateMovie()
    {
        settings.email = QStringLiteral("shop-account");
        settings.Product_Name = QStringLiteral("Blue Mug");
        settings.price = QStringLiteral("12.50");
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // Records what was opened, and what the file held at that moment.
    DocumentOpener recorder()
    {
        return [this](const QString &opened) {
            openedpaths.append(opened);
            openedbytes.append(readbytes(opened));
        };
    }

    QTemporaryDir dir;
    ButtonSettings settings;
    QStringList openedpaths;
    QList<QByteArray> openedbytes;
};

TEST_F(CreateMovie, WritesTheCompleteFileThenOpensIt)
{
    const QString target = path(QStringLiteral("mug.txt"));
    createmovie(settings, target, recorder());

    EXPECT_EQ(readbytes(target), buttoncode(settings));
    ASSERT_EQ(openedpaths, QStringList{target});
    EXPECT_EQ(openedbytes.first(), buttoncode(settings));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("mug.txt")});
}

TEST_F(CreateMovie, ReplacesALongerFileEntirely)
{
    const QString target = path(QStringLiteral("mug.txt"));
    writebytes(target, QByteArray(4096, 'x'));
    createmovie(settings, target, recorder());
    settings.type = ButtonType::cart;
    createmovie(settings, target, recorder());
    EXPECT_EQ(readbytes(target), buttoncode(settings));
}

TEST_F(CreateMovie, FolderThatIsAFileFailsNamingPathAndReason)
{
    const QString notafolder = path(QStringLiteral("plain"));
    writebytes(notafolder, "x");
    const QString target = notafolder + QStringLiteral("/mug.txt");
    try {
        createmovie(settings, target, recorder());
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.path(), target);
        EXPECT_EQ(error.reason(), QStringLiteral("Not a directory"));
        EXPECT_TRUE(error.message().contains(target)) << error.what();
    }
    EXPECT_TRUE(openedpaths.isEmpty());
}

TEST_F(CreateMovie, MissingFolderFails)
{
    EXPECT_THROW(createmovie(settings, path(QStringLiteral("gone/mug.txt")), recorder()), FileError);
    EXPECT_TRUE(openedpaths.isEmpty());
}

TEST_F(CreateMovie, FullDiskKeepsThePreviousFileAndLeavesNothingBehind)
{
    const QString target = path(QStringLiteral("mug.txt"));
    const QByteArray previous = crlf({"&cmd=_cart", "&amount=1.00"});
    writebytes(target, previous);

    const std::string result = withfilesizelimit(64, [&] {
        try {
            createmovie(settings, target, [](const QString &) {});
            return std::string("written");
        } catch (const FileError &error) {
            return std::string(error.what());
        }
    });

    EXPECT_EQ(result, "Could not save the file “" + target.toStdString() + "”: File too large.");
    EXPECT_EQ(readbytes(target), previous);
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("mug.txt")});
}

TEST_F(CreateMovie, FailingOpenLeavesTheFileWritten)
{
    const QString target = path(QStringLiteral("mug.txt"));
    const auto noviewer
        = [](const QString &opened) { throw FileError(QStringLiteral("no viewer"), opened, QStringLiteral("none")); };
    EXPECT_THROW(createmovie(settings, target, noviewer), FileError);
    EXPECT_EQ(readbytes(target), buttoncode(settings));
}

TEST_F(CreateMovie, ReadOnlyFileOrFolderFailsForUsersWithoutOverride)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only files and folders";
    const QString target = path(QStringLiteral("mug.txt"));
    writebytes(target, "old");
    QFile::setPermissions(target, QFileDevice::ReadOwner);
    EXPECT_THROW(createmovie(settings, target, recorder()), FileError);
    EXPECT_EQ(readbytes(target), QByteArray("old"));

    const QString locked = path(QStringLiteral("locked"));
    QDir().mkdir(locked);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_THROW(createmovie(settings, locked + QStringLiteral("/mug.txt"), recorder()), FileError);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(openedpaths.isEmpty());
}

} // namespace
