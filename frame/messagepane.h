#pragma once

#include <QLabel>

// The status bar's message pane. It holds the whole prompt (what text()
// returns and what a screen reader reads) but draws only as much as fits,
// cut with an ellipsis, and never asks the window for more room than a
// short text needs: a long prompt must not widen the window.
class MessagePane : public QLabel
{
public:
    explicit MessagePane(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
