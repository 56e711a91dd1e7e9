#include "controlbuilder.h"

#include "listwords.h"
#include "sectionstyle.h"

#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace test {

ControlBuilder::ControlBuilder(const LayoutScale &scale)
    : m_scale(scale)
    , m_placeholder(std::make_unique<QCompleter>())
{ }

ControlBuilder::~ControlBuilder() = default;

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

void ControlBuilder::fitLabels(QWidget *window)
{
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            label->resize(label->width(), needed);
    }
}

int ControlBuilder::textRoom(const QComboBox *comboBox, int width)
{
    QStyleOptionComboBox option;
    option.initFrom(comboBox);
    option.editable = true;
    option.rect = QRect(0, 0, width, comboBox->height());
    const QRect field
        = comboBox->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, comboBox);
    // The box's line edit keeps a margin of 2 on each side of its text, and
    // the cursor after the text needs one more.
    return field.width() - 2 * 2 - 1;
}

void ControlBuilder::fitTexts(QComboBox *comboBox, const QStringList &texts)
{
    const QFontMetrics metrics(comboBox->font());
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    const int missing = widest - textRoom(comboBox, comboBox->width());
    if (missing > 0)
        comboBox->resize(comboBox->width() + missing, comboBox->height());
}

namespace {

// The sections of `parent`, and theirs, the innermost first.
QList<QGroupBox *> sectionsInnerFirst(QWidget *parent)
{
    QList<QGroupBox *> sections;
    const QList<QGroupBox *> children = parent->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly);
    for (QGroupBox *child : children)
        sections += sectionsInnerFirst(child) + QList<QGroupBox *>{child};
    return sections;
}

} // namespace

void ControlBuilder::fitSections(QWidget *window) const
{
    const int margin = m_scale.rect({0, 0, 8, 0}).width();
    const QList<QGroupBox *> sections = sectionsInnerFirst(window);
    for (QGroupBox *section : sections) {
        int needed = section->width();
        const QList<QWidget *> controls = section->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (const QWidget *control : controls)
            needed = std::max(needed, control->geometry().right() + 1 + margin);
        const int grown = needed - section->width();
        if (grown <= 0)
            continue;
        const QRect before = section->geometry();
        section->resize(needed, section->height());
        const QList<QWidget *> beside = section->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *other : beside) {
            const QRect at = other->geometry();
            if (other != section && at.left() > before.right() && at.top() <= before.bottom()
                && at.bottom() >= before.top())
                other->move(at.x() + grown, at.y());
        }
    }
}

QRadioButton *ControlBuilder::radio(QWidget *parent, const QString &name, const QString &caption,
                                    const QRect &base) const
{
    return place(new QRadioButton(caption, parent), name, base);
}

QLineEdit *ControlBuilder::textBox(QWidget *parent, const QString &name, const QRect &base) const
{
    return place(new QLineEdit(parent), name, base);
}

QComboBox *ControlBuilder::comboBox(QWidget *parent, const QString &name, const QRect &base,
                                    const QStringList &items) const
{
    auto *combo = place(new QComboBox(parent), name, base);
    // The field is the text in the box: typing neither adds to the list nor
    // completes to an item. An editable QComboBox builds a completer for a
    // line edit that has none; the builder's one placeholder spares that,
    // and leaves again.
    auto *edit = new QLineEdit(combo);
    edit->setCompleter(m_placeholder.get());
    combo->setLineEdit(edit);
    edit->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Each item shows in the user's language and holds the design's word.
    for (const QString &item : items)
        combo->addItem(shownWord(item), item);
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
