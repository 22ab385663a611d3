#include "karvathframe.h"

#include "fadedicon.h"
#include "lockkeys.h"
#include "messagepane.h"
#include "toolbarprompts.h"

#include "form/karvatheditview.h"
#include "framework/gui/lazyiconengine.h"
#include "framework/gui/menuitemaccessible.h"
#include "res/mainframe.h"
#include "res/resource.h"
#include "res/strings.h"
#include "savegame/karvatheditdoc.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

using namespace res;

namespace {

CKarvathFrame::Resource g_missingForTest = CKarvathFrame::Resource::None;

bool missing(CKarvathFrame::Resource resource)
{
    return g_missingForTest == resource;
}

// Menus let the highlight rest on disabled items, so their prompts show as
// the user moves through a menu; toolbar separators are 8-pixel gaps.
class FrameBarStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_ToolBarSeparatorExtent)
            return kToolBarSeparatorWidth;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

constexpr Qt::KeyboardModifiers kAcceleratorModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Pane widths: the text in the bar's font plus a 6-pixel margin, plus the
// label's frame.
int paneWidth(const QLabel *pane, const QString &text)
{
    return pane->fontMetrics().horizontalAdvance(text) + 6 + 2 * pane->frameWidth();
}

// The toolbar's images come from the desktop's icon theme by their
// freedesktop names. The program's own small theme in the resources stands
// behind it: Qt turns to the fallback theme once the desktop's theme and the
// themes it inherits have no icon of that name, and uses it alone where the
// desktop has no theme at all.
void useOwnIconThemeAsFallback()
{
    QIcon::setFallbackThemeName(QString::fromLatin1(kIconTheme));
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(QLatin1String(kIconThemeSearchPath))) {
        paths << QString::fromLatin1(kIconThemeSearchPath);
        QIcon::setThemeSearchPaths(paths);
    }
}

// A command's prompt and tooltip: its string-table entry "prompt\ntooltip".
CommandText commandTextOf(unsigned id)
{
    return CommandText::fromString(loadString(id));
}

// A desktop that names no theme, or only hicolor, the base theme that holds
// applications' own icons and no action images, has no toolbar images to
// give; looking through hicolor would take longer than building the rest of
// the window (its index runs to thousands of lines) and find nothing.
bool desktopHasIconTheme()
{
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

QIcon toolBarIcon(const QString &name, bool fromDesktop)
{
    if (fromDesktop)
        return fadedWhenDisabled(QIcon::fromTheme(name));
    const QString pattern = QString::fromLatin1(kIconThemeImagePattern).arg(QStringLiteral("%1"), name);
    return fadedWhenDisabled(LazyIconEngine::icon(pattern, QList<int>(std::begin(kIconThemeSizes), std::end(kIconThemeSizes))));
}

} // namespace

CKarvathFrame::CKarvathFrame(CKarvathEditDoc *doc, QWidget *parent)
    : QMainWindow(parent), m_pDocument(doc), m_route(&commandTextOf), m_lockKeys(&lockkeys::readX11)
{
}

CKarvathFrame::~CKarvathFrame()
{
    QObject::disconnect(m_idleConnection);
    qApp->removeEventFilter(this);
}

void CKarvathFrame::setMissingResourceForTest(Resource resource)
{
    g_missingForTest = resource;
}

void CKarvathFrame::setLockKeyReader(std::function<unsigned()> reader)
{
    m_lockKeys = std::move(reader);
}

bool CKarvathFrame::LoadFrame()
{
    initIcons();
    useOwnIconThemeAsFallback();
    m_strTitle = loadString(IDS_DOCUMENT_STRING).section(QLatin1Char('\n'), 0, 0);
    // The About box and the window manager take it from here; each size's
    // image is read when something first draws that size.
    setWindowIcon(LazyIconEngine::icon(QString::fromLatin1(kAppIconPattern),
                                       QList<int>(std::begin(kAppIconSizes), std::end(kAppIconSizes)),
                                       kAppIconOfferedUpTo));
    m_barStyle = new FrameBarStyle;
    m_barStyle->setParent(this);

    // The creation steps, in order; the first that fails ends creation.
    if (!createMenu())
        return false;
    createView();
    if (!createToolBar() || !createStatusBar())
        return false;
    loadAccelerators();
    registerHandlers();
    // Drags over the form and the docked bars come up to the window; a
    // floating toolbar is a window of its own.
    setAcceptDrops(true);
    m_wndToolBar->setAcceptDrops(true);

    // The idle text shows once creation is over.
    QMetaObject::invokeMethod(this, [this] { SetMessageText(AFX_IDS_IDLEMESSAGE); }, Qt::QueuedConnection);
    if (auto *dispatcher = QAbstractEventDispatcher::instance(thread()))
        m_idleConnection = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CKarvathFrame::OnIdle);
    qApp->installEventFilter(this);
    OnUpdateFrameTitle();
    return true;
}

