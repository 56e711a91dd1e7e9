#pragma once

#include "descriptor.h"

#include <QByteArray>

#include <sys/stat.h>

namespace test {

// The steps that put a complete new file in the place of a name in a folder,
// shared by the single save and the batch. A new file is unnamed while it is
// written, where the file system has unnamed files, and otherwise stands under
// a temporary name; it takes its name in one step, so that the name shows
// either the file that was there or the complete new one, never a part.

// `stem` followed by six random letters and digits: a name that no other
// writer picks at the same moment.
QByteArray randomName(const QByteArray &stem);

// Where new files stand under temporary names: a folder, and fresh names in
// it. It also remembers whether that folder's file system has unnamed files.
class TemporaryNames
{
public:
    explicit TemporaryNames(int folder)
        : m_folder(folder)
    { }
    virtual ~TemporaryNames() = default;
    TemporaryNames(const TemporaryNames &) = delete;
    TemporaryNames &operator=(const TemporaryNames &) = delete;

    int folder() const { return m_folder; }
    // A name that is not in use yet, as far as the writer knows.
    virtual QByteArray fresh() = 0;

    bool unnamedFiles = true;

private:
    int m_folder;
};

// A new file that has not taken its name yet. Its temporary name, if it has
// one, goes with it unless the file took its name.
class NewFile
{
public:
    NewFile() = default;
    ~NewFile();
    NewFile(NewFile &&other) noexcept;
    NewFile &operator=(NewFile &&) = delete;
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    // Opens a new empty file on the file system of `folder`, unnamed where it
    // can be, otherwise under a temporary name of `names`, with `mode` as
    // the system's rules for new files leave it. 0 or the error number.
    int create(int folder, TemporaryNames &names, mode_t mode = 0666);
    // Open from create() until close().
    int fd() const { return m_file.get(); }
    // The temporary name it stands under, or empty while it is unnamed or
    // once it has taken its name.
    const QByteArray &temporaryName() const { return m_temporary; }
    // Closes the file; one that stands under a temporary name is found again
    // by it, so that many can wait without holding descriptors, while an
    // unnamed one must stay open until it has its name. 0 or the error number.
    int close();

    // Gives it the permissions and, where allowed, the owner of the file it
    // is to replace. 0, or the error number of the permissions that could not
    // be given.
    int keepOwnership(const struct stat &replaced);
    // Takes the name in `folder` if nothing has it yet. 0, EEXIST when
    // something has it, or another error number.
    int takeFreeName(int folder, const QByteArray &name);
    // Takes the name in `folder` from the file that has it now, in one step.
    // 0 or the error number.
    int replace(int folder, const QByteArray &name);

private:
    bool nameTemporarily();

    Descriptor m_file;
    TemporaryNames *m_names = nullptr;
    QByteArray m_temporary; // while it stands under one
};

// Gives the file open as `fd` the name `name` in `folder`; fails with EEXIST
// when something has that name. False with errno set.
bool linkOpenFile(int fd, int folder, const QByteArray &name);

// Gives the file named `from` in `fromFolder` the name `to` in `toFolder`
// if nothing has that name yet, in one step. 0, EEXIST when something has
// it, or another error number.
int renameFree(int fromFolder, const QByteArray &from, int toFolder, const QByteArray &to);

// Makes the names in the folder durable: what was renamed or linked there
// survives a power loss. 0 or the error number.
int syncFolder(int folder);

// Whether one sync of the file system that holds `folder` (syncfs) makes
// every file written there durable. It does not where the file system passes
// it on to nothing that stores the files: FUSE (ntfs-3g, sshfs, rclone), SMB
// and 9p (as WSL shares Windows' drives) make a file durable only when that
// file is synced.
bool fileSystemSyncsFiles(int folder);

} // namespace test
