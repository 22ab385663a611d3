/*
 * Lists the saved games under a folder in a sortable, filterable tree view and returns the one
 * chosen. A background scan, m_scan, feeds rows through takeRows and addRow into a
 * QStandardItemModel, which SavedGamesFilter sorts and filters for the view. A second task,
 * started by findPlaces, fills the Place box first from the cache and then from its search, and
 * writes the cache when it ends. Choosing a place or a folder calls showFolder, which stops the
 * scan, clears the rows and scans again. m_followTop, m_settingCurrent and m_sizedByUser decide
 * when the current row and the width change on their own.
 */
#include "csavedgamesdlg.h"

#include "savegame/attributenames.h"
#include "savegame/placestore.h"

#include "literaltip.h"
#include "showntime.h"

#include "framework/fileresult.h"
#include "framework/paths.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Sorts every column by the value under Qt::UserRole (numbers as numbers,
// times as times) and keeps the rows whose folder or name holds the filter.
class SavedGamesFilter : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setText(const QString &text)
    {
        // invalidateFilter filters the rows again at once.
        m_text = text;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &parent) const override
    {
        // An empty filter shows every row.
        if (m_text.isEmpty())
            return true;
        // Only the folder and name columns are searched, as case-insensitive substrings, so "slot"
        // matches "Saves/Slot2". Values, times and notes are never matched.
        for (int column : {CSavedGamesDlg::FolderColumn, CSavedGamesDlg::NameColumn})
            if (sourceModel()->index(sourceRow, column, parent).data().toString().contains(m_text, Qt::CaseInsensitive))
                return true;
        return false;
    }

private:
    QString m_text;
};

// Draws a folder that does not fit cut in its middle: saved games side by
// side share the start of their folders and differ at the end, so cut at
// the end they would all read the same.
class MiddleElidingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The base class fills in the text first; only the elide mode is changed after it.
        option->textElideMode = Qt::ElideMiddle;
    }
};

} // namespace

