/*
 * Checks CommandRoute, which maps command ids to run and availability handlers kept on ordered
 * levels, and CommandText, which splits a command's string into a status prompt and a tooltip. The
 * tests show that Document handlers win over Frame, and Frame over Application, and that an id can
 * come from a range. A command runs only if its availability handler, when it has one, enables it.
 * Actions that the route creates carry their texts and trigger through the route. refresh and
 * watchMenu push enabled, checked and text state onto those actions before they are shown.
 */
#include "framework/gui/commandroute.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

namespace {

// Command ids of this test's own: the route knows no program's commands.
enum Command : unsigned {
    // Ids start at 1, so none of them equals the 0 that commandId returns for a null action.
    kOpen = 1,
    kSave,
    kCut,
    kCopy,
    kPaste,
    kAbout,
    kExit,
    kNextPane,
    kToggleToolBar,
    kCapsLockPane,
    kNumLockPane,
    // The recent-file block holds 16 ids, 100 to 115. kLastRecent + 1 is used as the first id
    // outside the range.
    kFirstRecent = 100,
    kLastRecent = 115,
};

} // namespace

class TestCommandRoute : public QObject
{
    Q_OBJECT

private slots:
    // Test mode sends QStandardPaths lookups to test-only locations, so the route cannot read or
    // write the user's real files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void splitsCommandStrings_data();
    void splitsCommandStrings();
    void routeWithoutTextsGivesNone();

    void firstLevelOnTheRouteTakesTheCommand();
    void handlersOfOneLevelKeepTheirOrder();
    void availabilityHandlerDecides_data();
    void availabilityHandlerDecides();
    void disabledCommandIsDropped();
    void commandWithoutHandlerDoesNothing();
    void paneIsNotDisabledForWantOfAHandler();
    void rangeTellsRunWhichId();
    void clearLevelDropsOnlyThatLevel();

    void actionCarriesItsTextsAndRunsThroughTheRoute();
    void refreshSetsEnabledCheckedAndText();
    void menuRefreshCoversItemsInsertedByAHandler();
};

void TestCommandRoute::splitsCommandStrings_data()
{
    QTest::addColumn<QString>("string");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("tooltip");
    // The string holds the prompt, then a line break, then the tooltip.
    QTest::newRow("promptAndTip") << "Copy the selection and put it on the Clipboard\nCopy"
                                  << "Copy the selection and put it on the Clipboard" << "Copy";
    QTest::newRow("promptOnly") << "Open this document" << "Open this document" << "";
    QTest::newRow("noString") << QString() << "" << "";
    QTest::newRow("secondLineBreakEndsTheTooltip") << "Prompt\nTip\nmore" << "Prompt" << "Tip";
    // The tooltip is cut to 79 characters: 100 't's give 79.
    QTest::newRow("tooltipCutAt79") << "Prompt\n" + QString(100, u't') << "Prompt" << QString(79, u't');
    // The whole string is cut to 255 characters before it is split. 250 prompt characters plus the
    // line break use 251, which leaves 4 characters: "Tool".
    QTest::newRow("stringCutAt255") << QString(250, u'p') + "\nTooltip" << QString(250, u'p') << "Tool";
}

void TestCommandRoute::splitsCommandStrings()
{
    QFETCH(QString, string);
    QFETCH(QString, prompt);
    QFETCH(QString, tooltip);
    const CommandText text = CommandText::fromString(string);
    QCOMPARE(text.prompt, prompt);
    QCOMPARE(text.tooltip, tooltip);
}

void TestCommandRoute::routeWithoutTextsGivesNone()
{
    CommandRoute route;
    // With no text lookup given to the constructor, a new action has neither a status tip nor a
    // tooltip.
    QAction *open = route.action(kOpen);
    QVERIFY(open->statusTip().isEmpty());
    QVERIFY(open->toolTip().isEmpty());
}

void TestCommandRoute::firstLevelOnTheRouteTakesTheCommand()
{
    CommandRoute route;
    QStringList ran;
    // Added out of route order on purpose: the level decides, not the order.
    route.add(CommandRoute::Application, kSave, {[&] { ran << "app"; }, {}});
    route.add(CommandRoute::Frame, kSave, {[&] { ran << "frame"; }, {}});
    route.add(CommandRoute::Document, kSave, {[&] { ran << "doc"; }, {}});
    QVERIFY(route.execute(kSave));
    // Only the Document handler runs: the first level that handles the command stops the search.
    QCOMPARE(ran, QStringList{"doc"});
}

void TestCommandRoute::handlersOfOneLevelKeepTheirOrder()
{
    CommandRoute route;
    QStringList ran;
    route.add(CommandRoute::Frame, kAbout, {[&] { ran << "own"; }, {}});
    route.add(CommandRoute::Frame, kAbout, {[&] { ran << "base"; }, {}});
    route.execute(kAbout);
    // Within one level, the handler added first wins and the second one is never reached.
    QCOMPARE(ran, QStringList{"own"});
}

