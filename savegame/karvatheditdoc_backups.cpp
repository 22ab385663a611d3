// The document's side of backups: the one step a save takes before it writes
// anything, and putting a backup back.
#include "karvatheditdoc.h"

#include "backupstore.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>
#include <memory>

using namespace savegame;

namespace {

constexpr const char *kBackupFailed =
    QT_TRANSLATE_NOOP("CKarvathEditDoc", "A backup of %1 could not be made.\n%2\nSave anyway?");

} // namespace

bool CKarvathEditDoc::BackupBeforeSave(const FileInFolder &vars, const FileInFolder &tree, int keep)
{
    if (m_nBackupsKept <= 0 || m_bBackupTaken)
        return true;
    // The store keeps no backup it could not put back.
    if (IsTooShortToBackUp())
        return true;
    if (!KeepBackup(vars, tree, keep))
        return false;
    m_bBackupTaken = true;
    return true;
}

bool CKarvathEditDoc::KeepBackup(const FileInFolder &vars, const FileInFolder &tree, int keep)
{
    if (m_nBackupsKept <= 0)
        return true;
    // The tree file the document holds is backed up from the very file held;
    // any other is opened from its folder, never through a link.
    const SharedFile &held = m_synchronizer.treeFile();
    const bool treeIsHeld = tree.isSet() && held.isOpen() && tree.name == held.at().name
                            && tree.folder.isSameFolder(held.at().folder);
    SharedFile varsFile, treeFile;
    FileResult r = varsFile.open(vars, SharedFile::ReadShared);
    if (r && tree.isSet() && !treeIsHeld)
        r = treeFile.open(tree, SharedFile::ReadShared);
    if (r)
        r = backups::Store().make(varsFile, !tree.isSet() ? nullptr : treeIsHeld ? &held : &treeFile, keep);
    if (!r) {
        const QString question = QCoreApplication::translate("CKarvathEditDoc", kBackupFailed)
                                     .arg(vars.shown, fileErrorText(r));
        if (host()->DoMessageBox(question, AppHost::YesNo, AppHost::IDNO) != AppHost::IDYES)
            return false;
    }
    return true;
}

Document *CKarvathEditDoc::OpenDocumentForRestore(const QString &path)
{
    m_bOpeningForRestore = true;
    const auto done = qScopeGuard([this] { m_bOpeningForRestore = false; });
    return OpenDocumentFile(path);
}

bool CKarvathEditDoc::IsTooShortToBackUp() const
{
    return !GetPathName().isEmpty() && VarsFileLength() < kMinVarsLength;
}

bool CKarvathEditDoc::RestoreBackup(const QString &id)
{
    if (GetPathName().isEmpty())
        return false;
    SavedGameWatch::Busy busy(m_watch.get());
    // Checked whole before anything is written; its variables bytes past the
    // buffer go from the backup file to the new file, never through memory.
    backups::BackupFile backup;
    if (const FileResult r = backups::Store().open(m_synchronizer.varsAt(), id, &backup); !r) {
        ReportSaveLoadException(r, true, GetPathName());
        return false;
    }
    if (backup.info.hasTree() && !IsTreeOpen()) {
        ReportSaveLoadException(FileResult::failure(FileCause::FileNotFound, TreePath()), true, GetPathName());
        return false;
    }
    QByteArray head(std::min<qint64>(backup.info.varsLength, kVarsBufferSize), Qt::Uninitialized);
    if (const FileResult r = backup.readVars(0, head.data(), head.size()); !r) {
        ReportSaveLoadException(r, true, GetPathName());
        return false;
    }

    // The backup's bytes, saved as the form's are: the tree file as it is,
    // with the backup's bytes over its start.
    QByteArray block = m_synchronizer.treeOnDisk();
    const quint32 treeLength = quint32(m_record.tree().size());
    if (backup.info.hasTree()) {
        const qsizetype over = std::min<qsizetype>(backup.treeHead.size(), treeLength);
        block.replace(0, over, backup.treeHead.first(over));
    }
    auto restored = std::make_unique<SavedGameRecord>();
    restored->setVars(head);
    restored->setTreeBlock(block, treeLength);

    m_bBackupTaken = false;
    const VarsTail tail{{backup.fd, backup.path}, backup.varsOffset + kVarsBufferSize,
                        backup.varsOffset + backup.info.varsLength};
    const bool saved = SaveRecord(GetPathName(), *restored, tail, backup.info.id);
    if (saved) {
        m_record = *restored;
        // The journal is gone. With backups off, none was made and none is
        // removed; a store that cannot be pruned now is pruned by the next save.
        if (m_nBackupsKept > 0)
            backups::Store().prune(m_synchronizer.varsAt(), m_nBackupsKept);
    }
    UpdateAllViews();
    return saved;
}

FileResult CKarvathEditDoc::ReadFilesOnDisk(SavedGameRecord *out)
{
    if (GetPathName().isEmpty())
        return FileResult::failure(FileCause::FileNotFound, QString());
    return m_synchronizer.readOnDisk(out);
}
