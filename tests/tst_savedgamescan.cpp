// The scan behind the list of saved games: which folders it finds, what each
// row says is wrong, the links it follows and those it does not, folders it
// may not read, and the few bytes it reads.
#include "filekinds.h"
#include "testsupport.h"

#include "savegame/filenames.h"
#include "savegame/savedgamescan.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using fixture::GameLayout;
using fixture::SavedGame;
using savegame::SavedGameRow;

namespace {

// A saved game made one way or another, in `folder`.
enum class Make {
    // A saved game as the fixture makes it by default.
    Sound,
    CapitalNames,        // SAVEVARS.DAT and SAVETREE.DAT
    // A treeSize of -1 writes no tree file at all.
    NoTree,
    DisagreeingCopy,     // a tree copy differs
    ShortTree,           // the tree ends before its copies
    ValueOver99,
    JournalPending,
    TooShort,            // a variables file without all first copies: damaged
    // Its savevars.dat is a FIFO in place of a regular file.
    VarsFifo,
    VarsLinked,          // savevars.dat is a link to a sound file
    TreeFifo,
};

// Path bytes for the POSIX calls below, in the file-name encoding QFile uses.
QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Returns false if the fixture could not be written. For the FIFO cases, filekinds::make's text
// goes to `skip`, and the test skips when that text is not empty.
bool make(Make how, const QString &folder, QString *skip)
{
    switch (how) {
    case Make::Sound:
        return SavedGame(folder).written;
    case Make::CapitalNames: {
        const SavedGame game(folder);
        return game.written && QFile::rename(game.vars, folder + QStringLiteral("/SAVEVARS.DAT"))
               && QFile::rename(game.tree, folder + QStringLiteral("/SAVETREE.DAT"));
    }
    case Make::NoTree:
        return SavedGame(folder, {.treeSize = -1}).written;
    case Make::DisagreeingCopy: {
        const GameLayout usual;
        QByteArray tree = fixture::tree(usual.treeSize, usual.values);
        // Luck's copy at index 3, its fourth copy in the tree block, is set to 81. The other three
        // copies keep the usual value, so one copy disagrees.
        fixture::setCopy(tree, savegame::Luck, 3, 81);
        return SavedGame(folder, fixture::variables(usual.varsSize, usual.name, usual.values), tree).written;
    }
    case Make::ShortTree:
        // The tree file ends at Strength's fourth copy, offset 32 + 101 = 133. Every third copy,
        // up to Luck's at 60 + 69 = 129, is loaded, while no fourth copy is, so the copies
        // disagree.
        return SavedGame(folder, {.treeSize = savegame::kAttributes.front().fourthCopy}).written;
    case Make::ValueOver99:
        // The eighth value, Luck's, is 120.
        return SavedGame(folder, {.values = {10, 20, 30, 40, 50, 60, 70, 120}}).written;
    case Make::JournalPending: {
        const SavedGame game(folder);
        return game.written && fixture::write(savegame::journalPathFor(game.vars), "torn");
    }
    case Make::TooShort:
        // kMinVarsLength is Luck's first offset plus one, 61. One byte fewer is 60, which ends
        // just before Luck's first copy.
        return SavedGame(folder, {.varsSize = savegame::kMinVarsLength - 1}).written;
    case Make::VarsFifo:
    case Make::TreeFifo: {
        const SavedGame game(folder);
        const QString path = how == Make::VarsFifo ? game.vars : game.tree;
        if (!game.written || !QFile::remove(path))
            return false;
        *skip = filekinds::make(filekinds::Fifo, path);
        return true;
    }
    case Make::VarsLinked: {
        const SavedGame game(folder);
        // savevars.dat becomes a link to a sound file in the same folder. The row must still call
        // it unreadable.
        return game.written && QFile::rename(game.vars, folder + QStringLiteral("/real.dat"))
               && QFile::link(QStringLiteral("real.dat"), game.vars);
    }
    }
    // Reached only by a value outside the enumerators.
    return false;
}

// Folders in the order the scan gave its rows, so whole listings compare in one QCOMPARE.
QStringList foldersOf(const QList<SavedGameRow> &rows)
{
    QStringList out;
    for (const SavedGameRow &row : rows)
        out << row.folder;
    return out;
}

} // namespace

