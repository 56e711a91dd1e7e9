/*
 * Converts texts between QString and UTF-8 bytes, keeping the bytes that the views point into.
 */
#include "buttontexts.h"

#include <QStringDecoder>

namespace test {

QString textOfUtf8(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

Utf8Settings::Utf8Settings(const ButtonSettings &settings)
{
    m_texts.type = settings.type;
    for (size_t i = 0; i < settingsFields.size(); ++i) {
        // Stored first, since the view made next only points at these bytes.
        m_bytes[i] = (settings.*settingsFields[i].text).toUtf8();
        m_texts.texts[i] = m_bytes[i];
    }
}

} // namespace test
