/*
 * Watches each toolbar button with an event filter and drives the two callbacks from two timers:
 * m_wait delays the first prompt after the pointer enters a button, and m_check, running while a
 * prompt shows, asks for the idle text once the pointer leaves the bar or the application is no
 * longer active. m_hovered holds the button under the pointer and m_showing whether a prompt is on
 * show; both are shared by the filter and the timer handlers. watchButtons must run after the
 * buttons exist.
 */
#include "toolbarprompts.h"

#include "framework/gui/commandroute.h"

#include <QEvent>
#include <QGuiApplication>
#include <QToolBar>
#include <QToolButton>

ToolBarPrompts::ToolBarPrompts(QToolBar *toolBar, std::function<void(unsigned id)> showPrompt,
                               std::function<void()> showIdle)
    : QObject(toolBar)
    , m_toolBar(toolBar)
    , m_showPrompt(std::move(showPrompt))
    , m_showIdle(std::move(showIdle))
{
    m_wait.setSingleShot(true);
    m_wait.setInterval(kWaitMs);
    connect(&m_wait, &QTimer::timeout, this, [this] {
        if (m_hovered)
            show(m_hovered);
    });
    m_check.setInterval(kCheckMs);
    connect(&m_check, &QTimer::timeout, this, &ToolBarPrompts::check);
}

void ToolBarPrompts::watchButtons()
{
    for (QAction *action : m_toolBar->actions()) {
        if (auto *button = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(action))) {
            // Removing first keeps a repeated call from installing the filter twice on the same
            // button.
            button->removeEventFilter(this);
            button->installEventFilter(this);
        }
    }
}

bool ToolBarPrompts::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QToolButton *>(watched);
    if (!button)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        m_hovered = button;
        // While any mouse button is down, entering only records the button and starts no prompt.
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            break;
        if (m_showing)
            show(button);
        else
            m_wait.start();
        break;
    case QEvent::Leave:
        if (m_hovered == button)
            m_hovered = nullptr;
        m_wait.stop();
        break;
    case QEvent::MouseButtonPress:
        show(button);
        break;
    case QEvent::MouseButtonRelease:
        m_wait.stop();
        m_check.stop();
        m_showing = false;
        m_showIdle();
        break;
    default:
        break;
    }
    // Returning false lets each button still receive every event it is sent.
    return false;
}

void ToolBarPrompts::show(QToolButton *button)
{
    m_showing = true;
    m_showPrompt(CommandRoute::commandId(button->defaultAction()));
    m_check.start();
}

bool ToolBarPrompts::pointerOnToolBar() const
{
    // The buttons cover most of the bar; between them the bar itself has
    // the pointer when it is under its rectangle.
    return m_hovered || m_toolBar->underMouse();
}

void ToolBarPrompts::check()
{
    if (pointerOnToolBar() && QGuiApplication::applicationState() == Qt::ApplicationActive)
        return;
    m_check.stop();
    m_showing = false;
    m_showIdle();
}
