#pragma once

#include "focusreturn.h"

#include <QObject>

#include <memory>

namespace test {

// Hands the keyboard back to a dialog after each box that Qt's own code opens
// over it ("File not found", "... already exists. Do you want to replace
// it?") closes, as FocusReturn does after the program's own dialogs: such a
// box belongs to the dialog, so no FocusReturn of the program's sees it.
class BoxFocusReturn : public QObject
{
public:
    explicit BoxFocusReturn(QWidget *dialog);
    ~BoxFocusReturn() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_dialog;
    // While a box is up: the keyboard to hand back when it closes.
    std::unique_ptr<FocusReturn> m_keyboard;
};

} // namespace test
