// The Backups dialog, driven through the application's command as the menu
// runs it: the list of what is on disk and the backups newest first, the
// marks on what differs from the disk, damaged backups (found by the header
// or by the check of their contents), putting a backup back with and without
// unsaved changes, a restore that fails, the line under the list, names
// and paths that read like markup shown as they are in the tooltips, and
// times written in the locale's way, as the Saved Games dialog writes them.
#include "app/karvatheditapp.h"

#include "frame/cbackupsdlg.h"
#include "frame/karvathframe.h"
#include "frame/csavedgamesdlg.h"
#include "app/settings.h"
#include "res/resource.h"
#include "savegame/backupstore.h"
#include "savegame/karvatheditdoc.h"
#include "testsupport.h"
#include "testsupport/testapp.h"
#include "testsupport/tooltip.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using fixture::SavedGame;
using savegame::kAttributes;

namespace {

// Points at the TestApp built in main before qExec runs any slot, so every slot and helper can use
// it; InitInstance and ExitInstance bring the main window up and down around each test while the
// TestApp itself lasts the whole run.
TestApp *g_app = nullptr;

// Organization and application names for QSettings; setKept and lineUnderTheList open the same
// file with them, and its name fills the %1 of the expected note when backups are off.
const QString kOrg = QString::fromLatin1(Settings::kOrganization);
const QString kApp = QStringLiteral("Karvath Editor");

// What a saved game held when each backup of it was made, oldest first, and
// what it holds on disk when the dialog opens: values and name.
struct State {
    // Eight numbers, compared cell by cell with the list's value columns, which start at column 3,
    // so values[column - 3] is the number behind a column.
    QList<int> values;
    // Raw bytes; the tooltip test turns them into the expected text with fromLatin1.
    QByteArray name;
};
// Traced against kNow: backup 1 of kFirst shows "20 ▼" (20 < 22), "80 ▼" (80 < 81) and "Aldric *"
// because its name differs from the disk's.
const State kFirst{{10, 20, 30, 40, 50, 60, 70, 80}, "Aldric"};
// Against kNow, backup 2 of kSecond shows "25 ▲" (25 > 22), "35 ▼" (35 < 40) and "80 ▼"; its name
// matches, so it gets no star.
const State kSecond{{10, 25, 30, 35, 50, 60, 70, 80}, "Borin"};
// The disk's state in most tests; makeGame writes it last, so every backup row is marked against
// these values.
const State kNow{{10, 22, 30, 40, 50, 60, 70, 81}, "Borin"};

// The texts of one row as the list shows them.
QStringList rowTexts(const QAbstractItemModel *model, int row, int role = Qt::DisplayRole)
{
    // Collects one string per column in the given role; a column with no data for that role gives
    // an empty string, which is why rows with no descriptions compare equal to lists of empty
    // strings.
    QStringList out;
    for (int column = 0; column < model->columnCount(); ++column)
        out.append(model->index(row, column).data(role).toString());
    return out;
}

// A cell without a FontRole value counts as not bold, so a row with no marks yields an empty list
// rather than failing.
QStringList boldCells(const QAbstractItemModel *model, int row)
{
    QStringList out;
    for (int column = 0; column < model->columnCount(); ++column) {
        const QVariant font = model->index(row, column).data(Qt::FontRole);
        if (font.isValid() && font.value<QFont>().bold())
            out.append(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    return out;
}

} // namespace

// Lets State be a column type in QTest data tables, as addColumn<State> and QFETCH(State, ...)
// need.
Q_DECLARE_METATYPE(State)

class TestBackupsDlg : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test; init and cleanup run around each test slot.
    void initTestCase();
    void init();
    void cleanup();

    void commandNeedsALoadedSavedGame();
    void listsWhatIsOnDiskThenBackupsNewestFirst();
    void marksWhatDiffersFromTheDisk_data();
    void marksWhatDiffersFromTheDisk();
    void damagedBackupIsListedAndCannotBeRestored_data();
    void damagedBackupIsListedAndCannotBeRestored();
    void restorePutsTheBackupBackAndListsTheNewOne();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void failedRestoreChangesNothingAndStaysOpen_data();
    void failedRestoreChangesNothingAndStaysOpen();
    void lineUnderTheList_data();
    void lineUnderTheList();
    void tooltipsShowNamesAndPathsAsTheyAre_data();
    void tooltipsShowNamesAndPathsAsTheyAre();
    void returnClosesAndNamesAreSpoken();
    void timesAreWrittenTheLocalesWayInBothDialogs_data();
    void timesAreWrittenTheLocalesWayInBothDialogs();

private:
    // The saved game in a folder of its own, `folder` under games/, with one
    // backup per state in `made` (oldest first) and `now` on disk.
    void makeGame(const QList<State> &made, const State &now, const QString &folder = QStringLiteral("hero"));
    // Writes KeepBackups into the settings file that lineUnderTheList opens; it is called before
    // makeGame and runDialog, so the value is on disk before the program starts.
    void setKept(int kept) const;
    // Opens the game in the program and runs the Backups command; `look`
    // gets the dialog while it is up.
    void runDialog(const std::function<void(CBackupsDlg &)> &look);
    // The tests take id 1 for the first backup made and id 2 for the second, matching the numbers
    // in the list's Backup column.
    QString backupFile(qint64 id) const
    {
        return QFile::decodeName(backups::Store().folderFor(m_game->vars)) + QStringLiteral("/%1.kvbackup").arg(id);
    }
    // Reads a main-window edit such as IDC_NAME, to see what the reopened document shows after a
    // restore.
    QString field(const char *name) const
    {
        return g_app->GetMainWnd()->findChild<QLineEdit *>(QLatin1String(name))->text();
    }

    // Replaced in init, so each test gets fresh config, state and games folders under it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Reset in cleanup only after ExitInstance, so the program is shut down before the saved
    // game's object goes away.
    std::unique_ptr<SavedGame> m_game;
    // The bytes of the variables file each backup was made from, by id.
    QList<QByteArray> m_madeVars;
    // The tree bytes each backup was made from, at the same index as m_madeVars; index 0 is backup
    // 1.
    QList<QByteArray> m_madeTree;
};

void TestBackupsDlg::initTestCase()
{
    // Makes QStandardPaths answer with test locations for the rest of the run, so the tests do not
    // use the person's own folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestBackupsDlg::init()
{
    // A new folder per test means no backups, settings or games carry over from an earlier test.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Sends native per-user settings into this test's config folder; setKept writes there and the
    // program starts after it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->filePath(QStringLiteral("config")));
    // Anything placed under the XDG state location lands inside this test's folder; cleanup unsets
    // the variable again.
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("state"))));
    // Drops a handler a previous test left, so dialogs fall back to TestApp::answerByDefault
    // unless the test sets its own.
    g_app->onModal = {};
    // Tests check boxes.isEmpty() afterwards, so boxes from earlier tests must not be counted.
    g_app->boxes.clear();
    // makeGame refills both lists in the order the backups are made.
    m_madeVars.clear();
    m_madeTree.clear();
}

