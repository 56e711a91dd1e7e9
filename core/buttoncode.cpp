/*
 * Turns a button's texts into its "&name=value" lines, and those into the bytes of the button code
 * file. buttonCodeLines chooses the lines, first those of the button type and then the block
 * common to all types; buttonCode measures and joins them, and createmovie writes the result and
 * has it opened. The lines only point into the texts they were made from, so those texts must
 * outlive them. The missingField functions look for empty required fields separately; generating
 * lines does not call them.
 */
#include "buttoncode.h"

#include "filewriter.h"

#include <cstring>

namespace test {

namespace {

// The fields the lines read, by their place in settingsFields.
constexpr qsizetype Product_Name = fieldIndex(&ButtonSettings::Product_Name);
constexpr qsizetype Product_ID = fieldIndex(&ButtonSettings::Product_ID);
constexpr qsizetype price = fieldIndex(&ButtonSettings::price);
constexpr qsizetype Tax_Amount = fieldIndex(&ButtonSettings::Tax_Amount);
constexpr qsizetype currBox1 = fieldIndex(&ButtonSettings::currBox1);
constexpr qsizetype Quant = fieldIndex(&ButtonSettings::Quant);
constexpr qsizetype email = fieldIndex(&ButtonSettings::email);
constexpr qsizetype Suc_Purchase_Url = fieldIndex(&ButtonSettings::Suc_Purchase_Url);
constexpr qsizetype Can_Pur_Url = fieldIndex(&ButtonSettings::Can_Pur_Url);
constexpr qsizetype Style_of_Page = fieldIndex(&ButtonSettings::Style_of_Page);
constexpr qsizetype Address = fieldIndex(&ButtonSettings::Address);
constexpr qsizetype allownote = fieldIndex(&ButtonSettings::allownote);
constexpr qsizetype listBox2 = fieldIndex(&ButtonSettings::listBox2);
constexpr qsizetype recur = fieldIndex(&ButtonSettings::recur);
constexpr qsizetype retry = fieldIndex(&ButtonSettings::retry);
constexpr qsizetype stop = fieldIndex(&ButtonSettings::stop);
constexpr qsizetype end = fieldIndex(&ButtonSettings::end);

// Appends to lines it does not own. A constant line carries field -1 and an empty value, which
// lets a reader of the lines tell it from a value line whose text happens to be empty.
class ButtonCodeWriter
{
public:
    ButtonCodeWriter(const ButtonTexts &texts, ButtonCodeLines &lines)
        : m_texts(texts)
        , m_lines(lines)
    { }

