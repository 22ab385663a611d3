/*
 * Tests the document that edits a saved game made of a variables file and a tree file found in the
 * same folder. It shows the first of four copies of each attribute and, on save, writes the
 * committed values into every copy in both files. Each test builds files in a QTemporaryDir with
 * the fixture helpers, then drives open and save through a CommittingDocument. The host records
 * message boxes and returns queued answers, and the view records posted messages. To force
 * failures, sysio::setInjector makes chosen system operations return an errno; every test that
 * installs one resets it with setInjector({}) right after the call under test, so later calls run
 * without injected errors.
 */
#include "savegame/savedgamerecord.h"
#include "savegame/karvatheditdoc.h"
#include "savegame/messages.h"

#include "framework/sysio.h"

#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace savegame;

namespace {

using fixture::kAttributeValues;
using fixture::SavedGame;

// A byte of the tree block that belongs to no attribute.
constexpr int kOtherTreeByte = 200;

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data fills a table, and QTest runs the
// slot of the same name once per row, reading the columns with QFETCH.
class TestKarvathEditDoc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsFirstCopyAndUnifiesAllFourOnSave();
    void readsNameUpToItsNul();
    void keepsFileLengths_data();
    void keepsFileLengths();
    void refusesTooShortVariablesFileKeepingLoadedGame_data();
    void refusesTooShortVariablesFileKeepingLoadedGame();
    void reopensAAfterBWithoutSharingViolation();
    void saveWithoutTreeLeavesOtherTreeAlone();
    void findsTreeFileInAnyLetterCase();
    void reportsOpenFailures_data();
    void reportsOpenFailures();
    void failureAfterLoadBeganLeavesEmptyUntitledDocument();
    void openingLoadedFileReadsNothing();
    void saveFallsBackToSaveAs_data();
    void saveFallsBackToSaveAs();
    void saveAsWritesAWholeSavedGame_data();
    void saveAsWritesAWholeSavedGame();
    void emptyWindowNeverEmptiesAFile_data();
    void emptyWindowNeverEmptiesAFile();
    void failedValidationWritesNothing();
    void asksBeforeOverwritingChangesOfAnotherProgram_data();
    void asksBeforeOverwritingChangesOfAnotherProgram();
    void failedTreeWriteRestoresVariablesFile();
    void diskFullOnRealFileSystemKeepsTarget();
    void closeReleasesTreeFile();
    void handlesPathsLongerThan260Characters();
    void opensAndSavesThroughLinkToVariablesFile();
    void hardLinkInAnotherFolderIsAnotherSavedGame();
    void keepsQuotesOfChosenFileName();
    void reportsBothFilesWhenPuttingBackFails();
};

void TestKarvathEditDoc::initTestCase()
{
    // Points QStandardPaths at test locations, so settings such as recent files written by the
    // document do not reach the user's real ones.
    QStandardPaths::setTestModeEnabled(true);
}

void TestKarvathEditDoc::showsFirstCopyAndUnifiesAllFourOnSave()
{
    QTemporaryDir tmp;
    // Copies 0 and 1 of Strength lie in the variables file and copies 2 and 3 in the tree file.
    // Giving them 10, 11, 12 and 13 shows which copy is displayed and which are rewritten.
    QByteArray vars = fixture::variables(2000, "Aldric", kAttributeValues);
    fixture::setCopy(vars, Strength, 0, 10);
    fixture::setCopy(vars, Strength, 1, 11);
    QByteArray tree = fixture::tree(1000, kAttributeValues);
    fixture::setCopy(tree, Strength, 2, 12);
    fixture::setCopy(tree, Strength, 3, 13);
    const SavedGame game(tmp.filePath(QStringLiteral("game")), vars, tree);
    QVERIFY(game.written);

    CommittingDocument h;
    QVERIFY(h.open(game.vars));
    // Only copy 0 is shown, so the first shown value is 10 and not 11, 12 or 13.
    QCOMPARE(h.shown().first(), 10);
    // Committing the shown values unchanged must still make every copy equal, so copies 1 to 3
    // become 10.
    h.commitValues = h.shown();
    QVERIFY(h.doc.DoFileSave());
    // No message box at all means the save raised neither a question nor an error.
    QVERIFY(h.host.boxes.isEmpty());

    // Expected bytes are the originals with copies 1, 2 and 3 set to 10 and nothing else touched.
    QByteArray wantVars = vars;
    fixture::setCopy(wantVars, Strength, 1, 10);
    QByteArray wantTree = tree;
    fixture::setCopy(wantTree, Strength, 2, 10);
    fixture::setCopy(wantTree, Strength, 3, 10);
    QCOMPARE(fixture::read(game.vars), wantVars);
    QCOMPARE(fixture::read(game.tree), wantTree);
}

