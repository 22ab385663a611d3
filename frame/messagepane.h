#pragma once

#include <QLabel>

// The status bar's message pane. It holds the whole prompt (what text()
// returns and what a screen reader reads) but draws only as much as fits,
// and never asks the window for more room than a short text needs: a long
// prompt must not widen the window. A text too long for the pane is cut
// after its last whole word that fits, with an ellipsis, and the pointer
// resting on the pane shows the whole of it in a tooltip, as it is (never
// taken for markup); a text that fits has no tooltip.
class MessagePane : public QLabel
{
    Q_OBJECT

public:
    explicit MessagePane(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // What the pane draws of its text at its present width.
    QString shownText() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRoom() const;
};
