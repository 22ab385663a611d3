// Backups of saved games: made before a save changes one, put back byte for
// byte, never twice for the same bytes, pruned to the newest N, asked about
// when they cannot be made, and kept in a working folder whatever the saved
// game's path holds.
#include "savegame/attributes.h"
#include "savegame/backupstore.h"
#include "savegame/karvatheditdoc.h"
#include "savegame/messages.h"

#include "framework/sysio.h"

#include "testsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace savegame;

namespace {

// The values the fixture game starts with. Each kNew value is one higher, so any byte the editor
// writes shows as changed.
const QList<int> kOld = {10, 20, 30, 40, 50, 60, 70, 80};
const QList<int> kNew = {11, 21, 31, 41, 51, 61, 71, 81};

// A saved game made on disk under `folder`. A negative treeSize leaves treeBytes empty and no tree
// file, which the "no tree file" row relies on.
struct Game {
    QString dir, vars, tree;
    QByteArray varsBytes, treeBytes;

    Game(const QString &folder, qsizetype varsSize = 3000, qsizetype treeSize = 10000)
        : varsBytes(fixture::variables(varsSize, "Aldric", kOld))
        , treeBytes(treeSize >= 0 ? fixture::tree(treeSize, kOld) : QByteArray())
    {
        const fixture::SavedGame made = fixture::savedGame(folder, varsBytes, treeBytes);
        dir = made.dir;
        vars = made.vars;
        tree = made.tree;
    }
    // Returns 0 if stat fails. An unchanged inode shows that a refused save did not put a new file
    // in the old one's place.
    ino_t varsInode() const
    {
        struct stat st;
        return ::stat(QFile::encodeName(vars).constData(), &st) == 0 ? st.st_ino : 0;
    }
};

// The document as the program holds it, backups on, with a view whose commit
// stores `values` the way the form does.
struct Editor {
    // host and view come before doc, so they exist when doc is built with them and are destroyed
    // after it.
    FakeHost host;
    FakeView view;
    CKarvathEditDoc doc{&host};
    QList<int> values = kNew;

    explicit Editor(int kept = backups::kDefaultKept)
    {
        doc.SetView(&view);
        doc.SetBackupsKept(kept);
        // Each commit writes `values` into the document, one attribute per row. Changing `values`
        // before a save changes what the save writes.
        view.onCommit = [this] {
            for (int row = 0; row < values.size(); ++row)
                writeAttribute(doc, kAttributes[size_t(row)], uint8_t(values[row]));
        };
    }
    // A failed open skips the save.
    bool openAndSave(const QString &path) { return doc.OpenDocumentFile(path) && doc.DoFileSave(); }
};

// Keeps the store's order, which the tests expect newest first, e.g. {"2", "1"}.
QStringList ids(const QList<backups::Info> &list)
{
    QStringList out;
    for (const backups::Info &info : list)
        out.append(info.id);
    return out;
}

} // namespace

class TestBackups : public QObject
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
    void saveAsBacksUpOnlyWhenTheLoadedGameChanges_data();
    void saveAsBacksUpOnlyWhenTheLoadedGameChanges();
    void sameBytesMakeNoNewBackup_data();
    void sameBytesMakeNoNewBackup();
    void twentyFirstBackupRemovesTheOldest();
    void settingTurnsBackupsOffOrChangesCount_data();
    void settingTurnsBackupsOffOrChangesCount();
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
    void damagedBackupIsRefused();
    void leftoverTemporaryFileIsRemoved();

private:
    QString gameFolder(const QString &name) const { return m_dir->filePath(QStringLiteral("games/") + name); }
    // The root the document itself uses, derived from XDG_STATE_HOME as init sets it.
    QByteArray root() const { return QFile::encodeName(m_dir->filePath(QStringLiteral("state/karvath-edit/backups"))); }
    // A failed listing returns an empty list, so to the tests it looks the same as having no
    // backups.
    QList<backups::Info> listOf(const QString &vars) const
    {
        QList<backups::Info> out;
        const FileResult r = backups::Store(root()).list(vars, &out);
        return r ? out : QList<backups::Info>{};
    }

    // A fresh folder for each test, made in init.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBackups::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestBackups::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Points the state folder into the test's own folder, so backups never land in the user's
    // state.
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("state"))));
}

void TestBackups::cleanup()
{
    // Clears any fault injector and the state override, so a test that failed early leaves nothing
    // to the next.
    sysio::setInjector({});
    qunsetenv("XDG_STATE_HOME");
}

