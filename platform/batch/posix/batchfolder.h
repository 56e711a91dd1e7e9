#pragma once

#include "nativefile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace test {

// A batch's own folder inside the folder it writes into,
// ".quorvane-batch-XXXXXX": where files stand under temporary names, marked
// and locked as the batch's for as long as it runs.
//
// Its mark is complete, durable and locked before it has its name, and the
// name is durable before anything else stands in the folder. So whatever a
// stopped run leaves (killed, or its machine's power lost) is always
// recognised: a folder with no mark (empty, or holding only the mark's first
// form, which no running batch locks), or with a whole mark that no running
// batch locks. Such a folder's temporary files go, then its mark, then the
// folder. A folder of that name whose mark cannot be read as one is left as
// it is and named (unrecognised()): it may be another program's.
class BatchFolder
{
public:
    // Clears what stopped runs left in the folder open as `target` (shown to
    // the user as `shown`), then makes the batch's own. Throws FileError.
    BatchFolder(int target, const QString &shown);
    ~BatchFolder();
    BatchFolder(const BatchFolder &) = delete;
    BatchFolder &operator=(const BatchFolder &) = delete;

    int fd() const { return m_own.get(); }
    const QByteArray &name() const { return m_name; }

    // How many temporary files that stopped runs had left were removed.
    int removedLeftovers() const { return m_removed; }
    // The folders of the batch's kind that were left as they are.
    const QStringList &unrecognised() const { return m_unrecognised; }
    // Whether the folder held nothing but folders of the batch's kind when
    // the batch began.
    bool targetWasEmpty() const { return m_targetWasEmpty; }

    // Removes the folder, once the files that stood in it have gone.
    void remove();

    // Whether `name` is a name of the batch's own kind of folder.
    static bool isOwnName(const QString &name);
    // Whether a file of the folder is one of the batch's temporary files.
    static bool isTemporary(const QByteArray &name);

private:
    void removeLeftovers();
    bool removeLeftover(const QByteArray &name);
    void clear(int own, const QByteArray &name, int mark, bool markFirstForm);
    bool make(const QByteArray &name, int &error);

    int m_target;
    QString m_shown;
    NativeFile m_own;
    NativeFile m_mark; // locked while the batch runs
    QByteArray m_name;
    int m_removed = 0;
    QStringList m_unrecognised;
    bool m_targetWasEmpty = false;
};

} // namespace test
