// The ways into a saved game through the whole program: where the Open
// dialog starts, a saved game's tree file or folder standing for its
// variables file wherever a path comes from, and files dropped onto the main
// window (its fields included, which must never take a dropped address as
// text).
#include "app/karvatheditapp.h"

#include "form/karvatheditview.h"
#include "frame/csaveopen.h"
#include "frame/karvathframe.h"
#include "framework/fileresult.h"
#include "app/settings.h"
#include "framework/strings.h"
#include "res/resource.h"
#include "savegame/failuretexts.h"
#include "savegame/karvatheditdoc.h"
#include "testsupport.h"
#include "testsupport/testapp.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The one application object, shared by every test; init and cleanup reset what the tests leave on
// it.
TestApp *g_app = nullptr;
// A user with no name on any machine, the owner of a stranger's link.
constexpr uid_t kStranger = 4242;

// What a file manager offers when files are dragged from it: their
// addresses, and the same as plain text.
QMimeData *addressesOf(const QStringList &items)
{
    // Items that contain "://" are used as addresses as they are; anything else is taken as a
    // local path and becomes a file address.
    auto *data = new QMimeData;
    QList<QUrl> urls;
    QStringList text;
    for (const QString &item : items) {
        const QUrl url = item.contains(QLatin1String("://")) ? QUrl(item) : QUrl::fromLocalFile(item);
        urls.append(url);
        text.append(url.toString());
    }
    data->setUrls(urls);
    // The text holds one address per line, so a field that took the text would show "file:"
    // addresses.
    data->setText(text.join(QLatin1Char('\n')));
    return data;
}

// Delivers a drag of `data` onto `target` as Qt does: it enters, moves and
// is let go at the target's centre. Returns the action the target took, or
// Qt::IgnoreAction when it refused the drag.
Qt::DropAction dropOn(QWidget *target, const QMimeData &data,
                      Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction)
{
    // Each event is delivered at the same point, so the target sees one steady position.
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A target that refuses the enter event gets no move or drop events, just as in a real drag.
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return Qt::IgnoreAction;
    // No button is held at the drop, as the mouse has just been released.
    QDropEvent drop(at, offered, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

} // namespace

// Covers every way a saved game can be opened, by dialog, command line, recent list and drop, plus
// where the Open dialog starts and how drops onto each part of the window are handled.
class TestKarvathEditAppOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openDialogStartsWhereTheGamesAre_data();
    void openDialogStartsWhereTheGamesAre();
    void treeFileOrFolderOpensItsSavedGame_data();
    void treeFileOrFolderOpensItsSavedGame();
    void refusesWhatHoldsNoSavedGame_data();
    void refusesWhatHoldsNoSavedGame();
    void dropAnywhereOpensTheFirstSavedGame_data();
    void dropAnywhereOpensTheFirstSavedGame();
    void dropAsksAboutUnsavedChangesFirst_data();
    void dropAsksAboutUnsavedChangesFirst();
    void dropNeverMovesTheFiles_data();
    void dropNeverMovesTheFiles();
    void textDroppedOnAFieldStaysText();

private:
    bool start(const QStringList &args = {}) { return g_app->InitInstance(QStringList{"karvath-edit"} + args); }
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    // The variables file of the game in slot `n`, for `n` from 1 to 3 as made in init.
    QString vars(int n) const { return path(QStringLiteral("slot%1/savevars.dat").arg(n)); }
    // Writes `bytes` to the file `relative`, its folder made first.
    bool put(const QString &relative, const QByteArray &bytes) const
    {
        return QDir().mkpath(QFileInfo(path(relative)).path()) && fixture::write(path(relative), bytes);
    }
    void storeRecent(const QString &file) const
    {
        // The value goes under the first entry of the recent-file list, the entry treated as the
        // most recent, in the store the program reads at start-up.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(Settings::kOrganization),
                  QStringLiteral("Karvath Editor"))
            .setValue(QStringLiteral("Recent File List/File1"), file);
    }
    QLineEdit *field(int id) const
    {
        // Finds a control of the active form by its resource ID; the result is null if that
        // control is not a QLineEdit.
        return qobject_cast<QLineEdit *>(g_app->GetMainWnd()->GetActiveView()->GetDlgItem(id));
    }
    QWidget *dropTarget(const QString &name) const;
    // The folder the Open dialog shows as it comes up; it is then cancelled.
    QString openDialogFolder() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousFolder;
    // HOME as it was before the tests, put back after each test because init points it into the
    // temporary folder.
    QByteArray m_previousHome;
};

