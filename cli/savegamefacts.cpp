/*
 * Gathers the facts of the document's saved game: path, length and name from the document, then
 * the tree file's state and each attribute's four copies. A tree file the document holds open uses
 * its bytes; otherwise the file is opened without writing and its first block read here. Copies
 * come from the variables bytes and that block.
 */
#include "savegamefacts.h"

#include "framework/sharedfile.h"
#include "savegame/karvatheditdoc.h"


using savegame::kAttributes;

bool SaveGameFacts::agree(int row) const
{
    return savegame::copiesAgree(copies[size_t(row)], tree == Tree::Read);
}

SaveGameFacts gatherFacts(const CKarvathEditDoc &doc)
{
    SaveGameFacts f;
    const savegame::SaveGameRecord &record = doc.Record();
    f.path = doc.GetPathName();
    f.length = doc.VarsFileLength();
    f.name = record.name();
    f.treePath = doc.TreePath();

    QByteArrayView block = record.tree();
    QByteArray ownBlock;
    if (doc.IsTreeOpen()) {
        f.tree = SaveGameFacts::Tree::Read;
        if (!doc.TreeFile().length(&f.treeLength))
            f.treeLength = 0;
    } else {
        SharedFile tree;
        qint64 got = 0;
        // At most one block is read; the truncate below trims a shorter file, so copies past its
        // end come out absent.
        ownBlock.resize(savegame::kTreeBlockSize);
        FileResult r = tree.open(f.treePath, SharedFile::ReadDenyWrite);
        if (r)
            r = tree.length(&f.treeLength);
        if (r)
            r = tree.readAt(0, ownBlock.data(), ownBlock.size(), &got);
        if (r) {
            f.tree = SaveGameFacts::Tree::Read;
            ownBlock.truncate(got);
            block = ownBlock;
        } else if (r.cause == FileCause::FileNotFound) {
            f.tree = SaveGameFacts::Tree::NotFound;
        } else {
            f.tree = SaveGameFacts::Tree::Unreadable;
            f.treeCause = r.cause;
            // Falls back to the tree path when the failure names no file.
            f.treeErrorPath = r.path.isEmpty() ? f.treePath : r.path;
        }
    }
    // No copy is taken from a tree file that was not read.
    if (f.tree != SaveGameFacts::Tree::Read)
        block = {};

    for (int row = 0; row < savegame::kAttributeCount; ++row)
        f.copies[size_t(row)] = savegame::copiesIn(record.vars(), block, kAttributes[size_t(row)]);
    return f;
}
