// Backups of saved games: made before a save changes one, put back byte for
// byte, never twice for the same bytes, pruned to the newest N, asked about
// when they cannot be made, and kept in a working folder whatever the saved
// game's path holds; holes kept both ways; and a store that others can
// change, or that holds planted or damaged files, never makes the program
// restore, overwrite or remove what is not its own backup.
#include "savegame/savedgamerecord.h"
#include "savegame/backupstore.h"
#include "savegame/filenames.h"
#include "savegame/karvatheditdoc.h"
#include "savegame/messages.h"

#include "framework/sysio.h"

#include "testsupport.h"
#include "testsupport/faults.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace savegame;

namespace {

using fixture::kAttributeValues;
using fixture::SavedGame;

// The eight attribute values every test document is given to write when it saves, so that a save
// always changes the variables file's bytes.
const QList<int> kNew = {11, 21, 31, 41, 51, 61, 71, 81};

// Keeps the list's own order; the store lists newest first, so the tests compare against lists
// such as {"2", "1"}.
QStringList ids(const QList<backups::Info> &list)
{
    QStringList out;
    for (const backups::Info &info : list)
        out.append(info.id);
    return out;
}

// Uses lstat, so a symbolic link reports on itself and not on its target. If the call fails the
// zeroed struct comes back, with st_ino and st_mode both 0.
struct stat statOf(const QString &path)
{
    struct stat st = {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Bytes of the disk a file takes.
qint64 allocated(const QString &path)
{
    // POSIX counts st_blocks in 512-byte units whatever the file system's block size. A file with
    // holes therefore shows fewer bytes here than its length.
    return qint64(statOf(path).st_blocks) * 512;
}

// A variables file of `size` bytes whose first 70,000 bytes and 64 KiB from
// `island` on hold data; the rest, its end included, is holes.
QByteArray writeSparse(const QString &path, qint64 size, qint64 island)
{
    // The head is a real variables file of 70,000 bytes. The middle is 64 KiB of pattern bytes,
    // written with pwrite at `island` without touching the bytes between.
    const QByteArray head = fixture::variables(70000, "Aldric", kAttributeValues);
    const QByteArray middle = fixture::pattern(1 << 16, 7);
    // Any failing step returns an empty array, which the caller treats as failure. ftruncate then
    // extends the file to `size`, leaving a hole at its end.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, head.constData(), size_t(head.size())) != head.size()
        || ::pwrite(fd, middle.constData(), size_t(middle.size()), island) != middle.size()
        || ::ftruncate(fd, size) != 0)
        return {};
    ::close(fd);
    // The same bytes built in memory, with zeros wherever the file has a hole. For size 32 MiB and
    // island 16 MiB, bytes 0 to 69,999 hold the head, 16 MiB to 16 MiB + 65,535 hold the pattern,
    // and the rest are zeros.
    QByteArray whole(size, '\0');
    whole.replace(0, head.size(), head);
    whole.replace(island, middle.size(), middle);
    return whole;
}

// Makes `path` and the folders above it, private to the user.
bool makePrivateFolders(const QString &path)
{
    // Walks each prefix that ends before a '/'. The search starts at index 1 so that the leading
    // root slash never gives an empty prefix. For "/a/b" it makes "/a" and then "/a/b".
    const QByteArray native = QFile::encodeName(path);
    for (qsizetype slash = native.indexOf('/', 1); ; slash = native.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? native : native.left(slash);
        // A folder that already exists is accepted and keeps its own mode. New folders get 0700,
        // less anything the umask clears.
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            return true;
    }
}

// A backup of `game` as the program wrote backups before it kept holes: one
// SHA-256 over the variables bytes, and one over every byte before it.
QByteArray firstFormatBackup(const SavedGame &game)
{
    // The header is serialised with the Qt 6.0 stream format, in this order: format number 1, the
    // time, both paths, both lengths, the name, eight value bytes, and the tree file's first 512
    // bytes.
    QByteArray header;
    QDataStream s(&header, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s << quint32(1) << QDateTime::currentMSecsSinceEpoch() << QFile::encodeName(game.vars) << QFile::encodeName(game.tree)
      << qint64(game.varsBytes.size()) << qint64(game.treeBytes.size()) << QByteArray("Aldric")
      << QByteArray("\x0a\x14\x1e\x28\x32\x3c\x46\x50", 8) << game.treeBytes.left(512);
    // The layout is "KVBACKUP", a zero byte, the header's length in three bytes (high byte first),
    // the header, then the variables bytes. A length of 0x0102AB is written as 0x01, 0x02, 0xAB,
    // and only the low 24 bits fit.
    QByteArray file = QByteArray("KVBACKUP") + char(0) + char(header.size() >> 16) + char(header.size() >> 8)
                      + char(header.size()) + header + game.varsBytes;
    file += QCryptographicHash::hash(game.varsBytes, QCryptographicHash::Sha256);
    // This second hash covers the magic, length, header, variables bytes and the first hash, so it
    // checks every byte before it.
    file += QCryptographicHash::hash(file, QCryptographicHash::Sha256);
    return file;
}

} // namespace

// QTest runs each private slot as a test. A slot ending in _data supplies the rows that its
// namesake runs once each.
class TestBackupStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void backupThenRestoreGivesBothFilesBack_data();
    void backupThenRestoreGivesBothFilesBack();
    void restoreTakesAnyBackupAndKeepsWhatWasThere();
    void recordsWhatAListShows();
    void onlyFirstSaveAfterEachLoadBacksUp();
    void keepsWhatAnotherProgramWroteBeforeOverwritingIt();
    void saveAsBacksUpWhatItReplaces_data();
    void saveAsBacksUpWhatItReplaces();
    void sameBytesMakeNoNewBackup_data();
    void sameBytesMakeNoNewBackup();
    void twentyFirstBackupRemovesTheOldest();
    void backupsOffWritesNone();
    void failureAsksAndNoWritesNothing_data();
    void failureAsksAndNoWritesNothing();
    void everyFailingCallLeavesWholeBackupsOrNone();
    void folderNamesAreReadableAndDistinct_data();
    void folderNamesAreReadableAndDistinct();
    void oddFolderNamesGetWorkingBackupFolders_data();
    void oddFolderNamesGetWorkingBackupFolders();
    void rootFollowsXdgStateHome_data();
    void rootFollowsXdgStateHome();
    void leftoverTemporaryFileIsRemoved();
    void damagedOrPlantedBackupIsListedAndNeverRestored_data();
    void damagedOrPlantedBackupIsListedAndNeverRestored();
    void idsEndAtTheHighestWithoutOverwriting_data();
    void idsEndAtTheHighestWithoutOverwriting();
    void keepingTheNewestRemovesOnlyItsOwnBackups();
    void storeFolderOthersCanChangeIsRefused_data();
    void storeFolderOthersCanChangeIsRefused();
    void sparseFileKeepsItsHolesBothWays();
    void backupsOfTheFirstFormatAreRestored();
    void headerListingLeavesTheVariablesBytesToTheWholeCheck_data();
    void headerListingLeavesTheVariablesBytesToTheWholeCheck();

private:
    QString gameFolder(const QString &name) const { return m_dir->filePath(QStringLiteral("games/") + name); }
    // The same path that init makes the program use, because XDG_STATE_HOME points at m_dir/state
    // and the store root lies under it at karvath-edit/backups.
    QByteArray root() const { return QFile::encodeName(m_dir->filePath(QStringLiteral("state/karvath-edit/backups"))); }
    // Each call makes a fresh Store. A failing list gives an empty list, so to these tests a
    // refused store and a store with no backups look alike.
    QList<backups::Info> listOf(const QString &vars) const
    {
        QList<backups::Info> out;
        const FileResult r = backups::Store(root()).list(vars, &out);
        return r ? out : QList<backups::Info>{};
    }
    // The path of backup `id` in the folder the store gives this saved game, whether or not such a
    // file exists.
    QString backupFile(const QString &vars, qint64 id) const
    {
        return QFile::decodeName(backups::Store(root()).folderFor(vars)) + QStringLiteral("/%1.kvbackup").arg(id);
    }

