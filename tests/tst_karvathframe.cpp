/*
 * Exercises the main frame window through Qt Test: each test builds a document and a frame, loads
 * the frame's menus, toolbar, status bar and accelerators, usually shows it, and checks what a
 * user or a screen reader would meet. Commands go through the frame's CommandRoute, where the
 * Window helper adds application-level handlers that only append their id to a list, so a test can
 * tell which command ran without a real file dialog or about box. The FakeHost records message
 * boxes and save-as proposals and takes answers from its queued list. Hooks that make a resource
 * or a string missing are process-wide, so cleanup resets them after every test.
 */
#include "frame/karvathframe.h"

#include "frame/caboutdlg.h"
#include "frame/lockkeys.h"
#include "frame/messagepane.h"

#include "form/karvatheditview.h"
#include "res/mainframe.h"
#include "res/resource.h"
#include "res/strings.h"
#include "savegame/karvatheditdoc.h"
#include "testsupport.h"
#include "testsupport/tooltip.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QClipboard>
#include <QIcon>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace res;

namespace {

// A document, a frame built on it and the application's handlers as the
// application adds them, each recording that it ran.
struct Window {
    // Declared before doc because members are built in declaration order and doc is handed this
    // address; they are destroyed in reverse, so host outlives doc.
    FakeHost host;
    CKarvathEditDoc doc{&host};
    // Declared after doc, so the frame is destroyed before the document it was built on.
    std::unique_ptr<CKarvathFrame> frame = std::make_unique<CKarvathFrame>(&doc);
    // Ids of the application handlers that ran, in the order they ran; a test compares it against
    // the one command a key should reach, or against an empty list.
    QList<unsigned> ran;
    // Lock-key bitmask handed back by the reader that load installs; a test sets it, then triggers
    // an idle pass.
    unsigned lockKeys = 0;
    // Counts reader calls, so a test can prove that one idle pass reads the keys exactly once.
    int lockKeyReads = 0;

    // Returns false when LoadFrame fails, leaving no handlers added and no new document. The
    // reader is installed first, so any lock-key read during or after creation comes from
    // lockKeys.
    bool load()
    {
        frame->setLockKeyReader([this] {
            ++lockKeyReads;
            return lockKeys;
        });
        if (!frame->LoadFrame())
            return false;
        // Added after LoadFrame, on the Application end of the route, with an empty second member;
        // Open, About and Exit then count as handled, which decides what is enabled later.
        for (unsigned id : {ID_FILE_OPEN, ID_APP_ABOUT, ID_APP_EXIT})
            frame->route().add(CommandRoute::Application, id, {[this, id] { ran << id; }, {}});
        // A fresh untitled document, then a caption update so the title reflects it before any
        // test looks.
        doc.OnNewDocument();
        frame->OnUpdateFrameTitle();
        return true;
    }

    // Returns false if the window is never exposed. The event flush lets pending layout settle,
    // and the explicit idle pass updates enabled states and lock-key panes, so checks right after
    // show see current values.
    bool show()
    {
        frame->show();
        if (!QTest::qWaitForWindowExposed(frame.get()))
            return false;
        QCoreApplication::processEvents();
        frame->OnIdle();
        return true;
    }

    // Titles match exactly, mnemonic ampersand included, e.g. "&Edit"; an unknown title gives
    // nullptr, which callers dereference without checking.
    QMenu *popup(const QString &title) const
    {
        for (QAction *a : frame->menuBar()->actions()) {
            if (a->text() == title)
                return a->menu();
        }
        return nullptr;
    }

