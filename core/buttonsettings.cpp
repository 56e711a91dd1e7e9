/*
 * Translates between button types and their words, reads the trial count, and resets a record. The
 * overloads for UTF-16 and UTF-8 texts must agree, since the same setting is read through either
 * form, as ButtonSettings or as ButtonTexts.
 */
#include "buttonsettings.h"

#include "buttontexts.h"

namespace test {

using namespace Qt::StringLiterals;

QString typeWord(ButtonType type)
{
    switch (type) {
    case ButtonType::one:
        return u"one"_s;
    case ButtonType::cart:
        return u"cart"_s;
    case ButtonType::sub:
        // Leaves the switch for the last return, so that every path returns a word.
        break;
    }
    return u"sub"_s;
}

std::optional<ButtonType> typeNamed(QStringView word)
{
    for (const ButtonType type : {ButtonType::one, ButtonType::cart, ButtonType::sub}) {
        if (word == typeWord(type))
            return type;
    }
    return std::nullopt;
}

std::optional<ButtonType> typeNamed(QByteArrayView word)
{
    if (is(word, "one"))
        return ButtonType::one;
    if (is(word, "cart"))
        return ButtonType::cart;
    if (is(word, "sub"))
        return ButtonType::sub;
    return std::nullopt;
}

int trialPeriods(QStringView listBox2)
{
    if (listBox2 == u"0")
        return 0;
    if (listBox2 == u"1")
        return 1;
    return 2;
}

int trialPeriods(QByteArrayView listBox2)
{
    if (is(listBox2, "0"))
        return 0;
    if (is(listBox2, "1"))
        return 1;
    return 2;
}

QStringView fieldName(QString ButtonSettings::*text)
{
    for (const SettingsField &field : settingsFields) {
        if (field.text == text)
            return field.name;
    }
    return {};
}

void NewButton(ButtonSettings &settings)
{
    // Starts from the defaults, so the type becomes one and currBox1 "Select Currency"; only the
    // texts that differ from them are set below. The two kept texts must be taken from settings
    // before it is overwritten.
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