    // Replaced in each init, which destroys the previous test's folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBackupStore::initTestCase()
{
    // Test mode makes QStandardPaths use test locations, so no test touches the user's real
    // folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestBackupStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // All backups of this test go under its temporary folder. cleanup unsets the variable again.
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("state"))));
}

void TestBackupStore::cleanup()
{
    // Clears any fault injector a test set, even one that returned early from a failed check, so
    // that it cannot reach the next test.
    sysio::setInjector({});
    qunsetenv("XDG_STATE_HOME");
}

void TestBackupStore::backupThenRestoreGivesBothFilesBack_data()
{
    // 70,000 needs more than 16 bits for the variables length. A 300-byte tree is shorter than the
    // 512-byte block a backup keeps. -1 means no tree file at all.
    QTest::addColumn<int>("varsSize");
    QTest::addColumn<int>("treeSize");
    QTest::newRow("usual sizes") << 3000 << 10000;
    QTest::newRow("variables file past 65,535 bytes") << 70000 << 10000;
    QTest::newRow("tree file shorter than its block") << 3000 << 300;
    QTest::newRow("no tree file") << 3000 << -1;
}

void TestBackupStore::backupThenRestoreGivesBothFilesBack()
{
    QFETCH(int, varsSize);
    QFETCH(int, treeSize);
    const SavedGame game(gameFolder(QStringLiteral("hero")), {.varsSize = varsSize, .treeSize = treeSize});
    {
        // Scoped so that the editor is gone before the restorer loads; while it lives it holds the
        // tree file.
        CommittingDocument editor(kNew, backups::kDefaultKept);
        QVERIFY(editor.openAndSave(game.vars));
        QVERIFY(editor.host.boxes.isEmpty());
    }
    // The save must have changed the file, or the restore below would prove nothing.
    QVERIFY(fixture::read(game.vars) != game.varsBytes);
    // The game writes past the block meanwhile: a restore leaves that alone.
    QByteArray treeNow = fixture::read(game.tree);
    // Only a tree longer than 1000 bytes has offset 900. That offset lies past the 512-byte block,
    // where the restore must leave the game's bytes alone.
    if (treeSize > 1000) {
        treeNow.replace(900, 4, "GAME");
        fixture::write(game.tree, treeNow);
    }

    // As the command-line tool will: a fresh load, then the restore.
    CommittingDocument restorer(kNew, backups::kDefaultKept);
    QVERIFY(restorer.doc.OpenDocumentFile(game.vars));
    QVERIFY(restorer.doc.RestoreBackup());
    QVERIFY2(restorer.host.boxes.isEmpty(), qPrintable(restorer.host.texts().join('\n')));
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    if (treeSize >= 0) {
        // The backup's block followed by whatever the tree holds now past 512 bytes. With 10,000
        // bytes, bytes 0 to 511 come back and bytes 900 to 903 stay "GAME". With 300 bytes,
        // left(512) is the whole file and mid(512) is empty.
        const QByteArray expected = game.treeBytes.left(512) + treeNow.mid(512);
        QCOMPARE(fixture::read(game.tree), expected);
    }
    // The restore must not post the form's commit message, since committed fields would overwrite
    // the restored bytes.
    for (const FakeView::Message &m : restorer.view.messages)
        QVERIFY(m.id != WM_COMMIT_FIELDS);  // the form's fields do not overwrite the backup
    // The document reloads from the restored file, so its record shows the fixture's value and not
    // kNew's.
    QCOMPARE(restorer.doc.Record().value(kAttributes[0]), uint8_t(kAttributeValues[0]));
    // Nothing of the backups lands in the game's own folder.
    QStringList expected{QStringLiteral("savevars.dat")};
    if (treeSize >= 0)
        expected.prepend(QStringLiteral("savetree.dat"));
    // entryList sorts by name, so savetree.dat comes before savevars.dat. That is why the tree
    // file is prepended.
    QCOMPARE(QDir(game.dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), expected);
}

void TestBackupStore::restoreTakesAnyBackupAndKeepsWhatWasThere()
{
    const SavedGame game(gameFolder(QStringLiteral("hero")));
    CommittingDocument editor(kNew, backups::kDefaultKept);
    QVERIFY(editor.openAndSave(game.vars));
    const QByteArray savedVars = fixture::read(game.vars), savedTree = fixture::read(game.tree);

    // Restoring backup 1 first backs up the bytes it replaces, and those bytes become backup 2.
    QVERIFY(editor.doc.RestoreBackup(QStringLiteral("1")));
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    QCOMPARE(fixture::read(game.tree), game.treeBytes);
    // What was there before the restore became backup 2, and comes back too.
    QCOMPARE(ids(listOf(game.vars)), (QStringList{"2", "1"}));
    QVERIFY(editor.doc.RestoreBackup(QStringLiteral("2")));
    QCOMPARE(fixture::read(game.vars), savedVars);
    QCOMPARE(fixture::read(game.tree), savedTree);
    // Each restore adds one backup of what it replaced, so there are now three.
    QCOMPARE(ids(listOf(game.vars)), (QStringList{"3", "2", "1"}));
    QVERIFY(editor.host.boxes.isEmpty());

    // An id that does not exist: the user is told, nothing changes.
    QVERIFY(!editor.doc.RestoreBackup(QStringLiteral("9")));
    QCOMPARE(editor.host.boxes.size(), 1);
    QVERIFY2(editor.host.boxes[0].text.endsWith(QStringLiteral("/9.kvbackup was not found.")),
             qPrintable(editor.host.boxes[0].text));
    QCOMPARE(fixture::read(game.vars), savedVars);
    // The document still holds the values it saved, since the failed restore loaded nothing.
    QCOMPARE(editor.doc.Record().value(kAttributes[0]), uint8_t(kNew[0]));
}

void TestBackupStore::recordsWhatAListShows()
{
    const SavedGame game(gameFolder(QStringLiteral("hero")));
    // Taken before the save so that the recorded time can be bounded on both sides.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    CommittingDocument editor(kNew, backups::kDefaultKept);
    QVERIFY(editor.openAndSave(game.vars));
    const QList<backups::Info> list = listOf(game.vars);
    QCOMPARE(list.size(), 1);
    const backups::Info &info = list.first();
    QCOMPARE(info.id, QStringLiteral("1"));
    QVERIFY(info.time.toMSecsSinceEpoch() >= before && info.time <= QDateTime::currentDateTimeUtc());
    // Paths are recorded canonical and as raw bytes, not as the path the document was given.
    QCOMPARE(info.varsPath, QFile::encodeName(QFileInfo(game.vars).canonicalFilePath()));
    QCOMPARE(info.treePath, QFile::encodeName(QFileInfo(game.tree).canonicalFilePath()));
    // The fixture's default sizes: 3000 bytes of variables and 10,000 of tree.
    QCOMPARE(info.varsLength, 3000);
    QCOMPARE(info.treeLength, 10000);
    QCOMPARE(decodeName(info.name), QStringLiteral("Aldric"));
    for (int row = 0; row < kAttributeCount; ++row)
        QCOMPARE(int(info.values[size_t(row)]), kAttributeValues[row]);
}

void TestBackupStore::onlyFirstSaveAfterEachLoadBacksUp()
{
    const SavedGame game(gameFolder(QStringLiteral("hero")));
    {
        // Closed before the next load: it holds the tree file while it lives.
        CommittingDocument editor(kNew, backups::kDefaultKept);
        QVERIFY(editor.openAndSave(game.vars));
        // Different values, so this second save really changes the file. Yet it makes no backup,
        // since one was already made after this load.
        editor.commitValues = {1, 2, 3, 4, 5, 6, 7, 8};
        QVERIFY(editor.doc.DoFileSave());
        QCOMPARE(ids(listOf(game.vars)), QStringList{"1"});
    }

    // Loading again starts over: what the last save wrote is kept now.
    const QByteArray lastSaved = fixture::read(game.vars);
    CommittingDocument again(kNew, backups::kDefaultKept);
    QVERIFY(again.openAndSave(game.vars));
    QCOMPARE(ids(listOf(game.vars)), (QStringList{"2", "1"}));
    backups::Backup newest;
    // An empty id reads the newest backup.
    QVERIFY(backups::Store(root()).read(game.vars, QString(), &newest));
    QCOMPARE(newest.id, QStringLiteral("2"));
    QCOMPARE(newest.vars, lastSaved);
}