void TestBackupsDlg::cleanup()
{
    // Only tests that started the program have a main window to shut down.
    if (g_app->GetMainWnd())
        g_app->ExitInstance();
    m_game.reset();
    qunsetenv("XDG_STATE_HOME");
}

void TestBackupsDlg::setKept(int kept) const
{
    // A temporary QSettings: the value reaches the file when it is destroyed at the end of this
    // statement.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, kOrg, kApp)
        .setValue(QLatin1String(Settings::kKeepBackupsKey), kept);
}

void TestBackupsDlg::makeGame(const QList<State> &made, const State &now, const QString &folder)
{
    // The game starts out holding `now`; the loop below overwrites it once per backup and the last
    // write puts `now` back.
    m_game = std::make_unique<SavedGame>(m_dir->filePath(QStringLiteral("games/") + folder),
                                         fixture::GameLayout{.values = now.values, .name = now.name});
    QVERIFY(m_game->written);
    // The backups' trees are made the same size as the real tree, so that restoring only part of a
    // tree leaves a file of the same length.
    const QByteArray tree = m_game->treeBytes;
    // Bumped before each use, so every variables file and every tree gets a different seed: the
    // first state takes 11 and 12, the second 13 and 14.
    int seed = 10;
    for (const State &state : made) {
        const QByteArray vars = fixture::variables(3000, state.name, state.values, ++seed);
        const QByteArray treeBytes = fixture::tree(tree.size(), state.values, ++seed);
        // A backup is made from whatever is on disk at that moment, so each state's bytes must be
        // written before make is called.
        QVERIFY(fixture::write(m_game->vars, vars) && fixture::write(m_game->tree, treeBytes));
        QVERIFY(backups::Store().make(m_game->vars, m_game->tree, 20));
        // Kept by id order, so m_madeVars[0] is what backup 1 holds and a restore can be checked
        // byte for byte.
        m_madeVars.append(vars);
        m_madeTree.append(treeBytes);
    }
    // Puts the disk back to `now`, so the dialog's first row shows `now` while the backups hold
    // the earlier states.
    QVERIFY(fixture::write(m_game->vars, m_game->varsBytes) && fixture::write(m_game->tree, m_game->treeBytes));
}