void TestKarvathEditAppOpen::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_previousHome = qgetenv("HOME");
}

void TestKarvathEditAppOpen::init()
{
    m_previousFolder = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Settings are kept in the temporary folder, so a recent file stored by one test is gone in
    // the next.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path(QStringLiteral("config")));
    // Neither the current folder nor the home folder holds a saved game, so
    // a dialog started in either is told apart from one started at a game.
    QVERIFY(QDir().mkpath(path(QStringLiteral("home"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("current"))));
    // HOME is redirected to an empty folder, so the "home" expectation matches this folder and not
    // the real user's home.
    qputenv("HOME", QFile::encodeName(path(QStringLiteral("home"))));
    QDir::setCurrent(path(QStringLiteral("current")));
    // Three games, in slot1 to slot3, named "Hero 1" to "Hero 3"; slot1 is the one most tests
    // start with.
    for (int n = 1; n <= 3; ++n) {
        const QByteArray name = "Hero " + QByteArray::number(n);
        QVERIFY(fixture::SavedGame(path(QStringLiteral("slot%1").arg(n)), {.varsSize = 4000, .treeSize = 2048, .name = name}).written);
    }
    g_app->boxes.clear();
    g_app->onModal = {};
}

void TestKarvathEditAppOpen::cleanup()
{
    if (g_app->GetMainWnd())
        g_app->ExitInstance();
    QDir::setCurrent(m_previousFolder);
    qputenv("HOME", m_previousHome);
}

QString TestKarvathEditAppOpen::openDialogFolder() const
{
    QString folder;
    // Every dialog is rejected, so nothing is opened; only a file dialog's folder is recorded as
    // it comes up.
    g_app->onModal = [&](QDialog &dialog) {
        if (auto *open = qobject_cast<QFileDialog *>(&dialog))
            folder = open->directory().absolutePath();
        return int(QDialog::Rejected);
    };
    // The command's result is not checked; only the folder matters.
    g_app->GetMainWnd()->route().execute(res::ID_FILE_OPEN);
    // The hook is cleared so that dialogs raised later in the test are not rejected too.
    g_app->onModal = {};
    return folder;
}

QWidget *TestKarvathEditAppOpen::dropTarget(const QString &name) const
{
    CKarvathFrame *frame = g_app->GetMainWnd();
    // Maps each row's target name to a widget: the frame, the form's viewport, the Luck field, the
    // toolbar or the status bar. An unknown name gives null.
    if (name == QLatin1String("window"))
        return frame;
    if (name == QLatin1String("form"))
        return frame->GetActiveView()->viewport();
    if (name == QLatin1String("field"))
        return field(res::IDC_LUCK);
    if (name == QLatin1String("toolbar"))
        return frame->toolBar();
    if (name == QLatin1String("status bar"))
        return frame->statusBarWidget();
    return nullptr;
}

void TestKarvathEditAppOpen::openDialogStartsWhereTheGamesAre_data()
{
    QTest::addColumn<QString>("recent");   // the most recent file in the store
    QTest::addColumn<QString>("loaded");   // the saved game given on the command line
    QTest::addColumn<QString>("moved");    // a folder renamed once the program runs
    QTest::addColumn<QString>("expected");

    // With nothing known the dialog starts at home; a recent file whose folder is gone, or a
    // stored path that is not a full path, also falls back to home. A loaded game wins over the
    // recent list.
    QTest::newRow("nothingKnown") << "" << "" << "" << "home";
    QTest::newRow("mostRecentFile") << "slot2/savevars.dat" << "" << "" << "slot2";
    QTest::newRow("mostRecentFolderGone") << "gone/savevars.dat" << "" << "" << "home";
    // The leading "=" stores the rest exactly as written, here "slot2/savevars.dat", which is
    // relative, instead of making it a path inside the temporary folder.
    QTest::newRow("mostRecentNotAFullPath") << "=slot2/savevars.dat" << "" << "" << "home";
    QTest::newRow("loadedGame") << "slot2/savevars.dat" << "slot1/savevars.dat" << "" << "slot1";
    QTest::newRow("loadedGameOpenedByItsTreeFile") << "" << "slot3/savetree.dat" << "" << "slot3";
    QTest::newRow("loadedGameFolderMoved") << "" << "slot1/savevars.dat" << "slot1" << "home";
}

void TestKarvathEditAppOpen::openDialogStartsWhereTheGamesAre()
{
    QFETCH(QString, recent);
    QFETCH(QString, loaded);
    QFETCH(QString, moved);
    QFETCH(QString, expected);
    if (recent.startsWith(QLatin1Char('=')))
        storeRecent(recent.mid(1));
    else if (!recent.isEmpty())
        storeRecent(path(recent));
    QVERIFY(start(loaded.isEmpty() ? QStringList{} : QStringList{path(loaded)}));
    // The rename happens after start-up, so the loaded game's folder has vanished by the time the
    // dialog opens, and the dialog must fall back to home.
    if (!moved.isEmpty())
        QVERIFY(QDir().rename(path(moved), path(moved + QLatin1String("-moved"))));

    QCOMPARE(openDialogFolder(), path(expected));
}

void TestKarvathEditAppOpen::treeFileOrFolderOpensItsSavedGame_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("opened");

    // Each way of opening is tried with a tree file, and with a game whose names use other
    // capitals: "SAVETREE.DAT" must lead to "SaveVars.Dat", so names are matched whatever their
    // case.
    for (const char *how : {"dialog", "commandLine", "recentList", "drop"}) {
        QTest::addRow("%s, tree file", how) << how << "slot2/savetree.dat" << "slot2/savevars.dat";
        QTest::addRow("%s, in capitals", how) << how << "caps/SAVETREE.DAT" << "caps/SaveVars.Dat";
    }
    // The dialog enters a folder rather than confirming it.
    for (const char *how : {"commandLine", "recentList", "drop"})
        QTest::addRow("%s, folder", how) << how << "slot2" << "slot2/savevars.dat";
}