    void line(const char *text) { m_lines.append({text, -1, nullptr, 0}); }
    void value(const char *key, qsizetype field)
    {
        m_lines.append({key, field, m_texts[field].data(), m_texts[field].size()});
    }

private:
    const ButtonTexts &m_texts;
    ButtonCodeLines &m_lines;
};

// The keys are kept apart from the slots because the main period is written under the a3, p3 and
// t3 keys whichever slot holds it.
struct PeriodKeys
{
    const char *price;
    const char *duration;
    const char *unit;
};

constexpr PeriodKeys firstTrial{"&a1=", "&p1=", "&t1="};
constexpr PeriodKeys secondTrial{"&a2=", "&p2=", "&t2="};
constexpr PeriodKeys mainPeriod{"&a3=", "&p3=", "&t3="};

// The places of each period slot's price, duration and unit.
struct PeriodFields
{
    qsizetype price;
    qsizetype duration;
    qsizetype unit;
};

constexpr std::array<PeriodFields, subscriptionPeriods.size()> periodFields{{
    {fieldIndex(subscriptionPeriods[0].price), fieldIndex(subscriptionPeriods[0].duration),
     fieldIndex(subscriptionPeriods[0].unit)},
    {fieldIndex(subscriptionPeriods[1].price), fieldIndex(subscriptionPeriods[1].duration),
     fieldIndex(subscriptionPeriods[1].unit)},
    {fieldIndex(subscriptionPeriods[2].price), fieldIndex(subscriptionPeriods[2].duration),
     fieldIndex(subscriptionPeriods[2].unit)},
}};

// Empty texts are written too: a slot with no price still gives the line "&a1=" with nothing after
// it.
void writePeriod(ButtonCodeWriter &out, const PeriodFields &slot, const PeriodKeys &keys)
{
    out.value(keys.price, slot.price);
    out.value(keys.duration, slot.duration);
    out.value(keys.unit, slot.unit);
}

void writeSubscription(ButtonCodeWriter &out, const ButtonTexts &texts)
{
    out.line("&cmd=_xclick-subscriptions");
    if (is(texts[recur], "Yes")) {
        out.line("&src=1");
        // Asked only within recur: a stop of "Yes" writes no "&srt=" while recur is anything but
        // "Yes".
        if (is(texts[stop], "Yes"))
            out.value("&srt=", end);
    }
    if (is(texts[retry], "Yes"))
        out.line("&sra=1");

    // The trials take the first slots; the slot after them is the main period.
    const int trials = trialPeriods(texts[listBox2]);
    if (trials >= 1)
        writePeriod(out, periodFields[0], firstTrial);
    if (trials >= 2)
        writePeriod(out, periodFields[1], secondTrial);
    // trialPeriods gives 0, 1 or 2, so the index stays within the three slots. With "1", slot t1
    // goes out as a1, p1, t1 and slot t2 as a3, p3, t3, while t3 is not written; with "0", t1
    // itself is the main period.
    writePeriod(out, periodFields[size_t(trials)], mainPeriod);
}

// A constant expression makes lines in their unset room only where each
// appended line is an object whose lifetime has begun.
static_assert([] {
    ButtonCodeLines lines;
    lines.append({"&cmd=_cart", -1, nullptr, 0});
    lines.append({"&amount=", 2, "9.95", 4});
    return lines.end() - lines.begin() == 2 && lines.begin()[1].value().size() == 4;
}());

} // namespace

bool isnotblank(const QString &text)
{
    return !text.isEmpty();
}

// Gives the member itself, so that a caller can name or find the field. With email filled and both
// Product_Name and price empty, the result is Product_Name, the earlier in requiredFields.
QString ButtonSettings::*missingField(const ButtonSettings &settings)
{
    for (QString ButtonSettings::*required : requiredFields) {
        if (!isnotblank(settings.*required))
            return required;
    }
    return nullptr;
}

QString ButtonSettings::*missingField(const ButtonTexts &texts)
{
    // The places stand in the order of requiredFields, so one index serves both arrays and both
    // overloads report the same field.
    static constexpr std::array<qsizetype, requiredFields.size()> places{
        fieldIndex(requiredFields[0]), fieldIndex(requiredFields[1]), fieldIndex(requiredFields[2])};
    for (size_t i = 0; i < places.size(); ++i) {
        if (texts[places[i]].isEmpty())
            return requiredFields[i];
    }
    return nullptr;
}

bool hasrequiredfields(const ButtonSettings &settings)
{
    return missingField(settings) == nullptr;
}

// Every line added here counts against the 32 that ButtonCodeLines has room for. A subscription
// reaches 24: 4 for cmd, src, srt and sra, 9 for three periods and 11 from the common block.
ButtonCodeLines buttonCodeLines(const ButtonTexts &texts)
{
    ButtonCodeLines lines;
    ButtonCodeWriter out(texts, lines);
    switch (texts.type) {
    case ButtonType::one:
        out.line("&cmd=_xclick");
        out.value("&amount=", price);
        break;
    case ButtonType::cart:
        out.line("&cmd=_cart");
        out.value("&amount=", price);
        out.line("&add=1");
        break;
    case ButtonType::sub:
        // The price field is not written for a subscription; its amounts come from the period
        // slots.
        writeSubscription(out, texts);
        break;
    }

    // These three are written even when their texts are empty, unlike the optional lines below.
    out.value("&business=", email);
    out.value("&item_name=", Product_Name);
    out.value("&item_number=", Product_ID);
    if (!texts[Tax_Amount].isEmpty())
        out.value("&tax=", Tax_Amount);
    // Only the untouched placeholder leaves the line out; an empty currency still writes
    // "&currency_code=".
    if (!is(texts[currBox1], "Select Currency"))
        out.value("&currency_code=", currBox1);
    if (!texts[Style_of_Page].isEmpty())
        out.value("&page_style=", Style_of_Page);
    // One of the two is always written: "Select" or any other text but "Yes" gives 1.
    out.line(is(texts[Address], "Yes") ? "&no_shipping=2" : "&no_shipping=1");
    if (is(texts[Quant], "Yes"))
        out.line("&undefined_quantity=1");
    if (!texts[Can_Pur_Url].isEmpty())
        out.value("&cancel_return=", Can_Pur_Url);
    if (!texts[Suc_Purchase_Url].isEmpty())
        out.value("&return=", Suc_Purchase_Url);
    if (is(texts[allownote], "No"))
        out.line("&no_note=1");
    return lines;
}

QByteArray buttonCode(const ButtonTexts &texts)
{
    const ButtonCodeLines lines = buttonCodeLines(texts);
    qsizetype size = 0;
    // The 2 is for CR LF. "&cmd=_cart" takes 10 + 0 + 2 bytes and "&amount=" with "9.95" takes 8 +
    // 4 + 2, so these two lines come to 26.
    for (const ButtonCodeLine &line : lines)
        size += qsizetype(std::strlen(line.text)) + line.valueSize + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const ButtonCodeLine &line : lines) {
        bytes.append(line.text);
        // Appended by its size, not up to a NUL, so the bytes added match those counted above.
        bytes.append(line.value());
        bytes.append("\r\n");
    }
    return bytes;
}

QByteArray buttonCode(const ButtonSettings &settings)
{
    // The temporary Utf8Settings lives until the whole expression is done, so the texts stay valid
    // while the inner call reads them.
    return buttonCode(Utf8Settings(settings).texts());
}

void createmovie(const ButtonSettings &settings, const QString &path, const DocumentOpener &open)
{
    writeFile(path, buttonCode(settings));
    open(path);
}

} // namespace test
