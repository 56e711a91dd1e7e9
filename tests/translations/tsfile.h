#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace test {

// One text of a Qt Linguist translation file (.ts) as a translator sees it.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    // "unfinished", "vanished" or "obsolete" while a translator has work to
    // do on it; empty once done.
    QString type;
    // The translation, or one text for each of the language's counted forms.
    QStringList translations;
};

// The messages of a .ts file's text, in its order; nothing where it is no
// translation file (its reason in `error`).
std::optional<QList<TsMessage>> readTs(const QByteArray &text, QString *error);
std::optional<QList<TsMessage>> readTsFile(const QString &path, QString *error);

} // namespace test