void TestKarvathEditDoc::readsNameUpToItsNul()
{
    QTemporaryDir tmp;
    QByteArray vars = fixture::variables(200, "Jo", kAttributeValues);  // bytes after the NUL stay non-zero
    const SavedGame game(tmp.filePath(QStringLiteral("game")), vars, fixture::tree(600, kAttributeValues));
    QVERIFY(game.written);
    CommittingDocument h;
    QVERIFY(h.open(game.vars));
    // The name stops at the first NUL, so the non-zero bytes after it are not part of it.
    QCOMPARE(h.doc.Record().name(), QStringLiteral("Jo"));
    // Eight values, one per attribute, as in every commitValues list of these tests.
    h.commitValues = {1, 2, 3, 4, 5, 6, 7, 8};
    QVERIFY(h.doc.DoFileSave());
    // The save leaves the leading 32 bytes, which begin with the name, exactly as they were.
    QCOMPARE(fixture::read(game.vars).left(32), vars.left(32));

    // Windows-1252 letters above 0x7F, and a name without NUL ends at the loaded bytes.
    QByteArray accented(61, 'x');
    // Two bytes above 0x7F: the expected string below shows they decode as Windows-1252, giving
    // U+00C9 and U+20AC.
    accented[0] = char(0xC9);
    accented[1] = char(0x80);
    // A null tree array means no tree file is written. At 61 bytes the file is just above the 60
    // bytes that are refused below.
    const SavedGame other(tmp.filePath(QStringLiteral("other")), accented, QByteArray());
    QVERIFY(other.written);
    QVERIFY(h.open(other.vars));
    // With no NUL the name takes all 61 loaded bytes: the two decoded letters followed by 59 'x'.
    QCOMPARE(h.doc.Record().name(), QString(QChar(0xC9)) + QChar(0x20AC) + QString(59, QLatin1Char('x')));
}

void TestKarvathEditDoc::keepsFileLengths_data()
{
    QTest::addColumn<int>("varsSize");
    QTest::addColumn<int>("treeSize");
    // Rows vary one file's size while the other stays ordinary. Sizes below, near and above the
    // parts the document reads check that the save keeps every byte it does not edit.
    QTest::newRow("80-byte variables file") << 80 << 600;
    QTest::newRow("70,000-byte variables file") << 70000 << 600;
    QTest::newRow("10,000-byte tree file") << 2000 << 10000;
    QTest::newRow("300-byte tree file") << 2000 << 300;
    // A 90-byte tree file holds no attribute copy, so the save must leave it exactly as it was.
    QTest::newRow("tree file too short for any copy") << 2000 << 90;
}

void TestKarvathEditDoc::keepsFileLengths()
{
    QFETCH(int, varsSize);
    QFETCH(int, treeSize);
    QTemporaryDir tmp;
    const QByteArray vars = fixture::variables(varsSize, "Mira", kAttributeValues);
    const QByteArray tree = fixture::tree(treeSize, kAttributeValues);
    const SavedGame game(tmp.filePath(QStringLiteral("game")), vars, tree);
    QVERIFY(game.written);

    CommittingDocument h;
    QVERIFY(h.open(game.vars));
    // The recorded length is the file size capped at kVarsBufferSize. For the 80-byte row it is
    // 80.
    QCOMPARE(h.doc.Record().m_nVarsLength, quint32(qMin(varsSize, kVarsBufferSize)));
    QCOMPARE(h.shown(), kAttributeValues);
    // The edited values include 99 and 0 at the ends, so both ends of the range are written as
    // well as ordinary values.
    const QList<int> edited = {99, 1, 2, 3, 4, 5, 6, 0};
    h.commitValues = edited;
    QVERIFY(h.doc.DoFileSave());

    // Exactly the attribute copies inside each file changed; lengths and
    // everything else, the tail past 65,535 and past 512 included, stayed.
    QCOMPARE(fixture::read(game.vars), fixture::withCopies(vars, edited, fixture::VarsFile));
    // withCopies yields the original bytes with only the copies that belong to the given file kind
    // set to the edited values.
    QCOMPARE(fixture::read(game.tree), fixture::withCopies(tree, edited, fixture::TreeFile));
}

void TestKarvathEditDoc::refusesTooShortVariablesFileKeepingLoadedGame_data()
{
    QTest::addColumn<int>("size");
    // A 60-byte file is too short, while the 61-byte file of readsNameUpToItsNul opens.
    QTest::newRow("60 bytes") << 60;
    QTest::newRow("empty") << 0;
}

void TestKarvathEditDoc::refusesTooShortVariablesFileKeepingLoadedGame()
{
    QFETCH(int, size);
    QTemporaryDir tmp;
    // A SavedGame given only a folder writes default variables and tree files there.
    const SavedGame loaded(tmp.filePath(QStringLiteral("a")));
    QVERIFY(loaded.written);
    // The tree file is valid, so only the short variables file can cause the refusal.
    const SavedGame shortOne(tmp.filePath(QStringLiteral("b")), fixture::pattern(size, 5), fixture::tree(600, kAttributeValues));
    QVERIFY(shortOne.written);

    CommittingDocument h;
    QVERIFY(h.open(loaded.vars));
    // Delivers the messages posted by the first open, so that clearing them leaves only what the
    // refused open might post.
    QCoreApplication::processEvents();
    h.view.messages.clear();
    QVERIFY(!h.open(shortOne.vars));
    // Exactly one box, naming the short file as read past its end.
    QCOMPARE(h.host.texts(), QStringList{QStringLiteral("An attempt was made to access %1 past its end.").arg(shortOne.vars)});
    // The refused open changes nothing: path, title, shown values and the held tree file all stay
    // those of the loaded game.
    QCOMPARE(h.doc.GetPathName(), loaded.vars);
    QCOMPARE(h.doc.GetTitle(), QStringLiteral("savevars.dat"));
    QCOMPARE(h.shown(), kAttributeValues);
    QVERIFY(h.doc.IsTreeOpen());
    QCoreApplication::processEvents();
    // The refused open posted nothing to the view.
    QVERIFY(h.view.messages.isEmpty());
}