bool CKarvathFrame::createMenu()
{
    if (missing(Resource::Menu))
        return false;
    // Screen readers read an item's text up to its tab as its name, and
    // what follows as its key.
    MenuItemAccessible::install();
    QMenuBar *bar = menuBar();
    // The bar repeats the hover of every item of its popups, right after the
    // popup has shown that item's prompt. Only the hover of one of its own
    // titles empties the pane, and only while the menus are in use: the
    // pointer merely passing over the bar changes nothing.
    connect(bar, &QMenuBar::hovered, this, [this, bar](QAction *action) {
        if (bar->actions().contains(action) && inMenuMode())
            SetMessageText(0u);
    });
    QMenu *popup = nullptr;
    for (const MenuItem &item : kMainMenu) {
        switch (item.kind) {
        case MenuItem::Popup:
            popup = bar->addMenu(tr(item.text));
            popup->setStyle(m_barStyle);
            m_route.watchMenu(popup);
            watchMenuPrompts(popup);
            break;
        case MenuItem::Separator:
            popup->addSeparator();
            break;
        case MenuItem::Item: {
            QAction *action = m_route.action(item.id);
            action->setText(tr(item.text));
            popup->addAction(action);
            break;
        }
        }
    }
    return true;
}

void CKarvathFrame::createView()
{
    m_view = new CKarvathEditView(m_pDocument, this);
    setCentralWidget(m_view);
    setFocusProxy(m_view);
}

bool CKarvathFrame::createToolBar()
{
    m_wndToolBar = new QToolBar(this);
    m_wndToolBar->setObjectName(QStringLiteral("toolBar"));
    m_wndToolBar->setStyle(m_barStyle);
    m_wndToolBar->setIconSize(QSize(kToolBarIconSize, kToolBarIconSize));
    m_wndToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(true);
    // The bar's own context menu would offer a second toggle beside View's.
    m_wndToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_wndToolBar->toggleViewAction()->setVisible(false);

    if (missing(Resource::ToolBar))
        return false;
    const bool fromDesktop = desktopHasIconTheme();
    for (const ToolBarItem &item : kMainToolBar) {
        if (item.id == ID_SEPARATOR) {
            m_wndToolBar->addSeparator();
            continue;
        }
        // The program's own image must be there, whatever the desktop has:
        // without it the bar could come up with blank buttons.
        const QString name = QString::fromLatin1(item.themeIcon);
        if (missing(Resource::ToolBarBitmap)
            || !QFile::exists(QString::fromLatin1(kIconThemeImagePattern).arg(kToolBarIconSize).arg(name)))
            return false;
        QAction *action = m_route.action(item.id);
        action->setIcon(toolBarIcon(name, fromDesktop));
        m_wndToolBar->addAction(action);
        if (QWidget *button = m_wndToolBar->widgetForAction(action)) {
            const QString tooltip = m_route.text(item.id).tooltip;
            const QString name = tooltip.isEmpty() ? tr(item.name) : tooltip;
            button->setAccessibleName(name);
            button->setAccessibleDescription(name);
        }
    }
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);

    // While the menus are in use their prompts own the pane: the pointer
    // resting on a button under a menu, or under the bar's highlighted
    // title, changes nothing.
    m_toolBarPrompts = new ToolBarPrompts(
        m_wndToolBar,
        [this](unsigned id) {
            if (!inMenuMode())
                SetMessageText(id);
        },
        [this] {
            if (!inMenuMode())
                SetMessageText(AFX_IDS_IDLEMESSAGE);
        });
    m_toolBarPrompts->watchButtons();
    return true;
}

bool CKarvathFrame::createStatusBar()
{
    m_wndStatusBar = new QStatusBar(this);
    m_wndStatusBar->setObjectName(QStringLiteral("statusBar"));
    m_wndStatusBar->setSizeGripEnabled(true);
    m_messagePane = new MessagePane(m_wndStatusBar);
    m_messagePane->setObjectName(QStringLiteral("messagePane"));
    m_wndStatusBar->addWidget(m_messagePane, 1);
    for (int i = 0; i < 3; ++i) {
        const unsigned id = kIndicators[i + 1];
        if (!hasString(id))
            return false;
        auto *pane = new QLabel(m_wndStatusBar);
        pane->setObjectName(QStringLiteral("indicator%1").arg(i + 1));
        pane->setTextFormat(Qt::PlainText);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        pane->setFixedWidth(paneWidth(pane, loadString(id)));
        m_wndStatusBar->addPermanentWidget(pane);
        m_indicators[i] = pane;
    }
    setStatusBar(m_wndStatusBar);
    return true;
}

