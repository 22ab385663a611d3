// The two files of a saved game stay a pair: an open takes both or refuses,
// a save writes both or neither and keeps what the game wrote since, and
// nothing that is not a regular file is ever opened or read.
#include "savegame/savedgamerecord.h"
#include "savegame/karvatheditdoc.h"

#include "framework/sysio.h"

#include "filekinds.h"
#include "testsupport.h"
#include "testsupport/faults.h"
#include "testsupport/savetool.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>
#include <utility>

using namespace savegame;

namespace {

using fixture::kAttributeValues;
using fixture::SavedGame;
using fixture::TreeFile;
using fixture::VarsFile;
using fixture::withCopies;

const QList<int> kEdited = {1, 2, 3, 4, 5, 6, 7, 8};
// The saved games here are smaller than the usual one: what another program
// writes over them in place is of these sizes.
const fixture::GameLayout kPair = {.varsSize = 2000, .treeSize = 600};

QString sharingViolation(const QString &path)
{
    return QStringLiteral("A sharing violation occurred while accessing %1.").arg(path);
}

QString accessDenied(const QString &path)
{
    return QStringLiteral("Access to %1 was denied.").arg(path);
}

QString changedQuestion(const QString &path)
{
    return QStringLiteral("%1 has been changed by another program since it was opened.\n"
                          "Overwrite it with the values shown here?")
        .arg(path);
}

QString otherGameQuestion(const QString &path)
{
    return QStringLiteral("%1 belongs to another saved game.\n"
                          "Its tree file will be replaced too, with this one's.\n"
                          "Save anyway?")
        .arg(path);
}

bool chattr(const char *flag, const QString &path)
{
    return QProcess::execute(QStringLiteral("chattr"), {QLatin1String(flag), path}) == 0;
}

// Whether `path` is held by an open of ours: nobody else can take it.
bool held(const QString &path)
{
    SharedFile other;
    return other.open(path, SharedFile::ReadDenyWrite).cause == FileCause::SharingViolation;
}

// Replaces the file at `path` the way a program that writes a new copy and
// renames it into place does: a new inode under the old name.
bool replaceFile(const QString &path, const QByteArray &bytes)
{
    const QString temp = path + QStringLiteral(".new");
    return fixture::write(temp, bytes) && ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
}

// Writes `bytes` over the start of the file at `path`, in place.
bool overwriteInPlace(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.write(bytes) == bytes.size();
}

} // namespace

class TestKarvathEditDocPair : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusesTreeFileThatCannotBeUsed_data();
    void refusesTreeFileThatCannotBeUsed();
    void refusesVariablesFileThatIsNotAFile_data();
    void refusesVariablesFileThatIsNotAFile();
    void readOnlySavedGameOpensAndSaveGoesToSaveAs_data();
    void readOnlySavedGameOpensAndSaveGoesToSaveAs();
    void gameWritingDuringTheSaveIsAnotherProgramsChange_data();
    void gameWritingDuringTheSaveIsAnotherProgramsChange();
    void treeFileHeldByAnotherProcessRefusesOpen();
    void noticesTreeFileReplacedRemovedOrRenamed_data();
    void noticesTreeFileReplacedRemovedOrRenamed();
    void overwriteKeepsWhatTheGameWrote_data();
    void overwriteKeepsWhatTheGameWrote();
    void everyFailingCallOfAnOverwriteKeepsFilesConsistent();
    void saveIntoMovedFolderWritesBothFiles();
    void saveAsIntoAnotherGamesFolderAsksFirst_data();
    void saveAsIntoAnotherGamesFolderAsksFirst();
    void twoSaversKeepTheFilesAgreeing();
};

void TestKarvathEditDocPair::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestKarvathEditDocPair::refusesTreeFileThatCannotBeUsed_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("text");
    const QString denied = QStringLiteral("Access to %1 was denied.");
    QTest::newRow("held by another instance") << "held" << sharingViolation(QStringLiteral("%1"));
    // A saved game from elsewhere may hold a link that leads out of it.
    QTest::newRow("symbolic link out of the folder")
        << "link" << QStringLiteral("%1 is a symbolic link. The files of a saved game are never used through a link, "
                                    "because a link can lead to a file outside the saved game.\n"
                                    "Replace the link with the file itself.");
    for (filekinds::Kind kind : filekinds::all())
        QTest::newRow(filekinds::name(kind)) << QString::fromLatin1(filekinds::name(kind)) << denied;
}

