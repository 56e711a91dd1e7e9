#include "controlbuilder.h"

#include "sectionstyle.h"

#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace test {

template<class Control> Control *ControlBuilder::place(Control *control, const QString &name, const QRect &base) const
{
    control->setObjectName(name);
    control->setGeometry(m_scale.rect(base));
    return control;
}

QGroupBox *ControlBuilder::section(QWidget *parent, const QString &name, const QString &caption,
                                   const QRect &base) const
{
    auto *section = place(new QGroupBox(caption, parent), name, base);
    section->setFocusPolicy(Qt::NoFocus);
    section->setStyle(SectionStyle::instance());
    return section;
}

QLabel *ControlBuilder::label(QWidget *parent, const QString &name, const QString &caption, const QRect &base) const
{
    auto *label = place(new QLabel(caption, parent), name, base);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void ControlBuilder::fitlabels(QWidget *window)
{
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            label->resize(label->width(), needed);
    }
}

QRadioButton *ControlBuilder::radio(QWidget *parent, const QString &name, const QString &caption,
                                    const QRect &base) const
{
    return place(new QRadioButton(caption, parent), name, base);
}

QLineEdit *ControlBuilder::textbox(QWidget *parent, const QString &name, const QRect &base) const
{
    return place(new QLineEdit(parent), name, base);
}

QComboBox *ControlBuilder::combobox(QWidget *parent, const QString &name, const QRect &base,
                                    const QStringList &items) const
{
    auto *combo = place(new QComboBox(parent), name, base);
    // The field is the text in the box: typing neither adds to the list nor
    // completes to an item. An editable QComboBox builds a completer for a
    // line edit that has none; a placeholder spares that, then goes.
    auto *edit = new QLineEdit(combo);
    const QPointer<QCompleter> placeholder = new QCompleter(edit);
    edit->setCompleter(placeholder);
    combo->setLineEdit(edit);
    edit->setCompleter(nullptr); // may delete it, as its owner
    delete placeholder;
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    // When its text is left (Tab, Enter, a click elsewhere), an editable
    // QComboBox selects the item that matches the typed text and reports it
    // as a pick. Here typing only types: a pick is a choice from the list or
    // by the arrow keys.
    QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
    return combo;
}

QPushButton *ControlBuilder::button(QWidget *parent, const QString &name, const QString &caption,
                                    const QRect &base) const
{
    auto *button = place(new QPushButton(caption, parent), name, base);
    button->setAutoDefault(false);
    return button;
}

} // namespace test
