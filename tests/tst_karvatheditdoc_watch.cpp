// The document watching its saved game on disk: which changes count (bytes
// that differ from what it last read, wrote or saw) and which do not (a
// touch, the same bytes again, its own save, restore and recovery), a change
// loaded at once or left for the user when changes are unsaved, a file gone
// from its place, a change that cannot be loaded, and the polling used where
// the system sends no notifications.
#include "savegame/karvatheditdoc.h"
#include "savegame/messages.h"
#include "savegame/savejournal.h"

#include "framework/filewatch.h"

#include "testsupport.h"
#include "testsupport/savetool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace savegame;

namespace {

using fixture::SavedGame;

// What the game writes over the usual saved game: Strength 10 -> 57 and
// Luck 80 -> 41, everything else as it was.
const QList<int> kGameValues = {57, 20, 30, 40, 50, 60, 70, 41};

// Long enough for a change to have settled and been looked at, were it to count.
constexpr int kSettleMs = 3 * FileWatch::kQuietMs + 400;
// The same where the files are polled.
constexpr int kPolledMs = FileWatch::kPollMs + kSettleMs + 1000;

enum class Write {
    InPlace,       // the variables file's bytes overwritten, same file
    ByRename,      // a new variables file renamed over the old one
    TreeInPlace,   // the tree file's block overwritten
    TreeByRename,  // a new tree file renamed over the old one
    Touch,         // the times of both files set anew, nothing else
    SameInPlace,   // the variables file rewritten with its own bytes
    SameByRename,  // ... through a new file renamed over it
    SameTree,      // the tree file replaced by one with its own bytes
};

bool writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return file.write(bytes) == bytes.size() && file.resize(bytes.size());
}

bool writeByRename(const QString &path, const QByteArray &bytes)
{
    const QString temporary = path + QStringLiteral(".new");
    return fixture::write(temporary, bytes)
           && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0;
}

bool touch(const QString &path)
{
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0) == 0;
}

// A save killed between its two files: the variables file new, the tree
// file old, and the journal that lets the next open finish it.
bool interruptSave(const fixture::SaveCase &game)
{
    JournalEntry entry;
    entry.treeName = QStringLiteral("savetree.dat");
    entry.oldBlock = game.oldTree.left(kTreeBlockSize);
    entry.newBlock = game.newTree.left(kTreeBlockSize);
    entry.oldVars = digestOf(game.oldVars.left(kVarsBufferSize), game.oldVars.size());
    entry.newVars = digestOf(game.newVars.left(kVarsBufferSize), game.newVars.size());
    return fixture::write(QDir(game.dir).filePath(QStringLiteral(".savevars.dat.kvjournal")), entry.encode())
           && fixture::write(game.vars, game.newVars);
}

// The document as the program holds it, watching.
struct Watched {
    CommittingDocument editor;
    explicit Watched(const QList<int> &commit = {}, int backupsKept = 0)
        : editor(commit, backupsKept)
    {
        editor.doc.SetWatching(true);
    }

    // The kinds of WM_SAVED_GAME_CHANGED sent so far.
    QList<int> told() const
    {
        QList<int> kinds;
        for (const FakeView::Message &m : editor.view.messages) {
            if (m.id == WM_SAVED_GAME_CHANGED)
                kinds.append(int(m.wParam));
        }
        return kinds;
    }
    const DiskChange &change() const { return editor.doc.LastDiskChange(); }
};

QList<int> listOf(const std::array<uint8_t, kAttributeCount> &values)
{
    return QList<int>(values.begin(), values.end());
}

} // namespace

Q_DECLARE_METATYPE(Write)

class TestKarvathEditDocWatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void changeCountsOnlyWhenTheBytesDiffer_data();
    void changeCountsOnlyWhenTheBytesDiffer();
    void burstOfWritesIsOneChange();
    void ownSaveAndRestoreDoNotCount();
    void ownRecoveryDoesNotCount();
    void reloadFinishesAnInterruptedSave();
    void replacedTreeFileIsHeldAfterTheReload();
    void treeFileHeldByAnotherProgramKeepsTheForm();
    void unreadableFileKeepsTheForm();
    void reloadRefusesWhatIsNoLongerTheFile_data();
    void reloadRefusesWhatIsNoLongerTheFile();
    void fileGoneFromItsPlace_data();
    void fileGoneFromItsPlace();
    void unsavedChangesAreNotReloaded();
    void keepThenSaveAsksAndWritesShownValuesIntoTheFilesAsTheyAre();
    void reloadDropsUnsavedChanges();
    void watchFollowsSaveAs();
    void pollingFindsTheChange();
    void noWatchWithoutAskingOrAfterClose();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestKarvathEditDocWatch::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestKarvathEditDocWatch::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestKarvathEditDocWatch::changeCountsOnlyWhenTheBytesDiffer_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<bool>("counts");
    QTest::addColumn<QList<int>>("after");

    const QList<int> same = fixture::kAttributeValues;
    QTest::newRow("written in place") << Write::InPlace << true << kGameValues;
    QTest::newRow("written by rename") << Write::ByRename << true << kGameValues;
    // Only the tree block's own copies changed: the values read from the
    // variables file stay.
    QTest::newRow("tree written in place") << Write::TreeInPlace << true << same;
    QTest::newRow("tree replaced by rename") << Write::TreeByRename << true << same;
    QTest::newRow("touch") << Write::Touch << false << same;
    QTest::newRow("same bytes in place") << Write::SameInPlace << false << same;
    QTest::newRow("same bytes by rename") << Write::SameByRename << false << same;
    QTest::newRow("same tree bytes by rename") << Write::SameTree << false << same;
}