// Lets Make serve as a QTest data column.
Q_DECLARE_METATYPE(Make)

class TestSavedGameScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void saysWhatIsWrongWithEachSavedGame_data();
    void saysWhatIsWrongWithEachSavedGame();
    void looksThreeLevelsDown();
    void followsLinksInsideTheFolderOnly();
    void passesOverLinksOfAnotherUser();
    void notesAFolderItMayNotRead();
    void readsOnlyTheBytesItShows();
    void stopsWhenCancelled();
    void failsOnAChosenFolderThatIsNotThere();
};

void TestSavedGameScan::saysWhatIsWrongWithEachSavedGame_data()
{
    QTest::addColumn<Make>("how");
    QTest::addColumn<uint>("problems");
    QTest::addColumn<bool>("hasValues");

    QTest::newRow("sound") << Make::Sound << 0u << true;
    QTest::newRow("names in capitals") << Make::CapitalNames << 0u << true;
    QTest::newRow("no tree file") << Make::NoTree << uint(SavedGameRow::NoTreeFile) << true;
    QTest::newRow("a tree copy differs") << Make::DisagreeingCopy << uint(SavedGameRow::CopiesDisagree) << true;
    QTest::newRow("tree ends before its copies") << Make::ShortTree << uint(SavedGameRow::CopiesDisagree) << true;
    QTest::newRow("value over 99") << Make::ValueOver99 << uint(SavedGameRow::ValueOver99) << true;
    QTest::newRow("interrupted save pending") << Make::JournalPending << uint(SavedGameRow::SavePending) << true;
    QTest::newRow("damaged: too short") << Make::TooShort << uint(SavedGameRow::VarsTooShort) << false;
    QTest::newRow("FIFO named savevars.dat") << Make::VarsFifo << uint(SavedGameRow::VarsUnreadable) << false;
    QTest::newRow("savevars.dat is a link") << Make::VarsLinked << uint(SavedGameRow::VarsUnreadable) << false;
    QTest::newRow("FIFO named savetree.dat") << Make::TreeFifo << uint(SavedGameRow::TreeUnreadable) << true;
}

void TestSavedGameScan::saysWhatIsWrongWithEachSavedGame()
{
    QFETCH(Make, how);
    QFETCH(uint, problems);
    QFETCH(bool, hasValues);
    QTemporaryDir tmp;
    QString skip;
    QVERIFY(make(how, tmp.filePath(QStringLiteral("slot1")), &skip));
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));

    FileResult opened;
    // `opened` tells whether the chosen folder itself could be opened, apart from any problem of a
    // row.
    const QList<SavedGameRow> rows = savegame::scanSavedGames(tmp.path(), &opened);
    QVERIFY(opened);
    QCOMPARE(rows.size(), 1);
    const SavedGameRow &row = rows.first();
    QCOMPARE(row.folder, QStringLiteral("slot1"));
    // The path lies in slot1 even when the files are named in capitals.
    QCOMPARE(QFileInfo(row.varsPath).absolutePath(), tmp.filePath(QStringLiteral("slot1")));
    QCOMPARE(row.problems, problems);
    // A file that cannot be read here is one that is not a regular file (a
    // link among them), which no error of the system's describes.
    QCOMPARE(row.error.sysError, 0);
    // Each case sets one problem bit, so a row with a problem has a note and exactly one key.
    QCOMPARE(row.note().isEmpty(), problems == 0);
    QCOMPARE(row.problemKeys().size(), problems == 0 ? 0 : 1);
    QCOMPARE(row.hasValues, hasValues);
    if (hasValues) {
        QCOMPARE(row.name, QStringLiteral("Aldric"));
        const QList<int> expected = how == Make::ValueOver99 ? QList<int>{10, 20, 30, 40, 50, 60, 70, 120}
                                                             : fixture::kAttributeValues;
        for (int i = 0; i < savegame::kAttributeCount; ++i)
            QCOMPARE(int(row.values[size_t(i)]), expected.at(i));
    }
    // Known whenever the variables file was there to look at.
    QCOMPARE(row.lastWritten.isValid(), !(problems & SavedGameRow::VarsUnreadable));
    if (row.lastWritten.isValid())
        QCOMPARE(row.lastWritten, QFileInfo(row.varsPath).lastModified());
}

