#pragma once

#include "failuretexts.h"
#include "filenames.h"
#include "savedgamerecord.h"
#include "savedgamewatch.h"
#include "savesynchronizer.h"

#include "framework/document.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class FileWatch;

// What the watch of the saved game found on disk, for the view to tell
// (WM_SAVED_GAME_CHANGED).
struct DiskChange {
    enum Kind {
        Reloaded,           // nothing was unsaved: the document took the files as they are now
        ChangedUnderEdits,  // unsaved changes: nothing was reloaded
        Gone,               // a file of the saved game is no longer at its place
        NotReloaded,        // the files changed, or could not be looked at, and were not loaded
    };
    Kind kind = Reloaded;
    // The attributes as the document held them, and as they are on disk now.
    std::array<uint8_t, savegame::kAttributeCount> before{};
    std::array<uint8_t, savegame::kAttributeCount> after{};
    QString path;    // Gone: the file no longer there
    // NotReloaded: why, in the file error's words. Reloaded: what the
    // recovery of an interrupted save did first, if anything.
    QString reason;
};

// The document: the bytes of one saved game.
//
// The document holds the saved game's bytes (a SavedGameRecord) and runs the
// program's open and save flows; everything it does with the files beyond
// reading the variables file is its SaveSynchronizer's, and the backups are
// the backup store's (backupstore.h).
//
// Open finds "savetree.dat" in the folder of the variables file the user
// chose and opens it exclusively before anything of the saved game loaded
// so far is dropped: a tree file that is there but cannot be used refuses
// the open, and only one that does not exist lets the saved game load
// without it. Then it reads the variables file (at most 65,535 bytes into
// the record; any rest stays on disk) and the tree file's first 512 bytes,
// and keeps the tree file open. The view reads and writes the record's
// attributes; the document never interprets its bytes.
//
// Save asks the view to commit its fields (WM_COMMIT_FIELDS) and finds the
// tree file that goes with the target: the held one, recognised by device
// and inode wherever its folder has moved, or another saved game's, about
// which it asks first. It checks that no other program changed or replaced
// the files since they were read; when the user overwrites such a change,
// the values shown go into the files' bytes as they are now. It replaces the
// variables file safely (the bytes past the buffer copied from the file on
// disk, never held in memory), and only then writes the tree block: in place
// when the tree file has one name, through a safe replacement when it has
// more, so that its other names keep the old pair. If that fails, the
// variables file gets its old bytes back so the two files never disagree.
// A save that writes both files keeps a journal (savejournal.h) from before
// the variables file is replaced until the tree block is on disk, so that
// even a crash between the two leaves nothing the next open cannot bring in
// step: every open first finishes or undoes an interrupted save it finds.
// The tree file is released at the next open or the close.
//
// Before the first save after a load that changes the loaded saved game, and
// before one that overwrites another program's change, the document keeps a
// backup of the two files as they are on disk (backupstore.h).
//
// Where the program asks for it (SetWatching), the document watches the
// loaded saved game from the load until the next load or the close: the
// variables file, the tree file it holds and their folder. Once they have
// been quiet for a moment after a change, it reads them and compares them
// with what it last read, wrote or saw (the variables file's first 65,535
// bytes and its length, and the tree block): a touch, a rewrite of the same
// bytes and this program's own saves, restores and recoveries do not count.
// A change with nothing unsaved is loaded at once, by the open's own rules;
// with unsaved changes nothing is loaded. Either way, and for a file gone
// from its place or a change that cannot be loaded, the view is told
// (WM_SAVED_GAME_CHANGED) and reads LastDiskChange().
class CKarvathEditDoc : public Document
{
public:
    explicit CKarvathEditDoc(AppHost *host);
    ~CKarvathEditDoc() override;

    // The loaded saved game's bytes.
    savegame::SavedGameRecord &Record() { return m_record; }
    const savegame::SavedGameRecord &Record() const { return m_record; }

    // Whether the tree file is held: the latest load opened it and read its block.
    bool IsTreeOpen() const { return m_synchronizer.isTreeOpen(); }
    // The tree file held, or the one the latest open looked for.
    const QString &TreePath() const { return m_synchronizer.treePath(); }
    // The same in the saved game's held folder, to be opened from there.
    const FileInFolder &TreeFileAt() const { return m_synchronizer.treeAt(); }
    const SharedFile &TreeFile() const { return m_synchronizer.treeFile(); }
    // The variables file's whole length when it was read or last saved.
    qint64 VarsFileLength() const { return m_synchronizer.varsFileLength(); }
    // Whether the loaded saved game may only be read: a file of it that may
    // not be written (its mode, a read-only mount). Save then goes to Save As.
    bool IsReadOnlyGame() const { return m_synchronizer.isReadOnlyGame(); }

    void OnCloseDocument() override;

    // The loaded saved game as its files are on disk this moment, not as the
    // form holds it: the variables file read again and the held tree file's
    // block. Changes nothing; a failure (also without a loaded saved game)
    // leaves `out` as it was.
    FileResult ReadFilesOnDisk(savegame::SavedGameRecord *out);