void TestKarvathEditDoc::reopensAAfterBWithoutSharingViolation()
{
    QTemporaryDir tmp;
    const SavedGame a(tmp.filePath(QStringLiteral("a")));
    QVERIFY(a.written);
    const SavedGame b(tmp.filePath(QStringLiteral("b")));
    QVERIFY(b.written);
    CommittingDocument h;
    // Opening B must release A's tree file, or opening A again would hit its own lock.
    QVERIFY(h.open(a.vars));
    QVERIFY(h.open(b.vars));
    QVERIFY(h.open(a.vars));
    // No box means no sharing violation was reported on the third open.
    QVERIFY(h.host.boxes.isEmpty());
    QVERIFY(h.doc.IsTreeOpen());
    QCOMPARE(h.doc.TreePath(), a.tree);
}

void TestKarvathEditDoc::saveWithoutTreeLeavesOtherTreeAlone()
{
    QTemporaryDir tmp;
    const SavedGame a(tmp.filePath(QStringLiteral("a")));
    QVERIFY(a.written);
    // B's tree array is null, so B's folder gets no tree file.
    const SavedGame b(tmp.filePath(QStringLiteral("b")), fixture::variables(200, "B", kAttributeValues), QByteArray());
    QVERIFY(b.written);
    const QByteArray aTree = fixture::read(a.tree);
    CommittingDocument h;
    QVERIFY(h.open(a.vars));
    QVERIFY(h.open(b.vars));
    // Opening B released A's tree and found none for B.
    QVERIFY(!h.doc.IsTreeOpen());
    h.commitValues = {1, 1, 1, 1, 1, 1, 1, 1};
    QVERIFY(h.doc.DoFileSave());
    // The save wrote no tree file at all: A's is byte for byte unchanged and none was created for
    // B.
    QCOMPARE(fixture::read(a.tree), aTree);
    QCOMPARE(fixture::copyIn(fixture::read(b.vars), Strength, 0), 1);
    QVERIFY(!QFileInfo::exists(b.tree));
}

void TestKarvathEditDoc::findsTreeFileInAnyLetterCase()
{
    QTemporaryDir tmp;
    // The last argument gives the tree file's name, here all in capitals.
    const SavedGame upper(tmp.filePath(QStringLiteral("upper")), fixture::variables(200, "U", kAttributeValues),
                                               fixture::tree(600, kAttributeValues), QStringLiteral("SAVETREE.DAT"));
    QVERIFY(upper.written);
    CommittingDocument h;
    QVERIFY(h.open(upper.vars));
    QVERIFY(h.doc.IsTreeOpen());
    // Found despite the letter case, and TreePath reports the name as it exists on disk.
    QCOMPARE(h.doc.TreePath(), upper.tree);

    // With both present the exact name wins.
    const SavedGame both(tmp.filePath(QStringLiteral("both")));
    QVERIFY(both.written);
    // A second tree file with another spelling sits next to the default lower-case one.
    QVERIFY(fixture::write(QDir(both.dir).filePath(QStringLiteral("SaveTree.dat")), fixture::tree(600, kAttributeValues, 7)));
    QVERIFY(h.open(both.vars));
    // Of two candidates the exactly spelt name is chosen.
    QCOMPARE(h.doc.TreePath(), both.tree);

    // The variables file may have any name; its folder decides.
    const QString backup = QDir(both.dir).filePath(QStringLiteral("backup.dat"));
    // A copy under another name in the same folder still finds the same tree file.
    QVERIFY(QFile::copy(both.vars, backup));
    QVERIFY(h.open(backup));
    QCOMPARE(h.doc.TreePath(), both.tree);
}

void TestKarvathEditDoc::reportsOpenFailures_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("text");
    QTest::newRow("missing file") << "game/missing.dat" << "%1 was not found.";
    // The path runs through savevars.dat as if it were a folder.
    QTest::newRow("folder in the path is a file") << "game/savevars.dat/x.dat" << "%1 contains an invalid path.";
    QTest::newRow("locked for writing elsewhere") << "game/savevars.dat" << "A sharing violation occurred while accessing %1.";
    // The path names the game folder itself rather than a file.
    QTest::newRow("a folder") << "game" << "Access to %1 was denied.";
}

void TestKarvathEditDoc::reportsOpenFailures()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, text);
    QTemporaryDir tmp;
    const SavedGame loaded(tmp.filePath(QStringLiteral("loaded")));
    QVERIFY(loaded.written);
    const SavedGame game(tmp.filePath(QStringLiteral("game")));
    QVERIFY(game.written);
    // Another program writing the file holds it exclusively.
    SharedFile writer;
    // Only this row holds the file, and the writer keeps it locked until the test returns.
    if (QTest::currentDataTag() == QByteArray("locked for writing elsewhere"))
        QVERIFY(writer.open(game.vars, SharedFile::WriteExclusive).ok());

    CommittingDocument h;
    QVERIFY(h.open(loaded.vars));
    const QString path = QDir(tmp.path()).filePath(relativePath);
    QVERIFY(!h.open(path));
    // One box, with the row's text filled in with the path that failed.
    QCOMPARE(h.host.texts(), QStringList{text.arg(path)});
    // An error box offers only OK; nothing is asked.
    QCOMPARE(h.host.boxes.first().buttons, AppHost::Ok);
    // The failed open leaves the loaded game in place.
    QCOMPARE(h.doc.GetPathName(), loaded.vars);
    QCOMPARE(h.shown(), kAttributeValues);
    QVERIFY(h.doc.IsTreeOpen());
    // Every wait begun during the failed open was ended.
    QCOMPARE(h.host.waitDepth, 0);
}