void TestKarvathEditDocWatch::changeCountsOnlyWhenTheBytesDiffer()
{
    QFETCH(Write, write);
    QFETCH(bool, counts);
    QFETCH(QList<int>, after);

    const SavedGame game(m_dir->filePath(QStringLiteral("game")));
    QVERIFY(game.written);
    Watched w;
    QVERIFY(w.editor.open(game.vars));

    const QByteArray gameVars = fixture::withCopies(game.varsBytes, kGameValues, fixture::VarsFile);
    const QByteArray gameTree = fixture::withCopies(game.treeBytes, kGameValues, fixture::TreeFile);
    switch (write) {
    case Write::InPlace:
        QVERIFY(writeInPlace(game.vars, gameVars));
        break;
    case Write::ByRename:
        QVERIFY(writeByRename(game.vars, gameVars));
        break;
    case Write::TreeInPlace:
        QVERIFY(writeInPlace(game.tree, gameTree));
        break;
    case Write::TreeByRename:
        QVERIFY(writeByRename(game.tree, gameTree));
        break;
    case Write::Touch:
        QVERIFY(touch(game.vars) && touch(game.tree));
        break;
    case Write::SameInPlace:
        QVERIFY(writeInPlace(game.vars, game.varsBytes));
        break;
    case Write::SameByRename:
        QVERIFY(writeByRename(game.vars, game.varsBytes));
        break;
    case Write::SameTree:
        QVERIFY(writeByRename(game.tree, game.treeBytes));
        break;
    }

    if (!counts) {
        QTest::qWait(kSettleMs);
        QCOMPARE(w.told(), QList<int>());
        QCOMPARE(w.editor.shown(), fixture::kAttributeValues);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(w.told(), QList<int>{DiskChange::Reloaded}, kSettleMs * 3);
    QCOMPARE(listOf(w.change().before), fixture::kAttributeValues);
    QCOMPARE(listOf(w.change().after), after);
    QCOMPARE(w.editor.shown(), after);
    QVERIFY(!w.editor.doc.IsModified());
    QVERIFY(w.editor.host.boxes.isEmpty());
    // Loaded: the next save asks nothing about another program.
    QVERIFY(w.editor.doc.DoFileSave());
    QCOMPARE(w.editor.host.texts(), QStringList());
    // Nothing further counts: the reload saw what is there.
    QTest::qWait(kSettleMs);
    QCOMPARE(w.told().size(), 1);
}

void TestKarvathEditDocWatch::burstOfWritesIsOneChange()
{
    const SavedGame game(m_dir->filePath(QStringLiteral("game")));
    Watched w;
    QVERIFY(w.editor.open(game.vars));
    QElapsedTimer clock;
    clock.start();
    // Each write comes well within the quiet time of the one before.
    for (int value = 1; value <= 20; ++value) {
        QVERIFY(writeInPlace(game.vars, fixture::withCopies(game.varsBytes, {value}, fixture::VarsFile)));
        QTest::qWait(FileWatch::kQuietMs / 6);
    }
    QVERIFY2(clock.elapsed() < 20 * FileWatch::kQuietMs / 2, "the machine is too slow for this test's timing");
    QTRY_COMPARE_WITH_TIMEOUT(w.told().size(), 1, kSettleMs * 3);
    QCOMPARE(w.editor.shown().first(), 20);
    QTest::qWait(kSettleMs);
    QCOMPARE(w.told().size(), 1);
}

void TestKarvathEditDocWatch::ownSaveAndRestoreDoNotCount()
{
    const SavedGame game(m_dir->filePath(QStringLiteral("game")));
    Watched w(QList<int>(kAttributeCount, 33), 3);
    QVERIFY(w.editor.openAndSave(game.vars));
    QVERIFY(w.editor.doc.RestoreBackup());
    QCOMPARE(w.editor.shown(), fixture::kAttributeValues);
    // Save As onto another file of the folder, then a save there.
    QVERIFY(w.editor.doc.DoSave(QDir(game.dir).filePath(QStringLiteral("copy.dat"))));
    QVERIFY(w.editor.doc.DoFileSave());
    QCOMPARE(w.editor.host.texts(), QStringList());
    QTest::qWait(kSettleMs);
    QCOMPARE(w.told(), QList<int>());
}

void TestKarvathEditDocWatch::ownRecoveryDoesNotCount()
{
    const fixture::SaveCase game(m_dir->filePath(QStringLiteral("game")), 42);
    QVERIFY(game.written);
    QVERIFY(interruptSave(game));

    Watched w;
    QVERIFY(w.editor.open(game.vars));
    QCOMPARE(w.editor.host.boxes.size(), 1);  // the recovery's own message
    QVERIFY(game.saved());
    QCOMPARE(fixture::read(game.tree), game.newTree);
    QTest::qWait(kSettleMs);
    QCOMPARE(w.told(), QList<int>());
}

void TestKarvathEditDocWatch::reloadFinishesAnInterruptedSave()
{
    // The save is interrupted while the window holds the saved game: the
    // reload finishes it as an open does, though the tree file is held.
    const fixture::SaveCase game(m_dir->filePath(QStringLiteral("game")), 42);
    QVERIFY(game.written);
    Watched w;
    QVERIFY(w.editor.open(game.vars));
    QVERIFY(interruptSave(game));
    QTRY_COMPARE_WITH_TIMEOUT(w.told(), QList<int>{DiskChange::Reloaded}, kSettleMs * 3);
    QVERIFY(game.saved());
    QCOMPARE(fixture::read(game.tree), game.newTree);
    QVERIFY(!QFile::exists(QDir(game.dir).filePath(QStringLiteral(".savevars.dat.kvjournal"))));
    QVERIFY(w.editor.doc.IsTreeOpen());
    for (const Attribute &attribute : kAttributes)
        QCOMPARE(w.editor.doc.Record().value(attribute), valueIn(game.newVars, attribute));
}

void TestKarvathEditDocWatch::replacedTreeFileIsHeldAfterTheReload()
{
    const SavedGame game(m_dir->filePath(QStringLiteral("game")));
    Watched w(QList<int>(kAttributeCount, 9));
    QVERIFY(w.editor.open(game.vars));
    const QByteArray gameTree = fixture::withCopies(game.treeBytes, kGameValues, fixture::TreeFile);
    QVERIFY(writeByRename(game.tree, gameTree));
    QTRY_COMPARE_WITH_TIMEOUT(w.told(), QList<int>{DiskChange::Reloaded}, kSettleMs * 3);

    // The new tree file is the one held: a save writes its block, and asks
    // nothing about a replaced tree file.
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(game.tree).constData(), &st), 0);
    FileIdentity held;
    QVERIFY(w.editor.doc.TreeFile().identity(&held));
    QCOMPARE(held.inode, st.st_ino);
    QVERIFY(w.editor.doc.DoFileSave());
    QCOMPARE(w.editor.host.texts(), QStringList());
    QCOMPARE(fixture::read(game.tree),
             fixture::withCopies(gameTree, QList<int>(kAttributeCount, 9), fixture::TreeFile));
}