void TestKarvathEditDocPair::refusesTreeFileThatCannotBeUsed()
{
    QFETCH(QString, situation);
    QFETCH(QString, text);
    QTemporaryDir tmp;
    const SavedGame loaded(tmp.filePath(QStringLiteral("loaded")), kPair);
    const SavedGame game(tmp.filePath(QStringLiteral("game")), {.varsSize = 2000, .treeSize = 600, .seed = 5});
    const QByteArray varsBefore = fixture::read(game.vars);

    CommittingDocument other;
    const QString outside = QDir(tmp.path()).filePath(QStringLiteral("outside.dat"));
    const QByteArray outsideBytes = fixture::pattern(600, 9);
    if (situation == "held") {
        QVERIFY(other.open(game.vars));
    } else if (situation == "link") {
        QVERIFY(fixture::write(outside, outsideBytes));
        QVERIFY(QFile::remove(game.tree));
        QVERIFY(QFile::link(outside, game.tree));
    } else {
        QVERIFY(QFile::remove(game.tree));
        for (filekinds::Kind kind : filekinds::all()) {
            if (situation == QLatin1String(filekinds::name(kind))) {
                if (const QString why = filekinds::make(kind, game.tree); !why.isEmpty())
                    QSKIP(qPrintable(why));
            }
        }
    }

    CommittingDocument h(kEdited);
    QVERIFY(h.open(loaded.vars));
    QVERIFY(!h.open(game.vars));
    QCOMPARE(h.host.texts(), QStringList{situation == "held" || situation == "link" ? text.arg(game.tree)
                                                                                   : filekinds::refusal(game.tree, true)});
    QCOMPARE(h.host.boxes.first().buttons, AppHost::Ok);
    // The saved game loaded before is still the document's, tree file and all.
    QCOMPARE(h.doc.GetPathName(), loaded.vars);
    QCOMPARE(h.shown(), kAttributeValues);
    QVERIFY(h.doc.IsTreeOpen());
    QCOMPARE(h.doc.TreePath(), loaded.tree);
    QVERIFY(held(loaded.tree));
    QCOMPARE(fixture::read(game.vars), varsBefore);
    if (situation == "link")
        QCOMPARE(fixture::read(outside), outsideBytes);
    // Nothing of the refused saved game stays held.
    QVERIFY(!held(game.vars));
}

void TestKarvathEditDocPair::readOnlySavedGameOpensAndSaveGoesToSaveAs_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("tree file immutable") << "immutable tree";
    QTest::newRow("variables file immutable") << "immutable variables";
    QTest::newRow("tree file without write permission") << "no permission";
    QTest::newRow("read-only mount") << "read-only mount";
}

