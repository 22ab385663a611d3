/*
 * Lists the saved game's backups and restores one. Row 0 of BackupsModel is what the document
 * reads from disk, and rows 1 to n are the backups from the store's headers. refresh stops any
 * content check, reads the headers and the disk again, resets the model, picks a row and starts a
 * background check. The check's results come through checked and markChecked, which turn a row
 * into its damaged form. restoreSelected stops the check before the document restores, refreshes,
 * and reports through tellStatus. m_checking and checkFinished say whether a check is under way.
 */
#include "cbackupsdlg.h"

#include "literaltip.h"
#include "showntime.h"

#include "framework/apphost.h"
#include "savegame/attributenames.h"
#include "savegame/failuretexts.h"
#include "savegame/karvatheditdoc.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using savegame::kAttributeCount;

// The list's rows: what is on disk, then the backups newest first.
class BackupsModel : public QAbstractTableModel
{
    // The model's tr() strings use CBackupsDlg's translation context, so they share the dialog's
    // entries.
    Q_DECLARE_TR_FUNCTIONS(CBackupsDlg)

public:
    // Columns run id, time and name, then one per attribute. With kAttributeCount at 8, that gives
    // 11 columns, with the values in columns 3 to 10.
    enum Column { IdColumn, TimeColumn, NameColumn, FirstValueColumn };
    static constexpr int kColumns = FirstValueColumn + kAttributeCount;

    // What the files on disk hold, or why they could not be read.
    struct OnDisk {
        // Set only when the files could be read. When it is absent, `error` holds the reason and
        // no backup cell is compared with the disk.
        std::optional<QString> name;
        // Zero-filled, and meaningful only while `name` is set.
        std::array<quint8, kAttributeCount> values{};
        QString error;
    };

    explicit BackupsModel(QObject *parent) : QAbstractTableModel(parent) {}

    // Rebuilds m_rowOf alongside the list, offset by one for the disk row. For the list [a, b], a
    // maps to row 1 and b to row 2. A repeated id keeps the later row, because insert replaces the
    // entry.
    void reset(OnDisk disk, QList<backups::Info> list)
    {
        beginResetModel();
        m_disk = std::move(disk);
        m_backups = std::move(list);
        m_rowOf.clear();
        for (qsizetype i = 0; i < m_backups.size(); ++i)
            m_rowOf.insert(m_backups[i].id, int(i) + 1);
        endResetModel();
    }

    // The backup shown in `row`; null for what is on disk.
    const backups::Info *backupAt(int row) const
    {
        // Row 0, and -1 from an invalid current index, fall outside 1..size and give null, as do
        // rows past the end.
        return row >= 1 && row <= m_backups.size() ? &m_backups[row - 1] : nullptr;
    }
    // Gives -1 for an id that is not listed.
    int rowOf(const QString &id) const { return m_rowOf.value(id, -1); }
    qsizetype backupCount() const { return m_backups.size(); }

    // The backup `id`'s contents were checked: damaged (why) or sound.
    void markChecked(const QString &id, const QString &damage)
    {
        // A result for an id that is no longer listed is dropped.
        const int row = rowOf(id);
        if (row < 0)
            return;
        backups::Info &info = m_backups[row - 1];
        info.checkedWhole = true;
        // Only newly found damage changes what is shown. A sound result, or a backup already
        // marked damaged, only gets the checked flag.
        if (damage.isEmpty() || info.isDamaged())
            return;
        // Nothing a damaged backup says of itself is believed.
        info = backups::Info{};
        info.id = id;
        info.damage = damage;
        // The whole row is repainted, because every column switches to damagedData's text.
        emit dataChanged(index(row, 0), index(row, kColumns - 1));
    }