void TestKarvathEditDocWatch::treeFileHeldByAnotherProgramKeepsTheForm()
{
    const SavedGame game(m_dir->filePath(QStringLiteral("game")));
    Watched w(QList<int>(kAttributeCount, 9));
    QVERIFY(w.editor.open(game.vars));

    // The game writes both files anew, and another program holds the new
    // tree file before the editor can take it.
    const QByteArray gameVars = fixture::withCopies(game.varsBytes, kGameValues, fixture::VarsFile);
    const QByteArray gameTree = fixture::withCopies(game.treeBytes, kGameValues, fixture::TreeFile);
    const QString newTree = game.tree + QStringLiteral(".new");
    QVERIFY(fixture::write(newTree, gameTree));
    Holder holder;
    QVERIFY(holder.hold(newTree));
    QVERIFY(std::rename(QFile::encodeName(newTree).constData(), QFile::encodeName(game.tree).constData()) == 0);
    QVERIFY(writeByRename(game.vars, gameVars));

    QTRY_COMPARE_WITH_TIMEOUT(w.told(), QList<int>{DiskChange::NotReloaded}, kSettleMs * 3);
    QCOMPARE(w.change().reason, fileFailureText(FileResult::failure(FileCause::SharingViolation, game.tree),
                                                game.vars));
    QCOMPARE(w.editor.shown(), fixture::kAttributeValues);
    QVERIFY(w.editor.doc.IsTreeOpen());

    // Save asks first, as for any change of another program, and writes the
    // values shown into the files as they are then.
    QVERIFY(holder.release());
    w.editor.host.answers = {AppHost::IDYES};
    QVERIFY(w.editor.doc.DoFileSave());
    QCOMPARE(w.editor.host.boxes.size(), 1);
    QVERIFY(w.editor.host.boxes.first().text.contains(QStringLiteral("changed by another program")));
    QCOMPARE(fixture::read(game.vars),
             fixture::withCopies(gameVars, QList<int>(kAttributeCount, 9), fixture::VarsFile));
    QCOMPARE(fixture::read(game.tree),
             fixture::withCopies(gameTree, QList<int>(kAttributeCount, 9), fixture::TreeFile));
}

void TestKarvathEditDocWatch::unreadableFileKeepsTheForm()
{
    if (::geteuid() == 0 && QFile::exists(QStringLiteral("/proc/self")))
        QSKIP("root reads any file, whatever its mode: no unreadable file can be made here");
    const SavedGame game(m_dir->filePath(QStringLiteral("game")));
    Watched w;
    QVERIFY(w.editor.open(game.vars));
    QVERIFY(writeInPlace(game.vars, fixture::withCopies(game.varsBytes, kGameValues, fixture::VarsFile)));
    QVERIFY(QFile::setPermissions(game.vars, QFileDevice::WriteOwner));
    QTRY_COMPARE_WITH_TIMEOUT(w.told(), QList<int>{DiskChange::NotReloaded}, kSettleMs * 3);
    QCOMPARE(w.change().reason,
             fileFailureText(FileResult::failure(FileCause::AccessDenied, game.vars), game.vars));
    QCOMPARE(w.editor.shown(), fixture::kAttributeValues);
}

void TestKarvathEditDocWatch::reloadRefusesWhatIsNoLongerTheFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a link to a file outside") << QStringLiteral("link");
    QTest::newRow("a FIFO") << QStringLiteral("fifo");
    QTest::newRow("another user's file") << QStringLiteral("stranger");
}