    // Looks the action up by command id through the route; for an id that is on both menu and
    // toolbar, this is the action the toolbar button is made from.
    QAction *menuItem(unsigned id) const { return frame->route().findAction(id); }
};

// XORing a state with this flips all three keys, e.g. CapsLock alone becomes NumLock plus
// ScrollLock.
constexpr unsigned kAllLockKeys = lockkeys::CapsLock | lockkeys::NumLock | lockkeys::ScrollLock;

// The button widget the toolbar created for the command's action.
QWidget *toolButton(CKarvathFrame *frame, unsigned id)
{
    return frame->toolBar()->widgetForAction(frame->route().findAction(id));
}

// Emits aboutToShow by hand, pops the menu up at the screen origin and waits for its window to be
// exposed; returns false if it never is.
bool openMenu(QMenu *menu)
{
    QMetaObject::invokeMethod(menu, "aboutToShow");
    menu->popup(QPoint(0, 0));
    return QTest::qWaitForWindowExposed(menu);
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data only supplies rows
// for the slot of the same name, which then runs once per row.
class TestKarvathFrame : public QObject
{
    Q_OBJECT

private slots:
    // Redirects QStandardPaths to test locations, so settings and recent files written by the
    // frame stay out of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after each test, once per data row, so a resource or string made missing by one row
    // never reaches the next.
    void cleanup() { CKarvathFrame::setMissingResourceForTest(CKarvathFrame::Resource::None); setMissingStringForTest(0); }

    void menuMatchesTheResourceTable();
    void startsUntitledReadyWithBothBars();
    void onlyHandledButtonsAndItemsAreEnabled();
    void toolTipsInButtonOrder();
    void captionFollowsTheDocumentTitle();
    void bundledImagesHaveTheirSizes();
    void toolBarIconsFromTheDesktopThemeFirst_data();
    void toolBarIconsFromTheDesktopThemeFirst();
    void toolBarButtonsHaveAccessibleNames();
    void toolBarButtonsAreDescribedLikeTheirTooltips();
    void screenReadersReadMenuItemsWithoutTheirKeys();
    void windowAndAboutBoxShowTheApplicationIcon();

    void menuPromptsFollowTheHighlight();
    void toolBarPromptAfterRestingAndReadyAfterLeaving();

    void acceleratorsFromAField_data();
    void acceleratorsFromAField();
    void unavailableShortcutsEditTheField();
    void missingAcceleratorTableLeavesNoKeys();

    void hidingTheToolBarGivesItsRoomToTheForm();
    void longPromptIsCutNotWidened();
    void cutMessageEndsAtAWordAndShowsWholeInItsTooltip_data();
    void cutMessageEndsAtAWordAndShowsWholeInItsTooltip();
    void lockKeyPanesShowTextWithoutChangingWidth_data();
    void lockKeyPanesShowTextWithoutChangingWidth();
    void idlePassRunsWhenTheEventLoopWaits();

    void missingResourceFailsCreation_data();
    void missingResourceFailsCreation();

    void closeAsksOnlyAboutUnsavedEdits_data();
    void closeAsksOnlyAboutUnsavedEdits();
};

// Top-level menus and their items must appear in resource-table order, with key text after a tab,
// and prompts and tooltips must come from the string table.
void TestKarvathFrame::menuMatchesTheResourceTable()
{
    Window w;
    QVERIFY(w.load());
    QStringList titles;
    for (QAction *a : w.frame->menuBar()->actions())
        titles << a->text();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Help"}));

    // Each item's text, with "-" standing for a separator so separator positions are checked too.
    const auto items = [&](const QString &title) {
        QStringList texts;
        for (QAction *a : w.popup(title)->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    };
    QCOMPARE(items("&File"), (QStringList{"&Open...\tCtrl+O", "Saved &Games...", "&Save\tCtrl+S", "&Backups...", "-", "Recent File", "-", "E&xit\tCtrl+Q"}));
    QCOMPARE(items("&Edit"), (QStringList{"&Undo\tCtrl+Z", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"}));
    QCOMPARE(items("&View"), (QStringList{"&Toolbar", "&Status Bar"}));
    QCOMPARE(items("&Help"), (QStringList{"&About Karvath Editor..."}));
    // Prompts and tooltips come from the string table under each command's id.
    QCOMPARE(w.menuItem(ID_APP_EXIT)->statusTip(), QString("Quit the application; prompts to save documents"));
    QCOMPARE(w.frame->route().text(ID_APP_ABOUT).prompt,
             QString("Display program information, version number and copyright"));
    // The recent-file entry has a prompt and an empty tooltip.
    QCOMPARE(w.frame->route().text(ID_FILE_MRU_FILE1).prompt, QString("Open this document"));
    QCOMPARE(w.frame->route().text(ID_FILE_MRU_FILE1).tooltip, QString());
}

// Right after creation: untitled caption, "Ready" message, toolbar docked at the top and not
// floating, view as central widget, status bar below it and an icon set.
void TestKarvathFrame::startsUntitledReadyWithBothBars()
{
    Window w;
    QVERIFY(w.load());
    QVERIFY(w.show());
    // "[*]" is Qt's modified marker in the title; it stays hidden while the window is not marked
    // modified.
    QCOMPARE(w.frame->windowTitle(), QString("Untitled[*] - Karvath Editor"));
    QCOMPARE(w.frame->GetMessageText(), QString("Ready"));
    QVERIFY(w.frame->toolBar()->isVisible());
    QVERIFY(w.frame->statusBarWidget()->isVisible());
    QCOMPARE(w.frame->toolBarArea(w.frame->toolBar()), Qt::TopToolBarArea);
    QVERIFY(!w.frame->toolBar()->isFloating());
    QCOMPARE(w.frame->centralWidget(), static_cast<QWidget *>(w.frame->GetActiveView()));
    // Layout: toolbar above the view, status bar at the very bottom.
    QVERIFY(w.frame->toolBar()->geometry().bottom() <= w.frame->centralWidget()->geometry().top());
    QVERIFY(w.frame->statusBarWidget()->geometry().top() >= w.frame->centralWidget()->geometry().bottom());
    QVERIFY(!w.frame->windowIcon().isNull());
}

// Enabled toolbar buttons are exactly those whose commands have handlers: Open and About from
// load, Save from the document, in toolbar order.
void TestKarvathFrame::onlyHandledButtonsAndItemsAreEnabled()
{
    Window w;
    QVERIFY(w.load());
    QVERIFY(w.show());
    QStringList enabledButtons;
    for (QAction *a : w.frame->toolBar()->actions()) {
        if (!a->isSeparator() && a->isEnabled())
            enabledButtons << a->toolTip();
    }
    QCOMPARE(enabledButtons, (QStringList{"Open", "Save", "About Karvath Editor"}));

    // Menu items are refreshed only on demand, so each popup is refreshed before its items'
    // enabled and check states are read.
    for (const char *title : {"&File", "&Edit", "&View", "&Help"})
        w.frame->route().refresh(w.popup(title));
    for (unsigned id : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_FILE_MRU_FILE1})
        QVERIFY2(!w.menuItem(id)->isEnabled(), qPrintable(w.menuItem(id)->text()));
    for (unsigned id : {ID_FILE_OPEN, ID_FILE_SAVE, ID_APP_EXIT, ID_APP_ABOUT, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR})
        QVERIFY2(w.menuItem(id)->isEnabled(), qPrintable(w.menuItem(id)->text()));
    QVERIFY(w.menuItem(ID_VIEW_TOOLBAR)->isChecked());
    QVERIFY(w.menuItem(ID_VIEW_STATUS_BAR)->isChecked());
    // Save works on the empty document too.
    QVERIFY(w.frame->route().isEnabled(ID_FILE_SAVE));
}

// Toolbar order including separators, which commandId reports as 0, plus each button's tooltip.
void TestKarvathFrame::toolTipsInButtonOrder()
{
    Window w;
    QVERIFY(w.load());
    QStringList tips;
    QList<unsigned> ids;
    for (QAction *a : w.frame->toolBar()->actions()) {
        ids << CommandRoute::commandId(a);
        if (!a->isSeparator())
            tips << qobject_cast<QToolButton *>(w.frame->toolBar()->widgetForAction(a))->toolTip();
    }
    QCOMPARE(ids, (QList<unsigned>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY,
                                   ID_EDIT_PASTE, 0, ID_FILE_PRINT, ID_APP_ABOUT}));
    // Eight tips for the eight buttons; Print's is empty because it has no tooltip text.
    QCOMPARE(tips, (QStringList{"New", "Open", "Save", "Cut", "Copy", "Paste", "", "About Karvath Editor"}));
    QCOMPARE(w.frame->toolBar()->iconSize(), QSize(kToolBarIconSize, kToolBarIconSize));
}

// Counts WindowTitleChange events so the test can tell an actual title write from a call that
// leaves the text as it was.
void TestKarvathFrame::captionFollowsTheDocumentTitle()
{
    QTemporaryDir dir;
    Window w;
    QVERIFY(w.load());
    int titleWrites = 0;
    // Returns false, so the frame still receives every event it watches.
    struct Counter : QObject {
        int *count;
        explicit Counter(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::WindowTitleChange)
                ++*count;
            return false;
        }
    } counter(&titleWrites);
    w.frame->installEventFilter(&counter);

    // After opening the fixture save, the caption uses the file name in place of Untitled; exactly
    // one title write happens.
    QVERIFY(w.doc.OpenDocumentFile(fixture::SavedGame(dir.path()).vars));
    w.frame->OnUpdateFrameTitle();
    QCOMPARE(w.frame->windowTitle(), QString("savevars.dat[*] - Karvath Editor"));
    QCOMPARE(titleWrites, 1);
    // The same title again: the window text is left alone.
    w.frame->OnUpdateFrameTitle();
    QCOMPARE(titleWrites, 1);
}

// Each toolbar image is bundled at 16 and 32 pixels, and each application icon size exists as its
// own square image.
void TestKarvathFrame::bundledImagesHaveTheirSizes()
{
    initIcons();
    for (const ToolBarItem &item : kMainToolBar) {
        if (item.id == ID_SEPARATOR)
            continue;
        // QString::arg fills the lowest-numbered marker first, so the size goes in before the icon
        // name.
        const QString pattern = QString::fromLatin1(kIconThemeImagePattern);
        const QImage small(pattern.arg(16).arg(QLatin1String(item.themeIcon)));
        const QImage large(pattern.arg(32).arg(QLatin1String(item.themeIcon)));
        QCOMPARE(small.size(), QSize(16, 16));
        // Crisp at 2x: the large image is the small one, each pixel doubled.
        QCOMPARE(large.convertToFormat(QImage::Format_ARGB32),
                 small.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_ARGB32));
    }
    for (int size : kAppIconSizes)
        QCOMPARE(QImage(QString::fromLatin1(kAppIconPattern).arg(size)).size(), QSize(size, size));
}

// Rows: the theme name to select and which toolbar icons must then come from the themes built in
// the temporary directory; every other icon must be the bundled one.
void TestKarvathFrame::toolBarIconsFromTheDesktopThemeFirst_data()
{
    QTest::addColumn<QString>("desktopTheme");
    QTest::addColumn<QStringList>("fromDesktop");
    QTest::newRow("desktopHasOpenOnly") << "desktop" << QStringList{"document-open"};
    QTest::newRow("desktopInheritsOthers") << "child" << QStringList{"document-open"};
    QTest::newRow("noDesktopTheme") << "no-such-theme" << QStringList{};
    // hicolor holds applications' icons, not toolbar images: it is not
    // searched, even where something put one there.
    QTest::newRow("onlyHicolor") << "hicolor" << QStringList{};
    QTest::newRow("noThemeNamed") << "" << QStringList{};
}

// The icon theme chosen when the frame loads decides each icon; images missing from the desktop
// theme fall back to the bundled pair.
void TestKarvathFrame::toolBarIconsFromTheDesktopThemeFirst()
{
    QFETCH(QString, desktopTheme);
    QFETCH(QStringList, fromDesktop);

    // A desktop theme with a green Open image and nothing else, one that
    // inherits it, and a hicolor theme with the same image.
    QTemporaryDir dir;
    QImage green(16, 16, QImage::Format_ARGB32);
    green.fill(Qt::green);
    for (const char *theme : {"desktop", "hicolor"}) {
        const QString folder = QString::fromLatin1(theme);
        QVERIFY(QDir(dir.path()).mkpath(folder + "/16x16/actions"));
        QVERIFY(fixture::write(dir.filePath(folder + "/index.theme"),
                               "[Icon Theme]\nName=" + folder.toUtf8() + "\nDirectories=16x16/actions\n\n"
                               "[16x16/actions]\nSize=16\nType=Fixed\n"));
        QVERIFY(green.save(dir.filePath(folder + "/16x16/actions/document-open.png")));
    }
    QVERIFY(QDir(dir.path()).mkpath("child"));
    QVERIFY(fixture::write(dir.filePath("child/index.theme"),
                           "[Icon Theme]\nName=Child\nInherits=desktop\nDirectories=\n"));

    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    // Theme paths and name are global to the process; the guard restores them on every way out,
    // including a failing check that returns early.
    const auto restore = qScopeGuard([&] {
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(theme);
    });
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName(desktopTheme);

    // Built after the theme is set, so the frame picks its icons under it.
    Window w;
    QVERIFY(w.load());
    for (const ToolBarItem &item : kMainToolBar) {
        if (item.id == ID_SEPARATOR)
            continue;
        const QString name = QString::fromLatin1(item.themeIcon);
        const QIcon icon = w.menuItem(item.id)->icon();
        // Rendered at 16x16 and compared in one pixel format, so a format difference cannot fail
        // the check.
        const QImage shown = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QString own = QString::fromLatin1(kIconThemeImagePattern);
        if (fromDesktop.contains(name)) {
            QCOMPARE(shown, green);
            continue;
        }
        QCOMPARE(shown, QImage(own.arg(16).arg(name)).convertToFormat(QImage::Format_ARGB32));
        // On a 2x screen the 32-pixel image is drawn, not a scaled-up one.
        const QPixmap twice = icon.pixmap(QSize(16, 16), 2.0);
        QImage doubled = QImage(own.arg(32).arg(name)).convertToFormat(QImage::Format_ARGB32);
        // Gives the expected image the same ratio as the pixmap drawn for scale 2.0.
        doubled.setDevicePixelRatio(2.0);
        QCOMPARE(twice.toImage().convertToFormat(QImage::Format_ARGB32), doubled);
    }
}

// Every toolbar button, separators skipped, must report an accessible name, in toolbar order.
void TestKarvathFrame::toolBarButtonsHaveAccessibleNames()
{
    Window w;
    QVERIFY(w.load());
    QVERIFY(w.show());
    QStringList names;
    for (QAction *a : w.frame->toolBar()->actions()) {
        if (a->isSeparator())
            continue;
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(w.frame->toolBar()->widgetForAction(a));
        QVERIFY(button);
        names << button->text(QAccessible::Name);
    }
    // Print has no tooltip and no prompt, and is named all the same.
    QCOMPARE(names, (QStringList{"New", "Open", "Save", "Cut", "Copy", "Paste", "Print", "About Karvath Editor"}));
}

// Accessible descriptions, read from each button's accessibility interface, match the tooltip
// texts, and Print has one even though its tooltip is empty.
void TestKarvathFrame::toolBarButtonsAreDescribedLikeTheirTooltips()
{
    Window w;
    QVERIFY(w.load());
    QVERIFY(w.show());
    QStringList descriptions;
    for (QAction *a : w.frame->toolBar()->actions()) {
        if (!a->isSeparator())
            descriptions << QAccessible::queryAccessibleInterface(w.frame->toolBar()->widgetForAction(a))
                                ->text(QAccessible::Description);
    }
    // Print shows no tooltip and is described all the same.
    QCOMPARE(descriptions, (QStringList{"New", "Open", "Save", "Cut", "Copy", "Paste", "Print", "About Karvath Editor"}));
}

// Screen readers must get item names without mnemonics or tab-separated key text, and the key
// bindings separately through the press action.
void TestKarvathFrame::screenReadersReadMenuItemsWithoutTheirKeys()
{
    Window w;
    QVERIFY(w.load());
    QVERIFY(w.show());
    // Each item as "name [key binding]", read through the menu bar's tree.
    const auto items = [&] {
        QStringList read;
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(w.frame->menuBar());
        for (int t = 0; t < bar->childCount(); ++t) {
            // Each menu-bar child is a top-level title whose single child is its popup.
            QAccessibleInterface *popup = bar->child(t)->child(0);
            for (int i = 0; i < popup->childCount(); ++i) {
                QAccessibleInterface *item = popup->child(i);
                if (item->role() == QAccessible::Separator)
                    continue;
                QAccessibleActionInterface *press = item->actionInterface();
                // An item without an action interface is listed with "none", so that case shows up
                // in the comparison.
                const QStringList keys = press ? press->keyBindingsForAction(press->pressAction()) : QStringList{"none"};
                read << QStringLiteral("%1 [%2]").arg(item->text(QAccessible::Name), keys.join(u';'));
            }
        }
        return read;
    };
    QCOMPARE(items(), (QStringList{"Open... [Ctrl+O]", "Saved Games... []", "Save [Ctrl+S]", "Backups... []", "Recent File []", "Exit [Ctrl+Q]",
                                   "Undo [Ctrl+Z]", "Cut [Ctrl+X]", "Copy [Ctrl+C]", "Paste [Ctrl+V]",
                                   "Toolbar []", "Status Bar []", "About Karvath Editor... []"}));
    // A recent file's item is read as it stands, "&&" as one "&".
    w.menuItem(ID_FILE_MRU_FILE1)->setText(QStringLiteral("&1 /games/R&&D/savevars.dat"));
    // Index 4 is the recent-file item: after Open, Saved Games, Save and Backups, separators being
    // skipped.
    QCOMPARE(items().at(4), QStringLiteral("1 /games/R&D/savevars.dat []"));
}

// The window icon holds each bundled size as drawn, offers the window system only sizes up to
// kAppIconOfferedUpTo, and the about box shows the 32-pixel image.
void TestKarvathFrame::windowAndAboutBoxShowTheApplicationIcon()
{
    Window w;
    QVERIFY(w.load());
    // Compared premultiplied, as pixmaps hold them.
    const auto image = [](const QPixmap &pixmap) {
        return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // Each size is its own drawing, not a scaled one.
    for (int size : kAppIconSizes) {
        QCOMPARE(image(w.frame->windowIcon().pixmap(QSize(size, size))),
                 QImage(QString::fromLatin1(kAppIconPattern).arg(size)).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    // The window system, which copies every size it is offered into the
    // window, is offered only the small ones.
    QList<QSize> offered;
    // Built in kAppIconSizes order, so availableSizes must list those sizes in the same order,
    // none missing and none extra.
    for (int size : kAppIconSizes) {
        if (size <= kAppIconOfferedUpTo)
            offered << QSize(size, size);
    }
    QCOMPARE(w.frame->windowIcon().availableSizes(), offered);
    // The label is found by its object name, which carries the resource id.
    CAboutDlg about(w.frame.get());
    auto *icon = about.findChild<QLabel *>(QStringLiteral("IDC_ABOUT_ICON"));
    QVERIFY(icon);
    QCOMPARE(image(icon->pixmap()), QImage(QString::fromLatin1(kAppIconPattern).arg(32)).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// While a menu is open, the status text follows the highlighted item, disabled ones included,
// separators clear it, and closing the menu brings "Ready" back. QTRY_ forms wait because hover
// changes arrive through the event loop.
void TestKarvathFrame::menuPromptsFollowTheHighlight()
{
    Window w;
    QVERIFY(w.load());
    QVERIFY(w.show());
    QMenu *edit = w.popup("&Edit");
    QVERIFY(openMenu(edit));
    QCOMPARE(w.frame->GetMessageText(), QString());

    // Copy is disabled and still shows its prompt.
    QAction *copy = w.menuItem(ID_EDIT_COPY);
    QVERIFY(!copy->isEnabled());
    QTest::mouseMove(edit, edit->actionGeometry(copy).center());
    QTRY_COMPARE(w.frame->GetMessageText(), QString("Copy the selection and put it on the Clipboard"));

    // Index 1 is the separator between Undo and Cut in the Edit menu.
    QAction *separator = edit->actions().at(1);
    QVERIFY(separator->isSeparator());
    QTest::mouseMove(edit, edit->actionGeometry(separator).center());
    QTRY_COMPARE(w.frame->GetMessageText(), QString());

    QTest::mouseMove(edit, edit->actionGeometry(w.menuItem(ID_EDIT_UNDO)).center());
    QTRY_COMPARE(w.frame->GetMessageText(), QString("Undo the last action"));

    edit->hide();
    QTRY_COMPARE(w.frame->GetMessageText(), QString("Ready"));
}

// On the toolbar the prompt waits until the pointer rests, but once one is showing, the next
// button's replaces it at once, and leaving the toolbar restores "Ready" on a later check.
void TestKarvathFrame::toolBarPromptAfterRestingAndReadyAfterLeaving()
{
    Window w;
    QVERIFY(w.load());
    QVERIFY(w.show());
    w.frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.frame.get()));
    QWidget *newButton = toolButton(w.frame.get(), ID_FILE_NEW);
    QVERIFY(!newButton->isEnabled());

    // Position (2,2) inside the button, given in button, window and screen coordinates; sending
    // the event needs no real pointer. It is sent again, unchanged, to Print.
    QEnterEvent enter(QPointF(2, 2), newButton->mapTo(w.frame.get(), QPointF(2, 2)), newButton->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(newButton, &enter);
    // Right after entering, the prompt has not appeared yet; it must come within 1000 ms.
    QCOMPARE(w.frame->GetMessageText(), QString("Ready"));
    QTRY_COMPARE_WITH_TIMEOUT(w.frame->GetMessageText(), QString("Create a new document"), 1000);

    // Once a prompt shows, the next button's replaces it at once.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(newButton, &leave);
    QWidget *print = toolButton(w.frame.get(), ID_FILE_PRINT);
    QApplication::sendEvent(print, &enter);
    // Print has no prompt, so the replacement is the empty string, with no wait.
    QCOMPARE(w.frame->GetMessageText(), QString());

    // Off the toolbar: "Ready" comes back on the next check.
    QApplication::sendEvent(print, &leave);
    QTRY_COMPARE_WITH_TIMEOUT(w.frame->GetMessageText(), QString("Ready"), 1000);
}

// Only Ctrl+O reaches a command from a focused edit field; the other keys must run nothing, F6 and
// Shift+F6 even with handlers added for the pane commands.
void TestKarvathFrame::acceleratorsFromAField_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<unsigned>("command");  // 0: no command may run
    QTest::newRow("ctrlO") << QKeyCombination(Qt::ControlModifier, Qt::Key_O) << unsigned(ID_FILE_OPEN);
    QTest::newRow("ctrlShiftO") << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_O) << 0u;
    QTest::newRow("f6") << QKeyCombination(Qt::Key_F6) << 0u;
    QTest::newRow("shiftF6") << QKeyCombination(Qt::ShiftModifier, Qt::Key_F6) << 0u;
    QTest::newRow("ctrlZ") << QKeyCombination(Qt::ControlModifier, Qt::Key_Z) << 0u;
    QTest::newRow("altBackspace") << QKeyCombination(Qt::AltModifier, Qt::Key_Backspace) << 0u;
}

// Each key is typed into the focused Strength field of an opened save; ran must then hold exactly
// the expected id, or nothing.
void TestKarvathFrame::acceleratorsFromAField()
{
    QFETCH(QKeyCombination, key);
    QFETCH(unsigned, command);
    QTemporaryDir dir;
    Window w;
    QVERIFY(w.load());
    // Handlers at the far end of the route for the pane keys: the view's
    // availability must still stop them.
    for (unsigned id : {ID_NEXT_PANE, ID_PREV_PANE})
        w.frame->route().add(CommandRoute::Application, id, {[&w, id] { w.ran << id; }, {}});
    QVERIFY(w.doc.OpenDocumentFile(fixture::SavedGame(dir.path()).vars));
    QVERIFY(w.show());
    QWidget *field = w.frame->GetActiveView()->GetDlgItem(IDC_STRENGTH);
    QVERIFY(field);
    field->setFocus();
    QTest::keyClick(field, key.key(), key.keyboardModifiers());
    QCOMPARE(w.ran, command ? QList<unsigned>{command} : QList<unsigned>{});
}

// With Cut, Copy and Paste unhandled, Ctrl+C and Ctrl+V do the field's own copy and paste, while
// Ctrl+S saves the document in place.
void TestKarvathFrame::unavailableShortcutsEditTheField()
{
    QTemporaryDir dir;
    Window w;
    QVERIFY(w.load());
    QVERIFY(w.doc.OpenDocumentFile(fixture::SavedGame(dir.path()).vars));
    QVERIFY(w.show());
    QCoreApplication::processEvents();
    auto *from = qobject_cast<QLineEdit *>(w.frame->GetActiveView()->GetDlgItem(IDC_STRENGTH));
    auto *to = qobject_cast<QLineEdit *>(w.frame->GetActiveView()->GetDlgItem(IDC_LUCK));
    QVERIFY(from && to);
    from->setText("42");
    from->setFocus();
    from->selectAll();
    // Cleared first, so the "42" read next can only come from this copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(from, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("42"));

    to->setFocus();
    to->selectAll();
    QTest::keyClick(to, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(to->text(), QString("42"));

    // Ctrl+S is the document's: an untitled document would ask for a name,
    // a loaded one saves in place without asking.
    QTest::keyClick(to, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(w.host.saveAsProposals.isEmpty());
    QVERIFY(w.host.boxes.isEmpty());
    // The pasted value reaches the Luck entry of the file on disk, so the save wrote the edited
    // field.
    QCOMPARE(fixture::copyIn(fixture::read(dir.filePath("savevars.dat")), savegame::Luck, 0), 42);
}

// Without an accelerator table the frame still loads; Ctrl+O then runs no handler, while the
// command can still be executed through the route directly.
void TestKarvathFrame::missingAcceleratorTableLeavesNoKeys()
{
    CKarvathFrame::setMissingResourceForTest(CKarvathFrame::Resource::Accelerators);
    Window w;
    QVERIFY(w.load());
    QVERIFY(w.show());
    QTest::keyClick(w.frame.get(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(w.ran.isEmpty());
    QVERIFY(w.frame->route().execute(ID_FILE_OPEN));
}

// Hiding the toolbar or status bar keeps the frame's size and gives the room to the central
// widget; check marks change only at the next refresh of the View menu.
void TestKarvathFrame::hidingTheToolBarGivesItsRoomToTheForm()
{
    Window w;
    QVERIFY(w.load());
    QVERIFY(w.show());
    const QSize size = w.frame->size();
    const QRect before = w.frame->centralWidget()->geometry();
    w.frame->route().refresh(w.popup("&View"));
    QVERIFY(w.menuItem(ID_VIEW_TOOLBAR)->isChecked());
    QVERIFY(w.frame->route().execute(ID_VIEW_TOOLBAR));
    // QTRY_ waits, since the relayout after hiding is not immediate.
    QTRY_VERIFY(w.frame->centralWidget()->geometry().top() < before.top());
    QCOMPARE(w.frame->size(), size);
    QCOMPARE(w.frame->centralWidget()->geometry().bottom(), before.bottom());

    // The check mark goes at the next opening of the View menu.
    QVERIFY(w.menuItem(ID_VIEW_TOOLBAR)->isChecked());
    w.frame->route().refresh(w.popup("&View"));
    QVERIFY(!w.menuItem(ID_VIEW_TOOLBAR)->isChecked());

    QVERIFY(w.frame->route().execute(ID_VIEW_STATUS_BAR));
    QTRY_VERIFY(w.frame->centralWidget()->geometry().bottom() > before.bottom());
    QCOMPARE(w.frame->size(), size);
    w.frame->route().refresh(w.popup("&View"));
    QVERIFY(!w.menuItem(ID_VIEW_STATUS_BAR)->isChecked());

    QVERIFY(w.frame->route().execute(ID_VIEW_TOOLBAR));
    QTRY_COMPARE(w.frame->centralWidget()->geometry().top(), before.top());
}

// Panes 1 to 3 show CAP, NUM and SCRL for their bits and an empty text otherwise.
void TestKarvathFrame::lockKeyPanesShowTextWithoutChangingWidth_data()
{
    QTest::addColumn<unsigned>("keys");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("none") << 0u << QStringList{"", "", ""};
    QTest::newRow("caps") << unsigned(lockkeys::CapsLock) << QStringList{"CAP", "", ""};
    QTest::newRow("num") << unsigned(lockkeys::NumLock) << QStringList{"", "NUM", ""};
    QTest::newRow("scroll") << unsigned(lockkeys::ScrollLock) << QStringList{"", "", "SCRL"};
    QTest::newRow("all") << kAllLockKeys << QStringList{"CAP", "NUM", "SCRL"};
}

// Widths measured before the change must stay the same after it and hold the widest indicator
// text, so a pane never resizes as a key toggles.
void TestKarvathFrame::lockKeyPanesShowTextWithoutChangingWidth()
{
    QFETCH(unsigned, keys);
    QFETCH(QStringList, texts);
    Window w;
    QVERIFY(w.load());
    QVERIFY(w.show());
    QList<int> widths;
    // Panes 1 to 3 are the lock-key indicators.
    for (int pane = 1; pane <= 3; ++pane)
        widths << w.frame->indicatorPane(pane)->width();
    w.lockKeys = keys;
    const int reads = w.lockKeyReads;
    w.frame->OnIdle();
    // One question to the X server serves the three panes.
    QCOMPARE(w.lockKeyReads, reads + 1);
    QCoreApplication::processEvents();
    for (int pane = 1; pane <= 3; ++pane) {
        QCOMPARE(w.frame->indicatorPane(pane)->text(), texts.at(pane - 1));
        QCOMPARE(w.frame->indicatorPane(pane)->width(), widths.at(pane - 1));
        QVERIFY(w.frame->indicatorPane(pane)->width() >= w.frame->indicatorPane(pane)->fontMetrics().horizontalAdvance(loadString(kIndicators[pane])));
    }

    // A hidden status bar is left as it was.
    w.frame->route().execute(ID_VIEW_STATUS_BAR);
    // Every key is flipped while the status bar is hidden; e.g. in row "caps" the keys become
    // NumLock plus ScrollLock, yet pane 1 must keep "CAP".
    w.lockKeys = keys ^ kAllLockKeys;
    w.frame->OnIdle();
    QCOMPARE(w.frame->indicatorPane(1)->text(), texts.at(0));
}

// A prompt far wider than the window (40 x's, a phrase, 200 y's) must neither resize the frame nor
// raise its minimum width, and must end left of the first indicator.
void TestKarvathFrame::longPromptIsCutNotWidened()
{
    Window w;
    QVERIFY(w.load());
    QVERIFY(w.show());
    const QSize before = w.frame->size();
    const QString longText = QString(40, QLatin1Char('x')) + QStringLiteral(" the rest of a very long prompt ") + QString(200, QLatin1Char('y'));
    w.frame->SetMessageText(longText);
    QCoreApplication::processEvents();
    QCOMPARE(w.frame->size(), before);
    QVERIFY(w.frame->minimumSizeHint().width() <= before.width());
    // The pane keeps the whole text for whoever reads it, and fits the bar.
    QCOMPARE(w.frame->GetMessageText(), longText);
    const QWidget *pane = w.frame->statusBarWidget()->findChild<QWidget *>(QStringLiteral("messagePane"));
    QVERIFY(pane);
    QVERIFY(pane->geometry().right() < w.frame->indicatorPane(1)->geometry().left());
    w.frame->SetMessageText(QStringLiteral("Ready"));
    QCoreApplication::processEvents();
    QCOMPARE(w.frame->size(), before);
}

// Rows give a message, whether the pane cuts it, and whether the cut falls just before whitespace.
// A single long path has no space to cut at, so its cut is mid-word; markup is treated as plain
// text.
void TestKarvathFrame::cutMessageEndsAtAWordAndShowsWholeInItsTooltip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<bool>("atAWord");
    QTest::newRow("fits") << "Ready" << false << false;
    // The longest the program writes: after a restore, its time in a long
    // locale format.
    QTest::newRow("after a restore")
        << "Backup 12 from Wednesday, 28 December 2088 22:58:58 is restored; what was on disk before is backup 13."
        << true << true;
    QTest::newRow("one long word")
        << "/home/player/.local/share/games/karvath/saves/campaign-1/chapter-2/slot-1/autosave-of-the-long-road/savevars.dat"
        << true << false;
    QTest::newRow("markup, shown as it is")
        << "<b>Backup</b> 1 from &lt;now&gt; is restored; what was on disk before is backup 2, which holds the rest"
        << true << true;
}

// A cut message ends in U+2026 after a non-empty prefix of the full text, fits the pane's contents
// width, and the pane's tooltip then shows the whole text.
void TestKarvathFrame::cutMessageEndsAtAWordAndShowsWholeInItsTooltip()
{
    QFETCH(QString, text);
    QFETCH(bool, cut);
    QFETCH(bool, atAWord);
    Window w;
    QVERIFY(w.load());
    QVERIFY(w.show());
    auto *pane = w.frame->statusBarWidget()->findChild<MessagePane *>(QStringLiteral("messagePane"));
    QVERIFY(pane);
    w.frame->SetMessageText(text);
    const QString shown = pane->shownText();
    QCOMPARE(shown != text, cut);
    if (cut) {
        const QChar ellipsis(0x2026);
        QVERIFY2(shown.endsWith(ellipsis), qPrintable(shown));
        const QString kept = shown.chopped(1);
        QVERIFY2(text.startsWith(kept) && !kept.isEmpty(), qPrintable(shown));
        QVERIFY(pane->fontMetrics().horizontalAdvance(shown) <= pane->contentsRect().width());
        // Never half a word where a whole one fits.
        QCOMPARE(text.at(kept.size()).isSpace(), atAWord);
    }

    // Resting the pointer on the pane: the whole text, where it is cut.
    QToolTip::hideText();
    // A ToolTip help event at the pane's centre, sent directly, as when the pointer rests there.
    QHelpEvent rest(QEvent::ToolTip, pane->rect().center(), pane->mapToGlobal(pane->rect().center()));
    QCoreApplication::sendEvent(pane, &rest);
    QCOMPARE(QToolTip::isVisible(), cut);
    if (cut)
        QCOMPARE(shownToolTip(QToolTip::text()), text);
    QToolTip::hideText();
}

// Without an explicit OnIdle call, 50 ms of a running event loop must be enough for the frame's
// idle work to read the keys and show CAP.
void TestKarvathFrame::idlePassRunsWhenTheEventLoopWaits()
{
    Window w;
    QVERIFY(w.load());
    QVERIFY(w.show());
    w.lockKeys = lockkeys::CapsLock;
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
    QCOMPARE(w.frame->indicatorPane(1)->text(), QString("CAP"));
}

// Rows make one resource or one indicator string missing; the string rows leave every resource
// present.
void TestKarvathFrame::missingResourceFailsCreation_data()
{
    QTest::addColumn<int>("resource");
    QTest::addColumn<unsigned>("string");
    QTest::newRow("menu") << int(CKarvathFrame::Resource::Menu) << 0u;
    QTest::newRow("toolbar") << int(CKarvathFrame::Resource::ToolBar) << 0u;
    QTest::newRow("toolbarBitmap") << int(CKarvathFrame::Resource::ToolBarBitmap) << 0u;
    QTest::newRow("capString") << int(CKarvathFrame::Resource::None) << unsigned(ID_INDICATOR_CAPS);
    QTest::newRow("scrlString") << int(CKarvathFrame::Resource::None) << unsigned(ID_INDICATOR_SCRL);
}

// Built without the Window helper, so no reader or handlers are installed; LoadFrame must fail
// without showing a message box.
void TestKarvathFrame::missingResourceFailsCreation()
{
    QFETCH(int, resource);
    QFETCH(unsigned, string);
    CKarvathFrame::setMissingResourceForTest(CKarvathFrame::Resource(resource));
    setMissingStringForTest(string);
    FakeHost host;
    CKarvathEditDoc doc(&host);
    auto frame = std::make_unique<CKarvathFrame>(&doc);
    QVERIFY(!frame->LoadFrame());
    QVERIFY(host.boxes.isEmpty());
}

// Rows give whether the document is marked edited, the Strength text typed in, the host's answer,
// whether the window closes, how many boxes appear and the Strength byte on disk afterwards.
void TestKarvathFrame::closeAsksOnlyAboutUnsavedEdits_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QString>("strength");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("saved");  // Strength's byte on disk afterwards
    QTest::newRow("unedited") << false << "10" << int(AppHost::IDYES) << true << 0 << 10;
    QTest::newRow("editedNo") << true << "42" << int(AppHost::IDNO) << true << 1 << 10;
    QTest::newRow("editedCancel") << true << "42" << int(AppHost::IDCANCEL) << false << 1 << 10;
    QTest::newRow("editedYes") << true << "42" << int(AppHost::IDYES) << true << 1 << 42;
    // The save stops at the invalid field: its message, and the window stays.
    QTest::newRow("editedYesInvalid") << true << "abc" << int(AppHost::IDYES) << false << 2 << 10;
}

// Only an edited document asks before closing: No closes without saving, Cancel keeps the window,
// Yes saves first, and an invalid field stops both the save and the close.
void TestKarvathFrame::closeAsksOnlyAboutUnsavedEdits()
{
    QFETCH(bool, edited);
    QFETCH(QString, strength);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(int, boxes);
    QFETCH(int, saved);
    QTemporaryDir dir;
    Window w;
    QVERIFY(w.load());
    const QString vars = fixture::SavedGame(dir.path()).vars;
    QVERIFY(w.doc.OpenDocumentFile(vars));
    QVERIFY(w.show());
    // The text goes into the field directly, and the modified flag is set separately, so row
    // "unedited" has no edit to ask about.
    w.frame->GetActiveView()->findChild<QLineEdit *>(QStringLiteral("IDC_STRENGTH"))->setText(strength);
    w.doc.SetModifiedFlag(edited);
    w.host.answers << answer;
    // close() returns false when the close is refused, and the window then stays visible.
    QCOMPARE(w.frame->close(), closed);
    QCOMPARE(w.host.boxes.size(), boxes);
    QCOMPARE(w.frame->isVisible(), !closed);
    QCOMPARE(fixture::copyIn(fixture::read(vars), savegame::Strength, 0), saved);
    // Closing the document releases the tree file; a cancelled close keeps it.
    QCOMPARE(w.doc.IsTreeOpen(), !closed);
}

// Creates the application object Qt Test needs and runs every test slot; the .moc include compiles
// the meta-object code for the Q_OBJECT class declared in this file.
QTEST_MAIN(TestKarvathFrame)
#include "tst_karvathframe.moc"
