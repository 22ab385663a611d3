// The document's side of watching the loaded saved game on disk: following
// its files, judging a change, and loading it again.
#include "karvatheditdoc.h"

#include "messages.h"

using namespace savegame;

void CKarvathEditDoc::SetWatching(bool on)
{
    if (!on) {
        m_watch.reset();
        return;
    }
    if (m_watch)
        return;
    m_watch = std::make_unique<SavedGameWatch>(m_synchronizer, [this] { OnFilesSettled(); });
    m_watch->setPolling(m_bWatchPolling);
    RearmWatch();
}

void CKarvathEditDoc::SetWatchPolling(bool on)
{
    m_bWatchPolling = on;
    if (m_watch)
        m_watch->setPolling(on);
}

FileWatch *CKarvathEditDoc::GetFileWatch() const
{
    return m_watch ? m_watch->fileWatch() : nullptr;
}

void CKarvathEditDoc::RearmWatch()
{
    if (!m_watch)
        return;
    const bool loaded = !GetPathName().isEmpty() && m_record.m_nVarsLength != 0;
    m_watch->follow(loaded ? GetPathName() : QString(), loaded && IsTreeOpen() ? TreePath() : QString());
}

void CKarvathEditDoc::StopWatch()
{
    if (m_watch)
        m_watch->stop();
}

void CKarvathEditDoc::OnPathNameChanged()
{
    RearmWatch();
}

void CKarvathEditDoc::OnFilesSettled()
{
    if (!m_watch || GetPathName().isEmpty() || m_record.m_nVarsLength == 0 || m_watch->holdBackWhileBusy())
        return;
    // Watched anew before the reading, so that nothing written after it
    // goes unnoticed.
    RearmWatch();
    const QString path = GetPathName();
    DiskChange change;
    change.before = m_record.values();
    const WatchFinding finding = m_watch->check();
    if (!finding.error) {
        change.kind = DiskChange::NotReloaded;
        change.after = change.before;
        change.reason = FileFailureText(finding.error, path);
        TellView(change);
        return;
    }
    if (finding.difference == DiskDifference::None)
        return;
    change.after = valuesIn(finding.now.varsHead);
    if (finding.difference == DiskDifference::Gone) {
        change.kind = DiskChange::Gone;
        change.path = finding.gonePath;
        TellView(change);
        return;
    }
    if (IsModified()) {
        change.kind = DiskChange::ChangedUnderEdits;
        TellView(change);
        return;
    }
    QString why, recovered;
    if (Reload(&why, &recovered)) {
        change.kind = DiskChange::Reloaded;
        change.after = m_record.values();
        change.reason = recovered;
    } else {
        change.kind = DiskChange::NotReloaded;
        change.reason = why;
    }
    TellView(change);
}

bool CKarvathEditDoc::ReloadFromDisk()
{
    if (GetPathName().isEmpty())
        return false;
    DiskChange change;
    change.before = m_record.values();
    QString why, recovered;
    if (Reload(&why, &recovered))
        return true;
    change.kind = DiskChange::NotReloaded;
    change.after = change.before;
    change.reason = why;
    TellView(change);
    return false;
}

bool CKarvathEditDoc::Reload(QString *why, QString *recovered)
{
    SavedGameWatch::Busy busy(m_watch.get());
    const QString path = GetPathName();
    // The files are reached from the folder the open held, never by the
    // path again: whatever was done to the folders on the way since, the
    // reload reads the saved game that was opened, by the open's rules.
    const FileInFolder vars = m_synchronizer.varsAt();
    if (!vars.isSet()) {
        *why = FileFailureText(FileResult::failure(FileCause::FileNotFound, path), path);
        return false;
    }
    // Finishing an interrupted save writes the tree file, which the lock
    // this document holds on it would refuse: it is let go first, and the
    // load below takes it again. Should the load then fail, nothing is held,
    // as after any failed reload, and the next save asks first.
    if (interruptedSavePending(vars))
        m_synchronizer.release();
    const Recovery recovery = recoverInterruptedSave(vars);
    *recovered = recovery.message();
    if (recovery.blocksOpen()) {
        *why = recovery.message();
        return false;
    }
    // Everything is read before anything of the loaded saved game is let
    // go: the tree file is taken as an open takes it, and the variables
    // bytes go into a record of their own.
    SharedFile file;
    qint64 length = 0;
    FileResult r = m_synchronizer.openToReload(vars, LoadMode(), &file);
    if (r)
        r = file.length(&length);
    if (r)
        r = CheckBeforeLoad(file, length);
    if (!r) {
        *why = FileFailureText(r, path);
        return false;
    }
    auto fresh = std::make_unique<SavedGameRecord>();
    if (r = m_synchronizer.load(file, IsReadingOnly(), *fresh); !r) {
        *why = FileFailureText(r, path);
        return false;
    }
    m_record = *fresh;
    m_bBackupTaken = false;  // a new load: the next save keeps a backup first
    SetModifiedFlag(false);
    UpdateAllViews();
    RearmWatch();
    return true;
}

void CKarvathEditDoc::TellView(const DiskChange &change)
{
    m_lastChange = change;
    SendMessage(GetView(), WM_SAVED_GAME_CHANGED, WPARAM(change.kind), 0);
}
