#include "opendocument.h"

#include "fileerror.h"
#include "handle.h"

#include <QDir>
#include <QFileInfo>

#include <shellapi.h>
#include <shlwapi.h>

namespace test {

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw FileError(u"Could not open “%1”: %2."_s.arg(QDir::toNativeSeparators(path), reason), path, reason);
}

// What the shell associates with files of the type `extension` (".txt"):
// `what` of it, or nothing where no application is set up for the type.
std::optional<QString> association(const std::wstring &extension, ASSOCSTR what)
{
    wchar_t text[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    if (FAILED(::AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN | ASSOCF_NOTRUNCATE, what, extension.c_str(), nullptr,
                                   text, &length)))
        return std::nullopt;
    return QString::fromWCharArray(text);
}

} // namespace

// The shell's own answer: the application the user's associations name for
// the document's type, asked first, so that a type with none is reported as
// on Linux instead of by the shell's "Open with" question; then the shell
// starts it with the document, without the program building a command line
// from the path, and without waiting for it.
void openDocument(const QString &path)
{
    const QString absolute = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (!QFileInfo::exists(absolute))
        fail(absolute, reasonForError(ERROR_FILE_NOT_FOUND));
    const QString suffix = QFileInfo(absolute).suffix();
    const std::wstring extension = (u'.' + suffix).toStdWString();
    const std::optional<QString> command = association(extension, ASSOCSTR_COMMAND);
    if (!command || command->isEmpty())
        fail(absolute,
             u"no application is set up to open files of its type, %1"_s.arg(
                 suffix.isEmpty() ? u"files without an extension"_s : u'.' + suffix));

    const std::wstring file = absolute.toStdWString();
    SHELLEXECUTEINFOW execution = {};
    execution.cbSize = sizeof execution;
    execution.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    execution.lpFile = file.c_str();
    execution.nShow = SW_SHOWNORMAL;
    if (!::ShellExecuteExW(&execution)) {
        const QString name = association(extension, ASSOCSTR_FRIENDLYAPPNAME).value_or(*command);
        fail(absolute, u"%1 could not be started: %2"_s.arg(name, reasonForError(::GetLastError())));
    }
}

} // namespace test
