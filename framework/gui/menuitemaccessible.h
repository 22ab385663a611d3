#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenu;

// What screen readers are told of a menu item whose text carries its key
// after a tab, as menu resources store it ("&Open...\tCtrl+O"): its name is
// the text without the mnemonic and the key ("Open..."), and the key is the
// key binding of its one action, pressing it ("Ctrl+O"). Qt's own menu item
// would read the whole text as the name and know no key, because the key
// is only shown in the text, never given to Qt as a shortcut: a program
// with a key table of its own keeps Qt's shortcuts off its keys.
//
// Everything else is as Qt tells it for a menu item: its place, its
// enabled, checked and highlighted state, and pressing it triggers the
// action when it is enabled. Items with a submenu and separators are left
// to Qt. Once its action or its menu is gone, the item is invalid and tells
// nothing.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuItemAccessible(QAction *action, QMenu *menu);

    // Makes every later screen-reader query for an item of a QMenu use this
    // interface. Installing it again changes nothing.
    static void install();

    // "&Open...\tCtrl+O" -> "Open...", and "R&&D" -> "R&D".
    static QString nameOf(const QString &text);
    // "&Open...\tCtrl+O" -> "Ctrl+O"; empty when the text shows no key.
    static QString keyOf(const QString &text);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QPointer<QAction> m_action;
    QPointer<QMenu> m_menu;
};
