#include "fileerror.h"

#include <QDir>

#include <system_error>
#include <utility>

namespace test {

using namespace Qt::StringLiterals;

FileError::FileError(const QString &message, const QString &path, const QString &reason)
    : std::runtime_error(message.toStdString())
    , m_path(path)
    , m_reason(reason)
{ }

QString reasonFor(int error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error));
}

namespace {

// The path as a message shows it: a character that stands alone for half of
// a pair (a byte of a name that was not UTF-8) shows as U+FFFD, as file
// managers show such a name.
QString shown(const QString &path)
{
    QString text = QDir::toNativeSeparators(path);
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text.at(at);
        const bool paired = unit.isHighSurrogate() ? at + 1 < text.size() && text.at(at + 1).isLowSurrogate()
            : unit.isLowSurrogate()                ? at > 0 && text.at(at - 1).isHighSurrogate()
                                                   : true;
        if (!paired)
            text[at] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace

FileError fileError(const QString &doing, const QString &path, QString reason)
{
    if (reason.endsWith(u'.'))
        reason.chop(1);
    return FileError(u"%1 “%2”: %3."_s.arg(doing, shown(path), reason), path, reason);
}

void failFile(const QString &doing, const QString &path, QString reason)
{
    throw fileError(doing, path, std::move(reason));
}

FileError saveError(const QString &path, QString reason)
{
    return fileError(u"Could not save the file"_s, path, std::move(reason));
}

void failSave(const QString &path, QString reason)
{
    throw saveError(path, std::move(reason));
}

void failNotDurable(const QString &path, QString reason)
{
    if (reason.endsWith(u'.'))
        reason.chop(1);
    throw NotDurable(u"The file “%1” was saved, but a power loss may still undo it: %2."_s.arg(shown(path), reason),
                     path, reason);
}

} // namespace test