void TestSavedGameScan::looksThreeLevelsDown()
{
    QTemporaryDir tmp;
    // "." is the chosen folder itself; a, a/b and a/b/c lie one to three levels below. a/b/c/d at
    // four levels and z/y/x/w/v at five are too deep, so only the first four are listed, in this
    // order.
    const QStringList folders = {QStringLiteral("."), QStringLiteral("a"), QStringLiteral("a/b"),
                                 QStringLiteral("a/b/c"), QStringLiteral("a/b/c/d"), QStringLiteral("z/y/x/w/v")};
    for (const QString &folder : folders)
        QVERIFY(SavedGame(tmp.filePath(folder)).written);
    // Other files and folders around them are passed over.
    QVERIFY(fixture::write(tmp.filePath(QStringLiteral("a/notes.txt")), "x"));
    // A folder named savevars.dat is no saved game.
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("empty/savevars.dat"))));

    const QList<SavedGameRow> rows = savegame::scanSavedGames(tmp.path());
    QCOMPARE(foldersOf(rows), folders.mid(0, 4));
}

void TestSavedGameScan::followsLinksInsideTheFolderOnly()
{
    QTemporaryDir tmp, outside;
    const QString root = tmp.filePath(QStringLiteral("saves"));
    QVERIFY(SavedGame(root + QStringLiteral("/slot1")).written);
    // Out of reach by depth, but reached through a link near the top.
    QVERIFY(SavedGame(root + QStringLiteral("/deep/er/still/further/slot2")).written);
    QVERIFY(SavedGame(outside.filePath(QStringLiteral("stranger"))).written);
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("beside"))).written);
    QVERIFY(QFile::link(root + QStringLiteral("/deep/er/still/further"), root + QStringLiteral("/shortcut")));
    // A link to a folder already listed, a loop back up, one out by an
    // absolute path and one out by "..", and one that leads nowhere.
    QVERIFY(QFile::link(QStringLiteral("slot1"), root + QStringLiteral("/alias")));
    // "up" leads back to the chosen folder, a loop the scan must not follow forever.
    QVERIFY(QFile::link(QStringLiteral(".."), root + QStringLiteral("/slot1/up")));
    // "out" leaves the chosen folder by an absolute path, and "sideways" by "..". Neither the
    // stranger nor beside is listed.
    QVERIFY(QFile::link(outside.path(), root + QStringLiteral("/out")));
    QVERIFY(QFile::link(QStringLiteral("../beside"), root + QStringLiteral("/sideways")));
    QVERIFY(QFile::link(QStringLiteral("nothing"), root + QStringLiteral("/dangling")));
    // A link to itself can never resolve.
    QVERIFY(QFile::link(QStringLiteral("self"), root + QStringLiteral("/self")));

    const QList<SavedGameRow> rows = savegame::scanSavedGames(root);
    // The row reached through the link is named by the link's path, not by its target's.
    QCOMPARE(foldersOf(rows), (QStringList{QStringLiteral("slot1"), QStringLiteral("shortcut/slot2")}));
    for (const SavedGameRow &row : rows)
        QCOMPARE(row.problems, 0u);
}

