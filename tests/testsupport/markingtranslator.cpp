/*
 * Logs every context asked for and wraps each non-empty line in « »; empty lines stay bare, so
 * blank lines between paragraphs stay blank.
 */
#include "markingtranslator.h"

QString MarkingTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    contexts << QString::fromUtf8(context);
    QStringList lines = QString::fromUtf8(sourceText).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (!line.isEmpty())
            line = QStringLiteral("«%1»").arg(line);
    }
    return lines.join(QLatin1Char('\n'));
}
