#pragma once

#include "buttonsettings.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace test {

// What Generate Button would write for the main window's settings, shown as
// they change: the button code's lines, selectable and copyable, and below
// them what the check of a button finds in them, in its own words, and while
// a required field is empty, which, and that Generate Button writes nothing.
// Independent of the main window, as an About window is, and closed with it.
class ButtonCodeWindow : public QWidget
{
    Q_OBJECT

public:
    // Shows `settings`, which outlive the window.
    explicit ButtonCodeWindow(const ButtonSettings &settings);

    // Shows the settings as they are now.
    void refresh();

private:
    const ButtonSettings &m_settings;
    QPlainTextEdit *m_code = nullptr;
    QLabel *m_required = nullptr;
    QPlainTextEdit *m_findings = nullptr;
};

} // namespace test
