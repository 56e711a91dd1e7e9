// The system's own file calls that the files' promises stand on, kept alike
// on every system.
#include "qtprinters.h"
#include "systemfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace test;

namespace {

// A read at an offset leaves where the file is alone: what is written next
// goes on from where the writing was, not from where that read ended.
TEST(SystemFiles, AReadAtAnOffsetLeavesThePositionAlone)
{
    QTemporaryDir dir;
    const systemfiles::NativeHandle file = systemfiles::makeCopyFile(dir.path());
    ASSERT_NE(file, systemfiles::noHandle);
    ASSERT_TRUE(systemfiles::write(file, "0123456789", 10));
    char start[4] = {};
    ASSERT_EQ(systemfiles::readAt(file, start, 4, 0), 4);
    EXPECT_EQ(QByteArray(start, 4), QByteArray("0123"));
    ASSERT_TRUE(systemfiles::write(file, "AB", 2));

    char whole[32] = {};
    const qsizetype got = systemfiles::readAt(file, whole, sizeof whole, 0);
    EXPECT_EQ(QByteArray(whole, int(got)), QByteArray("0123456789AB"));
    systemfiles::close(file);
}

} // namespace