void TestKarvathEditDocWatch::reloadRefusesWhatIsNoLongerTheFile()
{
    // The variables file's place is taken by something else, put there by
    // rename as another program would: nothing of it is loaded, the bar says
    // what it is now, and Save asks first and never writes through a link.
    QFETCH(QString, what);
    if (what == QLatin1String("stranger") && ::geteuid() != 0)
        QSKIP("giving a file to another user takes root");
    const SavedGame game(m_dir->filePath(QStringLiteral("game")));
    const QString outside = m_dir->filePath(QStringLiteral("outside.dat"));
    const QByteArray outsideBytes = fixture::withCopies(game.varsBytes, kGameValues, fixture::VarsFile);
    QVERIFY(fixture::write(outside, outsideBytes));
    Watched w(QList<int>(kAttributeCount, 9));
    QVERIFY(w.editor.open(game.vars));

    const QByteArray placed = QFile::encodeName(game.dir + QStringLiteral("/.placed"));
    const QByteArray vars = QFile::encodeName(game.vars);
    mode_t mode = 0;
    if (what == QLatin1String("link")) {
        QVERIFY(::symlink(QFile::encodeName(outside).constData(), placed.constData()) == 0);
        mode = S_IFLNK;
    } else if (what == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(placed.constData(), 0600) == 0);
        mode = S_IFIFO;
    } else {
        QVERIFY(fixture::write(QFile::decodeName(placed), outsideBytes));
        QVERIFY(::chown(placed.constData(), 4242, 4242) == 0);
        mode = S_IFREG;
    }
    QVERIFY(::rename(placed.constData(), vars.constData()) == 0);
    QTRY_COMPARE_WITH_TIMEOUT(w.told(), QList<int>{DiskChange::NotReloaded}, kSettleMs * 3);
    QCOMPARE(w.change().reason, notLoadedAgainText(game.vars, mode, what == QLatin1String("stranger")));
    QCOMPARE(w.editor.shown(), fixture::kAttributeValues);

    // Save asks as for any other program's change; No writes nothing.
    w.editor.host.answers = {AppHost::IDNO};
    QVERIFY(!w.editor.doc.DoFileSave());
    QCOMPARE(w.editor.host.boxes.size(), 1);
    QVERIFY(w.editor.host.boxes.first().text.contains(QStringLiteral("changed by another program")));
    // Yes: a link or a FIFO is refused, never written through.
    w.editor.host.boxes.clear();
    w.editor.host.answers = {AppHost::IDYES};
    const bool saved = w.editor.doc.DoFileSave();
    QCOMPARE(saved, what == QLatin1String("stranger"));
    QCOMPARE(fixture::read(outside), outsideBytes);
    QCOMPARE(fixture::read(game.tree), saved ? fixture::withCopies(game.treeBytes, QList<int>(kAttributeCount, 9),
                                                                   fixture::TreeFile)
                                             : game.treeBytes);
    struct stat st;
    QVERIFY(::lstat(vars.constData(), &st) == 0);
    QCOMPARE(st.st_mode & S_IFMT, mode);
}

void TestKarvathEditDocWatch::fileGoneFromItsPlace_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("folder renamed") << QStringLiteral("folder renamed");
    QTest::newRow("folder removed") << QStringLiteral("folder removed");
    QTest::newRow("variables file removed") << QStringLiteral("variables file removed");
    QTest::newRow("tree file moved away") << QStringLiteral("tree file moved away");
}

void TestKarvathEditDocWatch::fileGoneFromItsPlace()
{
    QFETCH(QString, what);
    const SavedGame game(m_dir->filePath(QStringLiteral("game")));
    Watched w(QList<int>(kAttributeCount, 9));
    QVERIFY(w.editor.open(game.vars));
    QString gone = game.vars;
    if (what == QLatin1String("folder renamed")) {
        QVERIFY(QDir().rename(game.dir, m_dir->filePath(QStringLiteral("moved"))));
    } else if (what == QLatin1String("folder removed")) {
        QVERIFY(QDir(game.dir).removeRecursively());
    } else if (what == QLatin1String("variables file removed")) {
        QVERIFY(QFile::remove(game.vars));
    } else {
        QVERIFY(QFile::rename(game.tree, m_dir->filePath(QStringLiteral("elsewhere.dat"))));
        gone = game.tree;
    }
    QTRY_COMPARE_WITH_TIMEOUT(w.told(), QList<int>{DiskChange::Gone}, kSettleMs * 3);
    QCOMPARE(w.change().path, gone);
    QCOMPARE(w.editor.shown(), fixture::kAttributeValues);
    QTest::qWait(kSettleMs);
    QCOMPARE(w.told().size(), 1);

    if (gone == game.vars) {
        // Save goes to Save As, as for any path that is gone.
        QVERIFY(!w.editor.doc.DoFileSave());
        QCOMPARE(w.editor.host.saveAsProposals, QStringList{game.vars});
    }
}

