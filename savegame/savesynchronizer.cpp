#include "savesynchronizer.h"

#include "failuretexts.h"
#include "filenames.h"

#include "framework/paths.h"
#include "framework/sysio.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace savegame {
namespace {

// What is at a file's place in its held folder now, a link there not followed.
struct OnDisk {
    bool there = false;
    bool regular = false;
    FileIdentity identity;
};

// Nothing there is no failure; only a place that cannot be looked at is.
FileResult statusOf(const FileInFolder &at, OnDisk *out)
{
    *out = {};
    struct stat st;
    if (FileResult r = at.folder.status(at.name, at.shown, &out->there, &st); !r || !out->there)
        return r;
    out->regular = S_ISREG(st.st_mode);
    out->identity = identityOf(st);
    return FileResult::success();
}

// Bytes read now can stand in for those read at the load when they still
// hold every attribute copy the loaded bytes held; otherwise the file is
// too short, and the loaded bytes are kept.
bool holdsLoadedCopies(qint64 now, qint64 loaded, qint64 copiesEnd)
{
    return now >= qMin(loaded, copiesEnd);
}

} // namespace

SaveSynchronizer::SaveSynchronizer()
{
    std::memset(m_treeOnDisk, 0, sizeof m_treeOnDisk);
}

void SaveSynchronizer::closeTreeFile()
{
    m_treeFile.close();
    m_bTreeOpen = false;
}

void SaveSynchronizer::release()
{
    closeTreeFile();
    m_strTreePath.clear();
    m_treeAt = {};
    m_vars = {};
    m_varsOwner = 0;
    m_varsIdentity = {};
    m_varsDigest = {};
    m_bReadOnlyGame = false;
    std::memset(m_treeOnDisk, 0, sizeof m_treeOnDisk);
    m_nTreeOnDisk = 0;
    m_known = {};
    ++m_nKnownSerial;
}

void SaveSynchronizer::learnWhatIsOnDisk()
{
    m_known = {};
    m_known.varsThere = m_varsDigest.length >= 0;
    m_known.vars = m_varsDigest;
    m_known.treeThere = m_bTreeOpen;
    if (m_bTreeOpen)
        m_known.treeBlock = QByteArray(reinterpret_cast<const char *>(m_treeOnDisk), m_nTreeOnDisk);
    ++m_nKnownSerial;
}

FileResult SaveSynchronizer::openToReload(const FileInFolder &vars, SharedFile::Mode mode, SharedFile *file) const
{
    return checkedOpen(vars, file, mode);
}

FileResult SaveSynchronizer::checkedOpen(const FileInFolder &at, SharedFile *vars, SharedFile::Mode mode) const
{
    FileResult r = vars->open(at, mode);
    struct stat st;
    if (r && sysio::fstat(vars->handle(), &st) != 0)
        r = FileResult::fromErrno(errno, at.shown);
    if (r && st.st_uid == m_varsOwner)
        return r;
    // Another user's file put in its place is not the saved game the user
    // opened, whatever it holds; nor is anything that is not a file.
    bool there = false;
    if (r || (r.cause == FileCause::AccessDenied && r.sysError != EACCES && r.sysError != EPERM)) {
        if (!r && !(at.folder.status(at.name, at.shown, &there, &st) && there))
            return r;
        vars->close();
        return FileResult::withText(FileCause::AccessDenied, at.shown,
                                    notLoadedAgainText(at.shown, st.st_mode, st.st_uid != m_varsOwner));
    }
    return r;
}

FileResult SaveSynchronizer::readFilesNow(DiskState *out) const
{
    *out = {};
    // A folder renamed, removed or swapped for a link: the saved game is no
    // longer where the user knows it, and nothing is read from its old place.
    if (!m_vars.folder.isStillAtItsPath())
        return FileResult::success();
    const auto missing = [](const FileResult &r) { return r.sysError == ENOENT || r.sysError == ENOTDIR; };
    SharedFile vars;
    FileResult r = checkedOpen(m_vars, &vars);
    if (r) {
        out->varsHead.resize(kVarsBufferSize);
        qint64 got = 0, length = 0;
        if (!(r = vars.read(out->varsHead.data(), kVarsBufferSize, &got)) || !(r = vars.length(&length)))
            return r;
        out->varsHead.truncate(got);
        out->varsThere = true;
        out->vars = digestOf(out->varsHead, length);
    } else if (!missing(r)) {
        return r;
    }
    // Only the tree file held belongs to the saved game: one that turns up
    // beside a saved game loaded without one is not read.
    if (!m_bTreeOpen)
        return FileResult::success();
    SharedFile tree;
    r = tree.open(m_treeFile.at(), SharedFile::ReadShared);
    if (!r)
        return missing(r) ? FileResult::success() : r;
    out->treeBlock.resize(kTreeBlockSize);
    qint64 got = 0;
    if (!(r = tree.readAt(0, out->treeBlock.data(), kTreeBlockSize, &got)))
        return r;
    out->treeBlock.truncate(got);
    out->treeThere = true;
    return r;
}

