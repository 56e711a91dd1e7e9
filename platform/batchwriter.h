#pragma once

#include "descriptor.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <deque>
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

// Writes many files into one folder, each replaced as safely as a single save
// (after a crash or power loss every file is as it was or complete, never
// torn or empty), with one sync for a whole group of files instead of one for
// each: a group's files are written as unnamed files, made durable together by
// one sync of the file system, and only then given their names. A file that
// replaces another stands under a temporary name for a moment, and is renamed
// over it.
//
// Temporary names live in a folder of the writer's own inside the target
// folder, ".quorvane-batch-XXXXXX", marked and locked as the writer's for as
// long as it runs (where the file system has no unnamed files, the whole
// group stands there). A run that is killed leaves at most one group behind
// there; the next writer in that folder removes what such a folder holds, and
// only when its mark shows it was a writer's and no running writer holds its
// lock.
//
// A name that is a symbolic link is replaced by the file, never followed: the
// writer writes inside its folder alone.
class BatchWriter
{
public:
    // A file that could not take its name, and why; nothing was written for it.
    struct Refused
    {
        int tag;
        QString name;
        QString reason;
    };

    // Writes into `folder`, which exists. Throws FileError.
    explicit BatchWriter(const QString &folder, BatchLimits limits = {});
    ~BatchWriter();
    BatchWriter(const BatchWriter &) = delete;
    BatchWriter &operator=(const BatchWriter &) = delete;

    // How many temporary files that stopped runs had left were removed.
    int removedleftovers() const { return m_removed; }

    // Adds the file `name` (a name in the folder) with `bytes`; `tag` comes
    // back with a refusal. Returns why this one file cannot be written, and
    // then writes nothing for it. Throws FileError for a failure that would
    // stop every file (a full disk, a file-size limit, the folder gone).
    std::optional<QString> add(const QString &name, const QByteArray &bytes, int tag);
    // Whether the group is as large as the limits allow: time to flush().
    bool full() const;
    // Puts the group in place: one sync, then the renames. Returns the files
    // that could not take their name. Throws FileError as add() does.
    QList<Refused> flush();
    // Flushes, makes the renames themselves durable and removes the writer's
    // temporary folder. Throws FileError as add() does.
    QList<Refused> finish();

    // The files put in place so far.
    qsizetype written() const { return m_written; }
    // The tags of the files added but not yet in place.
    QList<int> pending() const;

private:
    struct Entry
    {
        Descriptor file; // unnamed, until it takes its name
        QByteArray temporary; // or named, where the file system has no unnamed files
        QByteArray name;
        int tag;
    };

    void removeleftovers();
    void makeownfolder();
    void removeownfolder();
    // Puts one file of the group in place; why it cannot be, or nothing.
    std::optional<QString> place(Entry &entry);
    std::optional<QString> replace(Entry &entry);
    bool link(int fd, int folder, const QByteArray &name) const;
    QByteArray temporaryname();
    [[noreturn]] void fail(const QByteArray &name, int error) const;

    QString m_path;
    BatchLimits m_limits;
    Descriptor m_folder;
    Descriptor m_own; // the writer's temporary folder
    Descriptor m_mark; // locked while the writer runs
    QByteArray m_ownname;
    long m_namemax = 255;
    std::deque<Entry> m_group;
    qsizetype m_groupbytes = 0;
    qsizetype m_written = 0;
    int m_counter = 0;
    int m_removed = 0;
    bool m_unnamed = true; // the file system has unnamed files
    mutable bool m_emptypath = true; // linkat may name a file by its descriptor
};

} // namespace test
