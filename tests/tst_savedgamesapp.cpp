// File > Saved Games in the whole program, offscreen: the command in the
// File menu and always available, the folder it starts in, the folder
// chosen remembered in the settings store across runs, and a saved game
// opened the way File > Open opens one, the unsaved-changes question first.
#include "app/karvatheditapp.h"

#include "frame/karvathframe.h"
#include "frame/csavedgamesdlg.h"
#include "framework/gui/commandroute.h"
#include "app/settings.h"
#include "res/resource.h"
#include "savegame/failuretexts.h"
#include "savegame/karvatheditdoc.h"

#include "testsupport.h"
#include "testsupport/testapp.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

TestApp *g_app = nullptr;

} // namespace

class TestSavedGamesApp : public QObject
{
    Q_OBJECT

private slots:
    // Test mode sends the writable standard locations to test folders, so no slot reads or writes
    // the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void commandIsInTheFileMenuAndAlwaysAvailable();
    void startsInTheFolderAboveTheOpenSavedGame_data();
    void startsInTheFolderAboveTheOpenSavedGame();
    void remembersTheFolderChosenAcrossRuns();
    void opensTheChosenSavedGameAfterTheQuestion_data();
    void opensTheChosenSavedGameAfterTheQuestion();
    void neverOpensAVariablesFileThatIsALink();

private:
    // InitInstance takes a whole command line, so the program's name goes in front of it. The
    // extra arguments are files to open; start({vars("saves/slot1")}) starts with that saved game
    // open.
    bool start(const QStringList &args = {}) { return g_app->InitInstance(QStringList{"karvath-edit"} + args); }
    // For example, "saves/slot1" gives <temporary folder>/saves/slot1/savevars.dat.
    QString vars(const QString &folder) const { return m_dir->filePath(folder + QStringLiteral("/savevars.dat")); }
    // Runs File > Saved Games; `answer` answers its dialog and every dialog
    // raised over it.
    void savedGames(const std::function<int(QDialog &)> &answer)
    {
        // This must be set before the command runs, because the dialog runs modally inside
        // execute. The hook's return value becomes the result of each dialog it answers.
        g_app->onModal = answer;
        g_app->GetMainWnd()->route().execute(res::ID_FILE_SAVED_GAMES);
    }

    // A fresh folder for each test. It holds both the saved games and the settings store, so no
    // test sees another's files or settings.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSavedGamesApp::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Pointing the native user-scope store into the temporary folder means each test starts with
    // empty settings. A folder remembered in one test cannot leak into the next.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->filePath(QStringLiteral("config")));
    // Two saved games in every test, named from the last five characters of their folder: "slot1"
    // and "slot2".
    for (const QString &slot : {QStringLiteral("saves/slot1"), QStringLiteral("saves/slot2")})
        QVERIFY(fixture::SavedGame(m_dir->filePath(slot), {.name = slot.right(5).toLatin1()}).written);
    // Clear what the previous test left in the shared application object.
    g_app->boxes.clear();
    g_app->onModal = {};
}

void TestSavedGamesApp::cleanup()
{
    // Exit only when a main window exists. A failed start, or a test that already exited, leaves
    // nothing to close.
    if (g_app->GetMainWnd())
        g_app->ExitInstance();
}

void TestSavedGamesApp::commandIsInTheFileMenuAndAlwaysAvailable()
{
    QVERIFY(start());
    // The File menu is taken to be the first entry on the menu bar.
    QMenu *file = g_app->GetMainWnd()->menuBar()->actions().first()->menu();
    QAction *action = g_app->GetMainWnd()->route().action(res::ID_FILE_SAVED_GAMES);
    QVERIFY(file->actions().contains(action));
    QCOMPARE(action->text(), QStringLiteral("Saved &Games..."));
    QCOMPARE(action->statusTip(), QStringLiteral("List the saved games in a folder and open one"));
    QCOMPARE(action->toolTip(), QStringLiteral("Saved Games"));
    // With no saved game open, and with one.
    g_app->GetMainWnd()->route().refresh();
    QVERIFY(action->isEnabled());
    QVERIFY(g_app->OpenDocumentFile(vars(QStringLiteral("saves/slot1"))));
    g_app->GetMainWnd()->route().refresh();
    QVERIFY(action->isEnabled());
}

