#include "textreader.h"

#include "fileerror.h"
#include "readablefile.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The texts of reading a text file, in the user's language.
struct TextTexts
{
    Q_DECLARE_TR_FUNCTIONS(TextReader)
};

struct TextEncoding
{
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    qsizetype markSize = 0;
    qsizetype unitSize = 1;
    bool bigendian = false;
};

// The byte-order mark can only be judged once three bytes are there, or the
// file has ended.
TextEncoding detectEncoding(const QByteArray &head)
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
        , m_pos(encoding.markSize)
        , m_wanted(count)
    { }

    // Scans whatever of `bytes` is new since the last call. Returns the offset
    // just past the wanted line end, or -1 while it has not been seen.
    qsizetype scan(const QByteArray &bytes)
    {
        if (m_wanted <= 0)
            return m_encoding.markSize;
        const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
        while (m_pos + m_encoding.unitSize <= bytes.size()) {
            const char16_t unit = codeUnit(data + m_pos);
            m_pos += m_encoding.unitSize;
            const bool lineEnd = unit == u'\r' || (unit == u'\n' && !m_afterCr);
            m_afterCr = unit == u'\r';
            if (lineEnd && ++m_found == m_wanted)
                return m_pos;
        }
        return -1;
    }

private:
    char16_t codeUnit(const unsigned char *at) const
    {
        if (m_encoding.unitSize == 1)
            return at[0];
        return m_encoding.bigendian ? char16_t(at[0] << 8 | at[1]) : char16_t(at[1] << 8 | at[0]);
    }

    TextEncoding m_encoding;
    qsizetype m_pos;
    int m_wanted;
    int m_found = 0;
    bool m_afterCr = false;
};

QStringList splitLines(const QString &text, int count)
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

QStringList decodeLines(const QByteArray &bytes, int count)
{
    const TextEncoding encoding = detectEncoding(bytes);
    LineEndScanner scanner(encoding, count);
    qsizetype end = scanner.scan(bytes);
    if (end < 0)
        end = bytes.size();
    // The mark is already skipped; a second one is text and stays.
    QStringDecoder decoder(encoding.encoding,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(bytes).sliced(encoding.markSize, end - encoding.markSize));
    return splitLines(text, count);
}

QStringList readLines(const QString &path, int count)
{
    ReadableFile file(path);
    // A text file of a few lines is a few hundred bytes: read a little first,
    // then more at a time while a line goes on, never past the limit.
    qsizetype chunk = 4 * 1024;
    QByteArray bytes;
    std::optional<LineEndScanner> scanner;
    for (;;) {
        const qsizetype before = bytes.size();
        const qsizetype wanted = std::min(chunk, maxTextBytes + 1 - before);
        bytes.resize(before + wanted);
        const qsizetype got = file.read(bytes.data() + before, wanted);
        bytes.resize(before + got);
        if (got == 0)
            break;
        chunk = std::min<qsizetype>(chunk * 2, 256 * 1024);
        if (!scanner && bytes.size() >= 3)
            scanner.emplace(detectEncoding(bytes), count);
        if (scanner && scanner->scan(bytes) >= 0)
            break;
        if (bytes.size() > maxTextBytes)
            failFile(FileTask::readFile, path,
                     TextTexts::tr("it holds more than 1 MiB before the end of line %1").arg(count));
    }
    return decodeLines(bytes, count);
}

} // namespace test