void TestBackupsDlg::runDialog(const std::function<void(CBackupsDlg &)> &look)
{
    // Passing the game's path opens it, which the Backups command needs before it is enabled.
    QVERIFY(g_app->InitInstance(QStringList{"karvath-edit", m_game->vars}));
    // The window as a person finds it: its start-up done, "Ready" shown.
    QCoreApplication::processEvents();
    bool shown = false;
    // Saved so a handler the test set before runDialog, as unsavedChangesAreAskedAbout does, still
    // answers the message boxes raised while `look` runs.
    const auto answer = g_app->onModal;
    // The Backups dialog goes to `look` while it is up and is then ended as if closed; any other
    // dialog goes to the saved handler, or to the default answer when there is none.
    g_app->onModal = [&](QDialog &dialog) {
        if (auto *backups = qobject_cast<CBackupsDlg *>(&dialog)) {
            shown = true;
            look(*backups);
            return int(QDialog::Rejected);
        }
        return answer ? answer(dialog) : TestApp::answerByDefault(dialog);
    };
    // Runs the command the way the menu does; a false return fails the test before `shown` is
    // checked.
    QVERIFY(g_app->GetMainWnd()->route().execute(res::ID_FILE_BACKUPS));
    // Put back so later dialogs in the same test are not routed to `look`.
    g_app->onModal = answer;
    // Fails if the command returned without ever showing the Backups dialog.
    QVERIFY(shown);
}

void TestBackupsDlg::commandNeedsALoadedSavedGame()
{
    makeGame({}, kNow);
    // Started with no file, the command must be disabled; opening the game below turns it on.
    QVERIFY(g_app->InitInstance(QStringList{"karvath-edit"}));
    CommandRoute &route = g_app->GetMainWnd()->route();
    QVERIFY(!route.isEnabled(res::ID_FILE_BACKUPS));
    QVERIFY(g_app->OpenDocumentFile(m_game->vars));
    QVERIFY(route.isEnabled(res::ID_FILE_BACKUPS));
    // The prompt is the status-bar line and the tooltip the short name, as the route holds them.
    QCOMPARE(route.text(res::ID_FILE_BACKUPS).prompt, QStringLiteral("Show the backups of this saved game and put one back"));
    QCOMPARE(route.text(res::ID_FILE_BACKUPS).tooltip, QStringLiteral("Backups"));
}

