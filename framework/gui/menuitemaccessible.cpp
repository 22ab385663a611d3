/*
 * Gives screen readers an accessible interface for plain menu items. The installed factory builds
 * it only for a QAction that is neither a separator nor a submenu, paired with the first QMenu the
 * action is shown in. Name, key and mnemonic are derived from the action's text on every query.
 * Position, focus and visibility are read from the menu. Both are held as guarded pointers, so
 * every query first checks isValid() and answers empty once either object is gone.
 */
#include "menuitemaccessible.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>

namespace {

QAccessibleInterface *menuItemFactory(const QString &key, QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    // Returning nullptr hands separators, submenu items and other keys back to Qt's own
    // interfaces.
    if (!action || key != QLatin1String("QAction") || action->isSeparator() || action->menu())
        return nullptr;
    // The first QMenu among the action's associated objects is used, even when the action appears
    // in several menus.
    for (QObject *shownIn : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(shownIn))
            return new MenuItemAccessible(action, menu);
    }
    return nullptr;
}

} // namespace

MenuItemAccessible::MenuItemAccessible(QAction *action, QMenu *menu)
    : m_action(action), m_menu(menu)
{
}

void MenuItemAccessible::install()
{
    QAccessible::installFactory(&menuItemFactory);
}

QString MenuItemAccessible::nameOf(const QString &text)
{
    // Only the part before the first tab is shown as the name; "Open\tCtrl+O" gives "Open".
    const QString shown = text.section(QLatin1Char('\t'), 0, 0);
    QString name;
    name.reserve(shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // "&&" shows one "&"; a single "&" only underlines the next letter.
        if (shown[i] == QLatin1Char('&') && ++i == shown.size())
            break;
        name += shown[i];
    }
    return name;
}

QString MenuItemAccessible::keyOf(const QString &text)
{
    // Everything after the first tab, including any further tabs, is returned; text without a tab
    // gives an empty string.
    return text.section(QLatin1Char('\t'), 1);
}

bool MenuItemAccessible::isValid() const
{
    return m_action && m_menu;
}

QObject *MenuItemAccessible::object() const
{
    return m_action;
}

QWindow *MenuItemAccessible::window() const
{
    if (!isValid())
        return nullptr;
    // A menu that is not yet a native window reports the window of its nearest native parent
    // instead.
    if (QWindow *own = m_menu->windowHandle())
        return own;
    const QWidget *nativeParent = m_menu->nativeParentWidget();
    return nativeParent ? nativeParent->windowHandle() : nullptr;
}

QAccessibleInterface *MenuItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_menu);
}

QAccessibleInterface *MenuItemAccessible::child(int) const
{
    return nullptr;
}

int MenuItemAccessible::childCount() const
{
    return 0;
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *MenuItemAccessible::childAt(int, int) const
{
    return nullptr;
}

QString MenuItemAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return QString();
    const QString text = m_action->text();
    switch (t) {
    case QAccessible::Name:
        return nameOf(text);
    case QAccessible::Accelerator: {
        // The key shown, else the underlined letter, as Qt gives it.
        const QString key = keyOf(text);
        // With no key after a tab, the Alt-letter sequence of the underlined letter is used;
        // QKeySequence::mnemonic gives an empty sequence when there is none.
        return key.isEmpty() ? QKeySequence::mnemonic(text).toString(QKeySequence::NativeText) : key;
    }
    default:
        return QString();
    }
}

void MenuItemAccessible::setText(QAccessible::Text, const QString &)
{
}

QRect MenuItemAccessible::rect() const
{
    if (!isValid())
        return QRect();
    // actionGeometry is in the menu's own coordinates; adding the menu's screen origin gives the
    // screen rectangle that screen readers expect.
    return m_menu->actionGeometry(m_action).translated(m_menu->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role MenuItemAccessible::role() const
{
    return QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    // Hidden when either the menu is not shown or the action itself is hidden.
    s.invisible = !m_menu->testAttribute(Qt::WA_WState_Visible) || !m_action->isVisible();
    s.focused = m_menu->activeAction() == m_action;
    s.hotTracked = m_menu->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
    s.disabled = !m_action->isEnabled();
    s.checkable = m_action->isCheckable();
    s.checked = m_action->isChecked();
    return s;
}

void *MenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered, so the press action and its key reach screen readers
    // through this object.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList MenuItemAccessible::actionNames() const
{
    return {pressAction()};
}

void MenuItemAccessible::doAction(const QString &actionName)
{
    // A disabled item ignores the press, as clicking it would.
    if (isValid() && actionName == pressAction() && m_action->isEnabled())
        m_action->trigger();
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString &actionName) const
{
    const QString key = isValid() ? keyOf(m_action->text()) : QString();
    // Only the key written after the tab is reported; the mnemonic letter is not a key binding
    // here.
    if (actionName != pressAction() || key.isEmpty())
        return {};
    return {key};
}
