#pragma once

#include <QString>

#include <stdexcept>

namespace test {

// A file operation that failed. The message names the file and gives the
// operating system's reason, so it can be shown to the user as it stands.
class FileError : public std::runtime_error
{
public:
    FileError(const QString &message, const QString &path, const QString &reason);

    const QString &path() const { return m_path; }
    const QString &reason() const { return m_reason; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    QString m_path;
    QString m_reason;
};

// A file that was saved and has its name, where what failed afterwards (the
// sync of its folder) takes away only the promise that a power loss keeps it.
class NotDurable : public FileError
{
public:
    using FileError::FileError;
};

// The operating system's wording of an error number ("File too large").
QString reasonFor(int error);

// What was being done when a file operation failed. Each has a sentence of
// its own, in the user's language, that names the file or folder and gives
// the reason: "Could not save the file “/x/shop.vok”: Not a directory."
enum class FileTask {
    readFile,
    readStandardInput, // names no file
    saveFile,
    saveFilesInFolder,
    writeIntoFolder,
    makeFolder,
    findFolder,
    openDocument,
    keepFingerprints, // of a batch's file names, in a folder
    keepFindings, // of a batch's check, in a folder
};

// The FileError for `task` on the file at `path`.
FileError fileError(FileTask task, const QString &path, QString reason);

// Throws that FileError.
[[noreturn]] void failFile(FileTask task, const QString &path, QString reason);

// The FileError for a file that could not be saved, and throwing it.
FileError saveError(const QString &path, QString reason);
[[noreturn]] void failSave(const QString &path, QString reason);

// Throws NotDurable for the file at `path`, worded "The file “/x/shop.vok”
// was saved, but a power loss may still undo it: Input/output error."
[[noreturn]] void failNotDurable(const QString &path, QString reason);

} // namespace test
