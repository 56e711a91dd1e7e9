/*
 * Draws a group box as a thin rounded frame with the caption set into its top edge, and leaves
 * other controls to the base style. subControlRect decides where caption, frame and contents lie,
 * and drawComplexControl paints from those same rectangles, so a change of geometry belongs in the
 * first alone. One instance is shared, made on first use, when the QApplication must already
 * exist.
 */
#include "sectionstyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGroupBox>

namespace test {

namespace {

constexpr int captionIndent = 8;
constexpr int captionPadding = 2;

} // namespace

SectionStyle *SectionStyle::instance()
{
    // The application deletes the style as its child; the QPointer then turns null, so no stale
    // pointer is handed out.
    static QPointer<SectionStyle> style;
    if (!style) {
        style = new SectionStyle;
        style->setParent(qApp);
    }
    return style;
}

QRect SectionStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                                   const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box)
        return QProxyStyle::subControlRect(control, option, part, widget);

    const QFontMetrics metrics = option->fontMetrics;
    switch (part) {
    case SC_GroupBoxLabel:
        // At a font height of 13 the caption is 13 high, the frame starts at 13 / 2 = 6, behind
        // the caption's middle, and the contents start at 13.
        return {captionIndent, 0, metrics.horizontalAdvance(box->text) + 2 * captionPadding, metrics.height()};
    case SC_GroupBoxFrame:
        return option->rect.adjusted(0, metrics.height() / 2, 0, 0);
    case SC_GroupBoxContents:
        return option->rect.adjusted(1, metrics.height(), -1, -1);
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

void SectionStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }

    // The frame, in the outline colour of Qt's own style, with a gap where
    // the caption stands.
    const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
    painter->save();
    QRegion visible(option->rect);
    if (!box->text.isEmpty())
        visible -= subControlRect(control, option, SC_GroupBoxLabel, widget);
    painter->setClipRegion(visible);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(option->palette.color(QPalette::Window).darker(140));
    painter->setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel line on whole pixels, which keeps its straight
    // edges sharp under antialiasing.
    painter->drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter->restore();

    if (box->text.isEmpty())
        return;
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
    drawItemText(painter, caption.adjusted(captionPadding, 0, -captionPadding, 0), Qt::AlignLeft | Qt::AlignTop,
                 box->palette, box->state & State_Enabled, box->text, QPalette::WindowText);
}

} // namespace test