void TestKarvathEditDoc::failureAfterLoadBeganLeavesEmptyUntitledDocument()
{
    QTemporaryDir tmp;
    const SavedGame a(tmp.filePath(QStringLiteral("a")));
    QVERIFY(a.written);
    const SavedGame b(tmp.filePath(QStringLiteral("b")));
    QVERIFY(b.written);
    CommittingDocument h;
    QVERIFY(h.open(a.vars));
    QCoreApplication::processEvents();
    h.view.messages.clear();

    // Reading B's tree block fails: the second read call of the open.
    int reads = 0;
    // Returns EIO for the third Read counted since the injector was installed, and 0 for every
    // other operation.
    sysio::setInjector([&](sysio::Op op, const char *) { return op == sysio::Op::Read && ++reads == 3 ? EIO : 0; });
    const bool opened = h.open(b.vars);
    sysio::setInjector({});
    QVERIFY(!opened);
    // The error names B's tree file, whose read failed.
    QCOMPARE(h.host.texts(), QStringList{QStringLiteral("A hardware I/O error was reported while accessing %1.").arg(b.tree)});
    // A failure after loading began leaves no half-loaded game: no path, the Untitled title, a
    // zero length, no tree file and no modified flag.
    QCOMPARE(h.doc.GetPathName(), QString());
    QCOMPARE(h.doc.GetTitle(), QStringLiteral("Untitled"));
    QCOMPARE(h.doc.Record().m_nVarsLength, 0u);
    QVERIFY(!h.doc.IsTreeOpen());
    QVERIFY(!h.doc.IsModified());
    QCoreApplication::processEvents();
    // Exactly one WM_SHOW_FIELDS with wParam 0 is posted to the view.
    QCOMPARE(h.view.messages.size(), 1);
    QCOMPARE(h.view.messages.first().id, WM_SHOW_FIELDS);
    QCOMPARE(h.view.messages.first().wParam, WPARAM(0));

    // Neither tree file is held any more: B's can be taken by another opener.
    SharedFile other;
    // Exclusive opens succeed on both tree files, so the document holds neither A's nor B's.
    QVERIFY(other.open(b.tree, SharedFile::ReadWriteExclusive).ok());
    QVERIFY(other.open(a.tree, SharedFile::ReadWriteExclusive).ok());
}

void TestKarvathEditDoc::openingLoadedFileReadsNothing()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")));
    QVERIFY(game.written);
    CommittingDocument h;
    QVERIFY(h.open(game.vars));
    QCoreApplication::processEvents();
    h.view.messages.clear();
    // Marking the document modified shows below that opening the same file again does not discard
    // its changes.
    h.doc.SetModifiedFlag();
    // The file on disk now holds other values. If it were read again, the shown values would all
    // be 1.
    QVERIFY(fixture::write(game.vars, fixture::variables(200, "Changed", {1, 1, 1, 1, 1, 1, 1, 1})));

    // The same file by another spelling of its path: a link to it.
    const QString link = QDir(tmp.path()).filePath(QStringLiteral("link.dat"));
    QVERIFY(QFile::link(game.vars, link));
    // Three spellings of one file: the exact path, a path through "..", and a symbolic link.
    for (const QString &path : {game.vars, QDir(game.dir).filePath(QStringLiteral("../game/savevars.dat")), link}) {
        // Each spelling returns the same document, the shown values stay those loaded, and each
        // only activates it.
        QVERIFY(h.doc.OpenDocumentFile(path) == &h.doc);
        QCOMPARE(h.shown(), kAttributeValues);
    }
    // One activation per spelling.
    QCOMPARE(h.host.activations, 3);
    QVERIFY(h.host.boxes.isEmpty());
    QVERIFY(h.doc.IsModified());
    QCoreApplication::processEvents();
    QVERIFY(h.view.messages.isEmpty());

    // Letter case counts on Linux: another spelling is another file.
    QVERIFY(!h.open(QDir(game.dir).filePath(QStringLiteral("SAVEVARS.DAT"))));
}

void TestKarvathEditDoc::saveFallsBackToSaveAs_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("untitled") << "untitled";
    QTest::newRow("read-only") << "read-only";
    QTest::newRow("deleted") << "deleted";
    QTest::newRow("immutable") << "immutable";
}

void TestKarvathEditDoc::saveFallsBackToSaveAs()
{
    QFETCH(QString, situation);
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")));
    QVERIFY(game.written);
    CommittingDocument h;
    h.commitValues = {9, 9, 9, 9, 9, 9, 9, 9};
    QString proposed = game.vars;
    const QByteArray native = QFile::encodeName(game.vars);
    if (situation == "untitled") {
        // An untitled document proposes Untitled as the file name.
        proposed = QStringLiteral("Untitled");
    } else {
        QVERIFY(h.open(game.vars));
        if (situation == "read-only") {
            // Read-only for everyone, so the loaded file cannot be written in place.
            QVERIFY(::chmod(native.constData(), 0444) == 0);
        } else if (situation == "deleted") {
            QVERIFY(QFile::remove(game.vars));
        } else if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), game.vars}) != 0) {
            QSKIP("chattr +i is not possible here (needs root and a file system with attributes)");
        }
    }

    // Cancelled: nothing is written.
    const QByteArray before = fixture::read(game.vars);
    // With no answer queued, Save As is cancelled: the save fails after proposing one name, and
    // the file is unchanged.
    QVERIFY(!h.doc.DoFileSave());
    QCOMPARE(h.host.saveAsProposals, QStringList{proposed});
    QCOMPARE(fixture::read(game.vars), before);

    // Confirmed to a new name in the same folder: written there, tree too.
    // Nothing was loaded from this folder, so its tree file is another
    // saved game's, and that is asked first.
    const QString target = QDir(game.dir).filePath(QStringLiteral("copy.dat"));
    // The next Save As answers with a new name in the game's folder.
    h.host.saveAsAnswers = {target};
    if (situation == "untitled")
        h.host.answers = {AppHost::IDYES};
    QVERIFY(h.doc.DoFileSave());
    QCOMPARE(h.doc.GetPathName(), target);
    QCOMPARE(h.doc.GetTitle(), QStringLiteral("copy.dat"));
    // The saved name is placed first in the recent files.
    QCOMPARE(h.host.recentFiles.first(), target);
    if (situation == "untitled") {
        // An untitled document holds no saved game, so the file it writes is empty.
        QCOMPARE(fixture::read(target), QByteArray());
    } else {
        // Copy 0 in the new variables file and copy 2 in the folder's tree file both hold 9.
        QCOMPARE(fixture::copyIn(fixture::read(target), Strength, 0), 9);
        QCOMPARE(fixture::copyIn(fixture::read(game.tree), Strength, 2), 9);
    }
    QCOMPARE(h.host.boxes.size(), situation == "untitled" ? 1 : 0);
    if (situation == "immutable")
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), game.vars});
}