    // How many backups of each saved game are kept; 0, the default, makes none.
    void SetBackupsKept(int count) { m_nBackupsKept = count; }
    int GetBackupsKept() const { return m_nBackupsKept; }
    // Puts the backup `id` of the loaded saved game (the newest sound one
    // when `id` is empty) back into both files through the same save as the
    // Save command, after backing up what is there now: the variables file
    // gets the backup's bytes whole (its holes kept, never held in memory
    // past the buffer), the tree file its first 512 bytes (the rest is
    // untouched). The backup is checked whole before anything is written; a
    // damaged one is refused. The view is not asked to commit its fields.
    // False after a failure the user has been told about; the document then
    // holds what it held before. A backup with a tree block cannot be
    // restored while the tree file is not open. Without a loaded saved game:
    // false, silently.
    bool RestoreBackup(const QString &id = QString());
    // Opens the saved game at `path` only so that a backup can be put back
    // into it (RestoreBackup), when its variables file may no longer be a
    // saved game: as an open does (an interrupted save finished or undone
    // first, the tree file taken and locked), but the variables file is
    // taken with whatever bytes it holds, even none. A file that an open
    // refuses for any other reason (it cannot be read, a link, not a
    // regular file, held by another program) is refused the same way, and
    // a failure leaves the document as OpenDocumentFile() does. Such a
    // variables file is too short to be backed up: a restore then writes
    // without a backup of what is there (see IsTooShortToBackUp()).
    Document *OpenDocumentForRestore(const QString &path);
    // Whether the loaded variables file is too short to be a saved game, so
    // that a save or restore keeps no backup of the files before it writes.
    bool IsTooShortToBackUp() const;

    // ----- Watching the loaded saved game on disk.

    // Turns the watch on (the program's window) or off (the default, for the
    // command-line tool). A watch turned on starts with the next load; with
    // KARVATH_EDIT_WATCH_POLL set in the environment it polls.
    void SetWatching(bool on);
    // Looks at the files every two seconds instead of waiting for the
    // system's notifications, from the next load on.
    void SetWatchPolling(bool on);
    // The file watch underneath, for tests and benchmarks; null while
    // watching is off.
    FileWatch *GetFileWatch() const;
    // What the last WM_SAVED_GAME_CHANGED was about.
    const DiskChange &LastDiskChange() const { return m_lastChange; }
    // Loads the files as they are now into the document, by the rules of an
    // open (the pair, the tree file's identity and lock, the recovery of an
    // interrupted save), dropping unsaved changes. The loaded saved game
    // stays where a failure leaves it: its values, the tree file held, and
    // the question before a save over another program's change. False after
    // a failure, which the view has been told of as NotReloaded.
    bool ReloadFromDisk();
    // Reads the files and acts on a change: what the watch does once they
    // have been quiet. Deferred until a save, open or restore under way ends.
    void OnFilesSettled();

protected:
    FileResult Serialize(Archive &ar) override;
    bool OnOpenDocument(const QString &path) override;
    bool OnSaveDocument(const QString &path) override;
    void DeleteContents() override;
    bool AllowsSaveInPlace() override;
    bool IsWritableInPlace() override;
    FileResult CheckBeforeLoad(SharedFile &file, qint64 length) override;
    void ReportRollbackFailure(const FileResult &error, const FileResult &undo, const QString &path) override;
    QString FileFailureText(const FileResult &error, const QString &path) const override;
    void OnPathNameChanged() override;
    bool SerializesEmptyFile() const override { return m_bOpeningForRestore; }

private:
    // The load of ReloadFromDisk(); `why` is the failure's text, `recovered`
    // what a recovery told.
    bool Reload(QString *why, QString *recovered);
    // The watch follows the loaded saved game's files as named now.
    void RearmWatch();
    void StopWatch();
    void TellView(const DiskChange &change);
    // Saves `record` to `path`: the plan, the user's questions, the backup
    // and the write, again from the files as they are whenever another
    // program changed them. `tail` and `backupId` as for
    // SaveSynchronizer::write(). False after a failure the user has been
    // told of, or when the user chose not to save.
    bool SaveRecord(const QString &path, savegame::SavedGameRecord &record,
                    const std::optional<savegame::VarsTail> &tail = std::nullopt, const QString &backupId = QString());
    // Keeps a backup of the variables file `vars` and the tree file `tree`
    // (none when not set) before a save that changes them, when none was
    // kept since the load; `keep` backups of the saved game stay. The files
    // are read from their held folders, the tree file held from the one the
    // document holds. False: it could not be made and the user chose not to
    // save, so nothing may be written.
    bool BackupBeforeSave(const FileInFolder &vars, const FileInFolder &tree, int keep);
    // Makes that backup, asking whether to save without one when it cannot
    // be made. False: the user chose not to save.
    bool KeepBackup(const FileInFolder &vars, const FileInFolder &tree, int keep);

    savegame::SavedGameRecord m_record;
    savegame::SaveSynchronizer m_synchronizer;
    int m_nBackupsKept = 0;
    bool m_bBackupTaken = false;
    bool m_bOpeningForRestore = false;
    // The watch of the files, beside them; a save, open or restore holds
    // it busy (SavedGameWatch::Busy), so that a check waits until it ends.
    std::unique_ptr<savegame::SavedGameWatch> m_watch;
    bool m_bWatchPolling = false;
    DiskChange m_lastChange;
};
