#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QWindow;

namespace test {

// Keeps the keyboard with a modal dialog for as long as it is open. A
// display server may give the keyboard to a window that the dialog blocks,
// where it goes nowhere: a Wayland compositor that honours a request to
// activate the window under the dialog, made before the dialog came up (the
// file dialog, when Qt's question in it closed), and handled after. The
// dialog then asks for the keyboard back. A window of another application
// that takes the keyboard keeps it.
class ModalKeyboard : public QObject
{
public:
    explicit ModalKeyboard(QWidget *dialog);

private:
    void focused(QWindow *window);

    QPointer<QWidget> m_dialog;
};

} // namespace test
