#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace uitest {

// The desktop's associations of file types with applications, for this test
// process alone: a stand-in viewer is the one application, set up for the
// given types and no others. It records the arguments it was given, one per line after
// their count, and stays open with a window of its own titled "Stand-in
// viewer", as a viewer does, until released. Must exist
// before anything asks the desktop about applications: the desktop's library
// reads where the associations live only once.
class StandInViewer
{
public:
    explicit StandInViewer(const QStringList &types);
    StandInViewer(const StandInViewer &) = delete;
    StandInViewer &operator=(const StandInViewer &) = delete;

    // What the last start was given, once it has run (empty after 10 s).
    QStringList recorded() const;
    bool started() const;
    // Whether a viewer started is still open.
    bool running() const;
    // Lets every viewer started so far end, and forgets what they recorded.
    void clear();

private:
    QTemporaryDir m_root;
    QString m_record;
    QString m_release;
};

} // namespace uitest