QByteArray SaveSynchronizer::treeOnDisk() const
{
    return QByteArray(reinterpret_cast<const char *>(m_treeOnDisk), sizeof m_treeOnDisk);
}

bool SaveSynchronizer::varsWritableInPlace() const
{
    bool there = false;
    struct stat st;
    if (!m_vars.isSet() || !m_vars.folder.isStillAtItsPath()
        || !m_vars.folder.status(m_vars.name, m_vars.shown, &there, &st) || !there)
        return false;
    // Anything else in its place is another program's change, which the
    // save asks about and never writes through.
    if (!S_ISREG(st.st_mode))
        return true;
    // Read-only: no write permission bit for anyone, or the system refuses
    // writing (an immutable file or a read-only mount).
    return (st.st_mode & 0222) != 0 && sysio::faccessat(m_vars.folder.handle(), m_vars.name.constData(), W_OK) == 0;
}

FileResult SaveSynchronizer::readOnDisk(SavedGameRecord *out)
{
    SharedFile vars;
    QByteArray varsNow(kVarsBufferSize, Qt::Uninitialized);
    qint64 got = 0;
    FileResult r = vars.open(m_vars, SharedFile::ReadShared);
    if (r)
        r = vars.read(varsNow.data(), varsNow.size(), &got);
    if (!r)
        return r;
    varsNow.truncate(got);
    QByteArray treeNow(kTreeBlockSize, Qt::Uninitialized);
    qint64 treeGot = 0;
    if (m_bTreeOpen && !(r = m_treeFile.readAt(0, treeNow.data(), treeNow.size(), &treeGot)))
        return r;
    treeNow.truncate(treeGot);
    out->clear();
    out->setVars(varsNow);
    out->setTree(treeNow);
    return FileResult::success();
}

FileResult SaveSynchronizer::prepareLoad(const FileInFolder &vars, bool readingOnly)
{
    m_pending.file.close();
    m_pending.at = treeFileBeside(vars);
    m_pending.reopen = false;
    if (m_bTreeOpen) {
        FileIdentity held;
        if (m_treeFile.identity(&held) && m_pending.at.folder.stillLeadsTo(m_pending.at.name, held)) {
            // Our own lock would refuse a second open of it; the load takes
            // it again once the held one is released.
            m_pending.reopen = true;
            return FileResult::success();
        }
    }
    m_pending.readOnly = false;
    FileResult r = openTreeFile(m_pending.file, m_pending.at, readingOnly, &m_pending.readOnly);
    if (!r && r.sysError == ENOENT)
        return FileResult::success();  // no tree file: the saved game loads without one
    return r;
}

void SaveSynchronizer::cancelLoad()
{
    m_pending.file.close();
    m_pending.reopen = false;
}

FileResult SaveSynchronizer::openTreeFile(SharedFile &tree, const FileInFolder &at, bool readingOnly, bool *readOnly)
{
    *readOnly = readingOnly;
    if (readingOnly)
        return tree.open(at, SharedFile::ReadShared);
    FileResult r = tree.open(at, SharedFile::ReadWriteExclusive);
    // A tree file that may not be written (its mode, a read-only mount) is
    // still read, and held so that nobody else writes it either.
    if (r.cause == FileCause::AccessDenied && (r.sysError == EACCES || r.sysError == EPERM || r.sysError == EROFS)) {
        if (const FileResult read = tree.open(at, SharedFile::ReadDenyWrite); read) {
            *readOnly = true;
            return read;
        }
    }
    return r;
}

FileResult SaveSynchronizer::load(SharedFile &vars, bool readingOnly, SavedGameRecord &record)
{
    qint64 got = 0;
    FileResult r = vars.read(record.m_varsBuffer, kVarsBufferSize, &got);
    if (!r) {
        cancelLoad();
        return r;
    }
    record.m_nVarsLength = quint32(got);
    if (r = beginLoad(vars.at(), readingOnly); r)
        r = endLoad(vars, record);
    if (!r) {
        // The tree file held before is let go by now: nothing of the files
        // is held, and the next save asks as it does for a change it finds.
        release();
    }
    return r;
}

