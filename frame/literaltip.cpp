/*
 * Escapes text Qt would read as markup, keeping blanks; other text passes unchanged.
 */
#include "literaltip.h"

#include <QTextDocument>

QString literalToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