void TestKarvathEditDocPair::readOnlySavedGameOpensAndSaveGoesToSaveAs()
{
    QFETCH(QString, how);
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")), kPair);
    const QString copy = QDir(tmp.path()).filePath(QStringLiteral("copy.dat"));
    QStringList immutable;
    // The files are reached by name from their held folder.
    const QByteArray tree = "savetree.dat", vars = "savevars.dat";
    bool treeOpened = false;
    const auto undo = qScopeGuard([&] {
        for (const QString &path : immutable)
            chattr("-i", path);
        sysio::setInjector({});
    });
    if (how.startsWith(QLatin1String("immutable"))) {
        const QString path = how.endsWith(QLatin1String("tree")) ? game.tree : game.vars;
        if (!chattr("+i", path))
            QSKIP("chattr +i is not possible here (needs root and a file system with attributes)");
        immutable << path;
    } else if (how == "no permission") {
        if (::geteuid() == 0)
            QSKIP("as root permission bits refuse nothing; the immutable rows cover a file that may not be written");
        QVERIFY(QFile::setPermissions(game.tree, QFileDevice::ReadOwner));
        QVERIFY(QFile::setPermissions(game.vars, QFileDevice::ReadOwner));
    } else {
        // Every write of the saved game's files refused as a read-only
        // mount refuses it; the first open of the tree file is the one
        // that asks for writing.
        sysio::setInjector([&](sysio::Op op, const char *path) {
            if (!path || (tree != path && vars != path))
                return 0;
            if (op == sysio::Op::Access)
                return EROFS;
            if (op == sysio::Op::Open && tree == path && !std::exchange(treeOpened, true))
                return EROFS;
            return 0;
        });
    }

    CommittingDocument h(kEdited);
    QVERIFY(h.open(game.vars));
    QVERIFY(h.host.boxes.isEmpty());
    QVERIFY(h.doc.IsReadOnlyGame());
    QCOMPARE(h.shown(), kAttributeValues);

    // Save says why it cannot write there and asks for another place.
    QVERIFY(!h.doc.DoFileSave());
    QCOMPARE(h.host.texts(), QStringList{QStringLiteral("%1 is read-only, so Save cannot write this saved game there.\n"
                                                        "Choose where to save a copy of the variables file instead.")
                                             .arg(game.vars)});
    QCOMPARE(h.host.saveAsProposals, QStringList{game.vars});
    // Save As to the saved game itself is refused; elsewhere it writes a copy.
    h.host.boxes.clear();
    QVERIFY(!h.doc.DoSave(game.vars));
    QCOMPARE(h.host.texts(), QStringList{accessDenied(game.vars)});
    QVERIFY(h.doc.DoSave(copy, false));
    QCOMPARE(fixture::read(copy), withCopies(game.varsBytes, kEdited, VarsFile));
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    QCOMPARE(fixture::read(game.tree), game.treeBytes);
}

void TestKarvathEditDocPair::gameWritingDuringTheSaveIsAnotherProgramsChange_data()
{
    QTest::addColumn<QString>("game");   // what the game does, and when
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("variables file written in place at the first flush, kept") << "vars in place" << false;
    QTest::newRow("variables file written in place at the first flush, overwritten") << "vars in place" << true;
    QTest::newRow("variables file renamed away at the save's link") << "vars renamed" << false;
    QTest::newRow("tree block written in place at the first flush, kept") << "tree in place" << false;
    QTest::newRow("tree block written in place at the first flush, overwritten") << "tree in place" << true;
}

