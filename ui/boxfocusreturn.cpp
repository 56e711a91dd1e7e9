#include "boxfocusreturn.h"

#include <QChildEvent>
#include <QDialog>

namespace test {

BoxFocusReturn::BoxFocusReturn(QWidget *dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
    dialog->installEventFilter(this);
}

BoxFocusReturn::~BoxFocusReturn() = default;

bool BoxFocusReturn::eventFilter(QObject *watched, QEvent *event)
{
    // A box is polished before it is first shown; only then is it a whole
    // dialog that can be told from the dialog's other children. The program
    // names its own reports, which hand the keyboard back themselves.
    if (watched == m_dialog && event->type() == QEvent::ChildPolished) {
        auto *box = qobject_cast<QDialog *>(static_cast<QChildEvent *>(event)->child());
        if (box && box->isWindow() && box->objectName().isEmpty())
            box->installEventFilter(this);
        return false;
    }
    if (watched != m_dialog && event->type() == QEvent::Show)
        m_keyboard = std::make_unique<FocusReturn>();
    else if (watched != m_dialog && event->type() == QEvent::Hide)
        m_keyboard.reset();
    return false;
}

} // namespace test
