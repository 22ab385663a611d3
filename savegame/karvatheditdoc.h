#pragma once

#include "attributes.h"

#include "framework/document.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The document: the bytes of one saved game.
//
// Open reads the variables file the user chose (at most 65,535 bytes into
// m_varsBuffer; any rest stays on disk), finds "savetree.dat" in the same
// folder, opens it exclusively and keeps it open, and reads its first 512
// bytes into m_treeBlock. The view reads and writes these buffers through
// the attribute table; the document never interprets them.
//
// Save asks the view to commit its fields (WM_COMMIT_FIELDS), checks that no
// other program changed the files since they were read, replaces the
// variables file safely (the bytes past the buffer copied from the file on
// disk, never held in memory), and only then writes the tree block: in place
// when the tree file has one name, through a safe replacement when it has
// more, so that its other names keep the old pair. If that fails, the
// variables file gets its old bytes back so the two files never disagree.
// The tree file is released at the next open or the close.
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

protected:
    FileResult Serialize(Archive &ar) override;
    bool OnOpenDocument(const QString &path) override;
    bool OnSaveDocument(const QString &path) override;
    void DeleteContents() override;
    FileResult CheckBeforeLoad(SharedFile &file, qint64 length) override;
    FileResult AfterReplace() override;
    void ReportRollbackFailure(const FileResult &error, const FileResult &undo, const QString &path) override;

private:
    FileResult Load(Archive &ar);
    // Sets `changed` to the file another program changed since it was read,
    // or to an empty string; fails when the tree block cannot be read back.
    FileResult ChangedOnDisk(QString *changed);
    FileResult StoreRest(Archive &ar);
    FileResult ReplaceTree();
    void CloseTreeFile();

    // What was on disk when the files were last read or written.
    FileIdentity m_varsIdentity;
    uint8_t m_treeOnDisk[savegame::kTreeBlockSize];
    bool m_writeTreeOnSave = false;
    bool m_replaceTree = false;
};

// The tree file that belongs to the variables file at `varsPath`: the file
// "savetree.dat" in its folder, or one whose name differs only in letter case.
QString treeFilePathFor(const QString &varsPath);