void TestKarvathEditDocPair::gameWritingDuringTheSaveIsAnotherProgramsChange()
{
    QFETCH(QString, game);
    QFETCH(bool, overwrite);
    QTemporaryDir tmp;
    const SavedGame pair(tmp.filePath(QStringLiteral("game")), kPair);
    CommittingDocument h(kEdited);
    QVERIFY(h.open(pair.vars));

    // The game takes no lock: it writes while the save runs, after the
    // save has looked for changes and before it renames.
    const QList<int> theirs = {11, 12, 13, 14, 15, 16, 17, 18};
    const QByteArray theirVars = fixture::variables(2000, "Aldric the Bold", theirs, 7);
    const QByteArray theirTree = fixture::tree(600, theirs, 8);
    const QString changed = game.startsWith(QLatin1String("tree")) ? pair.tree : pair.vars;
    const QByteArray canonicalVars = QFile::encodeName(QFileInfo(pair.vars).canonicalFilePath());
    // Made in the folder the save holds, by name.
    const QByteArray secondName = ".savevars.dat.kvsave-";
    bool done = false;
    sysio::setInjector([&](sysio::Op op, const char *path) {
        if (done)
            return 0;
        // A link's path is the second name it makes.
        if (game == "vars renamed" && op == sysio::Op::Link && path && QByteArray(path).startsWith(secondName)) {
            done = ::rename(canonicalVars.constData(), (canonicalVars + ".old").constData()) == 0;
        } else if (game != "vars renamed" && op == sysio::Op::Fsync) {
            done = game == "vars in place" ? overwriteInPlace(pair.vars, theirVars) : overwriteInPlace(pair.tree, theirTree);
        }
        return 0;
    });
    h.host.answers = {overwrite ? AppHost::IDYES : AppHost::IDNO};
    const bool saved = h.doc.DoFileSave();
    sysio::setInjector({});
    QVERIFY(done);
    QCOMPARE(h.host.texts(), QStringList{changedQuestion(changed)});
    QCOMPARE(saved, overwrite);

    const QByteArray varsNow = game == "vars in place" ? theirVars : pair.varsBytes;
    const QByteArray treeNow = game == "tree in place" ? theirTree : pair.treeBytes;
    if (game == "vars renamed") {
        QVERIFY(!QFileInfo::exists(pair.vars));
    } else if (overwrite) {
        QCOMPARE(fixture::read(pair.vars), withCopies(varsNow, kEdited, VarsFile));
        QCOMPARE(fixture::read(pair.tree), withCopies(treeNow, kEdited, TreeFile));
    } else {
        QCOMPARE(fixture::read(pair.vars), varsNow);
        QCOMPARE(fixture::read(pair.tree), treeNow);
    }
    // Nothing of the save is left: no journal, no temporary file.
    QCOMPARE(QDir(pair.dir).entryList({QStringLiteral(".*.kv*")}, QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

void TestKarvathEditDocPair::refusesVariablesFileThatIsNotAFile_data()
{
    QTest::addColumn<int>("kind");
    for (filekinds::Kind kind : filekinds::all())
        QTest::newRow(filekinds::name(kind)) << int(kind);
}

void TestKarvathEditDocPair::refusesVariablesFileThatIsNotAFile()
{
    QFETCH(int, kind);
    QTemporaryDir tmp;
    const SavedGame loaded(tmp.filePath(QStringLiteral("loaded")), kPair);
    const SavedGame game(tmp.filePath(QStringLiteral("game")), {.varsSize = 2000, .treeSize = 600, .seed = 5});
    QVERIFY(QFile::remove(game.vars));
    if (const QString why = filekinds::make(filekinds::Kind(kind), game.vars); !why.isEmpty())
        QSKIP(qPrintable(why));

    CommittingDocument h(kEdited);
    QVERIFY(h.open(loaded.vars));
    QVERIFY(!h.open(game.vars));
    QCOMPARE(h.host.texts(), QStringList{accessDenied(game.vars)});
    QCOMPARE(h.doc.GetPathName(), loaded.vars);
    QCOMPARE(h.doc.GetTitle(), QStringLiteral("savevars.dat"));
    QCOMPARE(h.shown(), kAttributeValues);
    QVERIFY(h.doc.IsTreeOpen());
    QVERIFY(held(loaded.tree));
    QVERIFY(!held(game.tree));
}

void TestKarvathEditDocPair::treeFileHeldByAnotherProcessRefusesOpen()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")), kPair);
    Holder holder;
    QVERIFY(holder.hold(game.tree));

    QProcess saver;
    saver.start(QStringLiteral(KV_SAVETOOL), {game.vars, QStringLiteral("42")});
    QVERIFY(saver.waitForFinished(30000));
    QCOMPARE(saver.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(saver.readAllStandardOutput()), sharingViolation(game.tree));
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    QCOMPARE(fixture::read(game.tree), game.treeBytes);

    QVERIFY(holder.release());
    saver.start(QStringLiteral(KV_SAVETOOL), {game.vars, QStringLiteral("42")});
    QVERIFY(saver.waitForFinished(30000));
    QCOMPARE(saver.exitCode(), 0);
    const QList<int> all(kAttributeCount, 42);
    QCOMPARE(fixture::read(game.vars), withCopies(game.varsBytes, all, VarsFile));
    QCOMPARE(fixture::read(game.tree), withCopies(game.treeBytes, all, TreeFile));
}

void TestKarvathEditDocPair::noticesTreeFileReplacedRemovedOrRenamed_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("afterYes");  // "written", "variables alone" or "refused"
    QTest::newRow("replaced by a new file") << "replaced" << "written";
    QTest::newRow("removed") << "removed" << "variables alone";
    QTest::newRow("renamed") << "renamed" << "variables alone";
    QTest::newRow("turned into a folder") << "folder" << "refused";
    // A link leads out of the saved game: never written through.
    QTest::newRow("turned into a link to another file") << "link" << "refused";
}

void TestKarvathEditDocPair::noticesTreeFileReplacedRemovedOrRenamed()
{
    QFETCH(QString, change);
    QFETCH(QString, afterYes);
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")), kPair);
    const QString elsewhere = tmp.filePath(QStringLiteral("elsewhere.dat"));
    const QString renamed = QDir(game.dir).filePath(QStringLiteral("savetree.bak"));
    const QByteArray theirTree = fixture::tree(700, kAttributeValues, 9);
    CommittingDocument h(kEdited);
    QVERIFY(h.open(game.vars));

    const QByteArray treePath = QFile::encodeName(game.tree);
    if (change == "replaced") {
        QVERIFY(replaceFile(game.tree, theirTree));
    } else if (change == "removed") {
        QVERIFY(QFile::remove(game.tree));
    } else if (change == "renamed") {
        QVERIFY(QFile::rename(game.tree, renamed));
    } else if (change == "folder") {
        QVERIFY(QFile::remove(game.tree));
        QVERIFY(QDir().mkdir(game.tree));
    } else {
        QVERIFY(fixture::write(elsewhere, theirTree));
        QVERIFY(QFile::remove(game.tree));
        QVERIFY(QFile::link(elsewhere, game.tree));
    }
    const QString treeTarget = change == "link" ? elsewhere : game.tree;

    // No: nothing is written anywhere.
    QVERIFY(!h.doc.DoFileSave());
    QCOMPARE(h.host.texts(), QStringList{changedQuestion(game.tree)});
    QCOMPARE(h.host.boxes.first().buttons, AppHost::YesNo);
    QCOMPARE(h.host.boxes.first().defaultAnswer, AppHost::IDNO);
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    if (change == "replaced" || change == "link")
        QCOMPARE(fixture::read(treeTarget), theirTree);
    if (change == "renamed")
        QCOMPARE(fixture::read(renamed), game.treeBytes);

    // Yes: the values go into the files as they are now.
    h.host.boxes.clear();
    h.host.answers = {AppHost::IDYES};
    const bool saved = h.doc.DoFileSave();
    QCOMPARE(saved, afterYes != "refused");
    if (afterYes == "refused") {
        const QString refusal = change == "link" ? refusedLinkText(game.tree) : accessDenied(game.tree);
        QCOMPARE(h.host.texts(), (QStringList{changedQuestion(game.tree), refusal}));
        QCOMPARE(fixture::read(game.vars), game.varsBytes);
        if (change == "link")
            QCOMPARE(fixture::read(elsewhere), theirTree);
        else
            QVERIFY(QFileInfo(game.tree).isDir());
        return;
    }
    QCOMPARE(h.host.texts(), QStringList{changedQuestion(game.tree)});
    QCOMPARE(fixture::read(game.vars), withCopies(game.varsBytes, kEdited, VarsFile));
    if (afterYes == "written") {
        QCOMPARE(fixture::read(treeTarget), withCopies(theirTree, kEdited, TreeFile));
        QVERIFY(h.doc.IsTreeOpen());
        QVERIFY(held(treeTarget));
    } else {
        // A tree file that is gone is not made anew: the saved game goes on
        // without one, as when it was opened without one.
        QVERIFY(!QFileInfo::exists(game.tree));
        QVERIFY(!h.doc.IsTreeOpen());
        if (change == "renamed")
            QCOMPARE(fixture::read(renamed), game.treeBytes);
    }

    // Our own save is not taken for another program's change the next time.
    h.host.boxes.clear();
    h.commitValues = {9, 9, 9, 9, 9, 9, 9, 9};
    QVERIFY(h.doc.DoFileSave());
    QVERIFY(h.host.boxes.isEmpty());
    QCOMPARE(fixture::copyIn(fixture::read(game.vars), 0, 1), 9);
    if (afterYes == "written")
        QCOMPARE(fixture::copyIn(fixture::read(treeTarget), 0, 3), 9);
}

void TestKarvathEditDocPair::overwriteKeepsWhatTheGameWrote_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("both files written anew") << "both";
    QTest::newRow("variables file now too short") << "short variables";
    QTest::newRow("tree file now too short") << "short tree";
    QTest::newRow("variables file gone") << "variables gone";
}

