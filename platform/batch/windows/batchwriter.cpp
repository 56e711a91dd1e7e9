#include "batchwriter.h"

#include "batchfolder.h"
#include "folders.h"
#include "handle.h"
#include "replacement.h"
#include "windowsnames.h"

#include <QDir>

#include <deque>
#include <unordered_map>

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

// What tells a file from every other on its volume, however it is named.
std::optional<quint64> identityOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION information = {};
    if (!::GetFileInformationByHandle(file, &information))
        return std::nullopt;
    return quint64(information.nFileIndexHigh) << 32 | information.nFileIndexLow;
}

std::optional<quint64> identityOf(const std::wstring &path)
{
    const FileHandle file(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return file.valid() ? identityOf(file.get()) : std::nullopt;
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
        std::optional<quint64> identity;
    };

    std::optional<Refused> place(Entry &entry);
    std::optional<Refused> replace(Entry &entry);
    void placed(const Entry &entry, std::optional<quint64> identity);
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
    std::unordered_map<quint64, qint64> m_placed;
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
        ::DeleteFileW(entry.temporary.c_str());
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
    FileHandle file(
        ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        d->stop(wide, tag, ::GetLastError());
    d->m_entries.push_back({temporary, wide, tag, std::nullopt});
    if (const DWORD error = writeAll(file.get(), bytes))
        d->stop(wide, tag, error);
    if (!::FlushFileBuffers(file.get()))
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

void BatchWriter::State::placed(const Entry &entry, std::optional<quint64> identity)
{
    ++m_written;
    if (identity)
        m_placed.emplace(*identity, entry.tag);
}

// Something stands under the name: a file is replaced and keeps its
// attributes and permissions, a link is replaced and never followed,
// anything else stays.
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
        if (error == ERROR_FILE_NOT_FOUND && ::MoveFileExW(entry.temporary.c_str(), target.c_str(), 0)) {
            placed(entry, entry.identity);
            return std::nullopt;
        }
        return refusal(reasonForError(error));
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        if (!::MoveFileExW(entry.temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            const DWORD error = ::GetLastError();
            if (!refusesOneFile(error))
                stop(entry.name, entry.tag, error);
            return refusal(reasonForError(error));
        }
        placed(entry, entry.identity);
        return std::nullopt;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return refusal(u"a folder has that name"_s);
    // The folder's file system takes this name for one that another file of
    // this batch already has: neither replaces the other.
    if (const std::optional<quint64> existing = identityOf(target)) {
        if (const auto found = m_placed.find(*existing); found != m_placed.end())
            return refusal(u"the folder's file system takes its name for the name of another file"_s, found->second);
    }
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return refusal(reasonForError(ERROR_ACCESS_DENIED));
    if (const DWORD error = replaceFile(target, entry.temporary, attributes, 0)) {
        if (heldOpen(error))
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
    // A new name: the complete file takes it in one step.
    const std::wstring target = m_folder + L"\\" + entry.name;
    if (::MoveFileExW(entry.temporary.c_str(), target.c_str(), 0)) {
        placed(entry, entry.identity);
        return std::nullopt;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return replace(entry);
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
            ::DeleteFileW(entry.temporary.c_str());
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
    // The names survive a power loss once the folder is flushed; a file system
    // that offers no way to flush a folder has no more to do.
    const FileHandle folder(::CreateFileW(d->m_folder.c_str(), GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (folder.valid() && ::FlushFileBuffers(folder.get()))
        return;
    const DWORD error = ::GetLastError();
    if (error != ERROR_ACCESS_DENIED && error != ERROR_INVALID_FUNCTION && error != ERROR_NOT_SUPPORTED
        && error != ERROR_INVALID_PARAMETER)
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
