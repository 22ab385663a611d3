#pragma once

#include <QObject>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QAction;
class QMenu;

// A command's two texts: the prompt the status bar shows and the tooltip.
struct CommandText {
    QString prompt;
    QString tooltip;

    // Splits a command string "prompt\ntooltip" once. A string without "\n"
    // has no tooltip; a null or empty string gives neither. The string is
    // read up to 255 characters and the tooltip up to 79, as the buffers
    // they are read into hold.
    static CommandText fromString(const QString &text);
};

// The availability of one menu item, toolbar button or status-bar pane while
// it is being brought up to date. An availability handler calls Enable,
// SetCheck or SetText; what it leaves alone keeps the route's default.
class CmdUI
{
public:
    explicit CmdUI(unsigned id, QAction *action = nullptr, QMenu *menu = nullptr);

    unsigned id() const { return m_id; }
    // The item being updated: null for a status-bar pane and for the check
    // made just before a command runs.
    QAction *action() const { return m_action; }
    // The popup menu the item sits in, or null (toolbar, pane, key).
    QMenu *menu() const { return m_menu; }

    void Enable(bool on = true);
    void SetCheck(bool on = true);
    void SetText(const QString &text);

    bool isEnabled() const { return m_enabled; }
    bool enableChanged() const { return m_enableChanged; }
    const std::optional<bool> &check() const { return m_check; }
    const std::optional<QString> &text() const { return m_text; }

private:
    unsigned m_id;
    QAction *m_action;
    QMenu *m_menu;
    bool m_enabled = true;
    bool m_enableChanged = false;
    std::optional<bool> m_check;
    std::optional<QString> m_text;
};

// The route every command travels, and the one place that decides whether a
// command is available.
//
// Handlers are kept per command id and per level. A command is offered to
// the levels in route order (the active view, its document, the frame, the
// application); inside a level, handlers added earlier come first, so a
// class adds its own handlers before its base's. The first handler with a
// `run` carries the command out; the first with an `update` decides its
// availability. Availability is never stored: it is computed from the
// handlers each time a menu opens, a bar is refreshed or a command is about
// to run.
//
// The route also owns one QAction per command id, shared by the menu and the
// toolbar; triggering it executes the command through the route. Its status
// tip and tooltip come from the function the program gives the route, which
// finds a command's texts. Nothing else sets an action's enabled or checked
// state: refresh() does.
class CommandRoute : public QObject
{
    Q_OBJECT

public:
    enum Level { View, Document, Frame, Application };
    using Run = std::function<void()>;
    using Update = std::function<void(CmdUI &)>;
    using Texts = std::function<CommandText(unsigned id)>;
    struct Handler {
        Run run;
        Update update;
    };

    // `texts` finds a command's prompt and tooltip; without it commands have
    // neither.
    explicit CommandRoute(Texts texts = {}, QObject *parent = nullptr);
    ~CommandRoute() override;

    CommandText text(unsigned id) const;

    void add(Level level, unsigned id, Handler handler);
    // The same handlers for every id from `first` to `last`; `run` is told
    // which id it carries out.
    void addRange(Level level, unsigned first, unsigned last,
                  std::function<void(unsigned)> run, Update update = {});
    // Drops every handler of one level (a view or document that goes away).
    void clearLevel(Level level);

    // Whether some level has a handler that carries `id` out.
    bool hasHandler(unsigned id) const;
    // Fills `ui` from the route. With `disableIfNoHandler` (menu items and
    // toolbar buttons) a command nobody carries out is disabled unless its
    // availability handler enabled it; status-bar panes pass false.
    void update(CmdUI &ui, bool disableIfNoHandler = true) const;
    bool isEnabled(unsigned id) const;
    // Carries `id` out, after asking its availability once more. False when
    // nobody handles it or its availability handler disabled it; nothing
    // happens then.
    bool execute(unsigned id);

    // The command's action, made on first use (text empty; the menu builder
    // gives it its item text).
    QAction *action(unsigned id);
    QAction *findAction(unsigned id) const;
    // The command id an action of this route stands for, or 0.
    static unsigned commandId(const QAction *action);

    // Sets the enabled, checked and text state of actions from the route.
    void refresh();
    void refresh(const QList<QAction *> &actions);
    // The items of `menu`, including any an availability handler inserts
    // while it runs (the recent-file entries).
    void refresh(QMenu *menu);
    // Refreshes `menu` each time it is about to open.
    void watchMenu(QMenu *menu);

private:
    struct Entry {
        Level level;
        Handler handler;
    };
    // The first entry along the route whose handler has the given part.
    const Entry *find(unsigned id, auto Handler::*part) const;
    const Entry *findRun(unsigned id) const { return find(id, &Handler::run); }
    const Entry *findUpdate(unsigned id) const { return find(id, &Handler::update); }
    void apply(QAction *action, QMenu *menu);

    Texts m_texts;
    std::map<unsigned, std::vector<Entry>> m_handlers;
    std::map<unsigned, QAction *> m_actions;
};
