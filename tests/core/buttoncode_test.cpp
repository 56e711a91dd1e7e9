/*
 * Checks the text that buttonCode builds from a ButtonSettings record, byte for byte against three
 * golden files and line by line for single conditions. The parameterised suites start from the
 * record that fillable returns, change it, and look at the result, so a failing case points at one
 * rule. A case carries its name, its input and the expected outcome. isnotblank and
 * hasrequiredfields are also called directly, without going through the generator. No record is
 * shared between tests, so they can run in any order.
 */
#include "buttoncode.h"
#include "casename.h"
#include "examples.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <gtest/gtest.h>

#include <functional>

using namespace test;
using testsupport::crlf;

namespace {

// Gives a record that passes hasrequiredfields with just three fields filled. The others keep
// their start texts, so a case that changes one field sees the effect of that field alone.
ButtonSettings fillable()
{
    ButtonSettings settings;
    settings.email = QStringLiteral("shop-account");
    settings.Product_Name = QStringLiteral("Blue Mug");
    settings.price = QStringLiteral("12.50");
    return settings;
}

TEST(ButtonCodeExamples, OneItemFilledInAfterStart)
{
    const QByteArray expected = testsupport::golden("one-item.txt");
    EXPECT_EQ(buttonCode(testsupport::oneItemExample()), expected);
    // The size is checked apart from the comparison: it pins the golden file itself, so a
    // converted line end or a lost final one shows up even if the generator changed in the same
    // way.
    EXPECT_EQ(expected.size(), 157);
}

TEST(ButtonCodeExamples, SubscriptionWithOneTrialAfterNew)
{
    const QByteArray expected = testsupport::golden("subscription.txt");
    EXPECT_EQ(buttonCode(testsupport::subscriptionExample()), expected);
    EXPECT_EQ(expected.size(), 266);
}

TEST(ButtonCodeExamples, CartAfterNew)
{
    const QByteArray expected = testsupport::golden("cart.txt");
    EXPECT_EQ(buttonCode(testsupport::cartExample()), expected);
    EXPECT_EQ(expected.size(), 168);
}

// Blank here means of length zero, for a null QString as well as an empty one. White space counts
// as content, which is why a field holding one blank still gets its line in the cases further
// down.
TEST(IsNotBlank, OnlyTheEmptyTextIsBlank)
{
    EXPECT_FALSE(isnotblank(QString()));
    EXPECT_FALSE(isnotblank(QStringLiteral("")));
    EXPECT_TRUE(isnotblank(QStringLiteral(" ")));
    EXPECT_TRUE(isnotblank(QStringLiteral("\t")));
    EXPECT_TRUE(isnotblank(QStringLiteral("x")));
}

// One input of hasrequiredfields with its expected answer.
struct RequiredCase
{
    const char *name;
    // Edits the filled record in place; it may also replace it completely, as StartTexts does.
    std::function<void(ButtonSettings &)> change;
    bool expected;
};

// GoogleTest finds this overload through the argument's type and calls it to show the parameter.
// Without it the output would be a dump of the object's bytes, since std::function has no printed
// form.
void PrintTo(const RequiredCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class RequiredFields : public testing::TestWithParam<RequiredCase>
{ };

// Every case starts from a record that would be accepted, so a false result comes from what the
// change took away.
TEST_P(RequiredFields, HoldOnlyWhenAccountNameAndPriceAreFilled)
{
    ButtonSettings settings = fillable();
    GetParam().change(settings);
    EXPECT_EQ(hasrequiredfields(settings), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RequiredFields,
    testing::Values(RequiredCase{"AllFilled", [](ButtonSettings &) {}, true},
                    RequiredCase{"StartTexts", [](ButtonSettings &s) { s = ButtonSettings(); }, false},
                    RequiredCase{"EmailEmpty", [](ButtonSettings &s) { s.email.clear(); }, false},
                    RequiredCase{"NameEmpty", [](ButtonSettings &s) { s.Product_Name.clear(); }, false},
                    RequiredCase{"PriceEmpty", [](ButtonSettings &s) { s.price.clear(); }, false},
                    RequiredCase{"EmailOneBlank", [](ButtonSettings &s) { s.email = QStringLiteral(" "); }, true},
                    RequiredCase{"SubscriptionWithoutPrice",
                                 [](ButtonSettings &s) {
                                     // The three period prices are filled while price is empty,
                                     // and the answer is still false: a subscription needs price
                                     // too, although its code has no amount line.
                                     s.type = ButtonType::sub;
                                     s.price.clear();
                                     s.t1p = s.t2p = s.t3p = QStringLiteral("5.00");
                                 },
                                 false}),
    testsupport::CaseName());

// One condition of the generator: after `change` to a fillable record, `line`
// is in the button code exactly when `present`.
struct LineCase
{
    const char *name;
    std::function<void(ButtonSettings &)> change;
    // Written without its line end, which the test adds. Non-ASCII characters must be given as
    // UTF-8 bytes, because the text is compared with bytes.
    const char *line;
    bool present;
};

void PrintTo(const LineCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class GeneratorCondition : public testing::TestWithParam<LineCase>
{ };

// Each case proves one direction of a condition, so a rule needs a case with the line present and
// another with it absent to be covered on both sides.
TEST_P(GeneratorCondition, WritesTheLineExactlyWhenItsConditionHolds)
{
    ButtonSettings settings = fillable();
    GetParam().change(settings);
    const QByteArray code = buttonCode(settings);
    // The CR LF makes the match reach the end of the line: "&srt=" does not match a line "&srt=4".
    // For an absent line this means that just this exact line is ruled out, not the same key with
    // another value.
    const QByteArray line = QByteArray(GetParam().line) + "\r\n";
    // The line must also begin at a line start, either at the start of the code or after an LF;
    // otherwise text inside another value could count as a match.
    EXPECT_EQ(code.startsWith(line) || code.contains("\n" + line), GetParam().present) << code.toStdString();
}

// Has the signature of a change, so it serves both as a helper inside the lambdas and as the whole
// change of SubscriptionHasNoAmount.
void sub(ButtonSettings &s)
{
    s.type = ButtonType::sub;
}

// The cases show that keys differ in how they treat an empty field. The product id is written even
// when empty, while tax and the cancel page are left out when empty but written for one blank.
// Currency is left out for its exact start text, so an emptied field gives "&currency_code=". The
// address key has a line either way: 2 for exactly "Yes", 1 for the other texts tried here.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneratorCondition,
    testing::Values(
        LineCase{"StopWithoutRecurWritesNoSrc",
                 [](ButtonSettings &s) {
                     sub(s);
                     s.stop = QStringLiteral("Yes");
                     s.end = QStringLiteral("4");
                 },
                 "&src=1", false},
        LineCase{"StopWithoutRecurWritesNoSrt",
                 [](ButtonSettings &s) {
                     // The end is filled in, so the missing line comes from recur not being "Yes"
                     // and not from a missing number.
                     sub(s);
                     s.stop = QStringLiteral("Yes");
                     s.end = QStringLiteral("4");
                 },
                 "&srt=4", false},
        LineCase{"RecurWithoutStopWritesSrc",
                 [](ButtonSettings &s) {
                     sub(s);
                     s.recur = QStringLiteral("Yes");
                     s.end = QStringLiteral("4");
                 },
                 "&src=1", true},
        LineCase{"RecurWithoutStopWritesNoSrt",
                 [](ButtonSettings &s) {
                     // The same record as in the case before: recur alone gives "&src=1", but the
                     // number in end stays unused until stop is "Yes" as well.
                     sub(s);
                     s.recur = QStringLiteral("Yes");
                     s.end = QStringLiteral("4");
                 },
                 "&srt=4", false},
        LineCase{"RecurAndStopWriteAnEmptyEnd",
                 [](ButtonSettings &s) {
                     sub(s);
                     // The end keeps its empty start text. The key is then written with nothing
                     // after it instead of being dropped.
                     s.recur = s.stop = QStringLiteral("Yes");
                 },
                 "&srt=", true},
        LineCase{"RecurInOtherCaseIsNotYes",
                 [](ButtonSettings &s) {
                     sub(s);
                     s.recur = QStringLiteral("yes");
                 },
                 "&src=1", false},
        LineCase{"RetryWithoutRecur",
                 [](ButtonSettings &s) {
                     // Retry does not depend on recur, unlike the stop line, which needs both
                     // fields.
                     sub(s);
                     s.retry = QStringLiteral("Yes");
                 },
                 "&sra=1", true},
        LineCase{"RetryWithBlankAfter",
                 [](ButtonSettings &s) {
                     // The answer is compared without trimming, so one blank after "Yes" already
                     // makes it a no.
                     sub(s);
                     s.retry = QStringLiteral("Yes ");
                 },
                 "&sra=1", false},
        LineCase{"SubscriptionHasNoAmount", sub, "&amount=12.50", false},
        LineCase{"OneItemIgnoresSubscriptionFields",
                 [](ButtonSettings &s) { s.recur = s.retry = s.stop = QStringLiteral("Yes"); }, "&src=1", false},
        LineCase{"CartIgnoresPeriods", [](ButtonSettings &s) { s.type = ButtonType::cart; }, "&t3=Frequency", false},
        LineCase{"EmptyProductIdStillWritten", [](ButtonSettings &) {}, "&item_number=", true},
        LineCase{"TaxEmptyWritesNothing", [](ButtonSettings &) {}, "&tax=", false},
        LineCase{"TaxOneBlank", [](ButtonSettings &s) { s.Tax_Amount = QStringLiteral(" "); }, "&tax= ", true},
        LineCase{"CurrencyAtStartWritesNothing", [](ButtonSettings &) {}, "&currency_code=Select Currency", false},
        LineCase{"CurrencyInOtherCase", [](ButtonSettings &s) { s.currBox1 = QStringLiteral("select currency"); },
                 "&currency_code=select currency", true},
        LineCase{"CurrencyEmpty", [](ButtonSettings &s) { s.currBox1.clear(); }, "&currency_code=", true},
        LineCase{"CurrencyTyped", [](ButtonSettings &s) { s.currBox1 = QStringLiteral("Euro"); }, "&currency_code=Euro",
                 true},
        LineCase{"PageStyleEmptyAtStart", [](ButtonSettings &) {}, "&page_style=", false},
        LineCase{"PageStyleSelectAfterNew", [](ButtonSettings &s) { s.Style_of_Page = QStringLiteral("Select"); },
                 "&page_style=Select", true},
        LineCase{"AddressYes", [](ButtonSettings &s) { s.Address = QStringLiteral("Yes"); }, "&no_shipping=2", true},
        LineCase{"AddressSelect", [](ButtonSettings &) {}, "&no_shipping=1", true},
        LineCase{"AddressEmpty", [](ButtonSettings &s) { s.Address.clear(); }, "&no_shipping=1", true},
        LineCase{"AddressYesInCapitals", [](ButtonSettings &s) { s.Address = QStringLiteral("YES"); }, "&no_shipping=1",
                 true},
        LineCase{"QuantYes", [](ButtonSettings &s) { s.Quant = QStringLiteral("Yes"); }, "&undefined_quantity=1", true},
        LineCase{"QuantEmpty", [](ButtonSettings &s) { s.Quant.clear(); }, "&undefined_quantity=1", false},
        LineCase{"CancelPageEmpty", [](ButtonSettings &) {}, "&cancel_return=", false},
        LineCase{"CancelPageBlank", [](ButtonSettings &s) { s.Can_Pur_Url = QStringLiteral(" "); },
                 "&cancel_return= ", true},
        LineCase{"ReturnPage", [](ButtonSettings &s) { s.Suc_Purchase_Url = QStringLiteral("thanks"); },
                 "&return=thanks", true},
        LineCase{"NoteNo", [](ButtonSettings &s) { s.allownote = QStringLiteral("No"); }, "&no_note=1", true},
        LineCase{"NoteYes", [](ButtonSettings &s) { s.allownote = QStringLiteral("Yes"); }, "&no_note=1", false},
        LineCase{"NoteSelect", [](ButtonSettings &) {}, "&no_note=1", false},
        LineCase{"NoteEmpty", [](ButtonSettings &s) { s.allownote.clear(); }, "&no_note=1", false},
        LineCase{"ValueWithSeparatorsUnchanged",
                 [](ButtonSettings &s) { s.Product_Name = QStringLiteral("Tea & Cake = 100% ü"); },
                 "&item_name=Tea & Cake = 100% \xC3\xBC", true}),
    testsupport::CaseName());

// The trial count decides which slot feeds which period lines.
struct TrialCase
{
    const char *name;
    const char *count;
    // The complete block of period lines, CR LF included, in the order the generator has to write
    // them.
    QByteArray periodLines;
};

void PrintTo(const TrialCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class TrialCountMapping : public testing::TestWithParam<TrialCase>
{ };

// The slots hold different texts, so the expected lines show which slot each value came from. With
// count "1", slot 1 feeds a1, p1 and t1, slot 2 feeds a3, p3 and t3, and slot 3 is not used.
TEST_P(TrialCountMapping, FeedsThePeriodLinesFromTheSlots)
{
    ButtonSettings s = fillable();
    s.type = ButtonType::sub;
    s.listBox2 = QString::fromUtf8(GetParam().count);
    s.t1p = QStringLiteral("p1");
    s.t1d = QStringLiteral("d1");
    s.t1dwy = QStringLiteral("D");
    s.t2p = QStringLiteral("p2");
    s.t2d = QStringLiteral("d2");
    s.t2dwy = QStringLiteral("W");
    s.t3p = QStringLiteral("p3");
    s.t3d = QStringLiteral("d3");
    // t3dwy stays "Frequency": written unchanged.
    const QByteArray expected
        = crlf({"&cmd=_xclick-subscriptions"}) + GetParam().periodLines + crlf({"&business=shop-account"});
    // The lines before and after the period block are part of the expected start. Without the
    // business line at the end, surplus period lines after the expected ones would go unnoticed.
    EXPECT_TRUE(buttonCode(s).startsWith(expected)) << buttonCode(s).toStdString();
}

// Each slot feeds the lines of its own number. Five cases share this block, because any count
// other than exactly "0" or "1" among them is treated like two trials.
const QByteArray ninePeriodLines
    = crlf({"&a1=p1", "&p1=d1", "&t1=D", "&a2=p2", "&p2=d2", "&t2=W", "&a3=p3", "&p3=d3", "&t3=Frequency"});

// With "0" the first slot becomes the regular period, so p1 lands in "&a3=" and no a1 or a2 line
// appears. The text " 1" falls under the two-trial mapping because the blank is not trimmed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrialCountMapping,
    testing::Values(TrialCase{"Zero", "0", crlf({"&a3=p1", "&p3=d1", "&t3=D"})},
                    TrialCase{"One", "1", crlf({"&a1=p1", "&p1=d1", "&t1=D", "&a3=p2", "&p3=d2", "&t3=W"})},
                    TrialCase{"Two", "2", ninePeriodLines}, TrialCase{"Select", "Select", ninePeriodLines},
                    TrialCase{"Empty", "", ninePeriodLines}, TrialCase{"OneWithBlankBefore", " 1", ninePeriodLines},
                    TrialCase{"Typed", "3", ninePeriodLines}),
    testsupport::CaseName());

TEST(ButtonCode, IsUtf8WithoutMarkAndEndsWithCrLf)
{
    ButtonSettings settings = fillable();
    settings.Product_Name = QStringLiteral("Grüner Tee 绿茶");
    const QByteArray code = buttonCode(settings);
    EXPECT_FALSE(code.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(code.endsWith("\r\n"));
    // The non-ASCII letters are spelled as bytes, two for ü and three for each Chinese character,
    // so the check does not depend on the encoding of this source file.
    EXPECT_TRUE(code.contains("&item_name=Gr\xC3\xBCner Tee \xE7\xBB\xBF\xE8\x8C\xB6\r\n"));
    // Every LF belongs to a CR LF pair.
    EXPECT_EQ(code.count('\n'), code.count("\r\n"));
}

// The start record has an empty account, name and price, so a caller that checks hasrequiredfields
// first stops before generating.
TEST(ButtonCode, StartTextsCannotBeGenerated)
{
    EXPECT_FALSE(hasrequiredfields(ButtonSettings()));
}

} // namespace
