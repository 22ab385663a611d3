/*
 * Formats a moment as local time in the locale's short form, and bounds the width of any such text
 * by formatting sample moments with every digit replaced by the font's widest.
 */
#include "showntime.h"

#include <QLocale>

#include <algorithm>

QString shownTime(const QDateTime &time)
{
    return time.isValid() ? QLocale().toString(time.toLocalTime(), QLocale::ShortFormat) : QString();
}

int shownTimeWidth(const QFontMetrics &metrics)
{
    // Starts at '0' and switches only to a strictly wider digit, so a tie keeps the lower one.
    QChar widestDigit = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QLatin1Char(digit);
    }
    int widest = 0;
    // Month names and the day-period marks are the parts whose width varies
    // with more than the digits.
    for (int month = 1; month <= 12; ++month) {
        for (int hour : {10, 22}) {
            // Day 28 exists in every month, and hours 10 and 22 give two-digit hours in both
            // halves of a 12-hour clock.
            QString text = QLocale().toString(QDateTime(QDate(2088, month, 28), QTime(hour, 58, 58)), QLocale::ShortFormat);
            for (QChar &c : text) {
                if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                    c = widestDigit;
            }
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
    }
    return widest;
}
