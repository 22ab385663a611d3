// The Saved Games dialog offscreen: the places found on the machine (a fake
// home), kept for next time and chosen from; its rows as the scan finds them, sorting,
// filtering by typing and how many rows are shown, the open saved game's row
// marked, opening by Return and by double-click, another folder chosen,
// closing mid-scan, columns wide enough for their texts and folders cut in
// their middle, and names and paths that read like markup shown as they are.
#include "frame/csavedgamesdlg.h"
#include "savegame/placestore.h"

#include "framework/fileresult.h"
#include "framework/strings.h"
#include "testsupport.h"
#include "testsupport/tooltip.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScreen>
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

// Twelve saved games three levels down, whose folders share their start and
// differ towards their end, and a thirteenth in the folder listed itself.
// One has no tree file, for a note.
void makeCampaigns(const QTemporaryDir &tmp)
{
    QVERIFY(SavedGame(tmp.path(), {.name = "Wanderer"}).written);
    for (int campaign = 1; campaign <= 2; ++campaign) {
        for (int chapter = 1; chapter <= 3; ++chapter) {
            for (int slot = 1; slot <= 2; ++slot) {
                const QString folder = QStringLiteral("campaign-%1/chapter-%2/slot-%3").arg(campaign).arg(chapter).arg(slot);
                const bool noTree = campaign == 2 && chapter == 3 && slot == 2;
                QVERIFY(SavedGame(tmp.filePath(folder), {.treeSize = noTree ? -1 : 10000}).written);
            }
        }
    }
}

// The width the texts of a column need: its head's and every row's.
int neededWidth(const CSavedGamesDlg &dialog, int column)
{
    int needed = dialog.view()->header()->sectionSizeHint(column);
    const QAbstractItemModel *rows = dialog.shownRows();
    for (int row = 0; row < rows->rowCount(); ++row)
        needed = std::max(needed, dialog.view()->sizeHintForIndex(rows->index(row, column)).width());
    return needed;
}

QString status(const CSavedGamesDlg &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("savedGamesStatus"))->text();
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
    void listsThePlacesAndKeepsThemForNextTime();
    void closesWhileScanning();
    void showsNamesAndPathsAsTheyAre();
    void countsTheSavedGamesShown_data();
    void countsTheSavedGamesShown();
    void columnsShowTheirTextsWhole_data();
    void columnsShowTheirTextsWhole();
    void foldersCutInTheMiddleStayApart();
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
    // A tooltip, where a cell has one, reads as the cell's text; the
    // folder's as its full path.
    for (int column = 0; column < rows->columnCount(); ++column) {
        const QModelIndex cell = rows->index(0, column);
        const QString tip = cell.data(Qt::ToolTipRole).toString();
        if (!tip.isEmpty())
            QCOMPARE(shownToolTip(tip), column == CSavedGamesDlg::FolderColumn ? games + QStringLiteral("/<i>slot")
                                                                               : cell.data().toString());
    }
    QCOMPARE(shownToolTip(rows->index(0, CSavedGamesDlg::FolderColumn).data(Qt::ToolTipRole).toString()),
             games + QStringLiteral("/<i>slot"));
    QCOMPARE(shownToolTip(rows->index(0, CSavedGamesDlg::NoteColumn).data(Qt::ToolTipRole).toString()),
             QStringLiteral("no tree file"));
}

void TestSavedGamesDlg::countsTheSavedGamesShown_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::newRow("nothing typed") << "" << "13 saved games found";
    QTest::newRow("a slot of every chapter") << "slot-2" << "6 of 13 shown";
    QTest::newRow("one folder") << "campaign-2/chapter-3/slot-1" << "1 of 13 shown";
    QTest::newRow("one name") << "wanderer" << "1 of 13 shown";
    QTest::newRow("none") << "zz" << "0 of 13 shown";
}

void TestSavedGamesDlg::countsTheSavedGamesShown()
{
    QFETCH(QString, typed);
    QFETCH(QString, line);
    QTemporaryDir tmp;
    makeCampaigns(tmp);
    CSavedGamesDlg dialog(tmp.path(), QString());
    QVERIFY(scanned(dialog));
    QTest::keyClicks(dialog.filterEdit(), typed);
    QCOMPARE(status(dialog), line);
    // Every row back: the count of those found again.
    dialog.filterEdit()->selectAll();
    QTest::keyClick(dialog.filterEdit(), Qt::Key_Delete);
    QCOMPARE(dialog.shownRows()->rowCount(), 13);
    QCOMPARE(status(dialog), QStringLiteral("13 saved games found"));

    // One saved game alone, filtered or not.
    QTemporaryDir one;
    QVERIFY(SavedGame(one.filePath(QStringLiteral("slot"))).written);
    CSavedGamesDlg single(one.path(), QString());
    QVERIFY(scanned(single));
    QTest::keyClicks(single.filterEdit(), QStringLiteral("slo"));
    QCOMPARE(status(single), QStringLiteral("1 saved game found"));
}

