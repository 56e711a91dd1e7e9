// What the system refuses an ordinary user, tested on the built program: a
// file the user may not change, a folder the user may not write into, a file
// the user may not read. Root is refused none of it, so these tests skip
// under root; the suite runs them as an ordinary user too (scripts/as-user).
#include "buttoncode.h"
#include "examples.h"
#include "programfixture.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace test;
using namespace testsupport;

namespace {

class Refusal : public ProgramTest
{
protected:
    // The kernel checks permissions against the effective user, so that is the one asked for. A
    // skip in SetUp keeps the test's body from running at all.
    void SetUp() override
    {
        if (geteuid() == 0)
            GTEST_SKIP() << "root is refused nothing here; scripts/as-user runs this as an ordinary user";
    }

    // An ASSERT needs a function that returns void and leaves only that function: if chmod fails,
    // the failure is recorded but the calling test goes on.
    static void permit(const QString &path, mode_t mode) { ASSERT_EQ(::chmod(QFile::encodeName(path), mode), 0); }
};

// Replacing a file by renaming another over it needs leave to write into the folder, not the file,
// so the system alone would allow it here. The program has to refuse by itself, and this test
// holds it to that.
TEST_F(Refusal, AFileTheUserMayNotChangeIsNotReplaced)
{
    const QString button = saveButton(QStringLiteral("mug.vok"), oneItemExample());
    writeBytes(path(QStringLiteral("code.txt")), "earlier");
    permit(path(QStringLiteral("code.txt")), 0444);

    const Outcome result = run({button, QStringLiteral("-o"), QStringLiteral("code.txt")});

    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, QStringLiteral("quorvane-code: Could not save the file “code.txt”: Permission denied.\n"));
    EXPECT_EQ(readBytes(path(QStringLiteral("code.txt"))), QByteArray("earlier"));
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("code.txt"), QStringLiteral("mug.vok")}));
}

TEST_F(Refusal, AFolderTheUserMayNotWriteIntoGetsNothing)
{
    const QString button = saveButton(QStringLiteral("mug.vok"), oneItemExample());
    QDir().mkdir(path(QStringLiteral("locked")));
    // The folder can still be listed and entered, but no file can be made in it.
    permit(path(QStringLiteral("locked")), 0555);

    const Outcome single = run({button, QStringLiteral("-o"), QStringLiteral("locked/code.txt")});
    writeBytes(path(QStringLiteral("products.csv")), "Product_ID\r\nP1\r\n");
    const Outcome batch = run({QStringLiteral("--batch"), QStringLiteral("products.csv"), QStringLiteral("--template"),
                               button, QStringLiteral("--out-dir"), QStringLiteral("locked")});
    // Write permission comes back before the checks, so that the temporary folder can be cleared
    // away whatever they find.
    permit(path(QStringLiteral("locked")), 0755);

    EXPECT_EQ(single.status, 2);
    EXPECT_EQ(single.err,
              QStringLiteral("quorvane-code: Could not save the file “locked/code.txt”: Permission denied.\n"));
    // A folder that takes no files at all fails the whole batch with status 2; a single file that
    // is refused only costs its own row, with status 1.
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(batch.err,
              QStringLiteral("quorvane-code: Could not write into the folder “locked”: Permission denied.\n"));
    EXPECT_TRUE(entries(path(QStringLiteral("locked"))).isEmpty());
}

// A batch goes on past the one file the user may not change, and leaves it.
TEST_F(Refusal, ABatchSkipsAFileTheUserMayNotChange)
{
    const QString button = saveButton(QStringLiteral("mug.vok"), oneItemExample());
    writeBytes(path(QStringLiteral("products.csv")), "Product_ID\r\nP1\r\nP2\r\nP3\r\n");
    QDir().mkdir(path(QStringLiteral("out")));
    writeBytes(path(QStringLiteral("out/P2.txt")), "earlier");
    // Only the middle file is locked, so that rows stand both before and after the refused one.
    permit(path(QStringLiteral("out/P2.txt")), 0444);

    const Outcome result = run({QStringLiteral("--batch"), QStringLiteral("products.csv"), QStringLiteral("--template"),
                                button, QStringLiteral("--out-dir"), QStringLiteral("out")});

    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("P2.txt: Permission denied"))) << result.err.toStdString();
    EXPECT_EQ(readBytes(path(QStringLiteral("out/P2.txt"))), QByteArray("earlier"));
    // P1 shows that the refusal undoes nothing already written, P3 that the batch goes on after
    // it.
    EXPECT_TRUE(readBytes(path(QStringLiteral("out/P1.txt"))).startsWith("&cmd=_xclick\r\n"));
    EXPECT_TRUE(readBytes(path(QStringLiteral("out/P3.txt"))).startsWith("&cmd=_xclick\r\n"));
}

TEST_F(Refusal, AButtonFileTheUserMayNotReadIsNamed)
{
    const QString button = saveButton(QStringLiteral("mug.vok"), oneItemExample());
    // Leaves the owner write permission only; owning the file does not help in reading it.
    permit(button, 0200);

    const Outcome result = run({button});

    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
              QStringLiteral("quorvane-code: Could not read the file “%1”: Permission denied.\n").arg(button));
    EXPECT_TRUE(result.out.isEmpty());
}

} // namespace