void TestKarvathEditDoc::saveAsWritesAWholeSavedGame_data()
{
    QTest::addColumn<bool>("otherGameThere");  // the target's folder holds another saved game
    QTest::addColumn<int>("answer");           // to the question about it
    QTest::newRow("into an empty folder") << false << int(AppHost::IDNO);
    QTest::newRow("over another saved game, yes") << true << int(AppHost::IDYES);
    QTest::newRow("over another saved game, no") << true << int(AppHost::IDNO);
}

void TestKarvathEditDoc::saveAsWritesAWholeSavedGame()
{
    // A copy saved elsewhere is a whole saved game: the variables file, and
    // the tree file copied with the values shown in its copies. The loaded
    // saved game is left alone, and the copy is the one saved from then on.
    QFETCH(bool, otherGameThere);
    QFETCH(int, answer);
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")), fixture::variables(4000, "Hero", kAttributeValues),
                         fixture::tree(10000, kAttributeValues));
    QVERIFY(game.written);
    const QString folder = tmp.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(folder));
    QByteArray otherVars, otherTree;
    if (otherGameThere) {
        // Writes a small saved game into the target folder before the save.
        const SavedGame other(folder, fixture::variables(200, "E", kAttributeValues),
                              fixture::tree(600, kAttributeValues, 4));
        QVERIFY(other.written);
        otherVars = other.varsBytes;
        otherTree = other.treeBytes;
    }
    const QString vars = folder + QStringLiteral("/savevars.dat");
    const QString tree = folder + QStringLiteral("/savetree.dat");

    CommittingDocument h;
    QVERIFY(h.open(game.vars));
    const QList<int> shown{7, 8, 9, 10, 11, 12, 13, 14};
    h.commitValues = shown;
    h.host.answers = {answer};
    // DoSave takes the target path directly, without a Save As dialog.
    const bool saved = h.doc.DoSave(vars);
    // In every row the loaded game's own files stay as they were.
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    QCOMPARE(fixture::read(game.tree), game.treeBytes);
    if (otherGameThere) {
        // One question about the other saved game, telling that its tree file would be replaced.
        QCOMPARE(h.host.boxes.size(), 1);
        QVERIFY2(h.host.boxes.first().text.contains(QLatin1String("tree file will be replaced too")),
                 qPrintable(h.host.boxes.first().text));
    } else {
        QVERIFY(h.host.boxes.isEmpty());
    }
    // Declining writes nothing: both of the other game's files stay as they were.
    if (answer == AppHost::IDNO && otherGameThere) {
        QVERIFY(!saved);
        QCOMPARE(fixture::read(vars), otherVars);
        QCOMPARE(fixture::read(tree), otherTree);
        return;
    }
    QVERIFY(saved);
    // Both new files are the loaded game's bytes with the shown values in their copies, replacing
    // the other game's contents completely.
    QCOMPARE(fixture::read(vars), fixture::withCopies(game.varsBytes, shown, fixture::VarsFile));
    QCOMPARE(fixture::read(tree), fixture::withCopies(game.treeBytes, shown, fixture::TreeFile));
    // No temporary files are left behind in the target folder.
    QVERIFY(fixture::leftovers(folder).isEmpty());
    // The document now holds the copy's tree file instead of the source's.
    QVERIFY(h.doc.IsTreeOpen());
    QCOMPARE(h.doc.TreePath(), tree);

    // The next save goes to the copy, both files, and asks nothing more.
    h.commitValues = {20, 21, 22, 23, 24, 25, 26, 27};
    // Later saves write the copy's files; the source tree stays unchanged, and the box count does
    // not grow.
    QVERIFY(h.doc.DoFileSave());
    QCOMPARE(fixture::read(vars), fixture::withCopies(game.varsBytes, h.commitValues, fixture::VarsFile));
    QCOMPARE(fixture::read(tree), fixture::withCopies(game.treeBytes, h.commitValues, fixture::TreeFile));
    QCOMPARE(fixture::read(game.tree), game.treeBytes);
    QCOMPARE(h.host.boxes.size(), otherGameThere ? 1 : 0);
}