CSavedGamesDlg::CSavedGamesDlg(const QString &folder, const QString &loadedPath, QWidget *parent)
    : QDialog(parent)
    , m_folder(folder)
    , m_loadedPath(loadedPath)
{
    setWindowTitle(tr("Saved Games"));
    setSizeGripEnabled(true);

    m_folderLabel = new QLabel(this);
    m_folderLabel->setObjectName(QStringLiteral("savedGamesFolder"));
    m_folderLabel->setTextFormat(Qt::PlainText);
    auto *choose = new QPushButton(tr("&Choose Folder..."), this);
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &CSavedGamesDlg::onChooseFolder);
    m_places = new QComboBox(this);
    m_places->setObjectName(QStringLiteral("savedGamesPlaces"));
    // The box widens to fit its longest place.
    m_places->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Shown while no item is current: before places arrive, or when the listed folder is not one
    // of them.
    m_places->setPlaceholderText(tr("Looking for places with saved games..."));
    auto *placesLabel = new QLabel(tr("&Place:"), this);
    placesLabel->setBuddy(m_places);
    // activated fires only on the user's choice, never on setCurrentIndex, so selectListedPlace
    // does not start a scan. An item without a folder, or the folder already listed, is ignored.
    // Clearing m_openFirstPlace keeps a search still running from switching away.
    connect(m_places, &QComboBox::activated, this, [this](int index) {
        const QString folder = m_places->itemData(index).toString();
        if (folder.isEmpty() || folder == m_folder)
            return;
        m_openFirstPlace = false;
        if (placeChosen)
            placeChosen(folder);
        showFolder(folder);
    });
    auto *placeRow = new QHBoxLayout;
    placeRow->addWidget(placesLabel);
    placeRow->addWidget(m_places, 1);
    placeRow->addWidget(choose);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folderLabel, 1);

    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("savedGamesFilter"));
    m_filter->setPlaceholderText(tr("Type to filter by folder or name"));
    m_filter->setClearButtonEnabled(true);
    auto *filterLabel = new QLabel(tr("&Filter:"), this);
    filterLabel->setBuddy(m_filter);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter, 1);

    // The heads are built in the order addRow appends the cells: folder, name, the attributes,
    // Written, Note.
    m_model = new QStandardItemModel(0, ColumnCount, this);
    QStringList heads = {tr("Folder"), tr("Name")};
    // The attributes' short names head their columns, their whole names
    // are the heads' tooltips.
    for (int i = 0; i < savegame::kAttributeCount; ++i)
        heads << savegame::attributeAbbreviation(i);
    heads << tr("Written") << tr("Note");
    m_model->setHorizontalHeaderLabels(heads);
    for (int i = 0; i < savegame::kAttributeCount; ++i)
        m_model->horizontalHeaderItem(FirstValueColumn + i)->setToolTip(savegame::attributeName(i));

    // Kept under its own type so the filter lambda can call setText, which the base pointer
    // m_proxy does not have.
    auto *proxy = new SavedGamesFilter(this);
    m_proxy = proxy;
    m_proxy->setSourceModel(m_model);
    // Sorting on UserRole makes values sort as numbers and times as times. A missing value's key
    // of -1 sorts below 0.
    m_proxy->setSortRole(Qt::UserRole);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    // If filtering removed the current row, the first row still shown becomes current, so Open
    // keeps a target.
    connect(m_filter, &QLineEdit::textChanged, this, [this, proxy](const QString &text) {
        proxy->setText(text);
        if (!m_view->currentIndex().isValid() && m_proxy->rowCount() > 0)
            setCurrentRow(m_proxy->index(0, 0));
        updateStatus();
        updateOpenButton();
    });

    m_view = new QTreeView(this);
    m_view->setObjectName(QStringLiteral("savedGamesList"));
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setModel(m_proxy);
    m_view->setSortingEnabled(true);
    // Opens sorted by folder, ascending.
    m_view->sortByColumn(FolderColumn, Qt::AscendingOrder);
    // Every column as wide as its widest text; the folder takes the room
    // left, cut in its middle when that is less than it needs.
    m_view->setItemDelegateForColumn(FolderColumn, new MiddleElidingDelegate(m_view));
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->header()->setSectionResizeMode(FolderColumn, QHeaderView::Stretch);
    // Both filters feed eventFilter, which passes arrow keys from the filter box to the list and
    // typing from the list to the filter box.
    m_view->installEventFilter(this);
    m_filter->installEventFilter(this);
    connect(m_view, &QTreeView::doubleClicked, this, &CSavedGamesDlg::openCurrent);
    // Only a change the user makes stops following the top row; setCurrentRow raises
    // m_settingCurrent around its own changes.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!m_settingCurrent)
            m_followTop = false;
        updateOpenButton();
    });

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("savedGamesStatus"));
    m_status->setTextFormat(Qt::PlainText);

    auto *buttons = new QDialogButtonBox(this);
    m_open = buttons->addButton(tr("&Open"), QDialogButtonBox::AcceptRole);
    // Return opens the current row. accepted goes to openCurrent rather than accept, so a row with
    // no path never closes the dialog.
    m_open->setDefault(true);
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSavedGamesDlg::openCurrent);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(placeRow);
    layout->addLayout(folderRow);
    layout->addLayout(filterRow);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_status);
    layout->addWidget(buttons);
    // A starting size; growToFit widens it as rows arrive.
    resize(760, 420);
    m_filter->setFocus();

    startScan();
}

CSavedGamesDlg::~CSavedGamesDlg()
{
    // Both background tasks stop before the members go, since their callbacks use this.
    m_placeSearch.stop();
    stopScan();
}

void CSavedGamesDlg::done(int result)
{
    // Both tasks stop before the dialog ends, so no result arrives after it has closed.
    m_placeSearch.stop();
    stopScan();
    QDialog::done(result);
}

void CSavedGamesDlg::findPlaces(const savegame::PlaceRoots &roots, bool openFirst)
{
    // Only a place that comes from the search is opened. Cached places go straight to addPlace and
    // never to placesFound.
    m_openFirstPlace = openFirst;
    m_placesDone = false;
    m_foundPlaces.clear();
    // What was found last shows at once; the search then says what is there now.
    for (const savegame::SavedGamePlace &place : savegame::readCachedPlaces())
        addPlace(place);
    // The search delivers only places holding at least one saved game, and it stops through feed's
    // stop flag.
    m_placeSearch.start(
        this,
        [roots](PlaceWork::Feed &feed) {
            savegame::findSavedGamePlaces(roots, [&feed](const savegame::SavedGamePlace &place) {
                if (place.savedGames > 0)
                    feed.deliver(place);
            }, feed.stopFlag());
        },
        [this](const QList<savegame::SavedGamePlace> &places) { placesFound(places); },
        [this] { placeSearchEnded(); });
}

