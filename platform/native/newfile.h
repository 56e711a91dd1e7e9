#pragma once

#include "nativefile.h"

namespace test {

// The steps that put a complete new file in the place of a name in a folder,
// shared by the single save and the batch. A new file is unnamed while it is
// written, where the system has unnamed files (Linux's O_TMPFILE), and
// otherwise stands under a temporary name; it takes its name in one step, so
// that the name shows either the file that was there or the complete new
// one, never a part. The folder is an open folder (POSIX) or a folder's path
// (Windows): NativeFolder.

// How a new file takes its name: a rename, which a synced folder makes
// durable; or, where the system can (Windows), one that is written through
// before it returns.
enum class Rename { plain, writeThrough };

// Where new files stand under temporary names: a folder, and fresh names in
// it. It also remembers whether that folder's file system has unnamed files.
class TemporaryNames
{
public:
    explicit TemporaryNames(NativeFolder folder)
        : m_folder(std::move(folder))
    { }
    virtual ~TemporaryNames() = default;
    TemporaryNames(const TemporaryNames &) = delete;
    TemporaryNames &operator=(const TemporaryNames &) = delete;

    const NativeFolder &folder() const { return m_folder; }
    // A name that is not in use yet, as far as the writer knows.
    virtual NativeName fresh() = 0;

    bool unnamedFiles = true;

private:
    NativeFolder m_folder;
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

    // Opens a new empty file, open to this writer alone, on the file system
    // of `folder`: unnamed where it can be, otherwise under a temporary name
    // of `names`. On POSIX systems `mode` is its mode as the system's rules
    // for new files leave it. 0 or the error.
    NativeError create(const NativeFolder &folder, TemporaryNames &names, NativeMode mode = defaultNativeMode);
    // Open from create() until close().
    NativeHandle handle() const { return m_file.get(); }
    // The temporary name it stands under, or empty while it is unnamed or
    // once it has taken its name.
    const NativeName &temporaryName() const { return m_temporary; }
    // Closes the file; one that stands under a temporary name is found again
    // by it, so that many can wait without holding handles, while an unnamed
    // one must stay open until it has its name. 0 or the error.
    NativeError close();

    // Gives it what the file it is to replace keeps: on POSIX systems its
    // permissions and, where allowed, its owner; on Windows its attributes
    // and the permissions it has of its own. 0, or the error of what could
    // not be given.
    NativeError keepWhatReplacedKeeps(const ReplacedFile &replaced);
    // Takes the name in `folder` if nothing has it yet. 0, alreadyThere when
    // something has it, or another error.
    NativeError takeFreeName(const NativeFolder &folder, const NativeName &name, Rename rename = Rename::plain);
    // Takes the name in `folder` from the file that has it now, in one step.
    // 0 or the error.
    NativeError replace(const NativeFolder &folder, const NativeName &name, Rename rename = Rename::plain);

private:
    bool nameTemporarily();

    NativeFile m_file;
    TemporaryNames *m_names = nullptr;
    NativeName m_temporary; // while it stands under one
};

// Makes the names in the folder durable: what was renamed or linked there
// survives a power loss. A file system that offers no way to sync a folder
// has its names written by the time the rename returned. 0 or the error.
NativeError syncFolder(const NativeFolder &folder);

} // namespace test
