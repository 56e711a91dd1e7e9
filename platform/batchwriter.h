#pragma once

#include "batchfolder.h"
#include "fileerror.h"
#include "filereplacement.h"
#include "placedfiles.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace test {

// How large a group may grow before it is put in place: the files that
// stand under temporary names at any one time, and the bytes that one sync
// makes durable.
struct BatchLimits
{
    int files = 16384;
    qsizetype bytes = 16 * 1024 * 1024;
};

// A failure that stops every file of a batch: a full disk, a file-size
// limit, the folder gone. It names the file it met and carries that file's
// tag, or names the folder and carries 0 when only the last step failed,
// the sync that makes the files' names durable.
class BatchStopped : public FileError
{
public:
    BatchStopped(const FileError &error, qint64 tag)
        : FileError(error)
        , m_tag(tag)
    { }
    qint64 tag() const { return m_tag; }

private:
    qint64 m_tag;
};

// Writes many files into one folder, each replaced as safely as a single save
// (after a crash or power loss every file is as it was or complete, never
// torn or empty), with one sync for a whole group of files instead of one for
// each: a group's files are written as unnamed files, made durable together by
// one sync of the file system, and only then given their names (where that
// sync does not reach the disk, as on FUSE, each file is synced as it is
// written). A file that
// replaces another stands under a temporary name for a moment, and is renamed
// over it.
//
// Temporary names live in a folder of the writer's own inside the target
// folder (BatchFolder; where the file system has no unnamed files, the whole
// group stands there). A run that is stopped leaves at most one group behind
// there, which the next writer in that folder removes.
//
// A name that is a symbolic link is replaced by the file, never followed: the
// writer writes inside its folder alone. A file that this writer put in place
// is never replaced by another of its files, however the folder's file system
// compares names.
class BatchWriter
{
public:
    // A file that could not take its name, and why; nothing was written for
    // it. `sametag` is the tag of a file this writer put in place that the
    // folder's file system takes for this one, or 0.
    struct Refused
    {
        qint64 tag;
        QString name;
        QString reason;
        qint64 sametag = 0;
    };
    using RefusedFile = std::function<void(const Refused &)>;

    // Writes into `folder`, which exists. Throws FileError.
    explicit BatchWriter(const QString &folder, BatchLimits limits = {});
    ~BatchWriter();
    BatchWriter(const BatchWriter &) = delete;
    BatchWriter &operator=(const BatchWriter &) = delete;

    // How many temporary files that stopped runs had left were removed.
    int removedleftovers() const { return m_own->removedleftovers(); }
    // The writers' folders that were left as they are: their marks cannot be
    // read as a writer's.
    const QStringList &unrecognisedleftovers() const { return m_own->unrecognised(); }
    // Whether the folder's file system takes names that differ only in letter
    // case for one (vfat and exFAT, an ext4 folder with case folding).
    bool foldscase() const { return m_placed->foldscase(); }

    // Adds the file `name` (a name in the folder) with `bytes`; `tag` comes
    // back with a refusal or a failure. Returns why this one file cannot be
    // written, and then writes nothing for it. Throws BatchStopped.
    std::optional<QString> add(const QString &name, const QByteArray &bytes, qint64 tag);
    // Whether the group is as large as the limits allow: time to flush().
    bool full() const;
    // Puts the group in place, in the order the files were added: one sync,
    // then the names. Tells `refused` of each file that cannot take its name.
    // Throws BatchStopped: the files before the one it names are in place, it
    // and those after it are not.
    void flush(const RefusedFile &refused);
    // Flushes, removes the writer's temporary folder and makes the names
    // durable. Throws BatchStopped as flush() does.
    void finish(const RefusedFile &refused);

    // The files put in place so far.
    qsizetype written() const { return m_written; }
    // The tags of the files added but not yet in place, in order.
    QList<qint64> pending() const;

private:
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
    class OwnNames;

    // Puts one file of the group in place; why it cannot be, or nothing.
    std::optional<Refused> place(Entry &entry);
    std::optional<Refused> replace(Entry &entry);
    void keepownership(Entry &entry, const struct stat &replaced);
    [[noreturn]] void stop(const QByteArray &name, qint64 tag, int error) const;

    QString m_path;
    BatchLimits m_limits;
    Descriptor m_folder;
    std::unique_ptr<BatchFolder> m_own;
    std::unique_ptr<OwnNames> m_names;
    std::unique_ptr<PlacedFiles> m_placed;
    long m_namemax = 255;
    // Each file is synced as it is written, where one sync of the file system
    // would not reach the disk.
    bool m_synceachfile = false;
    std::deque<Entry> m_group;
    qsizetype m_groupbytes = 0;
    qsizetype m_written = 0;
};

} // namespace test