void TestKarvathEditDoc::emptyWindowNeverEmptiesAFile_data()
{
    QTest::addColumn<QByteArray>("there");  // the file chosen; null: none
    QTest::addColumn<bool>("written");
    QTest::newRow("no file there") << QByteArray() << true;
    QTest::newRow("an empty file") << QByteArray("") << true;
    QTest::newRow("a saved game's variables file") << fixture::variables(4000, "Hero", kAttributeValues) << false;
    QTest::newRow("one byte") << QByteArray("x") << false;
}

void TestKarvathEditDoc::emptyWindowNeverEmptiesAFile()
{
    // The window as it starts with no file: saving it writes an empty file,
    // never over one that holds something.
    QFETCH(QByteArray, there);
    QFETCH(bool, written);
    QTemporaryDir tmp;
    const QString target = tmp.filePath(QStringLiteral("savevars.dat"));
    // A null array leaves the file uncreated, while an empty one writes a file of zero bytes.
    if (!there.isNull())
        QVERIFY(fixture::write(target, there));
    // Only the saved-game row gets a tree file next to the target.
    if (there.size() > 100)
        QVERIFY(fixture::write(tmp.filePath(QStringLiteral("savetree.dat")), fixture::tree(2048, kAttributeValues)));
    CommittingDocument h;
    // Starts the window as it is with no file loaded.
    QVERIFY(h.doc.OnNewDocument());
    // Two yes answers are queued, so the refusal cannot come from a declined question.
    h.host.answers = {AppHost::IDYES, AppHost::IDYES};
    QCOMPARE(h.doc.DoSave(target), written);
    if (written) {
        // An absent or empty target is simply written empty, without a question, and becomes the
        // document's path.
        QVERIFY(h.host.boxes.isEmpty());
        QCOMPARE(fixture::read(target), QByteArray(""));
        QCOMPARE(h.doc.GetPathName(), target);
        return;
    }
    // A target holding even one byte is refused with this message, and the document keeps no path.
    QCOMPARE(h.host.texts(), QStringList{QStringLiteral("This window holds no saved game, so saving it would leave %1 "
                                                        "empty.\nNothing was written.").arg(target)});
    QCOMPARE(fixture::read(target), there);
    QVERIFY(h.doc.GetPathName().isEmpty());
    // The refusal also leaves no temporary files.
    QVERIFY(fixture::leftovers(tmp.path()).isEmpty());
}

void TestKarvathEditDoc::failedValidationWritesNothing()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")));
    QVERIFY(game.written);
    const QByteArray vars = fixture::read(game.vars);
    const QByteArray tree = fixture::read(game.tree);
    CommittingDocument h;
    QVERIFY(h.open(game.vars));
    // Set so that the failed save can be seen to keep the modified flag.
    h.doc.SetModifiedFlag();
    // A non-zero commit result makes the view's commit fail validation.
    h.view.commitResult = 1;
    QVERIFY(!h.doc.DoFileSave());
    QVERIFY(h.doc.IsModified());
    QCOMPARE(fixture::read(game.vars), vars);
    QCOMPARE(fixture::read(game.tree), tree);
    // The failed save adds no recent file entry.
    QCOMPARE(h.host.recentFiles.size(), 1);  // only the open's entry
    QVERIFY(fixture::leftovers(game.dir).isEmpty());
}

void TestKarvathEditDoc::asksBeforeOverwritingChangesOfAnotherProgram_data()
{
    QTest::addColumn<bool>("changeTree");
    QTest::addColumn<int>("answer");
    // Rows change either file behind the document's back, and answer No or Yes to the question.
    QTest::newRow("variables file changed, keep theirs") << false << int(AppHost::IDNO);
    QTest::newRow("tree block changed, keep theirs") << true << int(AppHost::IDNO);
    QTest::newRow("variables file changed, overwrite") << false << int(AppHost::IDYES);
}

void TestKarvathEditDoc::asksBeforeOverwritingChangesOfAnotherProgram()
{
    QFETCH(bool, changeTree);
    QFETCH(int, answer);
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")));
    QVERIFY(game.written);
    CommittingDocument h;
    QVERIFY(h.open(game.vars));

    // The game saves meanwhile: it takes no lock, so it can write both files.
    const QByteArray theirVars = fixture::variables(300, "A", {11, 11, 11, 11, 11, 11, 11, 11}, 6);
    QByteArray theirTree = fixture::read(game.tree);
    // Changes a byte that belongs to no attribute, so the change lies outside what the document
    // edits.
    theirTree[kOtherTreeByte] = char(theirTree[kOtherTreeByte] + 1);
    if (changeTree) {
        QFile f(game.tree);
        // Written in place over the same length, leaving the variables file as it was.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QCOMPARE(f.write(theirTree), theirTree.size());
    } else {
        QVERIFY(fixture::write(game.vars, theirVars));
        // In this row the tree file is untouched, so its expected bytes are those on disk now.
        theirTree = fixture::read(game.tree);
    }
    const QByteArray varsOnDisk = fixture::read(game.vars);

    h.host.answers = {answer};
    h.commitValues = {3, 3, 3, 3, 3, 3, 3, 3};
    const bool saved = h.doc.DoFileSave();
    // The question names whichever file changed.
    const QString changed = changeTree ? game.tree : game.vars;
    QCOMPARE(h.host.texts(),
             QStringList{QStringLiteral("%1 has been changed by another program since it was opened.\n"
                                        "Overwrite it with the values shown here?").arg(changed)});
    // A Yes/No question whose default is No, so the other program's changes are kept unless the
    // user chooses otherwise.
    QCOMPARE(h.host.boxes.first().buttons, AppHost::YesNo);
    QCOMPARE(h.host.boxes.first().defaultAnswer, AppHost::IDNO);
    QCOMPARE(saved, answer == AppHost::IDYES);
    if (answer == AppHost::IDNO) {
        // Declining leaves both files exactly as the other program left them.
        QCOMPARE(fixture::read(game.vars), varsOnDisk);
        QCOMPARE(fixture::read(game.tree), theirTree);
    } else {
        QCOMPARE(fixture::copyIn(fixture::read(game.vars), Strength, 0), 3);
        // Our own save is not taken for another program's the next time.
        QVERIFY(h.doc.DoFileSave());
        // The box count stays at one: the document's own save is not taken for another program's
        // change.
        QCOMPARE(h.host.boxes.size(), 1);
    }
}

