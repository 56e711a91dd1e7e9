#include "buttoncode.h"

#include "filewriter.h"

namespace test {

namespace {

class ButtonCodeWriter
{
public:
    void line(const char *text) { m_lines.push_back({text, nullptr}); }
    void value(const char *key, QString ButtonSettings::*field) { m_lines.push_back({key, field}); }

    std::vector<ButtonCodeLine> lines() && { return std::move(m_lines); }

private:
    std::vector<ButtonCodeLine> m_lines;
};

struct PeriodKeys
{
    const char *price;
    const char *duration;
    const char *unit;
};

constexpr PeriodKeys firstTrial{"&a1=", "&p1=", "&t1="};
constexpr PeriodKeys secondTrial{"&a2=", "&p2=", "&t2="};
constexpr PeriodKeys mainPeriod{"&a3=", "&p3=", "&t3="};

void writePeriod(ButtonCodeWriter &out, const SubscriptionPeriod &slot, const PeriodKeys &keys)
{
    out.value(keys.price, slot.price);
    out.value(keys.duration, slot.duration);
    out.value(keys.unit, slot.unit);
}

void writeSubscription(ButtonCodeWriter &out, const ButtonSettings &settings)
{
    out.line("&cmd=_xclick-subscriptions");
    if (settings.recur == u"Yes") {
        out.line("&src=1");
        if (settings.stop == u"Yes")
            out.value("&srt=", &ButtonSettings::end);
    }
    if (settings.retry == u"Yes")
        out.line("&sra=1");

    // The trials take the first slots; the slot after them is the main period.
    const int trials = trialPeriods(settings.listBox2);
    if (trials >= 1)
        writePeriod(out, subscriptionPeriods[0], firstTrial);
    if (trials >= 2)
        writePeriod(out, subscriptionPeriods[1], secondTrial);
    writePeriod(out, subscriptionPeriods[size_t(trials)], mainPeriod);
}

} // namespace

bool isnotblank(const QString &text)
{
    return !text.isEmpty();
}

QString ButtonSettings::*missingField(const ButtonSettings &settings)
{
    for (QString ButtonSettings::*required : requiredFields) {
        if (!isnotblank(settings.*required))
            return required;
    }
    return nullptr;
}

bool hasrequiredfields(const ButtonSettings &settings)
{
    return missingField(settings) == nullptr;
}

std::vector<ButtonCodeLine> buttonCodeLines(const ButtonSettings &settings)
{
    ButtonCodeWriter out;
    switch (settings.type) {
    case ButtonType::one:
        out.line("&cmd=_xclick");
        out.value("&amount=", &ButtonSettings::price);
        break;
    case ButtonType::cart:
        out.line("&cmd=_cart");
        out.value("&amount=", &ButtonSettings::price);
        out.line("&add=1");
        break;
    case ButtonType::sub:
        writeSubscription(out, settings);
        break;
    }

    out.value("&business=", &ButtonSettings::email);
    out.value("&item_name=", &ButtonSettings::Product_Name);
    out.value("&item_number=", &ButtonSettings::Product_ID);
    if (isnotblank(settings.Tax_Amount))
        out.value("&tax=", &ButtonSettings::Tax_Amount);
    if (settings.currBox1 != u"Select Currency")
        out.value("&currency_code=", &ButtonSettings::currBox1);
    if (!settings.Style_of_Page.isEmpty())
        out.value("&page_style=", &ButtonSettings::Style_of_Page);
    out.line(settings.Address == u"Yes" ? "&no_shipping=2" : "&no_shipping=1");
    if (settings.Quant == u"Yes")
        out.line("&undefined_quantity=1");
    if (isnotblank(settings.Can_Pur_Url))
        out.value("&cancel_return=", &ButtonSettings::Can_Pur_Url);
    if (isnotblank(settings.Suc_Purchase_Url))
        out.value("&return=", &ButtonSettings::Suc_Purchase_Url);
    if (settings.allownote == u"No")
        out.line("&no_note=1");
    return std::move(out).lines();
}

QByteArray buttonCode(const ButtonSettings &settings)
{
    QByteArray bytes;
    for (const ButtonCodeLine &line : buttonCodeLines(settings)) {
        bytes.append(line.text);
        if (line.field)
            bytes.append((settings.*line.field).toUtf8());
        bytes.append("\r\n");
    }
    return bytes;
}

void createmovie(const ButtonSettings &settings, const QString &path, const DocumentOpener &open)
{
    writeFile(path, buttonCode(settings));
    open(path);
}

} // namespace test
