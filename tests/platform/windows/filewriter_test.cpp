// The file writer on Windows: files replaced whole, nothing left beside
// them, the reasons named; and the names Windows refuses, told apart from
// the names it takes.
#include "filewriterfixture.h"
#include "links.h"
#include "qtprinters.h"
#include "systemwords.h"
#include "testfiles.h"
#include "windowsnames.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