void TestSavedGameScan::passesOverLinksOfAnotherUser()
{
    // Changing a link's owner to another user needs root.
    if (::geteuid() != 0)
        QSKIP("only root can give a link to another user");
    QTemporaryDir tmp;
    const QString root = tmp.filePath(QStringLiteral("saves"));
    // Both games lie too deep to be found but through a link.
    QVERIFY(SavedGame(root + QStringLiteral("/deep/er/still/mine/slot1")).written);
    QVERIFY(SavedGame(root + QStringLiteral("/deep/er/still/theirs/slot2")).written);
    QVERIFY(QFile::link(QStringLiteral("deep/er/still/mine"), root + QStringLiteral("/mine")));
    QVERIFY(QFile::link(QStringLiteral("deep/er/still/theirs"), root + QStringLiteral("/theirs")));
    // A link that leads into a link of another user's is refused too.
    QVERIFY(QFile::link(QStringLiteral("theirs/slot2"), root + QStringLiteral("/via")));
    constexpr uid_t kStranger = 4242;
    // lchown changes the link itself, not the folder it leads to.
    QVERIFY(::lchown(native(root + QStringLiteral("/theirs")).constData(), kStranger, kStranger) == 0);

    const struct passwd *account = ::getpwuid(kStranger);
    // The stranger's account name when the system has one, otherwise its number; either is what
    // the message must show.
    const QString owner = account ? QString::fromLocal8Bit(account->pw_name) : QString::number(kStranger);

    // Both "theirs" and "via", which passes through theirs, are passed over.
    QCOMPARE(foldersOf(savegame::scanSavedGames(root)), QStringList{QStringLiteral("mine/slot1")});

    // Chosen through the user's own link, the folder is scanned; through the
    // stranger's, it is not opened, and the user is told whose link it is.
    QCOMPARE(foldersOf(savegame::scanSavedGames(root + QStringLiteral("/mine"))), QStringList{QStringLiteral("slot1")});
    for (const QString &chosen : {root + QStringLiteral("/theirs"), root + QStringLiteral("/via")}) {
        savegame::SavedGameScan scan(chosen);
        bool rowGiven = false;
        // A refused folder makes run return false before any row is given.
        QVERIFY(!scan.run([&rowGiven](const SavedGameRow &) { rowGiven = true; }));
        QVERIFY(!rowGiven);
        QCOMPARE(scan.failure().sysError, ELOOP);
        QCOMPARE(scan.failure().cause, FileCause::AccessDenied);
        const QString told = fileErrorText(scan.failure());
        // The root's canonical path is used because the temporary folder may itself lie behind a
        // link.
        QVERIFY2(told.contains(QFileInfo(root).canonicalFilePath() + QStringLiteral("/theirs")), qPrintable(told));
        QVERIFY2(told.contains(owner), qPrintable(told));
    }
}

void TestSavedGameScan::notesAFolderItMayNotRead()
{
    QTemporaryDir tmp;
    // The temporary folder is opened to other users so that a child running as kNobody can enter
    // it.
    QVERIFY(::chmod(native(tmp.path()).constData(), 0755) == 0);
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("open"))).written);
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("shut/slot"))).written);
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("unreadable tree"))).written);
    // With no rights at all, neither the "shut" folder nor the game inside it can be read.
    QVERIFY(::chmod(native(tmp.filePath(QStringLiteral("shut"))).constData(), 0) == 0);
    QVERIFY(::chmod(native(tmp.filePath(QStringLiteral("unreadable tree/savetree.dat"))).constData(), 0) == 0);

    // Root reads every folder: the scan then runs in a child that has given
    // up root's rights, and tells its rows through a pipe.
    QByteArray told;
    if (::geteuid() != 0) {
        for (const SavedGameRow &row : savegame::scanSavedGames(tmp.path()))
            told += row.folder.toUtf8() + ':' + QByteArray::number(row.problems) + ':' + QByteArray::number(row.error.sysError) + '\n';
    } else {
        int pipeFds[2];
        QVERIFY(::pipe(pipeFds) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            constexpr id_t kNobody = 65534;
            // Supplementary groups and the group are dropped before the user. Once setresuid has
            // given up root, the process can no longer change its groups.
            if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0
                || ::setresuid(kNobody, kNobody, kNobody) != 0)
                ::_exit(3);
            QByteArray out;
            for (const SavedGameRow &row : savegame::scanSavedGames(tmp.path()))
                out += row.folder.toUtf8() + ':' + QByteArray::number(row.problems) + ':' + QByteArray::number(row.error.sysError) + '\n';
            const bool written = ::write(pipeFds[1], out.constData(), size_t(out.size())) == out.size();
            ::_exit(written ? 0 : 4);
        }
        ::close(pipeFds[1]);
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            told.append(buffer, n);
        ::close(pipeFds[0]);
        int status = 0;
        QVERIFY(::waitpid(child, &status, 0) == child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
            QSKIP("cannot give up root's rights here: no child with dropped privileges");
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // "open" is clean. "shut" is noted with EACCES and its slot inside is not listed. The game
    // with an unreadable tree keeps its row, with TreeUnreadable and EACCES.
    QCOMPARE(told, QByteArray("open:0:0\n"
                              "shut:" + QByteArray::number(SavedGameRow::FolderUnreadable) + ':' + QByteArray::number(EACCES) + "\n"
                              "unreadable tree:" + QByteArray::number(SavedGameRow::TreeUnreadable) + ':' + QByteArray::number(EACCES) + '\n'));

    SavedGameRow shut;
    shut.problems = SavedGameRow::FolderUnreadable;
    shut.error = FileResult::fromErrno(EACCES, QStringLiteral("shut"));
    // A folder that could not be read is a row but not a saved game.
    QVERIFY(!shut.isSavedGame());
    QCOMPARE(shut.note(), QStringLiteral("this folder cannot be read (%1)").arg(qt_error_string(EACCES)));
}

