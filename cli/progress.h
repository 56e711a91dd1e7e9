#pragma once

#include "terminal.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

namespace test {

// What a batch tells while it runs, where its messages go: its progress,
// only on a terminal, as git shows it ("Writing button code files:  45%
// (45000/100000)", the line rewritten in place, a few times a second at most
// and only once the batch has run for about a second, ended with ", done."
// or, where the batch stopped, with how far it got and ", stopped."), and
// its messages, each on a line of its own with the progress cleared first.
class Progress
{
public:
    // Shows progress in `err` where `terminal` shows it, redrawn by escape
    // codes where it takes them and by blanks elsewhere.
    Progress(std::FILE *err, Terminal terminal);
    // A line of progress still on screen goes, so that what follows (an
    // error that stopped the batch) starts a line of its own.
    ~Progress();
    Progress(const Progress &) = delete;
    Progress &operator=(const Progress &) = delete;

    // A step of the batch begins: what it does, and how many rows it has
    // (0 while that is not known).
    void begin(const QString &what, qint64 total);
    // `done` rows of the step are done. Mostly one comparison: the clock is
    // read only every few hundred rows.
    void advance(qint64 done)
    {
        m_done = done;
        if (done >= m_nextLook)
            look(done);
    }
    // The step has ended; where its line was shown, it ends with ", done.".
    void end();
    // The step stopped after `done` of its rows; where its line was shown,
    // it says so.
    void stopped(qint64 done);

    // A line of its own.
    void say(const QString &line);

private:
    void look(qint64 done);
    void draw(qint64 done, const QString &ending);
    void clear();

    std::FILE *m_err;
    Terminal m_terminal;
    QElapsedTimer m_clock; // since the batch began
    qint64 m_lastDraw = -1; // when the line was last drawn, in ms; -1 while it is not on screen
    qint64 m_drawnLength = 0; // the characters of the line on screen
    qint64 m_nextLook = 0;
    qint64 m_done = 0;
    QString m_what;
    qint64 m_total = 0;
};

} // namespace test
