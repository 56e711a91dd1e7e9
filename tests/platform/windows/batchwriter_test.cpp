// The batch writer on Windows at its seams: the calls it makes to Windows go
// through a table (systemcalls.h) into which the tests put calls of their
// own, to hold a file open in the moment before the batch renames or removes
// it, as a scanner opens a file that was just written, or to make a call
// fail.
#include "batchwriter.h"
#include "heldfile.h"
#include "qtprinters.h"
#include "systemcalls.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace test;
using namespace testsupport;

namespace {

// What the tests' own calls do, set by each test.
struct Seam
{
    // The file whose path ends so is held, as another program holds it,
    // before the batch renames it or removes it, for `holdFor` milliseconds.
    std::wstring holdBeforeMove;
    std::wstring holdBeforeDelete;
    int holdFor = 300;
    std::unique_ptr<HeldFile> held;
    // The flush that fails, counted from 1, and with what.
    int failingFlush = 0;
    DWORD flushError = ERROR_DISK_FULL;
    int flushes = 0;
};
Seam seam;

bool endsWith(const std::wstring &text, const std::wstring &end)
{
    return !end.empty() && text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void holdIfNamed(LPCWSTR path, const std::wstring &end)
{
    if (seam.held || !endsWith(path, end))
        return;
    seam.held
        = std::make_unique<HeldFile>(QString::fromWCharArray(path), FILE_SHARE_READ | FILE_SHARE_WRITE, seam.holdFor);
    if (!seam.held->held())
        ADD_FAILURE() << "could not hold " << QString::fromWCharArray(path).toStdString();
}

BOOL WINAPI holdingMove(LPCWSTR from, LPCWSTR to, DWORD flags)
{
    holdIfNamed(from, seam.holdBeforeMove);
    return ::MoveFileExW(from, to, flags);
}

BOOL WINAPI holdingDelete(LPCWSTR path)
{
    holdIfNamed(path, seam.holdBeforeDelete);
    return ::DeleteFileW(path);
}

BOOL WINAPI failingFlush(HANDLE file)
{
    if (++seam.flushes == seam.failingFlush) {
        ::SetLastError(seam.flushError);
        return FALSE;
    }
    return ::FlushFileBuffers(file);
}

class WindowsBatchWriter : public testing::Test
{
protected:
    WindowsBatchWriter()
        : m_saved(systemCalls())
    {
        seam = Seam();
        systemCalls().moveFileEx = holdingMove;
        systemCalls().deleteFile = holdingDelete;
        systemCalls().flushFileBuffers = failingFlush;
    }
    ~WindowsBatchWriter() override
    {
        seam.held.reset();
        systemCalls() = m_saved;
    }

    // Writes A1.txt, A2.txt and A3.txt into the folder; the refusals, as
    // "NAME: REASON".
    QStringList writeThree()
    {
        QStringList refusals;
        BatchWriter writer(dir.path());
        for (int file = 1; file <= 3; ++file)
            EXPECT_EQ(writer.add(QStringLiteral("A%1.txt").arg(file), QByteArray("file ") + char('0' + file), file),
                      std::nullopt);
        writer.finish([&refusals](const BatchWriter::Refused &refused) {
            refusals.append(refused.name + QStringLiteral(": ") + refused.reason);
        });
        return refusals;
    }

    QTemporaryDir dir;

private:
    SystemCalls m_saved;
};

// A scanner opens the batch's new file as it is closed, and lets go of it
// within a second: the file takes its name once it is free.
TEST_F(WindowsBatchWriter, ANewFileHeldForAMomentTakesItsNameOnceItIsLetGo)
{
    seam.holdBeforeMove = L"\\00000002.tmp";
    EXPECT_EQ(writeThree(), QStringList());
    ASSERT_TRUE(seam.held);
    EXPECT_EQ(entries(dir.path()), (QStringList{"A1.txt", "A2.txt", "A3.txt"}));
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("A2.txt"))), QByteArray("file 2"));
}

// Held for good, that one file is refused saying why, and the others are
// written. What Windows would not let the batch remove meanwhile, the next
// batch clears.
TEST_F(WindowsBatchWriter, ANewFileHeldForGoodIsRefusedAndTheOthersWritten)
{
    seam.holdBeforeMove = L"\\00000002.tmp";
    seam.holdFor = 3000;
    const QStringList refusals = writeThree();
    ASSERT_EQ(refusals.size(), 1) << refusals.join(u'\n').toStdString();
    EXPECT_TRUE(refusals.first().startsWith(
        QStringLiteral("A2.txt: another program has it open, and Windows replaces no open file (")))
        << refusals.first().toStdString();
    seam.held.reset();
    BatchWriter next(dir.path());
    next.finish([](const BatchWriter::Refused &) { ADD_FAILURE() << "a refusal"; });
    EXPECT_EQ(next.removedLeftovers(), 1);
    EXPECT_EQ(entries(dir.path()), (QStringList{"A1.txt", "A3.txt"}));
}

// An indexer opens the batch's mark once the batch has let go of it, as it
// is about to remove it: the mark goes once it is free, and the batch leaves
// no folder of its own behind.
TEST_F(WindowsBatchWriter, AMarkHeldForAMomentIsRemovedWithItsFolder)
{
    seam.holdBeforeDelete = L"\\owner";
    EXPECT_EQ(writeThree(), QStringList());
    ASSERT_TRUE(seam.held);
    EXPECT_EQ(entries(dir.path()), (QStringList{"A1.txt", "A2.txt", "A3.txt"}));
}

// A call that fails as a full disk fails stops the batch, naming the file,
// and leaves nothing of the group.
TEST_F(WindowsBatchWriter, AFailingCallStopsTheBatchNamingTheFile)
{
    // The first flush is the mark's; the third is the second file's.
    seam.failingFlush = 3;
    try {
        writeThree();
        ADD_FAILURE() << "the batch did not stop";
    } catch (const BatchStopped &stopped) {
        EXPECT_EQ(stopped.tag(), 2);
        EXPECT_TRUE(stopped.message().startsWith(
            QStringLiteral("Could not save the file “%1”: ").arg(QDir::toNativeSeparators(dir.filePath("A2.txt")))))
            << stopped.message().toStdString();
    }
    EXPECT_EQ(entries(dir.path()), QStringList());
}

} // namespace