void TestBackups::backupThenRestoreGivesBothFilesBack_data()
{
    QTest::addColumn<int>("varsSize");
    QTest::addColumn<int>("treeSize");
    QTest::newRow("usual sizes") << 3000 << 10000;
    // The 70000-byte file checks that variables bytes past 65,535 come back too.
    QTest::newRow("variables file past 65,535 bytes") << 70000 << 10000;
    // A 300-byte tree file is shorter than the 512-byte block the backup keeps.
    QTest::newRow("tree file shorter than its block") << 3000 << 300;
    QTest::newRow("no tree file") << 3000 << -1;
}

void TestBackups::backupThenRestoreGivesBothFilesBack()
{
    QFETCH(int, varsSize);
    QFETCH(int, treeSize);
    const Game game(gameFolder(QStringLiteral("hero")), varsSize, treeSize);
    {
        Editor editor;
        QVERIFY(editor.openAndSave(game.vars));
        QVERIFY(editor.host.boxes.isEmpty());
    }
    // The save changed the variables file, so the restore has something to undo.
    QVERIFY(fixture::read(game.vars) != game.varsBytes);
    // The game writes past the block meanwhile: a restore leaves that alone.
    QByteArray treeNow = fixture::read(game.tree);
    // Only a tree longer than 1000 bytes gets "GAME" at bytes 900–903, well past the first 512.
    if (treeSize > 1000) {
        treeNow.replace(900, 4, "GAME");
        fixture::write(game.tree, treeNow);
    }

    // As the command-line tool will: a fresh load, then the restore.
    Editor restorer;
    QVERIFY(restorer.doc.OpenDocumentFile(game.vars));
    QVERIFY(restorer.doc.RestoreBackup());
    QVERIFY2(restorer.host.boxes.isEmpty(), qPrintable(restorer.host.texts().join('\n')));
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    if (treeSize >= 0) {
        // The first 512 bytes come from the backup and the rest is as the game left it. With a
        // 10000-byte tree, bytes 0–511 are the original and "GAME" stays at byte 900.
        const QByteArray expected = game.treeBytes.left(512) + treeNow.mid(512);
        QCOMPARE(fixture::read(game.tree), expected);
    }
    for (const FakeView::Message &m : restorer.view.messages)
        QVERIFY(m.id != WM_COMMIT_FIELDS);  // the form's fields do not overwrite the backup
    // The document now holds the restored values, not the ones its commit would write.
    QCOMPARE(readAttribute(restorer.doc, kAttributes[0]), uint8_t(kOld[0]));
    // Nothing of the backups lands in the game's own folder.
    QStringList expected{QStringLiteral("savevars.dat")};
    // entryList sorts by name, so savetree.dat comes before savevars.dat.
    if (treeSize >= 0)
        expected.prepend(QStringLiteral("savetree.dat"));
    QCOMPARE(QDir(game.dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), expected);
}

void TestBackups::restoreTakesAnyBackupAndKeepsWhatWasThere()
{
    const Game game(gameFolder(QStringLiteral("hero")));
    Editor editor;
    QVERIFY(editor.openAndSave(game.vars));
    const QByteArray savedVars = fixture::read(game.vars), savedTree = fixture::read(game.tree);

    // Backup 1 is the one the save just made, holding the fixture bytes.
    QVERIFY(editor.doc.RestoreBackup(QStringLiteral("1")));
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    QCOMPARE(fixture::read(game.tree), game.treeBytes);
    // What was there before the restore became backup 2, and comes back too.
    QCOMPARE(ids(listOf(game.vars)), (QStringList{"2", "1"}));
    QVERIFY(editor.doc.RestoreBackup(QStringLiteral("2")));
    QCOMPARE(fixture::read(game.vars), savedVars);
    QCOMPARE(fixture::read(game.tree), savedTree);
    // Each restore keeps what it replaces: restoring 2 made backup 3.
    QCOMPARE(ids(listOf(game.vars)), (QStringList{"3", "2", "1"}));
    QVERIFY(editor.host.boxes.isEmpty());

    // An id that does not exist: the user is told, nothing changes.
    QVERIFY(!editor.doc.RestoreBackup(QStringLiteral("9")));
    QCOMPARE(editor.host.boxes.size(), 1);
    QVERIFY2(editor.host.boxes[0].text.endsWith(QStringLiteral("/9.kvbackup was not found.")),
             qPrintable(editor.host.boxes[0].text));
    QCOMPARE(fixture::read(game.vars), savedVars);
    QCOMPARE(readAttribute(editor.doc, kAttributes[0]), uint8_t(kNew[0]));
}

