/*
 * Reads the XML of a translation file into a flat list of messages, each with the name of its
 * context. readTsFile() loads the bytes for readTs(), which walks the contexts and leaves each
 * message element to readMessage(). Those two share one forward-only reader, so every branch must
 * consume its element to the end before the loop asks for the next. A failure gives no list at all
 * and puts the reason in `error`, which must not be null.
 */
#include "tsfile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace test {

using namespace Qt::StringLiterals;

namespace {

void readMessage(QXmlStreamReader &xml, TsMessage &message)
{
    // Read first: the attributes are gone once the reader moves to the next element.
    message.numerus = xml.attributes().value("numerus"_L1) == "yes"_L1;
    while (xml.readNextStartElement()) {
        if (xml.name() == "source"_L1) {
            message.source = xml.readElementText();
        } else if (xml.name() == "comment"_L1) {
            message.comment = xml.readElementText();
        } else if (xml.name() == "translation"_L1) {
            message.type = xml.attributes().value("type"_L1).toString();
            if (!message.numerus) {
                // An empty element gives a list of one empty text, not an empty list.
                message.translations = {xml.readElementText()};
                continue;
            }
            while (xml.readNextStartElement()) {
                if (xml.name() == "numerusform"_L1)
                    message.translations.append(xml.readElementText());
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
}

} // namespace

std::optional<QList<TsMessage>> readTs(const QByteArray &text, QString *error)
{
    QXmlStreamReader xml(text);
    QList<TsMessage> messages;
    if (!xml.readNextStartElement() || xml.name() != "TS"_L1) {
        *error = u"no <TS> element"_s;
        return std::nullopt;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != "context"_L1) {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == "name"_L1) {
                context = xml.readElementText();
            } else if (xml.name() == "message"_L1) {
                TsMessage message;
                message.context = context;
                readMessage(xml, message);
                messages.append(message);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // The loops above end on broken XML as they do at an end tag; this check tells the two apart.
    if (xml.hasError()) {
        *error = u"line %1: %2"_s.arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return messages;
}

std::optional<QList<TsMessage>> readTsFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    return readTs(file.readAll(), error);
}

} // namespace test