void TestBackupsDlg::listsWhatIsOnDiskThenBackupsNewestFirst()
{
    makeGame({kFirst, kSecond}, kNow);
    QDateTime made[2];
    QList<backups::Info> listed;
    // The flip on listed[1 - i] below relies on the list coming newest first, so made[0] is backup
    // 1's time and made[1] backup 2's, in local time as the dialog writes them.
    QVERIFY(backups::Store().list(m_game->vars, &listed));
    for (int i = 0; i < 2; ++i)
        made[i] = listed[1 - i].time.toLocalTime();
    runDialog([&](CBackupsDlg &dialog) {
        // The title names the game's folder, "hero" here, not the character.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Backups of hero"));
        const QAbstractItemModel *model = dialog.list()->model();
        QStringList heads;
        for (int column = 0; column < model->columnCount(); ++column)
            heads.append(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        QCOMPARE(heads, (QStringList{"Backup", "Made", "Name", "Str", "Int", "Wil", "Agi", "End", "Per", "Spd", "Lck"}));
        // One row for the disk plus one per backup.
        QCOMPARE(model->rowCount(), 3);
        const QLocale locale;
        // The disk's row has no Made time and no marks, since every mark is a comparison with it.
        QCOMPARE(rowTexts(model, 0), (QStringList{"On disk now", "", "Borin", "10", "22", "30", "40", "50", "60", "70", "81"}));
        // Row 1 is backup 2 of kSecond; its marks are worked out at kSecond.
        QCOMPARE(rowTexts(model, 1), (QStringList{"2", locale.toString(made[1], QLocale::ShortFormat), "Borin", "10", "25 ▲",
                                                  "30", "35 ▼", "50", "60", "70", "80 ▼"}));
        QCOMPARE(rowTexts(model, 2), (QStringList{"1", locale.toString(made[0], QLocale::ShortFormat), "Aldric *", "10",
                                                  "20 ▼", "30", "40", "50", "60", "70", "80 ▼"}));
        // The newest backup is chosen, and can be restored; the disk's row cannot.
        QCOMPARE(dialog.list()->currentIndex().row(), 1);
        // Restore is enabled only on a backup's row.
        QVERIFY(dialog.restoreButton()->isEnabled());
        dialog.list()->setCurrentIndex(model->index(0, 0));
        QVERIFY(!dialog.restoreButton()->isEnabled());
        // Waits for the background check of the backups to finish before `look` returns and the
        // dialog is ended.
        QTRY_VERIFY(!dialog.isChecking());
    });
}

void TestBackupsDlg::marksWhatDiffersFromTheDisk_data()
{
    QTest::addColumn<State>("backup");
    QTest::addColumn<QStringList>("bold");
    QTest::addColumn<QStringList>("descriptions");
    // A backup equal to the disk gets no bold and no descriptions in any of the 11 columns.
    QTest::newRow("same as on disk") << kNow << QStringList{} << QStringList(11, QString());
    // Name column 2, Per column 8 and Lck column 10 differ: 61 > 60 and 79 < 81, each described as
    // "value, on disk now disk value".
    QTest::newRow("higher, lower and another name")
        << State{{10, 22, 30, 40, 50, 61, 70, 79}, "Aldric"} << QStringList{"Name", "Per", "Lck"}
        << QStringList{"", "", "Aldric, on disk now Borin", "", "", "", "", "", "61, on disk now 60", "", "79, on disk now 81"};
    // Marks are checked at both ends of the range: 0 < 10 in Str and 255 > 22 in Int.
    QTest::newRow("extremes") << State{{0, 255, 30, 40, 50, 60, 70, 81}, "Borin"} << QStringList{"Str", "Int"}
                              << QStringList{"", "", "", "0, on disk now 10", "255, on disk now 22", "", "", "", "", "", ""};
}

void TestBackupsDlg::marksWhatDiffersFromTheDisk()
{
    QFETCH(State, backup);
    QFETCH(QStringList, bold);
    QFETCH(QStringList, descriptions);
    makeGame({backup}, kNow);
    runDialog([&](CBackupsDlg &dialog) {
        const QAbstractItemModel *model = dialog.list()->model();
        // Row 1 is the only backup; row 0 is the disk.
        QCOMPARE(boldCells(model, 1), bold);
        QCOMPARE(rowTexts(model, 1, Qt::AccessibleDescriptionRole), descriptions);
        // Each marked cell carries a sign too, so that it shows without bold or colour;
        // a screen reader hears the value without it.
        for (int column = 3; column < model->columnCount(); ++column) {
            // Worked example from the second row of the table: Per is column 8, values[5] = 61
            // against 60, so it shows "61 ▲" and is spoken as "61".
            const QString text = model->index(1, column).data().toString();
            const QString spoken = model->index(1, column).data(Qt::AccessibleTextRole).toString();
            const int value = backup.values[column - 3];
            QCOMPARE(spoken, QString::number(value));
            if (value == kNow.values[column - 3])
                QCOMPARE(text, QString::number(value));
            else
                QCOMPARE(text, QStringLiteral("%1 %2").arg(value).arg(value > kNow.values[column - 3] ? "▲" : "▼"));
        }
        // The disk's row is never bold, since it is what the others are compared with.
        QCOMPARE(boldCells(model, 0), QStringList{});
    });
}

void TestBackupsDlg::damagedBackupIsListedAndCannotBeRestored_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("foundByHeader");
    QTest::addColumn<QString>("why");
    // A byte of the header fails the header's checksum at once; a byte of
    // the variables bytes only the check of the contents finds.
    QTest::newRow("header byte changed") << "header byte" << true << "its checksums do not match its bytes";
    // A changed variables byte leaves the header sound, so the row looks whole until the check of
    // the contents ends.
    QTest::newRow("variables byte changed") << "variables byte" << false << "its checksums do not match its bytes";
    // One byte short is caught from the header alone, with its own reason.
    QTest::newRow("cut short") << "cut short" << true << "it is not a whole backup";
}

void TestBackupsDlg::damagedBackupIsListedAndCannotBeRestored()
{
    QFETCH(QString, change);
    QFETCH(bool, foundByHeader);
    QFETCH(QString, why);
    makeGame({kFirst, kSecond}, kNow);
    // Damages backup 2, the newest, which the dialog selects when it opens.
    QByteArray bytes = fixture::read(backupFile(2));
    const qsizetype headerByte = 20, varsByte = bytes.size() - 100;  // inside its time; before its checksums
    // Exactly one kind of damage per row; flipping one bit of a byte keeps the file length
    // unchanged.
    if (change == "cut short")
        bytes.chop(1);
    else if (change == "header byte")
        bytes[headerByte] = char(bytes[headerByte] ^ 0x40);
    else
        bytes[varsByte] = char(bytes[varsByte] ^ 0x40);
    QVERIFY(fixture::write(backupFile(2), bytes));

    runDialog([&](CBackupsDlg &dialog) {
        const QAbstractItemModel *model = dialog.list()->model();
        // Damage in the header shows as "Damaged" before the check ends; damage in the contents
        // does not, so this is tested only for header cases.
        if (foundByHeader)
            QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("Damaged"));
        QTRY_VERIFY(!dialog.isChecking());
        // Once found, the row shows the reason in the Name column and leaves every value empty.
        QCOMPARE(rowTexts(model, 1), (QStringList{"2", "Damaged", why, "", "", "", "", "", "", "", ""}));
        QCOMPARE(model->index(1, 2).data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("Backup 2 is damaged and cannot be restored: %1.").arg(why));
        // The damaged newest backup is still the one selected.
        QCOMPARE(dialog.list()->currentIndex().row(), 1);
        QVERIFY(!dialog.restoreButton()->isEnabled());
        // Called directly, bypassing the disabled button; the disk must still be untouched.
        dialog.restoreSelected();
        QCOMPARE(fixture::read(m_game->vars), m_game->varsBytes);
        // The sound one below it still can be.
        dialog.list()->setCurrentIndex(model->index(2, 0));
        // Damage to one backup leaves the others restorable.
        QVERIFY(dialog.restoreButton()->isEnabled());
    });
    // Damage is reported in the list only, with no message box.
    QVERIFY(g_app->boxes.isEmpty());
}