void TestBackups::recordsWhatAListShows()
{
    const Game game(gameFolder(QStringLiteral("hero")), 3000, 10000);
    // Taken before the save, so the recorded time must fall between this and now.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    Editor editor;
    QVERIFY(editor.openAndSave(game.vars));
    const QList<backups::Info> list = listOf(game.vars);
    QCOMPARE(list.size(), 1);
    const backups::Info &info = list.first();
    QCOMPARE(info.id, QStringLiteral("1"));
    QVERIFY(info.time.toMSecsSinceEpoch() >= before && info.time <= QDateTime::currentDateTimeUtc());
    // The recorded paths are canonical and kept as bytes.
    QCOMPARE(info.varsPath, QFile::encodeName(QFileInfo(game.vars).canonicalFilePath()));
    QCOMPARE(info.treePath, QFile::encodeName(QFileInfo(game.tree).canonicalFilePath()));
    // The lengths are the whole files' sizes at backup time, not the parts kept.
    QCOMPARE(info.varsLength, 3000);
    QCOMPARE(info.treeLength, 10000);
    QCOMPARE(decodeName(info.name), QStringLiteral("Aldric"));
    // The listed values are the old ones, read from the backed-up bytes.
    for (int row = 0; row < kAttributeCount; ++row)
        QCOMPARE(int(info.values[size_t(row)]), kOld[row]);
}

void TestBackups::onlyFirstSaveAfterEachLoadBacksUp()
{
    const Game game(gameFolder(QStringLiteral("hero")));
    {
        // Closed before the next load: it holds the tree file while it lives.
        Editor editor;
        QVERIFY(editor.openAndSave(game.vars));
        // A second save in the same load, with other values, makes no second backup.
        editor.values = {1, 2, 3, 4, 5, 6, 7, 8};
        QVERIFY(editor.doc.DoFileSave());
        QCOMPARE(ids(listOf(game.vars)), QStringList{"1"});
    }

    // Loading again starts over: what the last save wrote is kept now.
    const QByteArray lastSaved = fixture::read(game.vars);
    Editor again;
    QVERIFY(again.openAndSave(game.vars));
    QCOMPARE(ids(listOf(game.vars)), (QStringList{"2", "1"}));
    backups::Backup newest;
    QVERIFY(backups::Store(root()).read(game.vars, QString(), &newest));
    QCOMPARE(newest.id, QStringLiteral("2"));
    QCOMPARE(newest.vars, lastSaved);
}

void TestBackups::keepsWhatAnotherProgramWroteBeforeOverwritingIt()
{
    const Game game(gameFolder(QStringLiteral("hero")));
    Editor editor;
    QVERIFY(editor.openAndSave(game.vars));
    const QByteArray byGame = fixture::variables(3000, "Aldric", {90, 91, 92, 93, 94, 95, 96, 97});
    // The short wait gives the outside write a modification time different from the editor's save.
    QTest::qWait(10);  // a new modification time
    fixture::write(game.vars, byGame);

    // Yes to the question about the outside change; the save then backs up what the other program
    // wrote.
    editor.host.answers = {AppHost::IDYES};
    QVERIFY(editor.doc.DoFileSave());
    QCOMPARE(editor.host.boxes.size(), 1);  // the question about the other program's change
    backups::Backup newest;
    QVERIFY(backups::Store(root()).read(game.vars, QString(), &newest));
    QCOMPARE(newest.id, QStringLiteral("2"));
    // Backup 2 holds the other program's bytes, not this editor's earlier save.
    QCOMPARE(newest.vars, byGame);
}

void TestBackups::saveAsBacksUpOnlyWhenTheLoadedGameChanges_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("backedUp");
    // Beside the loaded file the tree block goes into the loaded tree file.
    QTest::newRow("same folder, other name") << "hero/copy.dat" << true;
    // A copy in another folder leaves the loaded game untouched, so it is not backed up.
    QTest::newRow("other folder") << "elsewhere/savevars.dat" << false;
}

