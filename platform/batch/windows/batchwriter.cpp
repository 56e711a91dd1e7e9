#include "batchwriter.h"

#include "batchfolder.h"
#include "folders.h"
#include "handle.h"
#include "heldfiles.h"
#include "links.h"
#include "replacement.h"
#include "systemcalls.h"
#include "windowsnames.h"

#include <QDir>

#include <cstring>
#include <deque>
#include <map>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// Renaming fails for this one file alone: its name, or what stands there.
bool refusesOneFile(DWORD error)
{
    switch (error) {
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
    case ERROR_ACCESS_DENIED:
        return true;
    default:
        return false;
    }
}

// What tells a file from every other on its volume, however it is named:
// its 128-bit identity (ReFS keeps only that one unique), or where the file
// system gives none, its 64-bit index.
using Identity = std::pair<quint64, quint64>;

std::optional<Identity> identityOf(HANDLE file)
{
    FILE_ID_INFO id = {};
    if (::GetFileInformationByHandleEx(file, FileIdInfo, &id, sizeof id)) {
        quint64 high = 0;
        quint64 low = 0;
        std::memcpy(&high, id.FileId.Identifier, sizeof high);
        std::memcpy(&low, id.FileId.Identifier + sizeof high, sizeof low);
        return Identity{high, low};
    }
    BY_HANDLE_FILE_INFORMATION information = {};
    if (!::GetFileInformationByHandle(file, &information))
        return std::nullopt;
    return Identity{0, quint64(information.nFileIndexHigh) << 32 | information.nFileIndexLow};
}

std::optional<Identity> identityOf(const std::wstring &path)
{
    const FileHandle file(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return file.valid() ? identityOf(file.get()) : std::nullopt;
}

// Renames `from` to `to`, waiting for a program that holds either for a
// moment. 0, or the error code.
DWORD moveWhileHeld(const std::wstring &from, const std::wstring &to, DWORD flags)
{
    return whileHeld(from, [&] {
        if (systemCalls().moveFileEx(from.c_str(), to.c_str(), flags))
            return DWORD(0);
        const DWORD error = ::GetLastError();
        // The source is the batch's own; what another program holds may be
        // what stands under the name.
        return error == ERROR_ACCESS_DENIED && heldOpen(error, to) ? ERROR_SHARING_VIOLATION : error;
    });
}

void removeWhileHeld(const std::wstring &path)
{
    whileHeld(path, [&path] { return systemCalls().deleteFile(path.c_str()) ? DWORD(0) : ::GetLastError(); });
}

} // namespace

// What the writer holds: its folder and its own, the group of files that
// wait for their names, and the files it placed.
//
// Windows has no sync of a whole file system that an ordinary user may ask
// for, so each file is flushed to the disk (FlushFileBuffers) as it is
// written, before it takes its name. NTFS writes every change to its names
// into its journal in order: after a power cut, each rename that follows a
// flushed file has happened whole or not at all, so every name holds the old
// file or the complete new one. The names are written through at the end by
// flushing the folder.
struct BatchWriter::State
{
    State(const QString &folder, BatchLimits limits);
    ~State();

    struct Entry
    {
        std::wstring temporary;
        std::wstring name;
        qint64 tag;
        std::optional<Identity> identity;
    };

    std::optional<Refused> place(Entry &entry);
    std::optional<Refused> replace(Entry &entry);
    void placed(const Entry &entry, std::optional<Identity> identity);
    [[noreturn]] void stop(const std::wstring &name, qint64 tag, DWORD error) const;

    QString m_path;
    std::wstring m_folder;
    BatchLimits m_limits;
    std::unique_ptr<BatchFolder> m_own;
    qsizetype m_written = 0;
    DWORD m_nameMax = 255;
    int m_counter = 0;
    std::deque<Entry> m_entries;
    qsizetype m_groupBytes = 0;
    // The files this writer put in place, by their identity.
    std::map<Identity, qint64> m_placed;
};

