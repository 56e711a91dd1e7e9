#pragma once

#include "batchfolder.h"
#include "batchwriter.h"
#include "newfile.h"
#include "placedfiles.h"

#include <QCoreApplication>

#include <deque>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace test {

// The texts of the batch's refusals, in the user's language.
struct BatchTexts
{
    Q_DECLARE_TR_FUNCTIONS(BatchWriter)
};

// The writer's temporary names in its own folder: eight digits and ".tmp",
// counted up.
class OwnNames : public TemporaryNames
{
public:
    using TemporaryNames::TemporaryNames;
    QByteArray fresh() override { return QByteArray::number(++m_counter).rightJustified(8, '0') + ".tmp"; }

private:
    int m_counter = 0;
};

// What the writer holds: its folder and its own, the group of files that
// wait for their names, and what it knows of the files it placed.
struct BatchWriter::State
{
    State(const QString &folder, BatchLimits limits);
    ~State();

    // The permissions and owner a file was given from the file it is to
    // replace.
    struct Ownership
    {
        mode_t mode;
        uid_t uid;
        gid_t gid;
        bool operator==(const Ownership &) const = default;
    };
    struct Entry
    {
        NewFile file;
        QByteArray name;
        qint64 tag;
        ino_t inode;
        qint64 size;
        quint64 content;
        std::optional<Ownership> kept;
    };

    // What the writer does on this system, for batchwriter.cpp: why this
    // system refuses a name of the folder, or nothing; a new file of the
    // group; the barrier that makes the group's files durable before any of
    // them takes its name; putting one file of the group in place (why it
    // cannot be, or nothing), and remembering one that was.
    std::optional<QString> refused(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes, qint64 tag);
    void barrier();
    std::optional<Refused> place(Entry &entry);
    void placed(const Entry &entry);
    bool foldsCase() const;
    NativeFolder folder() const { return m_folder.get(); }

    std::optional<Refused> replace(Entry &entry);
    void keepOwnership(Entry &entry, const struct stat &replaced);
    [[noreturn]] void stop(const QByteArray &name, qint64 tag, int error) const;

    QString m_path;
    BatchLimits m_limits;
    NativeFile m_folder;
    // Declared after the folder it stands in: it goes before that is closed.
    std::unique_ptr<BatchFolder> m_own;
    std::unique_ptr<PlacedFiles> m_placed;
    qsizetype m_written = 0;
    std::unique_ptr<OwnNames> m_names;
    long m_nameMax = 255;
    // Each file is synced as it is written, where one sync of the file system
    // would not reach the disk.
    bool m_syncEachFile = false;
    std::deque<Entry> m_entries;
    qsizetype m_groupBytes = 0;
};

} // namespace test
