#include "keyactivation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace test {

bool KeyActivation::eventFilter(QObject *watched, QEvent *event)
{
    // Qt asks the focused control whether it takes a key before it tries the
    // shortcuts: the window must be active by then.
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!key || !event->spontaneous() || !watched->isWidgetType() || QApplication::activeWindow())
        return false;
    QWidget *window = static_cast<QWidget *>(watched)->window();
    // Never a window that a dialog blocks, nor a menu, which Qt gives the
    // keys to by itself.
    const QWidget *modal = QApplication::activeModalWidget();
    if (window->isVisible() && window->windowType() != Qt::Popup && (!modal || modal == window))
        QApplication::setActiveWindow(window);
    return false;
}

} // namespace test
