// The document's side of watching the loaded saved game on disk: following
// its files, judging a change, and loading it again.
#include "karvatheditdoc.h"

#include "messages.h"

#include "framework/filewatch.h"

#include <QFileInfo>

#include <utility>

using namespace savegame;

namespace {

constexpr const char *kPollVariable = "KARVATH_EDIT_WATCH_POLL";

std::array<uint8_t, kAttributeCount> valuesIn(QByteArrayView vars)
{
    std::array<uint8_t, kAttributeCount> values{};
    for (int row = 0; row < kAttributeCount; ++row)
        values[size_t(row)] = valueIn(vars, kAttributes[size_t(row)]);
    return values;
}

} // namespace

CKarvathEditDoc::FilesBusy::FilesBusy(CKarvathEditDoc *doc)
    : m_doc(doc)
{
    ++m_doc->m_nFilesBusy;
}

CKarvathEditDoc::FilesBusy::~FilesBusy()
{
    if (--m_doc->m_nFilesBusy == 0 && std::exchange(m_doc->m_bCheckDue, false) && m_doc->m_watch) {
        // After the step's own work, and outside whatever box it raised.
        QMetaObject::invokeMethod(m_doc->m_watch.get(), [doc = m_doc] { doc->OnFilesSettled(); },
                                  Qt::QueuedConnection);
    }
}

void CKarvathEditDoc::SetWatching(bool on)
{
    if (!on) {
        m_watch.reset();
        return;
    }
    if (m_watch)
        return;
    m_watch = std::make_unique<FileWatch>();
    QObject::connect(m_watch.get(), &FileWatch::settled, m_watch.get(), [this] { OnFilesSettled(); });
    RearmWatch();
}

void CKarvathEditDoc::SetWatchPolling(bool on)
{
    m_bWatchPolling = on;
}

void CKarvathEditDoc::RearmWatch()
{
    if (!m_watch)
        return;
    if (GetPathName().isEmpty() || m_record.m_nVarsLength == 0) {
        m_watch->stop();
        return;
    }
    m_watch->setPolling(m_bWatchPolling || qEnvironmentVariableIsSet(kPollVariable));
    // The files tell of writes in place; their folder of a file replaced by
    // rename, removed or made anew; the folder above of the folder itself
    // renamed or removed, which its own watch does not report.
    QStringList paths{GetPathName()};
    if (IsTreeOpen())
        paths.append(TreePath());
    for (const QString &file : QStringList(paths)) {
        const QString folder = QFileInfo(file).absolutePath();
        for (const QString &watched : {folder, QFileInfo(folder).absolutePath()}) {
            if (!paths.contains(watched))
                paths.append(watched);
        }
    }
    m_watch->watch(paths);
}

void CKarvathEditDoc::StopWatch()
{
    if (m_watch)
        m_watch->stop();
    m_bCheckDue = false;
}

void CKarvathEditDoc::OnPathNameChanged()
{
    RearmWatch();
}

void CKarvathEditDoc::OnFilesSettled()
{
    if (!m_watch || GetPathName().isEmpty() || m_record.m_nVarsLength == 0)
        return;
    if (m_nFilesBusy > 0) {
        m_bCheckDue = true;
        return;
    }
    // Watched anew before the look, so that nothing written after the look
    // goes unnoticed.
    RearmWatch();
    const QString path = GetPathName();
    DiskChange change;
    change.before = m_record.values();
    DiskLook now;
    if (const FileResult r = m_files.lookAtFiles(&now); !r) {
        change.kind = DiskChange::NotReloaded;
        change.after = change.before;
        change.reason = FileFailureText(r, path);
        TellView(change);
        return;
    }
    QString gone;
    const DiskDifference difference = m_files.differsFromSeen(now, &gone);
    if (difference == DiskDifference::None)
        return;
    m_files.noteSeen(now);
    change.after = valuesIn(now.varsHead);
    if (difference == DiskDifference::Gone) {
        change.kind = DiskChange::Gone;
        change.path = gone;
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
    FilesBusy busy(this);
    const QString path = GetPathName();
    // The files are reached from the folder the open held, never by the
    // path again: whatever was done to the folders on the way since, the
    // reload reads the saved game that was opened, by the open's rules.
    const FileInFolder vars = m_files.varsAt();
    if (!vars.isSet()) {
        *why = FileFailureText(FileResult::failure(FileCause::FileNotFound, path), path);
        return false;
    }
    // Finishing an interrupted save writes the tree file, which the lock
    // this document holds on it would refuse: it is let go first, and the
    // load below takes it again. Should the load then fail, nothing is held,
    // as after any failed reload, and the next save asks first.
    if (interruptedSavePending(vars))
        m_files.release();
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
    FileResult r = m_files.openToReload(vars, LoadMode(), &file);
    if (r)
        r = file.length(&length);
    if (r)
        r = CheckBeforeLoad(file, length);
    if (!r) {
        *why = FileFailureText(r, path);
        return false;
    }
    auto fresh = std::make_unique<SaveGameRecord>();
    qint64 got = 0;
    if (r = file.read(fresh->m_varsBuffer, kVarsBufferSize, &got); !r) {
        m_files.cancelLoad();
        *why = FileFailureText(r, path);
        return false;
    }
    fresh->m_nVarsLength = quint32(got);
    if (r = m_files.beginLoad(vars, IsReadingOnly()); r)
        r = m_files.endLoad(file, *fresh);
    if (!r) {
        // The tree file held before is let go by now: nothing of the files
        // is held, and the next save asks as it does for a change it finds.
        m_files.release();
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