void TestBackupsDlg::restorePutsTheBackupBackAndListsTheNewOne()
{
    makeGame({kFirst, kSecond}, kNow);
    QByteArray treeNow = m_game->treeBytes;
    runDialog([&](CBackupsDlg &dialog) {
        const QAbstractItemModel *model = dialog.list()->model();
        // Row 2 is backup 1, kFirst's state.
        dialog.list()->setCurrentIndex(model->index(2, 0));
        dialog.restoreSelected();
        // On failure, the messages the program showed are printed.
        QVERIFY2(g_app->boxes.isEmpty(), qPrintable(g_app->messages().join('\n')));
        // The variables file is replaced whole by backup 1's bytes.
        QCOMPARE(fixture::read(m_game->vars), m_madeVars[0]);
        // Only the tree's first 512 bytes come from the backup; the rest stays as it was on disk.
        QCOMPARE(fixture::read(m_game->tree), m_madeTree[0].left(512) + treeNow.mid(512));
        // The open document is reloaded: Int 20 and Luck 80 are kFirst's values.
        QCOMPARE(field("IDC_NAME"), QStringLiteral("Aldric"));
        QCOMPARE(field("IDC_INTEGRITY"), QStringLiteral("20"));
        QCOMPARE(field("IDC_LUCK"), QStringLiteral("80"));

        // What was on disk is the new newest backup, and what is on disk now is backup 1's.
        QCOMPARE(model->rowCount(), 4);
        // The disk's row now holds kFirst's values, with nothing to mark.
        QCOMPARE(rowTexts(model, 0).mid(2), (QStringList{"Aldric", "10", "20", "30", "40", "50", "60", "70", "80"}));
        // The new newest backup, made from what was on disk before, takes the next id, 3.
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("3"));
        // Marked against the new disk: 22 > 20 and 81 > 80 rise, and "Borin" differs from
        // "Aldric".
        QCOMPARE(rowTexts(model, 1).mid(2), (QStringList{"Borin *", "10", "22 ▲", "30", "40", "50", "60", "70", "81 ▲"}));
        // Row 3 is backup 1, equal to the disk now, so nothing in it is bold.
        QCOMPARE(boldCells(model, 3), QStringList{});
        QCOMPARE(dialog.list()->currentIndex().row(), 3);  // still backup 1
        QTRY_VERIFY(!dialog.isChecking());
        // The Made text of backup 1 as the list shows it; the status line must use the same words.
        const QString made = model->index(3, 1).data().toString();
        QCOMPARE(g_app->GetMainWnd()->GetMessageText(),
                 QStringLiteral("Backup 1 from %1 is restored; what was on disk before is backup 3.").arg(made));
    });
    // After a restore the document matches the disk, so it is not modified.
    QVERIFY(!g_app->GetDocument()->IsModified());

    // Restoring backup 3 undoes the restore.
    runDialog([&](CBackupsDlg &dialog) {
        // Row 1 is backup 3, which holds the disk as it was before the first restore.
        dialog.list()->setCurrentIndex(dialog.list()->model()->index(1, 0));
        dialog.restoreSelected();
    });
    // Both files are back to what makeGame first wrote, so the restore is undone.
    QCOMPARE(fixture::read(m_game->vars), m_game->varsBytes);
    QCOMPARE(fixture::read(m_game->tree), treeNow);
}

void TestBackupsDlg::unsavedChangesAreAskedAbout_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("no keeps the changes") << int(QMessageBox::No);
    QTest::newRow("yes restores") << int(QMessageBox::Yes);
}