void CKarvathFrame::loadAccelerators()
{
    m_accelerators.clear();
    if (missing(Resource::Accelerators))
        return;
    for (const Accelerator &accel : kMainAccelerators)
        m_accelerators.append({QKeyCombination(accel.modifiers, accel.key).toCombined(), accel.id});
}

// The handlers of the view, the document and the frame. The application
// adds its own on route().
void CKarvathFrame::registerHandlers()
{
    // The view is never split, so moving between panes is never possible.
    const CommandRoute::Handler noPanes{[] {}, [](CmdUI &ui) { ui.Enable(false); }};
    m_route.add(CommandRoute::View, ID_NEXT_PANE, noPanes);
    m_route.add(CommandRoute::View, ID_PREV_PANE, noPanes);

    m_route.add(CommandRoute::Document, ID_FILE_SAVE, {[this] { m_pDocument->DoFileSave(); }, {}});

    const auto toggle = [](QWidget *bar) {
        return CommandRoute::Handler{[bar] { bar->setVisible(bar->isHidden()); },
                                     [bar](CmdUI &ui) {
                                         ui.Enable(true);
                                         ui.SetCheck(!bar->isHidden());
                                     }};
    };
    m_route.add(CommandRoute::Frame, ID_VIEW_TOOLBAR, toggle(m_wndToolBar));
    m_route.add(CommandRoute::Frame, ID_VIEW_STATUS_BAR, toggle(m_wndStatusBar));

    const std::pair<unsigned, unsigned> keys[] = {
        {ID_INDICATOR_CAPS, lockkeys::CapsLock},
        {ID_INDICATOR_NUM, lockkeys::NumLock},
        {ID_INDICATOR_SCRL, lockkeys::ScrollLock},
    };
    for (const auto &[id, key] : keys) {
        m_route.add(CommandRoute::Frame, id, {{}, [this, key = key](CmdUI &ui) {
                        ui.Enable(lockKeyState() & key);
                    }});
    }
}

void CKarvathFrame::OnUpdateFrameTitle()
{
    const QString docTitle = m_pDocument ? m_pDocument->GetTitle() : QString();
    // "[*]" is where the desktop's mark of unsaved changes goes (an asterisk
    // on most): shown while the document is modified.
    const QString caption = docTitle.isEmpty() ? m_strTitle : tr("%1[*] - %2").arg(docTitle, m_strTitle);
    if (windowTitle() != caption)
        setWindowTitle(caption);
    setWindowModified(!docTitle.isEmpty() && m_pDocument->IsModified());
}

void CKarvathFrame::OnIdle()
{
    if (m_wndToolBar && !m_wndToolBar->isHidden())
        m_route.refresh(m_wndToolBar->actions());
    if (m_wndStatusBar && !m_wndStatusBar->isHidden()) {
        // One question to the X server for the three panes.
        m_idleLockKeys = m_lockKeys ? m_lockKeys() : 0;
        const auto endOfPass = qScopeGuard([this] { m_idleLockKeys.reset(); });
        for (int i = 0; i < 3; ++i) {
            const unsigned id = kIndicators[i + 1];
            CmdUI ui(id);
            m_route.update(ui, false);
            const QString text = ui.isEnabled() ? loadString(id) : QString();
            if (m_indicators[i]->text() != text)
                m_indicators[i]->setText(text);
        }
    }
}

unsigned CKarvathFrame::lockKeyState() const
{
    if (m_idleLockKeys)
        return *m_idleLockKeys;
    return m_lockKeys ? m_lockKeys() : 0;
}

void CKarvathFrame::SetMessageText(unsigned id)
{
    SetMessageText(id == 0 ? QString() : m_route.text(id).prompt);
}

void CKarvathFrame::SetMessageText(const QString &text)
{
    if (m_messagePane && m_messagePane->text() != text)
        m_messagePane->setText(text);
}

QString CKarvathFrame::GetMessageText() const
{
    return m_messagePane ? m_messagePane->text() : QString();
}

QLabel *CKarvathFrame::indicatorPane(int pane) const
{
    return pane >= 1 && pane <= 3 ? m_indicators[pane - 1] : nullptr;
}

void CKarvathFrame::watchMenuPrompts(QMenu *menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this] { SetMessageText(0u); });
    connect(menu, &QMenu::hovered, this, [this](QAction *action) {
        SetMessageText(action->menu() ? 0u : CommandRoute::commandId(action));
    });
    connect(menu, &QMenu::aboutToHide, this, &CKarvathFrame::showIdlePromptWhenMenusClosed);
}

