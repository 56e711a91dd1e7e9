// The file writer on Windows: files replaced whole, nothing left beside
// them, the reasons named; and the names Windows refuses, told apart from
// the names it takes.
#include "batchwriter.h"
#include "filewriterfixture.h"
#include "qtprinters.h"
#include "systemcalls.h"
#include "systemwords.h"
#include "testfiles.h"
#include "windowspaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <aclapi.h>
#include <sddl.h>

using namespace test;
using namespace testsupport;

namespace {

TEST_F(FileWriter, FailuresNameTheFileAndTheReason)
{
    const QString folder = dir.path();
    const std::pair<QString, QString> cases[] = {
        {folder, QStringLiteral("Is a directory")},
        {path(QStringLiteral("gone/code.txt")), systemwords::notFolder()},
    };
    for (const auto &[target, reason] : cases)
        EXPECT_EQ(failure(target, code),
                  QStringLiteral("Could not save the file “%1”: %2.").arg(QDir::toNativeSeparators(target), reason));
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

// The permissions of an open file, in Windows' own notation.
QString permissionsOf(HANDLE file)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr, nullptr,
                          &descriptor)
        != ERROR_SUCCESS)
        return QStringLiteral("unreadable");
    wchar_t *text = nullptr;
    ::ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                           &text, nullptr);
    const QString permissions = text ? QString::fromWCharArray(text) : QString();
    ::LocalFree(text);
    ::LocalFree(descriptor);
    return permissions;
}

// What a file's permissions were when the writer last wrote into it: the
// new file's, whose bytes are written after the batch's own mark.
QString permissionsAtLastWrite;

BOOL WINAPI lookingWrite(HANDLE file, LPCVOID bytes, DWORD size, LPDWORD written, LPOVERLAPPED overlapped)
{
    permissionsAtLastWrite = permissionsOf(file);
    return ::WriteFile(file, bytes, size, written, overlapped);
}

// The permissions of the file at `path`.
QString permissionsOf(const QString &path)
{
    const HANDLE file
        = ::CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), READ_CONTROL,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    const QString permissions = permissionsOf(file);
    ::CloseHandle(file);
    return permissions;
}

// A private file (here one that only the system and administrators may open,
// whatever its folder lets others do) is replaced by a new file that has its
// permissions before anything is written into it: never does the new content
// stand in a file that lets more users open it than the file it becomes. So
// for a save and for a batch. (Wine keeps a file's permissions in its mode
// bits, and the batch's file takes its folder's inheritable ones, as Windows
// takes a folder's inheritable permissions into a file whose own are not
// protected.)
TEST_F(FileWriter, TheNewFileHasItsPermissionsBeforeItIsWritten)
{
    const QString file = path(QStringLiteral("code.txt"));
    const std::pair<const char *, std::function<void()>> writers[] = {
        {"a save", [&file] { test::writeFile(file, code); }},
        {"a batch",
         [this] {
             test::BatchWriter batch(dir.path());
             EXPECT_EQ(batch.add(QStringLiteral("code.txt"), code, 1), std::nullopt);
             batch.finish(
                 [](const test::BatchWriter::Refused &refused) { ADD_FAILURE() << refused.reason.toStdString(); });
         }},
    };
    for (const auto &[what, write] : writers) {
        writeBytes(file, "earlier");
        PSECURITY_DESCRIPTOR own = nullptr;
        ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FA;;;SY)(A;;FA;;;BA)",
                                                                           SDDL_REVISION_1, &own, nullptr));
        ASSERT_TRUE(
            ::SetFileSecurityW(QDir::toNativeSeparators(file).toStdWString().c_str(), DACL_SECURITY_INFORMATION, own));
        ::LocalFree(own);

        const test::SystemCalls saved = test::systemCalls();
        test::systemCalls().writeFile = lookingWrite;
        permissionsAtLastWrite = QString();
        write();
        test::systemCalls() = saved;

        EXPECT_FALSE(permissionsAtLastWrite.isEmpty()) << what;
        EXPECT_EQ(permissionsAtLastWrite, permissionsOf(file)) << what;
        EXPECT_EQ(readBytes(file), code) << what;
    }
}

// How often a rename was tried, each time refused as when another program
// holds the file open.
int heldMoves = 0;