void TestBackupsDlg::unsavedChangesAreAskedAbout()
{
    QFETCH(int, answer);
    makeGame({kFirst}, kNow);
    // Records which button each message box has as its default before it is answered.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Every dialog other than the Backups dialog, which runDialog routes to `look`, is answered
    // with the row's button.
    g_app->onModal = [&](QDialog &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        if (box)
            defaultButton = box->standardButton(box->defaultButton());
        return answer;
    };
    runDialog([&](CBackupsDlg &dialog) {
        auto *strength = g_app->GetMainWnd()->findChild<QLineEdit *>(QStringLiteral("IDC_STRENGTH"));
        strength->setText(QStringLiteral("99"));
        // setText does not emit textEdited, so it is emitted by hand to mark the document modified
        // as typing would.
        emit strength->textEdited(strength->text());
        QVERIFY(g_app->GetDocument()->IsModified());
        dialog.restoreSelected();
    });
    // Exactly one question is asked, naming the saved game's file.
    QCOMPARE(g_app->messages(),
             QStringList{QStringLiteral("Your changes to %1 are not saved. Restore the backup anyway?").arg(m_game->vars)});
    // No is the default, so pressing Return keeps the unsaved changes.
    QCOMPARE(defaultButton, QMessageBox::No);
    if (answer == QMessageBox::No) {
        // Answering No leaves the disk and the typed 99 as they were.
        QCOMPARE(fixture::read(m_game->vars), m_game->varsBytes);
        QCOMPARE(field("IDC_STRENGTH"), QStringLiteral("99"));
        QVERIFY(g_app->GetDocument()->IsModified());
    } else {
        // Answering Yes drops the typed value and loads backup 1, so Strength reads 10 and the
        // name Aldric.
        QCOMPARE(fixture::read(m_game->vars), m_madeVars[0]);
        QCOMPARE(field("IDC_STRENGTH"), QStringLiteral("10"));
        QCOMPARE(field("IDC_NAME"), QStringLiteral("Aldric"));
        QVERIFY(!g_app->GetDocument()->IsModified());
    }
}

void TestBackupsDlg::failedRestoreChangesNothingAndStaysOpen_data()
{
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("message");
    // Each expected message gets the backup's path in %1.
    QTest::newRow("backup removed") << "removed" << "%1 was not found.";
    QTest::newRow("backup damaged") << "damaged" << "%1 is damaged and cannot be restored: its checksums do not match its bytes.";
}

void TestBackupsDlg::failedRestoreChangesNothingAndStaysOpen()
{
    QFETCH(QString, after);
    QFETCH(QString, message);
    makeGame({kFirst}, kNow);
    runDialog([&](CBackupsDlg &dialog) {
        // Lets the first check finish, so the change below comes after the list judged the backup
        // sound.
        QTRY_VERIFY(!dialog.isChecking());
        // Changed behind the list's back, after its check.
        if (after == "removed") {
            QVERIFY(QFile::remove(backupFile(1)));
        } else {
            QByteArray bytes = fixture::read(backupFile(1));
            // Flips one bit 100 bytes from the end, the spot used for contents damage earlier, so
            // the header stays sound.
            bytes[bytes.size() - 100] = char(bytes[bytes.size() - 100] ^ 1);
            QVERIFY(fixture::write(backupFile(1), bytes));
        }
        // The list still shows the backup as sound, so Restore is enabled.
        QVERIFY(dialog.restoreButton()->isEnabled());
        dialog.restoreSelected();
        // Exactly one message box, naming the backup's file.
        QCOMPARE(g_app->messages(), QStringList{message.arg(backupFile(1))});
        // A failed restore writes neither file.
        QCOMPARE(fixture::read(m_game->vars), m_game->varsBytes);
        QCOMPARE(fixture::read(m_game->tree), m_game->treeBytes);
        QCOMPARE(field("IDC_NAME"), QStringLiteral("Borin"));
        QCOMPARE(dialog.result(), 0);  // not ended
        // No success line replaces the status text.
        QVERIFY(!g_app->GetMainWnd()->GetMessageText().startsWith(QStringLiteral("Backup")));
        // The list says what became of the backup: gone, or found damaged by the check.
        QTRY_VERIFY(!dialog.isChecking());
        // After the re-check the backup is marked gone or damaged and cannot be chosen for
        // restore.
        QVERIFY(!dialog.restoreButton()->isEnabled());
    });
}

void TestBackupsDlg::lineUnderTheList_data()
{
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("anyBackups");
    QTest::addColumn<QString>("line");
    // Shown whenever backups are kept and at least one exists.
    const QString restore = QStringLiteral(
        "Restoring a backup first backs up what is on disk now, so a restore can be undone by restoring that backup.");
    // The %1 is filled with the settings file's path in the test.
    const QString off = QStringLiteral(
        "Backups are turned off, so none is made before a save or a restore. To turn them on, set KeepBackups to the "
        "number of backups to keep (20, say) under [Settings] in %1.");
    QTest::newRow("backups") << 20 << true << restore;
    QTest::newRow("no backups yet") << 20 << false
                                    << "There are no backups of this saved game yet. One is made before the first save "
                                       "after the saved game is opened.";
    QTest::newRow("backups off, none") << 0 << false << off;
    // With backups off, the note is the same whether or not older backups exist; those are still
    // listed.
    QTest::newRow("backups off, some from before") << 0 << true << off;
}