    // The model is flat: children never have rows. There is always at least the disk row, so with
    // no backups the count is 1.
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_backups.size()) + 1;
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kColumns; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The vertical header (hidden) and out-of-range sections get nothing.
        if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
            return {};
        // Negative for the id, time and name columns. Section 5 gives attribute 2.
        const int attribute = section - FirstValueColumn;
        switch (role) {
        case Qt::DisplayRole:
            if (attribute >= 0)
                return savegame::attributeAbbreviation(attribute);
            return section == IdColumn ? tr("Backup") : section == TimeColumn ? tr("Made") : tr("Name");
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            if (attribute >= 0)
                return savegame::attributeName(attribute);
            // Falls back to the display text for the id, time and name heads.
            return headerData(section, orientation, Qt::DisplayRole);
        case Qt::TextAlignmentRole:
            // Values are right-aligned so their digits line up.
            return QVariant::fromValue(attribute >= 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
        }
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // The names and paths in a tooltip come from the files: shown as they
        // are, never as markup. What a screen reader gets is plain text anyway.
        if (role == Qt::ToolTipRole) {
            const QVariant tip = cellData(index, role);
            // A null tip stays null, so cells without one show no empty tooltip.
            return tip.isNull() ? tip : QVariant(literalToolTip(tip.toString()));
        }
        return cellData(index, role);
    }

private:
    // Alignment is answered for every row first. Then the disk row, a damaged backup and a sound
    // backup each take their own path.
    QVariant cellData(const QModelIndex &index, int role) const
    {
        if (!index.isValid())
            return {};
        const int column = index.column();
        const int attribute = column - FirstValueColumn;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(attribute >= 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        const backups::Info *info = backupAt(index.row());
        if (!info)
            return diskData(column, role);
        if (info->isDamaged())
            return damagedData(*info, column, role);

        // The backup's value for a value column, and empty for the id, time and name columns.
        const std::optional<int> value = attribute >= 0 ? std::optional<int>(info->values[size_t(attribute)]) : std::nullopt;
        const QString name = savegame::decodeName(info->name);
        // The id and time columns never differ. A value column compares numbers, and the name
        // column compares the decoded name. With no name read from disk, nothing differs. For
        // example, a backup value of 12 against 10 on disk differs and shows "12" with the upward
        // sign.
        const bool differs = m_disk.name
                             && (value ? *value != m_disk.values[size_t(attribute)] : column == NameColumn && name != *m_disk.name);
        switch (role) {
        case Qt::DisplayRole:
            if (column == IdColumn)
                return info->id;
            if (column == TimeColumn)
                return shownTime(info->time);
            if (!differs)
                return value ? QString::number(*value) : name;
            if (value)
                // The sign points the way the backup's value lies from the value on disk.
                return tr("%1 %2").arg(*value).arg(*value > m_disk.values[size_t(attribute)] ? QChar(0x25B2) : QChar(0x25BC));
            // A name that differs is marked with an asterisk.
            return tr("%1 *").arg(name);
        case Qt::AccessibleTextRole:
            if (value)
                return QString::number(*value);
            // A screen reader gets the bare number or name, without the sign or asterisk. The id
            // and time columns use their display text.
            return column == NameColumn ? name : cellData(index, Qt::DisplayRole);
        case Qt::AccessibleDescriptionRole:
        case Qt::ToolTipRole:
            if (!differs)
                return {};
            // For a backup value of 12 with 10 on disk, this reads "12, on disk now 10".
            return value ? tr("%1, on disk now %2").arg(*value).arg(m_disk.values[size_t(attribute)])
                         : tr("%1, on disk now %2").arg(name, *m_disk.name);
        case Qt::FontRole:
            if (differs) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
        }
    }

    // Only text roles are answered, so the disk row is never bold and has no description.
    QVariant diskData(int column, int role) const
    {
        const int attribute = column - FirstValueColumn;
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
            return {};
        if (column == IdColumn)
            return tr("On disk now");
        // When the disk could not be read, only the id cell and the name cell (with the reason)
        // show anything.
        if (!m_disk.name) {
            if (column == NameColumn)
                return tr("Cannot be read: %1").arg(m_disk.error);
            return {};
        }
        if (column == NameColumn)
            return *m_disk.name;
        if (attribute >= 0)
            return QString::number(m_disk.values[size_t(attribute)]);
        return {};
    }

    // The value columns stay blank. Every column's tooltip and description carry the whole
    // sentence with the reason.
    QVariant damagedData(const backups::Info &info, int column, int role) const
    {
        const QString why = tr("Backup %1 is damaged and cannot be restored: %2.").arg(info.id, info.damage);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            if (column == IdColumn)
                return info.id;
            if (column == TimeColumn)
                return tr("Damaged");
            if (column == NameColumn)
                return info.damage;
            return {};
        case Qt::AccessibleDescriptionRole:
        case Qt::ToolTipRole:
            return why;
        default:
            return {};
        }
    }

    OnDisk m_disk;
    QList<backups::Info> m_backups;
    // Maps an id to its row. Only reset rebuilds it; markChecked changes a backup in place, so
    // rows never move.
    QHash<QString, int> m_rowOf;
};

