/*
 * Checks a window on screen for texts cut off, controls lying over one another and access keys
 * given twice, and chooses a menu item by the keys in its captions. The three checks walk the
 * widget tree and return one string per finding, so an empty list means that none was found.
 * Hidden controls are passed over, though closed menus are read, so the window has to be shown and
 * laid out first.
 */
#include "windowtexts.h"

#include "uitest.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace uitest {

namespace {

// The control's text as a user reads it, or empty for one without text.
QString captionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *section = qobject_cast<const QGroupBox *>(control))
        return section->title();
    return {};
}

// The letter after a single "&" of a caption, in capitals, or none.
QChar accessKeyOf(const QString &text)
{
    // Stops before the last character, so an "&" at the very end gives no key. In "A && &b" the
    // first two "&" are passed over together as a literal one, and the next gives B.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&')
            ++i;
        else
            return text[i + 1].toUpper();
    }
    return {};
}

// The controls the checks look at: those a user sees, with a name, and not
// the inner parts of a text area.
bool looked(const QWidget *control)
{
    // The two parent tests leave out a text area's viewport and what lies directly in that
    // viewport. The second reads the parent's parent, so `control` must have a parent; a widget
    // that findChildren() returns has one.
    return control->isVisible() && !control->objectName().isEmpty()
        && !qobject_cast<const QAbstractScrollArea *>(control->parentWidget())
        && !qobject_cast<const QAbstractScrollArea *>(control->parentWidget()->parentWidget());
}

void addClashes(QStringList &clashes, const QString &where, const QStringList &captions)
{
    // Sorted by key, so clashes come out in the order of their letters. "&Open" and "&Options"
    // both land under O and give a single entry that names both; captions without a key drop out
    // here.
    QMap<QChar, QStringList> byKey;
    for (const QString &caption : captions) {
        const QChar key = accessKeyOf(caption);
        if (!key.isNull())
            byKey[key].append(QStringLiteral("“%1”").arg(caption));
    }
    for (auto key = byKey.begin(); key != byKey.end(); ++key) {
        if (key.value().size() > 1)
            clashes.append(
                QStringLiteral("%1: %2 in %3").arg(where, key.key(), key.value().join(QStringLiteral(", "))));
    }
}

QStringList actionTexts(const QWidget *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

Qt::Key keyOf(const QString &caption)
{
    const QChar key = accessKeyOf(caption);
    if (key.isNull())
        qFatal("“%s” has no access key", qPrintable(caption));
    // Qt's codes for the letters A to Z are their Unicode values in capitals, which accessKeyOf()
    // gives: "&open" becomes 0x4F, Qt::Key_O.
    return Qt::Key(key.unicode());
}

} // namespace

QStringList cutTexts(const QWidget *window)
{
    QStringList cut;
    const auto check = [&cut](const QWidget *control, bool fits, const QString &text) {
        if (!fits)
            cut.append(QStringLiteral("%1 “%2”").arg(control->objectName(), text));
    };
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!looked(control))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            if (label->text().isEmpty())
                continue;
            // Wrapped text is measured by the height it needs at its present width, text on one
            // line by the width it asks for.
            if (label->wordWrap())
                check(label, label->heightForWidth(label->width()) <= label->height(), label->text());
            else
                check(label, label->sizeHint().width() <= label->width(), label->text());
        } else if (const auto *combo = qobject_cast<const QComboBox *>(control)) {
            if (!combo->lineEdit())
                continue;
            // The room of the box's line edit, as it is laid out on screen.
            const int room = combo->lineEdit()->width() - 2 * 2 - 1;
            // The text now in an editable box need not be one of its items, so it is measured too.
            // A box gives one entry for each text that is too wide.
            QStringList texts{combo->currentText()};
            for (int i = 0; i < combo->count(); ++i)
                texts.append(combo->itemText(i));
            for (const QString &text : std::as_const(texts))
                check(combo, combo->fontMetrics().horizontalAdvance(text) <= room, text);
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
            check(button, button->sizeHint().width() <= button->width(), button->text());
        } else if (const auto *section = qobject_cast<const QGroupBox *>(control)) {
            check(section, section->fontMetrics().horizontalAdvance(section->title()) < section->width(),
                  section->title());
        }
        // Inside its section, clear of the frame on the right and below.
        if (const auto *section = qobject_cast<const QGroupBox *>(control->parentWidget())) {
            // Counted from the section's top. For a label this is where its text ends, not its
            // widget: text 40 high at y 100 ends at 139, which is reported in a section 140 high
            // and passes in one 141 high.
            int bottom = control->geometry().bottom();
            if (const auto *label = qobject_cast<const QLabel *>(control))
                bottom = control->y() + label->heightForWidth(label->width()) - 1;
            check(control, control->geometry().right() < section->width() - 1 && bottom < section->height() - 1,
                  QStringLiteral("in %1").arg(section->objectName()));
        }
    }
    return cut;
}

QStringList overlappingControls(const QWidget *window)
{
    QStringList overlapping;
    // findChildren() leaves out the window itself, so it is added to have its direct children
    // compared too.
    QList<QWidget *> parents = window->findChildren<QWidget *>();
    parents.prepend(const_cast<QWidget *>(window));
    for (const QWidget *parent : std::as_const(parents)) {
        // Geometry is relative to the parent, so rectangles are compared only among siblings.
        QList<const QWidget *> controls;
        for (const QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (looked(child) && !child->isWindow()
                && (qobject_cast<const QLabel *>(child) || qobject_cast<const QAbstractButton *>(child)
                    || qobject_cast<const QComboBox *>(child) || qobject_cast<const QLineEdit *>(child)
                    || qobject_cast<const QGroupBox *>(child) || qobject_cast<const QPlainTextEdit *>(child)))
                controls.append(child);
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                // Controls that merely touch do not intersect: one covering columns 0 to 99 passes
                // beside one that starts at 100.
                if (controls[i]->geometry().intersects(controls[j]->geometry()))
                    overlapping.append(
                        QStringLiteral("%1 and %2").arg(controls[i]->objectName(), controls[j]->objectName()));
            }
        }
    }
    return overlapping;
}

QStringList accessKeyClashes(const QWidget *window)
{
    QStringList clashes;
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>())
        addClashes(clashes, QStringLiteral("the menu bar"), actionTexts(bar));
    // looked() is not asked about the menus, since a menu is hidden until it is opened.
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        // The menu bar's own menu of what does not fit it holds its items.
        if (!menu->objectName().isEmpty())
            addClashes(clashes, menu->objectName(), actionTexts(menu));
    }
    QStringList captions;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (looked(control) && !qobject_cast<const QMenuBar *>(control) && !qobject_cast<const QMenu *>(control))
            captions.append(captionOf(control));
    }
    addClashes(clashes, window->objectName(), captions);
    return clashes;
}

void chooseMenuItem(QWidget *window, const char *menu, const char *item)
{
    const auto *opened = control<QMenu>(window, menu);
    QAction *chosen = nullptr;
    for (QAction *action : opened->actions()) {
        if (action->objectName() == QLatin1String(item))
            chosen = action;
    }
    if (!chosen)
        qFatal("the menu %s has no item %s", menu, item);
    // Both keys are read from the captions as they stand now; chooseMenu() waits for the window to
    // be active before it presses them.
    chooseMenu(window, keyOf(opened->title()), keyOf(chosen->text()));
}

} // namespace uitest