void TestBackupsDlg::lineUnderTheList()
{
    QFETCH(int, kept);
    QFETCH(bool, anyBackups);
    QFETCH(QString, line);
    setKept(kept);
    // One backup or none; the disk's row is always there.
    makeGame(anyBackups ? QList<State>{kFirst} : QList<State>{}, kNow);
    // The path that the note for backups turned off must name.
    const QString settings = QSettings(QSettings::NativeFormat, QSettings::UserScope, kOrg, kApp).fileName();
    runDialog([&](CBackupsDlg &dialog) {
        QCOMPARE(dialog.noteLine()->text(), line.arg(settings));
        QCOMPARE(dialog.list()->model()->rowCount(), anyBackups ? 2 : 1);
        QCOMPARE(rowTexts(dialog.list()->model(), 0).first(), QStringLiteral("On disk now"));
        // With no backups only the disk's row exists, so Restore must be disabled; with backups
        // nothing is claimed here.
        QVERIFY(!dialog.restoreButton()->isEnabled() || anyBackups);
    });
}

void TestBackupsDlg::tooltipsShowNamesAndPathsAsTheyAre_data()
{
    QTest::addColumn<QByteArray>("name");    // on disk; the backup holds kFirst's
    QTest::addColumn<QString>("folder");
    // Each name holds text that reads as markup; the tooltip must show it as written.
    QTest::newRow("a tag") << QByteArray("<b>x</b>") << "hero";
    QTest::newRow("entities") << QByteArray("&amp; &lt;b&gt;") << "hero";
    QTest::newRow("blanks and a line break in a tag") << QByteArray("<i>Bo  rin\n </i>") << "hero";
    // Here the markup is in the folder's name, which appears in the paths, while the name is
    // kNow's.
    QTest::newRow("a tag in the folder's name") << kNow.name << "<b>x&amp;";
}

void TestBackupsDlg::tooltipsShowNamesAndPathsAsTheyAre()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, folder);
    // The disk holds `now`'s values under the row's name; the one backup holds kFirst.
    makeGame({kFirst}, State{kNow.values, name}, folder);
    // The name as plain text, the form the tooltips must show.
    const QString shownName = QString::fromLatin1(name);
    runDialog([&](CBackupsDlg &dialog) {
        const QAbstractItemModel *model = dialog.list()->model();
        const auto tip = [&](int row) { return model->index(row, 2).data(Qt::ToolTipRole).toString(); };
        // shownToolTip gives the text a reader would see of a tooltip, so markup that was
        // interpreted would not compare equal.
        QCOMPARE(shownToolTip(tip(0)), shownName);
        QCOMPARE(shownToolTip(tip(1)), QStringLiteral("Aldric, on disk now %1").arg(shownName));
        // Every tooltip reads as the text the cell stands for: what it shows
        // on the disk's row, what a screen reader hears of it on a backup's.
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex disk = model->index(0, column), backup = model->index(1, column);
            // The disk's row carries no descriptions, so its tooltips match the shown text.
            QCOMPARE(shownToolTip(disk.data(Qt::ToolTipRole).toString()), disk.data().toString());
            QCOMPARE(shownToolTip(backup.data(Qt::ToolTipRole).toString()),
                     backup.data(Qt::AccessibleDescriptionRole).toString());
        }

        // The saved game gone from disk: the disk's row says so, naming its file.
        QVERIFY(QFile::remove(m_game->vars));
        // Re-reads the disk and the backups after the file is removed.
        dialog.refresh();
        QVERIFY(shownToolTip(tip(0)).startsWith(QStringLiteral("Cannot be read: ")));
        // The disk's Name cell shows the read error itself, and its tooltip matches it.
        QCOMPARE(shownToolTip(tip(0)), model->index(0, 2).data().toString());
        // The error names the removed file's path, which can hold the folder's markup.
        QVERIFY2(shownToolTip(tip(0)).contains(m_game->vars), qPrintable(shownToolTip(tip(0))));
        QTRY_VERIFY(!dialog.isChecking());
    });
}