namespace {

// What the document reads from disk, as the list's first row shows it.
BackupsModel::OnDisk readOnDisk(CKarvathEditDoc *doc)
{
    // On a failed read only `error` is set, and the empty `name` marks the failure for the model.
    BackupsModel::OnDisk disk;
    savegame::SavedGameRecord record;
    if (const FileResult r = doc->ReadFilesOnDisk(&record); !r) {
        disk.error = savegame::fileFailureText(r, doc->GetPathName());
        return disk;
    }
    disk.name = record.name();
    disk.values = record.values();
    return disk;
}

} // namespace

CBackupsDlg::CBackupsDlg(CKarvathEditDoc *doc, const QString &settingsFile, QWidget *parent)
    : QDialog(parent), m_pDocument(doc), m_strSettingsFile(settingsFile)
{
    setObjectName(QStringLiteral("backupsDialog"));
    // The title uses the name of the folder that holds the saved game's file. For
    // ".../Saves/Slot3/file" it reads "Backups of Slot3".
    setWindowTitle(tr("Backups of %1").arg(QFileInfo(doc->GetPathName()).dir().dirName()));

    m_model = new BackupsModel(this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("backupsList"));
    m_list->setAccessibleName(tr("Backups"));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list instead of moving between cells.
    m_list->setTabKeyNavigation(false);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    // Widths from the font, never measured over the rows: a thousand rows
    // would take longer to measure than to list.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Room on each side for an average character and the focus frame's margin.
    const int padding = 2 * metrics.averageCharWidth() + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    QHeaderView *head = m_list->horizontalHeader();
    head->setSectionResizeMode(QHeaderView::Interactive);
    head->setStretchLastSection(false);
    // No refresh has run yet, so the model holds only the disk row, and cell 0 reads "On disk
    // now". The column is sized to that label; backup ids are not measured.
    head->resizeSection(BackupsModel::IdColumn, metrics.horizontalAdvance(m_model->data(m_model->index(0, 0), Qt::DisplayRole).toString()) + padding);
    head->resizeSection(BackupsModel::TimeColumn, shownTimeWidth(metrics) + padding);
    // The name column takes whatever width the fixed columns leave.
    head->setSectionResizeMode(BackupsModel::NameColumn, QHeaderView::Stretch);
    // Each value column fits the wider of "888" with its sign and the attribute's abbreviation,
    // both in bold as differing cells are drawn. The values are quint8, so they have at most three
    // digits.
    for (int a = 0; a < kAttributeCount; ++a)
        head->resizeSection(BackupsModel::FirstValueColumn + a,
                            std::max(metrics.horizontalAdvance(tr("%1 %2").arg(888).arg(QChar(0x25B2))),
                                     metrics.horizontalAdvance(savegame::attributeAbbreviation(a)))
                                + padding);
    // All sections as now sized, plus sixteen 'M' widths for the stretched name column.
    m_list->setMinimumWidth(head->length() + metrics.horizontalAdvance(QStringLiteral("M")) * 16);
    // About eight rows tall.
    m_list->setMinimumHeight(m_list->verticalHeader()->defaultSectionSize() * 8);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("backupsNote"));
    m_note->setWordWrap(true);
    // The note can hold file paths, which are shown as they are and never as markup.
    m_note->setTextFormat(Qt::PlainText);
    m_checkLine = new QLabel(tr("Checking the backups' contents..."), this);
    m_checkLine->setObjectName(QStringLiteral("backupsChecking"));

    auto *buttons = new QDialogButtonBox(this);
    m_restore = buttons->addButton(tr("&Restore"), QDialogButtonBox::ActionRole);
    m_restore->setObjectName(QStringLiteral("restoreButton"));
    m_restore->setAccessibleName(tr("Restore"));
    // Not auto-default, so Return stays with Close while Restore has the focus.
    m_restore->setAutoDefault(false);
    m_close = buttons->addButton(QDialogButtonBox::Close);
    m_close->setText(tr("Close"));
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setAccessibleName(tr("Close"));
    m_close->setDefault(true);
    connect(m_restore, &QPushButton::clicked, this, &CBackupsDlg::restoreSelected);
    // Both Close and Escape end the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_note);
    layout->addWidget(m_checkLine);
    layout->addWidget(buttons);

    // refresh sets the current row before currentRowChanged is connected, so the buttons are
    // brought up to date explicitly afterwards.
    refresh();
    m_list->setFocus();
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CBackupsDlg::updateButtons);
    updateButtons();
}

