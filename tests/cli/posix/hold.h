#pragma once

#include <QString>

namespace testsupport {

// A place where the library of file calls holds quorvane-code until the test
// lets it go: a FIFO that the library's WAIT "@FIFO" names (tests/shim). The
// test learns that the program has come there, does what it must while the
// program waits, and lets it go on; no clock decides either.
class Hold
{
public:
    // Makes the FIFO at `path`.
    explicit Hold(const QString &path);
    // Lets the program go, if it is held.
    ~Hold();
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;

    // The library's setting for this hold: "@" and the FIFO's path.
    QString wait() const;
    // Waits until the program is held here; false if it has not come within
    // `patience` milliseconds.
    bool reached(int patience = 60000);
    // Lets the program go on, and holds it no more, here or when it comes
    // here again.
    void release();

private:
    QString m_path;
    int m_fifo = -1;
};

} // namespace testsupport
