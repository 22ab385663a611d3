#include "karvatheditdoc.h"

#include "backupstore.h"
#include "messages.h"

#include "framework/paths.h"
#include "framework/sysio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace savegame;

namespace {

// What is at a path now, links followed.
struct OnDisk {
    bool there = false;
    bool regular = false;
    FileIdentity identity;
};

// Nothing at `path` is no failure; only a path that cannot be looked at is.
FileResult look(const QString &path, OnDisk *out)
{
    *out = {};
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    if (sysio::stat(native.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return FileResult::success();
        return FileResult::fromErrno(errno, path);
    }
    out->there = true;
    out->regular = S_ISREG(st.st_mode);
    out->identity = identityOf(st);
    return FileResult::success();
}

// One file, whatever its name or folder is now.
bool sameInode(const FileIdentity &a, const FileIdentity &b)
{
    return a.device == b.device && a.inode == b.inode;
}

// The end of the last attribute place in each file.
constexpr qint64 kVarsPlacesEnd = kAttributes.back().secondCopy + 1;
constexpr qint64 kTreePlacesEnd = kAttributes.back().fourthCopy + 1;

// Bytes read now can stand in for those read at the load when they still
// hold every attribute place the loaded bytes held; otherwise the file is
// too short, and the loaded bytes are kept.
bool holdsLoadedPlaces(qint64 now, qint64 loaded, qint64 placesEnd)
{
    return now >= qMin(loaded, placesEnd);
}

} // namespace

CKarvathEditDoc::CKarvathEditDoc(AppHost *host)
    : Document(host)
{
    std::memset(m_treeBlock, 0, sizeof m_treeBlock);
    std::memset(m_varsBuffer, 0, sizeof m_varsBuffer);
    std::memset(m_treeOnDisk, 0, sizeof m_treeOnDisk);
}

CKarvathEditDoc::~CKarvathEditDoc() = default;

void CKarvathEditDoc::CloseTreeFile()
{
    m_treeFile.close();
    m_bTreeOpen = false;
    m_nTreeLength = 0;
}

void CKarvathEditDoc::DeleteContents()
{
    // Nothing of one saved game may leak into another: an open starts from
    // an empty document, and an open that fails part-way leaves it empty.
    CloseTreeFile();
    m_nVarsLength = 0;
    m_strTreePath.clear();
    m_varsIdentity = {};
    m_varsDigest = {};
    m_bReadOnlyGame = false;
    m_bBackupTaken = false;
    std::memset(m_treeBlock, 0, sizeof m_treeBlock);
    std::memset(m_varsBuffer, 0, sizeof m_varsBuffer);
    std::memset(m_treeOnDisk, 0, sizeof m_treeOnDisk);
    m_nTreeOnDisk = 0;
}

FileResult CKarvathEditDoc::CheckBeforeLoad(SharedFile &file, qint64 length)
{
    if (length < kMinVarsLength)
        return FileResult::failure(FileCause::EndOfFile, file.path());
    // The tree file is taken now, while the saved game loaded before is
    // still whole, so that a tree file that is there but cannot be used
    // (held by another instance, no permission, not a regular file) refuses
    // the open and leaves that saved game loaded.
    m_nextTree.close();
    m_nextTreePath = treeFilePathFor(file.path());
    m_reopenTree = false;
    if (m_bTreeOpen) {
        OnDisk next;
        FileIdentity held;
        if (look(m_nextTreePath, &next) && next.there && m_treeFile.identity(&held) && sameInode(next.identity, held)) {
            // Our own lock would refuse a second open of it; the load takes
            // it again once the held one is released.
            m_reopenTree = true;
            return FileResult::success();
        }
    }
    m_nextReadOnly = false;
    FileResult r = OpenTreeFile(m_nextTree, m_nextTreePath, &m_nextReadOnly);
    if (!r && r.sysError == ENOENT)
        return FileResult::success();  // no tree file: the saved game loads without one
    return r;
}

FileResult CKarvathEditDoc::OpenTreeFile(SharedFile &tree, const QString &path, bool *readOnly)
{
    *readOnly = IsReadingOnly();
    if (IsReadingOnly())
        return tree.open(path, SharedFile::ReadShared, SharedFile::NoFollow);
    FileResult r = tree.open(path, SharedFile::ReadWriteExclusive, SharedFile::NoFollow);
    // A tree file that may not be written (its mode, a read-only mount) is
    // still read, and held so that nobody else writes it either.
    if (r.cause == FileCause::AccessDenied && (r.sysError == EACCES || r.sysError == EPERM || r.sysError == EROFS)) {
        if (const FileResult read = tree.open(path, SharedFile::ReadDenyWrite, SharedFile::NoFollow); read) {
            *readOnly = true;
            return read;
        }
    }
    return r;
}

bool CKarvathEditDoc::OnOpenDocument(const QString &path)
{
    // A save of this saved game that was interrupted is finished or undone
    // before anything is read; a file that cannot be looked at for it
    // refuses the open, and the saved game loaded before stays.
    const savegame::Recovery recovery = savegame::recoverInterruptedSave(path);
    if (const QString text = recovery.message(); !text.isEmpty())
        host()->DoMessageBox(text, AppHost::Ok, AppHost::IDOK);
    if (recovery.blocksOpen())
        return false;
    const bool opened = Document::OnOpenDocument(path);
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
    if (ar.IsLoading())
        return Load(ar);
    ar.Write(m_varsBuffer, m_nVarsLength);
    if (ar.status() && m_nVarsLength == quint32(kVarsBufferSize))
        return StoreRest(ar);
    return ar.status();
}

FileResult CKarvathEditDoc::StoreRest(Archive &ar)
{
    // The bytes past the buffer are copied from the loaded file as it is on
    // disk: the change check has compared it with what was read. A save over
    // it already holds it, and a second open would collide with that lock.
    if (m_restoreFrom) {
        const qint64 varsAt = m_restoreFrom->varsOffset;
        ar.WriteRange({m_restoreFrom->fd, m_restoreFrom->path}, varsAt + kVarsBufferSize,
                      varsAt + m_restoreFrom->info.varsLength);
        return ar.status();
    }
    // The loaded file is known by device and inode, wherever its folder
    // has moved since.
    if (SharedFile *replaced = ar.GetReplacedFile()) {
        FileIdentity held;
        if (const FileResult r = replaced->identity(&held); !r)
            return r;
        if (held.device == m_varsIdentity.device && held.inode == m_varsIdentity.inode) {
            ar.WriteFrom(*replaced, kVarsBufferSize);
            return ar.status();
        }
    }
    SharedFile loaded;
    if (const FileResult r = loaded.open(GetPathName(), SharedFile::ReadDenyWrite); !r)
        return m_varsIdentity.size > kVarsBufferSize ? r : FileResult::success();
    ar.WriteFrom(loaded, kVarsBufferSize);
    return ar.status();
}

FileResult CKarvathEditDoc::Load(Archive &ar)
{
    SharedFile &vars = *ar.GetFile();
    // The tree file the open's check found becomes the document's first, so
    // that a failure from here on, which empties the document, closes it.
    CloseTreeFile();
    m_strTreePath = m_nextTreePath;
    m_treeFile = std::move(m_nextTree);
    FileResult r;
    if (std::exchange(m_reopenTree, false) && !(r = OpenTreeFile(m_treeFile, m_strTreePath, &m_nextReadOnly)))
        return r;
    // Saving in place needs both files writable.
    const QByteArray varsNative = QFile::encodeName(vars.path());
    m_bReadOnlyGame = !IsReadingOnly()
                      && ((m_treeFile.isOpen() && m_nextReadOnly) || sysio::access(varsNative.constData(), W_OK) != 0);

    m_nVarsLength = quint32(ar.Read(m_varsBuffer, kVarsBufferSize));
    r = ar.status();
    if (r)
        r = vars.identity(&m_varsIdentity);
    if (r)
        m_varsDigest = BufferDigest(m_varsIdentity.size);
    if (!r || !m_treeFile.isOpen())
        return r;

    qint64 got = 0;
    r = m_treeFile.readAt(0, m_treeBlock, kTreeBlockSize, &got);
    if (!r)
        return r;
    m_nTreeLength = quint32(got);
    std::memcpy(m_treeOnDisk, m_treeBlock, sizeof m_treeBlock);
    m_nTreeOnDisk = m_nTreeLength;
    m_bTreeOpen = true;
    return r;
}

FileResult CKarvathEditDoc::PlanSave(const QString &path, SavePlan *plan)
{
    *plan = {};
    OnDisk target;
    FileResult r = look(path, &target);
    if (!r)
        return r;
    // The loaded variables file by its path, or moved with its folder.
    plan->toLoadedFile = paths::sameFile(path, GetPathName()) || (target.there && sameInode(target.identity, m_varsIdentity));

    plan->treePath = treeFilePathFor(path);
    OnDisk tree;
    if (!(r = look(plan->treePath, &tree)))
        return r;
    FileIdentity held;
    if (m_bTreeOpen && !(r = m_treeFile.identity(&held)))
        return r;
    const bool heldTreesFolder = m_bTreeOpen && QFileInfo(plan->treePath).absolutePath() == QFileInfo(m_strTreePath).absolutePath();
    if (m_bTreeOpen && tree.there && sameInode(tree.identity, held))
        plan->tree = SavePlan::HeldTree;
    else if (heldTreesFolder)
        plan->tree = SavePlan::Replaced;
    else if (tree.there && tree.regular)
        plan->tree = SavePlan::OtherGame;

    if (plan->toLoadedFile && target.there && !(target.identity == m_varsIdentity)) {
        plan->changed = path;
    } else if (plan->tree == SavePlan::Replaced) {
        plan->changed = m_strTreePath;
    } else if (plan->tree == SavePlan::HeldTree) {
        // The tree file is ours while loaded, but the game itself takes no
        // lock and may have written it.
        bool changed = false;
        if (!(r = HeldTreeChanged(&changed)))
            return r;
        if (changed)
            plan->changed = plan->treePath;
    }
    return FileResult::success();
}

FileResult CKarvathEditDoc::HeldTreeChanged(bool *changed)
{
    uint8_t now[kTreeBlockSize];
    qint64 got = 0;
    const FileResult r = m_treeFile.readAt(0, now, kTreeBlockSize, &got);
    *changed = r && (got != m_nTreeOnDisk || std::memcmp(now, m_treeOnDisk, size_t(got)) != 0);
    return r;
}

VarsDigest CKarvathEditDoc::BufferDigest(qint64 fileLength) const
{
    return digestOf(QByteArray::fromRawData(reinterpret_cast<const char *>(m_varsBuffer), m_nVarsLength), fileLength);
}

FileResult CKarvathEditDoc::TakeFilesAsTheyAreNow(const QString &path, SavePlan *plan)
{
    uint8_t shown[kAttributeCount];
    for (int row = 0; row < kAttributeCount; ++row)
        shown[row] = readAttribute(*this, kAttributes[size_t(row)]);

    // Everything is read before anything of the document changes, so that
    // a failure leaves the values shown and the bytes as they were.
    FileResult r;
    SharedFile vars;
    QByteArray varsNow, varsRead;
    FileIdentity varsIdentity;
    if (plan->toLoadedFile) {
        r = vars.open(path, SharedFile::ReadDenyWrite);
        if (!r && r.sysError != ENOENT)
            return r;
    }
    if (vars.isOpen()) {
        varsNow.resize(kVarsBufferSize);
        qint64 got = 0;
        if (!(r = vars.read(varsNow.data(), kVarsBufferSize, &got)))
            return r;
        varsNow.truncate(got);
        if (!(r = vars.identity(&varsIdentity)))
            return r;
        vars.close();
        varsRead = varsNow;
        if (!holdsLoadedPlaces(got, m_nVarsLength, kVarsPlacesEnd))
            varsNow.clear();
    }

    SharedFile newTree;
    if (plan->tree == SavePlan::Replaced) {
        r = newTree.open(plan->treePath, SharedFile::ReadWriteExclusive, SharedFile::NoFollow);
        if (!r && r.sysError != ENOENT)
            return r;
    }
    SharedFile *tree = plan->tree == SavePlan::HeldTree ? &m_treeFile : newTree.isOpen() ? &newTree : nullptr;
    uint8_t treeNow[kTreeBlockSize];
    qint64 treeRead = -1;
    if (tree && !(r = tree->readAt(0, treeNow, kTreeBlockSize, &treeRead)))
        return r;
    const bool treeUsable = treeRead >= 0 && holdsLoadedPlaces(treeRead, m_nTreeLength, kTreePlacesEnd);

    // What is on disk now is what the save overwrites, whatever bytes it
    // keeps. A file now too short, or gone, keeps the bytes read at the load.
    if (vars.isOpen() || plan->toLoadedFile) {
        m_varsIdentity = varsIdentity;
        m_varsDigest = digestOf(varsRead, varsIdentity.size);
    }
    if (!varsNow.isEmpty()) {
        std::memcpy(m_varsBuffer, varsNow.constData(), size_t(varsNow.size()));
        m_nVarsLength = quint32(varsNow.size());
    }
    if (plan->tree == SavePlan::Replaced) {
        // The file now in the tree file's place is the saved game's tree
        // file; with none there the saved game goes on without one, as when
        // it is opened without one. A tree file is never made anew.
        const quint32 loadedLength = m_nTreeLength;
        CloseTreeFile();
        if (newTree.isOpen()) {
            m_treeFile = std::move(newTree);
            m_strTreePath = plan->treePath;
            m_bTreeOpen = true;
            m_nTreeLength = loadedLength;
            plan->tree = SavePlan::HeldTree;
        } else {
            plan->tree = SavePlan::NoTree;
        }
    }
    if (treeRead >= 0) {
        // What a failed write puts back is what is on disk now.
        std::memcpy(m_treeOnDisk, treeNow, size_t(treeRead));
        m_nTreeOnDisk = quint32(treeRead);
    }
    if (treeUsable) {
        std::memcpy(m_treeBlock, treeNow, size_t(treeRead));
        m_nTreeLength = quint32(treeRead);
    }
    for (int row = 0; row < kAttributeCount; ++row)
        writeAttribute(*this, kAttributes[size_t(row)], shown[row]);
    UpdateAllViews();
    return FileResult::success();
}

bool CKarvathEditDoc::OnSaveDocument(const QString &path)
{
    if (SendMessage(GetView(), WM_COMMIT_FIELDS, 0, 0) != 0)
        return false;  // the view has told the user which field is wrong

    SavePlan plan;
    if (const FileResult r = PlanSave(path, &plan); !r) {
        ReportSaveLoadException(r, true, path);
        return false;
    }
    if (m_bReadOnlyGame && (plan.toLoadedFile || plan.tree == SavePlan::HeldTree)) {
        // A read-only saved game is held only for reading.
        ReportSaveLoadException(FileResult::failure(FileCause::AccessDenied, plan.toLoadedFile ? path : plan.treePath),
                                true, path);
        return false;
    }
    if (plan.tree == SavePlan::OtherGame) {
        const QString question = QCoreApplication::translate(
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
            if (const FileResult r = TakeFilesAsTheyAreNow(path, &plan); !r) {
                ReportSaveLoadException(r, true, path);
                return false;
            }
            m_bBackupTaken = false;  // what the other program wrote is kept too
        }
        const bool saved = WriteFiles(path, plan);
        if (saved || m_changedUnderSave.isEmpty())
            return saved;
        if (const FileResult r = PlanSave(path, &plan); !r) {
            ReportSaveLoadException(r, true, path);
            return false;
        }
        if (plan.changed.isEmpty())
            plan.changed = m_changedUnderSave;
    }
}

bool CKarvathEditDoc::AllowsSaveInPlace()
{
    if (!m_bReadOnlyGame)
        return true;
    const QString text = QCoreApplication::translate(
        "CKarvathEditDoc", "%1 is read-only, so Save cannot write this saved game there.\n"
                           "Choose where to save a copy of the variables file instead.").arg(GetPathName());
    host()->DoMessageBox(text, AppHost::Ok, AppHost::IDOK);
    return false;
}

bool CKarvathEditDoc::WriteFiles(const QString &path, const SavePlan &plan)
{
    // The tree block goes only into the tree file it was read from; a copy
    // saved beside another tree file, or none, leaves that alone.
    m_writeTreeOnSave = plan.tree == SavePlan::HeldTree;
    m_saveTreePath = m_writeTreeOnSave ? plan.treePath : QString();
    m_saveToLoadedFile = plan.toLoadedFile;
    // A tree file with other names (a snapshot made of hard links) is
    // replaced, so that those names keep the old pair.
    m_replaceTree = false;
    if (m_writeTreeOnSave) {
        struct stat st;
        if (sysio::fstat(m_treeFile.handle(), &st) != 0) {
            ReportSaveLoadException(FileResult::fromErrno(errno, m_strTreePath), true, path);
            return false;
        }
        m_replaceTree = st.st_nlink > 1;
    }
    // A copy saved under another name leaves the loaded saved game alone,
    // unless its tree block goes into the same tree file.
    if ((plan.toLoadedFile || m_writeTreeOnSave)
        && !BackupBeforeSave(plan.toLoadedFile ? path : GetPathName(), m_writeTreeOnSave ? plan.treePath : QString()))
        return false;

    m_changedUnderSave.clear();
    m_bPastLastLook = false;
    const bool saved = Document::OnSaveDocument(path);
    // A save that failed before its rename touched neither file, whatever
    // is on disk now: its journal goes.
    if (saved || !m_bPastLastLook)
        m_journal.remove();
    else
        m_journal.endFailedSave();
    // A failed save may have put the old bytes back under a new inode; that
    // is still what was loaded, not another program's change.
    if (saved || (plan.toLoadedFile && m_bPastLastLook)) {
        OnDisk now;
        if (look(path, &now) && now.there) {
            m_varsIdentity = now.identity;
            if (saved)
                m_varsDigest = BufferDigest(now.identity.size);
        }
    }
    if (saved && m_writeTreeOnSave)
        m_strTreePath = plan.treePath;
    if (saved && m_bTreeOpen && !m_writeTreeOnSave)
        CloseTreeFile();
    return saved;
}

FileResult CKarvathEditDoc::BeforeRename(SafeReplace &file)
{
    const auto changed = [&](const QString &which) {
        m_changedUnderSave = which;
        SetFailureHandled();
        return FileResult::failure(FileCause::Generic, which);
    };
    // The file about to be replaced must still be the one the save holds,
    // under its name, with the bytes read when the save was planned.
    OnDisk named;
    FileResult r = look(file.path(), &named);
    if (!r)
        return r;
    if (SharedFile *old = file.existing()) {
        FileIdentity held;
        if (!(r = old->identity(&held)))
            return r;
        if (!named.there || !sameInode(named.identity, held))
            return changed(file.path());
        if (m_saveToLoadedFile) {
            VarsDigest now;
            if (!(r = digestOf(*old, &now)))
                return r;
            if (!(held == m_varsIdentity) || !(now == m_varsDigest))
                return changed(file.path());
        }
    } else if (named.there) {
        return changed(file.path());
    }
    if (m_writeTreeOnSave) {
        bool treeChanged = false;
        if (!(r = HeldTreeChanged(&treeChanged)))
            return r;
        if (treeChanged)
            return changed(m_saveTreePath);
    }
    m_bPastLastLook = true;
    return r;
}

FileResult CKarvathEditDoc::AfterReplace()
{
    if (!m_writeTreeOnSave)
        return FileResult::success();
    if (m_replaceTree)
        return ReplaceTree();
    FileResult r = m_treeFile.writeAt(0, m_treeBlock, m_nTreeLength);
    if (r)
        r = m_treeFile.sync();
    if (r) {
        std::memcpy(m_treeOnDisk, m_treeBlock, sizeof m_treeBlock);
        m_nTreeOnDisk = std::max(m_nTreeOnDisk, m_nTreeLength);
    } else if (m_treeFile.writeAt(0, m_treeOnDisk, m_nTreeLength)) {
        // The variables file is about to get its old bytes back; the tree
        // block, written part-way or not flushed, must go back with it.
        m_treeFile.sync();
    }
    return r;
}

FileResult CKarvathEditDoc::ReplaceTree()
{
    SafeReplace tree;
    FileResult r = tree.open(m_treeFile);
    if (r)
        r = tree.write(m_treeBlock, m_nTreeLength);
    if (r)
        r = tree.writeFrom(m_treeFile, m_nTreeLength);
    if (r)
        r = tree.commit();
    if (!r)
        return r;
    // From here the tree file held is the new one; the old one belongs to
    // its other names alone.
    tree.handOverTo(m_treeFile);
    std::memcpy(m_treeOnDisk, m_treeBlock, sizeof m_treeBlock);
    m_nTreeOnDisk = std::max(m_nTreeOnDisk, m_nTreeLength);
    return r;
}

void CKarvathEditDoc::ReportRollbackFailure(const FileResult &error, const FileResult &undo, const QString &path)
{
    const auto text = [&](const FileResult &f) { return FileFailureText(f, path); };
    const QString notPutBack = QCoreApplication::translate(
        "CKarvathEditDoc", "%1 could not be put back as it was before this save, so it no longer matches %2.")
        .arg(path, m_strTreePath);
    host()->DoMessageBox(text(error) + QLatin1Char('\n') + text(undo) + QLatin1Char('\n') + notPutBack, AppHost::Ok,
                         AppHost::IDOK);
}

QString CKarvathEditDoc::FileFailureText(const FileResult &error, const QString &path) const
{
    return fileFailureText(error, path);
}

void CKarvathEditDoc::OnCloseDocument()
{
    CloseTreeFile();
    Document::OnCloseDocument();
}