void CSavedGamesDlg::placesFound(const QList<savegame::SavedGamePlace> &places)
{
    for (const savegame::SavedGamePlace &place : places) {
        m_foundPlaces << place;
        addPlace(place);
        // std::exchange clears the flag, so only the first place found is opened.
        if (std::exchange(m_openFirstPlace, false))
            showFolder(place.folder);
    }
}

void CSavedGamesDlg::placeSearchEnded()
{
    placesFound({});
    // A place found last time and not now holds no saved games any more;
    // the folder listed stays, whatever it is.
    for (int i = m_places->count() - 1; i >= 0; --i) {
        const QString folder = m_places->itemData(i).toString();
        const bool foundNow = std::any_of(m_foundPlaces.cbegin(), m_foundPlaces.cend(),
                                          [&](const savegame::SavedGamePlace &p) { return p.folder == folder; });
        // The folder now listed stays, even if the search did not find it.
        if (!foundNow && folder != m_folder) {
            m_places->removeItem(i);
            m_placeFolders.removeAll(folder);
        }
    }
    m_placesDone = true;
    m_places->setPlaceholderText(m_placeFolders.isEmpty() ? tr("No place with saved games was found")
                                                          : tr("Choose a place"));
    // Removals can shift indexes, so the listed folder's item is chosen again.
    selectListedPlace();
    // Only what this search found is cached, so places that are gone drop out of the cache.
    savegame::writeCachedPlaces(m_foundPlaces);
}

void CSavedGamesDlg::addPlace(const savegame::SavedGamePlace &place)
{
    // Reads "Saves (1 saved game)", or "Saves (3 saved games)" for three.
    const QString text = place.savedGames == 1 ? tr("%1 (1 saved game)").arg(place.description)
                                               : tr("%1 (%2 saved games)").arg(place.description).arg(place.savedGames);
    const QString tip = QDir::toNativeSeparators(place.folder);
    const int at = int(m_placeFolders.indexOf(place.folder));
    // A folder already in the box, for example from the cache, gets its new count and tooltip in
    // place, with no second item.
    if (at >= 0) {
        m_places->setItemText(at, text);
        m_places->setItemData(at, literalToolTip(tip), Qt::ToolTipRole);
        return;
    }
    m_placeFolders << place.folder;
    m_places->addItem(text, place.folder);
    m_places->setItemData(m_places->count() - 1, literalToolTip(tip), Qt::ToolTipRole);
    // Once the listed folder's place arrives, it becomes the current item.
    selectListedPlace();
}

void CSavedGamesDlg::selectListedPlace()
{
    // An exact string match. A folder that is not a listed place gives -1, which leaves no item
    // current and shows the placeholder.
    m_places->setCurrentIndex(int(m_placeFolders.indexOf(m_folder)));
}

void CSavedGamesDlg::showFolder(const QString &folder)
{
    // The old scan stops before the rows are cleared, and the new scan starts only after.
    stopScan();
    m_folder = folder;
    m_model->removeRows(0, m_model->rowCount());
    selectListedPlace();
    startScan();
}

void CSavedGamesDlg::startScan()
{
    m_folderLabel->setText(tr("Saved games in %1").arg(QDir::toNativeSeparators(m_folder)));
    // The full folder path for each row's tooltip, worked out once per scan.
    m_fullFolder = paths::fullPath(m_folder);
    m_found = 0;
    // A new folder starts by following the top row again and counting from zero.
    m_followTop = true;
    m_scanOpened = true;
    m_scanFailure = {};
    // How the scan ended: written by the work before it finishes, read once
    // it has.
    struct ScanEnd {
        bool opened = true;
        FileResult failure;
    };
    // Shared by the work, which writes it, and by the finish callback, which reads it after the
    // work has ended.
    auto end = std::make_shared<ScanEnd>();
    m_scan.start(
        this,
        [folder = m_folder, end](ScanWork::Feed &feed) {
            savegame::SavedGameScan scan(folder);
            // run reports whether the folder could be opened at all; failure() holds why when it
            // could not.
            end->opened = scan.run([&feed](const savegame::SavedGameRow &row) { feed.deliver(row); }, feed.stopFlag());
            end->failure = scan.failure();
        },
        [this](const QList<savegame::SavedGameRow> &rows) { takeRows(rows); },
        [this, end] {
            m_scanOpened = end->opened;
            m_scanFailure = end->failure;
            // An empty batch brings the status, the Open button and the width up to date with the
            // final state.
            takeRows({});
        });
    updateStatus();
}

