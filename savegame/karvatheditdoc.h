#pragma once

#include "attributes.h"
#include "gamefiles.h"
#include "savejournal.h"

#include "framework/document.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace backups {
struct BackupFile;
}

// The document: the bytes of one saved game.
//
// Open finds "savetree.dat" in the folder of the variables file the user
// chose and opens it exclusively before anything of the saved game loaded
// so far is dropped: a tree file that is there but cannot be used refuses
// the open, and only one that does not exist lets the saved game load
// without it. Then it reads the variables file (at most 65,535 bytes into
// m_varsBuffer; any rest stays on disk) and the tree file's first 512 bytes
// into m_treeBlock, and keeps the tree file open. The view reads and writes
// these buffers through the attribute table; the document never interprets
// them.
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
class CKarvathEditDoc : public Document
{
public:
    explicit CKarvathEditDoc(AppHost *host);
    ~CKarvathEditDoc() override;

    uint8_t m_treeBlock[savegame::kTreeBlockSize];
    uint8_t m_varsBuffer[savegame::kVarsBufferSize];
    QString m_strTreePath;
    SharedFile m_treeFile;
    bool m_bTreeOpen = false;
    quint32 m_nVarsLength = 0;
    // Bytes of m_treeBlock read from the tree file (less than 512 for a short file).
    quint32 m_nTreeLength = 0;

    void OnCloseDocument() override;
    // The variables file's whole length when it was read or last saved.
    qint64 VarsFileLength() const { return qint64(m_varsIdentity.size); }

    // Whether the loaded saved game may only be read: a file of it that may
    // not be written (its mode, a read-only mount). Save then goes to Save As.
    bool IsReadOnlyGame() const { return m_bReadOnlyGame; }

    // How many backups of each saved game are kept; 0, the default, makes none.
    void SetBackupsKept(int count) { m_nBackupsKept = count; }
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

protected:
    FileResult Serialize(Archive &ar) override;
    bool OnOpenDocument(const QString &path) override;
    bool OnSaveDocument(const QString &path) override;
    void DeleteContents() override;
    bool AllowsSaveInPlace() override;
    FileResult CheckBeforeLoad(SharedFile &file, qint64 length) override;
    FileResult BeforeReplace(SafeReplace &file) override;
    FileResult BeforeRename(SafeReplace &file) override;
    FileResult AfterReplace() override;
    void ReportRollbackFailure(const FileResult &error, const FileResult &undo, const QString &path) override;
    QString FileFailureText(const FileResult &error, const QString &path) const override;

private:
    // What a save to one target involves, found before anything is written.
    struct SavePlan {
        enum Tree {
            NoTree,     // no tree file beside the target: the variables file alone
            HeldTree,   // the tree file held since the load, wherever it is now
            Replaced,   // the held tree file's place holds another file, or none
            OtherGame,  // another saved game's tree file
        };
        bool toLoadedFile = false;  // the target is the variables file that was loaded
        QString treePath;           // where the target's tree file is or would be
        Tree tree = NoTree;
        QString changed;            // the file another program changed, if any
    };

    FileResult Load(Archive &ar);
    // Whether the held tree file's first bytes differ from those last read
    // or written (m_treeOnDisk).
    FileResult HeldTreeChanged(bool *changed);
    // The digest of a variables file whose first bytes are m_varsBuffer's
    // loaded ones and whose whole length is `fileLength`.
    savegame::VarsDigest BufferDigest(qint64 fileLength) const;
    // Opens the tree file at `path` as this document holds it: to read and
    // write, exclusively; only to read, when it may not be written
    // (`readOnly` set); without a lock when the document reads only.
    FileResult OpenTreeFile(SharedFile &tree, const QString &path, bool *readOnly);
    FileResult PlanSave(const QString &path, SavePlan *plan);
    // After the user chose to overwrite another program's change: reads both
    // files as they are now and puts the values shown into those bytes.
    FileResult TakeFilesAsTheyAreNow(const QString &path, SavePlan *plan);
    // Writes the files as `plan` says, with the backup first. False after a
    // failure the user has been told of, or with m_changedUnderSave set when
    // another program changed a file during the save: nothing was written.
    bool WriteFiles(const QString &path, const SavePlan &plan);
    FileResult StoreRest(Archive &ar);
    FileResult ReplaceTree();
    void CloseTreeFile();
    // Keeps a backup of the variables file at `varsPath` and the tree file
    // at `treePath` (none when empty) before a save that changes them, when
    // none was kept since the load. False: it could not be made and the user
    // chose not to save, so nothing may be written.
    bool BackupBeforeSave(const QString &varsPath, const QString &treePath);

    // What was on disk when the files were last read or written.
    FileIdentity m_varsIdentity;
    savegame::VarsDigest m_varsDigest;
    uint8_t m_treeOnDisk[savegame::kTreeBlockSize];
    quint32 m_nTreeOnDisk = 0;  // bytes of m_treeOnDisk that are on disk
    bool m_writeTreeOnSave = false;
    bool m_saveToLoadedFile = false;
    // Set by the save's last look before its rename: past it, the files may
    // have been written. The file another program changed meanwhile, if any.
    bool m_bPastLastLook = false;
    QString m_changedUnderSave;
    // The tree file a save under way writes, and its journal.
    QString m_saveTreePath;
    savegame::SaveJournal m_journal;
    // The tree file an open found, from its check until the load takes it.
    SharedFile m_nextTree;
    QString m_nextTreePath;
    bool m_reopenTree = false;
    bool m_nextReadOnly = false;
    bool m_bReadOnlyGame = false;
    bool m_replaceTree = false;
    // While a backup is put back: the backup, whose variables bytes past the
    // buffer are copied from its file in place of the loaded file's.
    const backups::BackupFile *m_restoreFrom = nullptr;
    // ... and the backup's id, which the journal records.
    QString m_restoreBackupId;
    int m_nBackupsKept = 0;
    bool m_bBackupTaken = false;
};
