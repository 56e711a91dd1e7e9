#pragma once

#include "buttonsettings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstring>

namespace test {

// The texts of button settings as the UTF-8 bytes the button code holds, by
// their place in settingsFields: what the button code and its check read.
// Each is a view of bytes kept elsewhere, in a batch's record or in a
// Utf8Settings, so that a batch makes no text of a row to check or write it.
struct ButtonTexts
{
    ButtonType type = ButtonType::one;
    std::array<QByteArrayView, settingsFields.size()> texts;

    QByteArrayView operator[](qsizetype field) const { return texts[size_t(field)]; }
};

// Whether `text` is exactly `word`: compared in line, as a batch compares
// some of each row's texts with a word.
template<size_t size> bool is(QByteArrayView text, const char (&word)[size])
{
    return text.size() == qsizetype(size - 1) && std::memcmp(text.data(), word, size - 1) == 0;
}

// The text of valid UTF-8 bytes, all of it: unlike QString::fromUtf8, a
// U+FEFF at the start stays, since a user's text may begin with one.
QString textOfUtf8(QByteArrayView utf8);

// Button settings with their texts in UTF-8.
class Utf8Settings
{
public:
    explicit Utf8Settings(const ButtonSettings &settings);
    Utf8Settings(const Utf8Settings &) = delete;
    Utf8Settings &operator=(const Utf8Settings &) = delete;

    const ButtonTexts &texts() const { return m_texts; }

private:
    std::array<QByteArray, settingsFields.size()> m_bytes;
    ButtonTexts m_texts;
};

} // namespace test
