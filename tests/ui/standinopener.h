#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace uitest {

// A stand-in xdg-open, first on PATH while this object lives, that records
// the arguments it was given, one per line after their count, and runs
// nothing.
class StandInOpener
{
public:
    StandInOpener();
    ~StandInOpener();
    StandInOpener(const StandInOpener &) = delete;
    StandInOpener &operator=(const StandInOpener &) = delete;

    // What the last start was given, once it has run (empty after 10 s).
    QStringList recorded() const;
    bool started() const;
    void clear();

private:
    QTemporaryDir m_bin;
    QString m_record;
    QByteArray m_savedpath;
};

} // namespace uitest
