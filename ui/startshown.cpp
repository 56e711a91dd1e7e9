#include "startshown.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace test {

StartShown::StartShown(QLineEdit *box, QWidget *holder)
    : QObject(box)
    , m_box(box)
{
    (holder ? holder : box)->installEventFilter(this);
}

bool StartShown::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // The user moves on to another control; a menu, a popup list or
        // another window takes the keyboard only for a while.
        switch (static_cast<QFocusEvent *>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason:
            m_box->setCursorPosition(0);
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace test