void TestCommandRoute::availabilityHandlerDecides_data()
{
    QTest::addColumn<bool>("hasRun");
    QTest::addColumn<int>("updateSays");  // -1: no availability handler, 0/1: Enable(false/true), 2: handler calls nothing
    QTest::addColumn<bool>("enabled");
    QTest::newRow("runOnly") << true << -1 << true;
    QTest::newRow("nothing") << false << -1 << false;
    QTest::newRow("runDisabledByUpdate") << true << 0 << false;
    QTest::newRow("updateEnablesWithoutRun") << false << 1 << true;
    // An availability handler that neither enables nor disables leaves the answer to whether a run
    // handler exists.
    QTest::newRow("updateSilentWithRun") << true << 2 << true;
    QTest::newRow("updateSilentWithoutRun") << false << 2 << false;
}

void TestCommandRoute::availabilityHandlerDecides()
{
    QFETCH(bool, hasRun);
    QFETCH(int, updateSays);
    QFETCH(bool, enabled);
    CommandRoute route;
    CommandRoute::Handler h;
    if (hasRun)
        h.run = [] {};
    if (updateSays >= 0) {
        h.update = [updateSays](CmdUI &ui) {
            if (updateSays < 2)
                ui.Enable(updateSays == 1);
        };
    }
    route.add(CommandRoute::View, kNextPane, h);
    // The CmdUI is created for a single id, and route.update records the answer in it.
    CmdUI ui(kNextPane);
    route.update(ui);
    QCOMPARE(ui.isEnabled(), enabled);
    // execute() needs something to carry the command out as well.
    QCOMPARE(route.isEnabled(kNextPane), enabled && hasRun);
}

void TestCommandRoute::disabledCommandIsDropped()
{
    CommandRoute route;
    int runs = 0;
    bool available = false;
    // This one View entry both carries the command out and decides whether it may run.
    route.add(CommandRoute::View, kNextPane,
              {[&] { ++runs; }, [&](CmdUI &ui) { ui.Enable(available); }});
    // A later level's handler must not take a command the view disabled.
    route.add(CommandRoute::Application, kNextPane, {[&] { runs += 100; }, {}});
    // A disabled command returns false at once, so the Application handler does not run either:
    // runs stays 0, not 100.
    QVERIFY(!route.execute(kNextPane));
    QCOMPARE(runs, 0);
    available = true;
    QVERIFY(route.execute(kNextPane));
    QCOMPARE(runs, 1);
}

void TestCommandRoute::commandWithoutHandlerDoesNothing()
{
    CommandRoute route;
    // Enabling the command does not make it executable without a run handler, and hasHandler
    // counts only run handlers.
    route.add(CommandRoute::Frame, kCopy, {{}, [](CmdUI &ui) { ui.Enable(true); }});
    QVERIFY(!route.execute(kCopy));
    QVERIFY(!route.execute(kPaste));
    QVERIFY(!route.hasHandler(kCopy));
}

void TestCommandRoute::paneIsNotDisabledForWantOfAHandler()
{
    CommandRoute route;
    CmdUI bare(kNumLockPane);
    // With false passed as the second argument, an id with no handler keeps its default enabled
    // state. A handler that disables it still takes effect.
    route.update(bare, false);
    QVERIFY(bare.isEnabled());

    route.add(CommandRoute::Frame, kCapsLockPane, {{}, [](CmdUI &ui) { ui.Enable(false); }});
    CmdUI caps(kCapsLockPane);
    route.update(caps, false);
    QVERIFY(!caps.isEnabled());
}

void TestCommandRoute::rangeTellsRunWhichId()
{
    CommandRoute route;
    QList<unsigned> ran;
    // One range handler serves all 16 ids and is told which id was executed.
    route.addRange(CommandRoute::Application, kFirstRecent, kLastRecent,
                   [&](unsigned id) { ran << id; });
    route.execute(kFirstRecent + 2);
    route.execute(kLastRecent);
    QVERIFY(!route.execute(kLastRecent + 1));
    QCOMPARE(ran, (QList<unsigned>{kFirstRecent + 2, kLastRecent}));
}

void TestCommandRoute::clearLevelDropsOnlyThatLevel()
{
    CommandRoute route;
    QStringList ran;
    route.add(CommandRoute::View, kSave, {[&] { ran << "view"; }, {}});
    route.add(CommandRoute::Document, kSave, {[&] { ran << "doc"; }, {}});
    route.add(CommandRoute::View, kNextPane, {[&] { ran << "pane"; }, {}});
    // clearLevel removes both View entries. kSave falls through to Document, and kNextPane has no
    // handler left.
    route.clearLevel(CommandRoute::View);
    route.execute(kSave);
    QVERIFY(!route.execute(kNextPane));
    QCOMPARE(ran, QStringList{"doc"});
}