FileResult SaveSynchronizer::beginLoad(const FileInFolder &vars, bool readingOnly)
{
    // The tree file the open's check found becomes the one held first, so
    // that a failure from here on, which releases everything, closes it.
    closeTreeFile();
    m_vars = vars;
    m_strTreePath = m_pending.at.shown;
    m_treeAt = m_pending.at;
    m_treeFile = std::move(m_pending.file);
    FileResult r;
    if (std::exchange(m_pending.reopen, false)
        && !(r = openTreeFile(m_treeFile, m_pending.at, readingOnly, &m_pending.readOnly)))
        return r;
    // Saving in place needs both files writable.
    m_bReadOnlyGame = !readingOnly
                      && ((m_treeFile.isOpen() && m_pending.readOnly)
                          || sysio::faccessat(vars.folder.handle(), vars.name.constData(), W_OK) != 0);
    return r;
}

FileResult SaveSynchronizer::endLoad(SharedFile &vars, SavedGameRecord &record)
{
    FileResult r;
    if (!(r = vars.identity(&m_varsIdentity)))
        return r;
    struct stat st;
    if (sysio::fstat(vars.handle(), &st) != 0)
        return FileResult::fromErrno(errno, vars.path());
    m_varsOwner = st.st_uid;
    m_varsDigest = digestOf(record.vars().toByteArray(), m_varsIdentity.size);
    if (!m_treeFile.isOpen()) {
        learnWhatIsOnDisk();
        return r;
    }

    qint64 got = 0;
    if (!(r = m_treeFile.readAt(0, record.m_treeBlock, kTreeBlockSize, &got)))
        return r;
    record.m_nTreeLength = quint32(got);
    std::memcpy(m_treeOnDisk, record.m_treeBlock, sizeof m_treeOnDisk);
    m_nTreeOnDisk = record.m_nTreeLength;
    m_bTreeOpen = true;
    learnWhatIsOnDisk();
    return r;
}

FileResult SaveSynchronizer::plan(const QString &path, const QString &loadedPath, SavePlan *plan)
{
    *plan = {};
    FileResult r;
    const bool loadedByPath = m_vars.isSet() && !loadedPath.isEmpty() && path == loadedPath;
    if (loadedByPath)
        plan->target = m_vars;
    else if (!(r = FileInFolder::reach(path, HeldFolder::FollowLastLink, &plan->target)))
        return r;
    OnDisk target;
    if (!(r = statusOf(plan->target, &target)))
        return r;
    // The loaded variables file by its path, or moved with its folder.
    plan->toLoadedFile = loadedByPath || (target.there && target.regular && sameInode(target.identity, m_varsIdentity));
    plan->replacesOther = target.there && target.regular && target.identity.size >= kMinVarsLength && !plan->toLoadedFile;
    plan->targetHoldsData = target.there && (!target.regular || target.identity.size > 0);

    plan->treeAt = treeFileBeside(plan->target);
    plan->treePath = plan->treeAt.shown;
    OnDisk tree;
    if (!(r = statusOf(plan->treeAt, &tree)))
        return r;
    FileIdentity held;
    if (m_bTreeOpen && !(r = m_treeFile.identity(&held)))
        return r;
    const bool heldTreesFolder = m_bTreeOpen && plan->treeAt.folder.isSameFolder(m_treeFile.at().folder);
    if (m_bTreeOpen && tree.there && sameInode(tree.identity, held))
        plan->tree = SavePlan::HeldTree;
    else if (heldTreesFolder)
        plan->tree = SavePlan::Replaced;
    else if (tree.there && tree.regular)
        plan->tree = SavePlan::OtherGame;
    plan->copiesTree = m_bTreeOpen && !plan->toLoadedFile
                       && (plan->tree == SavePlan::NoTree || plan->tree == SavePlan::OtherGame);

    if (plan->toLoadedFile && target.there && !(target.identity == m_varsIdentity)) {
        plan->changed = plan->target.shown;
    } else if (plan->tree == SavePlan::Replaced) {
        plan->changed = m_strTreePath;
    } else if (plan->tree == SavePlan::HeldTree) {
        // The tree file is ours while loaded, but the game itself takes no
        // lock and may have written it.
        bool changed = false;
        if (!(r = heldTreeChanged(&changed)))
            return r;
        if (changed)
            plan->changed = plan->treePath;
    }
    return FileResult::success();
}

