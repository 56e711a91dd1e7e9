#include "fileservices.h"

#include "fileerror.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace test {

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &doing, const QString &path, QString reason)
{
    if (reason.endsWith(u'.'))
        reason.chop(1);
    const QString message = u"%1 “%2”: %3."_s.arg(doing, QDir::toNativeSeparators(path), reason);
    throw FileError(message, path, reason);
}

struct TextEncoding
{
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    qsizetype marksize = 0;
    qsizetype unitsize = 1;
    bool bigendian = false;
};

// The byte-order mark can only be judged once three bytes are there, or the
// file has ended.
TextEncoding detectencoding(const QByteArray &head)
{
    if (head.startsWith("\xEF\xBB\xBF"))
        return {QStringConverter::Utf8, 3, 1, false};
    if (head.startsWith("\xFF\xFE"))
        return {QStringConverter::Utf16LE, 2, 2, false};
    if (head.startsWith("\xFE\xFF"))
        return {QStringConverter::Utf16BE, 2, 2, true};
    return {};
}

// Finds where line `count` ends, working on the encoding's code units so that
// the bytes of a CR or LF are never mistaken inside another character.
class LineEndScanner
{
public:
    LineEndScanner(const TextEncoding &encoding, int count)
        : m_encoding(encoding)
        , m_pos(encoding.marksize)
        , m_wanted(count)
    { }

    // Scans whatever of `bytes` is new since the last call. Returns the offset
    // just past the wanted line end, or -1 while it has not been seen.
    qsizetype scan(const QByteArray &bytes)
    {
        if (m_wanted <= 0)
            return m_encoding.marksize;
        const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
        while (m_pos + m_encoding.unitsize <= bytes.size()) {
            const char16_t unit = codeunit(data + m_pos);
            m_pos += m_encoding.unitsize;
            const bool lineend = unit == u'\r' || (unit == u'\n' && !m_aftercr);
            m_aftercr = unit == u'\r';
            if (lineend && ++m_found == m_wanted)
                return m_pos;
        }
        return -1;
    }

private:
    char16_t codeunit(const unsigned char *at) const
    {
        if (m_encoding.unitsize == 1)
            return at[0];
        return m_encoding.bigendian ? char16_t(at[0] << 8 | at[1]) : char16_t(at[1] << 8 | at[0]);
    }

    TextEncoding m_encoding;
    qsizetype m_pos;
    int m_wanted;
    int m_found = 0;
    bool m_aftercr = false;
};

QStringList splitlines(const QString &text, int count)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size() && lines.size() < count; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size() && lines.size() < count)
        lines.append(text.sliced(start));
    return lines;
}

} // namespace

void writefile(const QString &path, const QByteArray &bytes)
{
    const QString doing = u"Could not save the file"_s;
    QSaveFile file(path);
    // Unbuffered: QFileDevice takes a short write while flushing its buffer
    // for success, and the commit would then keep a truncated file. Writing
    // directly, a short write shows, and asking for the rest surfaces the
    // system's reason (a full disk, a file-size limit).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(doing, path, file.errorString());
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            fail(doing, path, reason);
        }
        done += written;
    }
    if (!file.commit())
        fail(doing, path, file.errorString());
}

QStringList decodelines(const QByteArray &bytes, int count)
{
    const TextEncoding encoding = detectencoding(bytes);
    LineEndScanner scanner(encoding, count);
    qsizetype end = scanner.scan(bytes);
    if (end < 0)
        end = bytes.size();
    // The mark is already skipped; a second one is text and stays.
    QStringDecoder decoder(encoding.encoding,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(bytes).sliced(encoding.marksize, end - encoding.marksize));
    return splitlines(text, count);
}

QStringList readlines(const QString &path, int count)
{
    const QString doing = u"Could not read the file"_s;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        fail(doing, path, file.errorString());

    // A button file is a few hundred bytes: read a little first, then more
    // at a time while a line goes on.
    qsizetype chunk = 4 * 1024;
    QByteArray bytes;
    std::optional<LineEndScanner> scanner;
    for (;;) {
        const qsizetype before = bytes.size();
        bytes.resize(before + chunk);
        const qint64 got = file.read(bytes.data() + before, chunk);
        if (got < 0)
            fail(doing, path, file.errorString());
        bytes.resize(before + got);
        if (got == 0)
            break;
        chunk = std::min<qsizetype>(chunk * 2, 1024 * 1024);
        if (!scanner && bytes.size() >= 3)
            scanner.emplace(detectencoding(bytes), count);
        if (scanner && scanner->scan(bytes) >= 0)
            break;
    }
    return decodelines(bytes, count);
}

} // namespace test