void TestBackupStore::keepsWhatAnotherProgramWroteBeforeOverwritingIt()
{
    const SavedGame game(gameFolder(QStringLiteral("hero")));
    CommittingDocument editor(kNew, backups::kDefaultKept);
    QVERIFY(editor.openAndSave(game.vars));
    const QByteArray byGame = fixture::variables(3000, "Aldric", {90, 91, 92, 93, 94, 95, 96, 97});
    // Waits so that the game's write gets a modification time different from the one seen at load,
    // and the document notices the change.
    QTest::qWait(10);  // a new modification time
    fixture::write(game.vars, byGame);

    // Yes answers the question about the outside change, so the save goes ahead.
    editor.host.answers = {AppHost::IDYES};
    QVERIFY(editor.doc.DoFileSave());
    QCOMPARE(editor.host.boxes.size(), 1);  // the question about the other program's change
    backups::Backup newest;
    QVERIFY(backups::Store(root()).read(game.vars, QString(), &newest));
    // The backup made before overwriting holds the game's bytes, not the bytes this editor loaded
    // or saved.
    QCOMPARE(newest.id, QStringLiteral("2"));
    QCOMPARE(newest.vars, byGame);
}

void TestBackupStore::saveAsBacksUpWhatItReplaces_data()
{
    // Each row gives the target path under games/ and the expected backup of each file.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("there");    // what the target holds before; null: nothing
    QTest::addColumn<bool>("withTree");       // the target has a tree file beside it
    QTest::addColumn<bool>("untitled");       // nothing loaded: the empty document is saved
    QTest::addColumn<bool>("loadedBackedUp");
    QTest::addColumn<bool>("targetBackedUp");
    const QByteArray other = fixture::variables(3000, "Brenna", {1, 2, 3, 4, 5, 6, 7, 8}, 9);
    // Beside the loaded file the tree block goes into the loaded tree file.
    QTest::newRow("same folder, other name") << "hero/copy.dat" << QByteArray() << false << false << true << false;
    // A new file in another folder replaces nothing, so no backup is made.
    QTest::newRow("other folder") << "elsewhere/savevars.dat" << QByteArray() << false << false << false << false;
    // A file the save replaces is kept as well, every time.
    QTest::newRow("another saved game") << "other/savevars.dat" << other << true << false << false << true;
    QTest::newRow("another file in the same folder") << "hero/copy.dat" << other << false << false << true << true;
    // An empty window never replaces a file that holds data.
    QTest::newRow("Untitled over a saved game is refused") << "other/savevars.dat" << other << true << true << false << false;
    // Five bytes cannot be a saved game, so the save replaces them without a backup.
    QTest::newRow("a file too short to be a saved game")
        << "elsewhere/notes.txt" << QByteArray("notes") << false << false << false << false;
}

void TestBackupStore::saveAsBacksUpWhatItReplaces()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, there);
    QFETCH(bool, withTree);
    QFETCH(bool, untitled);
    QFETCH(bool, loadedBackedUp);
    QFETCH(bool, targetBackedUp);
    const SavedGame game(gameFolder(QStringLiteral("hero")));
    QVERIFY(QDir().mkpath(gameFolder(QStringLiteral("elsewhere"))));
    const QString targetPath = gameFolder(target);
    const QByteArray otherTree = fixture::tree(700, {1, 2, 3, 4, 5, 6, 7, 8}, 9);
    if (!there.isNull()) {
        QVERIFY(QDir().mkpath(QFileInfo(targetPath).absolutePath()));
        QVERIFY(fixture::write(targetPath, there));
        if (withTree)
            QVERIFY(fixture::write(QFileInfo(targetPath).dir().filePath(QStringLiteral("savetree.dat")), otherTree));
    }
    {
        CommittingDocument editor(kNew, backups::kDefaultKept);
        // Untitled rows load nothing and save the empty document.
        QVERIFY(untitled || editor.doc.OpenDocumentFile(game.vars));
        // The path the Save As dialog returns, since DoSave with an empty path asks for one.
        editor.host.saveAsAnswers = {targetPath};
        editor.host.answers = {AppHost::IDYES};  // another saved game's: save anyway
        // Only the untitled row fails: there an empty window would replace a saved game.
        QCOMPARE(editor.doc.DoSave(QString()), !untitled);
    }
    if (untitled)
        QCOMPARE(fixture::read(targetPath), there);
    QCOMPARE(listOf(game.vars).size(), loadedBackedUp ? 1 : 0);
    QCOMPARE(listOf(targetPath).size(), targetBackedUp ? 1 : 0);
    if (loadedBackedUp) {
        backups::Backup backup;
        QVERIFY(backups::Store(root()).read(game.vars, QString(), &backup));
        QCOMPARE(backup.vars, game.varsBytes);
        QCOMPARE(backup.treeHead, game.treeBytes.left(512));
    }
    if (targetBackedUp) {
        backups::Backup backup;
        QVERIFY(backups::Store(root()).read(targetPath, QString(), &backup));
        QCOMPARE(backup.vars, there);
        // A target with its own tree keeps that tree's block. copy.dat in hero/ shares the loaded
        // game's savetree.dat, so its block comes from there.
        QCOMPARE(backup.treeHead, withTree ? otherTree.left(512) : game.treeBytes.left(512));
        QVERIFY(fixture::read(targetPath) != there);
        // ... and it is put back whole.
        CommittingDocument restorer(kNew, backups::kDefaultKept);
        QVERIFY(restorer.doc.OpenDocumentFile(targetPath));
        QVERIFY(restorer.doc.RestoreBackup());
        QCOMPARE(fixture::read(targetPath), there);
    }
}

void TestBackupStore::sameBytesMakeNoNewBackup_data()
{
    // Each row names a change made between two direct `make` calls, and whether the second call
    // makes a backup.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("newBackup");
    QTest::newRow("nothing") << "nothing" << false;
    QTest::newRow("a variables byte past 65,535") << "vars tail" << true;
    QTest::newRow("variables file one byte longer") << "vars length" << true;
    QTest::newRow("a tree byte in its block") << "tree block" << true;
    QTest::newRow("a tree byte past its block") << "tree tail" << false;
    QTest::newRow("tree file gone") << "no tree" << true;
}

void TestBackupStore::sameBytesMakeNoNewBackup()
{
    QFETCH(QString, change);
    QFETCH(bool, newBackup);
    // 70,000 bytes, so offset 69,000 lies past 65,535.
    const SavedGame game(gameFolder(QStringLiteral("hero")), {.varsSize = 70000});
    backups::Store store(root());
    bool made = false;
    // The out-parameter says whether a file was written. A call that makes none still succeeds.
    QVERIFY(store.make(game.vars, game.tree, 20, &made));
    QVERIFY(made);

    QString tree = game.tree;
    QByteArray vars = game.varsBytes, treeBytes = game.treeBytes;
    if (change == "vars tail")
        vars[69000] = char(vars[69000] ^ 1);
    else if (change == "vars length")
        vars.append('x');
    else if (change == "tree block")
        treeBytes[511] = char(treeBytes[511] ^ 1);
    else if (change == "tree tail")
        treeBytes[512] = char(treeBytes[512] ^ 1);
    else if (change == "no tree")
        tree.clear();
    fixture::write(game.vars, vars);
    fixture::write(game.tree, treeBytes);

    QVERIFY(store.make(game.vars, tree, 20, &made));
    // A new backup is made only when the kept bytes differ from the newest backup's. A tree byte
    // at offset 512 lies outside the kept block, so it makes none; a byte at 511 does.
    QCOMPARE(made, newBackup);
    QCOMPARE(listOf(game.vars).size(), newBackup ? 2 : 1);
}

