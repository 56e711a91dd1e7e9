// The button file on what only POSIX systems have: pipes and devices, file
// permissions that an ordinary user cannot pass, a file-size limit.
#include "buttonfile.h"
#include "buttonfilefixture.h"
#include "examples.h"
#include "fileerror.h"
#include "filesizelimit.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace test;
using namespace testsupport;

namespace {

// Saving onto a pipe writes through it, as onto a device; one that nothing
// reads is an error, and stays a pipe.
TEST_F(ButtonFile, SavingOntoAPipeThatNothingReadsFails)
{
    const QString fifo = path(QStringLiteral("pipe.vok"));
    // Made for the owner to read and write, so the failure below comes from the missing reader and
    // not from permissions.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    try {
        savetofile(testsupport::gardenClubExample(), fifo);
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Could not save the file “%1”: nothing is reading from it.").arg(fifo));
    }
    // A save that put a finished file in the pipe's place would also leave something at this path,
    // so the test asks that it is not a regular file.
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    EXPECT_NO_THROW(savetofile(testsupport::gardenClubExample(), QStringLiteral("/dev/null")));
}

TEST_F(ButtonFile, UnreadableFileFailsForUsersWithoutOverride)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their permissions";
    // The file holds a valid example before it is locked, so only the missing read permission can
    // stop the load.
    const QString file = path(QStringLiteral("locked.vok"));
    writeBytes(file, gardenClubFile);
    QFile::setPermissions(file, QFileDevice::WriteOwner);
    ButtonSettings settings;
    try {
        openfromfile(file, settings);
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.reason(), QStringLiteral("Permission denied"));
    }
    // The load must fail before it changes the caller's settings, which are still equal to fresh
    // ones.
    EXPECT_EQ(settings, ButtonSettings());
}

TEST_F(ButtonFile, FailedSaveKeepsThePreviousFile)
{
    const QString file = path(QStringLiteral("shop.vok"));
    writeBytes(file, gardenClubFile);
    // The old file is written before the limit of 100 bytes applies, so only the save can run into
    // it. The outcome comes back as text and is checked outside the limited call.
    const std::string result = withFileSizeLimit(100, [&] {
        try {
            savetofile(distinct(), file);
            return std::string("saved");
        } catch (const FileError &error) {
            return std::string(error.reason().toStdString());
        }
    });
    EXPECT_EQ(result, "File too large");
    EXPECT_EQ(readBytes(file), gardenClubFile);
    // The one entry shows that the unfinished new copy was removed too.
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("shop.vok")});

    writeBytes(path(QStringLiteral("plain")), "x");
    // A regular file stands where the path needs a folder; the next line gives a folder where a
    // file is needed.
    EXPECT_THROW(savetofile(distinct(), path(QStringLiteral("plain/shop.vok"))), FileError);
    EXPECT_THROW(savetofile(distinct(), dir.path()), FileError);
}

} // namespace