FileResult SaveSynchronizer::heldTreeChanged(bool *changed)
{
    uint8_t now[kTreeBlockSize];
    qint64 got = 0;
    const FileResult r = m_treeFile.readAt(0, now, kTreeBlockSize, &got);
    *changed = r && (got != m_nTreeOnDisk || std::memcmp(now, m_treeOnDisk, size_t(got)) != 0);
    return r;
}

FileResult SaveSynchronizer::takeFilesAsTheyAreNow(SavePlan *plan, SavedGameRecord &record)
{
    const std::array<uint8_t, kAttributeCount> shown = record.values();

    // Everything is read before anything changes, so that a failure leaves
    // the values shown and the bytes as they were.
    FileResult r;
    SharedFile vars;
    QByteArray varsNow, varsRead;
    FileIdentity varsIdentity;
    if (plan->toLoadedFile) {
        r = vars.open(plan->target, SharedFile::ReadDenyWrite);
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
        if (!holdsLoadedCopies(got, record.m_nVarsLength, kVarsCopiesEnd))
            varsNow.clear();
    }

    SharedFile newTree;
    if (plan->tree == SavePlan::Replaced) {
        r = newTree.open(plan->treeAt, SharedFile::ReadWriteExclusive);
        if (!r && r.sysError != ENOENT)
            return r;
    }
    SharedFile *tree = plan->tree == SavePlan::HeldTree ? &m_treeFile : newTree.isOpen() ? &newTree : nullptr;
    uint8_t treeNow[kTreeBlockSize];
    qint64 treeRead = -1;
    if (tree && !(r = tree->readAt(0, treeNow, kTreeBlockSize, &treeRead)))
        return r;
    const bool treeUsable = treeRead >= 0 && holdsLoadedCopies(treeRead, record.m_nTreeLength, kTreeCopiesEnd);

    // What is on disk now is what the save overwrites, whatever bytes it
    // keeps. A file now too short, or gone, keeps the bytes read at the load.
    if (vars.isOpen() || plan->toLoadedFile) {
        m_varsIdentity = varsIdentity;
        m_varsDigest = digestOf(varsRead, varsIdentity.size);
    }
    if (!varsNow.isEmpty())
        record.setVars(varsNow);
    if (plan->tree == SavePlan::Replaced) {
        // The file now in the tree file's place is the saved game's tree
        // file; with none there the saved game goes on without one, as when
        // it is opened without one. A tree file is never made anew.
        closeTreeFile();
        if (newTree.isOpen()) {
            m_treeFile = std::move(newTree);
            m_strTreePath = plan->treePath;
            m_treeAt = plan->treeAt;
            m_bTreeOpen = true;
            plan->tree = SavePlan::HeldTree;
        } else {
            record.m_nTreeLength = 0;
            plan->tree = SavePlan::NoTree;
        }
    }
    if (treeRead >= 0) {
        // What a failed write puts back is what is on disk now.
        std::memcpy(m_treeOnDisk, treeNow, size_t(treeRead));
        m_nTreeOnDisk = quint32(treeRead);
    }
    if (treeUsable)
        record.setTree(QByteArrayView(treeNow, treeRead));
    for (int row = 0; row < kAttributeCount; ++row)
        record.setValue(kAttributes[size_t(row)], shown[size_t(row)]);
    learnWhatIsOnDisk();
    return FileResult::success();
}

