// The document's side of backups: the one step a save takes before it writes
// anything, and putting a backup back.
#include "karvatheditdoc.h"

#include "backupstore.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

using namespace savegame;

namespace {

constexpr const char *kBackupFailed =
    QT_TRANSLATE_NOOP("CKarvathEditDoc", "A backup of %1 could not be made.\n%2\nSave anyway?");

} // namespace

bool CKarvathEditDoc::BackupBeforeSave(const QString &varsPath, const QString &treePath)
{
    if (m_nBackupsKept <= 0 || m_bBackupTaken)
        return true;
    const FileResult r = backups::Store().make(varsPath, treePath, m_nBackupsKept);
    if (!r) {
        const QString question = QCoreApplication::translate("CKarvathEditDoc", kBackupFailed)
                                     .arg(varsPath, fileErrorText(r.cause, r.path));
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
    backups::Backup backup;
    if (const FileResult r = backups::Store().read(GetPathName(), id, &backup); !r) {
        ReportSaveLoadException(r, true, GetPathName());
        return false;
    }
    if (backup.hasTree() && !m_bTreeOpen) {
        ReportSaveLoadException(FileResult::failure(FileCause::FileNotFound, m_strTreePath), true, GetPathName());
        return false;
    }

    const quint32 heldLength = m_nVarsLength;
    const QByteArray heldVars(reinterpret_cast<const char *>(m_varsBuffer), m_nVarsLength);
    const QByteArray heldTree(reinterpret_cast<const char *>(m_treeBlock), kTreeBlockSize);

    m_nVarsLength = quint32(std::min<qsizetype>(backup.vars.size(), kVarsBufferSize));
    std::memcpy(m_varsBuffer, backup.vars.constData(), m_nVarsLength);
    const QByteArray tail = backup.vars.mid(m_nVarsLength);
    // The tree file as it is, with the backup's bytes over its start.
    std::memcpy(m_treeBlock, m_treeOnDisk, sizeof m_treeBlock);
    if (backup.hasTree())
        std::memcpy(m_treeBlock, backup.treeHead.constData(),
                    size_t(std::min<qsizetype>(backup.treeHead.size(), m_nTreeLength)));

    m_bBackupTaken = false;
    // The form would commit its fields over the backup's bytes.
    DocumentView *view = GetView();
    SetView(nullptr);
    m_restoreTail = &tail;
    m_restoreBackupId = backup.id;
    const bool restored = OnSaveDocument(GetPathName());
    m_restoreTail = nullptr;
    m_restoreBackupId.clear();
    SetView(view);
    if (!restored) {
        m_nVarsLength = heldLength;
        std::memcpy(m_varsBuffer, heldVars.constData(), heldLength);
        std::memcpy(m_treeBlock, heldTree.constData(), kTreeBlockSize);
    }
    UpdateAllViews();
    return restored;
}
