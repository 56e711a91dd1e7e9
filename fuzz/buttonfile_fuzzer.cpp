// libFuzzer target for the button-file reader: any bytes, any length.
//
// Checks, beyond the sanitizers' own: the reader from a file and the one over
// bytes in memory agree; no line holds a line end and no more than 27 are read;
// the lines never touch stop; and the file written for what was read reads
// back as the same record.
#include "buttonfile.h"
#include "fileerror.h"
#include "textreader.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

using namespace test;

namespace {

// A file in memory that the reader opens by path.
class MemoryFile
{
public:
    explicit MemoryFile(const char *name)
        : m_fd(memfd_create(name, 0))
        , m_path(QStringLiteral("/proc/self/fd/%1").arg(m_fd))
    {
        if (m_fd < 0)
            std::abort();
    }

    const QString &write(const char *data, size_t size)
    {
        if (ftruncate(m_fd, 0) != 0 || (size > 0 && pwrite(m_fd, data, size, 0) != ssize_t(size)))
            std::abort();
        return m_path;
    }

private:
    int m_fd;
    QString m_path;
};

void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static MemoryFile input("button");
    const auto *bytes = reinterpret_cast<const char *>(data);

    QStringList lines;
    try {
        lines = readLines(input.write(bytes, size), 27);
    } catch (const FileError &) {
        // Only a file past the limit is refused.
        require(qsizetype(size) > maxTextBytes);
        return 0;
    }
    require(lines == decodeLines(QByteArray::fromRawData(bytes, qsizetype(size)), 27));
    require(lines.size() <= 27);
    for (const QString &line : lines)
        require(!line.contains(u'\r') && !line.contains(u'\n'));

    ButtonSettings loaded;
    loaded.stop = QStringLiteral("kept");
    assignLines(lines, loaded);
    require(loaded.stop == QStringLiteral("kept"));

    // Text that is not valid Unicode (a lone UTF-16 surrogate) cannot survive
    // UTF-8, and a first field that begins with U+FEFF is written as the bytes
    // of a byte-order mark, which reading skips; everything else must survive.
    const bool bomLike = !lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF));
    const bool valid = std::all_of(lines.begin(), lines.end(), [](const QString &line) { return line.isValidUtf16(); });
    if (valid && !bomLike) {
        ButtonSettings reloaded;
        reloaded.stop = loaded.stop;
        assignLines(decodeLines(buttonFile(loaded), 27), reloaded);
        require(reloaded == loaded);
    }
    return 0;
}
