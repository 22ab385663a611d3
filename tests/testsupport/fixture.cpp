/*
 * Builds saved games for tests and judges what a save left of them. SavedGame writes a variables
 * file and, when given one, a tree file, keeping the bytes it wrote. SaveCase builds such a game
 * and works out each file's old and new bytes for a save that sets every attribute to one value.
 * It then compares the files on disk against both.
 */
#include "fixture.h"

#include "savegame/statefolder.h"


#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fixture {

void useStateFolderIn(const QString &folder)
{
    qputenv("XDG_STATE_HOME", QFile::encodeName(QDir(folder).filePath(QStringLiteral("state"))));
}

QStringList savesUnderWay()
{
    // Every entry is listed, hidden and system ones included; check() counts them as left over
    // when asked.
    return QDir(QFile::decodeName(savegame::journalFolderPath())).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray withCopies(QByteArray bytes, const QList<int> &values, File file)
{
    // Copies 0 and 1 belong to the variables file, 2 and 3 to the tree file; bytes is taken by
    // value, so the caller's array is not changed.
    const int first = file == VarsFile ? 0 : 2;
    for (int row = 0; row < values.size() && row < savegame::kAttributeCount; ++row)
        for (int copy : {first, first + 1})
            setCopy(bytes, row, copy, values[row]);
    return bytes;
}

void setCopy(QByteArray &bytes, int row, int copy, int value)
{
    savegame::setCopyIn(&bytes, savegame::kAttributes[size_t(row)], copy, uint8_t(value));
}

int copyIn(const QByteArray &bytes, int row, int copy)
{
    const bool inVars = copy < 2;
    // Copies 0 and 1 read bytes as a variables file and 2 and 3 as a tree file, with the other
    // file empty; -1 means that copy has no value there.
    const savegame::AttributeCopies copies =
        savegame::copiesIn(inVars ? QByteArrayView(bytes) : QByteArrayView(), inVars ? QByteArrayView() : QByteArrayView(bytes),
                           savegame::kAttributes[size_t(row)]);
    return copies[size_t(copy)] ? int(*copies[size_t(copy)]) : -1;
}

QByteArray variables(qsizetype size, const QByteArray &name, const QList<int> &values, int seed)
{
    QByteArray bytes = pattern(size, seed);
    for (qsizetype i = 0; i <= name.size() && i < size; ++i)
        bytes[i] = i < name.size() ? name[i] : '\0';
    return withCopies(bytes, values, VarsFile);
}

QByteArray tree(qsizetype size, const QList<int> &values, int seed)
{
    return withCopies(pattern(size, seed), values, TreeFile);
}

namespace {

QByteArray treeOf(const GameLayout &layout)
{
    // A negative treeSize means no tree file: a null array, which the constructor does not write.
    // seed + 1 keeps the tree's bytes apart from the variables file's.
    return layout.treeSize < 0 ? QByteArray() : tree(layout.treeSize, layout.values, layout.seed + 1);
}

bool writeRaw(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool ok = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return fd >= 0 && ::close(fd) == 0 && ok;
}

} // namespace

SavedGame::SavedGame(const QString &folder, const GameLayout &layout)
    : SavedGame(folder, variables(layout.varsSize, layout.name, layout.values, layout.seed), treeOf(layout))
{
}

SavedGame::SavedGame(const QString &folder, const QByteArray &vars, const QByteArray &tree, const QString &treeName)
    : varsBytes(vars)
    , treeBytes(tree)
{
    const QDir folderDir(folder);
    dir = folderDir.absolutePath();
    this->vars = folderDir.absoluteFilePath(QStringLiteral("savevars.dat"));
    this->tree = folderDir.absoluteFilePath(treeName);
    // Steps stop at the first failure; the kept bytes let untouched() compare later.
    written = QDir().mkpath(dir) && write(this->vars, vars) && (tree.isNull() || write(this->tree, tree));
}

SavedGame SavedGame::inRawFolder(const QString &parent, const QByteArray &name)
{
    const QByteArray rawDir = QFile::encodeName(QDir(parent).absolutePath()) + '/' + name;
    const QByteArray rawVars = rawDir + "/savevars.dat";
    const QByteArray rawTree = rawDir + '/' + savegame::kTreeFileName;
    const GameLayout usual;
    SavedGame game;
    game.dir = QFile::decodeName(rawDir);
    game.vars = QFile::decodeName(rawVars);
    game.tree = QFile::decodeName(rawTree);
    game.varsBytes = variables(usual.varsSize, usual.name, usual.values, usual.seed);
    game.treeBytes = treeOf(usual);
    // mkdir fails when the folder already exists or its parent is missing, so the folder must be
    // new.
    game.written = ::mkdir(rawDir.constData(), 0755) == 0 && writeRaw(rawVars, game.varsBytes)
                   && writeRaw(rawTree, game.treeBytes);
    return game;
}

bool SavedGame::untouched() const
{
    return read(vars) == varsBytes && (treeBytes.isNull() || read(tree) == treeBytes);
}

SaveCase::SaveCase(const QString &folder, int newValue, Shape shape)
{
    // LongVariables gives a 200000-byte variables file and ShortTree a 300-byte tree; otherwise
    // the files are 3000 and 10000 bytes.
    const qsizetype varsSize = shape == Shape::LongVariables ? 200000 : 3000;
    const qsizetype treeSize = shape == Shape::ShortTree ? 300 : 10000;
    const QList<int> all(savegame::kAttributeCount, newValue);
    const SavedGame game(folder, {.varsSize = varsSize, .treeSize = treeSize});
    dir = game.dir;
    vars = game.vars;
    tree = game.tree;
    oldVars = game.varsBytes;
    oldTree = game.treeBytes;
    newVars = withCopies(oldVars, all, VarsFile);
    newTree = withCopies(oldTree, all, TreeFile);
    written = game.written;
    if (shape == Shape::TreeWithTwoNames) {
        otherTreeName = QDir(dir).filePath(QStringLiteral("snapshot.dat"));
        // A hard link gives the tree a second name on the same file. check() then requires that
        // name to keep the old bytes, which holds only when a save puts a new file in place rather
        // than writing into the linked one.
        written = written && ::link(QFile::encodeName(tree).constData(), QFile::encodeName(otherTreeName).constData()) == 0;
    }
}

SaveCase SaveCase::in(const QString &folder) const
{
    // Only the paths move, by file name; no file is copied or touched.
    SaveCase moved = *this;
    const QDir to(folder);
    moved.dir = to.absolutePath();
    moved.vars = to.absoluteFilePath(QFileInfo(vars).fileName());
    moved.tree = to.absoluteFilePath(QFileInfo(tree).fileName());
    if (!otherTreeName.isEmpty())
        moved.otherTreeName = to.absoluteFilePath(QFileInfo(otherTreeName).fileName());
    return moved;
}

QString SaveCase::check(Journal journal) const
{
    const QByteArray v = read(vars), t = read(tree);
    if (v != oldVars && v != newVars)
        return QStringLiteral("the variables file is neither old nor new");
    if (t != oldTree && t != newTree)
        return QStringLiteral("the tree file is neither old nor new");
    // Each file must be wholly old or wholly new, and both must be in the same state.
    if ((v == newVars) != (t == newTree))
        return QStringLiteral("the two files disagree");
    // No save writes a journal beside a saved game any more.
    const QStringList patterns{QLatin1Char('*') + QLatin1String(savegame::kSaveTempMarker) + QLatin1Char('*'),
                               QLatin1Char('*') + QLatin1String(savegame::kJournalSuffix)};
    QStringList left = QDir(dir).entryList(patterns, QDir::AllEntries | QDir::Hidden | QDir::System);
    // Entries in the journal folder count as left over only with JournalIsLeftover.
    if (journal == JournalIsLeftover)
        left << savesUnderWay();
    if (!left.isEmpty())
        return QStringLiteral("left over: ") + left.join(QLatin1Char(' '));
    if (!otherTreeName.isEmpty() && read(otherTreeName) != oldTree)
        return QStringLiteral("the tree file's other name changed");
    return QString();
}

bool SaveCase::saved() const
{
    return read(vars) == newVars;
}

bool SaveCase::halfSaved() const
{
    return read(vars) == newVars && read(tree) == oldTree;
}

} // namespace fixture
