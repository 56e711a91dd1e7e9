#pragma once

#include "fileerror.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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
// torn or empty), in groups: a group's files are written and made durable
// before any of them takes its name, in one sync for the whole group where
// the system has such a sync, and the names then given in the order the
// files were added. Files wait for their names in a folder of the writer's
// own inside the target folder, ".quorvane-batch-XXXXXX", marked as the
// writer's while it runs; a run that is stopped leaves at most one group
// behind there, which the next writer in that folder removes.
//
// A name that is a symbolic link is replaced by the file, never followed: the
// writer writes inside its folder alone. A file that this writer put in place
// is never replaced by another of its files, however the folder's file system
// compares names.
class BatchWriter
{
public:
    // A file that could not take its name, and why; nothing was written for
    // it. `sameTag` is the tag of a file this writer put in place that the
    // folder's file system takes for this one, or 0.
    struct Refused
    {
        qint64 tag;
        QString name;
        QString reason;
        qint64 sameTag = 0;
    };
    using RefusedFile = std::function<void(const Refused &)>;

    // Writes into `folder`, which exists. Throws FileError.
    explicit BatchWriter(const QString &folder, BatchLimits limits = {});
    ~BatchWriter();
    BatchWriter(const BatchWriter &) = delete;
    BatchWriter &operator=(const BatchWriter &) = delete;

    // How many temporary files that stopped runs had left were removed.
    int removedLeftovers() const;
    // The writers' folders that were left as they are: their marks cannot be
    // read as a writer's.
    const QStringList &unrecognisedLeftovers() const;
    // Whether the folder's file system takes names that differ only in letter
    // case for one (vfat and exFAT, NTFS, an ext4 folder with case folding).
    bool foldsCase() const;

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
    qsizetype written() const;
    // The tags of the files added but not yet in place, in order.
    QList<qint64> pending() const;

private:
    // What the writer holds, as this system keeps it: its folder and its own,
    // the files that wait for their names and what it knows of those it put
    // in place (posix/batchstate.h or windows/batchstate.h, which the build
    // picks; batchwriter.cpp does with it what every system does alike).
    struct State;
    std::unique_ptr<State> d;
};

} // namespace test
