#include "batchstate.h"

#include "folders.h"
#include "heldfiles.h"
#include "systemcalls.h"
#include "windowspaths.h"

#include <QDir>

#include <cstring>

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
    const NativeFile file(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return file.valid() ? identityOf(file.get()) : std::nullopt;
}

// Why a file could not take its name: another program holds it open, or
// Windows' reason.
QString reasonAt(const std::wstring &held, DWORD error)
{
    return heldOpen(error, held) ? heldOpenReason(error) : reasonForError(error);
}

} // namespace

BatchWriter::State::State(const QString &folder, BatchLimits limits)
    : m_path(folder)
    , m_folder(nativePath(folder))
    , m_limits(limits)
{
    const DWORD attributes = ::GetFileAttributesW(m_folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        failFile(FileTask::writeIntoFolder, folder, reasonForError(::GetLastError()));
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        failFile(FileTask::writeIntoFolder, folder, reasonForError(ERROR_DIRECTORY));
    // The longest name the folder's volume takes.
    wchar_t volume[MAX_PATH] = {};
    DWORD nameMax = 0;
    if (::GetVolumePathNameW(m_folder.c_str(), volume, MAX_PATH)
        && ::GetVolumeInformationW(volume, nullptr, 0, nullptr, &nameMax, nullptr, nullptr, 0) && nameMax > 0)
        m_nameMax = nameMax;
    m_own = std::make_unique<BatchFolder>(m_folder, folder);
    m_names = std::make_unique<OwnNames>(m_own->path());
    for (int thread = 0; thread < writers; ++thread)
        m_threads.emplace_back([this] { writing(); });
}

BatchWriter::State::~State()
{
    {
        const std::lock_guard<std::mutex> locked(m_lock);
        m_ending = true;
        m_queue.clear();
    }
    m_work.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
    // Whatever was not put in place goes with its entry, before the folder it
    // stands in: the files keep what they had.
    m_entries.clear();
}

void BatchWriter::State::stop(const std::wstring &name, qint64 tag, DWORD error) const
{
    throw BatchStopped(saveError(QDir(m_path).filePath(QString::fromStdWString(name)), reasonForError(error)), tag);
}

std::optional<QString> BatchWriter::State::refused(const QString &name) const
{
    if (name.contains(u'\\'))
        return BatchTexts::tr("“%1” is not a name for a file in the folder").arg(name);
    if (const std::optional<QString> why = refusedName(name))
        return *why;
    if (name.size() > qsizetype(m_nameMax))
        return BatchTexts::tr("the name is longer than the folder's file system allows (%1 characters)").arg(m_nameMax);
    return std::nullopt;
}

// The file goes to the writing threads; a file that one of them failed to
// write stops the batch at the next one added, or at the barrier.
void BatchWriter::State::write(const QString &name, const QByteArray &bytes, qint64 tag)
{
    bool failed = false;
    {
        const std::lock_guard<std::mutex> locked(m_lock);
        failed = m_failed;
    }
    if (failed)
        awaitWritten();
    m_entries.push_back({NewFile(), name.toStdWString(), tag, bytes, 0, std::nullopt});
    {
        const std::lock_guard<std::mutex> locked(m_lock);
        m_queue.push_back(&m_entries.back());
    }
    m_work.notify_one();
}

void BatchWriter::State::writing()
{
    std::unique_lock<std::mutex> locked(m_lock);
    for (;;) {
        m_work.wait(locked, [this] { return m_ending || !m_queue.empty(); });
        if (m_ending)
            return;
        Entry *entry = m_queue.front();
        m_queue.pop_front();
        ++m_busy;
        locked.unlock();
        writeOut(*entry);
        locked.lock();
        --m_busy;
        m_failed = m_failed || entry->error != 0;
        if (m_queue.empty() && m_busy == 0)
            m_done.notify_all();
    }
}

void BatchWriter::State::writeOut(Entry &entry)
{
    const auto written = [&entry](DWORD error) {
        entry.error = error;
        entry.bytes = QByteArray();
    };
    if (const DWORD error = entry.file.create(m_own->path(), *m_names))
        return written(error);
    // What the file it will replace keeps, given before the writing, while
    // the file is open to this writer alone. In a folder that was empty, only
    // a file another program makes meanwhile can be there: it gets them when
    // it is replaced.
    if (!m_own->targetWasEmpty()) {
        const std::wstring target = m_folder + L"\\" + entry.name;
        const DWORD attributes = ::GetFileAttributesW(target.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)
            && !isLink(target, attributes))
            entry.file.keepWhatReplacedKeeps({target, attributes});
    }
    if (const DWORD error = writeAll(entry.file.handle(), entry.bytes))
        return written(error);
    if (!systemCalls().flushFileBuffers(entry.file.handle()))
        return written(::GetLastError());
    entry.identity = identityOf(entry.file.handle());
    written(entry.file.close());
}

void BatchWriter::State::awaitWritten()
{
    std::unique_lock<std::mutex> locked(m_lock);
    m_done.wait(locked, [this] { return m_queue.empty() && m_busy == 0; });
    locked.unlock();
    for (const Entry &entry : m_entries) {
        if (entry.error != 0)
            stop(entry.name, entry.tag, entry.error);
    }
}

// Every file of the group is on the disk before any of them takes its name.
void BatchWriter::State::barrier()
{
    awaitWritten();
}

bool BatchWriter::State::foldsCase() const
{
    return foldsCaseAt(m_path);
}

void BatchWriter::State::placed(const Entry &entry)
{
    if (entry.identity)
        m_placed.emplace(*entry.identity, entry.tag);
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
    const std::wstring temporary = m_own->path() + L"\\" + entry.file.temporaryName();
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        // Gone since: the name is free.
        if (error == ERROR_FILE_NOT_FOUND && entry.file.takeFreeName(m_folder, entry.name) == 0)
            return std::nullopt;
        return refusal(reasonForError(error));
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !isLink(target, attributes))
        return refusal(BatchTexts::tr("a folder has that name"));
    if (!isLink(target, attributes)) {
        // The folder's file system takes this name for one that another file
        // of this batch already has: neither replaces the other.
        if (const std::optional<Identity> existing = identityOf(target)) {
            if (const auto found = m_placed.find(*existing); found != m_placed.end())
                return refusal(BatchTexts::tr("the folder's file system takes its name for the name of another file"),
                               found->second);
        }
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return refusal(readOnlyReason());
    }
    if (const DWORD error = entry.file.replace(m_folder, entry.name)) {
        if (heldOpen(error, target) || heldOpen(error, temporary))
            return refusal(heldOpenReason(error));
        if (!refusesOneFile(error))
            stop(entry.name, entry.tag, error);
        return refusal(reasonAt(target, error));
    }
    return std::nullopt;
}

std::optional<BatchWriter::Refused> BatchWriter::State::place(Entry &entry)
{
    // A new name: the complete file takes it in one step, once no scanner
    // that opened the new file as it was closed holds it any more.
    const DWORD error = entry.file.takeFreeName(m_folder, entry.name);
    if (error == 0)
        return std::nullopt;
    if (error == alreadyThere)
        return replace(entry);
    if (heldOpen(error, m_own->path() + L"\\" + entry.file.temporaryName()))
        return Refused{entry.tag, QString::fromStdWString(entry.name), heldOpenReason(error)};
    if (!refusesOneFile(error))
        stop(entry.name, entry.tag, error);
    return Refused{entry.tag, QString::fromStdWString(entry.name), reasonForError(error)};
}

} // namespace test