void CSavedGamesDlg::stopScan()
{
    m_scan.stop();
}

void CSavedGamesDlg::takeRows(const QList<savegame::SavedGameRow> &rows)
{
    for (const savegame::SavedGameRow &row : rows)
        addRow(row);
    // Until the user moves, the top row is current, so that Return opens
    // what is shown first even as rows found later sort above it.
    if (m_followTop && m_proxy->rowCount() > 0)
        setCurrentRow(m_proxy->index(0, 0));
    updateStatus();
    updateOpenButton();
    // The width is checked after every batch, since new rows can bring wider text.
    growToFit();
}

void CSavedGamesDlg::addRow(const savegame::SavedGameRow &row)
{
    // A variables file that is a link is never the open one, wherever it
    // leads: the saved game of its folder cannot be opened.
    const bool loaded = row.isSavedGame() && !(row.problems & savegame::SavedGameRow::VarsUnreadable)
                        && !m_loadedPath.isEmpty() && paths::sameFile(row.varsPath, m_loadedPath);
    QList<QStandardItem *> cells;
    // Each cell carries its sort key under Qt::UserRole.
    const auto cell = [&cells](const QString &text, const QVariant &sortKey) {
        auto *item = new QStandardItem(text);
        item->setData(sortKey, Qt::UserRole);
        cells << item;
        return item;
    };
    QStandardItem *folder = cell(row.folder, row.folder);
    // The path is stored on the folder cell. An empty path marks a row that cannot be opened, and
    // updateOpenButton, openCurrent and shownSavedGames go by that.
    folder->setData(row.varsPath, kPathRole);
    // "." is the folder itself. Otherwise "/home/u/Saves" and "Slot2" give "/home/u/Saves/Slot2",
    // which cleanPath then tidies.
    const QString fullFolder = row.folder == QLatin1String(".") ? m_fullFolder : m_fullFolder + QLatin1Char('/') + row.folder;
    folder->setToolTip(literalToolTip(QDir::toNativeSeparators(QDir::cleanPath(fullFolder))));
    cell(row.name, row.name);
    for (int i = 0; i < savegame::kAttributeCount; ++i) {
        // A row without values gets blank cells with a sort key of -1.
        const int value = row.hasValues ? int(row.values[size_t(i)]) : -1;
        QStandardItem *item = cell(value < 0 ? QString() : QString::number(value), value);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Sorted by the time itself, while the text comes from shownTime.
    cell(shownTime(row.lastWritten), row.lastWritten);
    // The note holds the system's words for why a file cannot be read.
    cell(row.note(), row.note())->setToolTip(literalToolTip(row.note()));
    for (QStandardItem *item : std::as_const(cells)) {
        // Every cell of the open game is bold and described, so the whole row stands out.
        item->setData(loaded, kLoadedRole);
        if (loaded) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setData(tr("the saved game that is open"), Qt::AccessibleDescriptionRole);
        }
    }
    m_model->appendRow(cells);
    // Only saved games are counted, not the other rows the scan lists.
    if (row.isSavedGame())
        ++m_found;
    if (loaded) {
        // The model row is mapped through the proxy to the view's sorted position. Following the
        // top stops, so later rows never take the selection away from the open game.
        setCurrentRow(m_proxy->mapFromSource(m_model->index(m_model->rowCount() - 1, 0)));
        m_followTop = false;
    }
}

void CSavedGamesDlg::setCurrentRow(const QModelIndex &index)
{
    // Marks the change as the dialog's own, so the currentChanged handler keeps m_followTop.
    m_settingCurrent = true;
    m_view->setCurrentIndex(index);
    m_settingCurrent = false;
}

void CSavedGamesDlg::updateStatus()
{
    QString text;
    // Checked in order: still scanning, folder not opened, some saved games filtered out, all
    // shown. With 10 found and 3 shown, it reads "3 of 10 shown".
    if (isScanning()) {
        text = tr("Looking for saved games... %1 found so far").arg(m_found);
    } else if (!m_scanOpened) {
        text = fileErrorText(m_scanFailure);
    } else if (const int shown = shownSavedGames(); shown < m_found) {
        text = tr("%1 of %2 shown").arg(shown).arg(m_found);
    } else {
        text = m_found == 1 ? tr("1 saved game found") : tr("%1 saved games found").arg(m_found);
    }
    m_status->setText(text);
}

