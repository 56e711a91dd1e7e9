#include "progress.h"

#include "say.h"

namespace test {

using namespace Qt::StringLiterals;

namespace {

// Rows between two looks at the clock, and how long the batch runs before
// its progress shows, and between two drawings, in milliseconds.
constexpr qint64 rowsperlook = 256;
constexpr qint64 quiettime = 1000;
constexpr qint64 drawtime = 250;

} // namespace

Progress::Progress(std::FILE *err, bool shown)
    : m_err(err)
    , m_shown(shown)
{
    m_clock.start();
}

Progress::~Progress()
{
    if (m_lastdraw >= 0)
        std::fputs("\r\033[K", m_err);
}

void Progress::begin(const QString &what, qint64 total)
{
    m_what = what;
    m_total = total;
    m_done = 0;
    m_nextlook = 0;
}

void Progress::look(qint64 done)
{
    m_done = done;
    m_nextlook = done + rowsperlook;
    if (!m_shown)
        return;
    const qint64 now = m_clock.elapsed();
    if (now < quiettime || (m_lastdraw >= 0 && now - m_lastdraw < drawtime))
        return;
    draw(done, false);
    m_lastdraw = now;
}

void Progress::end()
{
    // Where it showed at all: a batch that ends within its first second
    // shows none.
    if (m_shown && m_lastdraw >= 0)
        draw(m_total ? m_total : m_done, true);
    m_lastdraw = -1;
}

void Progress::draw(qint64 done, bool last)
{
    const QString count
        = m_total ? u"%1% (%2/%3)"_s.arg(done * 100 / m_total, 3).arg(done).arg(m_total) : u"%1 rows"_s.arg(done);
    // Back to the start of the line, and what the line held before goes.
    const QByteArray line = (u"\r%1: %2%3"_s.arg(m_what, count, last ? u", done."_s : QString())).toLocal8Bit()
        + "\033[K" + (last ? "\n" : "");
    std::fwrite(line.constData(), 1, size_t(line.size()), m_err);
    std::fflush(m_err);
}

void Progress::say(const QString &line)
{
    if (m_lastdraw >= 0) {
        std::fputs("\r\033[K", m_err);
        // Drawn again at the next look.
        m_lastdraw = 0;
        m_nextlook = m_done;
    }
    test::say(m_err, line);
}

} // namespace test