void TestSavedGamesDlg::columnsShowTheirTextsWhole_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("at its first size") << 0;
    QTest::newRow("widened to 1270 pixels") << 1270;
}

void TestSavedGamesDlg::columnsShowTheirTextsWhole()
{
    QFETCH(int, width);
    QTemporaryDir tmp;
    makeCampaigns(tmp);
    CSavedGamesDlg dialog(tmp.path(), QString());
    if (width > 0)
        dialog.resize(width, dialog.height());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(scanned(dialog));
    QCOMPARE(dialog.shownRows()->rowCount(), 13);
    const QHeaderView *head = dialog.view()->header();
    // At its first size the dialog has grown until every column fits, or
    // to the screen's width, where the folder alone may be short of room.
    const int screenWidth = dialog.screen()->availableGeometry().width();
    const bool atScreenWidth = width == 0 && dialog.frameGeometry().width() == screenWidth;
    if (width > 0)
        QCOMPARE(dialog.width(), width);
    else
        QVERIFY(dialog.frameGeometry().width() <= screenWidth);
    for (int column = 0; column < CSavedGamesDlg::ColumnCount; ++column) {
        if (atScreenWidth && column == CSavedGamesDlg::FolderColumn)
            continue;
        const int needed = neededWidth(dialog, column);
        QTRY_VERIFY2(head->sectionSize(column) >= needed,
                     qPrintable(QStringLiteral("the %1 column is %2 pixels wide; its texts need %3")
                                    .arg(dialog.shownRows()->headerData(column, Qt::Horizontal).toString())
                                    .arg(head->sectionSize(column))
                                    .arg(needed)));
    }
    // All of them in sight at once.
    QCOMPARE(head->length(), dialog.view()->viewport()->width());
}

void TestSavedGamesDlg::foldersCutInTheMiddleStayApart()
{
    QTemporaryDir tmp;
    makeCampaigns(tmp);
    CSavedGamesDlg dialog(tmp.path(), QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(scanned(dialog));
    const QHeaderView *head = dialog.view()->header();
    const QAbstractItemModel *rows = dialog.shownRows();

    // Narrowed by a person: the folder gives up its room first.
    const int folderNeeds = neededWidth(dialog, CSavedGamesDlg::FolderColumn);
    const int cut = folderNeeds * 2 / 3;
    dialog.resize(dialog.width() - (head->sectionSize(CSavedGamesDlg::FolderColumn) - cut), dialog.height());
    QTRY_VERIFY2(head->sectionSize(CSavedGamesDlg::FolderColumn) < folderNeeds,
                 qPrintable(QStringLiteral("the folder column is %1 pixels wide").arg(head->sectionSize(CSavedGamesDlg::FolderColumn))));
    // Folders side by side differ only in their last name: cut at their end
    // they would all look alike. No row is highlighted, so only the text
    // tells them apart.
    dialog.view()->selectionModel()->clear();
    QCoreApplication::processEvents();
    QMap<QString, QImage> drawn;
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex cell = rows->index(row, CSavedGamesDlg::FolderColumn);
        const QString folder = cell.data().toString();
        drawn.insert(folder, dialog.view()->viewport()->grab(dialog.view()->visualRect(cell)).toImage());
    }
    QCOMPARE(drawn.size(), 13);
    for (auto a = drawn.cbegin(); a != drawn.cend(); ++a) {
        for (auto b = std::next(a); b != drawn.cend(); ++b) {
            if (a.key().section(QLatin1Char('/'), 0, -2) == b.key().section(QLatin1Char('/'), 0, -2))
                QVERIFY2(a.value() != b.value(), qPrintable(QStringLiteral("%1 and %2 look the same").arg(a.key(), b.key())));
        }
    }
    // The whole of each, from the folder listed, in its tooltip.
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex cell = rows->index(row, CSavedGamesDlg::FolderColumn);
        const QString folder = cell.data().toString();
        QCOMPARE(shownToolTip(cell.data(Qt::ToolTipRole).toString()),
                 folder == QLatin1String(".") ? tmp.path() : tmp.path() + QLatin1Char('/') + folder);
    }
    // Only the folder gave up room.
    for (int column = CSavedGamesDlg::NameColumn; column < CSavedGamesDlg::ColumnCount; ++column)
        QVERIFY(head->sectionSize(column) >= neededWidth(dialog, column));
}