void TestBackups::saveAsBacksUpOnlyWhenTheLoadedGameChanges()
{
    QFETCH(QString, target);
    QFETCH(bool, backedUp);
    const Game game(gameFolder(QStringLiteral("hero")));
    QVERIFY(QDir().mkpath(gameFolder(QStringLiteral("elsewhere"))));
    Editor editor;
    QVERIFY(editor.doc.OpenDocumentFile(game.vars));
    // An empty name makes DoSave ask the host, which answers with this path.
    editor.host.saveAsAnswers = {gameFolder(target)};
    QVERIFY(editor.doc.DoSave(QString()));
    QCOMPARE(listOf(game.vars).size(), backedUp ? 1 : 0);
    // The file saved to gets no backups of its own.
    QCOMPARE(listOf(gameFolder(target)).size(), 0);
    if (backedUp) {
        backups::Backup backup;
        QVERIFY(backups::Store(root()).read(game.vars, QString(), &backup));
        QCOMPARE(backup.vars, game.varsBytes);
        // The backup holds the loaded game as it was before the save, with only its first 512 tree
        // bytes.
        QCOMPARE(backup.treeHead, game.treeBytes.left(512));
    }
}

void TestBackups::sameBytesMakeNoNewBackup_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("newBackup");
    QTest::newRow("nothing") << "nothing" << false;
    QTest::newRow("a variables byte past 65,535") << "vars tail" << true;
    QTest::newRow("variables file one byte longer") << "vars length" << true;
    QTest::newRow("a tree byte in its block") << "tree block" << true;
    QTest::newRow("a tree byte past its block") << "tree tail" << false;
    QTest::newRow("tree file gone") << "no tree" << true;
}

void TestBackups::sameBytesMakeNoNewBackup()
{
    QFETCH(QString, change);
    QFETCH(bool, newBackup);
    // A 70000-byte variables file puts byte 69000 past 65,535.
    const Game game(gameFolder(QStringLiteral("hero")), 70000, 10000);
    backups::Store store(root());
    bool made = false;
    // `made` reports whether new bytes were written. The first backup always writes them.
    QVERIFY(store.make(game.vars, game.tree, 20, &made));
    QVERIFY(made);

    QString tree = game.tree;
    QByteArray vars = game.varsBytes, treeBytes = game.treeBytes;
    // Each change flips one bit or adds one byte. Tree byte 511 is the last byte of the 512-byte
    // block, and 512 is the first past it, so only the former counts.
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
    // The tree file is rewritten in every row. "no tree" only withholds its path from the store.
    fixture::write(game.tree, treeBytes);

    QVERIFY(store.make(game.vars, tree, 20, &made));
    QCOMPARE(made, newBackup);
    QCOMPARE(listOf(game.vars).size(), newBackup ? 2 : 1);
}

void TestBackups::twentyFirstBackupRemovesTheOldest()
{
    const Game game(gameFolder(QStringLiteral("hero")));
    backups::Store store(root());
    // Each round writes a different first value, so every make sees new bytes and backs up.
    for (int n = 1; n <= 21; ++n) {
        fixture::write(game.vars, fixture::variables(3000, "Aldric", {n}));
        QVERIFY(store.make(game.vars, game.tree, backups::kDefaultKept));
    }
    QStringList expected;
    // The expected list runs 21 down to 2, so backup 1 was pruned.
    for (int n = 21; n >= 2; --n)
        expected.append(QString::number(n));
    QCOMPARE(ids(listOf(game.vars)), expected);
    backups::Backup oldest;
    QVERIFY(store.read(game.vars, QStringLiteral("2"), &oldest));
    // The oldest kept backup still holds the value written in its own round.
    QCOMPARE(int(oldest.values[0]), 2);
    // Exactly 20 files are left: pruning removed backup 1's file, and nothing else lingers.
    QCOMPARE(QDir(QFile::decodeName(store.folderFor(game.vars))).entryList(QDir::Files | QDir::Hidden).size(), 20);

    // A smaller count takes effect with the next backup.
    fixture::write(game.vars, fixture::variables(3000, "Aldric", {22}));
    // A count of 3 prunes at this make, leaving only 22, 21 and 20.
    QVERIFY(store.make(game.vars, game.tree, 3));
    QCOMPARE(ids(listOf(game.vars)), (QStringList{"22", "21", "20"}));
}

void TestBackups::settingTurnsBackupsOffOrChangesCount_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("kept");
    // An unset, negative or non-numeric value falls back to 20. "0" turns backups off, and a
    // number is used as stored.
    QTest::newRow("not set") << QVariant() << 20;
    QTest::newRow("off") << QVariant(QStringLiteral("0")) << 0;
    QTest::newRow("five") << QVariant(QStringLiteral("5")) << 5;
    QTest::newRow("a hundred") << QVariant(100) << 100;
    QTest::newRow("negative") << QVariant(QStringLiteral("-1")) << 20;
    QTest::newRow("not a number") << QVariant(QStringLiteral("some")) << 20;
}

