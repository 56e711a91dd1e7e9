#pragma once

#include "layoutscale.h"

#include <QRect>
#include <QSize>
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

    // Gives every caption of the window the room it needs, in the layout's
    // places: a label whose wrapped caption (in another language, or at a
    // font a little larger than the layout's) needs more lines than its
    // height holds widens until it fits, and a button until its caption
    // fits; a label that is no wider than its caption's widest word grows
    // taller. Call once the controls have their fonts and captions.
    static void fitCaptions(QWidget *window);

    // Widens the combo box to the right until each of `texts` (its items and
    // the texts it is given) shows whole in its box. Call once it has its
    // font.
    static void fitTexts(QComboBox *comboBox, const QStringList &texts);
    // Widens every section of the window that a control (widened by
    // fitTexts or fitCaptions) comes nearer to its right edge than the
    // layout's margin, and that its title does not fit, inner sections
    // first.
    void fitSections(QWidget *window) const;

    // Makes the control `width` wide, growing to the right. What stands to
    // its right on its rows moves along as far as it must to keep the
    // layout's gap, and every other control of the parent in that column or
    // beyond with it, so that the layout's columns stay aligned.
    static void widen(QWidget *control, int width);
    // How far the controls of `content` reach, to the right and down.
    static QSize extentOf(const QWidget *content);
    // A window's `size`, grown by as much as its content's extent grew from
    // `designed` to `fitted`: the layout's margins stay as they are.
    static QSize grownBy(const QSize &size, const QSize &designed, const QSize &fitted);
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