void TestKarvathEditDoc::failedTreeWriteRestoresVariablesFile()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")));
    QVERIFY(game.written);
    // A mode other than the default, to check that the put-back file keeps its permission bits.
    QVERIFY(::chmod(QFile::encodeName(game.vars).constData(), 0640) == 0);
    const QByteArray vars = fixture::read(game.vars);
    const QByteArray tree = fixture::read(game.tree);
    CommittingDocument h;
    QVERIFY(h.open(game.vars));
    h.commitValues = {4, 4, 4, 4, 4, 4, 4, 4};

    // The tree block's write is the first write after the rename.
    int stage = 0;
    // The first Rename moves to stage 1, the first Write after it fails once with ENOSPC, and from
    // stage 2 on every operation passes.
    sysio::setInjector([&](sysio::Op op, const char *) {
        if (op == sysio::Op::Rename && stage == 0)
            stage = 1;
        else if (op == sysio::Op::Write && stage == 1)
            return stage = 2, ENOSPC;
        return 0;
    });
    const bool saved = h.doc.DoFileSave();
    sysio::setInjector({});
    QVERIFY(!saved);
    // The error names the tree file, whose write failed.
    QCOMPARE(h.host.texts(), QStringList{QStringLiteral("Disk full while accessing %1.").arg(game.tree)});
    // The variables file, already replaced by the rename, is put back as it was, and the tree file
    // is unchanged.
    QCOMPARE(fixture::read(game.vars), vars);
    QCOMPARE(fixture::read(game.tree), tree);
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(game.vars).constData(), &st) == 0);
    // The put-back file keeps mode 0640.
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    QVERIFY(fixture::leftovers(game.dir).isEmpty());

    // The put-back file is not mistaken for another program's change.
    h.host.boxes.clear();
    // The next save succeeds without a question and reaches the tree file.
    QVERIFY(h.doc.DoFileSave());
    QVERIFY(h.host.boxes.isEmpty());
    QCOMPARE(fixture::copyIn(fixture::read(game.tree), Strength, 2), 4);
}

void TestKarvathEditDoc::diskFullOnRealFileSystemKeepsTarget()
{
    if (::geteuid() != 0)
        QSKIP("mounting a small tmpfs needs root");
    QTemporaryDir tmp;
    const QString mount = tmp.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(mount));
    // A 256 KiB tmpfs gives a file system that fills up for real.
    if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=256k", "tmpfs", mount}) != 0)
        QSKIP("mounting a tmpfs is not possible here");
    // Unmounts on every exit from the test, a failing QVERIFY included.
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mount}); });

    // A 70,000-byte variables file needs room for a new copy of that size.
    const SavedGame game(QDir(mount).filePath(QStringLiteral("game")),
                                              fixture::variables(70000, "A", kAttributeValues), fixture::tree(600, kAttributeValues));
    QVERIFY(game.written);
    const QByteArray vars = fixture::read(game.vars);
    const QByteArray tree = fixture::read(game.tree);
    CommittingDocument h;
    QVERIFY(h.open(game.vars));
    // Fill the file system so that the new copy cannot be written.
    QFile filler(QDir(mount).filePath(QStringLiteral("filler")));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'f');
    // Writes 4096-byte blocks until a write or a flush fails, which happens when the file system
    // is full.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();

    h.commitValues = {6, 6, 6, 6, 6, 6, 6, 6};
    QVERIFY(!h.doc.DoFileSave());
    // The error names the variables file, whose new copy could not be written.
    QCOMPARE(h.host.texts(), QStringList{QStringLiteral("Disk full while accessing %1.").arg(game.vars)});
    QCOMPARE(fixture::read(game.vars), vars);
    QCOMPARE(fixture::read(game.tree), tree);
    // The failed save keeps both files and leaves no partial copy.
    QVERIFY(fixture::leftovers(game.dir).isEmpty());
}

void TestKarvathEditDoc::closeReleasesTreeFile()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")));
    QVERIFY(game.written);
    CommittingDocument h;
    QVERIFY(h.open(game.vars));
    SharedFile other;
    // While the document is open, another reader that denies writing cannot open the tree file.
    QCOMPARE(other.open(game.tree, SharedFile::ReadDenyWrite).cause, FileCause::SharingViolation);
    h.doc.OnCloseDocument();
    QVERIFY(!h.doc.IsTreeOpen());
    // After closing, even an exclusive open succeeds.
    QVERIFY(other.open(game.tree, SharedFile::ReadWriteExclusive).ok());
}