void TestBackups::settingTurnsBackupsOffOrChangesCount()
{
    QFETCH(QVariant, stored);
    QFETCH(int, kept);
    // Written to a file and read back as the program's store is.
    const QString file = m_dir->filePath(QStringLiteral("settings.conf"));
    {
        // Scoped so that QSettings writes the file when destroyed, before the read below.
        QSettings store(file, QSettings::IniFormat);
        if (stored.isValid())
            store.setValue(QLatin1String(backups::kKeptKey), stored);
    }
    const QSettings store(file, QSettings::IniFormat);
    QCOMPARE(backups::keptFrom(store), kept);
}

void TestBackups::backupsOffWritesNone()
{
    const Game game(gameFolder(QStringLiteral("hero")));
    {
        // A count of 0 turns backups off. Two saves in one load write none, and the state folder
        // is never even made.
        Editor editor(0);
        QVERIFY(editor.openAndSave(game.vars));
        QVERIFY(editor.doc.DoFileSave());
        QVERIFY(editor.host.boxes.isEmpty());
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("state"))));
    }

    // A restore then keeps no copy of what it replaces either.
    QVERIFY(fixture::write(game.vars, game.varsBytes) && fixture::write(game.tree, game.treeBytes));
    // A backup is made directly with a count of 20, and the save below then changes the files
    // without backing up.
    QVERIFY(backups::Store(root()).make(game.vars, game.tree, 20));
    Editor restorer(0);
    QVERIFY(restorer.openAndSave(game.vars));
    QVERIFY2(restorer.doc.RestoreBackup(), qPrintable(restorer.host.texts().join('\n')));
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    // Still one backup: with backups off, the restore kept no copy of what it replaced.
    QCOMPARE(listOf(game.vars).size(), 1);
}

void TestBackups::failureAsksAndNoWritesNothing_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("answer");
    // Each cause is run twice, once answered No and once Yes.
    for (const char *cause : {"folder blocked by a file", "disk full"}) {
        QTest::newRow((QByteArray(cause) + ", No").constData()) << cause << int(AppHost::IDNO);
        QTest::newRow((QByteArray(cause) + ", Yes").constData()) << cause << int(AppHost::IDYES);
    }
}

void TestBackups::failureAsksAndNoWritesNothing()
{
    QFETCH(QString, cause);
    QFETCH(int, answer);
    const Game game(gameFolder(QStringLiteral("hero")));
    QString error;
    if (cause == "folder blocked by a file") {
        // A file where the state folder should be stops the backup folder from being made. The
        // error names the folder beneath it.
        const QString blocker = m_dir->filePath(QStringLiteral("state"));
        QVERIFY(fixture::write(blocker, "not a folder"));
        error = fileErrorText(FileCause::BadPath, blocker + QStringLiteral("/karvath-edit"));
    } else {
        // The first write of the save is the backup's.
        sysio::setInjector([writes = 0](sysio::Op op, const char *) mutable {
            return op == sysio::Op::Write && writes++ == 0 ? ENOSPC : 0;
        });
        const QString folder = QFile::decodeName(backups::Store(root()).folderFor(game.vars));
        // The error names the first backup's file in the game's backup folder.
        error = fileErrorText(FileCause::DiskFull, folder + QStringLiteral("/1.kvbackup"));
    }

    Editor editor;
    QVERIFY(editor.doc.OpenDocumentFile(game.vars));
    // Taken after the load and before the save, to show below that No left the very same file.
    const ino_t inode = game.varsInode();
    editor.host.answers = {answer};
    const bool saved = editor.doc.DoFileSave();
    // Cleared before the checks, so reading the files is not failed too.
    sysio::setInjector({});

    QCOMPARE(editor.host.boxes.size(), 1);
    const FakeHost::Box box = editor.host.boxes.first();
    QCOMPARE(box.text, QStringLiteral("A backup of %1 could not be made.\n%2\nSave anyway?").arg(game.vars, error));
    QCOMPARE(box.buttons, AppHost::YesNo);
    // The question defaults to No, so an unanswered box refuses the save.
    QCOMPARE(box.defaultAnswer, AppHost::IDNO);
    QCOMPARE(saved, answer == AppHost::IDYES);
    // After No both files and the inode are unchanged. After Yes the save went ahead, with the new
    // first value at its byte offset.
    if (answer == AppHost::IDNO) {
        QCOMPARE(fixture::read(game.vars), game.varsBytes);
        QCOMPARE(fixture::read(game.tree), game.treeBytes);
        QCOMPARE(game.varsInode(), inode);
    } else {
        QCOMPARE(readAttribute(editor.doc, kAttributes[0]), uint8_t(kNew[0]));
        QCOMPARE(fixture::read(game.vars)[kAttributes[0].firstCopy], char(kNew[0]));
    }
    // Neither answer leaves a backup, and the game folder holds just its two files, with no
    // temporaries.
    QCOMPARE(listOf(game.vars).size(), 0);
    QVERIFY(QDir(game.dir).entryList(QDir::Files | QDir::Hidden).size() == 2);

    // After No the next save tries again; Yes was the answer for this load.
    if (cause == "folder blocked by a file") {
        editor.host.boxes.clear();
        editor.host.answers = {AppHost::IDNO};
        // With Yes earlier the save proceeds without a question. After No it asks again, and this
        // No refuses again.
        QCOMPARE(editor.doc.DoFileSave(), answer == AppHost::IDYES);
        QCOMPARE(editor.host.boxes.size(), answer == AppHost::IDYES ? 0 : 1);
    }
}

