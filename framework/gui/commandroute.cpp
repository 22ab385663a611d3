/*
 * Keeps, per command id, a list of handlers sorted by level and then by the order they were added;
 * find() walks that list for the first handler with a run or an update part. Availability is
 * worked out afresh by update() on each call, and execute() asks for it before running. Each
 * action made by action() carries its id in a property, so apply() can find its command when menus
 * or bars are refreshed.
 */
#include "commandroute.h"

#include <QAction>
#include <QMenu>
#include <QSet>

#include <algorithm>

namespace {

constexpr qsizetype kMaxCommandString = 255;
constexpr qsizetype kMaxTooltip = 79;

// Where each action made by action() keeps its id; an action without it reads as 0.
constexpr const char *kIdProperty = "kvCommandId";

} // namespace

CommandText CommandText::fromString(const QString &string)
{
    const QString text = string.left(kMaxCommandString);
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    if (newline < 0)
        return {text, QString()};
    // The tooltip ends at a second "\n", if there is one.
    const QString tooltip = text.mid(newline + 1).section(QLatin1Char('\n'), 0, 0);
    // For "Open\nOpen a file\nmore" this gives prompt "Open" and tooltip "Open a file". The cut to
    // 255 comes first, so a newline past it leaves no tooltip.
    return {text.left(newline), tooltip.left(kMaxTooltip)};
}

CmdUI::CmdUI(unsigned id, QAction *action, QMenu *menu)
    : m_id(id), m_action(action), m_menu(menu)
{
}

void CmdUI::Enable(bool on)
{
    m_enabled = on;
    // Records that a handler decided, even with Enable(true), so update() does not then apply its
    // no-handler default.
    m_enableChanged = true;
}

void CmdUI::SetCheck(bool on)
{
    m_check = on;
}

void CmdUI::SetText(const QString &text)
{
    m_text = text;
}

CommandRoute::CommandRoute(Texts texts, QObject *parent)
    : QObject(parent)
    , m_texts(std::move(texts))
{
}

CommandRoute::~CommandRoute() = default;

CommandText CommandRoute::text(unsigned id) const
{
    return m_texts ? m_texts(id) : CommandText{};
}

void CommandRoute::add(Level level, unsigned id, Handler handler)
{
    // upper_bound with l < e.level finds the first entry of a later level, so adding a Frame
    // handler to [View, Frame, Application] puts it just before Application.
    auto &entries = m_handlers[id];
    // After every entry of the same or an earlier level: route order first,
    // then the order the handlers were added in.
    const auto at = std::upper_bound(entries.begin(), entries.end(), level,
                                     [](Level l, const Entry &e) { return l < e.level; });
    entries.insert(at, Entry{level, std::move(handler)});
}

void CommandRoute::addRange(Level level, unsigned first, unsigned last,
                            std::function<void(unsigned)> run, Update update)
{
    for (unsigned id = first; id <= last; ++id) {
        Run bound;
        if (run)
            bound = [run, id] { run(id); };
        add(level, id, Handler{bound, update});
    }
}

void CommandRoute::clearLevel(Level level)
{
    for (auto it = m_handlers.begin(); it != m_handlers.end();) {
        auto &entries = it->second;
        std::erase_if(entries, [level](const Entry &e) { return e.level == level; });
        it = entries.empty() ? m_handlers.erase(it) : std::next(it);
    }
}

// Run and update are looked up separately: a View handler with only an update decides
// availability, while a Document handler's run still carries the command out.
const CommandRoute::Entry *CommandRoute::find(unsigned id, auto Handler::*part) const
{
    const auto it = m_handlers.find(id);
    if (it == m_handlers.end())
        return nullptr;
    for (const Entry &e : it->second) {
        if (e.handler.*part)
            return &e;
    }
    return nullptr;
}

bool CommandRoute::hasHandler(unsigned id) const
{
    return findRun(id) != nullptr;
}

void CommandRoute::update(CmdUI &ui, bool disableIfNoHandler) const
{
    if (const Entry *e = findUpdate(ui.id())) {
        // The handler may change the route (a recent-file menu adds
        // entries), so it runs from a copy.
        const Update update = e->handler.update;
        update(ui);
    }
    if (disableIfNoHandler && !ui.enableChanged())
        ui.Enable(hasHandler(ui.id()));
}

bool CommandRoute::isEnabled(unsigned id) const
{
    if (!hasHandler(id))
        return false;
    CmdUI ui(id);
    update(ui);
    return ui.isEnabled();
}

bool CommandRoute::execute(unsigned id)
{
    if (!isEnabled(id))
        return false;
    // Copied for the same reason as in update(): running may change the route and move the entry
    // that was found.
    const Run run = findRun(id)->handler.run;
    run();
    return true;
}

QAction *CommandRoute::action(unsigned id)
{
    if (QAction *existing = findAction(id))
        return existing;
    // Parented to the route, which therefore deletes it along with itself.
    auto *action = new QAction(this);
    action->setProperty(kIdProperty, id);
    const CommandText text = this->text(id);
    action->setStatusTip(text.prompt);
    action->setToolTip(text.tooltip);
    connect(action, &QAction::triggered, this, [this, id] { execute(id); });
    m_actions.emplace(id, action);
    return action;
}

QAction *CommandRoute::findAction(unsigned id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

unsigned CommandRoute::commandId(const QAction *action)
{
    return action ? action->property(kIdProperty).toUInt() : 0;
}

void CommandRoute::apply(QAction *action, QMenu *menu)
{
    const unsigned id = commandId(action);
    if (id == 0 || action->isSeparator())
        return;
    CmdUI ui(id, action, menu);
    update(ui);
    action->setEnabled(ui.isEnabled());
    if (ui.check()) {
        action->setCheckable(true);
        action->setChecked(*ui.check());
    }
    if (ui.text() && action->text() != *ui.text())
        action->setText(*ui.text());
}

void CommandRoute::refresh()
{
    QList<QAction *> all;
    for (const auto &[id, action] : m_actions)
        all.append(action);
    refresh(all);
}

void CommandRoute::refresh(const QList<QAction *> &actions)
{
    for (QAction *action : actions)
        apply(action, nullptr);
}

void CommandRoute::refresh(QMenu *menu)
{
    // An availability handler may insert items into the menu it is updating,
    // or take some out; the list is read afresh after each item, and every
    // item is brought up to date once.
    QSet<QAction *> done;
    // Each pass scans the menu again for the first item not yet done, so items a handler inserts
    // are reached and removed ones are skipped.
    for (;;) {
        QAction *next = nullptr;
        for (QAction *action : menu->actions()) {
            if (!done.contains(action)) {
                next = action;
                break;
            }
        }
        if (!next)
            return;
        done.insert(next);
        apply(next, menu);
    }
}

void CommandRoute::watchMenu(QMenu *menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { refresh(menu); });
}