void TestKarvathEditDocPair::overwriteKeepsWhatTheGameWrote()
{
    QFETCH(QString, change);
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")), kPair);
    CommittingDocument h(kEdited);
    QVERIFY(h.open(game.vars));

    // What the game writes meanwhile: new bytes everywhere but the values.
    QByteArray theirVars = fixture::variables(2500, "Aldric the Bold", {11, 12, 13, 14, 15, 16, 17, 18}, 7);
    QByteArray theirTree = fixture::tree(600, {11, 12, 13, 14, 15, 16, 17, 18}, 8);
    // What each file is to hold after the save, before the values go in.
    QByteArray varsBase = theirVars;
    QByteArray treeBase = theirTree;
    if (change == "both") {
        QVERIFY(replaceFile(game.vars, theirVars));
        QVERIFY(overwriteInPlace(game.tree, theirTree));
    } else if (change == "short variables") {
        theirVars = fixture::pattern(40, 7);
        QVERIFY(replaceFile(game.vars, theirVars));
        QVERIFY(overwriteInPlace(game.tree, theirTree));
        varsBase = game.varsBytes;
    } else if (change == "short tree") {
        QVERIFY(replaceFile(game.vars, theirVars));
        QVERIFY(::truncate(QFile::encodeName(game.tree).constData(), 100) == 0);
        treeBase = game.treeBytes.left(kTreeBlockSize);
    } else {
        QVERIFY(QFile::remove(game.vars));
        QVERIFY(overwriteInPlace(game.tree, theirTree));
        varsBase = game.varsBytes;
        h.host.saveAsAnswers = {game.vars};
    }

    h.host.answers = {AppHost::IDYES};
    QVERIFY(h.doc.DoFileSave());
    QCOMPARE(h.host.boxes.size(), 1);
    QCOMPARE(h.host.boxes.first().buttons, AppHost::YesNo);
    QCOMPARE(fixture::read(game.vars), withCopies(varsBase, kEdited, VarsFile));
    QCOMPARE(fixture::read(game.tree), withCopies(treeBase, kEdited, TreeFile));
    // The form shows what the files now hold.
    QCOMPARE(h.doc.Record().name(), QString::fromLatin1(varsBase.left(varsBase.indexOf('\0'))));
    QCOMPARE(h.shown(), kEdited);

    h.host.boxes.clear();
    QVERIFY(h.doc.DoFileSave());
    QVERIFY(h.host.boxes.isEmpty());
}