void TestCommandRoute::actionCarriesItsTextsAndRunsThroughTheRoute()
{
    QList<unsigned> asked;
    // The text lookup is asked once per action: the second action(kOpen) returns the cached action
    // without asking again.
    CommandRoute route([&](unsigned id) {
        asked << id;
        return CommandText{QStringLiteral("Open an existing document"), QStringLiteral("Open")};
    });
    int runs = 0;
    route.add(CommandRoute::Application, kOpen, {[&] { ++runs; }, {}});
    QAction *open = route.action(kOpen);
    QCOMPARE(route.action(kOpen), open);
    // commandId maps an action back to the id it was created for.
    QCOMPARE(CommandRoute::commandId(open), unsigned(kOpen));
    QCOMPARE(open->statusTip(), QString("Open an existing document"));
    QCOMPARE(open->toolTip(), QString("Open"));
    QCOMPARE(asked, QList<unsigned>{kOpen});
    open->trigger();
    QCOMPARE(runs, 1);

    // An action whose command is unavailable by now does nothing, even if
    // it was still shown enabled.
    int copies = 0;
    bool canCopy = true;
    route.add(CommandRoute::View, kCopy, {[&] { ++copies; }, [&](CmdUI &ui) { ui.Enable(canCopy); }});
    QAction *copy = route.action(kCopy);
    // refresh with a list updates only those actions, here making copy look enabled.
    route.refresh({copy});
    QVERIFY(copy->isEnabled());
    canCopy = false;
    // trigger asks the availability handler again at that moment, so the stale enabled look does
    // not let the command run.
    copy->trigger();
    QCOMPARE(copies, 0);
    canCopy = true;
    copy->trigger();
    QCOMPARE(copies, 1);
    QCOMPARE(CommandRoute::commandId(nullptr), 0u);
}

void TestCommandRoute::refreshSetsEnabledCheckedAndText()
{
    CommandRoute route;
    bool visible = true;
    route.add(CommandRoute::Frame, kToggleToolBar,
              {[&] { visible = !visible; }, [&](CmdUI &ui) { ui.SetCheck(visible); }});
    route.add(CommandRoute::Application, kFirstRecent,
              {[] {}, [](CmdUI &ui) { ui.SetText("Recent File"); ui.Enable(false); }});
    QAction *toolbar = route.action(kToggleToolBar);
    // kCut has no handler, so refresh disables it.
    QAction *cut = route.action(kCut);
    QAction *recent = route.action(kFirstRecent);
    // Called without arguments, refresh reaches every action the route has created, including all
    // three made above.
    route.refresh();
    QVERIFY(toolbar->isEnabled());
    QVERIFY(toolbar->isChecked());
    QVERIFY(!cut->isEnabled());
    QVERIFY(!recent->isEnabled());
    QCOMPARE(recent->text(), QString("Recent File"));

    toolbar->trigger();
    // After the trigger flips visible to false, refresh copies the new check state onto the
    // action.
    route.refresh({toolbar});
    QVERIFY(!visible);
    QVERIFY(!toolbar->isChecked());
}

void TestCommandRoute::menuRefreshCoversItemsInsertedByAHandler()
{
    CommandRoute route;
    QMenu file;
    // The placeholder is created before any handler exists. The menu update later rewrites it as
    // recent entry 1.
    QAction *placeholder = route.action(kFirstRecent);
    file.addAction(placeholder);
    QAction *exit = route.action(kExit);
    file.addAction(exit);
    route.addRange(CommandRoute::Application, kFirstRecent, kLastRecent, [](unsigned) {});
    // The recent-file update: entry 1 takes the placeholder's place, entry 2
    // goes right after it.
    QMenu *seenMenu = nullptr;
    QAction *seenAction = nullptr;
    // This entry adds only an availability handler. Running the command is left to the range
    // handler registered above.
    route.add(CommandRoute::Application, kFirstRecent, {{}, [&](CmdUI &ui) {
        seenMenu = ui.menu();
        seenAction = ui.action();
        ui.SetText("&1 first");
        QAction *second = route.action(kFirstRecent + 1);
        second->setEnabled(false);
        // The second entry is inserted before exit, so it lands right after the placeholder.
        ui.menu()->insertAction(exit, second);
    }});
    route.watchMenu(&file);
    // Invoking the aboutToShow signal stands in for the menu being opened, which is what watchMenu
    // reacts to.
    QMetaObject::invokeMethod(&file, "aboutToShow");
    QCOMPARE(seenMenu, &file);
    QCOMPARE(seenAction, placeholder);
    // The menu now holds the placeholder, the inserted entry and exit.
    QCOMPARE(file.actions().size(), 3);
    QCOMPARE(placeholder->text(), QString("&1 first"));
    QVERIFY(placeholder->isEnabled());
    // The inserted entry is refreshed as well: the range's run handler enables it despite
    // setEnabled(false). exit has no handler, so it is disabled.
    QVERIFY(file.actions().at(1)->isEnabled());
    QVERIFY(!exit->isEnabled());
}

QTEST_MAIN(TestCommandRoute)
#include "tst_commandroute.moc"
