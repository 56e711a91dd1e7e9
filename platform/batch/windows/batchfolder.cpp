#include "batchfolder.h"

#include "fileerror.h"
#include "heldfiles.h"
#include "systemcalls.h"
#include "windowspaths.h"

#include <QDir>

#include <vector>

namespace test {

using namespace Qt::StringLiterals;

namespace {

const std::wstring ownPrefix = L".quorvane-batch-";
const std::wstring markName = L"owner";
// The mark before it has its name: written and flushed under this name first.
const std::wstring markFirstName = L"owner-new";
// What the mark holds: proof that the folder is a batch's.
const QByteArray signature = "quorvane-code batch writer\n";

// The names in the folder at `folder` that begin with `prefix`; only those
// are held, however many others it has, which are counted into `others`
// where given.
std::vector<std::wstring> entriesOf(const std::wstring &folder, const std::wstring &prefix, qint64 *others = nullptr)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found = {};
    const HANDLE search = ::FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                             nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = found.cFileName;
        if (name.rfind(prefix, 0) == 0)
            names.push_back(name);
        else if (others && name != L"." && name != L"..")
            ++*others;
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

// A mark opened so that no one else can open it while it is held.
NativeFile openMark(const std::wstring &path)
{
    return NativeFile(
        ::CreateFileW(path.c_str(), GENERIC_READ | DELETE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// What a mark holds, up to a little more than a whole one.
QByteArray contentOf(HANDLE mark)
{
    char held[64];
    DWORD got = 0;
    return ::ReadFile(mark, held, sizeof held, &got, nullptr) ? QByteArray(held, int(got)) : QByteArray();
}

// Removes the file at `path`, waiting for a program that holds it for a
// moment. Whether it has gone.
bool removeFile(const std::wstring &path)
{
    return whileHeld(path, [&path] { return systemCalls().deleteFile(path.c_str()) ? DWORD(0) : ::GetLastError(); })
        == 0;
}

bool isTemporary(const std::wstring &name)
{
    if (name.size() != 12 || name.compare(8, 4, L".tmp") != 0)
        return false;
    for (int i = 0; i < 8; ++i) {
        if (name[size_t(i)] < L'0' || name[size_t(i)] > L'9')
            return false;
    }
    return true;
}

} // namespace

bool BatchFolder::isOwnName(const QString &name)
{
    return name.startsWith(QString::fromStdWString(ownPrefix), Qt::CaseInsensitive);
}

BatchFolder::BatchFolder(const std::wstring &target, const QString &shown)
    : m_target(target)
    , m_shown(shown)
{
    removeLeftovers();
    DWORD error = ERROR_ALREADY_EXISTS;
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (make(randomName(ownPrefix), error))
            return;
        // The name was taken; or another batch took the folder, which had no
        // mark yet, for a stopped run's and is removing it.
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND
            && error != ERROR_SHARING_VIOLATION)
            break;
    }
    failFile(FileTask::writeIntoFolder, m_shown, reasonForError(error));
}

BatchFolder::~BatchFolder()
{
    if (m_mark.valid())
        remove();
}

// The mark is made whole and flushed, held, and then named, the name written
// through to the disk.
bool BatchFolder::make(const std::wstring &name, DWORD &error)
{
    const std::wstring own = m_target + L"\\" + name;
    if (!::CreateDirectoryW(own.c_str(), nullptr)) {
        error = ::GetLastError();
        return false;
    }
    // Shared for nothing but its renaming: no one else opens it to read it.
    const std::wstring first = own + L"\\" + markFirstName;
    const std::wstring named = own + L"\\" + markName;
    NativeFile mark(::CreateFileW(first.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    error = !mark.valid()                             ? ::GetLastError()
        : writeAll(mark.get(), signature) != 0        ? ::GetLastError()
        : !systemCalls().flushFileBuffers(mark.get()) ? ::GetLastError()
                                                      : 0;
    // A scanner that opened the mark as it was flushed holds it for a moment.
    if (error == 0)
        error = whileHeld(first, [&first, &named] {
            return systemCalls().moveFileEx(first.c_str(), named.c_str(), MOVEFILE_WRITE_THROUGH) ? DWORD(0)
                                                                                                  : ::GetLastError();
        });
    if (error != 0) {
        mark.close();
        removeFile(first);
        removeFile(named);
        ::RemoveDirectoryW(own.c_str());
        return false;
    }
    m_path = own;
    m_mark = std::move(mark);
    return true;
}

// The mark goes by its name once it is closed: a batch that finds it in the
// moment between finds no files of this one left to take. A file that
// another program held for good could not go: then the mark stays with it,
// so that the next batch in the folder takes the folder for a stopped run's
// and clears it.
void BatchFolder::remove()
{
    m_mark.close();
    for (const std::wstring &file : entriesOf(m_path, std::wstring())) {
        if (isTemporary(file))
            return;
    }
    removeFile(m_path + L"\\" + markName);
    removeFolderWhileHeld(m_path);
}

// A batch's folder that no running batch holds: its files go, then its mark,
// then the folder, which is then empty.
void BatchFolder::clear(const std::wstring &own, const std::wstring &markPath, NativeFile &mark)
{
    for (const std::wstring &file : entriesOf(own, std::wstring())) {
        if (isTemporary(file) && removeFile(own + L"\\" + file))
            ++m_removed;
    }
    mark.close();
    removeFile(markPath);
    removeFolderWhileHeld(own);
}

void BatchFolder::removeLeftovers()
{
    qint64 others = 0;
    for (const std::wstring &name : entriesOf(m_target, ownPrefix, &others)) {
        if (name.size() == ownPrefix.size() + 6 && !removeLeftover(name))
            m_unrecognised.append(QDir(m_shown).filePath(QString::fromStdWString(name)));
    }
    m_targetWasEmpty = others == 0;
}

// One folder of the batch's kind: cleared where it is a stopped run's, left
// where a running batch holds it. False where it cannot be told for one.
bool BatchFolder::removeLeftover(const std::wstring &name)
{
    const std::wstring own = m_target + L"\\" + name;
    const DWORD attributes = ::GetFileAttributesW(own.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return true;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) || isLink(own, attributes))
        return false;
    // A batch that is starting names its mark at any moment: a folder that
    // held nothing when it was looked at may hold its mark when it is
    // removed, and is looked at again.
    for (int look = 0; look < 3; ++look) {
        for (const std::wstring &form : {markName, markFirstName}) {
            const std::wstring markPath = own + L"\\" + form;
            NativeFile mark = openMark(markPath);
            if (mark.valid()) {
                // A whole mark, or the start of one.
                if (!signature.startsWith(contentOf(mark.get())))
                    return false;
                clear(own, markPath, mark);
                return true;
            }
            // Held: a batch that runs.
            if (::GetLastError() == ERROR_SHARING_VIOLATION)
                return true;
        }
        // Stopped before its mark was made: an empty folder, which is all
        // that removing a folder ever removes.
        if (::RemoveDirectoryW(own.c_str()) || ::GetLastError() == ERROR_FILE_NOT_FOUND
            || ::GetLastError() == ERROR_PATH_NOT_FOUND)
            return true;
        if (::GetLastError() != ERROR_DIR_NOT_EMPTY)
            return false;
    }
    return false;
}

} // namespace test