BOOL WINAPI heldMove(LPCWSTR, LPCWSTR, DWORD)
{
    ++heldMoves;
    ::SetLastError(ERROR_SHARING_VIOLATION);
    return FALSE;
}

// A file that another program holds for good is tried again ten times, with
// a wait that grows by 25 ms each time: 1.375 s in all, as SQLite waits for
// a scanner; then the save names the holder, and nothing is left beside the
// file.
TEST_F(FileWriter, AFileHeldForGoodIsTriedTenTimesMoreOverASecondAndAHalf)
{
    const QString file = path(QStringLiteral("code.txt"));
    const test::SystemCalls saved = test::systemCalls();
    test::systemCalls().moveFileEx = heldMove;
    heldMoves = 0;
    QElapsedTimer waited;
    waited.start();
    const QString said = failure(file, code);
    const qint64 elapsed = waited.elapsed();
    test::systemCalls() = saved;

    EXPECT_EQ(heldMoves, 11);
    // A little less, where the clock ticks coarser than the waits.
    EXPECT_GE(elapsed, 1300);
    EXPECT_TRUE(said.startsWith(QStringLiteral("Could not save the file “%1”: another program has it open")
                                    .arg(QDir::toNativeSeparators(file))))
        << said.toStdString();
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

TEST(WindowsNames, TellsTheNamesWindowsRefusesFromTheOthers)
{
    const std::pair<const char *, const char *> refused[] = {
        {"CON", "Windows keeps the name “CON” for a device"},
        {"prn.txt", "Windows keeps the name “prn” for a device"},
        {"Aux.tar.gz", "Windows keeps the name “Aux” for a device"},
        {"COM9", "Windows keeps the name “COM9” for a device"},
        {"lpt1.txt", "Windows keeps the name “lpt1” for a device"},
        {"COM\u00B9.txt", "Windows keeps the name “COM\u00B9” for a device"},
        {"CONIN$", "Windows keeps the name “CONIN$” for a device"},
        {"NUL .txt", "Windows keeps the name “NUL” for a device"},
        {"name.", "Windows does not allow a name that ends in a dot or a blank"},
        {"name ", "Windows does not allow a name that ends in a dot or a blank"},
        {"a<b", "Windows does not allow “<” in a name"},
        {"a:b", "Windows does not allow “:” in a name"},
        {"a\"b", "Windows does not allow “\"” in a name"},
        {"a*b", "Windows does not allow “*” in a name"},
        {"a\tb", "Windows does not allow control characters in a name"},
        {"", "a file needs a name"},
    };
    for (const auto &[name, reason] : refused)
        EXPECT_EQ(refusedName(QString::fromUtf8(name)), std::optional(QString::fromUtf8(reason))) << name;
    for (const char *name : {"CONSOLE", "COM0", "COM10", "LPT", "nul-and-void.txt", ".hidden", "a.b.c", "Ünïcödé.txt"})
        EXPECT_EQ(refusedName(QString::fromUtf8(name)), std::nullopt) << name;
}

// Only symbolic links and junctions are links. Other reparse points mark
// ordinary files that a driver keeps in its own way (Wine makes none of
// them, so the tags are told apart here): OneDrive's files kept in the
// cloud, deduplicated files, Windows' own app links.
TEST(Links, OnlySymbolicLinksAndJunctionsAreLinks)
{
    EXPECT_TRUE(isLinkTag(IO_REPARSE_TAG_SYMLINK));
    EXPECT_TRUE(isLinkTag(IO_REPARSE_TAG_MOUNT_POINT));
    constexpr DWORD cloud = 0x9000001A; // IO_REPARSE_TAG_CLOUD
    constexpr DWORD cloudSynced = 0x9000101A; // IO_REPARSE_TAG_CLOUD_1
    constexpr DWORD deduplicated = 0x80000013; // IO_REPARSE_TAG_DEDUP
    constexpr DWORD appLink = 0x8000001B; // IO_REPARSE_TAG_APPEXECLINK
    for (const DWORD tag : {cloud, cloudSynced, deduplicated, appLink})
        EXPECT_FALSE(isLinkTag(tag)) << std::hex << tag;
    EXPECT_FALSE(isLink(L"C:\\anything", FILE_ATTRIBUTE_NORMAL));
}

} // namespace
