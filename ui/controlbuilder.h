#pragma once

#include "layoutscale.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class QCompleter;
class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace test {

// Creates the windows' controls at their given places: each gets its name, its
// caption or items, and its rectangle in base units, scaled to the font.
class ControlBuilder
{
public:
    explicit ControlBuilder(const LayoutScale &scale);
    ~ControlBuilder();
    ControlBuilder(const ControlBuilder &) = delete;
    ControlBuilder &operator=(const ControlBuilder &) = delete;

    const LayoutScale &scale() const { return m_scale; }

    QGroupBox *section(QWidget *parent, const QString &name, const QString &caption, const QRect &base) const;
    QLabel *label(QWidget *parent, const QString &name, const QString &caption, const QRect &base) const;
    QRadioButton *radio(QWidget *parent, const QString &name, const QString &caption, const QRect &base) const;
    QLineEdit *textBox(QWidget *parent, const QString &name, const QRect &base) const;
    // The items are the values of the list's setting, each shown as
    // shownWord() shows it and holding the value as its data.
    QComboBox *comboBox(QWidget *parent, const QString &name, const QRect &base, const QStringList &items) const;
    QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QRect &base) const;

    // Makes every label of the window tall enough for its wrapped caption, so
    // that a font a little larger than the layout's never cuts a line off.
    // Call once the labels have their fonts.
    static void fitLabels(QWidget *window);

    // Widens the combo box to the right until each of `texts` (its items and
    // the texts it is given) shows whole in its box. Call once it has its
    // font.
    static void fitTexts(QComboBox *comboBox, const QStringList &texts);
    // Widens every section of the window that a control (widened by
    // fitTexts) comes nearer to its right edge than the layout's margin,
    // inner sections first; the sections to its right in the same row move
    // along by as much.
    void fitSections(QWidget *window) const;
    // The room that an editable combo box of that width leaves its text.
    static int textRoom(const QComboBox *comboBox, int width);

    // The toolkit's default text box size.
    static QRect textBoxAt(int x, int y) { return {x, y, 100, 20}; }

private:
    template<class Control> Control *place(Control *control, const QString &name, const QRect &base) const;

    LayoutScale m_scale;
    // Stands in for a combo box's completer while it is made (see comboBox).
    std::unique_ptr<QCompleter> m_placeholder;
};

} // namespace test