bool CKarvathFrame::inMenuMode() const
{
    // A popup is open, or the bar has the keyboard (Alt, or Escape out of a
    // popup) with a title highlighted.
    const auto *bar = qobject_cast<const QMenuBar *>(menuWidget());
    return QApplication::activePopupWidget() || (bar && bar->hasFocus() && bar->activeAction());
}

void CKarvathFrame::showIdlePromptWhenMenusClosed()
{
    // Moving from one popup to the next closes the first, and Escape hands
    // the keyboard back to the bar: "Ready" returns only once the menus are
    // no longer in use.
    QTimer::singleShot(0, this, [this] {
        if (inMenuMode())
            return;
        // Where no field had the keyboard, the bar keeps it when its
        // keyboard mode ends, and would then hold a hovered title
        // highlighted: the window goes back to having no focus, as before.
        if (menuWidget() && menuWidget()->hasFocus())
            menuWidget()->clearFocus();
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    });
}

bool CKarvathFrame::event(QEvent *event)
{
    // Prompts are the frame's own (menus, toolbar); the status tips Qt sends
    // as the pointer moves would fight them.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

bool CKarvathFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == menuWidget()) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // The bar takes the keyboard with a title highlighted (Alt, or
            // Escape out of a popup). Opened by its key, a popup is already
            // showing its first item's prompt.
            if (!QApplication::activePopupWidget() && inMenuMode())
                SetMessageText(0u);
            break;
        case QEvent::FocusOut:
        case QEvent::KeyPress:
            // Escape or Alt may end the keyboard mode without the bar
            // losing the focus (see showIdlePromptWhenMenusClosed).
            showIdlePromptWhenMenusClosed();
            break;
        default:
            break;
        }
    }
    // This filter sits on the application: it sees the keys and the drops
    // before any field does, and the pointer in the menus.
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (static_cast<QDropEvent *>(event)->mimeData()->hasUrls() && watched->isWidgetType()
            && isOwnWindow(static_cast<QWidget *>(watched)))
            return takeDrop(static_cast<QDropEvent *>(event));
        break;
    default:
        break;
    }
    if (event->type() == QEvent::MouseMove) {
        // A separator takes no highlight, so the menu reports nothing when
        // the pointer reaches one; the pane is emptied here instead.
        auto *menu = qobject_cast<QMenu *>(watched);
        if (menu && menu->parentWidget() == menuBar()) {
            const QAction *at = menu->actionAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            if (!at || at->isSeparator())
                SetMessageText(0u);
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress)
        return translateAccelerator(watched, event);
    return false;
}

bool CKarvathFrame::isOwnWindow(const QWidget *widget) const
{
    if (!widget)
        return false;
    const QWidget *window = widget->window();
    return window == this || (m_wndToolBar && window == m_wndToolBar);
}

bool CKarvathFrame::translateAccelerator(QObject *receiver, QEvent *event)
{
    if (m_accelerators.isEmpty() || !receiver->isWidgetType() || !isOwnWindow(static_cast<QWidget *>(receiver)))
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const int combined = QKeyCombination(key->modifiers() & kAcceleratorModifiers, Qt::Key(key->key())).toCombined();
    for (const Accel &accel : m_accelerators) {
        if (accel.key != combined)
            continue;
        // An unavailable command leaves the key to the focused field, so its
        // own copy, cut, paste and undo keep working.
        if (!m_route.isEnabled(accel.id))
            return false;
        m_route.execute(accel.id);
        return true;
    }
    return false;
}

bool CKarvathFrame::takeDrop(QDropEvent *event)
{
    // Never a move: the source would remove what was dropped.
    const Qt::DropActions possible = event->possibleActions();
    const Qt::DropAction action = (possible & Qt::CopyAction)   ? Qt::CopyAction
                                  : (possible & Qt::LinkAction) ? Qt::LinkAction
                                                                : Qt::IgnoreAction;
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return true;
    }
    event->setDropAction(action);
    event->accept();
    if (event->type() == QEvent::Drop) {
        // Opening may ask about unsaved changes; the source waits for the
        // drop to end, so the answer comes first.
        const QList<QUrl> urls = event->mimeData()->urls();
        QMetaObject::invokeMethod(this, [this, urls] { emit filesDropped(urls); }, Qt::QueuedConnection);
    }
    return true;
}

void CKarvathFrame::closeEvent(QCloseEvent *event)
{
    if (m_pDocument && !m_pDocument->SaveModified()) {
        event->ignore();
        return;
    }
    if (m_pDocument)
        m_pDocument->OnCloseDocument();
    event->accept();
}
