#pragma once

#include "nativefile.h"

#include <QString>
#include <QStringList>

#include <string>

namespace test {

// A batch's own folder inside the folder it writes into,
// ".quorvane-batch-XXXXXX": where its files wait for their names, marked as
// the batch's for as long as it runs. The mark is a file that the batch holds
// open without sharing it, which is Windows' lock: no other program opens it
// while the batch runs, and Windows lets go of it however the batch ends.
//
// The mark is complete and flushed before it has its name. So whatever a
// stopped run leaves is recognised: a folder with no mark, or with the mark's
// first form, or with a whole mark, that no running batch holds. Such a
// folder's files go, then its mark, then the folder. A folder of that name
// whose mark cannot be read as one is left as it is and named: it may be
// another program's.
class BatchFolder
{
public:
    // Clears what stopped runs left in the folder at `target` (shown to the
    // user as `shown`), then makes the batch's own. Throws FileError.
    BatchFolder(const std::wstring &target, const QString &shown);
    ~BatchFolder();
    BatchFolder(const BatchFolder &) = delete;
    BatchFolder &operator=(const BatchFolder &) = delete;

    const std::wstring &path() const { return m_path; }

    // How many files that stopped runs had left were removed.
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

private:
    void removeLeftovers();
    bool removeLeftover(const std::wstring &name);
    void clear(const std::wstring &own, const std::wstring &markPath, NativeFile &mark);
    bool make(const std::wstring &name, DWORD &error);

    std::wstring m_target;
    QString m_shown;
    std::wstring m_path;
    NativeFile m_mark; // held while the batch runs
    int m_removed = 0;
    QStringList m_unrecognised;
    bool m_targetWasEmpty = false;
};

} // namespace test