void TestSavedGamesApp::startsInTheFolderAboveTheOpenSavedGame_data()
{
    QTest::addColumn<QString>("open");      // relative to the test's folder; empty: none
    QTest::addColumn<QString>("recent");    // the most recent file
    QTest::addColumn<QString>("expected");  // empty: the home folder
    // slot1 is open, so the list starts in "saves", the folder above it, even though a recent file
    // lies elsewhere.
    QTest::newRow("the open saved game's") << "saves/slot1" << "elsewhere/slot" << "saves";
    QTest::newRow("the most recent file's") << "" << "elsewhere/slot" << "elsewhere";
    QTest::newRow("neither: home") << "" << "" << "";
}

void TestSavedGamesApp::startsInTheFolderAboveTheOpenSavedGame()
{
    QFETCH(QString, open);
    QFETCH(QString, recent);
    QFETCH(QString, expected);
    {
        // The recent file list is written under the same organization and application name the
        // program reads. The braces end the store before start, so the value is saved by the time
        // the program looks.
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(Settings::kOrganization),
                        QStringLiteral("Karvath Editor"));
        if (!recent.isEmpty())
            store.setValue(QStringLiteral("Recent File List/File1"), vars(recent));
    }
    QVERIFY(open.isEmpty() ? start() : start({vars(open)}));
    QString shown;
    // Record the folder the list shows, then reject, so nothing is opened.
    savedGames([&shown](QDialog &dialog) {
        if (auto *list = qobject_cast<CSavedGamesDlg *>(&dialog))
            shown = list->folder();
        return int(QDialog::Rejected);
    });
    QCOMPARE(shown, expected.isEmpty() ? QDir::homePath() : m_dir->filePath(expected));
    // The program reports the same folder the dialog showed.
    QCOMPARE(g_app->SavedGamesFolder(), shown);
}

void TestSavedGamesApp::remembersTheFolderChosenAcrossRuns()
{
    QVERIFY(start({vars(QStringLiteral("saves/slot1"))}));
    const QString chosen = m_dir->filePath(QStringLiteral("saves/slot2"));
    QStringList folderDialogsIn;
    bool forFolders = false;
    // This hook answers two dialogs: the list, and the folder dialog raised over it by
    // onChooseFolder. The folder dialog selects `chosen` and is accepted.
    savedGames([&](QDialog &dialog) {
        if (auto *folders = qobject_cast<QFileDialog *>(&dialog)) {
            folderDialogsIn << folders->directory().absolutePath();
            forFolders = folders->fileMode() == QFileDialog::Directory;
            folders->selectFile(chosen);
            return int(QDialog::Accepted);
        }
        auto *list = qobject_cast<CSavedGamesDlg *>(&dialog);
        // The folder dialog runs nested inside the list's own hook call, so this same hook answers
        // it before the list is rejected.
        if (list)
            list->onChooseFolder();
        return int(QDialog::Rejected);
    });
    // Exactly one folder dialog was raised, and it began in "saves", the folder above the open
    // saved game.
    QCOMPARE(folderDialogsIn, QStringList{m_dir->filePath(QStringLiteral("saves"))});
    QVERIFY(forFolders);
    QCOMPARE(QSettings(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(Settings::kOrganization),
                       QStringLiteral("Karvath Editor"))
                 .value(QLatin1String(Settings::kSavedGamesFolderKey))
                 .toString(),
             chosen);

    // The next run starts there, whatever saved game it opens.
    g_app->ExitInstance();
    // A second run from the same settings store. It opens slot1 again, whose folder would
    // otherwise be the starting one.
    QVERIFY(start({vars(QStringLiteral("saves/slot1"))}));
    QString shown;
    savedGames([&shown](QDialog &dialog) {
        if (auto *list = qobject_cast<CSavedGamesDlg *>(&dialog))
            shown = list->folder();
        return int(QDialog::Rejected);
    });
    QCOMPARE(shown, chosen);
}