void TestKarvathEditDocWatch::unsavedChangesAreNotReloaded()
{
    const SavedGame game(m_dir->filePath(QStringLiteral("game")));
    Watched w;
    QVERIFY(w.editor.open(game.vars));
    w.editor.doc.SetModifiedFlag(true);
    const QByteArray gameVars = fixture::withCopies(game.varsBytes, kGameValues, fixture::VarsFile);
    QVERIFY(writeByRename(game.vars, gameVars));
    QTRY_COMPARE_WITH_TIMEOUT(w.told(), QList<int>{DiskChange::ChangedUnderEdits}, kSettleMs * 3);
    QCOMPARE(listOf(w.change().before), fixture::kAttributeValues);
    QCOMPARE(listOf(w.change().after), kGameValues);
    QCOMPARE(w.editor.shown(), fixture::kAttributeValues);
    QVERIFY(w.editor.doc.IsModified());

    // What was told is seen: a touch or the same bytes again count no more,
    // a newer change does.
    QVERIFY(touch(game.vars));
    QVERIFY(writeByRename(game.vars, gameVars));
    QTest::qWait(kSettleMs);
    QCOMPARE(w.told().size(), 1);
    QVERIFY(writeInPlace(game.vars, fixture::withCopies(gameVars, {58}, fixture::VarsFile)));
    QTRY_COMPARE_WITH_TIMEOUT(w.told().size(), 2, kSettleMs * 3);
    QCOMPARE(w.change().after[Strength], 58);
    QCOMPARE(w.change().before[Strength], 10);
}

void TestKarvathEditDocWatch::keepThenSaveAsksAndWritesShownValuesIntoTheFilesAsTheyAre()
{
    const SavedGame game(m_dir->filePath(QStringLiteral("game")));
    Watched w(QList<int>(kAttributeCount, 9));
    QVERIFY(w.editor.open(game.vars));
    w.editor.doc.SetModifiedFlag(true);
    const QByteArray gameVars = fixture::withCopies(game.varsBytes, kGameValues, fixture::VarsFile) + "tail";
    const QByteArray gameTree = fixture::withCopies(game.treeBytes, kGameValues, fixture::TreeFile);
    QVERIFY(writeByRename(game.vars, gameVars));
    QVERIFY(writeInPlace(game.tree, gameTree));
    QTRY_COMPARE_WITH_TIMEOUT(w.told(), QList<int>{DiskChange::ChangedUnderEdits}, kSettleMs * 3);

    // Keep My Changes does nothing to the document; Save asks, and No writes nothing.
    w.editor.host.answers = {AppHost::IDNO};
    QVERIFY(!w.editor.doc.DoFileSave());
    QCOMPARE(fixture::read(game.vars), gameVars);
    w.editor.host.answers = {AppHost::IDYES};
    QVERIFY(w.editor.doc.DoFileSave());
    QCOMPARE(w.editor.host.boxes.size(), 2);
    QCOMPARE(fixture::read(game.vars),
             fixture::withCopies(gameVars, QList<int>(kAttributeCount, 9), fixture::VarsFile));
    QCOMPARE(fixture::read(game.tree),
             fixture::withCopies(gameTree, QList<int>(kAttributeCount, 9), fixture::TreeFile));
    QTest::qWait(kSettleMs);
    QCOMPARE(w.told().size(), 1);
}

