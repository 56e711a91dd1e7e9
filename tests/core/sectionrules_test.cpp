/*
 * Checks how the number of trials and the button type decide which period sections show, what they
 * are titled and where the price goes. A pick of the count goes through choosetrials, which
 * changes both the view and the prices; a change of type goes through showsubscription, which
 * shows or hides the group as a whole. The function arrangesections sets up the view for settings
 * that are already filled in and must leave those settings alone. The two tables run each case on
 * a fresh view and fresh settings, while the single tests call the functions in turn on one view
 * to see what carries over.
 */
#include "casename.h"
#include "qtprinters.h"
#include "sectionrules.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

const QString trial = QStringLiteral("Trial Period");
const QString second = QStringLiteral("Second Trial Period");
const QString main = QStringLiteral("Subscription Period");

// One pick of the trial count: the text picked, the view it must give and the price each of the
// three periods must end with.
struct RowCase
{
    const char *name;
    const char *count;
    SectionView expected;
    const char *t1p;
    const char *t2p;
    const char *t3p;
};

// GoogleTest finds this by argument lookup, so it must stay in the same namespace as RowCase.
// Without it a failing case is printed as raw bytes.
void PrintTo(const RowCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class ChooseTrials : public testing::TestWithParam<RowCase>
{ };

TEST_P(ChooseTrials, ArrangesThePeriodsAndCopiesThePrice)
{
    ButtonSettings settings;
    settings.type = ButtonType::sub;
    settings.price = QStringLiteral("12.00");
    // All three prices start as "old", so a period that should be emptied but is merely skipped
    // fails the test.
    settings.t1p = settings.t2p = settings.t3p = QStringLiteral("old");
    settings.t1d = settings.t2d = settings.t3d = QStringLiteral("d");
    settings.listBox2 = QString::fromUtf8(GetParam().count);
    SectionView view;
    // The group starts shown and each row expects it shown, so choosetrials must not hide it.
    view.groupBox2 = true;

    choosetrials(settings, view);

    EXPECT_EQ(view, GetParam().expected);
    EXPECT_EQ(settings.t1p, QString::fromUtf8(GetParam().t1p));
    EXPECT_EQ(settings.t2p, QString::fromUtf8(GetParam().t2p));
    EXPECT_EQ(settings.t3p, QString::fromUtf8(GetParam().t3p));
    EXPECT_EQ(settings.t1d + settings.t2d + settings.t3d, QStringLiteral("ddd"));
    EXPECT_EQ(settings.t3dwy, QStringLiteral("Frequency"));
}

// The price lands in the last visible period, the one titled main: for "1" the sections are trial,
// main and hidden, so t2p gets 12.00 and the other two are emptied. The count is compared exactly,
// so "0 " with its blank is not zero and gives the same view as "Select". Hidden sections here
// carry the title a fresh view starts with.
INSTANTIATE_TEST_SUITE_P(
    Rows, ChooseTrials,
    testing::Values(RowCase{"Zero", "0", {true, {true, main}, {false, main}, {false, main}}, "12.00", "", ""},
                    RowCase{"One", "1", {true, {true, trial}, {true, main}, {false, main}}, "", "12.00", ""},
                    RowCase{"Two", "2", {true, {true, trial}, {true, second}, {true, main}}, "", "", "12.00"},
                    RowCase{"Select", "Select", {true, {true, trial}, {true, second}, {true, main}}, "", "", "12.00"},
                    RowCase{
                        "ZeroWithBlank", "0 ", {true, {true, trial}, {true, second}, {true, main}}, "", "", "12.00"}),
    testsupport::CaseName());

TEST(SectionRules, HiddenSectionsKeepTheirTitlesAndTexts)
{
    ButtonSettings settings;
    settings.price = QStringLiteral("5");
    settings.t2d = QStringLiteral("2");
    settings.t3dwy = QStringLiteral("Y");
    SectionView view;
    // The pick of "2" titles the second section as a second trial and puts 5 into t3p. The pick of
    // "0" then hides both later sections and moves the price to t1p, but does not retitle what it
    // hides.
    settings.listBox2 = QStringLiteral("2");
    choosetrials(settings, view);
    settings.listBox2 = QStringLiteral("0");
    choosetrials(settings, view);

    EXPECT_EQ(view.t2, (PeriodSection{false, second}));
    EXPECT_EQ(view.t3, (PeriodSection{false, main}));
    EXPECT_EQ(settings.t1p, QStringLiteral("5"));
    EXPECT_EQ(settings.t2p + settings.t3p, QString());
    EXPECT_EQ(settings.t2d, QStringLiteral("2"));
    EXPECT_EQ(settings.t3dwy, QStringLiteral("Y"));
}

// An empty price at the moment of the choice empties the main period's
// price too, whatever the user had typed there. (That a later price does not
// reach it is a matter of the window, and tested there.)
TEST(SectionRules, AnEmptyPriceIsCopiedAsItIs)
{
    ButtonSettings settings;
    SectionView view;
    settings.t2p = QStringLiteral("typed");
    settings.listBox2 = QStringLiteral("1");
    choosetrials(settings, view);
    EXPECT_EQ(settings.t2p, QString());
}

TEST(SectionRules, ShowSubscriptionFollowsOnlyTheType)
{
    ButtonSettings settings;
    SectionView view;
    view.t1 = {true, trial};
    // A copy taken before the loop, so that a change made by one type cannot become the expected
    // value for the next.
    const SectionView periods = view;
    // Subscription comes twice, so the group must also return after it was hidden. The first entry
    // spells out std::pair because the bare braces after it give the compiler no element type to
    // deduce.
    for (auto [type, shown] : {std::pair{ButtonType::sub, true},
                               {ButtonType::cart, false},
                               {ButtonType::sub, true},
                               {ButtonType::one, false}}) {
        settings.type = type;
        showsubscription(settings, view);
        EXPECT_EQ(view.groupBox2, shown);
        EXPECT_EQ(view.t1, periods.t1);
    }
}

// One type and count as New or a load would set them, with the view that must follow from the view
// left by "1".
struct ArrangeCase
{
    const char *name;
    ButtonType type;
    const char *count;
    SectionView expected;
};

void PrintTo(const ArrangeCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class ArrangeSections : public testing::TestWithParam<ArrangeCase>
{ };

// Starts from the view left by a pick of "1", the way a window looks before New or a load.
TEST_P(ArrangeSections, FollowsTheTypeAndAnExactTrialCount)
{
    ButtonSettings settings;
    settings.type = ButtonType::sub;
    settings.price = QStringLiteral("12.00");
    settings.listBox2 = QStringLiteral("1");
    SectionView view;
    choosetrials(settings, view);
    showsubscription(settings, view);

    settings.type = GetParam().type;
    settings.listBox2 = QString::fromUtf8(GetParam().count);
    // These prices differ from what a pick would give: choosetrials with "1" would put 12.00 into
    // t2p and empty t1p. If arrangesections copied the price in the same way, the comparison with
    // the saved settings would fail.
    settings.t1p = QStringLiteral("1.00");
    settings.t2p = QStringLiteral("loaded");
    settings.t3p = QString();
    const ButtonSettings before = settings;

    arrangesections(settings, view);

    EXPECT_EQ(view, GetParam().expected);
    EXPECT_EQ(settings, before);
}

// The view a pick of "1" gives, and so the one expected wherever the periods stay as they were. It
// must stay below the titles it copies, since constants in one source file are initialised in
// order.
const SectionView afterOne{true, {true, trial}, {true, main}, {false, main}};

// An exact "0", "1" or "2" arranges the periods even when the type hides the group, as
// OneWithTwoTrials shows. With other texts, such as "3", " 1" or "01", the periods stay as the
// earlier pick left them and only the group follows the type. SubOne expects the same view as the
// start, so it cannot tell the two apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrangeSections,
    testing::Values(
        ArrangeCase{"SubOne", ButtonType::sub, "1", afterOne},
        ArrangeCase{"SubZero", ButtonType::sub, "0", {true, {true, main}, {false, main}, {false, main}}},
        ArrangeCase{"OneWithTwoTrials", ButtonType::one, "2", {false, {true, trial}, {true, second}, {true, main}}},
        ArrangeCase{"CartKeepsPeriods", ButtonType::cart, "Select", {false, afterOne.t1, afterOne.t2, afterOne.t3}},
        ArrangeCase{"Select", ButtonType::sub, "Select", afterOne}, ArrangeCase{"Empty", ButtonType::sub, "", afterOne},
        ArrangeCase{"Three", ButtonType::sub, "3", afterOne}, ArrangeCase{"BlankOne", ButtonType::sub, " 1", afterOne},
        ArrangeCase{"ZeroOne", ButtonType::sub, "01", afterOne}),
    testsupport::CaseName());

} // namespace
