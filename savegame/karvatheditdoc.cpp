#include "karvatheditdoc.h"

#include "messages.h"

#include "framework/fileio.h"
#include "framework/sysio.h"

#include <QCoreApplication>
#include <QFile>

#include <limits>

#include <sys/stat.h>

using namespace savegame;

namespace {

// Whether `file` is the regular file at its own name, not one reached
// through a symbolic link there.
bool reachedWithoutLink(const SharedFile &file)
{
    FileIdentity opened;
    return !file.at().throughLink && file.identity(&opened) && file.at().folder.stillLeadsTo(file.at().name, opened);
}

} // namespace

CKarvathEditDoc::CKarvathEditDoc(AppHost *host)
    : Document(host)
{
}

CKarvathEditDoc::~CKarvathEditDoc() = default;

void CKarvathEditDoc::DeleteContents()
{
    // Nothing of one saved game may leak into another: an open starts from
    // an empty document, and an open that fails part-way leaves it empty.
    StopWatch();
    m_synchronizer.release();
    m_record.clear();
    m_bBackupTaken = false;
}

FileResult CKarvathEditDoc::CheckBeforeLoad(SharedFile &file, qint64 length)
{
    // Only a restore takes a shorter file, and only its own: a link there
    // may lead anywhere.
    if (length < kMinVarsLength && !(m_bOpeningForRestore && reachedWithoutLink(file)))
        return FileResult::failure(FileCause::EndOfFile, file.path());
    // The tree file is taken now, while the saved game loaded before is
    // still whole, so that a tree file that is there but cannot be used
    // refuses the open and leaves that saved game loaded.
    return m_synchronizer.prepareLoad(file.at(), IsReadingOnly());
}

bool CKarvathEditDoc::OnOpenDocument(const QString &path)
{
    // A save of this saved game that was interrupted is finished or undone
    // before anything is read; a file that cannot be looked at for it
    // refuses the open, and the saved game loaded before stays.
    // The saved game's folder is reached once, here; everything after
    // reaches its files from the folder held.
    SavedGameWatch::Busy busy(m_watch.get());
    FileInFolder vars;
    if (const FileResult r = FileInFolder::reach(path, HeldFolder::FollowLastLink, &vars); !r) {
        ReportSaveLoadException(r, false, path);
        return false;
    }
    const savegame::Recovery recovery = savegame::recoverInterruptedSave(vars);
    if (const QString text = recovery.message(); !text.isEmpty())
        host()->DoMessageBox(text, AppHost::Ok, AppHost::IDOK);
    if (recovery.blocksOpen())
        return false;
    SharedFile file;
    const FileResult r = file.open(vars, LoadMode());
    const bool opened = LoadOpenedFile(file, r, path);
    if (opened) {
        PostMessage(GetView(), WM_SHOW_FIELDS, 1, 0);
    } else if (IsModified()) {
        // Loading had begun, so the document is now empty: nothing to show.
        PostMessage(GetView(), WM_SHOW_FIELDS, 0, 0);
    }
    if (opened || IsModified())
        UpdateAllViews();
    return opened;
}

FileResult CKarvathEditDoc::Serialize(Archive &ar)
{
    // Saves do not come this way: OnSaveDocument hands the record to the
    // synchronizer, which writes both files.
    return m_synchronizer.load(*ar.GetFile(), IsReadingOnly(), m_record);
}

bool CKarvathEditDoc::OnSaveDocument(const QString &path)
{
    SavedGameWatch::Busy busy(m_watch.get());
    if (SendMessage(GetView(), WM_COMMIT_FIELDS, 0, 0) != 0)
        return false;  // the view has told the user which field is wrong
    if (!SaveRecord(path, m_record))
        return false;
    SendMessage(GetView(), WM_SAVED_GAME_WRITTEN, 0, 0);
    return true;
}

