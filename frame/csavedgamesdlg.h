#pragma once

#include "framework/backgroundwork.h"
#include "savegame/savedgameplaces.h"
#include "savegame/savedgamescan.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTreeView;

// The Saved Games dialog: every saved game under a folder at a glance, to
// pick one to open.
//
// The folder is scanned (savegame::SavedGameScan) on a worker thread; rows
// arrive through queued calls and show as they are found, so a folder with
// tens of thousands of entries never holds up the window. Closing the dialog
// at any moment stops the scan and waits for the worker, which stops at the
// next entry it looks at.
//
// Each column is as wide as its widest text, and the dialog grows, up to
// the screen's width, until they all fit; the folder, relative to the one
// listed, takes the room left and is cut in its middle when short of it,
// its full path in its tooltip. Columns sort; typing anywhere in the dialog
// filters the rows by folder or name, and the line under the list says how
// many of the saved games found are shown. The row of the saved game the
// editor has open is marked (bold, and described as such to screen
// readers). Return, the Open button or a
// double-click on a saved game's row accepts the dialog: the caller then
// opens chosenPath() the way File > Open opens a file. The dialog itself
// opens, writes and remembers nothing: "Choose Folder..." asks the caller
// for a folder (chooseFolder) and tells it of the one chosen (folderChosen).
//
// Above the list, the places of this machine that hold saved games
// (savedgameplaces.h), each with its saved games' count: those found last
// show at once (placestore.h), and the list is looked for again on a worker
// thread when the caller asks (findPlaces), a place that no longer holds
// saved games dropping out; what is found is kept for the next time.
// Choosing a place lists its saved games, and the caller is told
// (placeChosen); a folder chosen with "Choose Folder..." is a place too.
class CSavedGamesDlg : public QDialog
{
    Q_OBJECT

public:
    // The columns, in order.
    enum Column { FolderColumn, NameColumn, FirstValueColumn, WrittenColumn = FirstValueColumn + savegame::kAttributeCount, NoteColumn, ColumnCount };

    // Starts scanning `folder` at once; `loadedPath` is the open saved
    // game's variables file (empty when none).
    CSavedGamesDlg(const QString &folder, const QString &loadedPath, QWidget *parent = nullptr);
    ~CSavedGamesDlg() override;

    // The folder dialog for "Choose Folder...", started in the given folder;
    // an empty answer means it was cancelled.
    std::function<QString(const QString &startFolder)> chooseFolder;
    // Told of each folder chosen, before it is scanned.
    std::function<void(const QString &folder)> folderChosen;
    // Told of each place chosen from the list, before it is scanned.
    std::function<void(const QString &folder)> placeChosen;

    // Shows the places found last and looks for them again under `roots`.
    // With `openFirst`, the dialog lists the first place found instead of
    // its folder, unless the user has chosen one by then.
    void findPlaces(const savegame::PlaceRoots &roots, bool openFirst = false);
    bool isFindingPlaces() const { return m_placeSearch.isRunning(); }
    // Whether a search of places ended and found none with saved games.
    bool foundNoPlace() const { return m_placesDone && m_placeFolders.isEmpty(); }
    QComboBox *placesBox() const { return m_places; }

    QString folder() const { return m_folder; }
    // The variables file of the saved game the dialog was accepted with.
    QString chosenPath() const { return m_chosen; }
    bool isScanning() const { return m_scan.isRunning(); }

    // The rows as shown (sorted and filtered), for tests.
    QSortFilterProxyModel *shownRows() const { return m_proxy; }
    QTreeView *view() const { return m_view; }
    QLineEdit *filterEdit() const { return m_filter; }
    // The role that tells the loaded saved game's row: true on each of its cells.
    static constexpr int kLoadedRole = Qt::UserRole + 1;
    // The role of the folder cell that holds the row's variables file.
    static constexpr int kPathRole = Qt::UserRole + 2;

public slots:
    void done(int result) override;
    // Accepts the dialog with the current row, when it is a saved game.
    void openCurrent();
    // Asks for a folder and scans it.
    void onChooseFolder();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    using ScanWork = BackgroundWork<savegame::SavedGameRow>;
    using PlaceWork = BackgroundWork<savegame::SavedGamePlace>;

    void startScan();
    void stopScan();
    // Lists the saved games of `folder` instead.
    void showFolder(const QString &folder);
    // Adds or updates the place `place` in the list.
    void addPlace(const savegame::SavedGamePlace &place);
    void placesFound(const QList<savegame::SavedGamePlace> &places);
    void placeSearchEnded();
    // Marks the list's entry of the folder listed as its current one.
    void selectListedPlace();
    // Shows rows the scan found; the status, the current row and the width
    // follow them.
    void takeRows(const QList<savegame::SavedGameRow> &rows);
    void addRow(const savegame::SavedGameRow &row);
    void updateOpenButton();
    void setCurrentRow(const QModelIndex &index);
    void updateStatus();
    int shownSavedGames() const;
    // Widens the dialog until every column fits, as far as the screen allows.
    void growToFit();

    QString m_folder;
    // m_folder made absolute: where the rows' folders are relative to.
    QString m_fullFolder;
    QString m_loadedPath;
    QString m_chosen;
    QLabel *m_folderLabel = nullptr;
    QComboBox *m_places = nullptr;
    PlaceWork m_placeSearch;
    // The places found by the search under way, in order, for the cache.
    QList<savegame::SavedGamePlace> m_foundPlaces;
    // The list's folders, for telling a place found again from a new one.
    QStringList m_placeFolders;
    bool m_placesDone = false;
    bool m_openFirstPlace = false;
    QLabel *m_status = nullptr;
    QLineEdit *m_filter = nullptr;
    QTreeView *m_view = nullptr;
    QStandardItemModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    QPushButton *m_open = nullptr;
    ScanWork m_scan;
    int m_found = 0;
    // Whether the top row is kept current: until the user moves to a row,
    // or the open saved game's row is found.
    bool m_followTop = true;
    bool m_settingCurrent = false;
    bool m_growing = false;
    bool m_sizedByUser = false;
    // How the last scan ended, once it has.
    bool m_scanOpened = true;
    FileResult m_scanFailure;
};