void TestBackups::everyFailingCallLeavesWholeBackupsOrNone()
{
    // A clean run first, to count the calls of a save with its backup. Then
    // each call in turn fails.
    int calls = 0;
    {
        const Game game(gameFolder(QStringLiteral("counted")));
        Editor editor;
        QVERIFY(editor.doc.OpenDocumentFile(game.vars));
        // Counts every call and fails none. The comma expression returns 0, meaning no error.
        sysio::setInjector([&](sysio::Op, const char *) { return ++calls, 0; });
        QVERIFY(editor.doc.DoFileSave());
        sysio::setInjector({});
    }
    const QString question = QStringLiteral("A backup of ");
    int asked = 0;
    for (int n = 0; n < calls; ++n) {
        const Game game(gameFolder(QStringLiteral("game%1").arg(n)));
        Editor editor;
        QVERIFY(editor.doc.OpenDocumentFile(game.vars));
        int index = 0;
        // index restarts for each game, so only call n of this save fails, with EIO.
        sysio::setInjector([&](sysio::Op, const char *) { return index++ == n ? EIO : 0; });
        editor.doc.DoFileSave();  // every question answered No
        sysio::setInjector({});

        const QByteArray where = "call " + QByteArray::number(n);
        // Only a first box starting with the backup question counts as asked.
        const bool wasAsked = !editor.host.boxes.isEmpty() && editor.host.boxes[0].text.startsWith(question);
        asked += wasAsked;
        if (wasAsked) {
            // Asked and answered No, so neither file may have changed.
            QVERIFY2(fixture::read(game.vars) == game.varsBytes && fixture::read(game.tree) == game.treeBytes,
                     where.constData());
        }
        // The files never change without a whole backup of what they held.
        const QList<backups::Info> list = listOf(game.vars);
        // A backup that exists must be whole, with the game's bytes from before the save. Without
        // one, the variables file must be unchanged.
        QVERIFY2(list.size() <= 1, where.constData());
        if (!list.isEmpty()) {
            backups::Backup backup;
            QVERIFY2(backups::Store(root()).read(game.vars, QString(), &backup), where.constData());
            QCOMPARE(backup.vars, game.varsBytes);
            QCOMPARE(backup.treeHead, game.treeBytes.left(512));
        } else {
            QVERIFY2(fixture::read(game.vars) == game.varsBytes, where.constData());
        }
        const QString folder = QFile::decodeName(backups::Store(root()).folderFor(game.vars));
        // No ".kvbackup-*" temporary file may remain after any failing call.
        QVERIFY2(QDir(folder).entryList({QStringLiteral(".kvbackup-*")}, QDir::Files | QDir::Hidden).isEmpty(),
                 (where + ": a temporary file was left").constData());
    }
    // At least one failing call reached the backup and raised the question, so the sweep covered
    // it.
    QVERIFY(asked > 0);
}