void TestSavedGamesApp::opensTheChosenSavedGameAfterTheQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("loaded");
    // Cancel on the unsaved-changes question keeps slot1 open. No, meaning do not save, goes on to
    // open slot2.
    QTest::newRow("Cancel keeps the open one") << int(QMessageBox::Cancel) << "saves/slot1";
    QTest::newRow("No opens the chosen one") << int(QMessageBox::No) << "saves/slot2";
}

void TestSavedGamesApp::opensTheChosenSavedGameAfterTheQuestion()
{
    QFETCH(int, answer);
    QFETCH(QString, loaded);
    QVERIFY(start({vars(QStringLiteral("saves/slot1"))}));
    // Marking the document modified is what makes the program ask the unsaved-changes question.
    g_app->GetDocument()->SetModifiedFlag(true);
    QStringList seen;
    savedGames([&](QDialog &dialog) {
        if (qobject_cast<QMessageBox *>(&dialog)) {
            seen << QStringLiteral("question");
            return answer;
        }
        auto *list = qobject_cast<CSavedGamesDlg *>(&dialog);
        if (!list)
            return int(QDialog::Rejected);
        seen << QStringLiteral("list");
        // The rows fill in while the scan runs. If it has not finished within 30 seconds, reject
        // the dialog so the test fails on what was loaded, not on a hang.
        if (!QTest::qWaitFor([list] { return !list->isScanning(); }, 30000))
            return int(QDialog::Rejected);
        const QAbstractItemModel *rows = list->shownRows();
        // The open saved game is marked and current; the other one is chosen.
        list->view()->setCurrentIndex(rows->index(1, 0));
        list->openCurrent();
        // Returning the result openCurrent left ends the list the way openCurrent chose.
        return list->result();
    });
    // The question comes only after a row is chosen in the list, never before the list is shown.
    QCOMPARE(seen, (QStringList{QStringLiteral("list"), QStringLiteral("question")}));
    QCOMPARE(g_app->GetDocument()->GetPathName(), vars(loaded));
}

void TestSavedGamesApp::neverOpensAVariablesFileThatIsALink()
{
    // A stranger's folder whose savevars.dat is a link to the open saved
    // game's: its row is neither marked as the open one nor opened, and
    // nothing of the link's target is touched.
    const QString stranger = m_dir->filePath(QStringLiteral("saves/stranger"));
    QVERIFY(QDir().mkpath(stranger));
    // The relative target resolves from saves/stranger to saves/slot1/savevars.dat.
    QVERIFY(QFile::link(QStringLiteral("../slot1/savevars.dat"), stranger + QStringLiteral("/savevars.dat")));
    QVERIFY(start({vars(QStringLiteral("saves/slot1"))}));
    QString strangerRow;
    savedGames([&](QDialog &dialog) {
        auto *list = qobject_cast<CSavedGamesDlg *>(&dialog);
        if (!list)
            return int(QDialog::Rejected);
        if (!QTest::qWaitFor([list] { return !list->isScanning(); }, 30000))
            return int(QDialog::Rejected);
        const QAbstractItemModel *rows = list->shownRows();
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex folder = rows->index(row, 0);
            if (folder.data().toString() != QStringLiteral("stranger"))
                continue;
            // The "|" tells an empty description apart from a stranger row that was never found. A
            // row found without a mark gives "|", while a missing row leaves the string empty.
            strangerRow = folder.data(Qt::AccessibleDescriptionRole).toString() + QStringLiteral("|");
            list->view()->setCurrentIndex(folder);
            list->openCurrent();
        }
        return list->result();
    });
    QCOMPARE(strangerRow, QStringLiteral("|"));
    // Exactly one message is shown: the refusal that names the link's own path.
    QCOMPARE(g_app->messages(), QStringList{savegame::refusedLinkText(stranger + QStringLiteral("/savevars.dat"))});
    QCOMPARE(g_app->GetDocument()->GetPathName(), vars(QStringLiteral("saves/slot1")));
}

int main(int argc, char *argv[])
{
    // main builds the TestApp itself, so g_app is set before qExec runs any slot. Every slot then
    // starts and stops the program on that one object.
    TestApp app(argc, argv);
    g_app = &app;
    TestSavedGamesApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savedgamesapp.moc"
