#pragma once

// What a user of any language must find in a window: every text whole, no
// control over another, and access keys that each reach one control.
#include <QStringList>

class QWidget;

namespace uitest {

// The visible texts of the window that do not show whole: a caption that
// needs more lines or more width than its control has, a section's title
// wider than the section, a combo box's text or list item wider than its
// box, a control reaching past its section's frame. Each as its control's
// name and the text.
QStringList cutTexts(const QWidget *window);

// The visible controls of the window that lie over one another, in pairs.
QStringList overlappingControls(const QWidget *window);

// The access keys given twice: in the menu bar, in one menu, or among the
// window's visible labels and buttons.
QStringList accessKeyClashes(const QWidget *window);

// Opens the window's menu of that object name with Alt and its access key
// and chooses its item of that object name by its own, in whatever
// language they are.
void chooseMenuItem(QWidget *window, const char *menu, const char *item);

} // namespace uitest
