#pragma once

#include "framework/fileresult.h"
#include "savegame/savedgamerecord.h"

#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class CKarvathEditDoc;
namespace backups {
struct BackupFile;
}

// What `show`, `check` and `diff` report of one loaded saved game, gathered once from
// the document: the name, the lengths of both files, and every copy of every
// attribute. A copy that lies past the end of its file, or in a tree file
// that was not read, is absent.
struct SavedGameFacts {
    enum class Tree { Read, NotFound, Unreadable };

    QString path;
    qint64 length = 0;
    QString name;

    QString treePath;     // the tree file used, or the one looked for
    Tree tree = Tree::NotFound;
    qint64 treeLength = 0;
    // Why a tree file that is there could not be read, and the file the
    // failure concerns, for fileErrorText().
    FileCause treeCause = FileCause::None;
    QString treeErrorPath;

    // copies[row][0..3]: first and second copy in the variables file, third
    // and fourth in the tree file.
    std::array<std::array<std::optional<uint8_t>, 4>, savegame::kAttributeCount> copies{};

    // The value the window shows and the tool reports: the first copy.
    uint8_t value(int row) const { return copies[size_t(row)][0].value_or(0); }
    // Whether every copy that the files should hold is there and equal. The
    // tree file's copies count only when the tree file was read.
    bool agree(int row) const;
};

// Gathers the facts of the saved game `doc` has loaded. A tree file the
// document could not take (another program holds it) is read here without
// writing, so that looking at a saved game works while the window has it.
SavedGameFacts gatherFacts(const CKarvathEditDoc &doc);

// The same facts of a sound backup held open, as they were in the saved game
// it was made of: its variables file's canonical path and length, the name,
// the tree file's path and length (NotFound when the backup holds none) and
// the copies in its bytes. Reads only the bytes that hold copies. A failure
// to read them leaves `out` as it was.
FileResult gatherFacts(const backups::BackupFile &backup, SavedGameFacts *out);

// The facts as `show --json` prints them: file, length, name, treeFile and
// attributes, each attribute's value, copies and agree.
QJsonObject toJson(const SavedGameFacts &facts);
