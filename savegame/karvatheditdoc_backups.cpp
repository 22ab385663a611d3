// The document's side of backups: the one step a save takes before it writes
// anything, and putting a backup back.
#include "karvatheditdoc.h"

#include "backupstore.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <limits>

using namespace savegame;

namespace {

constexpr const char *kBackupFailed =
    QT_TRANSLATE_NOOP("CKarvathEditDoc", "A backup of %1 could not be made.\n%2\nSave anyway?");

} // namespace

bool CKarvathEditDoc::BackupBeforeSave(const QString &varsPath, const QString &treePath)
{
    if (m_nBackupsKept <= 0 || m_bBackupTaken)
        return true;
    // A restore's journal names the backup being put back, so nothing is
    // pruned until that journal is gone (see RestoreBackup).
    const int keep = m_restoreBackupId.isEmpty() ? m_nBackupsKept : std::numeric_limits<int>::max();
    const FileResult r = backups::Store().make(varsPath, treePath, keep);
    if (!r) {
        const QString question = QCoreApplication::translate("CKarvathEditDoc", kBackupFailed)
                                     .arg(varsPath, fileErrorText(r));
        if (host()->DoMessageBox(question, AppHost::YesNo, AppHost::IDNO) != AppHost::IDYES)
            return false;
    }
    m_bBackupTaken = true;
    return true;
}

bool CKarvathEditDoc::RestoreBackup(const QString &id)
{
    if (GetPathName().isEmpty())
        return false;
    // Checked whole before anything is written; its variables bytes past the
    // buffer go from the backup file to the new file, never through memory.
    backups::BackupFile backup;
    if (const FileResult r = backups::Store().open(GetPathName(), id, &backup); !r) {
        ReportSaveLoadException(r, true, GetPathName());
        return false;
    }
    if (backup.info.hasTree() && !m_bTreeOpen) {
        ReportSaveLoadException(FileResult::failure(FileCause::FileNotFound, m_strTreePath), true, GetPathName());
        return false;
    }
    QByteArray head(std::min<qint64>(backup.info.varsLength, kVarsBufferSize), Qt::Uninitialized);
    if (const FileResult r = backup.readVars(0, head.data(), head.size()); !r) {
        ReportSaveLoadException(r, true, GetPathName());
        return false;
    }

    const quint32 heldLength = m_nVarsLength;
    const QByteArray heldVars(reinterpret_cast<const char *>(m_varsBuffer), m_nVarsLength);
    const QByteArray heldTree(reinterpret_cast<const char *>(m_treeBlock), kTreeBlockSize);

    m_nVarsLength = quint32(head.size());
    std::memcpy(m_varsBuffer, head.constData(), m_nVarsLength);
    // The tree file as it is, with the backup's bytes over its start.
    std::memcpy(m_treeBlock, m_treeOnDisk, sizeof m_treeBlock);
    if (backup.info.hasTree())
        std::memcpy(m_treeBlock, backup.treeHead.constData(),
                    size_t(std::min<qsizetype>(backup.treeHead.size(), m_nTreeLength)));

    m_bBackupTaken = false;
    // The form would commit its fields over the backup's bytes.
    DocumentView *view = GetView();
    SetView(nullptr);
    m_restoreFrom = &backup;
    m_restoreBackupId = backup.info.id;
    const bool restored = OnSaveDocument(GetPathName());
    m_restoreFrom = nullptr;
    m_restoreBackupId.clear();
    SetView(view);
    if (restored) {
        // The journal is gone. With backups off, none was made and none is
        // removed; a store that cannot be pruned now is pruned by the next save.
        if (m_nBackupsKept > 0)
            backups::Store().prune(GetPathName(), m_nBackupsKept);
    } else {
        m_nVarsLength = heldLength;
        std::memcpy(m_varsBuffer, heldVars.constData(), heldLength);
        std::memcpy(m_treeBlock, heldTree.constData(), kTreeBlockSize);
    }
    UpdateAllViews();
    return restored;
}
