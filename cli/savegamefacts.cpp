#include "savegamefacts.h"

#include "framework/sharedfile.h"
#include "savegame/karvatheditdoc.h"


using savegame::kAttributes;

bool SaveGameFacts::agree(int row) const
{
    const auto &c = copies[size_t(row)];
    const int expected = tree == Tree::Read ? 4 : 2;
    for (int i = 0; i < expected; ++i)
        if (!c[size_t(i)] || *c[size_t(i)] != *c[0])
            return false;
    return true;
}

SaveGameFacts gatherFacts(const CKarvathEditDoc &doc)
{
    SaveGameFacts f;
    f.path = doc.GetPathName();
    f.length = doc.VarsFileLength();
    f.name = savegame::readName(doc);
    f.treePath = doc.m_strTreePath;

    const uint8_t *block = doc.m_treeBlock;
    qint64 blockLength = 0;
    uint8_t ownBlock[savegame::kTreeBlockSize];
    if (doc.m_bTreeOpen) {
        blockLength = doc.m_nTreeLength;
        f.tree = SaveGameFacts::Tree::Read;
        if (!doc.m_treeFile.length(&f.treeLength))
            f.treeLength = 0;
    } else {
        SharedFile tree;
        FileResult r = tree.open(f.treePath, SharedFile::ReadDenyWrite);
        if (r)
            r = tree.length(&f.treeLength);
        if (r)
            r = tree.readAt(0, ownBlock, savegame::kTreeBlockSize, &blockLength);
        if (r) {
            f.tree = SaveGameFacts::Tree::Read;
            block = ownBlock;
        } else if (r.cause == FileCause::FileNotFound) {
            f.tree = SaveGameFacts::Tree::NotFound;
        } else {
            f.tree = SaveGameFacts::Tree::Unreadable;
            f.treeCause = r.cause;
            f.treeErrorPath = r.path.isEmpty() ? f.treePath : r.path;
        }
    }

    for (int row = 0; row < savegame::kAttributeCount; ++row) {
        const savegame::Attribute &a = kAttributes[size_t(row)];
        auto &c = f.copies[size_t(row)];
        const int varsOffsets[] = {a.firstCopy, a.secondCopy};
        for (int i = 0; i < 2; ++i)
            if (quint32(varsOffsets[i]) < doc.m_nVarsLength)
                c[size_t(i)] = doc.m_varsBuffer[varsOffsets[i]];
        if (f.tree != SaveGameFacts::Tree::Read)
            continue;
        const int treeOffsets[] = {a.thirdCopy, a.fourthCopy};
        for (int i = 0; i < 2; ++i)
            if (treeOffsets[i] < blockLength)
                c[size_t(2 + i)] = block[treeOffsets[i]];
    }
    return f;
}
