/*
 * Builds four filled-in ButtonSettings values by assigning text to one field after another. Three
 * of them start from what NewButton leaves behind, the one-item example from a default-constructed
 * value, so a field that a function does not assign keeps what its start gave it. The values share
 * no state: each call builds a fresh one, and a test may change its copy without touching
 * another's.
 */
#include "examples.h"

using namespace test;

namespace testsupport {

namespace {

// Passes a default-constructed value through NewButton, so that callers start from the state New
// leaves instead of the constructor's own.
ButtonSettings afterNew()
{
    ButtonSettings settings;
    NewButton(settings);
    return settings;
}

} // namespace

// Does not go through afterNew(): Tax_Amount, for one, stays as the constructor set it.
ButtonSettings oneItemExample()
{
    ButtonSettings s;
    s.type = ButtonType::one;
    s.Product_Name = QStringLiteral("Blue Mug");
    s.Product_ID = QStringLiteral("MUG-01");
    s.price = QStringLiteral("12.50");
    s.currBox1 = QStringLiteral("USD");
    s.Quant = QStringLiteral("No");
    s.email = QStringLiteral("shop-account");
    s.Suc_Purchase_Url = QStringLiteral("shop-thanks-page");
    s.Address = QStringLiteral("Yes");
    return s;
}

ButtonSettings subscriptionExample()
{
    ButtonSettings s = afterNew();
    s.type = ButtonType::sub;
    s.Product_Name = QStringLiteral("Club Membership");
    s.Product_ID = QStringLiteral("CLUB");
    s.price = QStringLiteral("9.95");
    s.currBox1 = QStringLiteral("EUR");
    s.email = QStringLiteral("shop-account");
    s.Can_Pur_Url = QStringLiteral("shop-cancel-page");
    s.Style_of_Page = QStringLiteral("Primary");
    s.Address = QStringLiteral("No");
    s.allownote = QStringLiteral("No");
    s.listBox2 = QStringLiteral("1");
    // With end at "12" in both, stop is "Yes" here and "No" in gardenClubExample(), so the pair
    // covers both settings.
    s.recur = QStringLiteral("Yes");
    s.stop = QStringLiteral("Yes");
    s.end = QStringLiteral("12");
    s.retry = QStringLiteral("No");
    s.t1p = QStringLiteral("0.00");
    s.t1d = QStringLiteral("7");
    s.t1dwy = QStringLiteral("D");
    // Repeats the text of price; nothing links the two, so change them together to keep them
    // equal.
    s.t2p = QStringLiteral("9.95");
    s.t2d = QStringLiteral("1");
    s.t2dwy = QStringLiteral("M");
    return s;
}

// Product_ID and currBox1 are not assigned, so they show what NewButton put there.
ButtonSettings cartExample()
{
    ButtonSettings s = afterNew();
    s.type = ButtonType::cart;
    s.Product_Name = QStringLiteral("Tea Sampler");
    s.price = QStringLiteral("20.00");
    s.Tax_Amount = QStringLiteral("1.60");
    s.Quant = QStringLiteral("Yes");
    s.email = QStringLiteral("shop-account");
    s.allownote = QStringLiteral("Yes");
    return s;
}

ButtonSettings gardenClubExample()
{
    ButtonSettings s = afterNew();
    s.type = ButtonType::sub;
    s.Product_Name = QStringLiteral("Garden Club Membership");
    s.Product_ID = QStringLiteral("GC-100");
    s.price = QStringLiteral("12.00");
    s.Tax_Amount = QStringLiteral("0.50");
    s.currBox1 = QStringLiteral("USD");
    s.Style_of_Page = QStringLiteral("Primary");
    s.email = QStringLiteral("shop-account");
    s.listBox2 = QStringLiteral("1");
    s.t2p = QStringLiteral("12.00");
    s.t1p = QStringLiteral("1.00");
    s.t1d = QStringLiteral("7");
    s.t1dwy = QStringLiteral("D");
    s.t2d = QStringLiteral("1");
    s.t2dwy = QStringLiteral("M");
    s.recur = QStringLiteral("Yes");
    s.retry = QStringLiteral("Yes");
    s.stop = QStringLiteral("No");
    s.end = QStringLiteral("12");
    s.Quant = QStringLiteral("No");
    s.Address = QStringLiteral("Yes");
    s.allownote = QStringLiteral("No");
    return s;
}

} // namespace testsupport
