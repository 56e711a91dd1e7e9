// Opening a document through the shell: a type without an application is
// reported before anything is started, as is a document that is not there.
#include "fileerror.h"
#include "opendocument.h"
#include "qtprinters.h"
#include "systemwords.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString failure(const QString &path)
{
    try {
        test::openDocument(path);
    } catch (const test::FileError &error) {
        return error.message();
    }
    return {};
}

// The test's Wine prefix has no application for text files (scripts/lib/wine.sh).
TEST(OpenDocument, ATypeWithoutAnApplicationIsReported)
{
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("code.txt"));
    testsupport::writeBytes(document, "&cmd=_cart\r\n");
    EXPECT_EQ(failure(document),
              QStringLiteral("Could not open “%1”: no application is set up to open files of its type, .txt.")
                  .arg(QDir::toNativeSeparators(document)));
    const QString odd = dir.filePath(QStringLiteral("code.quorvane-no-such-type"));
    testsupport::writeBytes(odd, "x");
    EXPECT_TRUE(failure(odd).endsWith(QStringLiteral("no application is set up to open files of its type, "
                                                     ".quorvane-no-such-type.")))
        << failure(odd).toStdString();
}

TEST(OpenDocument, ADocumentThatIsNotThereIsReported)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("zarn.chm"));
    EXPECT_EQ(failure(missing),
              QStringLiteral("Could not open “%1”: %2.")
                  .arg(QDir::toNativeSeparators(missing), testsupport::systemwords::notFound()));
}

} // namespace
