#pragma once

#include "buttonsettings.h"
#include "buttontexts.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

namespace test {

// Something that would make a broken button, and the field that holds it.
struct Finding
{
    QString field;
    QString message;

    friend bool operator==(const Finding &, const Finding &) = default;
};

// How findings name a field, by its place in settingsFields, and how they
// show a value of a field's list. By default as the settings hold them, as a
// batch's list names its columns and writes its values; the window names
// its fields as their labels do and shows a value as its list shows it (in
// German "Ja" for "Yes").
struct FieldNames
{
    std::function<QString(qsizetype field)> name;
    std::function<QString(const QString &value)> value;
};

// What would make a broken button of these settings: a required field empty;
// among the texts that reach the button code, a price or tax that is not a
// number, a duration that is not a whole number, a unit that is none of D, W,
// M, Y, a placeholder left in place, an "&", "=" or "%" (which a button movie
// reading "&name=value" pairs takes as a separator or an escape), a NUL
// character, or U+FFFD (what bytes that were not valid text became on
// reading); and stop "Yes" with an empty end. In the order of the button code.
QList<Finding> checkButton(const ButtonSettings &settings, const FieldNames &names = {});
QList<Finding> checkButton(const ButtonTexts &texts, const FieldNames &names = {});

// The check of many buttons whose fields, but for some, hold the same texts,
// as a batch's rows over its template do: what is wrong with those texts is
// found once.
class ButtonChecker
{
public:
    // `shared` holds every button's texts in the fields `varies` leaves out.
    ButtonChecker(const ButtonTexts &shared, const std::array<bool, settingsFields.size()> &varies,
                  const FieldNames &names = {});

    QList<Finding> operator()(const ButtonTexts &texts) const;

private:
    std::array<QString, settingsFields.size()> m_names;
    std::array<bool, settingsFields.size()> m_varies;
    std::array<QString, settingsFields.size()> m_problems; // of the shared texts
    QString m_yes; // stop's "Yes", as findings show it
};

} // namespace test
