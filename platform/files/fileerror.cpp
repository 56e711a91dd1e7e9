/*
 * Turns a failed file operation into an exception whose text can be shown to the user. A task
 * picks a translated sentence, the path is made displayable, and both are joined with the reason
 * into a FileError. The throwing functions build on the ones that return the error, except for a
 * file already saved, which gets a sentence and an exception type of its own. The exception keeps
 * the path as the caller gave it; only the message holds the displayable form.
 */
#include "fileerror.h"

#include <QCoreApplication>
#include <QDir>

#include <system_error>
#include <utility>

namespace test {

using namespace Qt::StringLiterals;

// The base class holds the message as UTF-8, which message() decodes again.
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
        // A high half needs a low one after it, a low half a high one before it. In "a" followed
        // by a lone U+DCFF, the unit at 1 is low and "a" is no high half, so it is replaced.
        const bool paired = unit.isHighSurrogate() ? at + 1 < text.size() && text.at(at + 1).isLowSurrogate()
            : unit.isLowSurrogate()                ? at > 0 && text.at(at - 1).isHighSurrogate()
                                                   : true;
        if (!paired)
            text[at] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace

namespace {

// The texts of failed file operations, in the user's language.
struct FileTexts
{
    Q_DECLARE_TR_FUNCTIONS(FileError)
};

// The sentence of a task: %1 is the file or folder, %2 the reason.
QString sentenceOf(FileTask task)
{
    switch (task) {
    case FileTask::readFile:
        return FileTexts::tr("Could not read the file “%1”: %2.");
    case FileTask::readStandardInput:
        return FileTexts::tr("Could not read standard input: %1.");
    case FileTask::saveFile:
        return FileTexts::tr("Could not save the file “%1”: %2.");
    case FileTask::saveFilesInFolder:
        return FileTexts::tr("Could not save the files in the folder “%1”: %2.");
    case FileTask::writeIntoFolder:
        return FileTexts::tr("Could not write into the folder “%1”: %2.");
    case FileTask::makeFolder:
        return FileTexts::tr("Could not make the folder “%1”: %2.");
    case FileTask::findFolder:
        return FileTexts::tr("Could not find the folder “%1”: %2.");
    case FileTask::openDocument:
        return FileTexts::tr("Could not open “%1”: %2.");
    case FileTask::keepFingerprints:
        return FileTexts::tr("Could not keep the fingerprints of the rows' file names in “%1”: %2.");
    case FileTask::keepFindings:
        return FileTexts::tr("Could not keep what the check found in “%1”: %2.");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace

FileError fileError(FileTask task, const QString &path, QString reason)
{
    // The sentence ends with its own full stop, so "Access denied." must lose one.
    if (reason.endsWith(u'.'))
        reason.chop(1);
    const QString sentence = sentenceOf(task);
    // Both texts go in through one arg call, so a "%2" within a file name stays as it is. Standard
    // input's sentence has the reason as its %1.
    return FileError(task == FileTask::readStandardInput ? sentence.arg(reason) : sentence.arg(shown(path), reason),
                     path, reason);
}

void failFile(FileTask task, const QString &path, QString reason)
{
    throw fileError(task, path, std::move(reason));
}

FileError saveError(const QString &path, QString reason)
{
    return fileError(FileTask::saveFile, path, std::move(reason));
}

void failSave(const QString &path, QString reason)
{
    throw saveError(path, std::move(reason));
}

void failNotDurable(const QString &path, QString reason)
{
    if (reason.endsWith(u'.'))
        reason.chop(1);
    // A handler for NotDurable must stand before one for FileError, which would catch it too.
    throw NotDurable(
        FileTexts::tr("The file “%1” was saved, but a power loss may still undo it: %2.").arg(shown(path), reason),
        path, reason);
}

} // namespace test