void TestKarvathEditDocWatch::reloadDropsUnsavedChanges()
{
    const SavedGame game(m_dir->filePath(QStringLiteral("game")));
    Watched w;
    QVERIFY(w.editor.open(game.vars));
    w.editor.doc.SetModifiedFlag(true);
    QVERIFY(writeByRename(game.vars, fixture::withCopies(game.varsBytes, kGameValues, fixture::VarsFile)));
    QTRY_COMPARE_WITH_TIMEOUT(w.told().size(), 1, kSettleMs * 3);
    QVERIFY(w.editor.doc.ReloadFromDisk());
    QCOMPARE(w.editor.shown(), kGameValues);
    QVERIFY(!w.editor.doc.IsModified());
    QCOMPARE(w.told().size(), 1);

    // A reload that cannot be done says why and keeps the values.
    QVERIFY(QFile::remove(game.vars));
    QVERIFY(!w.editor.doc.ReloadFromDisk());
    QCOMPARE(w.told().last(), int(DiskChange::NotReloaded));
    QCOMPARE(w.change().reason, fileFailureText(FileResult::failure(FileCause::FileNotFound, game.vars), game.vars));
    QCOMPARE(w.editor.shown(), kGameValues);
}

void TestKarvathEditDocWatch::watchFollowsSaveAs()
{
    const SavedGame game(m_dir->filePath(QStringLiteral("game")));
    const SavedGame other(m_dir->filePath(QStringLiteral("other")), {.treeSize = -1});
    Watched w;
    QVERIFY(w.editor.open(game.vars));
    const QString copy = QDir(other.dir).filePath(QStringLiteral("copy.dat"));
    QVERIFY(w.editor.doc.DoSave(copy));
    // The saved game left behind is no longer the document's.
    QVERIFY(writeInPlace(game.vars, fixture::withCopies(game.varsBytes, kGameValues, fixture::VarsFile)));
    QTest::qWait(kSettleMs);
    QCOMPARE(w.told(), QList<int>());
    QVERIFY(writeInPlace(copy, fixture::withCopies(fixture::read(copy), kGameValues, fixture::VarsFile)));
    QTRY_COMPARE_WITH_TIMEOUT(w.told(), QList<int>{DiskChange::Reloaded}, kSettleMs * 3);
    QCOMPARE(w.editor.shown(), kGameValues);
}

void TestKarvathEditDocWatch::pollingFindsTheChange()
{
    const SavedGame game(m_dir->filePath(QStringLiteral("game")));
    Watched w;
    w.editor.doc.SetWatchPolling(true);
    QVERIFY(w.editor.open(game.vars));
    QVERIFY(w.editor.doc.GetFileWatch()->isPolling());

    QVERIFY(touch(game.vars));
    QTest::qWait(kPolledMs);
    QCOMPARE(w.told(), QList<int>());
    QVERIFY(writeByRename(game.vars, fixture::withCopies(game.varsBytes, kGameValues, fixture::VarsFile)));
    QTRY_COMPARE_WITH_TIMEOUT(w.told(), QList<int>{DiskChange::Reloaded}, kPolledMs);
    QCOMPARE(w.editor.shown(), kGameValues);
    QVERIFY(QDir().rename(game.dir, m_dir->filePath(QStringLiteral("moved"))));
    QTRY_COMPARE_WITH_TIMEOUT(w.told().size(), 2, kPolledMs);
    QCOMPARE(w.told().last(), int(DiskChange::Gone));
}

void TestKarvathEditDocWatch::noWatchWithoutAskingOrAfterClose()
{
    const SavedGame game(m_dir->filePath(QStringLiteral("game")));
    CommittingDocument unwatched;
    QVERIFY(unwatched.open(game.vars));
    QVERIFY(!unwatched.doc.GetFileWatch());

    unwatched.doc.OnCloseDocument();
    Watched w;
    QVERIFY(w.editor.open(game.vars));
    QVERIFY(w.editor.doc.GetFileWatch()->isWatching());
    w.editor.doc.OnCloseDocument();
    QVERIFY(!w.editor.doc.GetFileWatch()->isWatching());
    QVERIFY(writeInPlace(game.vars, fixture::withCopies(game.varsBytes, kGameValues, fixture::VarsFile)));
    QTest::qWait(kSettleMs);
    QCOMPARE(w.told(), QList<int>());
}

QTEST_GUILESS_MAIN(TestKarvathEditDocWatch)
#include "tst_karvatheditdoc_watch.moc"
