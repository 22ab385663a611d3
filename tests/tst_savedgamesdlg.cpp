// The Saved Games dialog offscreen: its rows as the scan finds them, sorting,
// filtering by typing, the open saved game's row marked, opening by Return
// and by double-click, another folder chosen, closing mid-scan, and names
// and paths that read like markup shown as they are.
#include "frame/savedgamesdlg.h"

#include "framework/fileresult.h"
#include "framework/strings.h"
#include "testsupport.h"
#include "testsupport/tooltip.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <sys/stat.h>
#include <unistd.h>

using fixture::SavedGame;

namespace {

// Three saved games whose order differs by each column sorted: slot2's
// value over 99 and Slot3's missing tree file give them notes.
void makeGames(const QTemporaryDir &tmp)
{
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("slot1")), {.values = {9, 1, 1, 1, 1, 1, 1, 1}, .name = "Cass"}).written);
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("slot2")), {.values = {100, 1, 1, 1, 1, 1, 1, 1}, .name = "aldric"}).written);
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("Slot3")), {.treeSize = -1, .values = {10, 1, 1, 1, 1, 1, 1, 1}, .name = "Brianna"}).written);
}

// A column of the rows as shown, top to bottom.
QStringList shownColumn(const CSavedGamesDlg &dialog, int column)
{
    QStringList out;
    const QAbstractItemModel *rows = dialog.shownRows();
    for (int row = 0; row < rows->rowCount(); ++row)
        out << rows->index(row, column).data().toString();
    return out;
}

bool scanned(const CSavedGamesDlg &dialog)
{
    return QTest::qWaitFor([&] { return !dialog.isScanning(); }, 30000);
}

} // namespace

class TestSavedGamesDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void showsEachSavedGamesRow();
    void sortsByEachColumn_data();
    void sortsByEachColumn();
    void filtersByFolderOrName_data();
    void filtersByFolderOrName();
    void marksTheOpenSavedGame();
    void opensByReturnAndByDoubleClick_data();
    void opensByReturnAndByDoubleClick();
    void listsAFifoAndTellsWhyAFolderIsNotWalked();
    void scansAChosenFolder();
    void closesWhileScanning();
    void showsNamesAndPathsAsTheyAre();
};

void TestSavedGamesDlg::showsEachSavedGamesRow()
{
    QTemporaryDir tmp;
    makeGames(tmp);
    CSavedGamesDlg dialog(tmp.path(), QString());
    QVERIFY(scanned(dialog));
    QCOMPARE(shownColumn(dialog, CSavedGamesDlg::FolderColumn),
             (QStringList{QStringLiteral("slot1"), QStringLiteral("slot2"), QStringLiteral("Slot3")}));
    const QAbstractItemModel *rows = dialog.shownRows();
    QCOMPARE(rows->columnCount(), int(CSavedGamesDlg::ColumnCount));
    QStringList third;
    for (int column = 0; column < rows->columnCount(); ++column)
        third << rows->index(2, column).data().toString();
    const QString written = QLocale().toString(QFileInfo(tmp.filePath(QStringLiteral("Slot3/savevars.dat"))).lastModified(),
                                               QLocale::ShortFormat);
    QCOMPARE(third, (QStringList{QStringLiteral("Slot3"), QStringLiteral("Brianna"), QStringLiteral("10"),
                                 QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                 QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), written,
                                 QStringLiteral("no tree file")}));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("savedGamesStatus"))->text(), QStringLiteral("3 saved games found"));
    // The first row is current, so that Return opens something at once.
    QCOMPARE(dialog.view()->currentIndex().row(), 0);
}

void TestSavedGamesDlg::sortsByEachColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("folder, in any letter case") << int(CSavedGamesDlg::FolderColumn) << Qt::AscendingOrder
                                                << QStringList{"slot1", "slot2", "Slot3"};
    QTest::newRow("folder, descending") << int(CSavedGamesDlg::FolderColumn) << Qt::DescendingOrder
                                        << QStringList{"Slot3", "slot2", "slot1"};
    QTest::newRow("name, in any letter case") << int(CSavedGamesDlg::NameColumn) << Qt::AscendingOrder
                                              << QStringList{"slot2", "Slot3", "slot1"};
    QTest::newRow("a value, as a number") << int(CSavedGamesDlg::FirstValueColumn) << Qt::AscendingOrder
                                          << QStringList{"slot1", "Slot3", "slot2"};
    QTest::newRow("note") << int(CSavedGamesDlg::NoteColumn) << Qt::DescendingOrder
                          << QStringList{"Slot3", "slot2", "slot1"};
}

void TestSavedGamesDlg::sortsByEachColumn()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, folders);
    QTemporaryDir tmp;
    makeGames(tmp);
    CSavedGamesDlg dialog(tmp.path(), QString());
    QVERIFY(scanned(dialog));
    // As a click on the column's head does.
    dialog.view()->header()->setSortIndicator(column, order);
    QCOMPARE(shownColumn(dialog, CSavedGamesDlg::FolderColumn), folders);
}

