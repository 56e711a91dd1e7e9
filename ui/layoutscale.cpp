#include "layoutscale.h"

#include <QFontMetricsF>

#include <cmath>

namespace test {

using namespace Qt::StringLiterals;

namespace {

constexpr int baseWidth = 5;
constexpr int baseHeight = 13;

int scaled(int value, int actual, int base)
{
    return int(std::lround(double(value) * actual / base));
}

} // namespace

LayoutScale::LayoutScale(const QFont &font)
{
    // The average character width over a pangram, so every letter counts.
    const QFontMetricsF metrics(font);
    const QString sample = u"The quick brown fox jumped over the lazy dog."_s;
    const double averageWidth = metrics.horizontalAdvance(sample) / double(sample.size());
    // The height is the line spacing, rounded up: a line of text and its gap.
    m_character = QSize(int(std::lround(averageWidth)), int(std::ceil(metrics.lineSpacing())));
}

QRect LayoutScale::rect(const QRect &base) const
{
    return {scaled(base.x(), m_character.width(), baseWidth), scaled(base.y(), m_character.height(), baseHeight),
            scaled(base.width(), m_character.width(), baseWidth),
            scaled(base.height(), m_character.height(), baseHeight)};
}

QSize LayoutScale::size(int width, int height) const
{
    return rect(QRect(0, 0, width, height)).size();
}

} // namespace test
