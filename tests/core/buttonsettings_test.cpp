/*
 * Checks the start texts of a ButtonSettings record, how NewButton resets a used one, and how
 * trialPeriods reads the trial count. NewButton works on the record in place and does not simply
 * restore the start state: some fields get other texts, and two are left as they are.
 */
#include "buttonsettings.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

TEST(ButtonSettings, NewButtonDiffersFromTheStartInExactlyFiveFields)
{
    const ButtonSettings start;
    ButtonSettings reset;
    NewButton(reset);

    ButtonSettings expected = start;
    // Null and empty strings compare equal in Qt, so these checks do not tell one from the other.
    expected.Quant = QString();
    expected.Style_of_Page = QStringLiteral("Select");
    expected.But_Name = QStringLiteral("Select Button");
    expected.recur = QString();
    expected.retry = QStringLiteral("");
    EXPECT_EQ(reset, expected);
    EXPECT_EQ(reset.allownote, QStringLiteral("Select"));
    EXPECT_EQ(reset.stop, QStringLiteral("Select"));
}

// The type and texts are set away from their start values first, so a field that NewButton skipped
// would show.
TEST(ButtonSettings, NewButtonKeepsAllownoteAndStopAndResetsTheRest)
{
    ButtonSettings settings;
    settings.type = ButtonType::sub;
    settings.allownote = QStringLiteral("No");
    settings.stop = QStringLiteral("Yes");
    settings.Product_Name = QStringLiteral("Mug");
    settings.currBox1 = QStringLiteral("XTS");
    settings.t2dwy = QStringLiteral("M");
    NewButton(settings);

    EXPECT_EQ(settings.type, ButtonType::one);
    EXPECT_EQ(settings.allownote, QStringLiteral("No"));
    EXPECT_EQ(settings.stop, QStringLiteral("Yes"));
    EXPECT_EQ(settings.Product_Name, QString());
    EXPECT_EQ(settings.currBox1, QStringLiteral("Select Currency"));
    EXPECT_EQ(settings.t2dwy, QStringLiteral("Frequency"));

    // A second reset must change nothing.
    ButtonSettings twice = settings;
    NewButton(twice);
    EXPECT_EQ(twice, settings);
}

TEST(ButtonSettings, TrialCountIsComparedExactly)
{
    EXPECT_EQ(trialPeriods(QStringLiteral("0")), 0);
    EXPECT_EQ(trialPeriods(QStringLiteral("1")), 1);
    // Anything but exactly "0" or "1" counts as two, including "01" and "1" with a blank beside
    // it.
    for (const char *other : {"2", "Select", "", " 1", "1 ", "01", "3"})
        EXPECT_EQ(trialPeriods(QString::fromUtf8(other)), 2) << other;
}

} // namespace