void TestBackupsDlg::returnClosesAndNamesAreSpoken()
{
    makeGame({kFirst}, kNow);
    runDialog([&](CBackupsDlg &dialog) {
        // Accessible names let a screen reader name the list and both buttons.
        QCOMPARE(dialog.list()->accessibleName(), QStringLiteral("Backups"));
        QCOMPARE(dialog.restoreButton()->accessibleName(), QStringLiteral("Restore"));
        QCOMPARE(dialog.closeButton()->accessibleName(), QStringLiteral("Close"));
        const QAbstractItemModel *model = dialog.list()->model();
        QStringList spoken;
        for (int column = 0; column < model->columnCount(); ++column)
            spoken.append(model->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString());
        // The spoken headers are full words where the shown ones are short.
        QCOMPARE(spoken, (QStringList{"Backup", "Made", "Name", "Strength", "Integrity", "Will Power", "Agility",
                                      "Endurance", "Personality", "Speed", "Luck"}));
        // The ampersand gives Restore its Alt+R mnemonic.
        QCOMPARE(dialog.restoreButton()->text(), QStringLiteral("&Restore"));

        // Return on the list, the newest backup chosen, closes and restores nothing.
        dialog.show();
        // Shown for real so that keys and focus behave as they do on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE(dialog.focusWidget(), dialog.list());
        // Close is the default and Restore is not autoDefault, so Return never restores, even with
        // a backup selected.
        QVERIFY(dialog.closeButton()->isDefault());
        QVERIFY(!dialog.restoreButton()->isDefault() && !dialog.restoreButton()->autoDefault());
        QCOMPARE(dialog.list()->currentIndex().row(), 1);
        QTest::keyClick(dialog.list(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        // Ended as closed, with the disk unchanged.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(fixture::read(m_game->vars), m_game->varsBytes);
        // Escape too.
        dialog.show();
        // Escape on the list also hides the dialog.
        QTest::keyClick(dialog.list(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    });
    QVERIFY(g_app->boxes.isEmpty());
}

void TestBackupsDlg::timesAreWrittenTheLocalesWayInBothDialogs_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    // Month first, and a day period.
    QTest::newRow("American English") << "en_US";
    // Day first, with dots between the parts.
    QTest::newRow("German") << "de_DE";
    // A different script and order of the parts.
    QTest::newRow("Japanese") << "ja_JP";
}

void TestBackupsDlg::timesAreWrittenTheLocalesWayInBothDialogs()
{
    QFETCH(QString, locale);
    // The default locale before the test, put back by the guard even when a QCOMPARE returns
    // early.
    const QLocale before;
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    // Both dialogs write their times in the default locale, so this sets it for them.
    QLocale::setDefault(QLocale(locale));
    makeGame({kFirst}, kNow);
    QList<backups::Info> listed;
    QVERIFY(backups::Store().list(m_game->vars, &listed));
    QCOMPARE(listed.size(), 1);
    const QDateTime made = listed.first().time;
    // The expected words, made here straight from QLocale with the same format.
    const QString written = QLocale(locale).toString(made.toLocalTime(), QLocale::ShortFormat);
    // The saved game last written the moment its backup was made: both
    // dialogs must write the same words.
    QFile vars(m_game->vars);
    // Sets the file's modification time to the backup's time, so the Saved Games dialog shows the
    // same instant.
    QVERIFY(vars.open(QIODevice::ReadWrite) && vars.setFileTime(made, QFileDevice::FileModificationTime));
    vars.close();

    // Scans the games folder, where the only game is this one.
    CSavedGamesDlg savedGames(m_dir->filePath(QStringLiteral("games")), QString());
    QTRY_VERIFY(!savedGames.isScanning());
    // Row 0 is the only saved game; its Written column must match the backup's Made words.
    QCOMPARE(savedGames.shownRows()->index(0, CSavedGamesDlg::WrittenColumn).data().toString(), written);
    runDialog([&](CBackupsDlg &dialog) {
        // Row 1 column 1 is backup 1's Made time.
        const QModelIndex cell = dialog.list()->model()->index(1, 1);
        QCOMPARE(cell.data().toString(), written);
        // Its column is wide enough for it.
        QVERIFY2(dialog.list()->horizontalHeader()->sectionSize(1) >= dialog.list()->sizeHintForIndex(cell).width(),
                 qPrintable(QStringLiteral("%1 pixels for \"%2\"").arg(dialog.list()->horizontalHeader()->sectionSize(1)).arg(written)));
        // Lets the check end before the dialog is closed.
        QTRY_VERIFY(!dialog.isChecking());
    });
    // And the status after a restore names the backup by the same words.
    runDialog([&](CBackupsDlg &dialog) {
        // The newest backup is selected when the dialog opens, so this restores backup 1.
        dialog.restoreSelected();
        QTRY_VERIFY(!dialog.isChecking());
    });
    // The status line names the backup with the same words as both lists.
    QVERIFY2(g_app->GetMainWnd()->GetMessageText().startsWith(QStringLiteral("Backup 1 from %1 is restored").arg(written)),
             qPrintable(g_app->GetMainWnd()->GetMessageText()));
}

int main(int argc, char *argv[])
{
    // Built before the test object, so g_app is set before qExec runs any slot.
    TestApp app(argc, argv);
    g_app = &app;
    TestBackupsDlg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_backupsdlg.moc"
