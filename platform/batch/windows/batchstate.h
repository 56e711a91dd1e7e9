#pragma once

#include "batchfolder.h"
#include "batchwriter.h"
#include "newfile.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace test {

// The texts of the batch's refusals, in the user's language.
struct BatchTexts
{
    Q_DECLARE_TR_FUNCTIONS(BatchWriter)
};

// The writer's temporary names in its own folder: eight digits and ".tmp",
// counted up, for every thread that writes.
class OwnNames : public TemporaryNames
{
public:
    using TemporaryNames::TemporaryNames;
    std::wstring fresh() override
    {
        return QString::number(++m_counter).rightJustified(8, u'0').toStdWString() + L".tmp";
    }

private:
    std::atomic<int> m_counter = 0;
};

// What tells a file from every other on its volume, however it is named:
// its 128-bit identity (ReFS keeps only that one unique), or where the file
// system gives none, its 64-bit index.
using Identity = std::pair<quint64, quint64>;

// What the writer holds: its folder and its own, the group of files that
// wait for their names, the threads that write and flush them, and the files
// it placed.
//
// Windows has no sync of a whole file system that an ordinary user may ask
// for, so each file is flushed to the disk (FlushFileBuffers) as it is
// written, before it takes its name. Each flush waits for the disk, which
// takes several at once: the group's files are written and flushed by
// `writers` threads together, and none takes its name before all of the
// group are flushed (barrier()). NTFS writes every change to its names into
// its journal in order: after a power cut, each rename that follows a
// flushed file has happened whole or not at all, so every name holds the old
// file or the complete new one. The names are written through at the end by
// flushing the folder.
struct BatchWriter::State
{
    // How many files are written and flushed at once.
    static constexpr int writers = 8;

    State(const QString &folder, BatchLimits limits);
    ~State();

    struct Entry
    {
        NewFile file;
        std::wstring name;
        qint64 tag;
        QByteArray bytes; // until it is written
        // What the writing thread found: the error that stopped it, or the
        // written file's identity.
        DWORD error = 0;
        std::optional<Identity> identity;
    };

    // What the writer does on this system, for batchwriter.cpp (see
    // posix/batchstate.h).
    std::optional<QString> refused(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes, qint64 tag);
    void barrier();
    std::optional<Refused> place(Entry &entry);
    void placed(const Entry &entry);
    bool foldsCase() const;
    const NativeFolder &folder() const { return m_folder; }

    std::optional<Refused> replace(Entry &entry);
    // Writes and flushes one file, on a writing thread.
    void writeOut(Entry &entry);
    void writing();
    // Waits until every file given to the threads is written; then stops at
    // the first that failed, in the order they were added.
    void awaitWritten();
    [[noreturn]] void stop(const std::wstring &name, qint64 tag, DWORD error) const;

    QString m_path;
    std::wstring m_folder;
    BatchLimits m_limits;
    std::unique_ptr<BatchFolder> m_own;
    std::unique_ptr<OwnNames> m_names;
    qsizetype m_written = 0;
    DWORD m_nameMax = 255;
    std::deque<Entry> m_entries;
    qsizetype m_groupBytes = 0;
    // The files this writer put in place, by their identity.
    std::map<Identity, qint64> m_placed;

    // The files given to the threads and not yet taken by one, how many are
    // being written, and whether one failed; the threads end with the state.
    std::mutex m_lock;
    std::condition_variable m_work;
    std::condition_variable m_done;
    std::deque<Entry *> m_queue;
    int m_busy = 0;
    bool m_failed = false;
    bool m_ending = false;
    std::vector<std::thread> m_threads;
};

} // namespace test
