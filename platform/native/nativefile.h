#pragma once

#include "nativetypes.h"

#include <QByteArrayView>
#include <QString>

namespace test {

// What the platform's services share of the system's own file calls, on
// the system's own types (nativetypes.h, beside each system's sources): a
// file or folder open for those calls that closes when it goes, writing and
// reading it, fresh names, paths as the system takes them and back, and the
// system's words for an error.

// A file or folder open for the system's calls, closed when it goes.
class NativeFile
{
public:
    NativeFile() = default;
    explicit NativeFile(NativeHandle handle)
        : m_handle(handle)
    { }
    ~NativeFile();
    NativeFile(NativeFile &&other) noexcept
        : m_handle(other.release())
    { }
    NativeFile &operator=(NativeFile &&other) noexcept;
    NativeFile(const NativeFile &) = delete;
    NativeFile &operator=(const NativeFile &) = delete;

    NativeHandle get() const { return m_handle; }
    bool valid() const;
    NativeHandle release();
    // Closes now; the error of a failed close, or 0.
    NativeError close();

private:
    NativeHandle m_handle = noNativeHandle;
};

// Writes all of `bytes` where the file is, going on after a short write or
// an interruption. 0, or the error.
NativeError writeAll(NativeHandle file, QByteArrayView bytes);

// Reads up to `size` bytes, going on after an interruption: the number read
// (0 at the end), or -1 with the system's last error set.
qsizetype readSome(NativeHandle file, char *into, qsizetype size);

// `stem` followed by six random letters and digits: a name that no other
// writer picks at the same moment.
NativeName randomName(const NativeName &stem);

// A path as the system's calls take it, and back again for messages: on
// POSIX systems the name's bytes, which need not be UTF-8 (each byte that is
// no part of UTF-8 stands in the text as U+DC80 to U+DCFF, as Python keeps
// it); on Windows the absolute wide path, with the prefix that lets it be
// longer than 260 characters.
NativeName nativePath(const QString &path);
QString shownPath(const NativeName &path);

// The folder that holds what `path` names, and its name in that folder.
NativeName folderOf(const NativeName &path);
NativeName nameOf(const NativeName &path);

// The system's words for an error ("Permission denied", "Access is denied"),
// without a closing full stop.
QString reasonForError(NativeError error);

} // namespace test