void TestSavedGameScan::readsOnlyTheBytesItShows()
{
    QTemporaryDir tmp;
    // Large files, and a sparse one far larger than any memory: only the
    // name and the copies are read from each.
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("large")), {.varsSize = 300000, .treeSize = 2000000}).written);
    const SavedGame sparse(tmp.filePath(QStringLiteral("sparse")));
    QVERIFY(sparse.written);
    // The variables file becomes sparse at 2^40 bytes, which cannot be read whole.
    QVERIFY(::truncate(native(sparse.vars).constData(), off_t(1) << 40) == 0);
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("no tree")), {.treeSize = -1}).written);

    savegame::SavedGameScan scan(tmp.path());
    QList<SavedGameRow> rows;
    QVERIFY(scan.run([&rows](const SavedGameRow &row) { rows.append(row); }));
    QCOMPARE(rows.size(), 3);
    // Each game with a tree costs the variables bytes up to kVarsCopiesEnd, plus the tree bytes
    // from the first third copy, offset 101, to kTreeCopiesEnd.
    const qint64 both = savegame::kVarsCopiesEnd + savegame::kTreeCopiesEnd - savegame::kAttributes.front().thirdCopy;
    QCOMPARE(rows.at(0).bytesRead, both);
    // The rows come as large, no tree, sparse. The second row, with no tree file, reads only its
    // variables bytes.
    QCOMPARE(rows.at(1).bytesRead, savegame::kVarsCopiesEnd);
    QCOMPARE(rows.at(2).bytesRead, both);
    QVERIFY(both <= savegame::kMaxBytesPerSavedGame);
    // The scan's total is the sum over its three rows.
    QCOMPARE(scan.bytesRead(), 2 * both + savegame::kVarsCopiesEnd);
    QCOMPARE(rows.at(2).name, QStringLiteral("Aldric"));
}

void TestSavedGameScan::stopsWhenCancelled()
{
    QTemporaryDir tmp;
    for (int i = 0; i < 5; ++i)
        QVERIFY(SavedGame(tmp.filePath(QStringLiteral("slot%1").arg(i))).written);
    // The callback sets the flag on the second row. The scan gives no third row, and run still
    // returns true.
    std::atomic_bool cancel = false;
    QStringList seen;
    savegame::SavedGameScan scan(tmp.path());
    QVERIFY(scan.run(
        [&](const SavedGameRow &row) {
            seen << row.folder;
            cancel = seen.size() == 2;
        },
        &cancel));
    QCOMPARE(seen, (QStringList{QStringLiteral("slot0"), QStringLiteral("slot1")}));
}

void TestSavedGameScan::failsOnAChosenFolderThatIsNotThere()
{
    QTemporaryDir tmp;
    QVERIFY(fixture::write(tmp.filePath(QStringLiteral("file")), "x"));
    // A missing folder gives ENOENT, and a regular file chosen as a folder gives ENOTDIR. Either
    // way no rows are given.
    for (const auto &[name, error] : {std::pair{"missing", ENOENT}, std::pair{"file", ENOTDIR}}) {
        FileResult got;
        const QList<SavedGameRow> rows = savegame::scanSavedGames(tmp.filePath(QLatin1String(name)), &got);
        QVERIFY(!got);
        QCOMPARE(got.sysError, error);
        QVERIFY(rows.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestSavedGameScan)
#include "tst_savedgamescan.moc"
