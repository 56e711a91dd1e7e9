/*
 * Runs a table of small edits to a sound subscription button and compares the findings with the
 * exact list each edit should give. Every case goes through two tests: one calls checkButton on
 * the edited settings, the other builds a ButtonChecker from the unedited example and hands it the
 * edited texts as a row. Both start from a fresh copy of the example, so no case sees another's
 * edit. Both compare with the same expected list, so a rule that holds in one way of checking but
 * not in the other fails here.
 */
#include "buttoncheck.h"
#include "casename.h"
#include "examples.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace test;

namespace {

// One edit and everything it should lead to. An empty expected list is a claim too: the edit must
// bring no finding at all, as with a bad t3d in a slot the example leaves unused.
struct CheckCase
{
    const char *name;
    // Edits the settings in place. Fields it leaves alone keep the example's sound values, so a
    // finding can come only from the edit.
    std::function<void(ButtonSettings &)> change;
    // Compared as a whole list, so number and order count: with email and price both emptied, the
    // email finding must come first.
    QList<Finding> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CheckCase. Without it a failure would show the case as raw bytes.
void PrintTo(const CheckCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class ButtonCheck : public testing::TestWithParam<CheckCase>
{ };

TEST_P(ButtonCheck, FindsWhatWouldBreakTheButton)
{
    // The worked subscription example: nothing to find in it.
    ButtonSettings settings = testsupport::subscriptionExample();
    GetParam().change(settings);
    const QList<Finding> found = checkButton(settings);
    // Only the first message is added to a failure, and the empty list is tested beforehand
    // because first() must not be called on one.
    EXPECT_EQ(found, GetParam().expected) << (found.isEmpty() ? "" : found.first().message.toStdString());
}

// A batch checks its rows over a template whose problems it finds once: the
// same findings, whichever fields the rows set.
TEST_P(ButtonCheck, FindsTheSameWhereOtherFieldsAreShared)
{
    const Utf8Settings shared(testsupport::subscriptionExample());
    ButtonSettings settings = testsupport::subscriptionExample();
    GetParam().change(settings);
    const Utf8Settings row(settings);
    // Starts all false, one flag for each settings field. A flag turns true only where the row's
    // text differs: for “Percent” that is Product_ID alone, for “Sound” none.
    std::array<bool, settingsFields.size()> varies{};
    for (size_t field = 0; field < varies.size(); ++field)
        varies[field] = shared.texts()[qsizetype(field)] != row.texts()[qsizetype(field)];
    // Findings that depend on two fields matter most here. In “StopWithoutEnd” only end varies
    // while stop stays shared, yet the finding on end must still appear.
    EXPECT_EQ(ButtonChecker(shared.texts(), varies)(row.texts()), GetParam().expected);
    // And where the row's own texts are the shared ones.
    EXPECT_EQ(ButtonChecker(row.texts(), {})(row.texts()), GetParam().expected);
}

// Keeps the table short. The field name must match the checker's spelling exactly, as it is part
// of the comparison.
Finding f(const char *field, const QString &message)
{
    return {QString::fromUtf8(field), message};
}

// Case names must be unique within the suite. The two length cases depend on their byte counts:
// “shop.example/ab=” is exactly 16 bytes with its mark last, and “MUG-0000001-BLUE-10%” is 20, its
// mark in the four left after the first sixteen. Changing either text's length would lose what it
// tests.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonCheck,
    testing::Values(
        CheckCase{"Sound", [](ButtonSettings &) {}, {}},
        CheckCase{"RequiredEmpty",
                  [](ButtonSettings &s) { s.email.clear(), s.price.clear(); },
                  {f("email", "required, but empty"), f("price", "required, but empty")}},
        CheckCase{"PriceNotANumber",
                  [](ButtonSettings &s) { s.type = ButtonType::one, s.price = QStringLiteral("12,50"); },
                  {f("price", "“12,50” is not a number")}},
        CheckCase{"TaxNotANumber",
                  [](ButtonSettings &s) { s.Tax_Amount = QStringLiteral("7%"); },
                  {f("Tax_Amount", "“7%” is not a number")}},
        CheckCase{"EmptyTaxIsNotWritten", [](ButtonSettings &s) { s.Tax_Amount.clear(); }, {}},
        CheckCase{"PeriodPriceEmpty", [](ButtonSettings &s) { s.t1p.clear(); }, {f("t1p", "“” is not a number")}},
        CheckCase{"DurationNotWhole",
                  [](ButtonSettings &s) { s.t2d = QStringLiteral("1.5"); },
                  {f("t2d", "“1.5” is not a whole number")}},
        CheckCase{"UnitUnknown",
                  [](ButtonSettings &s) { s.t1dwy = QStringLiteral("Month"); },
                  {f("t1dwy", "“Month” is none of D, W, M, Y")}},
        CheckCase{"UnitInLowerCase",
                  [](ButtonSettings &s) { s.t2dwy = QStringLiteral("m"); },
                  {f("t2dwy", "“m” is none of D, W, M, Y")}},
        CheckCase{"FrequencyLeftInPlace",
                  [](ButtonSettings &s) { s.t2dwy = QStringLiteral("Frequency"); },
                  {f("t2dwy", "the placeholder “Frequency” is still in place")}},
        CheckCase{"UnusedSlotIsNotChecked", [](ButtonSettings &s) { s.t3d = QStringLiteral("x"); }, {}},
        CheckCase{"PageStyleSelect",
                  [](ButtonSettings &s) { s.Style_of_Page = QStringLiteral("Select"); },
                  {f("Style_of_Page", "the placeholder “Select” is still in place")}},
        CheckCase{"CurrencyPlaceholderIsNotWritten",
                  [](ButtonSettings &s) { s.currBox1 = QStringLiteral("Select Currency"); },
                  {}},
        CheckCase{
            "ConditionsAreNotWritten", [](ButtonSettings &s) { s.Address = s.Quant = QStringLiteral("Select"); }, {}},
        CheckCase{"StopWithoutEnd", [](ButtonSettings &s) { s.end.clear(); }, {f("end", "empty, but stop is “Yes”")}},
        CheckCase{
            "StopWithoutRecurNeedsNoEnd", [](ButtonSettings &s) { s.end.clear(), s.recur = QStringLiteral("No"); }, {}},
        CheckCase{"Ampersand",
                  [](ButtonSettings &s) { s.Product_Name = QStringLiteral("Tea & Cake"); },
                  {f("Product_Name",
                     "“Tea & Cake” holds “&”, which a button movie takes for the start of the next variable")}},
        CheckCase{
            "EqualsSign",
            [](ButtonSettings &s) { s.Can_Pur_Url = QStringLiteral("shop?a=b"); },
            {f("Can_Pur_Url", "“shop?a=b” holds “=”, which a button movie takes for the end of a variable's name")}},
        CheckCase{
            "NulCharacter",
            [](ButtonSettings &s) { s.Product_Name = QStringLiteral("Tea") + QChar(0) + u'x'; },
            {f("Product_Name", "“Tea<U+0000>x” holds a NUL character, which ends the text early for many programs")}},
        CheckCase{"BytesThatWereNotText",
                  [](ButtonSettings &s) { s.email = QStringLiteral("shop\uFFFDaccount"); },
                  {f("email",
                     "“shop\uFFFDaccount” holds U+FFFD, the mark of bytes in the button file that were "
                     "not valid text")}},
        CheckCase{"Percent",
                  [](ButtonSettings &s) { s.Product_ID = QStringLiteral("100%"); },
                  {f("Product_ID", "“100%” holds “%”, which a button movie takes for the start of an escape")}},
        // Texts are looked at sixteen bytes at a time: a mark in the last
        // bytes of a longer text, past its last whole sixteen, is found too.
        CheckCase{"PercentPastTheLastWholeSixteenBytes",
                  [](ButtonSettings &s) { s.Product_ID = QStringLiteral("MUG-0000001-BLUE-10%"); },
                  {f("Product_ID",
                     "“MUG-0000001-BLUE-10%” holds “%”, which a button movie takes for the start of an escape")}},
        CheckCase{"EqualsSignLastOfSixteenBytes",
                  [](ButtonSettings &s) { s.Suc_Purchase_Url = QStringLiteral("shop.example/ab="); },
                  {f("Suc_Purchase_Url",
                     "“shop.example/ab=” holds “=”, which a button movie takes for the end of a variable's name")}},
        // U+FFFD is EF BF BD in UTF-8; other characters begin with EF too.
        CheckCase{"FullWidthLettersAreText",
                  [](ButtonSettings &s) { s.Product_Name = QStringLiteral("\uFF34\uFF45\uFF41 Cup \uFEFF"); },
                  {}},
        CheckCase{"OneItemIgnoresPeriods",
                  [](ButtonSettings &s) { s.type = ButtonType::cart, s.t1dwy = QStringLiteral("x"); },
                  {}}),
    testsupport::CaseName());

} // namespace