void TestKarvathEditDoc::handlesPathsLongerThan260Characters()
{
    QTemporaryDir tmp;
    QString deep = QStringLiteral("saves");
    // Six nested folders of 60 letters each add 366 characters, so the path is well over 260.
    for (int i = 0; i < 6; ++i)
        deep += QLatin1Char('/') + QString(60, QLatin1Char('a' + i));
    const SavedGame game(tmp.filePath(deep));
    QVERIFY(game.written);
    QVERIFY(game.vars.size() > 400);
    CommittingDocument h;
    QVERIFY(h.open(game.vars));
    QVERIFY(h.doc.IsTreeOpen());
    h.commitValues = {2, 2, 2, 2, 2, 2, 2, 2};
    QVERIFY(h.doc.DoFileSave());
    QCOMPARE(fixture::copyIn(fixture::read(game.vars), Strength, 0), 2);
    QCOMPARE(fixture::copyIn(fixture::read(game.tree), Strength, 2), 2);
    QCOMPARE(h.doc.GetPathName(), game.vars);
}

void TestKarvathEditDoc::opensAndSavesThroughLinkToVariablesFile()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("real")));
    QVERIFY(game.written);
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("desk")));
    const QString link = QDir(tmp.path()).filePath(QStringLiteral("desk/hero.dat"));
    QVERIFY(QFile::link(game.vars, link));
    CommittingDocument h;
    QVERIFY(h.open(link));
    QVERIFY(h.doc.IsTreeOpen());
    // The tree file comes from the link target's folder, not the folder of the link.
    QCOMPARE(h.doc.TreePath(), game.tree);
    h.commitValues = {5, 5, 5, 5, 5, 5, 5, 5};
    QVERIFY(h.doc.DoFileSave());
    // The save wrote through the link; the link itself stays a symbolic link.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fixture::copyIn(fixture::read(game.vars), Strength, 0), 5);
    QCOMPARE(fixture::copyIn(fixture::read(game.tree), Strength, 2), 5);
}

void TestKarvathEditDoc::hardLinkInAnotherFolderIsAnotherSavedGame()
{
    QTemporaryDir tmp;
    const SavedGame a(tmp.filePath(QStringLiteral("a")));
    QVERIFY(a.written);
    // B gets an empty variables file and its own tree file, written with a different last
    // argument.
    const SavedGame b(tmp.filePath(QStringLiteral("b")), QByteArray(), fixture::tree(600, kAttributeValues, 3));
    QVERIFY(b.written);
    QVERIFY(QFile::remove(b.vars));
    // B's variables file becomes a hard link to A's in another folder.
    QVERIFY(::link(QFile::encodeName(a.vars).constData(), QFile::encodeName(b.vars).constData()) == 0);
    CommittingDocument h;
    QVERIFY(h.open(a.vars));
    QVERIFY(h.open(b.vars));
    // Same file data, yet not taken for the loaded file: B opens as a new game with B's tree file.
    QCOMPARE(h.host.activations, 0);
    QCOMPARE(h.doc.GetPathName(), b.vars);
    QCOMPARE(h.doc.TreePath(), b.tree);
}

void TestKarvathEditDoc::keepsQuotesOfChosenFileName()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")));
    QVERIFY(game.written);
    CommittingDocument h;
    QVERIFY(h.open(game.vars));
    // A quote is an ordinary character in a file name chosen in Save As.
    const QString target = QDir(game.dir).filePath(QStringLiteral("my \"best\" save.dat"));
    QVERIFY(h.doc.DoSave(target));
    QVERIFY(QFileInfo::exists(target));
    QCOMPARE(h.doc.GetPathName(), target);
    // The name is not cut at a quote.
    QVERIFY(!QFileInfo::exists(QDir(game.dir).filePath(QStringLiteral("my \"best"))));
    QVERIFY(h.open(target));
    // Opening it again only activates the document.
    QCOMPARE(h.host.activations, 1);
    // Given in quotes, as on a command line, the quotes go.
    QVERIFY(h.doc.OpenDocumentFile(QLatin1Char('"') + game.vars + QLatin1Char('"')));
    QCOMPARE(h.doc.GetPathName(), game.vars);
}

void TestKarvathEditDoc::reportsBothFilesWhenPuttingBackFails()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")));
    QVERIFY(game.written);
    CommittingDocument h;
    QVERIFY(h.open(game.vars));
    h.commitValues = {4, 4, 4, 4, 4, 4, 4, 4};
    // On a file system without hard links the old file is put back by
    // copying it. After the rename every write fails: the tree block's, and
    // the copy's.
    bool renamed = false;
    // Link always fails with EPERM, as on a file system without hard links. After the first Rename
    // every Write and CopyRange fails with ENOSPC.
    sysio::setInjector([&](sysio::Op op, const char *) {
        renamed = renamed || op == sysio::Op::Rename;
        if (op == sysio::Op::Link)
            return EPERM;
        return renamed && (op == sysio::Op::Write || op == sysio::Op::CopyRange) ? ENOSPC : 0;
    });
    const bool saved = h.doc.DoFileSave();
    sysio::setInjector({});
    QVERIFY(!saved);
    // Both errors are listed, tree file first, then a line telling that the variables file could
    // not be put back and no longer matches the tree file.
    QCOMPARE(h.host.texts(),
             QStringList{QStringLiteral("Disk full while accessing %1.\nDisk full while accessing %2.\n"
                                        "%2 could not be put back as it was before this save, so it no longer "
                                        "matches %1.")
                             .arg(game.tree, game.vars)});
    // Even then no temporary files are left.
    QVERIFY(fixture::leftovers(game.dir).isEmpty());
}

// Runs the tests with a QCoreApplication and no GUI. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestKarvathEditDoc)
#include "tst_karvatheditdoc.moc"
