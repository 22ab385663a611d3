#pragma once

#include <QDateTime>
#include <QFontMetrics>
#include <QString>

// How the window writes a moment (a saved game last written, a backup
// made): in local time, in the locale's short date and time format, the same
// in every dialog. The command-line tool keeps its own fixed format, which
// scripts read.
QString shownTime(const QDateTime &time);

// The width, in `metrics`' font, that any time shownTime() writes needs:
// the widest of every month, morning and evening, with each digit the
// font's widest. A column sized by it never has to be measured over its rows.
int shownTimeWidth(const QFontMetrics &metrics);
