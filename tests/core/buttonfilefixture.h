#pragma once

// What the tests of the button file share: the example file, a record whose
// every field differs, and a folder of the test's own.
#include "buttonfile.h"
#include "testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {

inline const QByteArray gardenClubFile = golden("garden-club.vok");

// Every stored field set to a text of its own, blanks and non-ASCII included.
inline test::ButtonSettings distinct()
{
    test::ButtonSettings s;
    int n = 0;
    for (QString *field : {&s.Product_Name, &s.Product_ID,    &s.price,    &s.Tax_Amount,
                           &s.currBox1,     &s.Quant,         &s.email,    &s.Suc_Purchase_Url,
                           &s.Can_Pur_Url,  &s.Style_of_Page, &s.But_Name, &s.Address,
                           &s.allownote,    &s.listBox2,      &s.recur,    &s.retry,
                           &s.end,          &s.t1p,           &s.t1d,      &s.t1dwy,
                           &s.t2p,          &s.t2d,           &s.t2dwy,    &s.t3p,
                           &s.t3d,          &s.t3dwy})
        *field = QStringLiteral(" field %1 ü & = ").arg(++n);
    s.type = test::ButtonType::cart;
    return s;
}

class ButtonFile : public testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    test::ButtonSettings load(const QByteArray &bytes)
    {
        const QString file = path(QStringLiteral("load.vok"));
        writeBytes(file, bytes);
        test::ButtonSettings settings;
        test::openfromfile(file, settings);
        return settings;
    }

    QTemporaryDir dir;
};

} // namespace testsupport
