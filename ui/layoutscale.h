#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace test {

// The windows' positions and sizes are given for a font whose average
// character is 5 x 13 pixels. Where the window's font measures differently,
// widths and x positions scale by the ratio of the widths, heights and y
// positions by the ratio of the heights.
class LayoutScale
{
public:
    explicit LayoutScale(const QFont &font);

    QRect rect(const QRect &base) const;
    QSize size(int width, int height) const;

    // The font's average character, in whole pixels.
    QSize characterSize() const { return m_character; }

private:
    QSize m_character;
};

} // namespace test