CBackupsDlg::~CBackupsDlg()
{
    // Stops the check before the members go, since its callbacks use this.
    stopCheck();
}

void CBackupsDlg::refresh()
{
    // Any running check works on rows that are about to be replaced.
    stopCheck();
    // The id of the backup in the current row, and empty when the disk row is current.
    const QString selected = m_model->backupAt(m_list->currentIndex().row())
                                 ? m_model->backupAt(m_list->currentIndex().row())->id
                                 : QString();
    QList<backups::Info> list;
    // A failed listing does not stop the refresh: the model still gets the disk row and whatever
    // the list holds, and the note shows the failure.
    const FileResult r = backups::Store().listHeaders(m_pDocument->GetPathName(), &list);
    m_model->reset(readOnDisk(m_pDocument), list);
    if (!r)
        m_note->setText(savegame::fileFailureText(r, m_pDocument->GetPathName()));
    else
        m_note->setText(noteText(!list.isEmpty()));
    // The backup chosen before, else the newest, else what is on disk.
    const int row = m_model->rowOf(selected) > 0 ? m_model->rowOf(selected) : m_model->backupCount() > 0 ? 1 : 0;
    m_list->setCurrentIndex(m_model->index(row, 0));
    // The check starts only after the reset, so it collects ids from the new rows.
    startCheck();
    // Called here because setCurrentIndex emits no currentRowChanged when the row number stays the
    // same.
    updateButtons();
}

QString CBackupsDlg::noteText(bool anyBackups) const
{
    // A count of zero or less means backups are off. That note wins even while older backups are
    // still listed.
    if (m_pDocument->GetBackupsKept() <= 0)
        return tr("Backups are turned off, so none is made before a save or a restore. "
                  "To turn them on, set KeepBackups to the number of backups to keep (20, say) "
                  "under [Settings] in %1.")
            .arg(m_strSettingsFile);
    if (!anyBackups)
        return tr("There are no backups of this saved game yet. "
                  "One is made before the first save after the saved game is opened.");
    return tr("Restoring a backup first backs up what is on disk now, so a restore can be undone "
              "by restoring that backup.");
}