bool CKarvathEditDoc::SaveRecord(const QString &path, SavedGameRecord &record, const std::optional<VarsTail> &tail,
                                 const QString &backupId)
{
    SavePlan plan;
    if (const FileResult r = m_synchronizer.plan(path, GetPathName(), &plan); !r) {
        ReportSaveLoadException(r, true, path);
        return false;
    }
    if (IsReadOnlyGame() && (plan.toLoadedFile || plan.tree == SavePlan::HeldTree)) {
        // A read-only saved game is held only for reading.
        ReportSaveLoadException(FileResult::failure(FileCause::AccessDenied, plan.toLoadedFile ? path : plan.treePath),
                                true, path);
        return false;
    }
    if (record.m_nVarsLength == 0 && plan.targetHoldsData && !plan.toLoadedFile) {
        // An empty window writes an empty file: never over one that holds data.
        host()->DoMessageBox(QCoreApplication::translate("CKarvathEditDoc",
                                                         "This window holds no saved game, so saving it would leave %1 "
                                                         "empty.\nNothing was written.")
                                 .arg(path),
                             AppHost::Ok, AppHost::IDOK);
        return false;
    }
    if (plan.tree == SavePlan::OtherGame) {
        const QString question =
            plan.copiesTree
                ? QCoreApplication::translate("CKarvathEditDoc", "%1 belongs to another saved game.\n"
                                                                 "Its tree file will be replaced too, with this one's.\n"
                                                                 "Save anyway?").arg(path)
                : QCoreApplication::translate(
                      "CKarvathEditDoc", "%1 belongs to another saved game.\n"
                                         "Its tree file will keep its own values, so the two files there will not match.\n"
                                         "Save anyway?").arg(path);
        if (host()->DoMessageBox(question, AppHost::YesNo, AppHost::IDNO) != AppHost::IDYES)
            return false;
    }
    // Another program's change found before the save, or by the save's last
    // look just before the rename (the game does not lock its files): the
    // user decides, and the save starts again from the files as they are.
    for (;;) {
        if (!plan.changed.isEmpty()) {
            const QString question = QCoreApplication::translate(
                "CKarvathEditDoc", "%1 has been changed by another program since it was opened.\n"
                                   "Overwrite it with the values shown here?").arg(plan.changed);
            if (host()->DoMessageBox(question, AppHost::YesNo, AppHost::IDNO) != AppHost::IDYES)
                return false;
            if (const FileResult r = m_synchronizer.takeFilesAsTheyAreNow(&plan, record); !r) {
                ReportSaveLoadException(r, true, path);
                return false;
            }
            UpdateAllViews();
            m_bBackupTaken = false;  // what the other program wrote is kept too
        }
        // Another variables file that the save replaces (a Save As onto
        // another saved game, or onto any file that is there) is kept too,
        // each time, with the tree file beside it.
        const bool treeBeside = plan.tree == SavePlan::OtherGame || plan.tree == SavePlan::HeldTree;
        if (plan.replacesOther && !KeepBackup(plan.target, treeBeside ? plan.treeAt : FileInFolder(), m_nBackupsKept))
            return false;
        // The backup of the loaded saved game is made while the new
        // variables file is on its way to disk, so that the two flushes
        // overlap; it is on disk before the rename it protects. A copy
        // saved under another name leaves the loaded saved game alone,
        // unless its tree block goes into the same tree file. A restore's
        // journal names the backup being put back, so a restore prunes
        // nothing here (see RestoreBackup).
        const auto backUp = [&] {
            return !(plan.toLoadedFile || plan.writesTree())
                   || BackupBeforeSave(m_synchronizer.varsAt(), plan.writesTree() ? plan.treeAt : FileInFolder(),
                                       backupId.isEmpty() ? m_nBackupsKept : std::numeric_limits<int>::max());
        };

        const SaveResult result = m_synchronizer.write(plan, record, tail, backupId, backUp);
        if (result.cancelled)
            return false;  // the user chose not to save without a backup
        if (result.saved) {
            if (!IsTreeOpen())
                record.m_nTreeLength = 0;  // saved where the tree file does not follow
            SetModifiedFlag(false);
            return true;
        }
        if (result.changedUnderSave.isEmpty()) {
            if (!result.undoError)
                ReportRollbackFailure(result.error, result.undoError, path);
            else
                ReportSaveLoadException(result.error, true, path);
            return false;
        }
        if (const FileResult r = m_synchronizer.plan(path, GetPathName(), &plan); !r) {
            ReportSaveLoadException(r, true, path);
            return false;
        }
        if (plan.changed.isEmpty())
            plan.changed = result.changedUnderSave;
    }
}

bool CKarvathEditDoc::IsWritableInPlace()
{
    return m_synchronizer.varsWritableInPlace();
}

bool CKarvathEditDoc::AllowsSaveInPlace()
{
    if (!IsReadOnlyGame())
        return true;
    const QString text = QCoreApplication::translate(
        "CKarvathEditDoc", "%1 is read-only, so Save cannot write this saved game there.\n"
                           "Choose where to save a copy of the variables file instead.").arg(GetPathName());
    host()->DoMessageBox(text, AppHost::Ok, AppHost::IDOK);
    return false;
}

void CKarvathEditDoc::ReportRollbackFailure(const FileResult &error, const FileResult &undo, const QString &path)
{
    const auto text = [&](const FileResult &f) { return FileFailureText(f, path); };
    const QString notPutBack = QCoreApplication::translate(
        "CKarvathEditDoc", "%1 could not be put back as it was before this save, so it no longer matches %2.")
        .arg(path, TreePath());
    host()->DoMessageBox(text(error) + QLatin1Char('\n') + text(undo) + QLatin1Char('\n') + notPutBack, AppHost::Ok,
                         AppHost::IDOK);
}

QString CKarvathEditDoc::FileFailureText(const FileResult &error, const QString &path) const
{
    return fileFailureText(error, path);
}

void CKarvathEditDoc::OnCloseDocument()
{
    StopWatch();
    m_synchronizer.release();
    Document::OnCloseDocument();
}
