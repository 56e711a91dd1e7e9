#pragma once

#include <QProxyStyle>

namespace test {

// Draws a section (a group box) with its caption in the top edge of its frame,
// the frame line passing behind the caption at half its height. The sections'
// controls are placed for this look: just below the caption line.
class SectionStyle : public QProxyStyle
{
public:
    // The one instance, owned by the application.
    static SectionStyle *instance();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;

private:
    SectionStyle() = default;
};

} // namespace test
