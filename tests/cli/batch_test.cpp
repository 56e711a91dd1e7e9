#include "batch.h"
#include "buttontexts.h"
#include "csvtable.h"
#include "nameclashes.h"
#include "qtprinters.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace test;

namespace {

CsvRecord record(int row, const QStringList &fields)
{
    return testsupport::recordOf(row, fields);
}

QString textOf(const ButtonTexts &texts, QString ButtonSettings::*field)
{
    return QString::fromUtf8(texts[fieldIndex(field)]);
}

TEST(Batch, RowsOverrideTheTemplate)
{
    ButtonSettings base;
    base.email = QStringLiteral("shop-account");
    base.price = QStringLiteral("1.00");
    const Utf8Settings templateTexts(base);
    const BatchColumns columns({"Product_ID", "price", "type"}, QStringLiteral("Product_ID"));
    const CsvRecord row = record(2, {"MUG-01", "12.50", "cart"});
    BatchButton button{0, {}, templateTexts.texts()};
    QString why;
    ASSERT_TRUE(columns.button(row, button, why)) << why.toStdString();
    EXPECT_EQ(button.row, 2);
    EXPECT_EQ(button.fileName(), QStringLiteral("MUG-01.txt"));
    EXPECT_EQ(textOf(button.texts, &ButtonSettings::price), QStringLiteral("12.50"));
    EXPECT_EQ(button.texts.type, ButtonType::cart);
    EXPECT_EQ(textOf(button.texts, &ButtonSettings::email), QStringLiteral("shop-account"));
}

TEST(Batch, SaysWhyARowMakesNoButton)
{
    const BatchColumns columns({"Product_ID", "Product_Name", "type"}, QStringLiteral("Product_ID"));
    const std::pair<QStringList, QString> rows[] = {
        {{"B", "two\nlines", "one"}, QStringLiteral("Product_Name holds a line break, which no button file can hold")},
        {{"C", "ok", "Cart"}, QStringLiteral("type “Cart” is none of one, cart, sub")},
        {{"..", "ok", "one"}, QStringLiteral("Product_ID gives no file name")},
    };
    const Utf8Settings none{ButtonSettings()};
    for (const auto &[fields, why] : rows) {
        const CsvRecord row = record(3, fields);
        BatchButton button{0, {}, none.texts()};
        QString said;
        EXPECT_FALSE(columns.button(row, button, said)) << fields.join(u',').toStdString();
        EXPECT_EQ(said, why);
    }
}

TEST(Batch, HeaderMustNameFieldsAndTheNameColumn)
{
    const std::pair<QStringList, const char *> headers[] = {
        {{"Product_ID", "colour"}, "the column “colour” names no field of a button"},
        {{"price", "price"}, "the column “price” appears twice in the header row"},
        {{"price"}, "the header row has no column “Product_ID” to name the files after"},
        // What does not show is named.
        {{"Product_ID", QStringLiteral("\uFEFFprice")},
         "the column “<U+FEFF>price” names no field of a button (it holds U+FEFF, an invisible byte-order mark)"},
        {{"Product_ID", QStringLiteral("pri\u200Bce")},
         "the column “pri<U+200B>ce” names no field of a button (it holds characters that do not show)"},
    };
    for (const auto &[header, message] : headers) {
        try {
            BatchColumns(header, QStringLiteral("Product_ID"));
            ADD_FAILURE() << "accepted " << header.join(u',').toStdString();
        } catch (const BatchError &error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    EXPECT_NO_THROW(BatchColumns({"Product_Name", "stop"}, QStringLiteral("Product_Name")));
}

// Every row of a clash is skipped and names the others; names that only
// share a fingerprint are no clash. The fingerprints here collide on
// purpose: every name of a length shares one.
TEST(Batch, ClashingRowsAreFoundInTwoReadings)
{
    const std::pair<int, QString> rows[] = {
        {2, "A.txt"}, {3, "D.txt"}, {4, "p30889.txt"}, {5, "D.txt"}, {6, "D.txt"}, {7, "p72017.txt"}, {8, "B.txt"},
    };
    const auto byLength = [](const QString &name) { return quint64(name.size()); };
    NameClashes clashes(QDir::tempPath());
    for (const auto &[row, name] : rows)
        clashes.count(byLength(name));
    ASSERT_TRUE(clashes.needSecondReading());
    for (const auto &[row, name] : rows) {
        ASSERT_TRUE(clashes.mayClash(byLength(name)));
        clashes.confirm(row, name);
    }
    clashes.endSecondReading();
    EXPECT_EQ(clashes.clash(2), QString());
    EXPECT_EQ(clashes.clash(3), QStringLiteral("its file D.txt is also the file of row 5, 6"));
    EXPECT_EQ(clashes.clash(5), QStringLiteral("its file D.txt is also the file of row 3, 6"));
    EXPECT_EQ(clashes.clash(6), QStringLiteral("its file D.txt is also the file of row 3, 5"));
    for (const int alone : {4, 7, 8})
        EXPECT_EQ(clashes.clash(alone), QString()) << alone;

    // With the real fingerprints, a long list of names of their own needs no
    // second reading.
    NameClashes none(QDir::tempPath());
    for (int row = 2; row < 200000; ++row)
        none.count(nameFingerprint(QStringLiteral("P%1.txt").arg(row)));
    EXPECT_FALSE(none.needSecondReading());
}

// The fingerprints wait in a file, a block at a time: a repeat is found
// between two blocks of the file, between a block and those still waiting,
// and among those still waiting.
TEST(Batch, RepeatedFingerprintsAreFoundWhereverTheyWait)
{
    NameClashes clashes(QDir::tempPath());
    // All of one top byte, so that they fill its blocks: 3,000 make five
    // blocks of 512 and leave 440 waiting.
    for (quint64 fingerprint = 1; fingerprint <= 3000; ++fingerprint) {
        clashes.count(fingerprint);
        if (fingerprint == 1000)
            clashes.count(5); // in the second block, as in the first
    }
    for (const quint64 again : {7, 1100, 2999})
        clashes.count(again);
    ASSERT_TRUE(clashes.needSecondReading());
    for (const quint64 repeated : {5, 7, 1100, 2999})
        EXPECT_TRUE(clashes.mayClash(repeated)) << repeated;
    for (const quint64 once : {1, 6, 512, 513, 2998, 3000, 3001})
        EXPECT_FALSE(clashes.mayClash(once)) << once;
}

// The fingerprint a row's name field gives is that of the file name made of
// it, however the name is written: names that fold into one share it.
TEST(Batch, AFieldsFingerprintIsItsFileNames)
{
    const QString fields[] = {"MUG-01", "mug-01", "..a b/c", "Grüner Tee", "GRÜNER TEE", "Cafe\u0301", "Straße"};
    for (const QString &field : fields) {
        const QByteArray utf8 = field.toUtf8();
        EXPECT_EQ(nameFingerprint(QByteArrayView(utf8)), nameFingerprint(buttonFileName(field))) << field.toStdString();
        EXPECT_EQ(buttonFileName(QByteArrayView(utf8)), buttonFileName(field)) << field.toStdString();
    }
    EXPECT_EQ(nameFingerprint(QStringLiteral("MUG-01.txt")), nameFingerprint(QStringLiteral("mug-01.txt")));
    EXPECT_EQ(nameFingerprint(QStringLiteral("Grüner_Tee.txt")), nameFingerprint(QStringLiteral("GRÜNER_TEE.txt")));
    EXPECT_NE(nameFingerprint(QStringLiteral("MUG-01.txt")), nameFingerprint(QStringLiteral("MUG-02.txt")));
    // Names hashed eight characters at a time: a difference in any of them,
    // and in the length, tells them apart.
    EXPECT_NE(nameFingerprint(QStringLiteral("ABCDEFGH.txt")), nameFingerprint(QStringLiteral("ABCDEFGX.txt")));
    EXPECT_NE(nameFingerprint(QStringLiteral("ABCDEFGH.txt")), nameFingerprint(QStringLiteral("ABCDEFGH_.txt")));
    // A name beyond ASCII may fold into ASCII: into the same file name as
    // an ASCII one, with the same fingerprint.
    const QByteArray euro = QStringLiteral("a\u20ACb").toUtf8();
    EXPECT_EQ(nameFingerprint(QByteArrayView(euro)), nameFingerprint(QByteArrayView("a_b")));
    EXPECT_EQ(nameFingerprint(QStringLiteral("\u212A.txt")), nameFingerprint(QStringLiteral("k.txt")));
}

// Names that differ only in letter case are one file where the folder's file
// system folds case, and two files where it does not.
TEST(Batch, NamesDifferingInCaseClashOnlyWhereCaseIsFolded)
{
    for (const bool folded : {true, false}) {
        NameClashes clashes(QDir::tempPath());
        clashes.count(nameFingerprint(QStringLiteral("MUG-01.txt")));
        clashes.count(nameFingerprint(QStringLiteral("mug-01.txt")));
        clashes.foldCase(folded);
        ASSERT_TRUE(clashes.needSecondReading());
        clashes.confirm(2, QStringLiteral("MUG-01.txt"));
        clashes.confirm(3, QStringLiteral("mug-01.txt"));
        clashes.endSecondReading();
        EXPECT_EQ(clashes.clash(3),
                  folded ? QStringLiteral("its file mug-01.txt is also the file of row 2 (MUG-01.txt) "
                                          "on this folder's file system, which does not tell letter "
                                          "case apart")
                         : QString());
    }
}

TEST(Batch, FileNamesAreMadeSafe)
{
    const std::pair<QString, QString> names[] = {
        {"MUG-01", "MUG-01.txt"},
        {"a b/c\\d", "a_b_c_d.txt"},
        {"../../etc/passwd", "_.._etc_passwd.txt"},
        {"..", ""},
        {"", ""},
        {"-rf", "-rf.txt"},
        {"Grüner Tee", "Grüner_Tee.txt"},
        {"$(x);'\"", "__x____.txt"},
        {QString(u'x') + QChar(0) + u'y', "x_y.txt"},
        // A decomposed é is one letter; letters outside the basic plane are
        // letters; a symbol is one "_" however it is encoded.
        {QStringLiteral("Cafe\u0301"), QStringLiteral("Café.txt")},
        {QStringLiteral("\U0001D49C\U0001D49E"), QStringLiteral("\U0001D49C\U0001D49E.txt")},
        {QStringLiteral("tea \U0001F375"), "tea__.txt"},
        {QStringLiteral("हिन्दी"), QStringLiteral("हिन्दी.txt")},
        {QStringLiteral("五十"), QStringLiteral("五十.txt")},
    };
    for (const auto &[text, expected] : names)
        EXPECT_EQ(buttonFileName(text), expected) << text.toStdString();
}

} // namespace