void TestKarvathEditDocPair::everyFailingCallOfAnOverwriteKeepsFilesConsistent()
{
    // The game rewrote both files; the user overwrites with Yes. Each call
    // of that save fails in turn: the files must hold either what the game
    // wrote or that with the new values, both the one or both the other.
    const QByteArray theirVars = fixture::variables(2500, "Aldric the Bold", {11, 12, 13, 14, 15, 16, 17, 18}, 7);
    const QByteArray theirTree = fixture::tree(900, {11, 12, 13, 14, 15, 16, 17, 18}, 8);
    const QByteArray newVars = withCopies(theirVars, kEdited, VarsFile);
    const QByteArray newTree = withCopies(theirTree, kEdited, TreeFile);
    qsizetype calls = 0;
    for (qsizetype n = -1; n < calls; ++n) {
        QTemporaryDir tmp;
        const SavedGame game(tmp.filePath(QStringLiteral("game")), kPair);
        CommittingDocument h(kEdited);
        QVERIFY(h.open(game.vars));
        QVERIFY(replaceFile(game.vars, theirVars));
        QVERIFY(overwriteInPlace(game.tree, theirTree));
        h.host.answers = {AppHost::IDYES};
        bool saved = false;
        if (n < 0) {
            // The clean run counts the calls.
            calls = faults::callsOf([&] { saved = h.doc.DoFileSave(); }).size();
            QVERIFY(saved);
        } else {
            const faults::FailingCall failing(n, EIO);
            saved = h.doc.DoFileSave();
        }
        const QByteArray where = "call " + QByteArray::number(n);
        const QByteArray vars = fixture::read(game.vars);
        const QByteArray tree = fixture::read(game.tree);
        QVERIFY2(vars == newVars || vars == theirVars, where.constData());
        QVERIFY2(tree == newTree || tree == theirTree, where.constData());
        QVERIFY2((vars == newVars) == (tree == newTree), (where + ": the two files disagree").constData());
        QVERIFY2(saved == (vars == newVars), where.constData());
        if (!h.host.saveAsProposals.isEmpty()) {
            // Whether the file may be written in place could not be told:
            // the user is asked for a name instead, and cancels here.
            QCOMPARE(h.host.saveAsProposals, QStringList{game.vars});
            QVERIFY2(h.host.boxes.isEmpty(), where.constData());
            continue;
        }
        // Saved after the question alone, or failed with one message
        // (after the question, or before it when looking at the files failed).
        QVERIFY2(!h.host.boxes.isEmpty() && h.host.boxes.size() <= 2, where.constData());
        QCOMPARE(h.host.boxes.first().buttons, saved || h.host.boxes.size() == 2 ? AppHost::YesNo : AppHost::Ok);
        if (!saved)
            QCOMPARE(h.host.boxes.last().buttons, AppHost::Ok);
    }
    QVERIFY(calls > 10);
}

