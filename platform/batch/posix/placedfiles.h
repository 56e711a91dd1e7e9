#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <deque>
#include <sys/stat.h>

namespace test {

// How the file system of a batch's folder compares names, and the files the
// batch has put in place there, known well enough to tell whether a file
// found under another name is one of them.
//
// How names compare is found by a probe in the batch's own folder: files of
// its own under names that file systems fold in each of their ways, looked
// for under the folded names. A placed file is known by its inode number,
// and where a file system gives a file a new number once it has left the
// cache (vfat, exFAT), by its name as such file systems fold it (letter case,
// compatibility forms, composed and decomposed letters), its size and its
// content.
class PlacedFiles
{
public:
    // Probes the batch's own folder, open as `own`.
    explicit PlacedFiles(int own);

    // Whether names that differ only in letter case are one file (vfat,
    // exFAT, an ext4 folder with case folding).
    bool foldsCase() const { return m_foldsCase; }
    // Whether two different names may be one file here, by any rule.
    bool foldsNames() const { return m_foldsNames; }

    // A file put in place under `name`, with `content` (its fingerprint) of
    // `size` bytes; remembered only where names fold.
    void add(qint64 tag, ino_t inode, const QByteArray &name, qint64 size, quint64 content);
    // The tag of the file put in place that `existing`, found under `name`
    // in the folder open as `folder`, is; or 0.
    qint64 tagOf(int folder, const QByteArray &name, const struct stat &existing) const;

    // A fingerprint of a file's bytes, the same on every machine.
    static quint64 fingerprint(QByteArrayView bytes);

private:
    struct Placed
    {
        qint64 tag;
        ino_t inode;
        quint64 foldedName;
        qint64 size;
        quint64 content;
    };

    bool m_foldsCase = false;
    bool m_foldsNames = true;
    // The folder's file system, and its time when the batch began, which
    // every file the batch put in place was touched at or after.
    dev_t m_device = 0;
    struct timespec m_began = {};
    std::deque<Placed> m_placed;
};

} // namespace test
