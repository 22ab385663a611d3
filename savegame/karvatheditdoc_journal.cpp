// The document's side of the save journal: what a save that writes both
// files records before the variables file is replaced.
#include "karvatheditdoc.h"

#include <QFileInfo>

using namespace savegame;

FileResult CKarvathEditDoc::BeforeReplace(SafeReplace &file)
{
    // A save of the variables file alone is all or nothing already.
    if (!m_writeTreeOnSave)
        return FileResult::success();
    JournalEntry entry;
    entry.treeName = QFileInfo(m_saveTreePath).fileName();
    entry.oldBlock = QByteArray(reinterpret_cast<const char *>(m_treeOnDisk), m_nTreeLength);
    entry.newBlock = QByteArray(reinterpret_cast<const char *>(m_treeBlock), m_nTreeLength);
    entry.backupId = m_restoreBackupId;
    // The file about to be replaced as it is on disk, whatever was loaded.
    if (SharedFile *old = file.existing()) {
        if (const FileResult r = digestOf(*old, &entry.oldVars); !r)
            return r;
    }
    entry.newVars = BufferDigest(file.written());
    return m_journal.begin(file.path(), entry);
}
