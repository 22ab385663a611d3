#pragma once

#include "files.h"

#include "savegame/filenames.h"
#include "savegame/savedgamerecord.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// Builds save-game files with recognisable bytes (files.h). Where an attribute's copies lie is the byte model's
// (savegame/savedgamerecord.h): the helpers here ask it.
namespace fixture {

// The attribute values of the usual saved game, one per attribute in file order.
inline const QList<int> kAttributeValues = {10, 20, 30, 40, 50, 60, 70, 80};

// Copies are numbered 0 and 1 in the variables file, 2 and 3 in the tree
// file; rows are attributes in file order.
enum File { VarsFile, TreeFile };

// `bytes` of `file` with that file's two copies of every attribute set to
// `values` (one per attribute in file order; a shorter list leaves the rest
// alone). Copies past the end of `bytes` are left out.
QByteArray withCopies(QByteArray bytes, const QList<int> &values, File file);
// Sets one copy in the bytes of the file that holds it; a copy past their
// end is left out.
void setCopy(QByteArray &bytes, int row, int copy, int value);
// One copy's byte in the bytes of the file that holds it; -1 past their end.
int copyIn(const QByteArray &bytes, int row, int copy);

// What saves under way have left in the user's state folder: the names in
// its journal folder (the notes of saves, the journals of restores).
QStringList savesUnderWay();
// Makes "state" in `folder` the user's state folder from now on: for runs
// of one action that must each start from none, as the first save makes it.
void useStateFolderIn(const QString &folder);

// A variables file of `size` bytes with `name` at offset 0 and `values` in
// the attributes' first and second copies.
QByteArray variables(qsizetype size, const QByteArray &name, const QList<int> &values, int seed = 1);
// A tree file of `size` bytes with `values` in the third and fourth copies.
QByteArray tree(qsizetype size, const QList<int> &values, int seed = 2);

// What a saved game is made of. The default is the usual saved game:
// "Aldric" with kAttributeValues in a 3,000-byte variables file and a
// 10,000-byte tree file. Fields are named where they differ:
// SavedGame game(folder, {.treeSize = 300});
struct GameLayout {
    qsizetype varsSize = 3000;
    qsizetype treeSize = 10000;  // negative: no tree file
    QList<int> values = kAttributeValues;
    QByteArray name = "Aldric";
    int seed = 1;                // the variables file's; the tree file's is seed + 1
};

// One saved game in a folder of its own, and the bytes its files were made
// with. The one maker of saved games in the tests.
struct SavedGame {
    QString dir;
    QString vars;          // the variables file, "savevars.dat"
    QString tree;          // the tree file, which may not exist
    QByteArray varsBytes;
    QByteArray treeBytes;  // null when no tree file was made
    bool written = false;  // both files are on disk as asked

    // Makes `folder` and its parents, and in it the files `layout` describes.
    explicit SavedGame(const QString &folder, const GameLayout &layout = {});
    // The same with `vars` as its variables file and, unless `tree` is
    // null, `tree` as its tree file, named `treeName`.
    SavedGame(const QString &folder, const QByteArray &vars, const QByteArray &tree,
              const QString &treeName = QString::fromLatin1(savegame::kTreeFileName));
    // The usual saved game in the folder `name` under `parent`, made through
    // the system's bytes, so that `name` may be bytes that are not UTF-8
    // (which Qt cannot name). The paths are given as Qt decodes them.
    static SavedGame inRawFolder(const QString &parent, const QByteArray &name);

    // Whether both files hold exactly the bytes they were made with.
    bool untouched() const;

private:
    SavedGame() = default;
};


// The shapes of saved game whose saves make different calls.
enum class Shape {
    Small,             // the usual saved game
    LongVariables,     // 200,000 bytes: those past the buffer are carried from disk
    TreeWithTwoNames,  // a hard link "snapshot.dat" to the tree file: it is replaced, not written in place
    ShortTree,         // a tree file of 300 bytes, shorter than its block
};

// A saved game made for a save that sets every attribute to one value, and
// the bytes both its files hold before that save and after it.
struct SaveCase {
    QString dir, vars, tree;
    QString otherTreeName;  // the tree file's second name, for Shape::TreeWithTwoNames
    QByteArray oldVars, oldTree, newVars, newTree;
    bool written = false;

    SaveCase(const QString &folder, int newValue, Shape shape = Shape::Small);
    // This saved game as found in `folder`, which holds a copy of its files.
    SaveCase in(const QString &folder) const;

    enum Journal { JournalIsLeftover, JournalMayStay };
    // Empty when both files hold their old bytes or both their new ones, no
    // temporary file of a save or journal is left in the folder, nothing is
    // left in the state folder's journal folder (unless it may stay) and the
    // tree file's other name still holds the old bytes; else what is wrong.
    QString check(Journal journal = JournalIsLeftover) const;
    // The variables file holds its new bytes.
    bool saved() const;
    // The variables file new and the tree file old, as a save killed between
    // the two leaves them.
    bool halfSaved() const;
};

} // namespace fixture

Q_DECLARE_METATYPE(fixture::Shape)
