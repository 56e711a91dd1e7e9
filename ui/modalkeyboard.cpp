#include "modalkeyboard.h"

#include <QApplication>
#include <QWindow>

namespace test {

ModalKeyboard::ModalKeyboard(QWidget *dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &ModalKeyboard::focused);
}

void ModalKeyboard::focused(QWindow *window)
{
    // Only a window of this program that the dialog blocks: no focused
    // window means another application's has the keyboard.
    if (!window || !m_dialog || !m_dialog->isVisible() || window == m_dialog->windowHandle()
        || QApplication::activeModalWidget() != m_dialog)
        return;
    m_dialog->activateWindow();
}

} // namespace test
