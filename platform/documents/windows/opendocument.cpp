#include "opendocument.h"

#include "fileerror.h"
#include "nativefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cwchar>
#include <optional>
#include <vector>

#include <shellapi.h>
#include <shlwapi.h>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The texts of opening a document, in the user's language.
struct DocumentTexts
{
    Q_DECLARE_TR_FUNCTIONS(OpenDocument)
};

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    failFile(FileTask::openDocument, path, reason);
}

// What the shell associates with files of the type `extension` (".txt"):
// `what` of it, or nothing where it has none. Asked first for its size, so
// that a long command is had whole.
std::optional<QString> association(const std::wstring &extension, ASSOCSTR what)
{
    DWORD length = 0;
    if (::AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, what, extension.c_str(), nullptr, nullptr, &length) != S_FALSE
        || length == 0)
        return std::nullopt;
    std::vector<wchar_t> text(length);
    if (FAILED(::AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, what, extension.c_str(), nullptr, text.data(), &length)))
        return std::nullopt;
    const QString answer = QString::fromWCharArray(text.data());
    return answer.isEmpty() ? std::nullopt : std::optional(answer);
}

// Whether an application is set up for the type, whichever way it is: by a
// command line, or as the Store's applications and Windows 11's Notepad are,
// by a COM object that the shell hands the document (DelegateExecute) or by
// an application's identity.
bool hasApplication(const std::wstring &extension)
{
    for (const ASSOCSTR what : {ASSOCSTR_COMMAND, ASSOCSTR_DELEGATEEXECUTE, ASSOCSTR_APPID}) {
        if (association(extension, what))
            return true;
    }
    // The class the shell runs the type's verbs from, as the registry holds
    // it, for a shell that does not answer each of those questions itself.
    HKEY type = nullptr;
    if (FAILED(
            ::AssocQueryKeyW(ASSOCF_INIT_IGNOREUNKNOWN, ASSOCKEY_SHELLEXECCLASS, extension.c_str(), nullptr, &type))) {
        wchar_t name[256] = {};
        DWORD size = sizeof name;
        if (::RegGetValueW(HKEY_CLASSES_ROOT, extension.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, name, &size)
                != ERROR_SUCCESS
            || ::RegOpenKeyExW(HKEY_CLASSES_ROOT, name, 0, KEY_READ, &type) != ERROR_SUCCESS)
            return false;
    }
    wchar_t verb[256] = L"open";
    DWORD size = sizeof verb;
    if (::RegGetValueW(type, L"shell", nullptr, RRF_RT_REG_SZ, nullptr, verb, &size) != ERROR_SUCCESS || !*verb)
        std::wcscpy(verb, L"open");
    const std::wstring command = L"shell\\" + std::wstring(verb) + L"\\command";
    bool found = false;
    for (const wchar_t *value : {static_cast<const wchar_t *>(nullptr), L"DelegateExecute"}) {
        DWORD length = 0;
        found = found
            || (::RegGetValueW(type, command.c_str(), value, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND,
                               nullptr, nullptr, &length)
                    == ERROR_SUCCESS
                && length > sizeof(wchar_t));
    }
    ::RegCloseKey(type);
    return found;
}

// The path as the shell takes it: the shell takes no path longer than 260
// characters, nor one with the prefix that allows longer ones, so a longer
// one is given with its folders in their short form (their 8.3 names, where
// the file system keeps them) and the document's own name whole, whose
// extension decides the application.
std::wstring shellPath(const QString &absolute)
{
    const std::wstring path = absolute.toStdWString();
    if (path.size() < MAX_PATH)
        return path;
    const std::wstring folder = folderOf(nativePath(absolute));
    const DWORD needed = ::GetShortPathNameW(folder.c_str(), nullptr, 0);
    if (needed == 0)
        return path;
    std::vector<wchar_t> shortened(needed);
    const DWORD length = ::GetShortPathNameW(folder.c_str(), shortened.data(), needed);
    if (length == 0 || length >= needed)
        return path;
    const std::wstring shown
        = shownPath(std::wstring(shortened.data(), length)).toStdWString() + L"\\" + nameOf(nativePath(absolute));
    return shown.size() < MAX_PATH ? shown : path;
}

} // namespace

// The shell's own answer: whether the user's associations name an
// application for the document's type, asked first, so that a type with none
// is reported as on Linux instead of by the shell's "Open with" question;
// then the shell starts it with the document, without the program building a
// command line from the path, and without waiting for it.
void openDocument(const QString &path)
{
    const QString absolute = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (!QFileInfo::exists(absolute))
        fail(absolute, reasonForError(ERROR_FILE_NOT_FOUND));
    const QString suffix = QFileInfo(absolute).suffix();
    const std::wstring extension = (u'.' + suffix).toStdWString();
    if (!hasApplication(extension))
        fail(absolute,
             DocumentTexts::tr("no application is set up to open files of its type, %1")
                 .arg(suffix.isEmpty() ? DocumentTexts::tr("files without an extension") : u'.' + suffix));

    const std::wstring file = shellPath(absolute);
    SHELLEXECUTEINFOW execution = {};
    execution.cbSize = sizeof execution;
    execution.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    execution.lpFile = file.c_str();
    execution.nShow = SW_SHOWNORMAL;
    if (!::ShellExecuteExW(&execution)) {
        const DWORD error = ::GetLastError();
        const QString name
            = association(extension, ASSOCSTR_FRIENDLYAPPNAME)
                  .value_or(association(extension, ASSOCSTR_COMMAND).value_or(DocumentTexts::tr("The application")));
        fail(absolute, DocumentTexts::tr("%1 could not be started: %2").arg(name, reasonForError(error)));
    }
}

} // namespace test
