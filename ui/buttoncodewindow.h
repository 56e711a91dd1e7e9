#pragma once

#include "buttoncheck.h"
#include "buttonsettings.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace test {

class ButtonCodeView;

// What Generate Button would write for the main window's settings, shown as
// they change: the button code's lines as written, selectable and copyable,
// and below them what the check of a button finds in them, and while a
// required field is empty, which, and that Generate Button writes nothing.
// Fields are named as `names` names them: the main window's labels.
// Independent of the main window, as an About window is, and closed with it;
// Escape closes it.
class ButtonCodeWindow : public QWidget
{
    Q_OBJECT

public:
    // Shows `settings`, which outlive the window.
    ButtonCodeWindow(const ButtonSettings &settings, FieldNames names);

    // Shows the settings as they are now.
    void refresh();

    // Puts the window beside `main`, on the right where the screen has room
    // for it, else on the left, else at the screen's right edge; the display
    // server may place it otherwise (a Wayland compositor always does).
    void placeBeside(const QWidget *main);

private:
    const ButtonSettings &m_settings;
    FieldNames m_names;
    ButtonCodeView *m_code = nullptr;
    QLabel *m_required = nullptr;
    QPlainTextEdit *m_findings = nullptr;
};

} // namespace test
