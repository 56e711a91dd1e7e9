// libFuzzer target for the names the system passes (an argument, a name in a
// folder): any bytes.
//
// Checks, beyond the sanitizers' own: the text of the bytes gives back the
// same bytes; bytes that are UTF-8 give the text UTF-8 says, and bytes that
// are not give a text in which each byte that is no part of UTF-8 is kept.
#include "nativefile.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

using namespace test;

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString name = shownPath(bytes);
    require(nativePath(name) == bytes);
    const QString utf8 = QString::fromUtf8(bytes);
    if (utf8.toUtf8() == bytes)
        require(name == utf8);
    // Any text, halves of pairs among them, becomes bytes.
    const QString units(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
    require(shownPath(nativePath(units)).size() >= 0);
    return 0;
}
