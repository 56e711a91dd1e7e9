#pragma once

#include "layoutscale.h"

#include <QRect>
#include <QString>
#include <QStringList>

class QComboBox;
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
    explicit ControlBuilder(const LayoutScale &scale)
        : m_scale(scale)
    { }

    QGroupBox *section(QWidget *parent, const QString &name, const QString &caption, const QRect &base) const;
    QLabel *label(QWidget *parent, const QString &name, const QString &caption, const QRect &base) const;
    QRadioButton *radio(QWidget *parent, const QString &name, const QString &caption, const QRect &base) const;
    QLineEdit *textbox(QWidget *parent, const QString &name, const QRect &base) const;
    QComboBox *combobox(QWidget *parent, const QString &name, const QRect &base, const QStringList &items) const;
    QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QRect &base) const;

    // Makes every label of the window tall enough for its wrapped caption, so
    // that a font a little larger than the layout's never cuts a line off.
    // Call once the labels have their fonts.
    static void fitlabels(QWidget *window);

    // The toolkit's default text box size.
    static QRect textboxat(int x, int y) { return {x, y, 100, 20}; }

private:
    template<class Control> Control *place(Control *control, const QString &name, const QRect &base) const;

    LayoutScale m_scale;
};

} // namespace test
