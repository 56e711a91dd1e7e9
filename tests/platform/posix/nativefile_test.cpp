// Names as the system takes them: any bytes, kept whole in a text and given
// back as the same bytes.
#include "nativefile.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

// What a byte that is no part of UTF-8 stands as.
QString byte(int value)
{
    return QChar(char16_t(0xDC00 + value));
}

TEST(NativeNames, KeepEveryByteOfANameThatIsNotUtf8)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"shop.vok", QStringLiteral("shop.vok")},
        {"caf\xC3\xA9.vok", QStringLiteral("caf\u00E9.vok")},
        {"\xF0\x9F\x9B\x92", QStringLiteral("\U0001F6D2")},
        {"caf\xE9.vok", QStringLiteral("caf") + byte(0xE9) + QStringLiteral(".vok")},
        // Too short, too long (overlong), a surrogate, past U+10FFFF, a
        // stray continuation byte.
        {"a\xE2\x82", QStringLiteral("a") + byte(0xE2) + byte(0x82)},
        {"\xC0\xAF", byte(0xC0) + byte(0xAF)},
        {"\xED\xA0\x80", byte(0xED) + byte(0xA0) + byte(0x80)},
        {"\xF4\x90\x80\x80", byte(0xF4) + byte(0x90) + byte(0x80) + byte(0x80)},
        {"\x80z", byte(0x80) + QStringLiteral("z")},
    };
    for (const auto &[bytes, text] : cases) {
        EXPECT_EQ(shownPath(bytes), text) << bytes.toHex().constData();
        EXPECT_EQ(nativePath(text), bytes) << bytes.toHex().constData();
    }
}

// Every pair of bytes comes back as it was; a text that holds a whole pair
// of surrogates is plain UTF-8.
TEST(NativeNames, GiveBackTheBytesTheyRead)
{
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const char three[] = {char(first), char(second), 'x'};
            const QByteArray bytes(three, 3);
            ASSERT_EQ(nativePath(shownPath(bytes)), bytes) << bytes.toHex().constData();
        }
    }
    const QString pair = QStringLiteral("\U0001F6D2");
    EXPECT_EQ(nativePath(pair), pair.toUtf8());
}

} // namespace
