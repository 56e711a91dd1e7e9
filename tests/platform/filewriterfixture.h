#pragma once

// What the tests of the file writer share on every system: button code to
// write, a folder of the test's own, and what writing says when it fails.
#include "fileerror.h"
#include "filewriter.h"
#include "testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {

inline const QByteArray code = crlf({"&cmd=_cart", "&amount=20.00", "&add=1"});

class FileWriter : public testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    // What writing fails with, or empty when it does not.
    static QString failure(const QString &path, const QByteArray &bytes)
    {
        try {
            test::writeFile(path, bytes);
        } catch (const test::FileError &error) {
            return error.message();
        }
        return {};
    }

    QTemporaryDir dir;
};

} // namespace testsupport