void TestKarvathEditDocPair::saveIntoMovedFolderWritesBothFiles()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("before")), kPair);
    CommittingDocument h(kEdited);
    QVERIFY(h.open(game.vars));
    const QString moved = tmp.filePath(QStringLiteral("after"));
    QVERIFY(QDir().rename(game.dir, moved));
    const QString movedVars = QDir(moved).filePath(QStringLiteral("savevars.dat"));
    const QString movedTree = QDir(moved).filePath(QStringLiteral("savetree.dat"));

    // The old path is gone, so Save asks where; the moved file is the loaded one.
    h.host.saveAsAnswers = {movedVars};
    QVERIFY(h.doc.DoFileSave());
    QCOMPARE(h.host.saveAsProposals, QStringList{game.vars});
    QVERIFY(h.host.boxes.isEmpty());
    QCOMPARE(fixture::read(movedVars), withCopies(game.varsBytes, kEdited, VarsFile));
    QCOMPARE(fixture::read(movedTree), withCopies(game.treeBytes, kEdited, TreeFile));
    QCOMPARE(h.doc.GetPathName(), movedVars);
    QCOMPARE(h.doc.TreePath(), movedTree);
    QVERIFY(held(movedTree));

    // From now on Save goes straight to the moved files, both of them.
    h.commitValues = {9, 9, 9, 9, 9, 9, 9, 9};
    QVERIFY(h.doc.DoFileSave());
    QCOMPARE(h.host.saveAsProposals.size(), 1);
    QVERIFY(h.host.boxes.isEmpty());
    QCOMPARE(fixture::read(movedVars), withCopies(game.varsBytes, h.commitValues, VarsFile));
    QCOMPARE(fixture::read(movedTree), withCopies(game.treeBytes, h.commitValues, TreeFile));
}

void TestKarvathEditDocPair::saveAsIntoAnotherGamesFolderAsksFirst_data()
{
    QTest::addColumn<bool>("otherHasTree");
    QTest::addColumn<int>("answer");
    QTest::newRow("No keeps both saved games as they were") << true << int(AppHost::IDNO);
    QTest::newRow("Yes writes both files") << true << int(AppHost::IDYES);
    QTest::newRow("a folder without a tree file asks nothing") << false << 0;
}

