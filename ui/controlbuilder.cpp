#include "controlbuilder.h"

#include "listwords.h"
#include "sectionstyle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <limits>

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

namespace {

// The width at which the label's caption fits its height: the narrowest
// between its width and the caption on one line, found by halving.
int widthToFit(const QLabel *label)
{
    int fits = label->fontMetrics().horizontalAdvance(label->text()) + label->contentsMargins().left()
        + label->contentsMargins().right() + 2 * label->margin() + 2;
    int narrow = label->width();
    if (fits <= narrow || label->heightForWidth(fits) > label->height())
        return narrow;
    while (fits - narrow > 1) {
        const int middle = (narrow + fits) / 2;
        (label->heightForWidth(middle) <= label->height() ? fits : narrow) = middle;
    }
    return fits;
}

// The controls of a parent, from left to right, so that a column widens
// before the ones it pushes along.
template<class Control> QList<Control *> leftToRight(QWidget *window)
{
    QList<Control *> controls = window->findChildren<Control *>();
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget *a, const QWidget *b) {
        return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
    });
    return controls;
}

// Whether the control, at `place`, would lie over another control of its
// parent, or reach its section's frame.
bool crowded(const QWidget *control, const QRect &place)
{
    const QWidget *parent = control->parentWidget();
    if (qobject_cast<const QGroupBox *>(parent) && place.bottom() >= parent->height() - 2)
        return true;
    const QList<QWidget *> siblings = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::any_of(siblings.begin(), siblings.end(), [control, &place](const QWidget *other) {
        return other != control && !other->isWindow() && other->geometry().intersects(place);
    });
}

} // namespace

void ControlBuilder::fitCaptions(QWidget *window)
{
    for (QLabel *label : leftToRight<QLabel>(window)) {
        const int lines = label->heightForWidth(label->width());
        if (lines <= label->height())
            continue;
        // Down into free room, as the layout's own captions do; else wider.
        if (!crowded(label, QRect(label->pos(), QSize(label->width(), lines)))) {
            label->resize(label->width(), lines);
            continue;
        }
        widen(label, widthToFit(label));
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            label->resize(label->width(), needed);
    }
    for (QAbstractButton *button : leftToRight<QAbstractButton>(window)) {
        if (!qobject_cast<QGroupBox *>(button->parentWidget()) && !button->parentWidget()->isWindow())
            continue;
        widen(button, button->sizeHint().width());
    }
}

namespace {

bool sideBySide(const QRect &a, const QRect &b)
{
    return a.top() <= b.bottom() && a.bottom() >= b.top();
}

// Moves the control to the right, and with it what stands to its right on
// its rows and what starts in its column, once each.
void moveRight(QWidget *control, int shift, const QList<QWidget *> &siblings, QSet<QWidget *> &moved)
{
    if (moved.contains(control))
        return;
    moved.insert(control);
    const QRect before = control->geometry();
    control->move(before.x() + shift, before.y());
    for (QWidget *other : siblings) {
        const QRect at = other->geometry();
        if (at.left() == before.left() || (at.left() > before.right() && sideBySide(at, before)))
            moveRight(other, shift, siblings, moved);
    }
}

} // namespace

void ControlBuilder::widen(QWidget *control, int width)
{
    const QRect before = control->geometry();
    if (width <= before.width())
        return;
    control->resize(width, before.height());
    QList<QWidget *> siblings = control->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    siblings.removeIf([control](const QWidget *other) { return other == control || other->isWindow(); });
    QWidget *blocking = nullptr;
    for (QWidget *other : std::as_const(siblings)) {
        const QRect at = other->geometry();
        if (at.left() > before.right() && sideBySide(at, before) && (!blocking || at.left() < blocking->x()))
            blocking = other;
    }
    if (!blocking)
        return;
    const int gap = blocking->x() - before.right() - 1;
    const int shift = control->geometry().right() + 1 + gap - blocking->x();
    if (shift <= 0)
        return;
    QSet<QWidget *> moved{control};
    // Every control of the blocking one's column, and what stands beside it.
    for (QWidget *other : std::as_const(siblings)) {
        if (other->x() == blocking->x() || (other->x() > before.right() && sideBySide(other->geometry(), before)))
            moveRight(other, shift, siblings, moved);
    }
}

QSize ControlBuilder::extentOf(const QWidget *content)
{
    QSize extent;
    const QList<QWidget *> controls = content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *control : controls) {
        if (!control->isWindow())
            extent = extent.expandedTo(QSize(control->geometry().right() + 1, control->geometry().bottom() + 1));
    }
    return extent;
}

QSize ControlBuilder::grownBy(const QSize &size, const QSize &designed, const QSize &fitted)
{
    return size + (fitted - designed).expandedTo(QSize(0, 0));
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
        widen(comboBox, comboBox->width() + missing);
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
        // The title, after the frame's indent, and the margin beyond it.
        int needed = section->fontMetrics().horizontalAdvance(section->title()) + 2 * margin;
        const QList<QWidget *> controls = section->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (const QWidget *control : controls)
            needed = std::max(needed, control->geometry().right() + 1 + margin);
        widen(section, needed);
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
