// quorvane-code on what only POSIX systems have: devices given as input, a
// file-size limit, the system's own wording.
#include "examples.h"
#include "programfixture.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

using QuorvaneCode = ProgramTest;

// A device is no button file, and a list that never ends stops at its first
// row's limit; a path through a file is no folder.
TEST_F(QuorvaneCode, DevicesAndPathsThroughFilesSayWhyAndWriteNothing)
{
    saveButton(QStringLiteral("base.vok"), oneItemExample());
    writeBytes(path(QStringLiteral("good.csv")), "Product_ID\r\nA1\r\n");
    writeBytes(path(QStringLiteral("plain")), "x");
    // Relative names work because run() starts the program in the test's folder.
    const QStringList batchTo{QStringLiteral("--template"), QStringLiteral("base.vok"), QStringLiteral("--out-dir"),
                              QStringLiteral("out")};
    const std::pair<QStringList, const char *> cases[] = {
        {{QStringLiteral("/dev/zero")},
         "quorvane-code: Could not read the file “/dev/zero”: it is not a regular file.\n"},
        {QStringList{QStringLiteral("--batch"), QStringLiteral("/dev/zero")} + batchTo,
         "quorvane-code: /dev/zero:1: the row is longer than 1,048,576 characters; nothing was written\n"},
        {{QStringLiteral("--batch"), QStringLiteral("good.csv"), QStringLiteral("--template"),
          QStringLiteral("base.vok"), QStringLiteral("--out-dir"), QStringLiteral("plain/out")},
         "quorvane-code: Could not make the folder “plain/out”: Not a directory.\n"},
    };
    // Taken once all the inputs stand, so that anything a case leaves behind, be it the folder
    // “out” or a half-written file, shows as a difference. The cases share one folder and are held
    // to the same list.
    const QStringList before = entries(dir.path());
    for (const auto &[arguments, message] : cases) {
        const Outcome result = run(arguments);
        EXPECT_EQ(result.status, 2) << message;
        EXPECT_EQ(result.err, QString::fromUtf8(message));
        EXPECT_TRUE(result.out.isEmpty()) << message;
        EXPECT_EQ(entries(dir.path()), before) << message;
    }
}

TEST_F(QuorvaneCode, AFailedWriteKeepsTheEarlierFile)
{
    const QString button = saveButton(QStringLiteral("mug.vok"), oneItemExample());
    const QString target = path(QStringLiteral("mug.txt"));
    writeBytes(target, "earlier");
    // The limit binds only the child, so the test can still write its own files. The button's code
    // is longer than 64 bytes, so the write fails with the system's “File too large”, and the 7
    // bytes already at the target must survive it.
    const Outcome full = run({button, QStringLiteral("-o"), target}, RunOptions().fileSizeLimit(64));
    EXPECT_EQ(full.status, 2);
    EXPECT_EQ(full.err, QStringLiteral("quorvane-code: Could not save the file “%1”: File too large.\n").arg(target));
    EXPECT_EQ(readBytes(target), QByteArray("earlier"));
    // The exact list also shows that no temporary file stays beside the target after the failure.
    EXPECT_EQ(entries(dir.path()), (QStringList{"mug.txt", "mug.vok"}));

    // Here the folder part of the target is itself a file, so the save cannot even begin.
    writeBytes(path(QStringLiteral("plain")), "x");
    EXPECT_EQ(run({button, QStringLiteral("-o"), path(QStringLiteral("plain/mug.txt"))}).status, 2);
}

} // namespace