void TestBackupStore::twentyFirstBackupRemovesTheOldest()
{
    const SavedGame game(gameFolder(QStringLiteral("hero")));
    backups::Store store(root());
    for (int n = 1; n <= 21; ++n) {
        // Each backup gets a different first value, so none is skipped as a duplicate.
        fixture::write(game.vars, fixture::variables(3000, "Aldric", {n}));
        QVERIFY(store.make(game.vars, game.tree, backups::kDefaultKept));
    }
    QStringList expected;
    // After 21 backups with 20 kept, ids 21 down to 2 remain, and 1 is gone.
    for (int n = 21; n >= 2; --n)
        expected.append(QString::number(n));
    QCOMPARE(ids(listOf(game.vars)), expected);
    backups::Backup oldest;
    QVERIFY(store.read(game.vars, QStringLiteral("2"), &oldest));
    QCOMPARE(int(oldest.values[0]), 2);
    // Exactly 20 files, hidden ones included, so no temporary file stays behind either.
    QCOMPARE(QDir(QFile::decodeName(store.folderFor(game.vars))).entryList(QDir::Files | QDir::Hidden).size(), 20);

    // A smaller count takes effect with the next backup.
    fixture::write(game.vars, fixture::variables(3000, "Aldric", {22}));
    // A keep count of 3 prunes down to three at once, leaving 22, 21 and 20.
    QVERIFY(store.make(game.vars, game.tree, 3));
    QCOMPARE(ids(listOf(game.vars)), (QStringList{"22", "21", "20"}));
}

void TestBackupStore::backupsOffWritesNone()
{
    const SavedGame game(gameFolder(QStringLiteral("hero")));
    {
        // No keep count is given, so this document makes no backups.
        CommittingDocument editor(kNew);
        QVERIFY(editor.openAndSave(game.vars));
        QVERIFY(editor.doc.DoFileSave());
        QVERIFY(editor.host.boxes.isEmpty());
        // Only the notes of the saves were there while they ran.
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("state/karvath-edit/backups"))));
        QCOMPARE(fixture::savesUnderWay(), QStringList());
    }

    // A restore then keeps no copy of what it replaces either.
    QVERIFY(fixture::write(game.vars, game.varsBytes) && fixture::write(game.tree, game.treeBytes));
    // A backup made through the store directly, so that the restore below has something to
    // restore.
    QVERIFY(backups::Store(root()).make(game.vars, game.tree, 20));
    CommittingDocument restorer(kNew);
    QVERIFY(restorer.openAndSave(game.vars));
    QVERIFY2(restorer.doc.RestoreBackup(), qPrintable(restorer.host.texts().join('\n')));
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    // Still one: with backups off, the restore made no backup of what it replaced.
    QCOMPARE(listOf(game.vars).size(), 1);
}

void TestBackupStore::failureAsksAndNoWritesNothing_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("answer");
    // Each cause runs once with a No answer and once with a Yes answer.
    for (const char *cause : {"folder blocked by a file", "disk full"}) {
        QTest::newRow((QByteArray(cause) + ", No").constData()) << cause << int(AppHost::IDNO);
        QTest::newRow((QByteArray(cause) + ", Yes").constData()) << cause << int(AppHost::IDYES);
    }
}

void TestBackupStore::failureAsksAndNoWritesNothing()
{
    QFETCH(QString, cause);
    QFETCH(int, answer);
    const SavedGame game(gameFolder(QStringLiteral("hero")));
    QString error;
    if (cause == "folder blocked by a file") {
        // A regular file where the state folder belongs, so the store's folders cannot be made.
        const QString blocker = m_dir->filePath(QStringLiteral("state"));
        QVERIFY(fixture::write(blocker, "not a folder"));
        // The message names the first path that cannot be made, the karvath-edit folder inside the
        // blocking file.
        error = fileErrorText(FileCause::BadPath, blocker + QStringLiteral("/karvath-edit"));
    } else {
        // No room for the backup's file.
        sysio::setInjector([](sysio::Op op, const char *path) {
            return op == sysio::Op::Open && path && QByteArray(path).startsWith(savegame::kBackupTempPrefix) ? ENOSPC : 0;
        });
        const QString folder = QFile::decodeName(backups::Store(root()).folderFor(game.vars));
        // The message names the backup file being made, 1.kvbackup, not the temporary file that
        // failed.
        error = fileErrorText(FileCause::DiskFull, folder + QStringLiteral("/1.kvbackup"));
    }

    CommittingDocument editor(kNew, backups::kDefaultKept);
    QVERIFY(editor.doc.OpenDocumentFile(game.vars));
    // A No must leave the same file in place, not a copy with equal bytes; the inode shows which.
    const ino_t inode = statOf(game.vars).st_ino;
    editor.host.answers = {answer};
    const bool saved = editor.doc.DoFileSave();
    // Cleared before the checks, so only the save ran under the injected failure.
    sysio::setInjector({});

    QCOMPARE(editor.host.boxes.size(), 1);
    const FakeHost::Box box = editor.host.boxes.first();
    QCOMPARE(box.text, QStringLiteral("A backup of %1 could not be made.\n%2\nSave anyway?").arg(game.vars, error));
    QCOMPARE(box.buttons, AppHost::YesNo);
    // No is the default answer to the question.
    QCOMPARE(box.defaultAnswer, AppHost::IDNO);
    QCOMPARE(saved, answer == AppHost::IDYES);
    if (answer == AppHost::IDNO) {
        QCOMPARE(fixture::read(game.vars), game.varsBytes);
        QCOMPARE(fixture::read(game.tree), game.treeBytes);
        // After No both files keep their bytes, and the variables file keeps its inode.
        QCOMPARE(statOf(game.vars).st_ino, inode);
    } else {
        QCOMPARE(editor.doc.Record().value(kAttributes[0]), uint8_t(kNew[0]));
        // After Yes the file holds the saved value, read straight from its bytes.
        QCOMPARE(fixture::copyIn(fixture::read(game.vars), 0, 0), kNew[0]);
    }
    QCOMPARE(listOf(game.vars).size(), 0);
    // Only the two game files are in the game's folder: no temporary file and no backup.
    QVERIFY(QDir(game.dir).entryList(QDir::Files | QDir::Hidden).size() == 2);

    // After No the next save tries again; Yes was the answer for this load.
    if (cause == "folder blocked by a file") {
        editor.host.boxes.clear();
        editor.host.answers = {AppHost::IDNO};
        QCOMPARE(editor.doc.DoFileSave(), answer == AppHost::IDYES);
        QCOMPARE(editor.host.boxes.size(), answer == AppHost::IDYES ? 0 : 1);
    }
}

