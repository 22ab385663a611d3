#pragma once

#include "savedgamerecord.h"
#include "savejournal.h"
#include "savenote.h"

#include "framework/filecopy.h"
#include "framework/fileresult.h"
#include "framework/safereplace.h"
#include "framework/sharedfile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The link between one loaded saved game's bytes (a SavedGameRecord) and its
// two files on disk: everything the document does with the files beyond
// reading the variables file's bytes. The saved game's folder is reached
// once, when the variables file is opened, and held (heldfolder.h) from the
// load until the next load or the close: the tree file, the journal, the
// save, the watch's looks and a reload all reach their files from that
// folder, never by the path again. It owns
//   - the tree file, held from the load until the next load or the close:
//     opened exclusively (only to read, when it may not be written, and
//     without a lock for a document that only reads) and never through a
//     symbolic link;
//   - what was on disk when the files were last read or written: the
//     variables file's identity and digest, the tree block's bytes. Another
//     program's change is any difference from these; the watch
//     (savedgamewatch.h) starts again from them after each such read or
//     write;
//   - the save of the pair: its plan (which tree file, another program's
//     change, another saved game's tree file), the journal's whole life, the
//     variables file's safe replacement with its last check before the
//     rename, the tree block's write with its undo, and the rollback of the
//     variables file when the tree block cannot be written.
// It never talks to the user: every step hands back a result, and the
// document asks and tells.
namespace savegame {

// What a save to one target involves, found before anything is written.
struct SavePlan {
    enum Tree {
        NoTree,     // no tree file beside the target: the variables file alone
        HeldTree,   // the tree file held since the load, wherever it is now
        Replaced,   // the held tree file's place holds another file, or none
        OtherGame,  // another saved game's tree file
    };
    bool toLoadedFile = false;  // the target is the variables file that was loaded
    // The target is another variables file that is there now: a regular
    // file long enough to open as one (a shorter one could not be restored).
    bool replacesOther = false;
    QString treePath;           // where the target's tree file is or would be
    FileInFolder target;        // the variables file written, in its held folder
    FileInFolder treeAt;        // the target's tree file, in the same folder
    Tree tree = NoTree;
    QString changed;            // the file another program changed, if any
    // The target is there and holds bytes, whatever they are.
    bool targetHoldsData = false;
    // A copy saved elsewhere takes a copy of the held tree file with it, so
    // that the copy is a whole saved game: beside the target where there is
    // no tree file, or in place of another saved game's.
    bool copiesTree = false;

    // Whether the save writes the tree block into the tree file it was read
    // from (a copy elsewhere writes a whole tree file, see copiesTree).
    bool writesTree() const { return tree == HeldTree; }
};

// What a reading of the loaded saved game's files shows of them, as the
// watch compares them.
struct DiskState {
    bool varsThere = false;
    VarsDigest vars;         // the variables file's length and its first bytes' digest
    QByteArray varsHead;     // those bytes: its first 65,535 at most
    bool treeThere = false;  // a file is at the tree file's place
    QByteArray treeBlock;    // its first 512 bytes at most
};

// How the files differ from what was last seen of them.
enum class DiskDifference {
    None,     // the same bytes, whatever happened to the files
    Changed,  // other bytes in either file, or a tree file where there was none
    Gone,     // a file that was there is no longer at its place
};

// How a save ended.
struct SaveResult {
    bool saved = false;
    // Why it failed; a failure without a cause is reported as a failed save.
    FileResult error;
    // Set when the tree block could not be written and putting the
    // variables file back failed too (`error` says why the block failed):
    // the two files may disagree until the next open's recovery.
    FileResult undoError;
    // The file another program changed during the save, found by the last
    // look before the rename: nothing was written, and the save may start
    // again once the user has decided.
    QString changedUnderSave;
    // The caller's work before the flush (a backup) said not to go on:
    // nothing was written, and there is nothing to report.
    bool cancelled = false;
};

// Where a save takes the variables bytes past the record's 65,535: by
// default the loaded file as it is on disk, or bytes [from, to) of an open
// file (a backup being put back).
struct VarsTail {
    CopyEnds source;
    qint64 from = 0;
    qint64 to = 0;
};

class SaveSynchronizer
{
public:
    SaveSynchronizer();
    SaveSynchronizer(const SaveSynchronizer &) = delete;
    SaveSynchronizer &operator=(const SaveSynchronizer &) = delete;

    // ----- Holding the files, from an open to the next open or the close.

