#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QToolBar;
class QToolButton;

// The message-pane prompts of a toolbar's buttons ("fly-by" help).
//
// While no mouse button is down and the pointer rests on a button, its
// prompt shows after kWaitMs; once a prompt is showing, moving onto another
// button replaces it at once. Every kCheckMs the toolbar checks whether the
// pointer has left it or the program is no longer active, and if so asks for
// the idle text. Pressing a button shows its prompt at once, releasing it
// asks for the idle text. Disabled buttons have prompts too; separators have
// none. What to show is left to the two callbacks (the frame owns the pane).
class ToolBarPrompts : public QObject
{
    Q_OBJECT

public:
    static constexpr int kWaitMs = 300;
    static constexpr int kCheckMs = 200;

    ToolBarPrompts(QToolBar *toolBar, std::function<void(unsigned id)> showPrompt,
                   std::function<void()> showIdle);

    // Watches the toolbar's current buttons; call after they were added.
    void watchButtons();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(QToolButton *button);
    void check();
    bool pointerOnToolBar() const;

    QToolBar *m_toolBar;
    std::function<void(unsigned)> m_showPrompt;
    std::function<void()> m_showIdle;
    QTimer m_wait;
    QTimer m_check;
    QPointer<QToolButton> m_hovered;
    bool m_showing = false;
};
