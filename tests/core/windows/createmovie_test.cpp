// The button code generator where Windows refuses to replace the file: the
// earlier file stays, and nothing is opened.
#include "buttoncode.h"
#include "createmoviefixture.h"
#include "fileerror.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <QDir>

#include <gtest/gtest.h>

#include <windows.h>

using namespace test;
using namespace testsupport;

namespace {

TEST_F(CreateMovie, AFileAnotherProgramHoldsOpenKeepsItsBytesAndNothingIsOpened)
{
    const QString target = path(QStringLiteral("mug.txt"));
    const QByteArray previous = crlf({"&cmd=_cart", "&amount=1.00"});
    writeBytes(target, previous);
    // Sharing for reading only lets others read the file, but not write, delete or rename it while
    // this handle is open. The handle must therefore stay open until createmovie has failed.
    const HANDLE held = ::CreateFileW(QDir::toNativeSeparators(target).toStdWString().c_str(), GENERIC_READ,
                                      FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_THROW(createmovie(settings, target, recorder()), FileError);
    ::CloseHandle(held);
    // Read after the handle is closed, so the check does not depend on the sharing mode.
    EXPECT_EQ(readBytes(target), previous);
    EXPECT_TRUE(openedPaths.isEmpty());
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("mug.txt")});
}

// The part before the dot decides: "aux.txt" is refused although it has an extension, and the
// message repeats the name in the case it was given.
TEST_F(CreateMovie, ANameWindowsKeepsForADeviceIsRefused)
{
    try {
        createmovie(settings, path(QStringLiteral("aux.txt")), recorder());
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.reason(), QStringLiteral("Windows keeps the name “aux” for a device"));
    }
    EXPECT_TRUE(openedPaths.isEmpty());
    // The refusal must come before any file is made, so not even a temporary one is left.
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

} // namespace
