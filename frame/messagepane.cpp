#include "messagepane.h"

#include "literaltip.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {

// `text` as it fits `width` in `metrics`' font: whole, or cut after the last
// word that fits, with an ellipsis; mid-word only where not even the first
// word fits.
QString fitted(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString cut = metrics.elidedText(text, Qt::ElideRight, width);
    const QChar ellipsis(0x2026);
    if (!cut.endsWith(ellipsis))
        return cut;
    QString kept = cut.chopped(1);
    if (!text.startsWith(kept))
        return cut;
    if (kept.size() < text.size() && !text.at(kept.size()).isSpace()) {
        const qsizetype blank = kept.lastIndexOf(QLatin1Char(' '));
        if (blank <= 0)
            return cut;
        kept.truncate(blank);
    }
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    return kept + ellipsis;
}

} // namespace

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

QRect MessagePane::textRoom() const
{
    QRect room = contentsRect();
    const int inset = margin() + (indent() > 0 ? indent() : 0);
    room.adjust(inset, margin(), -inset, -margin());
    return room;
}

QString MessagePane::shownText() const
{
    return fitted(text(), fontMetrics(), textRoom().width());
}

bool MessagePane::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QLabel::event(event);
    // The tooltip is asked for each time the pointer comes to rest, so it
    // says what the pane holds at that moment.
    if (shownText() != text())
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), literalToolTip(text()), this, rect());
    else
        QToolTip::hideText();
    return true;
}

void MessagePane::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textRoom(), int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shownText(), foregroundRole());
}
