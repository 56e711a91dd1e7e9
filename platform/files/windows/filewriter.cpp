#include "filewriter.h"

#include "fileerror.h"
#include "heldfiles.h"
#include "newfile.h"
#include "systemcalls.h"
#include "windowspaths.h"

#include <cerrno>
#include <vector>

namespace test {

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &shown, DWORD error)
{
    failSave(shown, reasonForError(error));
}

// The last part of the path as it was given, before Windows tidies it (it
// drops a closing dot, and takes "CON" anywhere for the device).
QString givenName(const QString &path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}

// Where the path leads: through a symbolic link to the file it names, as a
// Linux save follows one; elsewhere the path itself, also for a file that
// only carries a reparse point (a file OneDrive keeps in the cloud).
// `attributes` are those of what is there, or INVALID_FILE_ATTRIBUTES with
// the reason kept.
std::wstring destinationOf(const QString &shown, const std::wstring &path, DWORD &attributes)
{
    attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !isLink(path, attributes))
        return path;
    const NativeFile link(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!link.valid())
        fail(shown, ::GetLastError());
    std::vector<wchar_t> final(32768);
    const DWORD length = ::GetFinalPathNameByHandleW(link.get(), final.data(), DWORD(final.size()),
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0 || length >= final.size())
        fail(shown, ::GetLastError());
    const std::wstring target(final.data(), length);
    attributes = ::GetFileAttributesW(target.c_str());
    return target;
}

// Temporary names beside the file: ".NAME.quorvane-XXXXXX".
class BesideNames : public TemporaryNames
{
public:
    BesideNames(const std::wstring &folder, const std::wstring &name)
        : TemporaryNames(folder)
        , m_stem(L"." + name.substr(0, 200) + L".quorvane-")
    { }

    std::wstring fresh() override { return randomName(m_stem); }

private:
    std::wstring m_stem;
};

// Why the file at `held` (the new file, or the one it replaces) could not
// take or give up its name: another program has it open, or Windows' reason.
QString reasonAt(const std::wstring &held, DWORD error)
{
    return heldOpen(error, held) ? heldOpenReason(error) : reasonForError(error);
}

} // namespace

// The new file is written in full beside the old one, flushed to the disk,
// and only then takes its name, in one rename (MoveFileEx): a new name, or
// the old file's, which the new one takes with its attributes and
// permissions. So the name holds the old file or the new one, never a part.
// A program that holds either file open for a moment (a scanner, a viewer)
// is waited for. The folder is flushed then, as a batch's is, so that the
// name is durable when the save returns.
void writeFile(const QString &path, const QByteArray &bytes)
{
    if (const std::optional<QString> why = refusedName(givenName(path)))
        failSave(path, *why);
    DWORD attributes = INVALID_FILE_ATTRIBUTES;
    const std::wstring target = destinationOf(path, nativePath(path), attributes);
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND)
        fail(path, ::GetLastError());
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        failSave(path, reasonFor(EISDIR));
    // A file the user may not change is not replaced behind its back.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY))
        failSave(path, readOnlyReason());

    const std::wstring folder = folderOf(target);
    const std::wstring name = nameOf(target);
    BesideNames names(folder, name);
    NewFile file;
    if (const DWORD error = file.create(folder, names))
        fail(path, error);
    // Before anything is written: nobody the old file's permissions shut out
    // opens the new one meanwhile.
    if (exists)
        file.keepWhatReplacedKeeps({target, attributes});
    if (const DWORD error = writeAll(file.handle(), bytes))
        fail(path, error);
    if (!systemCalls().flushFileBuffers(file.handle()))
        fail(path, ::GetLastError());
    if (const DWORD error = file.close())
        fail(path, error);

    const std::wstring temporary = folder + L"\\" + file.temporaryName();
    DWORD error = alreadyThere;
    if (!exists) {
        error = file.takeFreeName(folder, name, Rename::writeThrough);
        // Made meanwhile, by another program: replaced as any file there.
        if (error != 0 && error != alreadyThere)
            failSave(path, reasonAt(temporary, error));
    }
    if (error != 0) {
        error = file.replace(folder, name, Rename::writeThrough);
        if (error != 0)
            failSave(path, reasonAt(target, error));
    }
    if (const DWORD unflushed = syncFolder(folder))
        failNotDurable(path, reasonForError(unflushed));
}

} // namespace test
