// Where Help > Contents finds the help file: the program's own, beside it or
// in the data folder it is installed with, before any in the current folder.
#include "helpfile.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace test;

namespace {

class HelpFile : public testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    void plant(const QString &name) const
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        testsupport::writeBytes(path(name), "ITSF");
    }

    QTemporaryDir dir;
};

TEST_F(HelpFile, TheProgramsOwnComesFirst)
{
    const QString program = path(QStringLiteral("bin"));
    QDir().mkpath(program);
    // Only the current folder's: a build folder, as the design has it.
    EXPECT_EQ(helpFile(program, QStringLiteral("../share/quorvane")), QStringLiteral("zarn.chm"));

    plant(QStringLiteral("share/quorvane/zarn.chm"));
    EXPECT_EQ(helpFile(program, QStringLiteral("../share/quorvane")), path(QStringLiteral("share/quorvane/zarn.chm")));

    plant(QStringLiteral("bin/zarn.chm"));
    EXPECT_EQ(helpFile(program, QStringLiteral(".")), path(QStringLiteral("bin/zarn.chm")));
}

// A file of that name where the program was started (a folder of downloads
// that a double-clicked button file lies in) is not opened in place of the
// program's own.
TEST_F(HelpFile, APlantedFileInTheCurrentFolderIsNotTaken)
{
    plant(QStringLiteral("bin/zarn.chm"));
    plant(QStringLiteral("Downloads/zarn.chm"));
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path(QStringLiteral("Downloads"))));
    const QString found = helpFile(path(QStringLiteral("bin")), QStringLiteral("."));
    QDir::setCurrent(started);
    EXPECT_EQ(found, path(QStringLiteral("bin/zarn.chm")));
}

} // namespace