    // Before a load of the variables file at `varsPath`, while the saved game
    // loaded before is still whole: finds its tree file and takes it, so
    // that a tree file that is there but cannot be used (held by another
    // instance, no permission, not a regular file, a link) refuses the open
    // and leaves the saved game loaded before as it was. No tree file there
    // is no failure: the saved game loads without one.
    FileResult prepareLoad(const FileInFolder &vars, bool readingOnly);
    // The load itself, for an open and a reload alike: the variables file's
    // first 65,535 bytes from `vars` into `record`, then the tree file
    // prepareLoad() took becomes the held one (`readingOnly` as given
    // there) and its block is read into `record`, and what is on disk is
    // noted. A failure to read `vars` lets go of the tree file prepareLoad()
    // took and leaves the one held before as it was; a later failure lets
    // every file go.
    FileResult load(SharedFile &vars, bool readingOnly, SavedGameRecord &record);
    // Opens the variables file `vars` for a reload, by an open's rules and
    // checkedOpen()'s: what lies there now must be the regular file of the
    // owner that was loaded. A refusal says what lies there now.
    FileResult openToReload(const FileInFolder &vars, SharedFile::Mode mode, SharedFile *file) const;
    // Lets the tree file go and forgets what was on disk.
    void release();

    bool isTreeOpen() const { return m_bTreeOpen; }
    // The variables file loaded, in its held folder; nothing before a load.
    const FileInFolder &varsAt() const { return m_vars; }
    // Whether a save in place could write the variables file now: it is
    // still there, by its name in the held folder, and may be written.
    bool varsWritableInPlace() const;
    // The tree file held, or the one an open looked for.
    const QString &treePath() const { return m_strTreePath; }
    // The same in its held folder.
    const FileInFolder &treeAt() const { return m_treeFile.isOpen() ? m_treeFile.at() : m_treeAt; }
    const SharedFile &treeFile() const { return m_treeFile; }
    // Whether a file of the saved game may not be written (its mode, a
    // read-only mount): it is held only for reading.
    bool isReadOnlyGame() const { return m_bReadOnlyGame; }
    // The variables file's whole length when it was read or last saved.
    qint64 varsFileLength() const { return qint64(m_varsIdentity.size); }
    // The tree block as it is on disk, as far as this object knows: all 512
    // bytes of the buffer, of which the tree file's length's worth are its.
    QByteArray treeOnDisk() const;
    // The loaded saved game as its files are on disk this moment, for a
    // look at them: the variables file's first 65,535 bytes read again,
    // without a lock (not the held ones), and the block of the tree file
    // held. Notes nothing of what it read; a failure leaves `out` as it was.
    FileResult readOnDisk(SavedGameRecord *out);

    // ----- Reading the files for the watch.

    // Reads the loaded variables file and the file at the tree file's place
    // as they are now, from the held folder, without a lock (the game takes
    // none either), never through a link at either's place and never past
    // the bytes that count. A file not there is no failure; one that cannot
    // be read is (a link, a FIFO, a folder, a file of another owner in the
    // variables file's place), and `out` then tells nothing.
    FileResult readFilesNow(DiskState *out) const;
    // The files as this object last read or wrote them (a load, a save, a
    // restore, a recovery), as readFilesNow() would show them; and a serial
    // that grows each time that happens.
    const DiskState &known() const { return m_known; }
    quint64 knownSerial() const { return m_nKnownSerial; }

    // ----- Saving the pair.

