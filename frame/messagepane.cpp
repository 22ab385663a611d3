#include "messagepane.h"

#include <QPainter>
#include <QStyle>

MessagePane::MessagePane(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
}

QSize MessagePane::sizeHint() const
{
    // As tall as its text, as wide as nothing: the bar gives it the room left.
    return {0, QLabel::sizeHint().height()};
}

QSize MessagePane::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

void MessagePane::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    QRect room = contentsRect();
    const int inset = margin() + (indent() > 0 ? indent() : 0);
    room.adjust(inset, margin(), -inset, -margin());
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shown, foregroundRole());
}
