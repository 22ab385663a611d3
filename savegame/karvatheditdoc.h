#pragma once

#include "attributes.h"

#include "framework/document.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The document: the bytes of one saved game.
//
// Open reads the variables file the user chose (at most 65,535 bytes into
// m_varsBuffer, any rest kept aside unchanged), finds "savetree.dat" in the
// same folder, opens it exclusively and keeps it open, and reads its first
// 512 bytes into m_treeBlock. The view reads and writes these buffers through
// the attribute table; the document never interprets them.
//
// Save asks the view to commit its fields (WM_COMMIT_FIELDS), checks that no
// other program changed the files since they were read, replaces the
// variables file safely, and only then writes the tree block in place; if
// that fails, the variables file gets its old bytes back so the two files
// never disagree. The tree file is released at the next open or the close.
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
    // Bytes of the variables file past the first 65,535, written back after them.
    QByteArray m_varsTail;

    void OnCloseDocument() override;

    // How many backups of each saved game are kept; 0, the default, makes none.
    void SetBackupsKept(int count) { m_nBackupsKept = count; }
    // Puts the backup `id` of the loaded saved game (the newest when `id` is
    // empty) back into both files through the same save as the Save command,
    // after backing up what is there now: the variables file gets the
    // backup's bytes whole, the tree file its first 512 bytes (the rest is
    // untouched). The view is not asked to commit its fields. False after a
    // failure the user has been told about; the document then holds what it
    // held before. A backup with a tree block cannot be restored while the
    // tree file is not open. Without a loaded saved game: false, silently.
    bool RestoreBackup(const QString &id = QString());

protected:
    FileResult Serialize(Archive &ar) override;
    bool OnOpenDocument(const QString &path) override;
    bool OnSaveDocument(const QString &path) override;
    void DeleteContents() override;
    FileResult CheckBeforeLoad(SharedFile &file, qint64 length) override;
    FileResult AfterReplace() override;

private:
    FileResult Load(Archive &ar);
    // Sets `changed` to the file another program changed since it was read,
    // or to an empty string; fails when the tree block cannot be read back.
    FileResult ChangedOnDisk(QString *changed);
    void CloseTreeFile();
    // Keeps a backup before a save to `path` that changes the loaded saved
    // game, when none was kept since the load. False: it could not be made
    // and the user chose not to save, so nothing may be written.
    bool BackupBeforeSave(const QString &path);

    // What was on disk when the files were last read or written.
    FileIdentity m_varsIdentity;
    uint8_t m_treeOnDisk[savegame::kTreeBlockSize];
    bool m_writeTreeOnSave = false;
    int m_nBackupsKept = 0;
    bool m_bBackupTaken = false;
};

// The tree file that belongs to the variables file at `varsPath`: the file
// "savetree.dat" in its folder, or one whose name differs only in letter case.
QString treeFilePathFor(const QString &varsPath);