void TestBackupStore::everyFailingCallLeavesWholeBackupsOrNone()
{
    // A clean run first, to count the calls of a save with its backup. Then
    // each call in turn fails.
    qsizetype calls = 0;
    {
        const SavedGame game(gameFolder(QStringLiteral("counted")));
        CommittingDocument editor(kNew, backups::kDefaultKept);
        QVERIFY(editor.doc.OpenDocumentFile(game.vars));
        bool saved = false;
        // Records each system call the save makes. Their number is how many single failures the
        // loop below tries.
        calls = faults::callsOf([&] { saved = editor.doc.DoFileSave(); }).size();
        QVERIFY(saved);
    }
    const QString question = QStringLiteral("A backup of ");
    int asked = 0;
    // Run n fails the n-th call with EIO, each run on a fresh saved game of its own.
    for (qsizetype n = 0; n < calls; ++n) {
        const SavedGame game(gameFolder(QStringLiteral("game%1").arg(n)));
        CommittingDocument editor(kNew, backups::kDefaultKept);
        QVERIFY(editor.doc.OpenDocumentFile(game.vars));
        {
            // Scoped so that the failure applies only during this save.
            const faults::FailingCall failing(n, EIO);
            editor.doc.DoFileSave();  // every question answered No
        }

        const QByteArray where = "call " + QByteArray::number(n);
        // Only a box whose text starts like the backup question counts; other failures may show
        // other boxes.
        const bool wasAsked = !editor.host.boxes.isEmpty() && editor.host.boxes[0].text.startsWith(question);
        asked += wasAsked;
        if (wasAsked) {
            // The question was answered No, so neither file may change.
            QVERIFY2(fixture::read(game.vars) == game.varsBytes && fixture::read(game.tree) == game.treeBytes,
                     where.constData());
        }
        // The files never change without a whole backup of what they held.
        const QList<backups::Info> list = listOf(game.vars);
        QVERIFY2(list.size() <= 1, where.constData());
        if (!list.isEmpty()) {
            backups::Backup backup;
            QVERIFY2(backups::Store(root()).read(game.vars, QString(), &backup), where.constData());
            QCOMPARE(backup.vars, game.varsBytes);
            QCOMPARE(backup.treeHead, game.treeBytes.left(512));
        } else {
            // With no backup made, the variables file must still hold the fixture's bytes.
            QVERIFY2(fixture::read(game.vars) == game.varsBytes, where.constData());
        }
        const QString folder = QFile::decodeName(backups::Store(root()).folderFor(game.vars));
        // Names of the ".kvbackup-*" form are the temporary files; a failure at any call must
        // remove them.
        QVERIFY2(QDir(folder).entryList({QStringLiteral(".kvbackup-*")}, QDir::Files | QDir::Hidden).isEmpty(),
                 (where + ": a temporary file was left").constData());
    }
    // At least one of the failing calls must reach the question.
    QVERIFY(asked > 0);
}

void TestBackupStore::folderNamesAreReadableAndDistinct_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("readable");
    // Names only: making a folder's name touches no file.
    QTest::newRow("plain") << QByteArray("/home/ann/Saves/Hero 1/savevars.dat") << QByteArray("home-ann-Saves-Hero 1");
    QTest::newRow("newline") << QByteArray("/games/a\nb/savevars.dat") << QByteArray("games-a_b");
    QTest::newRow("carriage return") << QByteArray("/games/a\rb/savevars.dat") << QByteArray("games-a_b");
    // Bytes that are not UTF-8 become '_'. Here \xe4 gives one '_' and the pair \xff\xfe also
    // gives just one.
    QTest::newRow("not UTF-8") << QByteArray("/games/Spiel\xe4nde \xff\xfe/savevars.dat") << QByteArray("games-Spiel_nde _");
    QTest::newRow("UTF-8 kept") << QByteArray("/games/Spielst\xc3\xa4nde/savevars.dat")
                                << QByteArray("games-Spielst\xc3\xa4nde");
    QTest::newRow("overlong form") << QByteArray("/games/x\xc0\xafy/savevars.dat") << QByteArray("games-x_y");
    QTest::newRow("backslash") << QByteArray("/games/C:\\Games/savevars.dat") << QByteArray("games-C:_Games");
    // A leading dot is dropped, so the folder is not hidden.
    QTest::newRow("hidden folder first") << QByteArray("/.saves/savevars.dat") << QByteArray("saves");
    // No readable part, so the name is the hash alone.
    QTest::newRow("root") << QByteArray("/savevars.dat") << QByteArray();
    // Only the path's end is kept. Here the 79 'b's survive, while the 'a' folder and the two-byte
    // ä do not.
    QTest::newRow("long path keeps its end")
        << QByteArray("/" + QByteArray(100, 'a') + "/\xc3\xa4" + QByteArray(79, 'b') + "/savevars.dat")
        << QByteArray(79, 'b');
}

void TestBackupStore::folderNamesAreReadableAndDistinct()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, readable);
    const QByteArray name = savegame::backupFolderName(path);
    // The first 12 hex digits of the SHA-256 of the whole raw path. This makes names of paths that
    // read alike differ.
    const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(12);
    QCOMPARE(name, readable.isEmpty() ? hash : readable + '-' + hash);
    // 255 bytes is a common limit on one file name.
    QVERIFY(name.size() <= 255);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(name);
    QVERIFY(!utf8.hasError());
    for (QChar c : text)
        QVERIFY2(c.isPrint() && c != '/', qPrintable(text));
    // Paths that read alike still get folders of their own.
    QVERIFY(name != savegame::backupFolderName(path + "x"));
}

void TestBackupStore::oddFolderNamesGetWorkingBackupFolders_data()
{
    QTest::addColumn<QByteArray>("folder");
    QTest::newRow("spaces") << QByteArray("Hero  with spaces ");
    QTest::newRow("newline") << QByteArray("line\nbreak");
    QTest::newRow("not UTF-8") << QByteArray("Spiel\xe4nde\xff");
    QTest::newRow("starts with a dash") << QByteArray("-rf");
}

// Each folder name is made with raw bytes, and a backup and a restore must both work through it.
void TestBackupStore::oddFolderNamesGetWorkingBackupFolders()
{
    QFETCH(QByteArray, folder);
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("games"))));
    // Canonical, so that `real` is the path the store records.
    const QByteArray games = QFile::encodeName(QFileInfo(m_dir->filePath(QStringLiteral("games"))).canonicalFilePath());
    const QByteArray real = games + '/' + folder;
    QCOMPARE(::mkdir(real.constData(), 0755), 0);
    // Qt names files in UTF-8 text, so a folder whose name is not UTF-8 is
    // reached through a link; its canonical path keeps the raw bytes.
    QString opened = QFile::decodeName(real);
    // When the bytes do not survive a decode and an encode, Qt cannot name the folder, so a
    // symbolic link to it is opened instead.
    if (QFile::encodeName(opened) != real) {
        opened = m_dir->filePath(QStringLiteral("link"));
        QCOMPARE(::symlink(real.constData(), QFile::encodeName(opened).constData()), 0);
    }
    const SavedGame game(opened);
    // QTemporaryDir cannot remove a name it cannot spell.
    const auto removeRaw = qScopeGuard([&] {
        for (const char *file : {"/savevars.dat", "/savetree.dat"})
            ::unlink((real + file).constData());
        ::rmdir(real.constData());
    });

    CommittingDocument editor(kNew, backups::kDefaultKept);
    QVERIFY(editor.openAndSave(game.vars));
    QVERIFY2(editor.host.boxes.isEmpty(), qPrintable(editor.host.texts().join('\n')));
    const QList<backups::Info> list = listOf(game.vars);
    QCOMPARE(list.size(), 1);
    // The store records the real raw path, not the link the document was given.
    QCOMPARE(list.first().varsPath, real + "/savevars.dat");
    const QByteArray backupFolder = backups::Store(root()).folderFor(game.vars);
    QVERIFY(backupFolder.endsWith(savegame::backupFolderName(real + "/savevars.dat")));
    QVERIFY(QFileInfo(QFile::decodeName(backupFolder)).isDir());

    QVERIFY(editor.doc.RestoreBackup(QStringLiteral("1")));
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    QCOMPARE(fixture::read(game.tree), game.treeBytes);
}

void TestBackupStore::rootFollowsXdgStateHome_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("root");
    QTest::newRow("set") << QByteArray("/srv/state") << QByteArray("/home/ann") << QByteArray("/srv/state/karvath-edit/backups");
    QTest::newRow("unset") << QByteArray() << QByteArray("/home/ann") << QByteArray("/home/ann/.local/state/karvath-edit/backups");
    QTest::newRow("relative, so ignored") << QByteArray("state") << QByteArray("/home/ann")
                                          << QByteArray("/home/ann/.local/state/karvath-edit/backups");
    QTest::newRow("bytes kept") << QByteArray("/srv/st\xff te\n") << QByteArray("/home/ann")
                                << QByteArray("/srv/st\xff te\n/karvath-edit/backups");
}

