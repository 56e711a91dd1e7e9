// The file writer on every system: a file replaced whole, nothing left beside
// it.
#include "filewriterfixture.h"
#include "qtprinters.h"

using namespace test;
using namespace testsupport;

namespace {

TEST_F(FileWriter, CreatesAndReplacesWithNothingLeftBeside)
{
    const QString file = path(QStringLiteral("code.txt"));
    writeFile(file, QByteArray(4096, 'x'));
    writeFile(file, code);
    EXPECT_EQ(readBytes(file), code);
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("code.txt")});
}

} // namespace
