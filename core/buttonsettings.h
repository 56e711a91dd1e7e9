#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace test {

enum class ButtonType { one, cart, sub };

// The word that names a button type in files: "one", "cart" or "sub".
QString typeWord(ButtonType type);

// The button type that `word` names exactly (letter case counting, nothing
// trimmed), or nothing for any other text.
std::optional<ButtonType> typeNamed(QStringView word);
std::optional<ButtonType> typeNamed(QByteArrayView word);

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

// A text of the record and its name.
struct SettingsField
{
    QStringView name;
    QString ButtonSettings::*text;
};

// Every text of the record, in the order of the main window's sections.
inline constexpr std::array<SettingsField, 27> settingsFields{{
    {u"Product_Name", &ButtonSettings::Product_Name},
    {u"Product_ID", &ButtonSettings::Product_ID},
    {u"price", &ButtonSettings::price},
    {u"Tax_Amount", &ButtonSettings::Tax_Amount},
    {u"currBox1", &ButtonSettings::currBox1},
    {u"Quant", &ButtonSettings::Quant},
    {u"email", &ButtonSettings::email},
    {u"Suc_Purchase_Url", &ButtonSettings::Suc_Purchase_Url},
    {u"Can_Pur_Url", &ButtonSettings::Can_Pur_Url},
    {u"Style_of_Page", &ButtonSettings::Style_of_Page},
    {u"But_Name", &ButtonSettings::But_Name},
    {u"Address", &ButtonSettings::Address},
    {u"allownote", &ButtonSettings::allownote},
    {u"listBox2", &ButtonSettings::listBox2},
    {u"recur", &ButtonSettings::recur},
    {u"retry", &ButtonSettings::retry},
    {u"stop", &ButtonSettings::stop},
    {u"end", &ButtonSettings::end},
    {u"t1p", &ButtonSettings::t1p},
    {u"t1d", &ButtonSettings::t1d},
    {u"t1dwy", &ButtonSettings::t1dwy},
    {u"t2p", &ButtonSettings::t2p},
    {u"t2d", &ButtonSettings::t2d},
    {u"t2dwy", &ButtonSettings::t2dwy},
    {u"t3p", &ButtonSettings::t3p},
    {u"t3d", &ButtonSettings::t3d},
    {u"t3dwy", &ButtonSettings::t3dwy},
}};

// Where a text of the record stands in settingsFields, or -1.
constexpr qsizetype fieldIndex(QString ButtonSettings::*text)
{
    for (size_t i = 0; i < settingsFields.size(); ++i) {
        if (settingsFields[i].text == text)
            return qsizetype(i);
    }
    return -1;
}

// The name of a text of the record.
QStringView fieldName(QString ButtonSettings::*text);

// One of the three period slots t1, t2 and t3: which fields hold its price,
// duration and unit.
struct SubscriptionPeriod
{
    QString ButtonSettings::*price;
    QString ButtonSettings::*duration;
    QString ButtonSettings::*unit;
};

inline constexpr std::array<SubscriptionPeriod, 3> subscriptionPeriods{{
    {&ButtonSettings::t1p, &ButtonSettings::t1d, &ButtonSettings::t1dwy},
    {&ButtonSettings::t2p, &ButtonSettings::t2d, &ButtonSettings::t2dwy},
    {&ButtonSettings::t3p, &ButtonSettings::t3d, &ButtonSettings::t3dwy},
}};

// How many trial periods the trial count text asks for: exactly "0" gives 0,
// exactly "1" gives 1, and every other text, "Select" and "2" among them, 2.
// The slot after the trials holds the main period.
int trialPeriods(QStringView listBox2);
int trialPeriods(QByteArrayView listBox2);

// Resets the record for a new button. allownote and stop keep their texts.
void NewButton(ButtonSettings &settings);

} // namespace test