void TestBackupStore::rootFollowsXdgStateHome()
{
    QFETCH(QByteArray, state);
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, root);
    // HOME is put back below; XDG_STATE_HOME is unset by cleanup.
    const QByteArray oldHome = qgetenv("HOME");
    if (state.isEmpty())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", state);
    qputenv("HOME", home);
    // The root is read from the environment on each call, so these variables decide it.
    const QByteArray got = backups::Store::defaultRoot();
    // Restored before the comparison, so a failing check cannot leave HOME changed.
    qputenv("HOME", oldHome);
    QCOMPARE(got, root);
}

void TestBackupStore::leftoverTemporaryFileIsRemoved()
{
    const SavedGame game(gameFolder(QStringLiteral("hero")));
    backups::Store store(root());
    QVERIFY(store.make(game.vars, game.tree, 20));
    const QString folder = QFile::decodeName(store.folderFor(game.vars));
    const QString leftover = folder + QStringLiteral("/.kvbackup-crashed");
    // A file as a crash during a make would leave it, named with the temporary prefix.
    QVERIFY(fixture::write(leftover, "half a backup"));
    // New bytes, so the second make writes a backup and does not skip it as a duplicate.
    fixture::write(game.vars, fixture::variables(3000, "Aldric", {1}));
    QVERIFY(store.make(game.vars, game.tree, 20));
    QVERIFY(!QFileInfo::exists(leftover));
    // The next make removes the leftover and keeps only the two real backups.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"1.kvbackup", "2.kvbackup"}));
}

void TestBackupStore::damagedOrPlantedBackupIsListedAndNeverRestored_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QString>("why");
    const QString notWhole = QStringLiteral("it is not a whole backup");
    QTest::newRow("a byte of the variables changed") << "changed byte" << "its checksums do not match its bytes";
    QTest::newRow("cut short") << "cut short" << notWhole;
    QTest::newRow("header longer than the file") << "long header" << notWhole;
    // A backup made in full by the store, checksums and all, still cannot be restored.
    QTest::newRow("a 4-byte variables file") << "short vars" << "the variables file it holds is too short to be a saved game";
    QTest::newRow("link to a sound backup") << "link" << "it is a symbolic link";
    QTest::newRow("folder") << "folder" << "it is not a regular file";
    QTest::newRow("FIFO") << "fifo" << "it is not a regular file";
}

void TestBackupStore::damagedOrPlantedBackupIsListedAndNeverRestored()
{
    QFETCH(QString, planted);
    QFETCH(QString, why);
    const SavedGame game(gameFolder(QStringLiteral("hero")));
    {
        CommittingDocument editor(kNew, backups::kDefaultKept);
        QVERIFY(editor.openAndSave(game.vars));  // backup 1 holds what the game held
    }
    const QByteArray saved = fixture::read(game.vars), savedTree = fixture::read(game.tree);
    // `sound` is backup 1 as the save made it; `second` is the path where backup 2 is planted.
    const QString sound = backupFile(game.vars, 1), second = backupFile(game.vars, 2);
    const QByteArray bytes = fixture::read(sound);
    if (planted == "changed byte") {
        QByteArray changed = bytes;
        // 100 bytes before the end lies in the variables bytes, ahead of the checksums.
        changed[changed.size() - 100] = char(changed[changed.size() - 100] ^ 0x40);
        QVERIFY(fixture::write(second, changed));
    } else if (planted == "cut short") {
        QVERIFY(fixture::write(second, bytes.chopped(1)));
    } else if (planted == "long header") {
        // Declares a header of 0x0FFFFF bytes, 1,048,575, in a file of 112 bytes.
        QVERIFY(fixture::write(second, QByteArray("KVBACKUP\x00\x0f\xff\xff", 12) + QByteArray(100, 'h')));
    } else if (planted == "short vars") {
        // Made as a backup is made, checksums and all, from a file of 4 bytes.
        QVERIFY(fixture::write(game.vars, "ABCD"));
        // Backup 2 is made from a 4-byte variables file, and then the saved bytes are put back.
        QVERIFY(backups::Store(root()).make(game.vars, game.tree, 20));
        QVERIFY(fixture::write(game.vars, saved));
    } else if (planted == "link") {
        const QString outside = m_dir->filePath(QStringLiteral("outside.kvbackup"));
        QVERIFY(fixture::write(outside, bytes));
        QCOMPARE(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(second).constData()), 0);
    } else if (planted == "folder") {
        QVERIFY(QDir().mkdir(second));
    } else if (planted == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(second).constData(), 0600), 0);
    }
    const struct stat plantedBefore = statOf(second);
    // Only a regular file is read; reading the FIFO would block.
    const QByteArray plantedBytes = S_ISREG(plantedBefore.st_mode) ? fixture::read(second) : QByteArray();

    const QList<backups::Info> list = listOf(game.vars);
    QCOMPARE(ids(list), (QStringList{"2", "1"}));
    QCOMPARE(list[0].damage, why);
    // A damaged backup's header is not trusted, so its name and length stay empty.
    QVERIFY(list[0].name.isEmpty() && list[0].varsLength == 0);  // nothing it says is believed
    QVERIFY(!list[1].isDamaged());
    // Opened by its id, it says which file it is and why it is damaged, so
    // that a reader of it can say so in its own words.
    backups::BackupFile opened;
    // Opening fails, yet it fills in the id, the damage, the path and a closed descriptor of -1.
    QVERIFY(!backups::Store(root()).open(game.vars, QStringLiteral("2"), &opened));
    QCOMPARE(opened.info.id, QStringLiteral("2"));
    QCOMPARE(opened.info.damage, why);
    QCOMPARE(opened.path, second);
    QCOMPARE(opened.fd, -1);

    CommittingDocument restorer(kNew, backups::kDefaultKept);
    QVERIFY(restorer.doc.OpenDocumentFile(game.vars));
    // Asked for by id, the damaged backup is refused with its path and reason, and both game files
    // are kept.
    QVERIFY(!restorer.doc.RestoreBackup(QStringLiteral("2")));
    QCOMPARE(restorer.host.texts(), QStringList{QStringLiteral("%1 is damaged and cannot be restored: %2.").arg(second, why)});
    QCOMPARE(fixture::read(game.vars), saved);
    QCOMPARE(fixture::read(game.tree), savedTree);

    // The newest sound backup is backup 1.
    restorer.host.boxes.clear();
    // With no id the restore passes over the damaged backup 2 and takes backup 1, the newest sound
    // one.
    QVERIFY2(restorer.doc.RestoreBackup(), qPrintable(restorer.host.texts().join('\n')));
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    QCOMPARE(fixture::read(game.tree), game.treeBytes);
    const struct stat plantedAfter = statOf(second);
    // The planted entry keeps its inode and mode, and a regular file keeps its bytes: the restore
    // never wrote, replaced or removed it.
    QCOMPARE(plantedAfter.st_ino, plantedBefore.st_ino);
    QCOMPARE(plantedAfter.st_mode, plantedBefore.st_mode);
    if (S_ISREG(plantedAfter.st_mode))
        QCOMPARE(fixture::read(second), plantedBytes);
    QCOMPARE(ids(listOf(game.vars)), (QStringList{"3", "2", "1"}));  // what the restore replaced
}

void TestBackupStore::idsEndAtTheHighestWithoutOverwriting_data()
{
    QTest::addColumn<qint64>("planted");
    QTest::addColumn<QList<qint64>>("made");  // the ids the next two backups get; 0: refused
    // The next backup takes the highest id, and the one after is refused.
    QTest::newRow("one below the highest") << backups::kMaxId - 1 << QList<qint64>{backups::kMaxId, 0};
    QTest::newRow("the highest") << backups::kMaxId << QList<qint64>{0, 0};
    // One past the highest is not taken as a backup id, so numbering goes on from 1 as if it were
    // not there.
    QTest::newRow("a longer number is no backup") << backups::kMaxId + 1 << QList<qint64>{2, 3};
}