BatchWriter::State::State(const QString &folder, BatchLimits limits)
    : m_path(folder)
    , m_folder(widePath(folder))
    , m_limits(limits)
{
    const DWORD attributes = ::GetFileAttributesW(m_folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        failFile(u"Could not write into the folder"_s, folder, reasonForError(::GetLastError()));
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        failFile(u"Could not write into the folder"_s, folder, reasonForError(ERROR_DIRECTORY));
    // The longest name the folder's volume takes.
    wchar_t volume[MAX_PATH] = {};
    DWORD nameMax = 0;
    if (::GetVolumePathNameW(m_folder.c_str(), volume, MAX_PATH)
        && ::GetVolumeInformationW(volume, nullptr, 0, nullptr, &nameMax, nullptr, nullptr, 0) && nameMax > 0)
        m_nameMax = nameMax;
    m_own = std::make_unique<BatchFolder>(m_folder, folder);
}

BatchWriter::State::~State()
{
    // Whatever was not put in place goes, before the folder it stands in:
    // the files keep what they had.
    for (const Entry &entry : m_entries)
        removeWhileHeld(entry.temporary);
}

BatchWriter::BatchWriter(const QString &folder, BatchLimits limits)
    : d(std::make_unique<State>(folder, limits))
{ }

BatchWriter::~BatchWriter() = default;

int BatchWriter::removedLeftovers() const
{
    return d->m_own->removedLeftovers();
}

const QStringList &BatchWriter::unrecognisedLeftovers() const
{
    return d->m_own->unrecognised();
}

qsizetype BatchWriter::written() const
{
    return d->m_written;
}

void BatchWriter::State::stop(const std::wstring &name, qint64 tag, DWORD error) const
{
    throw BatchStopped(fileError(u"Could not save the file"_s, QDir(m_path).filePath(QString::fromStdWString(name)),
                                 reasonForError(error)),
                       tag);
}

std::optional<QString> BatchWriter::add(const QString &name, const QByteArray &bytes, qint64 tag)
{
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == u"."_s || name == u".."_s
        || BatchFolder::isOwnName(name))
        return u"“%1” is not a name for a file in the folder"_s.arg(name);
    if (const std::optional<QString> why = refusedName(name))
        return *why;
    if (name.size() > qsizetype(d->m_nameMax))
        return u"the name is longer than the folder's file system allows (%1 characters)"_s.arg(d->m_nameMax);

    const std::wstring wide = name.toStdWString();
    const std::wstring temporary
        = d->m_own->path() + L"\\" + QString::number(++d->m_counter).rightJustified(8, u'0').toStdWString() + L".tmp";
    FileHandle file(systemCalls().createFile(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        d->stop(wide, tag, ::GetLastError());
    d->m_entries.push_back({temporary, wide, tag, std::nullopt});
    // What the file it will replace keeps, given before the writing, while
    // the file is open to this writer alone. In a folder that was empty, only
    // a file another program makes meanwhile can be there: it gets them when
    // it is replaced.
    if (!d->m_own->targetWasEmpty()) {
        const std::wstring target = d->m_folder + L"\\" + wide;
        const DWORD attributes = ::GetFileAttributesW(target.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)
            && !isLink(target, attributes))
            keepWhatReplacedKeeps(target, temporary, attributes);
    }
    if (const DWORD error = writeAll(file.get(), bytes))
        d->stop(wide, tag, error);
    if (!systemCalls().flushFileBuffers(file.get()))
        d->stop(wide, tag, ::GetLastError());
    d->m_entries.back().identity = identityOf(file.get());
    if (const DWORD error = file.close())
        d->stop(wide, tag, error);
    d->m_groupBytes += bytes.size();
    return std::nullopt;
}

bool BatchWriter::foldsCase() const
{
    return foldsCaseAt(d->m_path);
}

bool BatchWriter::full() const
{
    return qsizetype(d->m_entries.size()) >= d->m_limits.files || d->m_groupBytes >= d->m_limits.bytes;
}

void BatchWriter::State::placed(const Entry &entry, std::optional<Identity> identity)
{
    ++m_written;
    if (identity)
        m_placed.emplace(*identity, entry.tag);
}

// Why the file could not take its name: another program holds it open, or
// Windows' reason.
QString reasonAt(const std::wstring &held, DWORD error)
{
    return heldOpen(error, held) ? heldOpenReason(error) : reasonForError(error);
}

// Something stands under the name: a file is replaced and keeps its
// attributes and permissions, a link is replaced and never followed,
// anything else stays. A file that another program holds open for a moment
// is waited for; one held for longer keeps its name, and the file is
// refused.
std::optional<BatchWriter::Refused> BatchWriter::State::replace(Entry &entry)
{
    const auto refusal = [&entry](const QString &reason, qint64 sameTag = 0) {
        return Refused{entry.tag, QString::fromStdWString(entry.name), reason, sameTag};
    };
    const std::wstring target = m_folder + L"\\" + entry.name;
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        // Gone since: the name is free.
        if (error == ERROR_FILE_NOT_FOUND && moveWhileHeld(entry.temporary, target, 0) == 0) {
            placed(entry, entry.identity);
            return std::nullopt;
        }
        return refusal(reasonForError(error));
    }
    if (isLink(target, attributes)) {
        if (const DWORD error = moveWhileHeld(entry.temporary, target, MOVEFILE_REPLACE_EXISTING)) {
            if (!refusesOneFile(error))
                stop(entry.name, entry.tag, error);
            return refusal(reasonAt(target, error));
        }
        placed(entry, entry.identity);
        return std::nullopt;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return refusal(u"a folder has that name"_s);
    // The folder's file system takes this name for one that another file of
    // this batch already has: neither replaces the other.
    if (const std::optional<Identity> existing = identityOf(target)) {
        if (const auto found = m_placed.find(*existing); found != m_placed.end())
            return refusal(u"the folder's file system takes its name for the name of another file"_s, found->second);
    }
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return refusal(readOnlyReason());
    if (const DWORD error = replaceFile(target, entry.temporary, attributes, 0)) {
        if (heldOpen(error, target) || heldOpen(error, entry.temporary))
            return refusal(heldOpenReason(error));
        if (!refusesOneFile(error))
            stop(entry.name, entry.tag, error);
        return refusal(reasonForError(error));
    }
    placed(entry, identityOf(target));
    return std::nullopt;
}

std::optional<BatchWriter::Refused> BatchWriter::State::place(Entry &entry)
{
    // A new name: the complete file takes it in one step, once no scanner
    // that opened the new file as it was closed holds it any more.
    const std::wstring target = m_folder + L"\\" + entry.name;
    const DWORD error = moveWhileHeld(entry.temporary, target, 0);
    if (error == 0) {
        placed(entry, entry.identity);
        return std::nullopt;
    }
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return replace(entry);
    if (heldOpen(error, entry.temporary))
        return Refused{entry.tag, QString::fromStdWString(entry.name), heldOpenReason(error)};
    if (!refusesOneFile(error))
        stop(entry.name, entry.tag, error);
    return Refused{entry.tag, QString::fromStdWString(entry.name), reasonForError(error)};
}

void BatchWriter::flush(const RefusedFile &refused)
{
    // Every file of the group was flushed as it was written.
    while (!d->m_entries.empty()) {
        State::Entry &entry = d->m_entries.front();
        if (const std::optional<Refused> refusal = d->place(entry)) {
            removeWhileHeld(entry.temporary);
            refused(*refusal);
        }
        d->m_entries.pop_front();
    }
    d->m_groupBytes = 0;
}

void BatchWriter::finish(const RefusedFile &refused)
{
    flush(refused);
    d->m_own->remove();
    // The names survive a power loss once the folder is flushed.
    if (const DWORD error = flushFolder(d->m_folder))
        throw BatchStopped(fileError(u"Could not save the files in the folder"_s, d->m_path, reasonForError(error)), 0);
}

QList<qint64> BatchWriter::pending() const
{
    QList<qint64> tags;
    for (const State::Entry &entry : d->m_entries)
        tags.append(entry.tag);
    return tags;
}

} // namespace test
