// Opening a document where the desktop's library for it cannot be loaded:
// every attempt says why, the first and every later one.
#include "fileerror.h"
#include "opendocument.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>

// The loader as this test's machine would have it without GIO: the program's
// call for GIO's library is turned into one for a library that is nowhere,
// so that the loader fails as it does then and says why. Defined in the test
// program, it comes before the C library's for the code linked into it.
extern "C" void *dlopen(const char *file, int mode)
{
    using Open = void *(*)(const char *, int);
    static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    if (file && std::strcmp(file, "libgio-2.0.so.0") == 0)
        file = "libgio-2.0-not-installed.so.0";
    return next(file, mode);
}

namespace {

TEST(OpenDocument, WithoutTheDesktopsLibraryEveryAttemptSaysWhy)
{
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("code.txt"));
    testsupport::writeBytes(document, "&cmd=_cart\r\n");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        try {
            test::openDocument(document);
            ADD_FAILURE() << "attempt " << attempt << " opened the document";
        } catch (const test::FileError &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("Could not open “%1”: the desktop's library for opening documents (GIO) could "
                                     "not be loaded: libgio-2.0-not-installed.so.0: cannot open shared object file: "
                                     "No such file or directory.")
                          .arg(document))
                << "attempt " << attempt;
        }
    }
}

} // namespace
