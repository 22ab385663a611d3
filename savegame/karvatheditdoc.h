#pragma once

#include "failuretexts.h"
#include "filenames.h"
#include "savegamerecord.h"
#include "savesynchronizer.h"

#include "framework/document.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The document: the bytes of one saved game.
//
// The document holds the saved game's bytes (a SaveGameRecord) and runs the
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
class CKarvathEditDoc : public Document
{
public:
    explicit CKarvathEditDoc(AppHost *host);
    ~CKarvathEditDoc() override;

    // The loaded saved game's bytes.
    savegame::SaveGameRecord &Record() { return m_record; }
    const savegame::SaveGameRecord &Record() const { return m_record; }

    // Whether the tree file is held: the latest load opened it and read its block.
    bool IsTreeOpen() const { return m_files.isTreeOpen(); }
    // The tree file held, or the one the latest open looked for.
    const QString &TreePath() const { return m_files.treePath(); }
    const SharedFile &TreeFile() const { return m_files.treeFile(); }
    // The variables file's whole length when it was read or last saved.
    qint64 VarsFileLength() const { return m_files.varsFileLength(); }
    // Whether the loaded saved game may only be read: a file of it that may
    // not be written (its mode, a read-only mount). Save then goes to Save As.
    bool IsReadOnlyGame() const { return m_files.isReadOnlyGame(); }

    void OnCloseDocument() override;

    // The loaded saved game as its files are on disk this moment, not as the
    // form holds it: the variables file read again and the held tree file's
    // block. Changes nothing; a failure (also without a loaded saved game)
    // leaves `out` as it was.
    FileResult ReadFilesOnDisk(savegame::SaveGameRecord *out);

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

protected:
    FileResult Serialize(Archive &ar) override;
    bool OnOpenDocument(const QString &path) override;
    bool OnSaveDocument(const QString &path) override;
    void DeleteContents() override;
    bool AllowsSaveInPlace() override;
    FileResult CheckBeforeLoad(SharedFile &file, qint64 length) override;
    void ReportRollbackFailure(const FileResult &error, const FileResult &undo, const QString &path) override;
    QString FileFailureText(const FileResult &error, const QString &path) const override;

private:
    FileResult Load(Archive &ar);
    // Saves `record` to `path`: the plan, the user's questions, the backup
    // and the write, again from the files as they are whenever another
    // program changed them. `tail` and `backupId` as for
    // SaveSynchronizer::write(). False after a failure the user has been
    // told of, or when the user chose not to save.
    bool SaveRecord(const QString &path, savegame::SaveGameRecord &record,
                    const std::optional<savegame::VarsTail> &tail = std::nullopt, const QString &backupId = QString());
    // Keeps a backup of the variables file at `varsPath` and the tree file
    // at `treePath` (none when empty) before a save that changes them, when
    // none was kept since the load; `keep` backups of the saved game stay.
    // False: it could not be made and the user chose not to save, so
    // nothing may be written.
    bool BackupBeforeSave(const QString &varsPath, const QString &treePath, int keep);
    // Makes that backup, asking whether to save without one when it cannot
    // be made. False: the user chose not to save.
    bool KeepBackup(const QString &varsPath, const QString &treePath, int keep);

    savegame::SaveGameRecord m_record;
    savegame::SaveSynchronizer m_files;
    int m_nBackupsKept = 0;
    bool m_bBackupTaken = false;
};
