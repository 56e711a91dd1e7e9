/*
 * Decides from a button's type and trial count which sections show and under which titles. A load
 * goes through arrangesections, which changes the view alone; a picked count goes through
 * choosetrials, which also rewrites the period prices. Both title the periods through
 * arrangePeriods.
 */
#include "sectionrules.h"

#include <QCoreApplication>

namespace test {

namespace {

// The sections' titles, in the user's language.
struct SectionTexts
{
    Q_DECLARE_TR_FUNCTIONS(SectionRules)
};

// Sets the period sections for a number of trial periods. A section that the
// row hides keeps its title.
void arrangePeriods(int trials, SectionView &view)
{
    const auto set = [](PeriodSection &section, bool shown, const QString &title) {
        section.shown = shown;
        if (shown)
            section.title = title;
    };
    switch (trials) {
    case 0:
        set(view.t1, true, SectionTexts::tr("Subscription Period"));
        set(view.t2, false, {});
        set(view.t3, false, {});
        break;
    case 1:
        set(view.t1, true, SectionTexts::tr("Trial Period"));
        set(view.t2, true, SectionTexts::tr("Subscription Period"));
        set(view.t3, false, {});
        break;
    default:
        set(view.t1, true, SectionTexts::tr("Trial Period"));
        set(view.t2, true, SectionTexts::tr("Second Trial Period"));
        set(view.t3, true, SectionTexts::tr("Subscription Period"));
        break;
    }
}

} // namespace

void showsubscription(const ButtonSettings &settings, SectionView &view)
{
    view.groupBox2 = settings.type == ButtonType::sub;
}

void choosetrials(ButtonSettings &settings, SectionView &view)
{
    const int trials = trialPeriods(settings.listBox2);
    arrangePeriods(trials, view);
    for (int slot = 0; slot < int(subscriptionPeriods.size()); ++slot) {
        // The main period follows the trials, so its slot equals their count: with 1, slot 1 takes
        // price while slots 0 and 2 are emptied, whatever they held.
        QString &periodPrice = settings.*subscriptionPeriods[size_t(slot)].price;
        periodPrice = slot == trials ? settings.price : QString();
    }
}

void arrangesections(const ButtonSettings &settings, SectionView &view)
{
    showsubscription(settings, view);
    const QString &count = settings.listBox2;
    // Compared as text before the conversion, so that an empty count or "01" never reaches
    // arrangePeriods, whose default shows all three periods.
    if (count == u"0" || count == u"1" || count == u"2")
        arrangePeriods(trialPeriods(count), view);
}

} // namespace test
