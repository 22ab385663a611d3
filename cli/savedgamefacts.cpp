/*
 * Collects, for each attribute, the copies of its value that a saved game holds, together with the
 * game's paths, lengths and name, into a SavedGameFacts; toJson then writes those facts out. One
 * gatherFacts reads an open document: its vars record, plus the tree file's first block, either
 * from the document when the tree is open or from disk. The other reads a backup's stored vars and
 * its tree head. In both, tree copies count only when Tree is Read; otherwise only the vars record
 * supplies copies.
 */
#include "savedgamefacts.h"

#include "savegame/attributenames.h"

#include "framework/sharedfile.h"
#include "savegame/backupstore.h"
#include "savegame/karvatheditdoc.h"

#include <QFile>
#include <QJsonArray>

#include <algorithm>

using savegame::kAttributes;

bool SavedGameFacts::agree(int row) const
{
    // The second argument tells copiesAgree whether the tree was read, so agreement depends on the
    // tree's state as well as on the copies.
    return savegame::copiesAgree(copies[size_t(row)], tree == Tree::Read);
}

SavedGameFacts gatherFacts(const CKarvathEditDoc &doc)
{
    SavedGameFacts f;
    const savegame::SavedGameRecord &record = doc.Record();
    f.path = doc.GetPathName();
    f.length = doc.VarsFileLength();
    f.name = record.name();
    f.treePath = doc.TreePath();

    QByteArrayView block = record.tree();
    QByteArray ownBlock;
    if (doc.IsTreeOpen()) {
        f.tree = SavedGameFacts::Tree::Read;
        // A tree length that cannot be read is shown as 0; the tree still counts as read.
        if (!doc.TreeFile().length(&f.treeLength))
            f.treeLength = 0;
    } else {
        SharedFile tree;
        qint64 got = 0;
        // The buffer is sized to a full block, but a short tree file fills less of it. The
        // truncate after the read keeps only the bytes actually got.
        ownBlock.resize(savegame::kTreeBlockSize);
        FileResult r = tree.open(doc.TreeFileAt(), SharedFile::ReadDenyWrite);
        if (r)
            r = tree.length(&f.treeLength);
        if (r)
            r = tree.readAt(0, ownBlock.data(), ownBlock.size(), &got);
        if (r) {
            f.tree = SavedGameFacts::Tree::Read;
            ownBlock.truncate(got);
            block = ownBlock;
        } else if (r.cause == FileCause::FileNotFound) {
            f.tree = SavedGameFacts::Tree::NotFound;
        } else {
            f.tree = SavedGameFacts::Tree::Unreadable;
            f.treeCause = r.cause;
            // When the failure names no path, the error is reported against the tree's own path.
            f.treeErrorPath = r.path.isEmpty() ? f.treePath : r.path;
        }
    }
    // An empty block leaves every tree copy unset, so neither NotFound nor Unreadable yields
    // values from the tree.
    if (f.tree != SavedGameFacts::Tree::Read)
        block = {};

    for (int row = 0; row < savegame::kAttributeCount; ++row)
        f.copies[size_t(row)] = savegame::copiesIn(record.vars(), block, kAttributes[size_t(row)]);
    return f;
}

FileResult gatherFacts(const backups::BackupFile &backup, SavedGameFacts *out)
{
    const backups::Info &info = backup.info;
    // A sound backup holds at least the first copies; the second ones may
    // lie past a short file's end, as on disk.
    QByteArray vars(std::min<qint64>(info.varsLength, savegame::kVarsCopiesEnd), Qt::Uninitialized);
    if (const FileResult r = backup.readVars(0, vars.data(), vars.size()); !r)
        return r;

    SavedGameFacts f;
    f.path = QFile::decodeName(info.varsPath);
    f.length = info.varsLength;
    f.name = savegame::decodeName(info.name);
    f.treePath = QFile::decodeName(info.treePath);
    // A backup's tree is either present, and then treated as read from its stored head, or counted
    // as not found; it is never Unreadable.
    f.tree = info.hasTree() ? SavedGameFacts::Tree::Read : SavedGameFacts::Tree::NotFound;
    f.treeLength = info.hasTree() ? info.treeLength : 0;
    const QByteArrayView block = info.hasTree() ? QByteArrayView(backup.treeHead) : QByteArrayView();
    for (int row = 0; row < savegame::kAttributeCount; ++row)
        f.copies[size_t(row)] = savegame::copiesIn(vars, block, kAttributes[size_t(row)]);
    *out = f;
    return FileResult::success();
}

QJsonObject toJson(const SavedGameFacts &f)
{
    QJsonObject tree{{QStringLiteral("path"), f.treePath},
                     {QStringLiteral("found"), f.tree != SavedGameFacts::Tree::NotFound}};
    // The length is null unless the tree was read. An error text appears only for an unreadable
    // tree.
    tree.insert(QStringLiteral("length"), f.tree == SavedGameFacts::Tree::Read ? QJsonValue(f.treeLength) : QJsonValue());
    if (f.tree == SavedGameFacts::Tree::Unreadable)
        tree.insert(QStringLiteral("error"), fileErrorText(f.treeCause, f.treeErrorPath));
    QJsonObject attributes;
    for (int row = 0; row < savegame::kAttributeCount; ++row) {
        QJsonArray copies;
        for (const std::optional<uint8_t> &copy : f.copies[size_t(row)])
            copies.append(copy ? QJsonValue(int(*copy)) : QJsonValue());
        attributes.insert(QLatin1String(savegame::kAttributeNames[size_t(row)].key),
                          QJsonObject{{QStringLiteral("value"), int(f.value(row))},
                                      {QStringLiteral("copies"), copies},
                                      {QStringLiteral("agree"), f.agree(row)}});
    }
    return QJsonObject{{QStringLiteral("file"), f.path},
                       {QStringLiteral("length"), f.length},
                       {QStringLiteral("name"), f.name},
                       {QStringLiteral("treeFile"), tree},
                       {QStringLiteral("attributes"), attributes}};
}