void TestKarvathEditAppOpen::treeFileOrFolderOpensItsSavedGame()
{
    QFETCH(QString, how);
    QFETCH(QString, given);
    QFETCH(QString, opened);
    // An older game's names, in capitals.
    QVERIFY(fixture::SavedGame(path(QStringLiteral("caps")), {.name = "Capitals"}).written);
    QVERIFY(QFile::rename(path(QStringLiteral("caps/savevars.dat")), path(QStringLiteral("caps/SaveVars.Dat"))));
    QVERIFY(QFile::rename(path(QStringLiteral("caps/savetree.dat")), path(QStringLiteral("caps/SAVETREE.DAT"))));

    if (how == QLatin1String("commandLine")) {
        QVERIFY(start({path(given)}));
    } else if (how == QLatin1String("recentList")) {
        storeRecent(path(given));
        QVERIFY(start());
        // Runs the first recent-list entry, the one stored just above.
        QVERIFY(g_app->GetMainWnd()->route().execute(res::ID_FILE_MRU_FILE1));
    } else if (how == QLatin1String("dialog")) {
        QVERIFY(start());
        g_app->onModal = TestApp::choose(path(given));
        QVERIFY(g_app->GetMainWnd()->route().execute(res::ID_FILE_OPEN));
    } else {
        QVERIFY(start());
        const std::unique_ptr<QMimeData> data(addressesOf({path(given)}));
        // The drop is accepted at once but opens the game later, so the check waits until a path
        // is set.
        QCOMPARE(dropOn(g_app->GetMainWnd(), *data), Qt::CopyAction);
        QTRY_VERIFY(!g_app->GetDocument()->GetPathName().isEmpty());
    }

    QCOMPARE(g_app->messages(), QStringList{});
    CKarvathEditDoc *doc = g_app->GetDocument();
    QCOMPARE(doc->GetPathName(), path(opened));
    QVERIFY(doc->IsTreeOpen());
    // The tree file must come from the same folder as the variables file that was opened.
    QCOMPARE(QFileInfo(doc->TreePath()).absolutePath(), QFileInfo(path(opened)).absolutePath());
    // The caption names the variables file, never the tree file or the folder that was given.
    QCOMPARE(shownCaption(g_app->GetMainWnd()), QFileInfo(opened).fileName() + QStringLiteral(" - Karvath Editor"));
}

