#pragma once

#include <QRect>
#include <QSize>

class QFont;

// Dialog units: the measure forms and dialogs are laid out in, so that they
// scale with their font. A horizontal unit is a quarter of the font's average
// character width, a vertical unit an eighth of its height; both are rounded
// to whole pixels per coordinate.
class DialogUnits
{
public:
    constexpr DialogUnits(int baseX, int baseY) : m_baseX(baseX), m_baseY(baseY) {}

    // The base units of `font`: the average width of the 52 letters A-Z and
    // a-z, rounded to the nearest pixel, and the font's height.
    static DialogUnits fromFont(const QFont &font);

    constexpr int baseX() const { return m_baseX; }
    constexpr int baseY() const { return m_baseY; }

    constexpr int toPixelsX(int units) const { return mulDiv(units, m_baseX, 4); }
    constexpr int toPixelsY(int units) const { return mulDiv(units, m_baseY, 8); }

    constexpr QSize toPixels(QSize units) const { return {toPixelsX(units.width()), toPixelsY(units.height())}; }
    constexpr QRect toPixels(QRect units) const
    {
        return QRect(toPixelsX(units.x()), toPixelsY(units.y()), toPixelsX(units.width()), toPixelsY(units.height()));
    }

    // a * b / c rounded to the nearest integer, halves away from zero.
    static constexpr int mulDiv(int a, int b, int c)
    {
        const long long product = static_cast<long long>(a) * b;
        const long long half = (c < 0 ? -c : c) / 2;
        const bool negative = (product < 0) != (c < 0);
        const long long magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -c : c);
        return static_cast<int>(negative ? -magnitude : magnitude);
    }

private:
    int m_baseX;
    int m_baseY;
};