void TestSavedGamesDlg::filtersByFolderOrName_data()
{
    QTest::addColumn<bool>("typedInTheList");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("part of a name") << false << "BRI" << QStringList{"Slot3"};
    QTest::newRow("part of a folder") << false << "t2" << QStringList{"slot2"};
    QTest::newRow("in both") << false << "s" << QStringList{"slot1", "slot2", "Slot3"};
    QTest::newRow("nothing matches") << false << "zz" << QStringList{};
    QTest::newRow("a value is not searched") << false << "100" << QStringList{};
    QTest::newRow("typed in the list") << true << "ald" << QStringList{"slot2"};
}

void TestSavedGamesDlg::filtersByFolderOrName()
{
    QFETCH(bool, typedInTheList);
    QFETCH(QString, typed);
    QFETCH(QStringList, folders);
    QTemporaryDir tmp;
    makeGames(tmp);
    CSavedGamesDlg dialog(tmp.path(), QString());
    QVERIFY(scanned(dialog));
    QTest::keyClicks(typedInTheList ? static_cast<QWidget *>(dialog.view()) : dialog.filterEdit(), typed);
    QCOMPARE(dialog.filterEdit()->text(), typed);
    QCOMPARE(shownColumn(dialog, CSavedGamesDlg::FolderColumn), folders);
    // The Open button works on a row that is shown, or not at all.
    QCOMPARE(dialog.view()->currentIndex().isValid(), !folders.isEmpty());
}

void TestSavedGamesDlg::marksTheOpenSavedGame()
{
    QTemporaryDir tmp;
    makeGames(tmp);
    // Named through a link: still the same file.
    QVERIFY(QFile::link(tmp.filePath(QStringLiteral("slot2")), tmp.filePath(QStringLiteral("other name"))));
    CSavedGamesDlg dialog(tmp.path(), tmp.filePath(QStringLiteral("other name/savevars.dat")));
    QVERIFY(scanned(dialog));
    const QAbstractItemModel *rows = dialog.shownRows();
    QCOMPARE(rows->rowCount(), 3);
    for (int row = 0; row < rows->rowCount(); ++row) {
        const bool loaded = rows->index(row, 0).data().toString() == QLatin1String("slot2");
        for (int column = 0; column < rows->columnCount(); ++column) {
            const QModelIndex cell = rows->index(row, column);
            QCOMPARE(cell.data(CSavedGamesDlg::kLoadedRole).toBool(), loaded);
            QCOMPARE(cell.data(Qt::FontRole).value<QFont>().bold(), loaded);
            QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString().isEmpty(), !loaded);
        }
    }
    QCOMPARE(dialog.view()->currentIndex().siblingAtColumn(0).data().toString(), QStringLiteral("slot2"));
}

void TestSavedGamesDlg::opensByReturnAndByDoubleClick_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Return") << false;
    QTest::newRow("double-click") << true;
}

void TestSavedGamesDlg::opensByReturnAndByDoubleClick()
{
    QFETCH(bool, doubleClick);
    QTemporaryDir tmp;
    makeGames(tmp);
    CSavedGamesDlg dialog(tmp.path(), QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(scanned(dialog));
    const QModelIndex second = dialog.shownRows()->index(1, CSavedGamesDlg::NameColumn);
    if (doubleClick) {
        QWidget *viewport = dialog.view()->viewport();
        const QPoint at = dialog.view()->visualRect(second).center();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    } else {
        QTest::keyClick(dialog.filterEdit(), Qt::Key_Down);
        QCOMPARE(dialog.view()->currentIndex().row(), 1);
        QTest::keyClick(dialog.filterEdit(), Qt::Key_Return);
    }
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosenPath(), tmp.filePath(QStringLiteral("slot2/savevars.dat")));
}

void TestSavedGamesDlg::listsAFifoAndTellsWhyAFolderIsNotWalked()
{
    QTemporaryDir tmp;
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("fifo"))).written);
    QVERIFY(QFile::remove(tmp.filePath(QStringLiteral("fifo/savevars.dat"))));
    QVERIFY(::mkfifo(QFile::encodeName(tmp.filePath(QStringLiteral("fifo/savevars.dat"))).constData(), 0644) == 0);
    CSavedGamesDlg dialog(tmp.path(), QString());
    QVERIFY(scanned(dialog));
    QCOMPARE(shownColumn(dialog, CSavedGamesDlg::NoteColumn),
             QStringList{QStringLiteral("the variables file cannot be read (not a regular file)")});
    // A saved game that cannot be read is still one: it is opened to be told why.
    auto *open = dialog.findChild<QDialogButtonBox *>()->buttons().first();
    QVERIFY(open->isEnabled());

    QTemporaryDir other;
    CSavedGamesDlg missing(other.filePath(QStringLiteral("gone")), QString());
    QVERIFY(scanned(missing));
    QCOMPARE(missing.shownRows()->rowCount(), 0);
    QCOMPARE(missing.findChild<QLabel *>(QStringLiteral("savedGamesStatus"))->text(),
             fileErrorText(FileCause::FileNotFound, other.filePath(QStringLiteral("gone"))));
    dialog.openCurrent();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // A folder reached through another user's link is not walked, and the
    // label says why, naming the link and its owner.
    const QString link = other.filePath(QStringLiteral("theirs"));
    QVERIFY(QFile::link(tmp.path(), link));
    if (::lchown(QFile::encodeName(link).constData(), 4242, 4242) != 0)
        QSKIP("a link of another user's needs root to be made");
    CSavedGamesDlg refused(link + QStringLiteral("/fifo"), QString());
    QVERIFY(scanned(refused));
    QCOMPARE(refused.shownRows()->rowCount(), 0);
    QCOMPARE(refused.findChild<QLabel *>(QStringLiteral("savedGamesStatus"))->text(),
             framework::loadString(framework::IDS_FOREIGN_LINK).arg(link, QStringLiteral("4242")));
}

