#pragma once

#include <QObject>

class QLineEdit;
class QWidget;

namespace test {

// Makes a box show the start of its text whenever the keyboard leaves it for
// another control, as every box shows its text when the window opens: a
// text longer than the box is read from its start, not from where typing
// ended. A menu or a dialog that takes the keyboard for a moment leaves the
// box as it was.
class StartShown : public QObject
{
public:
    // `holder` is the control that has the keyboard for the box, where that
    // is not the box itself: an editable combo box for its line edit.
    explicit StartShown(QLineEdit *box, QWidget *holder = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_box;
};

} // namespace test
