#pragma once

// For the window's tests: a tooltip's text as a person reads it.

#include <QString>
#include <QTextDocument>

// What Qt shows of `tip`: taken for rich text when it looks like markup
// (Qt::mightBeRichText, as QToolTip decides), as it is otherwise.
inline QString shownToolTip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}