void TestKarvathEditDocPair::saveAsIntoAnotherGamesFolderAsksFirst()
{
    QFETCH(bool, otherHasTree);
    QFETCH(int, answer);
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")), kPair);
    const SavedGame other(tmp.filePath(QStringLiteral("other")), {.treeSize = 800, .seed = 4});
    if (!otherHasTree)
        QVERIFY(QFile::remove(other.tree));
    CommittingDocument h(kEdited);
    QVERIFY(h.open(game.vars));
    if (answer)
        h.host.answers = {answer};

    const bool saved = h.doc.DoSave(other.vars);
    QCOMPARE(saved, answer != AppHost::IDNO);
    if (otherHasTree) {
        QCOMPARE(h.host.texts(), QStringList{otherGameQuestion(other.vars)});
        QCOMPARE(h.host.boxes.first().buttons, AppHost::YesNo);
        QCOMPARE(h.host.boxes.first().defaultAnswer, AppHost::IDNO);
    } else {
        QVERIFY(h.host.boxes.isEmpty());
    }
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    QCOMPARE(fixture::read(game.tree), game.treeBytes);
    if (saved) {
        // The copy is a whole saved game, its tree file held from now on.
        QCOMPARE(fixture::read(other.vars), withCopies(game.varsBytes, kEdited, VarsFile));
        QCOMPARE(fixture::read(other.tree), withCopies(game.treeBytes, kEdited, TreeFile));
        QCOMPARE(h.doc.GetPathName(), other.vars);
        QVERIFY(h.doc.IsTreeOpen());
        QVERIFY(held(other.tree));
        QVERIFY(!held(game.tree));
    } else {
        QCOMPARE(fixture::read(other.tree), other.treeBytes);
        QCOMPARE(fixture::read(other.vars), other.varsBytes);
        QCOMPARE(h.doc.GetPathName(), game.vars);
        QVERIFY(held(game.tree));
    }
}

void TestKarvathEditDocPair::twoSaversKeepTheFilesAgreeing()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")));
    const int values[2] = {11, 22};
    // What the files hold after a save of `value` by either process.
    auto savedAs = [&](int value, bool tree) {
        const QList<int> all(kAttributeCount, value);
        return tree ? withCopies(game.treeBytes, all, TreeFile) : withCopies(game.varsBytes, all, VarsFile);
    };

    int current = -1;  // the value all copies hold; -1 while they hold the fixture's
    int rounds[3] = {};  // how many rounds saw no, one and two saves
    for (int round = 0; round < 200; ++round) {
        QProcess savers[2];
        for (int i = 0; i < 2; ++i)
            savers[i].start(QStringLiteral(KV_SAVETOOL), {game.vars, QString::number(values[i])});
        int saves = 0;
        int lastSaved = current;
        for (int i = 0; i < 2; ++i) {
            QVERIFY(savers[i].waitForFinished(60000));
            const int code = savers[i].exitCode();
            const QByteArray said = savers[i].readAllStandardOutput();
            const QByteArray where = "round " + QByteArray::number(round) + ", saver " + QByteArray::number(i);
            QVERIFY2(savers[i].exitStatus() == QProcess::NormalExit && code >= 0 && code <= 2, where.constData());
            // Saved without a word, or failed and said why.
            QVERIFY2((code == 0) == said.isEmpty(), (where + ": exit " + QByteArray::number(code) + ": " + said).constData());
            if (code == 0) {
                ++saves;
                lastSaved = values[i];
            }
        }
        ++rounds[saves];

        const QByteArray vars = fixture::read(game.vars);
        const QByteArray tree = fixture::read(game.tree);
        const QByteArray where = "round " + QByteArray::number(round);
        if (saves == 1)
            current = lastSaved;
        if (saves == 2)
            current = vars == savedAs(values[0], false) ? values[0] : values[1];
        QVERIFY2(vars == (current < 0 ? game.varsBytes : savedAs(current, false)), where.constData());
        QVERIFY2(tree == (current < 0 ? game.treeBytes : savedAs(current, true)), where.constData());
    }
    qInfo("rounds with no save: %d, one save: %d, two saves: %d", rounds[0], rounds[1], rounds[2]);
    QVERIFY(rounds[1] + rounds[2] > 0);
}

QTEST_GUILESS_MAIN(TestKarvathEditDocPair)
#include "tst_karvatheditdoc_pair.moc"
