#include "buttonsettings.h"

namespace test {

using namespace Qt::StringLiterals;

int trialperiods(const QString &listBox2)
{
    if (listBox2 == u"0")
        return 0;
    if (listBox2 == u"1")
        return 1;
    return 2;
}

QStringView fieldname(QString ButtonSettings::*text)
{
    for (const SettingsField &field : settingsfields) {
        if (field.text == text)
            return field.name;
    }
    return {};
}

void NewButton(ButtonSettings &settings)
{
    ButtonSettings reset;
    reset.Quant.clear();
    reset.Style_of_Page = u"Select"_s;
    reset.But_Name = u"Select Button"_s;
    reset.recur.clear();
    reset.retry.clear();
    reset.allownote = settings.allownote;
    reset.stop = settings.stop;
    settings = reset;
}

} // namespace test
