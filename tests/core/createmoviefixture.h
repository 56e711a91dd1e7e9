#pragma once

// What the tests of the button code generator share: the required fields
// filled in, a folder of the test's own, and an opener that records what it
// was asked to open.
#include "buttoncode.h"
#include "testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {

class CreateMovie : public testing::Test
{
protected:
    CreateMovie()
    {
        settings.email = QStringLiteral("shop-account");
        settings.Product_Name = QStringLiteral("Blue Mug");
        settings.price = QStringLiteral("12.50");
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // Records what was opened, and what the file held at that moment.
    test::DocumentOpener recorder()
    {
        return [this](const QString &opened) {
            openedPaths.append(opened);
            openedBytes.append(readBytes(opened));
        };
    }

    QTemporaryDir dir;
    test::ButtonSettings settings;
    QStringList openedPaths;
    QList<QByteArray> openedBytes;
};

} // namespace testsupport
