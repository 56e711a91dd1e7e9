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
#include <mutex>
#include <set>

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
    // The file whose flush fails, by how its path ends, and with what; its
    // flush comes on one of the writer's threads, beside others.
    std::wstring failingFlush;
    DWORD flushError = ERROR_DISK_FULL;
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
    wchar_t path[32768] = {};
    const DWORD length = ::GetFinalPathNameByHandleW(file, path, DWORD(std::size(path)), FILE_NAME_NORMALIZED);
    if (length > 0 && length < std::size(path) && endsWith(std::wstring(path, length), seam.failingFlush)) {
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
    seam.failingFlush = L"\\00000002.tmp";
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

// What reaches Windows of the files' flushes and renames, in order, from the
// writer's threads.
struct Order
{
    std::mutex lock;
    std::vector<std::pair<bool, std::wstring>> events; // a flush (true) or a rename, of the file's name
};
Order order;

std::wstring nameIn(const std::wstring &path)
{
    return path.substr(path.find_last_of(L'\\') + 1);
}

BOOL WINAPI loggedFlush(HANDLE file)
{
    wchar_t path[32768] = {};
    const DWORD length = ::GetFinalPathNameByHandleW(file, path, DWORD(std::size(path)), FILE_NAME_NORMALIZED);
    {
        const std::lock_guard<std::mutex> locked(order.lock);
        order.events.emplace_back(true, nameIn(std::wstring(path, length)));
    }
    return ::FlushFileBuffers(file);
}

BOOL WINAPI loggedMove(LPCWSTR from, LPCWSTR to, DWORD flags)
{
    {
        const std::lock_guard<std::mutex> locked(order.lock);
        order.events.emplace_back(false, nameIn(from));
    }
    return ::MoveFileExW(from, to, flags);
}

// Every file is on the disk before it takes its name, and before any file of
// its group does: its flush comes before the group's first rename, whichever
// thread wrote it.
TEST_F(WindowsBatchWriter, EveryFileOfAGroupIsFlushedBeforeAnyTakesItsName)
{
    systemCalls().flushFileBuffers = loggedFlush;
    systemCalls().moveFileEx = loggedMove;
    order.events.clear();
    constexpr int files = 24;
    constexpr int group = 6;
    {
        BatchWriter writer(dir.path(), BatchLimits{group, 1 << 20});
        for (int file = 1; file <= files; ++file) {
            EXPECT_EQ(
                writer.add(QStringLiteral("A%1.txt").arg(file), QByteArray("file ") + QByteArray::number(file), file),
                std::nullopt);
            if (writer.full())
                writer.flush(
                    [](const BatchWriter::Refused &refused) { ADD_FAILURE() << refused.reason.toStdString(); });
        }
        writer.finish([](const BatchWriter::Refused &refused) { ADD_FAILURE() << refused.reason.toStdString(); });
    }
    std::set<std::wstring> flushed;
    int renamed = 0;
    for (const auto &[flush, name] : order.events) {
        if (flush) {
            flushed.insert(name);
            continue;
        }
        if (!name.ends_with(L".tmp"))
            continue; // the batch's mark
        // The n-th file's temporary name is its number; its group's files are
        // all flushed by the time any of them is renamed.
        const int number = std::stoi(name.substr(0, 8));
        const int first = (number - 1) / group * group + 1;
        for (int file = first; file < first + group; ++file) {
            wchar_t temporary[16];
            std::swprintf(temporary, 16, L"%08d.tmp", file);
            EXPECT_TRUE(flushed.count(temporary))
                << "renamed " << QString::fromStdWString(name).toStdString() << " before "
                << QString::fromStdWString(temporary).toStdString() << " was flushed";
        }
        ++renamed;
    }
    EXPECT_EQ(renamed, files);
    EXPECT_EQ(entries(dir.path()).size(), files);
}

} // namespace