void TestBackupStore::idsEndAtTheHighestWithoutOverwriting()
{
    QFETCH(qint64, planted);
    QFETCH(QList<qint64>, made);
    const SavedGame game(gameFolder(QStringLiteral("hero")));
    backups::Store store(root());
    QVERIFY(store.make(game.vars, game.tree, 20));
    const QString plantedFile = backupFile(game.vars, planted);
    // The planted file is a copy of backup 1, so its bytes could be restored.
    QVERIFY(fixture::write(plantedFile, fixture::read(backupFile(game.vars, 1))));
    const QDir folder(QFile::decodeName(store.folderFor(game.vars)));
    const QString highest = backupFile(game.vars, backups::kMaxId);
    const QString refused = QStringLiteral("%1 has the highest number a backup can have, so no newer backup can be "
                                           "made.\nRemove that file to make backups again.").arg(highest);

    for (int n = 0; n < made.size(); ++n) {
        // New variables bytes each round, so no make is skipped as a duplicate.
        fixture::write(game.vars, fixture::variables(3000, "Aldric", {n + 1}));
        const QStringList before = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        bool wasMade = false;
        const FileResult r = store.make(game.vars, game.tree, 20, &wasMade);
        const QByteArray where = "backup " + QByteArray::number(n + 1);
        if (made[n] == 0) {
            QVERIFY2(!r && !wasMade, where.constData());
            QCOMPARE(fileErrorText(r), refused);
            // A refused make changes nothing in the folder.
            QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        } else {
            QVERIFY2(r && wasMade, where.constData());
            QCOMPARE(listOf(game.vars).first().id, QString::number(made[n]));
        }
    }
    // The planted file is neither overwritten nor pruned.
    QCOMPARE(fixture::read(plantedFile), fixture::read(backupFile(game.vars, 1)));

    // The window asks, with the reason, as for any backup that cannot be made.
    if (made.last() == 0) {
        CommittingDocument editor(kNew, backups::kDefaultKept);
        QVERIFY(editor.doc.OpenDocumentFile(game.vars));
        QVERIFY(!editor.doc.DoFileSave());
        QCOMPARE(editor.host.texts(),
                 QStringList{QStringLiteral("A backup of %1 could not be made.\n%2\nSave anyway?").arg(game.vars, refused)});
    }
}

void TestBackupStore::keepingTheNewestRemovesOnlyItsOwnBackups()
{
    const SavedGame game(gameFolder(QStringLiteral("hero")));
    backups::Store store(root());
    QVERIFY(store.make(game.vars, game.tree, 20));
    const QString folder = QFile::decodeName(store.folderFor(game.vars));
    // Older than every backup to come, and one newer: none is a backup of
    // this program's, so none counts among the kept or is removed.
    const QString outside = m_dir->filePath(QStringLiteral("notes.kvbackup"));
    // Backup 1 is moved outside and replaced by a link to it. Ids 2 and 3 are a folder and a file
    // that is not a backup, and 50 is another link.
    QVERIFY(fixture::write(outside, fixture::read(backupFile(game.vars, 1))));
    QVERIFY(QFile::remove(backupFile(game.vars, 1)));
    QCOMPARE(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(backupFile(game.vars, 1)).constData()), 0);
    QVERIFY(QDir().mkdir(backupFile(game.vars, 2)));
    QVERIFY(fixture::write(backupFile(game.vars, 3), "not a backup"));
    QCOMPARE(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(backupFile(game.vars, 50)).constData()), 0);

    for (int n = 1; n <= 3; ++n) {
        fixture::write(game.vars, fixture::variables(3000, "Aldric", {n}));
        // Numbering goes past the highest name, even the link at 50, so these make 51, 52 and 53.
        // A keep count of 2 then removes 51.
        QVERIFY(store.make(game.vars, game.tree, 2));
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"1.kvbackup", "2.kvbackup", "3.kvbackup", "50.kvbackup", "52.kvbackup", "53.kvbackup"}));
    // lstat shows the links are still links, and the outside file they point at is unchanged.
    QVERIFY(S_ISLNK(statOf(backupFile(game.vars, 1)).st_mode) && S_ISLNK(statOf(backupFile(game.vars, 50)).st_mode));
    QCOMPARE(fixture::read(backupFile(game.vars, 3)), QByteArray("not a backup"));
    QCOMPARE(fixture::read(outside), fixture::read(backupFile(game.vars, 1)));
    // Keeping none removes 52 and 53, the only backups of the store's own, and leaves every
    // planted entry in place.
    QVERIFY(store.prune(game.vars, 0));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"1.kvbackup", "2.kvbackup", "3.kvbackup", "50.kvbackup"}));
    QVERIFY(QFileInfo::exists(outside));
}

void TestBackupStore::storeFolderOthersCanChangeIsRefused_data()
{
    QTest::addColumn<QString>("which");    // "root" or "game": the store's root or the saved game's folder
    QTest::addColumn<QString>("planted");
    // Both messages take the folder's path as %1.
    const QString othersCanChange =
        QStringLiteral("%1 can be changed by other users, so backups are not kept there.\n"
                       "Make the folder your own and private (chmod 700).");
    const QString link = QStringLiteral("%1 is a symbolic link, so backups are not kept there.");
    QTest::addColumn<QString>("message");
    // Every kind of planted folder is tried both at the store's root and at the saved game's own
    // backup folder.
    for (const char *which : {"root", "game"}) {
        const QByteArray name(which);
        QTest::newRow(name + " of mode 0777") << which << "0777" << othersCanChange;
        QTest::newRow(name + " of mode 0770") << which << "0770" << othersCanChange;
        QTest::newRow(name + " of another owner") << which << "owner" << othersCanChange;
        QTest::newRow(name + " is a symbolic link") << which << "link" << link;
    }
}

