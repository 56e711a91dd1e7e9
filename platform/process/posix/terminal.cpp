/*
 * Answers what a stream can show and turns text into bytes for it. Terminals, pipes and files are
 * all written the same way, through the stream's own buffer.
 */
#include "terminal.h"

#include <QByteArray>

#include <unistd.h>

namespace test {

Terminal terminalOf(std::FILE *stream)
{
    Terminal terminal;
    terminal.shown = ::isatty(::fileno(stream)) == 1;
    const QByteArray type = qgetenv("TERM");
    terminal.escapes = terminal.shown && !type.isEmpty() && type != "dumb";
    return terminal;
}

QByteArray streamText(const QString &text)
{
    return text.toLocal8Bit();
}

bool writeStream(std::FILE *stream, QByteArrayView bytes)
{
    return std::fwrite(bytes.data(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
}

} // namespace test
