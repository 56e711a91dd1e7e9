#include "filewriter.h"

#include "fileerror.h"
#include "handle.h"
#include "heldfiles.h"
#include "links.h"
#include "replacement.h"
#include "systemcalls.h"
#include "windowsnames.h"

#include <cerrno>
#include <vector>

namespace test {

using namespace Qt::StringLiterals;

namespace {

const QString doing = u"Could not save the file"_s;

[[noreturn]] void fail(const QString &shown, DWORD error)
{
    failFile(doing, shown, reasonForError(error));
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
    const FileHandle link(systemCalls().createFile(path.c_str(), 0,
                                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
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

// A new file beside the one it is to replace, removed again unless it took
// that one's name.
class NewFile
{
public:
    // `attributes` are those of the file at `target`, or
    // INVALID_FILE_ATTRIBUTES where there is none.
    NewFile(const QString &shown, const std::wstring &target, DWORD attributes)
    {
        const std::wstring stem = folderOf(target) + L"\\." + nameOf(target).substr(0, 200) + L".quorvane-";
        for (int attempt = 0; attempt < 100 && !m_file.valid(); ++attempt) {
            m_path = randomName(stem);
            m_file = FileHandle(systemCalls().createFile(m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                                         FILE_ATTRIBUTE_NORMAL, nullptr));
            if (!m_file.valid() && ::GetLastError() != ERROR_FILE_EXISTS)
                fail(shown, ::GetLastError());
        }
        if (!m_file.valid())
            fail(shown, ERROR_FILE_EXISTS);
        if (attributes != INVALID_FILE_ATTRIBUTES)
            keepWhatReplacedKeeps(target, m_path, attributes);
    }
    ~NewFile()
    {
        m_file.close();
        if (!m_placed)
            whileHeld(m_path,
                      [this] { return systemCalls().deleteFile(m_path.c_str()) ? DWORD(0) : ::GetLastError(); });
    }
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    HANDLE handle() const { return m_file.get(); }
    const std::wstring &path() const { return m_path; }
    DWORD close() { return m_file.close(); }
    void placed() { m_placed = true; }

private:
    std::wstring m_path;
    FileHandle m_file;
    bool m_placed = false;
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
        failFile(doing, path, *why);
    DWORD attributes = INVALID_FILE_ATTRIBUTES;
    const std::wstring target = destinationOf(path, widePath(path), attributes);
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND)
        fail(path, ::GetLastError());
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        failFile(doing, path, reasonFor(EISDIR));
    // A file the user may not change is not replaced behind its back.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY))
        failFile(doing, path, readOnlyReason());

    NewFile file(path, target, attributes);
    if (const DWORD error = writeAll(file.handle(), bytes))
        fail(path, error);
    if (!systemCalls().flushFileBuffers(file.handle()))
        fail(path, ::GetLastError());
    if (const DWORD error = file.close())
        fail(path, error);

    DWORD error = ERROR_ALREADY_EXISTS;
    if (!exists) {
        error = whileHeld(file.path(), [&file, &target] {
            return systemCalls().moveFileEx(file.path().c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)
                ? DWORD(0)
                : ::GetLastError();
        });
        // Made meanwhile, by another program: replaced as any file there.
        if (error != 0 && error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS)
            failFile(doing, path, reasonAt(file.path(), error));
    }
    if (error != 0) {
        error = replaceFile(target, file.path(), ::GetFileAttributesW(target.c_str()), MOVEFILE_WRITE_THROUGH);
        if (error != 0)
            failFile(doing, path, reasonAt(target, error));
    }
    file.placed();
    if (const DWORD unflushed = flushFolder(folderOf(target)))
        failNotDurable(path, reasonForError(unflushed));
}

} // namespace test
