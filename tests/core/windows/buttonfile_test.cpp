// The button file on what Windows has of its own: names it keeps for
// devices, files another program holds open, read-only files, paths longer
// than 260 characters.
#include "buttonfile.h"
#include "buttonfilefixture.h"
#include "examples.h"
#include "fileerror.h"
#include "heldfile.h"
#include "qtprinters.h"
#include "systemwords.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

using namespace test;
using namespace testsupport;

namespace {

// What saving says, or empty when it saves.
QString saveFailure(const QString &file)
{
    try {
        savetofile(distinct(), file);
    } catch (const FileError &error) {
        return error.message();
    }
    return {};
}

TEST_F(ButtonFile, NamesWindowsRefusesAreRefusedAndNothingIsWritten)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("CON.vok"), QStringLiteral("Windows keeps the name “CON” for a device")},
        {QStringLiteral("nul"), QStringLiteral("Windows keeps the name “nul” for a device")},
        {QStringLiteral("com1.vok"), QStringLiteral("Windows keeps the name “com1” for a device")},
        {QStringLiteral("LPT9.txt.vok"), QStringLiteral("Windows keeps the name “LPT9” for a device")},
        {QStringLiteral("shop."), QStringLiteral("Windows does not allow a name that ends in a dot or a blank")},
        {QStringLiteral("shop "), QStringLiteral("Windows does not allow a name that ends in a dot or a blank")},
        {QStringLiteral("a?b.vok"), QStringLiteral("Windows does not allow “?” in a name")},
        {QStringLiteral("a|b.vok"), QStringLiteral("Windows does not allow “|” in a name")},
    };
    for (const auto &[name, reason] : cases) {
        const QString file = path(name);
        EXPECT_EQ(saveFailure(file),
                  QStringLiteral("Could not save the file “%1”: %2.").arg(QDir::toNativeSeparators(file), reason));
    }
    // Names close to those are names like any other.
    for (const QString &name : {QStringLiteral("CONSOLE.vok"), QStringLiteral("com10.vok"), QStringLiteral("null.vok")})
        EXPECT_EQ(saveFailure(path(name)), QString()) << name.toStdString();
    EXPECT_EQ(entries(dir.path()), (QStringList{"CONSOLE.vok", "com10.vok", "null.vok"}));
}

// Windows replaces no file that another program holds open. Held for good,
// with whatever sharing, the save says that another program has it open
// (never a bare "Access is denied"), and the file and the folder are as they
// were; once it lets go, the save goes through.
TEST_F(ButtonFile, AFileAnotherProgramHoldsOpenIsKept)
{
    const QString file = path(QStringLiteral("shop.vok"));
    for (const DWORD sharing : {DWORD(FILE_SHARE_READ), HeldFile::allSharing}) {
        writeBytes(file, gardenClubFile);
        QString failure;
        {
            const HeldFile held(file, sharing);
            ASSERT_TRUE(held.held());
            failure = saveFailure(file);
        }
        EXPECT_TRUE(failure.startsWith(QStringLiteral("Could not save the file “%1”: another program has it open, and "
                                                      "Windows replaces no open file (")
                                           .arg(QDir::toNativeSeparators(file))))
            << sharing << ": " << failure.toStdString();
        EXPECT_EQ(readBytes(file), gardenClubFile);
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("shop.vok")});

        EXPECT_EQ(saveFailure(file), QString());
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("shop.vok")});
        EXPECT_EQ(load(readBytes(file)), distinct());
        QFile::remove(path(QStringLiteral("load.vok")));
    }
}

// A program that holds the file for a moment, as a scanner or a viewer does
// (the desktop has just been asked to show a file that was saved), is waited
// for: the save goes through once it lets go.
TEST_F(ButtonFile, AFileHeldForAMomentIsReplacedOnceItIsLetGo)
{
    const QString file = path(QStringLiteral("shop.vok"));
    for (const DWORD sharing : {DWORD(FILE_SHARE_READ), HeldFile::allSharing}) {
        writeBytes(file, gardenClubFile);
        {
            const HeldFile held(file, sharing, 500);
            ASSERT_TRUE(held.held());
            EXPECT_EQ(saveFailure(file), QString()) << sharing;
        }
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("shop.vok")});
        EXPECT_EQ(load(readBytes(file)), distinct()) << sharing;
        QFile::remove(path(QStringLiteral("load.vok")));
    }
}

TEST_F(ButtonFile, AReadOnlyFileIsNotReplaced)
{
    const QString file = path(QStringLiteral("shop.vok"));
    writeBytes(file, gardenClubFile);
    const std::wstring native = QDir::toNativeSeparators(file).toStdWString();
    ASSERT_TRUE(::SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(
        saveFailure(file),
        QStringLiteral("Could not save the file “%1”: the file is read-only.").arg(QDir::toNativeSeparators(file)));
    ::SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(readBytes(file), gardenClubFile);
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("shop.vok")});
}

// A replaced file keeps what Windows keeps of it: here, that it is hidden.
TEST_F(ButtonFile, AReplacedFileKeepsItsAttributes)
{
    const QString file = path(QStringLiteral("shop.vok"));
    writeBytes(file, gardenClubFile);
    const std::wstring native = QDir::toNativeSeparators(file).toStdWString();
    ASSERT_TRUE(::SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(saveFailure(file), QString());
    EXPECT_TRUE(::GetFileAttributesW(native.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(load(readBytes(file)), distinct());
}

// The permissions a file has of its own, not from its folder.
QString permissionsOf(const QString &file)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(QDir::toNativeSeparators(file).toStdWString().c_str(), SE_FILE_OBJECT,
                                DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr, nullptr, &descriptor)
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

// A file with permissions of its own (the system and everyone, named)
// keeps them when it is replaced.
TEST_F(ButtonFile, AReplacedFileKeepsItsOwnPermissions)
{
    const QString file = path(QStringLiteral("shop.vok"));
    writeBytes(file, gardenClubFile);
    PSECURITY_DESCRIPTOR own = nullptr;
    ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;FA;;;SY)(A;;FA;;;WD)", SDDL_REVISION_1,
                                                                       &own, nullptr));
    ASSERT_TRUE(
        ::SetFileSecurityW(QDir::toNativeSeparators(file).toStdWString().c_str(), DACL_SECURITY_INFORMATION, own));
    ::LocalFree(own);
    const QString before = permissionsOf(file);
    ASSERT_TRUE(before.contains(QStringLiteral("(A;;FA;;;SY)"))) << before.toStdString();

    EXPECT_EQ(saveFailure(file), QString());
    EXPECT_EQ(permissionsOf(file), before);
    EXPECT_EQ(load(readBytes(file)), distinct());
}

// Past the 260 characters older Windows programs stop at.
TEST_F(ButtonFile, APathLongerThan260CharactersSavesAndLoads)
{
    QString folder = dir.path();
    for (int level = 0; level < 6; ++level)
        folder += u'/' + QString(60, QChar(u'a' + level));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/shop.vok");
    ASSERT_GT(QDir::toNativeSeparators(file).size(), 300);
    EXPECT_EQ(saveFailure(file), QString());
    ButtonSettings loaded;
    openfromfile(file, loaded);
    EXPECT_EQ(loaded, distinct());
    EXPECT_EQ(entries(folder), QStringList{QStringLiteral("shop.vok")});
}

} // namespace