void TestKarvathEditAppOpen::refusesWhatHoldsNoSavedGame_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("message");  // with %1 for the file's full path, %2 for the link's

    // Shorter than the first copies of the attributes: plainly not a
    // variables file, and told so as before.
    const QString pastItsEnd = fileErrorText(FileCause::EndOfFile, QStringLiteral("%1"));
    QTest::newRow("shortFile") << "dialog" << "notes/notes.dat" << pastItsEnd;
    QTest::newRow("treeFileAlone") << "dialog" << "lone/savetree.dat" << savegame::loneTreeFileText(QStringLiteral("%1"));
    // linked/savevars.dat is a link to another folder's file, so the tree file beside it has no
    // variables file of its own, and the message names the link.
    QTest::newRow("treeFileBesideALinkOut") << "dialog" << "linked/savetree.dat" << savegame::refusedLinkText(QStringLiteral("%2"));
    QTest::newRow("folderHoldingALinkOut") << "drop" << "linked" << savegame::refusedLinkText(QStringLiteral("%2"));
    QTest::newRow("treeFileAloneByCommandLine") << "commandLine" << "lone/savetree.dat" << savegame::loneTreeFileText(QStringLiteral("%1"));
    // "theirs" is another user's link to the folder of the saved games: the
    // path is refused as a whole wherever it comes from, not resolved first.
    const QString strangers = framework::loadString(framework::IDS_FOREIGN_LINK).arg(QStringLiteral("%2"), QString::number(kStranger));
    QTest::newRow("strangersLinkByCommandLine") << "commandLine" << "theirs/slot2/savevars.dat" << strangers;
    QTest::newRow("strangersLinkByDialog") << "dialog" << "theirs/slot2/savetree.dat" << strangers;
    QTest::newRow("strangersLinkByDrop") << "drop" << "theirs/slot2" << strangers;
}

void TestKarvathEditAppOpen::refusesWhatHoldsNoSavedGame()
{
    QFETCH(QString, how);
    QFETCH(QString, given);
    QFETCH(QString, message);
    QVERIFY(put(QStringLiteral("notes/notes.dat"), "ten bytes."));
    QVERIFY(put(QStringLiteral("lone/savetree.dat"), fixture::tree(2048, fixture::kAttributeValues)));
    QVERIFY(put(QStringLiteral("linked/savetree.dat"), fixture::tree(2048, fixture::kAttributeValues)));
    // The link points to slot3's variables file, outside "linked".
    QVERIFY(QFile::link(vars(3), path(QStringLiteral("linked/savevars.dat"))));
    QString link = path(QStringLiteral("linked/savevars.dat"));
    if (given.startsWith(QLatin1String("theirs/"))) {
        link = path(QStringLiteral("theirs"));
        const QByteArray native = QFile::encodeName(link);
        // "theirs" links to the whole temporary folder, so "theirs/slot2" reaches a real saved
        // game only through a stranger's link.
        QVERIFY(::symlink(QFile::encodeName(m_dir->path()).constData(), native.constData()) == 0);
        // Giving the link to another owner requires privileges; without them the row is skipped.
        if (::lchown(native.constData(), kStranger, kStranger) != 0)
            QSKIP("a link of another user's needs root to be made");
    }
    // The template's placeholders are filled with the link path and the given path.
    const QString expected = QString(message).replace(QLatin1String("%2"), link).replace(QLatin1String("%1"), path(given));

    // Started from the command line, the program must refuse to start: one message and exit code
    // 1.
    if (how == QLatin1String("commandLine")) {
        QVERIFY(!start({path(given)}));
        QCOMPARE(g_app->messages(), QStringList{expected});
        QCOMPARE(g_app->ExitInstance(), 1);
        return;
    }
    // The dialog and drop rows start with slot1 loaded, so the test can check that it stays
    // loaded.
    QVERIFY(start({vars(1)}));
    if (how == QLatin1String("dialog")) {
        g_app->onModal = TestApp::choose(path(given));
        QVERIFY(g_app->GetMainWnd()->route().execute(res::ID_FILE_OPEN));
    } else {
        const std::unique_ptr<QMimeData> data(addressesOf({path(given)}));
        QCOMPARE(dropOn(g_app->GetMainWnd(), *data), Qt::CopyAction);
        // The refusal appears after the drop returns, so the test waits for the box.
        QTRY_VERIFY(!g_app->boxes.isEmpty());
    }
    QCOMPARE(g_app->messages(), QStringList{expected});
    // The saved game loaded before stays loaded, tree file and all.
    QCOMPARE(g_app->GetDocument()->GetPathName(), vars(1));
    QVERIFY(g_app->GetDocument()->IsTreeOpen());
}