void TestBackups::folderNamesAreReadableAndDistinct_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("readable");
    // Names only: making a folder's name touches no file.
    QTest::newRow("plain") << QByteArray("/home/ann/Saves/Hero 1/savevars.dat") << QByteArray("home-ann-Saves-Hero 1");
    QTest::newRow("newline") << QByteArray("/games/a\nb/savevars.dat") << QByteArray("games-a_b");
    QTest::newRow("carriage return") << QByteArray("/games/a\rb/savevars.dat") << QByteArray("games-a_b");
    // Invalid UTF-8 becomes "_", one per run: the lone \xe4 gives one, and \xff\xfe together give
    // one.
    QTest::newRow("not UTF-8") << QByteArray("/games/Spiel\xe4nde \xff\xfe/savevars.dat") << QByteArray("games-Spiel_nde _");
    QTest::newRow("UTF-8 kept") << QByteArray("/games/Spielst\xc3\xa4nde/savevars.dat")
                                << QByteArray("games-Spielst\xc3\xa4nde");
    // An overlong encoding counts as invalid and becomes one "_".
    QTest::newRow("overlong form") << QByteArray("/games/x\xc0\xafy/savevars.dat") << QByteArray("games-x_y");
    QTest::newRow("backslash") << QByteArray("/games/C:\\Games/savevars.dat") << QByteArray("games-C:_Games");
    // A leading dot is dropped, so the folder is not hidden.
    QTest::newRow("hidden folder first") << QByteArray("/.saves/savevars.dat") << QByteArray("saves");
    // With nothing readable left, the name is the hash alone.
    QTest::newRow("root") << QByteArray("/savevars.dat") << QByteArray();
    // Only the end of a long path stays readable: here the 100 "a"s and the two-byte character go,
    // leaving the 79 "b"s.
    QTest::newRow("long path keeps its end")
        << QByteArray("/" + QByteArray(100, 'a') + "/\xc3\xa4" + QByteArray(79, 'b') + "/savevars.dat")
        << QByteArray(79, 'b');
}

void TestBackups::folderNamesAreReadableAndDistinct()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, readable);
    // Works on the path's bytes alone; no file is touched.
    const QByteArray name = backups::Store::folderName(path);
    const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(12);
    QCOMPARE(name, readable.isEmpty() ? hash : readable + '-' + hash);
    // The name must be valid UTF-8 text with no "/" or unprintable characters, at most 255 bytes.
    QVERIFY(name.size() <= 255);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(name);
    QVERIFY(!utf8.hasError());
    for (QChar c : text)
        QVERIFY2(c.isPrint() && c != '/', qPrintable(text));
    // Paths that read alike still get folders of their own.
    QVERIFY(name != backups::Store::folderName(path + "x"));
}

void TestBackups::oddFolderNamesGetWorkingBackupFolders_data()
{
    QTest::addColumn<QByteArray>("folder");
    QTest::newRow("spaces") << QByteArray("Hero  with spaces ");
    QTest::newRow("newline") << QByteArray("line\nbreak");
    QTest::newRow("not UTF-8") << QByteArray("Spiel\xe4nde\xff");
    QTest::newRow("starts with a dash") << QByteArray("-rf");
}

void TestBackups::oddFolderNamesGetWorkingBackupFolders()
{
    QFETCH(QByteArray, folder);
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("games"))));
    // Canonical, because the store records canonical paths, as the varsPath check below expects.
    const QByteArray games = QFile::encodeName(QFileInfo(m_dir->filePath(QStringLiteral("games"))).canonicalFilePath());
    const QByteArray real = games + '/' + folder;
    // Made with mkdir on the raw bytes, since a QString path cannot carry every byte.
    QCOMPARE(::mkdir(real.constData(), 0755), 0);
    // Qt names files in UTF-8 text, so a folder whose name is not UTF-8 is
    // reached through a link; its canonical path keeps the raw bytes.
    QString opened = QFile::decodeName(real);
    // A name that does not survive decode and encode is reached through a link.
    if (QFile::encodeName(opened) != real) {
        opened = m_dir->filePath(QStringLiteral("link"));
        QCOMPARE(::symlink(real.constData(), QFile::encodeName(opened).constData()), 0);
    }
    const Game game(opened);
    // QTemporaryDir cannot remove a name it cannot spell.
    const auto removeRaw = qScopeGuard([&] {
        for (const char *file : {"/savevars.dat", "/savetree.dat"})
            ::unlink((real + file).constData());
        ::rmdir(real.constData());
    });

    Editor editor;
    QVERIFY(editor.openAndSave(game.vars));
    QVERIFY2(editor.host.boxes.isEmpty(), qPrintable(editor.host.texts().join('\n')));
    const QList<backups::Info> list = listOf(game.vars);
    QCOMPARE(list.size(), 1);
    // The recorded path is the real folder's bytes, even when the game was opened through the
    // link.
    QCOMPARE(list.first().varsPath, real + "/savevars.dat");
    const QByteArray backupFolder = backups::Store(root()).folderFor(game.vars);
    // The backup folder is named from the real path, not the link.
    QVERIFY(backupFolder.endsWith(backups::Store::folderName(real + "/savevars.dat")));
    QVERIFY(QFileInfo(QFile::decodeName(backupFolder)).isDir());

    QVERIFY(editor.doc.RestoreBackup(QStringLiteral("1")));
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    QCOMPARE(fixture::read(game.tree), game.treeBytes);
}

