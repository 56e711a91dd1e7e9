#pragma once

#include "buttonsettings.h"

#include <QString>

namespace test {

// A period section of the subscription section: shown or not, and its title.
struct PeriodSection
{
    bool shown = false;
    QString title = QStringLiteral("Subscription Period");

    friend bool operator==(const PeriodSection &, const PeriodSection &) = default;
};

// What the rules decide about the window's sections. A period section is on
// screen only while it and the subscription section groupBox2 are both shown.
struct SectionView
{
    bool groupBox2 = false;
    PeriodSection t1;
    PeriodSection t2;
    PeriodSection t3;

    friend bool operator==(const SectionView &, const SectionView &) = default;
};

// Shows the subscription section exactly for a subscription button.
void showsubscription(const ButtonSettings &settings, SectionView &view);

// The reaction to a trial count picked from its list: arranges the period
// sections for it, copies price into the main period's price and empties the
// two other period prices.
void choosetrials(ButtonSettings &settings, SectionView &view);

// Brings the sections in line with the settings after New or a load, changing
// no field. A trial count other than exactly "0", "1" or "2" leaves the period
// sections as they are.
void arrangesections(const ButtonSettings &settings, SectionView &view);

} // namespace test