SaveResult SaveSynchronizer::write(const SavePlan &plan, const SavedGameRecord &record,
                                   const std::optional<VarsTail> &tail, const QString &backupId,
                                   const std::function<bool()> &beforeFlush)
{
    SaveResult result;
    bool pastCheck = false;
    SharedFile treeCopied;
    {
        SafeReplace file, treeCopy;
        FileResult r;
        bool outOfMemory = false;
        bool treeCopyInPlace = false;
        try {
            r = file.open(plan.target);
            if (r)
                r = file.write(record.m_varsBuffer, record.m_nVarsLength);
            if (r && record.m_nVarsLength == quint32(kVarsBufferSize))
                r = writeTail(file, tail);
            if (r)
                file.startFlush();
            // The backup, made first, creates the state folder with its
            // entries flushed, before the note's folder is made in it.
            if (r && beforeFlush && !beforeFlush()) {
                result.cancelled = true;
                r = FileResult::failure(FileCause::Generic, plan.target.shown);
            }
            // A save of the variables file alone is all or nothing already.
            // A save of values finishes from the variables file (savenote.h);
            // a restore, which puts back bytes no variables file holds, keeps
            // a journal of them.
            if (r && plan.writesTree() && !backupId.isEmpty())
                r = beginJournal(file, plan, record, backupId);
            else if (r && plan.writesTree())
                m_note.begin(file.at(), digestOf(record.vars().toByteArray(), file.written()));
            if (r && plan.copiesTree)
                treeCopyInPlace = bool(r = copyTreeFile(treeCopy, plan, record));
            if (r)
                r = file.commit([&] { return checkBeforeRename(file, plan, &result.changedUnderSave, &pastCheck); });
            if (!r && treeCopyInPlace) {
                // The copy's variables file was not written: its tree file
                // goes back to what it was.
                if (const FileResult undo = treeCopy.rollback(); !undo)
                    result.undoError = undo;
            }
            if (r && plan.copiesTree)
                treeCopy.handOverTo(treeCopied);
            if (r && plan.writesTree()) {
                const QByteArrayView block(record.m_treeBlock, record.m_nTreeLength);
                if (!(r = writeTreeBlock(m_treeFile, block, QByteArrayView(m_treeOnDisk, record.m_nTreeLength)))) {
                    // The variables file must not stay changed while its
                    // partner is not.
                    result.undoError = file.rollback();
                }
            }
        } catch (const std::bad_alloc &) {
            outOfMemory = true;  // a failure without a cause
        }
        if (r && !outOfMemory) {
            file.finish();
            result.saved = true;
        } else {
            file.abort();
            result.error = r;
        }
    }

    // A save that failed before its rename touched neither file, whatever
    // is on disk now: its journal and its note go. After the rename, the
    // note stays only while the variables file could not be put back: the
    // next open finishes the tree block from it.
    if (result.saved || !pastCheck)
        m_journal.remove();
    else
        m_journal.endFailedSave();
    if (result.saved || !pastCheck || result.undoError)
        m_note.remove();
    else
        m_note.keep();
    // A failed save may have put the old bytes back under a new inode; that
    // is still what was loaded, not another program's change.
    if (result.saved || (plan.toLoadedFile && pastCheck)) {
        OnDisk now;
        if (statusOf(plan.target, &now) && now.there) {
            m_varsIdentity = now.identity;
            if (result.saved)
                m_varsDigest = digestOf(record.vars().toByteArray(), now.identity.size);
        }
    }
    if (result.saved && plan.writesTree()) {
        m_strTreePath = plan.treePath;
        m_treeAt = plan.treeAt;
        std::memcpy(m_treeOnDisk, record.m_treeBlock, sizeof m_treeOnDisk);
        m_nTreeOnDisk = std::max(m_nTreeOnDisk, record.m_nTreeLength);
    }
    if (result.saved && m_bTreeOpen && !plan.writesTree())
        closeTreeFile();
    if (result.saved && treeCopied.isOpen()) {
        m_treeFile = std::move(treeCopied);
        m_bTreeOpen = true;
        m_strTreePath = plan.treePath;
        m_treeAt = plan.treeAt;
        std::memcpy(m_treeOnDisk, record.m_treeBlock, sizeof m_treeOnDisk);
        m_nTreeOnDisk = record.m_nTreeLength;
    }
    // What was saved is the saved game from now on, as the document's name
    // is: a copy saved elsewhere, or the loaded file by a new name. A copy
    // of a read-only saved game is the program's own to write again.
    if (result.saved) {
        m_vars = plan.target;
        if (!plan.toLoadedFile)
            m_bReadOnlyGame = sysio::faccessat(m_vars.folder.handle(), m_vars.name.constData(), W_OK) != 0;
    }
    if (result.saved)
        learnWhatIsOnDisk();
    return result;
}

FileResult SaveSynchronizer::copyTreeFile(SafeReplace &copy, const SavePlan &plan, const SavedGameRecord &record)
{
    FileResult r = copy.open(plan.treeAt);
    if (r)
        r = copy.write(record.m_treeBlock, record.m_nTreeLength);
    if (r)
        r = copy.writeFrom(m_treeFile, record.m_nTreeLength);
    if (r)
        r = copy.commit();
    return r;
}