void TestBackups::rootFollowsXdgStateHome_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("root");
    // A relative XDG_STATE_HOME is ignored like an unset one, falling back to HOME/.local/state.
    // Odd bytes in an absolute one are kept as they are.
    QTest::newRow("set") << QByteArray("/srv/state") << QByteArray("/home/ann") << QByteArray("/srv/state/karvath-edit/backups");
    QTest::newRow("unset") << QByteArray() << QByteArray("/home/ann") << QByteArray("/home/ann/.local/state/karvath-edit/backups");
    QTest::newRow("relative, so ignored") << QByteArray("state") << QByteArray("/home/ann")
                                          << QByteArray("/home/ann/.local/state/karvath-edit/backups");
    QTest::newRow("bytes kept") << QByteArray("/srv/st\xff te\n") << QByteArray("/home/ann")
                                << QByteArray("/srv/st\xff te\n/karvath-edit/backups");
}

void TestBackups::rootFollowsXdgStateHome()
{
    QFETCH(QByteArray, state);
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, root);
    // HOME is restored before the comparison, so a failed QCOMPARE, which returns at once, cannot
    // leave it changed. cleanup resets XDG_STATE_HOME.
    const QByteArray oldHome = qgetenv("HOME");
    if (state.isEmpty())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", state);
    qputenv("HOME", home);
    const QByteArray got = backups::Store::defaultRoot();
    qputenv("HOME", oldHome);
    QCOMPARE(got, root);
}

void TestBackups::damagedBackupIsRefused()
{
    const Game game(gameFolder(QStringLiteral("hero")));
    Editor editor;
    QVERIFY(editor.openAndSave(game.vars));
    const QString file = QFile::decodeName(backups::Store(root()).folderFor(game.vars)) + QStringLiteral("/1.kvbackup");
    QByteArray bytes = fixture::read(file);
    // Flipping one bit inside the variables bytes damages the backup without shortening it.
    bytes[bytes.size() - 100] = char(bytes[bytes.size() - 100] ^ 0x40);  // inside the variables bytes
    QVERIFY(fixture::write(file, bytes));

    const QByteArray saved = fixture::read(game.vars);
    // The restore is refused with a general error naming the backup file, and the game's file
    // keeps what the save wrote.
    QVERIFY(!editor.doc.RestoreBackup());
    QCOMPARE(editor.host.texts(), QStringList{fileErrorText(FileCause::Generic, file)});
    QCOMPARE(fixture::read(game.vars), saved);

    // A file cut short is no backup at all: the list leaves it out.
    QVERIFY(fixture::write(file, bytes.left(bytes.size() - 1)));
    QCOMPARE(listOf(game.vars).size(), 0);
}

void TestBackups::leftoverTemporaryFileIsRemoved()
{
    const Game game(gameFolder(QStringLiteral("hero")));
    backups::Store store(root());
    QVERIFY(store.make(game.vars, game.tree, 20));
    const QString folder = QFile::decodeName(store.folderFor(game.vars));
    // Named like one of the store's temporary files, as if a backup had been cut off.
    const QString leftover = folder + QStringLiteral("/.kvbackup-crashed");
    QVERIFY(fixture::write(leftover, "half a backup"));
    // New variables bytes, so that the second make writes a backup rather than skipping as the
    // same bytes.
    fixture::write(game.vars, fixture::variables(3000, "Aldric", {1}));
    QVERIFY(store.make(game.vars, game.tree, 20));
    QVERIFY(!QFileInfo::exists(leftover));
    // Only the two real backups remain once the leftover is gone.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"1.kvbackup", "2.kvbackup"}));
}

QTEST_GUILESS_MAIN(TestBackups)
#include "tst_backups.moc"
