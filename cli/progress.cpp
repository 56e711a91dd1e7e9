#include "progress.h"

#include "say.h"

#include <QCoreApplication>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The texts of a batch's progress, in the user's language.
struct ProgressTexts
{
    Q_DECLARE_TR_FUNCTIONS(Progress)
};

// Rows between two looks at the clock, and how long the batch runs before
// its progress shows, and between two drawings, in milliseconds.
constexpr qint64 rowsPerLook = 256;
constexpr qint64 quietTime = 1000;
constexpr qint64 drawTime = 250;

} // namespace

Progress::Progress(std::FILE *err, Terminal terminal)
    : m_err(err)
    , m_terminal(terminal)
{
    m_clock.start();
}

Progress::~Progress()
{
    if (m_lastDraw >= 0)
        clear();
}

void Progress::begin(const QString &what, qint64 total)
{
    m_what = what;
    m_total = total;
    m_done = 0;
    m_nextLook = 0;
}

void Progress::look(qint64 done)
{
    m_nextLook = done + rowsPerLook;
    if (!m_terminal.shown)
        return;
    const qint64 now = m_clock.elapsed();
    if (now < quietTime || (m_lastDraw >= 0 && now - m_lastDraw < drawTime))
        return;
    draw(done, QString());
    m_lastDraw = now;
}

void Progress::end()
{
    // Where it showed at all: a batch that ends within its first second
    // shows none.
    if (m_terminal.shown && m_lastDraw >= 0)
        draw(m_total ? m_total : m_done, ProgressTexts::tr(", done."));
    m_lastDraw = -1;
}

void Progress::stopped(qint64 done)
{
    if (m_terminal.shown && m_lastDraw >= 0)
        draw(done, ProgressTexts::tr(", stopped."));
    m_lastDraw = -1;
}

void Progress::draw(qint64 done, const QString &ending)
{
    const QString count = m_total ? u"%1% (%2/%3)"_s.arg(done * 100 / m_total, 3).arg(done).arg(m_total)
                                  : ProgressTexts::tr("%1 row(s)", nullptr, formFor(done)).arg(done);
    const QString line = u"%1: %2%3"_s.arg(m_what, count, ending);
    // Back to the start of the line, and what the line held before goes: by
    // the escape code that clears to the line's end, or on a dumb terminal
    // by blanks over what is longer than the new line.
    QByteArray bytes = '\r' + streamText(line);
    if (m_terminal.escapes)
        bytes += "\033[K";
    else if (m_drawnLength > line.size())
        bytes += QByteArray(m_drawnLength - line.size(), ' ') + '\r' + streamText(line);
    m_drawnLength = line.size();
    if (!ending.isEmpty()) {
        bytes += '\n';
        m_drawnLength = 0;
    }
    writeStream(m_err, bytes);
    std::fflush(m_err);
}

void Progress::clear()
{
    writeStream(m_err, m_terminal.escapes ? QByteArray("\r\033[K") : '\r' + QByteArray(m_drawnLength, ' ') + '\r');
    m_drawnLength = 0;
}

void Progress::say(const QString &line)
{
    if (m_lastDraw >= 0) {
        clear();
        // Drawn again at the next look.
        m_lastDraw = 0;
        m_nextLook = m_done;
    }
    test::say(m_err, line);
}

} // namespace test
