#pragma once

#include "framework/gui/commandroute.h"

#include <QList>
#include <QMainWindow>
#include <QUrl>

#include <functional>
#include <optional>

class CKarvathEditDoc;
class CKarvathEditView;
class QDropEvent;
class QLabel;
class QMenu;
class QStatusBar;
class QStyle;
class QToolBar;
class ToolBarPrompts;

// The main window: menu bar, dockable toolbar, status bar and, as its one
// client pane, the character form.
//
// Everything the user asks for arrives here as a command id (menu item,
// toolbar button, or a key of the accelerator table, which sees every key
// pressed in the window before the focused field does) and goes along the
// command route: view, document, this frame, then the application, which
// adds its own handlers on route(). What the bars show is never stored: the
// route recomputes it when a menu opens and on every idle pass of the event
// loop, for the bars that are visible.
//
// The frame does not open, save or show messages itself: Save goes to the
// document, Open, About, Exit and the recent files to the application.
// Closing asks the document first (it may refuse), then closes it.
//
// Files and folders dragged onto the window, wherever they are let go (the
// form, a field, the bars, a floating toolbar), are the window's: a field
// never takes their addresses as text, and the drop is reported through
// filesDropped once it has ended. A drag that carries no addresses (plain
// text) goes where Qt sends it.
class CKarvathFrame : public QMainWindow
{
    Q_OBJECT

public:
    // The resources LoadFrame reads, for tests that make one of them missing.
    enum class Resource { None, Menu, ToolBar, ToolBarBitmap, Accelerators };

    explicit CKarvathFrame(CKarvathEditDoc *doc, QWidget *parent = nullptr);
    ~CKarvathFrame() override;

    // Builds the window: menu, view, toolbar, status bar, docking, key table
    // and the frame's and view's own handlers. False when a step failed (a
    // missing menu, toolbar or toolbar image, a missing indicator string); the
    // window must then be deleted unshown. A missing key table is ignored.
    bool LoadFrame();

    CommandRoute &route() { return m_route; }
    CKarvathEditView *GetActiveView() const { return m_view; }
    CKarvathEditDoc *GetDocument() const { return m_pDocument; }

    // Sets the caption to "<document title>[*] - Karvath Editor", the mark
    // of unsaved changes showing while the document is modified; the window
    // text is written only when it differs.
    void OnUpdateFrameTitle();
    // One idle pass: toolbar buttons and indicator panes from the route
    // (only while their bar is visible). Runs whenever the event loop has
    // nothing left to do; public so tests can run one at a chosen moment.
    void OnIdle();

    // The message pane: a command's prompt (0 empties the pane) or a text.
    void SetMessageText(unsigned id);
    void SetMessageText(const QString &text);
    QString GetMessageText() const;

    QToolBar *toolBar() const { return m_wndToolBar; }
    QStatusBar *statusBarWidget() const { return m_wndStatusBar; }
    // Status-bar pane 1 to 3: the lock-key indicators.
    QLabel *indicatorPane(int pane) const;

    // Where the lock-key state comes from (tests supply their own); the
    // default reads the X server's keyboard indicators.
    void setLockKeyReader(std::function<unsigned()> reader);

    static void setMissingResourceForTest(Resource resource);

signals:
    // Addresses were dropped onto the window, in the order the source gave
    // them. Emitted from the event loop after the drop has ended, so the
    // program that offered them is no longer waiting when it is answered.
    void filesDropped(const QList<QUrl> &urls);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool createMenu();
    void createView();
    bool createToolBar();
    bool createStatusBar();
    void loadAccelerators();
    void registerHandlers();
    void watchMenuPrompts(QMenu *menu);
    bool inMenuMode() const;
    void showIdlePromptWhenMenusClosed();
    bool isOwnWindow(const QWidget *widget) const;
    bool translateAccelerator(QObject *receiver, QEvent *event);
    bool takeDrop(QDropEvent *event);
    unsigned lockKeyState() const;

    CKarvathEditDoc *m_pDocument;
    CommandRoute m_route;
    // Declared before the bars that use it, so it outlives them.
    QStyle *m_barStyle = nullptr;
    QStatusBar *m_wndStatusBar = nullptr;
    QToolBar *m_wndToolBar = nullptr;
    CKarvathEditView *m_view = nullptr;
    QLabel *m_messagePane = nullptr;
    QLabel *m_indicators[3] = {};
    ToolBarPrompts *m_toolBarPrompts = nullptr;
    QString m_strTitle;
    struct Accel {
        int key;
        unsigned id;
    };
    QList<Accel> m_accelerators;
    std::function<unsigned()> m_lockKeys;
    // The lock keys as read once for the idle pass under way.
    std::optional<unsigned> m_idleLockKeys;
    QMetaObject::Connection m_idleConnection;
};
