#pragma once

#include <QString>

// A tooltip that shows `text` as it is. Qt takes a tooltip for rich text when
// it looks like markup (Qt::mightBeRichText), so a character's name or a path
// holding "<b>" would turn bold and "&lt;" would read "<". Such a text comes
// back escaped, blanks and line breaks kept; any other comes back unchanged,
// as Qt shows it as it is anyway (an empty one: no tooltip).
QString literalToolTip(const QString &text);
