/*
 * Carries names, bytes and error numbers between the program's Qt types and POSIX calls. Names go
 * through two opposite conversions, shownPath() to text and nativePath() back to bytes, which
 * share one rule: a byte that is no part of valid UTF-8 becomes the single unit escapeBase plus
 * that byte, from which nativePath() gets it back. Reading and writing start again after an
 * interrupting signal, so callers see only real failures.
 */
#include "nativefile.h"

#include <system_error>
#include <unistd.h>

namespace test {

bool NativeFile::valid() const
{
    return m_handle >= 0;
}

NativeError NativeFile::close()
{
    if (!valid())
        return 0;
    return ::close(release()) == 0 ? 0 : errno;
}

NativeError writeAll(NativeHandle file, QByteArrayView bytes)
{
    const char *at = bytes.data();
    qsizetype left = bytes.size();
    // write() may take fewer bytes than it was offered, so the loop moves on by what was taken and
    // offers the rest. Empty input makes no call.
    while (left > 0) {
        const ssize_t written = ::write(file, at, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        at += written;
        left -= written;
    }
    return 0;
}

// Returns 0 at the end of the file and -1 with errno set on failure. Fewer bytes than asked for is
// an ordinary result, not the end.
qsizetype readSome(NativeHandle file, char *into, qsizetype size)
{
    for (;;) {
        const ssize_t got = ::read(file, into, size_t(size));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

namespace {

constexpr char16_t escapeBase = 0xDC00;

// The length of the UTF-8 sequence at the start of `bytes`, or 0 where it is
// not a whole, shortest and valid one (no surrogate, nothing past U+10FFFF).
qsizetype sequenceAt(QByteArrayView bytes)
{
    const auto byte = [&bytes](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After some lead bytes the second byte has a narrower range. After ED it stops at 9F, so
        // ED B3 A9, which would spell U+DCE9, is refused and cannot pass for an escaped byte E9.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size is tested first, so a sequence cut off at the end of the name is not read past.
    if (bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (qsizetype at = 2; at < length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xBF)
            return 0;
    }
    return length;
}

bool isEscape(char16_t unit)
{
    return unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF;
}

} // namespace

NativeName nativePath(const QString &path)
{
    QByteArray bytes;
    qsizetype run = 0;
    for (qsizetype at = 0; at < path.size(); ++at) {
        // Half of a pair that stands alone: a byte that was not UTF-8.
        const char16_t unit = path.at(at).unicode();
        // A low surrogate after a high one belongs to a real character: U+1F480 is D83D DC80 and
        // must stay whole, while DCE9 alone turns back into byte E9.
        if (!isEscape(unit) || (at > 0 && path.at(at - 1).isHighSurrogate()))
            continue;
        bytes += QStringView(path).sliced(run, at - run).toUtf8();
        bytes += char(unit - escapeBase);
        run = at + 1;
    }
    // The first escape moves run to at least 1, so 0 means there was none.
    if (run == 0)
        return path.toUtf8();
    bytes += QStringView(path).sliced(run).toUtf8();
    return bytes;
}

QString shownPath(const NativeName &path)
{
    const QByteArrayView bytes(path);
    QString name;
    name.reserve(bytes.size());
    qsizetype run = 0; // where the UTF-8 not yet decoded begins
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = sequenceAt(bytes.sliced(at));
        if (length > 0) {
            at += length;
            continue;
        }
        name += QString::fromUtf8(bytes.sliced(run, at - run));
        name += QChar(char16_t(escapeBase + static_cast<unsigned char>(bytes[at])));
        run = ++at;
    }
    name += QString::fromUtf8(bytes.sliced(run));
    return name;
}

NativeName folderOf(const NativeName &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    // For "/a" the cut would leave an empty path, so the root is named outright.
    return slash == 0 ? NativeName("/") : path.left(slash);
}

NativeName nameOf(const NativeName &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QString reasonForError(NativeError error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error));
}

} // namespace test