void TestKarvathEditAppOpen::dropAnywhereOpensTheFirstSavedGame_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QString>("opened");  // empty: the saved game loaded before stays
    QTest::addColumn<QString>("named");   // what the refusal names; empty: none

    // Every part of the window must open a variables file dropped on it, and name a file that is
    // not a saved game.
    for (const char *target : {"window", "form", "field", "toolbar", "status bar"}) {
        QTest::addRow("variables file on the %s", target) << target << QStringList{"slot2/savevars.dat"} << "slot2/savevars.dat" << "";
        QTest::addRow("other file on the %s", target) << target << QStringList{"notes.txt"} << "" << "notes.txt";
    }
    QTest::newRow("tree file") << "window" << QStringList{"slot3/savetree.dat"} << "slot3/savevars.dat" << "";
    QTest::newRow("folder") << "field" << QStringList{"slot2"} << "slot2/savevars.dat" << "";
    // Items are tried in order: the text file, the tree file with no variables file, and the path
    // that does not exist are passed over, so slot3 opens and the later slot2 is never used.
    QTest::newRow("first saved game among several")
        << "window" << QStringList{"notes.txt", "lone/savetree.dat", "nothing", "slot3", "slot2/savevars.dat"} << "slot3/savevars.dat" << "";
    // When nothing is a saved game, the refusal names the first item dropped, "nothing".
    QTest::newRow("several, none a saved game") << "field" << QStringList{"nothing", "notes.txt"} << "" << "nothing";
    QTest::newRow("folder without a saved game") << "window" << QStringList{"lone"} << "" << "lone";
    QTest::newRow("variables file that is a FIFO") << "window" << QStringList{"fifo/savevars.dat"} << "" << "fifo/savevars.dat";
    QTest::newRow("not a local file") << "window" << QStringList{"https://example.org/savevars.dat"} << ""
                                      << "https://example.org/savevars.dat";
    // slot1's tree file leads to the game already loaded, so that row expects no message and no
    // change.
    QTest::newRow("the saved game loaded") << "window" << QStringList{"slot1/savetree.dat"} << "slot1/savevars.dat" << "";
}

void TestKarvathEditAppOpen::dropAnywhereOpensTheFirstSavedGame()
{
    QFETCH(QString, target);
    QFETCH(QStringList, dropped);
    QFETCH(QString, opened);
    QFETCH(QString, named);
    QVERIFY(put(QStringLiteral("notes.txt"), "Notes on my heroes."));
    QVERIFY(put(QStringLiteral("lone/savetree.dat"), fixture::tree(2048, fixture::kAttributeValues)));
    QVERIFY(QDir().mkpath(path(QStringLiteral("fifo"))));
    // The FIFO stands where a variables file would be, so a drop of it must be refused by name.
    QVERIFY(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo/savevars.dat"))).constData(), 0600) == 0);
    QStringList items;
    for (const QString &item : dropped)
        items.append(item.contains(QLatin1String("://")) ? item : path(item));

    QVERIFY(start({vars(1)}));
    QLineEdit *luck = field(res::IDC_LUCK);
    const QString luckBefore = luck->text();
    const std::unique_ptr<QMimeData> data(addressesOf(items));
    // Every target, the field included, takes the drop as a copy.
    QCOMPARE(dropOn(dropTarget(target), *data), Qt::CopyAction);
    // The field took nothing of the drop.
    QCOMPARE(luck->text(), luckBefore);

    // Three cases: a different game opens; a refusal names an item; or the game dropped is the one
    // already loaded and nothing happens.
    if (!opened.isEmpty() && path(opened) != vars(1)) {
        QTRY_COMPARE(g_app->GetDocument()->GetPathName(), path(opened));
        QVERIFY(g_app->GetDocument()->IsTreeOpen());
        QCOMPARE(g_app->messages(), QStringList{});
    } else if (!named.isEmpty()) {
        const QString message = QCoreApplication::translate("CKarvathEditApp",
                                                            "%1 is not a Karvath saved game.\n"
                                                            "Drop a saved game's folder, its savevars.dat or its savetree.dat onto the window to open it.");
        QTRY_COMPARE(g_app->messages(), QStringList{message.arg(named.contains(QLatin1String("://")) ? named : path(named))});
        QCOMPARE(g_app->GetDocument()->GetPathName(), vars(1));
    } else {
        // Nothing is expected to happen, so the test waits briefly to let any queued open or
        // message appear before checking that none did.
        QTest::qWait(50);
        QCOMPARE(g_app->messages(), QStringList{});
        QCOMPARE(g_app->GetDocument()->GetPathName(), vars(1));
    }
    // The dropped addresses never end up as text in the field.
    QVERIFY(!luck->text().contains(QLatin1String("file:")));
}

void TestKarvathEditAppOpen::dropAsksAboutUnsavedChangesFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    // Cancel keeps the changed game, and No discards the changes and opens the dropped one.
    QTest::newRow("cancelled") << int(QMessageBox::Cancel) << false;
    QTest::newRow("not saved") << int(QMessageBox::No) << true;
}