void TestSavedGamesDlg::scansAChosenFolder()
{
    QTemporaryDir first, second;
    QVERIFY(SavedGame(first.filePath(QStringLiteral("a"))).written);
    QVERIFY(SavedGame(second.filePath(QStringLiteral("b/c")), {.name = "Other"}).written);
    CSavedGamesDlg dialog(first.path(), QString());
    QStringList askedIn, told;
    QString answer;
    dialog.chooseFolder = [&](const QString &start) {
        askedIn << start;
        return answer;
    };
    dialog.folderChosen = [&](const QString &folder) { told << folder; };
    QVERIFY(scanned(dialog));

    dialog.onChooseFolder();  // cancelled
    QCOMPARE(shownColumn(dialog, CSavedGamesDlg::FolderColumn), QStringList{QStringLiteral("a")});
    answer = second.path();
    dialog.onChooseFolder();
    QVERIFY(scanned(dialog));
    QCOMPARE(askedIn, (QStringList{first.path(), first.path()}));
    QCOMPARE(told, QStringList{second.path()});
    QCOMPARE(dialog.folder(), second.path());
    QCOMPARE(shownColumn(dialog, CSavedGamesDlg::NameColumn), QStringList{QStringLiteral("Other")});
}

void TestSavedGamesDlg::closesWhileScanning()
{
    QTemporaryDir tmp;
    // Enough folders that the scan is still walking when the dialog closes.
    for (int i = 0; i < 400; ++i)
        QVERIFY(SavedGame(tmp.filePath(QStringLiteral("many/%1/slot").arg(i)), {.varsSize = 100, .treeSize = 200}).written);
    CSavedGamesDlg dialog(tmp.path(), QString());
    QVERIFY(dialog.isScanning());
    dialog.reject();
    QVERIFY(!dialog.isScanning());
    // Rows handed over before the close may still arrive; nothing else does.
    QCoreApplication::processEvents();
    QVERIFY(dialog.shownRows()->rowCount() <= 400);
}

void TestSavedGamesDlg::showsNamesAndPathsAsTheyAre()
{
    QTemporaryDir tmp;
    const QString games = tmp.filePath(QStringLiteral("<b>games&amp;"));
    // No tree file, for a note.
    QVERIFY(SavedGame(games + QStringLiteral("/<i>slot"), {.treeSize = -1, .name = "<b>x</b> &lt;"}).written);
    CSavedGamesDlg dialog(games, QString());
    QVERIFY(scanned(dialog));
    const auto *folder = dialog.findChild<QLabel *>(QStringLiteral("savedGamesFolder"));
    QCOMPARE(folder->textFormat(), Qt::PlainText);
    QCOMPARE(folder->text(), QStringLiteral("Saved games in %1").arg(games));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("savedGamesStatus"))->textFormat(), Qt::PlainText);
    const QAbstractItemModel *rows = dialog.shownRows();
    QCOMPARE(rows->rowCount(), 1);
    QCOMPARE(rows->index(0, CSavedGamesDlg::FolderColumn).data().toString(), QStringLiteral("<i>slot"));
    QCOMPARE(rows->index(0, CSavedGamesDlg::NameColumn).data().toString(), QStringLiteral("<b>x</b> &lt;"));
    // A tooltip, where a cell has one, reads as the cell's text.
    for (int column = 0; column < rows->columnCount(); ++column) {
        const QModelIndex cell = rows->index(0, column);
        const QString tip = cell.data(Qt::ToolTipRole).toString();
        if (!tip.isEmpty())
            QCOMPARE(shownToolTip(tip), cell.data().toString());
    }
    QCOMPARE(shownToolTip(rows->index(0, CSavedGamesDlg::NoteColumn).data(Qt::ToolTipRole).toString()),
             QStringLiteral("no tree file"));
}

QTEST_MAIN(TestSavedGamesDlg)
#include "tst_savedgamesdlg.moc"