void TestBackupStore::storeFolderOthersCanChangeIsRefused()
{
    QFETCH(QString, which);
    QFETCH(QString, planted);
    QFETCH(QString, message);
    const SavedGame game(gameFolder(QStringLiteral("hero")));
    backups::Store store(root());
    const QString folder = which == "root" ? QFile::decodeName(root()) : QFile::decodeName(store.folderFor(game.vars));
    // The folders above are made private, so that only the planted folder can be the cause.
    QVERIFY(makePrivateFolders(QFileInfo(folder).path()));
    const QByteArray native = QFile::encodeName(folder);
    if (planted == "link") {
        const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
        QCOMPARE(::mkdir(QFile::encodeName(elsewhere).constData(), 0700), 0);
        QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), native.constData()), 0);
    } else {
        QCOMPARE(::mkdir(native.constData(), 0700), 0);
        if (planted == "owner")
            QCOMPARE(::chown(native.constData(), 12345, 12345), 0);  // the tests run as root
        else
            QCOMPARE(::chmod(native.constData(), planted.toUInt(nullptr, 8)), 0);
    }
    const QString expected = message.arg(folder);

    // make, list and open all refuse with the same text.
    FileResult r = store.make(game.vars, game.tree, 20);
    QCOMPARE(fileErrorText(r), expected);
    QList<backups::Info> list;
    r = store.list(game.vars, &list);
    QCOMPARE(fileErrorText(r), expected);
    backups::BackupFile file;
    r = store.open(game.vars, QString(), &file);
    QCOMPARE(fileErrorText(r), expected);

    // The window asks, the reason shown, and No writes nothing anywhere.
    CommittingDocument editor(kNew, backups::kDefaultKept);
    QVERIFY(editor.doc.OpenDocumentFile(game.vars));
    QVERIFY(!editor.doc.DoFileSave());
    QCOMPARE(editor.host.texts(),
             QStringList{QStringLiteral("A backup of %1 could not be made.\n%2\nSave anyway?").arg(game.vars, expected)});
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    // Canonical, so in the link case the link's target is checked; it stays empty.
    QVERIFY(QDir(realFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

void TestBackupStore::sparseFileKeepsItsHolesBothWays()
{
    // 32 MiB with data in only about 134 KB of it.
    constexpr qint64 kSize = qint64(32) << 20;
    const SavedGame game(gameFolder(QStringLiteral("hero")));
    const QByteArray sparse = writeSparse(game.vars, kSize, kSize / 2);
    QVERIFY(!sparse.isEmpty());
    const qint64 sourceAllocated = allocated(game.vars);
    // If more than 8 MiB is allocated, this file system filled the holes and the test cannot tell.
    if (sourceAllocated > kSize / 4)
        QSKIP("the file system here keeps no holes");
    // Room for the backup's header and checksums, and a block at each edge of a hole.
    const qint64 slack = 64 * 1024;

    {
        CommittingDocument editor(kNew, backups::kDefaultKept);
        QVERIFY(editor.openAndSave(game.vars));
        QVERIFY(editor.host.boxes.isEmpty());
    }
    const QString backup = backupFile(game.vars, 1);
    // The backup keeps the holes: at most the source's allocation plus the slack.
    QVERIFY2(allocated(backup) <= sourceAllocated + slack,
             qPrintable(QStringLiteral("%1 bytes allocated for a backup of %2").arg(allocated(backup)).arg(sourceAllocated)));
    QVERIFY(fixture::read(game.vars) != sparse);

    CommittingDocument restorer(kNew, backups::kDefaultKept);
    QVERIFY(restorer.doc.OpenDocumentFile(game.vars));
    QVERIFY2(restorer.doc.RestoreBackup(QStringLiteral("1")), qPrintable(restorer.host.texts().join('\n')));
    // The restore gives back all 32 MiB byte for byte, and the holes stay holes, checked below.
    QVERIFY(fixture::read(game.vars) == sparse);
    QVERIFY2(allocated(game.vars) <= sourceAllocated + slack,
             qPrintable(QStringLiteral("%1 bytes allocated after the restore, %2 before").arg(allocated(game.vars)).arg(sourceAllocated)));
    // What the restore replaced was backed up with its holes too.
    QVERIFY(allocated(backupFile(game.vars, 2)) <= sourceAllocated + slack);
}

void TestBackupStore::backupsOfTheFirstFormatAreRestored()
{
    // 70,000 bytes, so the old format's lengths and checksums cover a file past 65,535 bytes.
    const SavedGame game(gameFolder(QStringLiteral("hero")), {.varsSize = 70000});
    QByteArray file = firstFormatBackup(game);
    // Made private, because the store refuses folders that others can change.
    QVERIFY(makePrivateFolders(QFile::decodeName(backups::Store(root()).folderFor(game.vars))));
    QVERIFY(fixture::write(backupFile(game.vars, 1), file));

    const QList<backups::Info> list = listOf(game.vars);
    QCOMPARE(ids(list), QStringList{"1"});
    QVERIFY(!list[0].isDamaged());
    // The header's eighth value byte is 0x50, 80, and the listing reads it from there.
    QCOMPARE(int(list[0].values[7]), 80);
    CommittingDocument editor(kNew, backups::kDefaultKept);
    // Loading and saving first, so the restore runs after a save as it would for a user.
    QVERIFY(editor.openAndSave(game.vars));
    QVERIFY(editor.doc.RestoreBackup(QStringLiteral("1")));
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    QCOMPARE(fixture::read(game.tree), game.treeBytes);

    // A byte changed is still found.
    file[file.size() - 100] = char(file[file.size() - 100] ^ 1);
    QVERIFY(fixture::write(backupFile(game.vars, 1), file));
    QCOMPARE(listOf(game.vars).last().damage, QStringLiteral("its checksums do not match its bytes"));
}

void TestBackupStore::headerListingLeavesTheVariablesBytesToTheWholeCheck_data()
{
    QTest::addColumn<QString>("change");
    // headerDamage is what a listing of headers alone finds; wholeDamage is what the check of
    // every byte finds.
    QTest::addColumn<QString>("headerDamage");
    QTest::addColumn<QString>("wholeDamage");
    const QString checksums = QStringLiteral("its checksums do not match its bytes");
    const QString notWhole = QStringLiteral("it is not a whole backup");
    QTest::newRow("sound") << "none" << "" << "";
    QTest::newRow("a byte of the variables changed") << "vars byte" << "" << checksums;
    QTest::newRow("a byte of the header changed") << "header byte" << checksums << checksums;
    QTest::newRow("cut short") << "cut short" << notWhole << notWhole;
    QTest::newRow("first format, sound") << "first format" << "" << "";
    QTest::newRow("first format, a byte of the variables changed") << "first format vars byte" << "" << checksums;
    // The file goes between the header listing and the whole check.
    QTest::newRow("removed after the listing") << "removed" << "" << "it is no longer there";
}

void TestBackupStore::headerListingLeavesTheVariablesBytesToTheWholeCheck()
{
    QFETCH(QString, change);
    QFETCH(QString, headerDamage);
    QFETCH(QString, wholeDamage);
    const SavedGame game(gameFolder(QStringLiteral("hero")), {.varsSize = 70000});
    {
        CommittingDocument editor(kNew, backups::kDefaultKept);
        QVERIFY(editor.openAndSave(game.vars));  // backup 1 holds what the game held
    }
    QByteArray bytes = change.startsWith("first format") ? firstFormatBackup(game) : fixture::read(backupFile(game.vars, 1));
    // Byte 20 falls inside the time: the magic, the zero byte and the length take bytes 0 to 11,
    // the format number 12 to 15, and the time 16 to 23.
    const qsizetype varsByte = bytes.size() - 100, headerByte = 20;  // inside its time
    if (change.endsWith("vars byte"))
        bytes[varsByte] = char(bytes[varsByte] ^ 0x40);
    else if (change == "header byte")
        bytes[headerByte] = char(bytes[headerByte] ^ 0x40);
    else if (change == "cut short")
        bytes.chop(1);
    QVERIFY(fixture::write(backupFile(game.vars, 2), bytes));

    const backups::Store store(root());
    QList<backups::Info> list;
    // Reads headers only, so a changed variables byte is not seen here.
    QVERIFY(store.listHeaders(game.vars, &list));
    QCOMPARE(ids(list), (QStringList{"2", "1"}));
    QCOMPARE(list[0].damage, headerDamage);
    // Damage found in the header is already final, so such a backup counts as checked whole and
    // needs no second check.
    QCOMPARE(list[0].checkedWhole, !headerDamage.isEmpty());
    if (headerDamage.isEmpty()) {
        QCOMPARE(savegame::decodeName(list[0].name), QStringLiteral("Aldric"));
        // A header that passes gives name and values without the variables bytes being read.
        QCOMPARE(int(list[0].values[7]), kAttributeValues[7]);
    }
    QVERIFY(!list[1].isDamaged() && !list[1].checkedWhole);

    if (change == "removed")
        QVERIFY(QFile::remove(backupFile(game.vars, 2)));
    QStringList checked, damages;
    // Checks the given ids in order. No stop function is given, and the callback hears each id
    // with its damage, empty when sound.
    QVERIFY(store.checkWhole(game.vars, ids(list), {}, [&](const QString &id, const QString &damage) {
        checked.append(id);
        damages.append(damage);
    }));
    QCOMPARE(checked, (QStringList{"2", "1"}));
    QCOMPARE(damages, (QStringList{wholeDamage, QString()}));
    // The tool's listing, which checks whole, says the same.
    if (change != "removed")
        QCOMPARE(listOf(game.vars).first().damage, wholeDamage);

    // A check asked to stop stops before the next backup.
    checked.clear();
    // Stop is asked before each backup; after the first callback it returns true, so only "2" is
    // checked.
    QVERIFY(store.checkWhole(game.vars, ids(list), [&] { return !checked.isEmpty(); },
                             [&](const QString &id, const QString &) { checked.append(id); }));
    QCOMPARE(checked, QStringList{"2"});
}

QTEST_GUILESS_MAIN(TestBackupStore)
#include "tst_backupstore.moc"
