#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QMimeData;

namespace test {

// Where the toolkit's clipboard forgets the data the program gave it without
// freeing it (Qt 6.4's on Wayland, DisplayServer::forgetsClipboardData()),
// this frees each once the clipboard holds it no more, and when it ends gives
// up what the clipboard and the selection hold of the program's: nobody can
// paste from a Wayland client that has ended. Elsewhere it does nothing.
class ClipboardCare : public QObject
{
public:
    explicit ClipboardCare(QObject *parent);
    ~ClipboardCare() override;

private:
    void sweep();

    bool m_caring = false;
    QList<QPointer<QMimeData>> m_given;
};

} // namespace test