int CSavedGamesDlg::shownSavedGames() const
{
    int shown = 0;
    // Counts only rows with a path, the same rows m_found counts, and walks every shown row.
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        if (!m_proxy->index(row, FolderColumn).data(kPathRole).toString().isEmpty())
            ++shown;
    }
    return shown;
}

void CSavedGamesDlg::growToFit()
{
    // Once the user has sized the dialog, or it already fills the screen's width, it no longer
    // grows.
    if (m_sizedByUser || !screen())
        return;
    const QRect screenRoom = screen()->availableGeometry();
    if (frameGeometry().width() >= screenRoom.width())
        return;
    const QAbstractItemView *view = m_view;
    QHeaderView *head = m_view->header();
    int wanted = 0;
    for (int column = 0; column < ColumnCount; ++column)
        wanted += std::max(view->sizeHintForColumn(column), head->sectionSizeHint(column));
    // Room for the scroll bar that more rows will bring, so that it never
    // takes the folder's.
    if (!m_view->verticalScrollBar()->isVisible())
        wanted += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
    if (layout())
        layout()->activate();
    const int frame = frameGeometry().width() - width();
    // A width of 760 with a 700-wide viewport and 900 wanted gives 960, capped at the screen's
    // width less the window frame. The dialog only grows, never shrinks.
    const int grown = std::min(width() + wanted - m_view->viewport()->width(), screenRoom.width() - frame);
    if (grown <= width())
        return;
    // Marks the resize as the dialog's own, so resizeEvent does not take it for the user's.
    m_growing = true;
    resize(grown, height());
    m_growing = false;
    // Grown to the right, it may have left the screen.
    if (isVisible() && frameGeometry().right() > screenRoom.right())
        move(std::max(screenRoom.left(), screenRoom.right() + 1 - frameGeometry().width()), y());
}

void CSavedGamesDlg::resizeEvent(QResizeEvent *event)
{
    // A size the user chose is theirs: the dialog no longer grows.
    if (event->spontaneous() && !m_growing && isVisible() && event->size() != event->oldSize())
        m_sizedByUser = true;
    QDialog::resizeEvent(event);
}

void CSavedGamesDlg::updateOpenButton()
{
    const QModelIndex current = m_view->currentIndex();
    // Open is enabled only for a row whose folder cell holds a path.
    m_open->setEnabled(current.isValid() && !current.siblingAtColumn(FolderColumn).data(kPathRole).toString().isEmpty());
}

void CSavedGamesDlg::openCurrent()
{
    const QModelIndex current = m_view->currentIndex();
    const QString path = current.isValid() ? current.siblingAtColumn(FolderColumn).data(kPathRole).toString() : QString();
    if (path.isEmpty())
        return;
    // The chosen path is kept in m_chosen before the dialog is accepted.
    m_chosen = path;
    accept();
}

void CSavedGamesDlg::onChooseFolder()
{
    // When chooseFolder is unset, or the user cancels it, the empty result changes nothing.
    const QString chosen = chooseFolder ? chooseFolder(m_folder) : QString();
    if (chosen.isEmpty())
        return;
    // Stops a running place search from opening its first place over the user's choice.
    m_openFirstPlace = false;
    const QString folder = paths::fullPath(chosen);
    if (folderChosen)
        folderChosen(folder);
    showFolder(folder);
}

bool CSavedGamesDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are rerouted; every other event goes to the base class.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_filter) {
        // The filter keeps the keyboard while the arrows move through the rows.
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The key goes to the list, so Down in the filter box moves the current row. Returning
            // true keeps the filter box from handling it too; Home and End stay with the box.
            QCoreApplication::sendEvent(m_view, event);
            return true;
        default:
            break;
        }
    } else if (watched == m_view) {
        // Typing in the list types into the filter.
        const QString text = key->text();
        // Printable text without Ctrl, Alt or Meta counts as typing. Shift is allowed, so capitals
        // reach the filter.
        const bool typed = !text.isEmpty() && text.at(0).isPrint()
                           && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (typed) {
            m_filter->setFocus();
            m_filter->insert(text);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
