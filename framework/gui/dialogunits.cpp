/*
 * Derives a font's dialog base units from its measured letter widths and its line height.
 */
#include "dialogunits.h"

#include <QFontMetrics>
#include <QLatin1StringView>

DialogUnits DialogUnits::fromFont(const QFont &font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QLatin1StringView("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // width / 26 is twice the average width, so (390 / 26 + 1) / 2 rounds an average of 7.5 to 8.
    return DialogUnits((width / 26 + 1) / 2, metrics.height());
}
