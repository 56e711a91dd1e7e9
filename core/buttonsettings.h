#pragma once

#include <QString>

#include <array>

namespace test {

enum class ButtonType { one, cart, sub };

// Everything the user defines about one payment button. Every field is a text
// named after the main window's input control that shows it, and holds exactly
// what was typed or picked: nothing here is parsed, trimmed or validated.
struct ButtonSettings
{
    ButtonType type = ButtonType::one;

    QString Product_Name;
    QString Product_ID;
    QString price;
    QString Tax_Amount;
    QString currBox1 = QStringLiteral("Select Currency");
    QString Quant = QStringLiteral("Select");
    QString email;
    QString Suc_Purchase_Url;
    QString Can_Pur_Url;
    QString Style_of_Page;
    QString But_Name = QStringLiteral("comboBox1"); // no control shows it
    QString Address = QStringLiteral("Select");
    QString allownote = QStringLiteral("Select");
    QString listBox2 = QStringLiteral("Select"); // the trial count
    QString recur = QStringLiteral("Select");
    QString retry = QStringLiteral("Select");
    QString stop = QStringLiteral("Select");
    QString end;
    QString t1p;
    QString t1d;
    QString t1dwy = QStringLiteral("Frequency");
    QString t2p;
    QString t2d;
    QString t2dwy = QStringLiteral("Frequency");
    QString t3p;
    QString t3d;
    QString t3dwy = QStringLiteral("Frequency");

    friend bool operator==(const ButtonSettings &, const ButtonSettings &) = default;
};

// One of the three period slots t1, t2 and t3: which fields hold its price,
// duration and unit.
struct SubscriptionPeriod
{
    QString ButtonSettings::*price;
    QString ButtonSettings::*duration;
    QString ButtonSettings::*unit;
};

inline constexpr std::array<SubscriptionPeriod, 3> subscriptionperiods{{
    {&ButtonSettings::t1p, &ButtonSettings::t1d, &ButtonSettings::t1dwy},
    {&ButtonSettings::t2p, &ButtonSettings::t2d, &ButtonSettings::t2dwy},
    {&ButtonSettings::t3p, &ButtonSettings::t3d, &ButtonSettings::t3dwy},
}};

// How many trial periods the trial count text asks for: exactly "0" gives 0,
// exactly "1" gives 1, and every other text, "Select" and "2" among them, 2.
// The slot after the trials holds the main period.
int trialperiods(const QString &listBox2);

// Resets the record for a new button. allownote and stop keep their texts.
void NewButton(ButtonSettings &settings);

} // namespace test