void CBackupsDlg::updateButtons()
{
    const backups::Info *info = m_model->backupAt(m_list->currentIndex().row());
    // Restore is disabled on the disk row and on any damaged backup.
    m_restore->setEnabled(info && !info->isDamaged());
}

void CBackupsDlg::startCheck()
{
    QStringList ids;
    // Collects the ids not yet checked, in row order, so the newest backups are checked first.
    for (qsizetype row = 1; row <= m_model->backupCount(); ++row) {
        if (const backups::Info *info = m_model->backupAt(int(row)); !info->checkedWhole)
            ids.append(info->id);
    }
    // With nothing to check, no work starts, the line is hidden and checkFinished is not emitted.
    m_checking = !ids.isEmpty();
    m_checkLine->setVisible(m_checking);
    if (!m_checking)
        return;
    // The work captures the ids and path by value, so its thread touches neither the dialog nor
    // the document. Stopping is polled through stopRequested, and each result is delivered as a
    // Checked pair.
    m_check.start(
        this,
        [ids, path = m_pDocument->GetPathName()](CheckWork::Feed &feed) {
            backups::Store().checkWhole(
                path, ids, [&feed] { return feed.stopRequested(); },
                [&feed](const QString &id, const QString &damage) { feed.deliver({id, damage}); });
        },
        [this](const QList<Checked> &found) { checked(found); },
        [this] {
            // Runs when the check ends on its own: the line goes away and listeners are told.
            m_checking = false;
            m_checkLine->hide();
            emit checkFinished();
        });
}

void CBackupsDlg::stopCheck()
{
    // Only a check that was still marked running emits checkFinished here, so listeners also learn
    // of a check cut short.
    m_check.stop();
    if (m_checking) {
        m_checking = false;
        emit checkFinished();
    }
}

void CBackupsDlg::checked(const QList<Checked> &found)
{
    for (const Checked &backup : found)
        m_model->markChecked(backup.id, backup.damage);
    // The current row may have just been found damaged, which disables Restore.
    updateButtons();
}

void CBackupsDlg::restoreSelected()
{
    // The button takes the focus when its key is pressed; the list has it back.
    const auto listFocus = qScopeGuard([this] { m_list->setFocus(); });
    const backups::Info *info = m_model->backupAt(m_list->currentIndex().row());
    // Neither the disk row nor a damaged backup can be restored.
    if (!info || info->isDamaged())
        return;
    // Copied now, because refresh replaces m_backups and `info` would point into the old list.
    const QString id = info->id;
    const QString made = shownTime(info->time);
    const QString path = m_pDocument->GetPathName();
    // Asks only when the form has unsaved changes. No is the default, and any answer but Yes
    // cancels.
    if (m_pDocument->IsModified()
        && m_pDocument->host()->DoMessageBox(tr("Your changes to %1 are not saved. Restore the backup anyway?").arg(path),
                                             AppHost::YesNo, AppHost::IDNO)
               != AppHost::IDYES)
        return;
    // Row 1 exists here, because the current row is a backup.
    const QString newestBefore = m_model->backupAt(1)->id;
    // The check's thread reads the store while the restore adds to it and prunes it.
    stopCheck();
    // The list is read again whether or not the restore succeeded.
    const bool restored = m_pDocument->RestoreBackup(id);
    refresh();
    if (!restored)
        return;
    // A new newest backup holds what the restore replaced.
    const backups::Info *newest = m_model->backupAt(1);
    // A new id at the top means a backup of the replaced files was made. With backups off, none is
    // made and the shorter message is used.
    const QString status = newest && newest->id != newestBefore
                               ? tr("Backup %1 from %2 is restored; what was on disk before is backup %3.").arg(id, made, newest->id)
                               : tr("Backup %1 from %2 is restored.").arg(id, made);
    // tellStatus may be unset, and then nothing is reported.
    if (tellStatus)
        tellStatus(status);
}
