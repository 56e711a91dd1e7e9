#include "batch.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

CsvTable table(const QStringList &header, const QList<QStringList> &rows)
{
    CsvTable csv{header, {}};
    int row = 1;
    for (const QStringList &fields : rows)
        csv.records.append({++row, fields});
    return csv;
}

TEST(Batch, RowsOverrideTheTemplate)
{
    ButtonSettings base;
    base.email = QStringLiteral("shop-account");
    base.price = QStringLiteral("1.00");
    const BatchPlan plan = planbatch(table({"Product_ID", "price", "type"}, {{"MUG-01", "12.50", "cart"}}), base,
                                     QStringLiteral("Product_ID"));
    ASSERT_EQ(plan.buttons.size(), 1);
    EXPECT_TRUE(plan.skipped.isEmpty());
    const BatchButton &button = plan.buttons.first();
    EXPECT_EQ(button.row, 2);
    EXPECT_EQ(button.filename, QStringLiteral("MUG-01.txt"));
    EXPECT_EQ(button.settings.price, QStringLiteral("12.50"));
    EXPECT_EQ(button.settings.type, ButtonType::cart);
    EXPECT_EQ(button.settings.email, QStringLiteral("shop-account"));
}

TEST(Batch, SkipsRowsThatCannotMakeAButton)
{
    const BatchPlan plan = planbatch(table({"Product_ID", "Product_Name", "type"},
                                           {
                                               {"A", "ok", "one"},
                                               {"B", "two\nlines", "one"},
                                               {"C", "ok", "Cart"},
                                               {"", "ok", "one"},
                                               {"D", "ok", "sub"},
                                               {"D", "again", "one"},
                                           }),
                                     ButtonSettings(), QStringLiteral("Product_ID"));
    ASSERT_EQ(plan.buttons.size(), 1);
    EXPECT_EQ(plan.buttons.first().filename, QStringLiteral("A.txt"));
    EXPECT_EQ(plan.skipped,
              (QList<SkippedRow>{
                  {3, QStringLiteral("Product_Name holds a line break, which no button file can hold")},
                  {4, QStringLiteral("type “Cart” is none of one, cart, sub")},
                  {5, QStringLiteral("Product_ID gives no file name")},
                  {6, QStringLiteral("its file D.txt is also the file of row 7")},
                  {7, QStringLiteral("its file D.txt is also the file of row 6")},
              }));
}

TEST(Batch, HeaderMustNameFieldsAndTheNameColumn)
{
    EXPECT_THROW(planbatch(table({"Product_ID", "colour"}, {}), ButtonSettings(), QStringLiteral("Product_ID")),
                 BatchError);
    EXPECT_THROW(planbatch(table({"price", "price"}, {}), ButtonSettings(), QStringLiteral("price")), BatchError);
    EXPECT_THROW(planbatch(table({"price"}, {}), ButtonSettings(), QStringLiteral("Product_ID")), BatchError);
    EXPECT_NO_THROW(planbatch(table({"Product_Name", "stop"}, {}), ButtonSettings(), QStringLiteral("Product_Name")));
}

TEST(Batch, FileNamesAreMadeSafe)
{
    const std::pair<const char *, const char *> names[] = {
        {"MUG-01", "MUG-01.txt"},
        {"a b/c\\d", "a_b_c_d.txt"},
        {"../../etc/passwd", "_.._etc_passwd.txt"},
        {"..", ""},
        {"", ""},
        {"-rf", "-rf.txt"},
        {"Grüner Tee", "Grüner_Tee.txt"},
        {"$(x);'\"", "__x____.txt"},
    };
    for (const auto &[text, expected] : names)
        EXPECT_EQ(buttonfilename(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;
}

} // namespace