FileResult SaveSynchronizer::writeTail(SafeReplace &file, const std::optional<VarsTail> &tail)
{
    if (tail)
        return file.writeRange(tail->source, tail->from, tail->to);
    // The bytes past the buffer are copied from the loaded file as it is on
    // disk: the change check has compared it with what was read. A save over
    // it already holds it, and a second open would collide with that lock.
    // The loaded file is known by device and inode, wherever its folder has
    // moved since.
    if (SharedFile *replaced = file.existing()) {
        FileIdentity held;
        if (const FileResult r = replaced->identity(&held); !r)
            return r;
        if (sameInode(held, m_varsIdentity))
            return file.writeFrom(*replaced, kVarsBufferSize);
    }
    SharedFile loaded;
    if (const FileResult r = loaded.open(m_vars, SharedFile::ReadDenyWrite); !r)
        return m_varsIdentity.size > kVarsBufferSize ? r : FileResult::success();
    return file.writeFrom(loaded, kVarsBufferSize);
}

FileResult SaveSynchronizer::beginJournal(SafeReplace &file, const SavePlan &plan, const SavedGameRecord &record,
                                          const QString &backupId)
{
    JournalEntry entry;
    entry.treeName = QFile::decodeName(plan.treeAt.name);
    entry.oldBlock = QByteArray(reinterpret_cast<const char *>(m_treeOnDisk), record.m_nTreeLength);
    entry.newBlock = record.tree().toByteArray();
    entry.backupId = backupId;
    // The file about to be replaced as it is on disk, whatever was loaded.
    if (SharedFile *old = file.existing()) {
        if (const FileResult r = digestOf(*old, &entry.oldVars); !r)
            return r;
    }
    entry.newVars = digestOf(record.vars().toByteArray(), file.written());
    return m_journal.begin(file.at(), entry);
}

FileResult SaveSynchronizer::checkBeforeRename(SafeReplace &file, const SavePlan &plan, QString *changed, bool *pastCheck)
{
    const auto changedBy = [&](const QString &which) {
        *changed = which;
        return FileResult::failure(FileCause::Generic, which);
    };
    // The file about to be replaced must still be the one the save holds,
    // under its name, with the bytes read when the save was planned.
    OnDisk named;
    FileResult r = statusOf(file.at(), &named);
    if (!r)
        return r;
    if (SharedFile *old = file.existing()) {
        FileIdentity held;
        if (!(r = old->identity(&held)))
            return r;
        if (!named.there || !sameInode(named.identity, held))
            return changedBy(file.path());
        if (plan.toLoadedFile) {
            VarsDigest now;
            if (!(r = digestOf(*old, &now)))
                return r;
            if (!(held == m_varsIdentity) || !(now == m_varsDigest))
                return changedBy(file.path());
        }
    } else if (named.there) {
        return changedBy(file.path());
    }
    if (plan.writesTree()) {
        bool treeChanged = false;
        if (!(r = heldTreeChanged(&treeChanged)))
            return r;
        if (treeChanged)
            return changedBy(plan.treePath);
    }
    *pastCheck = true;
    return r;
}

FileResult writeTreeBlock(SharedFile &tree, QByteArrayView block, QByteArrayView undo)
{
    struct stat st;
    if (sysio::fstat(tree.handle(), &st) != 0)
        return FileResult::fromErrno(errno, tree.path());
    if (st.st_nlink > 1) {
        // A tree file with other names (a snapshot made of hard links) is
        // replaced, so that those names keep the old pair.
        SafeReplace replacement;
        FileResult r = replacement.open(tree);
        if (r)
            r = replacement.write(block.data(), block.size());
        if (r)
            r = replacement.writeFrom(tree, block.size());
        if (r)
            r = replacement.commit();
        if (r) {
            // From here the tree file held is the new one; the old one
            // belongs to its other names alone.
            replacement.handOverTo(tree);
        }
        return r;
    }
    // The file's length does not change, so its bytes are flushed with only
    // what reading them back needs (the blocks of a hole filled, if any),
    // not its times: that spares a journalling file system a commit.
    FileResult r = tree.writeAt(0, block.data(), block.size());
    if (r)
        r = tree.syncData();
    if (!r && !undo.isEmpty() && tree.writeAt(0, undo.data(), undo.size())) {
        // Written part-way or not flushed: the block must go back with the
        // variables file's old bytes.
        tree.syncData();
    }
    return r;
}

} // namespace savegame