void TestSavedGamesDlg::listsThePlacesAndKeepsThemForNextTime()
{
    // A home with two Wine prefixes: two saved games in one, one in the other.
    QTemporaryDir tmp;
    const QString home = tmp.filePath(QStringLiteral("home"));
    const QString wine = home + QStringLiteral("/.wine/drive_c/Program Files (x86)/Karvath/saves");
    const QString other = home + QStringLiteral("/.local/share/wineprefixes/rpg/drive_c/users/me/Saved Games/Karvath");
    QVERIFY(SavedGame(wine + QStringLiteral("/a"), {.name = "Ada"}).written);
    QVERIFY(SavedGame(wine + QStringLiteral("/b"), {.name = "Bo"}).written);
    QVERIFY(SavedGame(other + QStringLiteral("/c"), {.name = "Cy"}).written);
    savegame::PlaceRoots roots;
    roots.home = home;
    roots.media = {};
    const auto entries = [](const CSavedGamesDlg &dialog) {
        QStringList out;
        for (int i = 0; i < dialog.placesBox()->count(); ++i)
            out << dialog.placesBox()->itemText(i);
        return out;
    };

    QStringList found;
    {
        // Opened on its first place found: the dialog lists that place.
        CSavedGamesDlg dialog(tmp.path(), QString());
        QStringList chosen;
        dialog.placeChosen = [&chosen](const QString &folder) { chosen << folder; };
        dialog.findPlaces(roots, true);
        QVERIFY(QTest::qWaitFor([&] { return !dialog.isFindingPlaces(); }, 30000));
        found = entries(dialog);
        QCOMPARE(found.size(), 2);
        QVERIFY2(found.at(0).endsWith(QLatin1String("(2 saved games)")), qPrintable(found.join(QLatin1Char('|'))));
        QVERIFY2(found.at(1).endsWith(QLatin1String("(1 saved game)")), qPrintable(found.join(QLatin1Char('|'))));
        QVERIFY(!dialog.foundNoPlace());
        QCOMPARE(dialog.folder(), QDir::cleanPath(wine));
        QCOMPARE(dialog.placesBox()->currentIndex(), 0);
        QVERIFY(scanned(dialog));
        QCOMPARE(shownColumn(dialog, CSavedGamesDlg::NameColumn), (QStringList{"Ada", "Bo"}));

        // Choosing the other place lists its saved games, and the caller is told.
        dialog.placesBox()->setCurrentIndex(1);
        emit dialog.placesBox()->activated(1);
        QVERIFY(scanned(dialog));
        QCOMPARE(chosen, QStringList{QDir::cleanPath(other)});
        QCOMPARE(shownColumn(dialog, CSavedGamesDlg::NameColumn), QStringList{"Cy"});
    }

    // Next time the places show at once, before the search; a place that
    // no longer holds saved games then drops out.
    QVERIFY(QDir(other).removeRecursively());
    CSavedGamesDlg dialog(tmp.path(), QString());
    dialog.findPlaces(roots);
    QCOMPARE(entries(dialog), found);
    QVERIFY(QTest::qWaitFor([&] { return !dialog.isFindingPlaces(); }, 30000));
    QCOMPARE(entries(dialog), found.mid(0, 1));
    QCOMPARE(savegame::readCachedPlaces().size(), 1);

    // A home without saved games: nothing is offered.
    CSavedGamesDlg empty(tmp.path(), QString());
    savegame::PlaceRoots none;
    none.home = tmp.filePath(QStringLiteral("nobody"));
    none.media = {};
    QVERIFY(QDir().mkpath(none.home));
    QVERIFY(QFile::remove(savegame::placeCachePath()));
    empty.findPlaces(none, true);
    QVERIFY(QTest::qWaitFor([&] { return !empty.isFindingPlaces(); }, 30000));
    QVERIFY(empty.foundNoPlace());
    QCOMPARE(empty.placesBox()->count(), 0);
    QCOMPARE(empty.folder(), tmp.path());
}

QTEST_MAIN(TestSavedGamesDlg)
#include "tst_savedgamesdlg.moc"