    // Looks at the files a save of the loaded saved game (at `loadedPath`)
    // to `path` would write, and what other programs did to them. A save to
    // `loadedPath` itself goes to the loaded variables file in its held
    // folder; any other path is walked once, here, and the plan holds where
    // it led.
    FileResult plan(const QString &path, const QString &loadedPath, SavePlan *plan);
    // After the user chose to overwrite another program's change: reads both
    // files as they are now and puts the values `record` holds into those
    // bytes; a tree file found in the held one's place becomes the held one.
    // Everything is read before anything changes, so a failure leaves
    // `record` as it was.
    FileResult takeFilesAsTheyAreNow(SavePlan *plan, SavedGameRecord &record);
    // Writes `record` to the plan's target as `plan` says: the variables
    // file through a safe replacement (its bytes past the buffer from
    // `tail`, or from the loaded file), and for a plan that writes the tree
    // block, under a journal, the tree block after it; when that fails, the
    // variables file gets its old bytes back so the two files never
    // disagree. For a plan that copies the tree file, the copy (the record's
    // tree block, then the rest of the held tree file) is put in place just
    // before the variables file, and taken back when that fails; the copy is
    // the tree file held from then on. `backupId` names the backup a restore puts back, which the
    // journal records. Just before the rename the files are looked at once
    // more: another program's change there ends the save with nothing
    // written and `changedUnderSave` set. `beforeFlush` (optional) runs
    // once the new variables file is written and on its way to disk, before
    // it is flushed: what must be on disk before the rename (a backup of the
    // files it replaces) is written then, so that the two flushes overlap.
    // When it returns false the save ends with nothing written.
    SaveResult write(const SavePlan &plan, const SavedGameRecord &record,
                     const std::optional<VarsTail> &tail = std::nullopt, const QString &backupId = QString(),
                     const std::function<bool()> &beforeFlush = {});

private:
    // The two steps of load() after the reading of the variables bytes.
    FileResult beginLoad(const FileInFolder &vars, bool readingOnly);
    FileResult endLoad(SharedFile &vars, SavedGameRecord &record);
    // Lets go of the tree file prepareLoad() took; the held one stays.
    void cancelLoad();
    // Takes what was just read or written as what is known to be on disk.
    void learnWhatIsOnDisk();
    // Whether the held tree file's first bytes differ from m_treeOnDisk.
    FileResult heldTreeChanged(bool *changed);
    // Opens the variables file `at` again, for reading without a lock, by
    // the open's rules and one more: a file of another owner than the one
    // loaded is refused. A refusal says what lies there now.
    FileResult checkedOpen(const FileInFolder &at, SharedFile *vars,
                           SharedFile::Mode mode = SharedFile::ReadShared) const;
    // Opens the tree file `at` as this object holds it.
    FileResult openTreeFile(SharedFile &tree, const FileInFolder &at, bool readingOnly, bool *readOnly);
    void closeTreeFile();
    FileResult writeTail(SafeReplace &file, const std::optional<VarsTail> &tail);
    // Puts a copy of the held tree file, with `record`'s tree block, in the
    // place `plan` names, through `copy`, which can take it back.
    FileResult copyTreeFile(SafeReplace &copy, const SavePlan &plan, const SavedGameRecord &record);
    FileResult beginJournal(SafeReplace &file, const SavePlan &plan, const SavedGameRecord &record,
                            const QString &backupId);
    // The last check before the rename; `*changed` names a file another
    // program changed, and `*pastCheck` is set once the check passed.
    FileResult checkBeforeRename(SafeReplace &file, const SavePlan &plan, QString *changed, bool *pastCheck);

    // The variables file loaded, in the folder reached when it was opened.
    FileInFolder m_vars;
    // Its owner then: a file of another owner in its place is not loaded.
    uid_t m_varsOwner = 0;
    // The tree file held.
    SharedFile m_treeFile;
    QString m_strTreePath;
    FileInFolder m_treeAt;  // where the load looked for it
    bool m_bTreeOpen = false;
    bool m_bReadOnlyGame = false;
    // The tree file of an open under way, from prepareLoad() until
    // beginLoad() holds it: the saved game loaded before keeps its own
    // until then.
    struct PendingTree {
        SharedFile file;
        FileInFolder at;
        bool reopen = false;    // it is the held one, opened again once that is let go
        bool readOnly = false;  // it may only be read
    };
    PendingTree m_pending;
    // What was on disk when the files were last read or written.
    FileIdentity m_varsIdentity;
    VarsDigest m_varsDigest;
    uint8_t m_treeOnDisk[kTreeBlockSize];
    quint32 m_nTreeOnDisk = 0;  // bytes of m_treeOnDisk that are on disk
    SaveJournal m_journal;  // a restore's
    SaveNote m_note;        // a save of values'
    // The same as a reading of the files shows them, for the watch.
    DiskState m_known;
    quint64 m_nKnownSerial = 0;
};

// Writes `block` over the start of the tree file held open as `tree`, and
// flushes it: in place when the file has one name; through a safe
// replacement when it has more, so that its other names keep the old
// bytes, after which `tree` holds the new file. A failure in place writes
// `undo` back over the start (when given), so that the block is as it was
// before; a failed replacement leaves the file as it was.
FileResult writeTreeBlock(SharedFile &tree, QByteArrayView block, QByteArrayView undo = {});

} // namespace savegame