void TestKarvathEditAppOpen::dropAsksAboutUnsavedChangesFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, opens);
    QVERIFY(start({vars(1)}));
    g_app->GetDocument()->SetModifiedFlag(true);
    // Every dialog, the save question included, is answered with the row's button.
    g_app->onModal = [answer](QDialog &) { return answer; };

    const std::unique_ptr<QMimeData> data(addressesOf({path(QStringLiteral("slot2"))}));
    QCOMPARE(dropOn(field(res::IDC_STRENGTH), *data), Qt::CopyAction);
    QTRY_COMPARE(g_app->boxes.size(), 1);
    // The question names the changed game, slot1's variables file.
    QCOMPARE(g_app->messages(), QStringList{framework::loadString(framework::IDS_ASK_TO_SAVE).arg(vars(1))});
    QTRY_COMPARE(g_app->GetDocument()->GetPathName(), opens ? vars(2) : vars(1));
    // Cancelling keeps the modified flag, while the newly opened game starts unmodified.
    QCOMPARE(g_app->GetDocument()->IsModified(), !opens);
}

void TestKarvathEditAppOpen::dropNeverMovesTheFiles_data()
{
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("taken");
    // A copy is taken when offered, and a link when no copy is; a move alone is refused, so the
    // dropped files are never moved.
    QTest::newRow("copy, move or link") << int(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction) << int(Qt::CopyAction);
    QTest::newRow("move or link") << int(Qt::MoveAction | Qt::LinkAction) << int(Qt::LinkAction);
    QTest::newRow("move only") << int(Qt::MoveAction) << int(Qt::IgnoreAction);
}

void TestKarvathEditAppOpen::dropNeverMovesTheFiles()
{
    QFETCH(int, offered);
    QFETCH(int, taken);
    QVERIFY(start({vars(1)}));
    QLineEdit *luck = field(res::IDC_LUCK);
    const QString luckBefore = luck->text();
    const std::unique_ptr<QMimeData> data(addressesOf({vars(2)}));
    QCOMPARE(int(dropOn(luck, *data, Qt::DropActions(offered))), taken);
    QCOMPARE(luck->text(), luckBefore);
    // A refused drop leaves slot1 loaded; a copy or link opens slot2.
    QTRY_COMPARE(g_app->GetDocument()->GetPathName(), taken == Qt::IgnoreAction ? vars(1) : vars(2));
}

void TestKarvathEditAppOpen::textDroppedOnAFieldStaysText()
{
    // A drag without addresses is the field's, as before.
    QVERIFY(start({vars(1)}));
    QLineEdit *luck = field(res::IDC_LUCK);
    // The field is emptied so that "42" can only have come from the drop.
    luck->clear();
    QMimeData data;
    data.setText(QStringLiteral("42"));
    QVERIFY(dropOn(luck, data) != Qt::IgnoreAction);
    QCOMPARE(luck->text(), QStringLiteral("42"));
    // Text with no addresses opens nothing.
    QCOMPARE(g_app->GetDocument()->GetPathName(), vars(1));
}

int main(int argc, char *argv[])
{
    TestApp app(argc, argv);
    // g_app is set before qExec, so it is ready when initTestCase and the tests run.
    g_app = &app;
    TestKarvathEditAppOpen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_karvatheditapp_open.moc"
