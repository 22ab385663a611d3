// karvath-save and an interrupted save: the tool finishes or undoes it before
// any subcommand reads the files, says so on standard error, and `check`
// reports a journal or a note still there afterwards (one a running save
// holds, or one that could not be dealt with). Journals beside the saved
// game are those earlier versions wrote; a save now leaves a note in the
// state folder.
#include "clitest.h"
#include "testsupport/savetool.h"

#include "savegame/filenames.h"
#include "savegame/savejournal.h"
#include "savegame/savenote.h"
#include "savegame/statefolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace clitest;
using namespace savegame;

namespace {

constexpr int kNew = 42;

const QString kFinished = QStringLiteral(
    "karvath-save: The last save of {vars} was interrupted before it was complete.\n"
    "It has now been completed: both files of the saved game hold the saved values.\n");

VarsDigest digest(const QByteArray &vars)
{
    return {vars.size(), QCryptographicHash::hash(vars.left(kVarsBufferSize), QCryptographicHash::Sha256)};
}

enum class Held { Nothing, Journal, TreeFile };

} // namespace

Q_DECLARE_METATYPE(Held)

class TestKarvathSaveRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        useOwnSettingsAndBackups();
    }
    void recoversBeforeReading_data();
    void recoversBeforeReading();
    void noteOfASaveFinishesIt_data();
    void noteOfASaveFinishesIt();
    void craftedJournalChangesNothingOutsideTheFolder_data();
    void craftedJournalChangesNothingOutsideTheFolder();
    void readsBesideTheWindowAndOnAReadOnlySavedGame_data();
    void readsBesideTheWindowAndOnAReadOnlySavedGame();
};

void TestKarvathSaveRecovery::recoversBeforeReading_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("tornJournal");
    QTest::addColumn<Held>("held");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");   // how standard output begins
    QTest::addColumn<QString>("err");   // {vars}: the variables file, {tree}: the tree file
    QTest::addColumn<bool>("finished");  // both files new afterwards, else as they were

    const QString pending = QStringLiteral("{vars}: an interrupted save is pending\n");
    const QString sharing = QStringLiteral("karvath-save: A sharing violation occurred while accessing {tree}.\n");
    QTest::newRow("show finishes the save") << "show" << false << Held::Nothing << 0 << QString() << kFinished << true;
    QTest::newRow("check finishes the save") << "check" << false << Held::Nothing << 0 << QString() << kFinished << true;
    QTest::newRow("torn journal, removed silently") << "check" << true << Held::Nothing << 0 << QString() << QString() << false;
    QTest::newRow("journal of a running save") << "check" << false << Held::Journal << 1 << pending << QString() << false;
    // The tree file held by another instance: nothing can be done yet, and
    // nothing is read.
    QTest::newRow("check, tree file held") << "check" << false << Held::TreeFile << 2 << pending << sharing << false;
    QTest::newRow("show, tree file held") << "show" << false << Held::TreeFile << 2 << QString() << sharing << false;
}

void TestKarvathSaveRecovery::recoversBeforeReading()
{
    QFETCH(QString, command);
    QFETCH(bool, tornJournal);
    QFETCH(Held, held);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(bool, finished);

    QTemporaryDir tmp;
    const QList<int> all(kAttributeValues.size(), kNew);
    const QByteArray newVars = fixture::variables(3000, "Aldric", all), newTree = fixture::tree(10000, all);
    // Killed after the variables file was renamed into place, before the
    // tree block was written.
    const SavedGame game(tmp.path(), newVars, fixture::tree(10000, kAttributeValues));
    const QByteArray oldVars = fixture::variables(3000, "Aldric", kAttributeValues);
    JournalEntry entry;
    entry.treeName = QStringLiteral("savetree.dat");
    entry.oldBlock = game.treeBytes.left(kTreeBlockSize);
    entry.newBlock = newTree.left(kTreeBlockSize);
    entry.oldVars = digest(oldVars);
    entry.newVars = digest(newVars);
    QByteArray journalBytes = entry.encode();
    if (tornJournal) {
        journalBytes.truncate(journalBytes.size() - 1);
        fixture::write(game.vars, oldVars);  // a torn journal: the save had not begun
    }
    const QString journal = journalPathFor(game.vars);
    QVERIFY(fixture::write(journal, journalBytes));
    const QByteArray varsBefore = fixture::read(game.vars);

    Holder holder;
    if (held != Held::Nothing)
        QVERIFY(holder.hold(held == Held::Journal ? journal : game.tree));

    const auto fill = [&](QString text) {
        return text.replace(QLatin1String("{vars}"), game.vars).replace(QLatin1String("{tree}"), game.tree);
    };
    const Result r = run({command, game.vars});
    QCOMPARE(r.err, fill(err));
    // What `check` finds in the files follows the line about the journal.
    QVERIFY2(r.out.startsWith(fill(out)), qPrintable(r.out));
    if (command == QLatin1String("check") && out.isEmpty())
        QCOMPARE(r.out, QString());
    QCOMPARE(r.code, code);
    QCOMPARE(fixture::read(game.vars), varsBefore);
    QCOMPARE(fixture::read(game.tree), finished ? newTree : game.treeBytes);
    const bool stays = held != Held::Nothing;
    QCOMPARE(QFileInfo::exists(journal), stays);

    if (stays) {
        // Once the other process lets go, the next run finishes the save.
        QVERIFY(holder.release());
        const Result after = run({QStringLiteral("check"), game.vars});
        QCOMPARE(after.err, fill(kFinished));
        QCOMPARE(after.out, QString());
        QCOMPARE(after.code, 0);
        QCOMPARE(fixture::read(game.tree), newTree);
        QVERIFY(!QFileInfo::exists(journal));
    }
}

void TestKarvathSaveRecovery::noteOfASaveFinishesIt_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("note");     // 0: none (lost in a power cut); 1: the save's; 2: held by a running save
    QTest::addColumn<bool>("varsNew");  // the variables file was renamed into place
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<bool>("finished");

    const QString pending = QStringLiteral("{vars}: an interrupted save is pending\n");
    QTest::newRow("show finishes the save") << "show" << 1 << true << 0 << QString() << kFinished << true;
    QTest::newRow("check finishes the save") << "check" << 1 << true << 0 << QString() << kFinished << true;
    QTest::newRow("note of a save that never renamed") << "check" << 1 << false << 0 << QString() << QString() << false;
    QTest::newRow("note of a running save") << "check" << 2 << true << 1 << pending << QString() << false;
    QTest::newRow("no note: check says so") << "check" << 0 << true << 1 << QString() << QString() << false;
    QTest::newRow("no note: set makes them agree") << "set" << 0 << true << 0 << QString() << QString() << true;
}

void TestKarvathSaveRecovery::noteOfASaveFinishesIt()
{
    QFETCH(QString, command);
    QFETCH(int, note);
    QFETCH(bool, varsNew);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(bool, finished);

    // A save of kNew cut short after the variables file was renamed into
    // place (or before, `varsNew` false), before the tree block was
    // written; its note in the state folder names the new variables file.
    QTemporaryDir tmp;
    fixture::useStateFolderIn(tmp.path());
    const QList<int> all(kAttributeValues.size(), kNew);
    const QByteArray newVars = fixture::variables(3000, "Aldric", all), newTree = fixture::tree(10000, all);
    const QByteArray oldVars = fixture::variables(3000, "Aldric", kAttributeValues);
    const SavedGame game(tmp.filePath(QStringLiteral("game")), varsNew ? newVars : oldVars, fixture::tree(10000, kAttributeValues));
    FileInFolder vars;
    QVERIFY(FileInFolder::reach(game.vars, HeldFolder::FollowLastLink, &vars));
    const QString notes = QFile::decodeName(journalFolderPath());
    const QString notePath = QDir(notes).filePath(QString::fromLatin1(noteFileName(stateKeyOf(vars), noteTagOf(digest(newVars)))));
    if (note > 0)
        QVERIFY(QDir().mkpath(notes) && fixture::write(notePath, QByteArray()));
    Holder holder;
    if (note == 2)
        QVERIFY(holder.hold(notePath));

    const auto fill = [&](QString text) {
        return text.replace(QLatin1String("{vars}"), game.vars).replace(QLatin1String("{tree}"), game.tree);
    };
    QStringList args{command, game.vars};
    if (command == QLatin1String("set"))
        args << QStringLiteral("strength=%1").arg(kNew);
    const Result r = run(args);
    QCOMPARE(r.err, fill(err));
    if (command == QLatin1String("check") && note == 0) {
        // The copies of every attribute, and what set does about them.
        QVERIFY2(r.out.endsWith(fill(QStringLiteral("{vars}: the tree file does not agree with the variables file; "
                                                     "set makes it agree\n"))),
                 qPrintable(r.out));
        QVERIFY2(r.out.contains(fill(QStringLiteral("{vars}: Strength: the copies disagree (42 42 %1 %1)\n"))
                                    .arg(kAttributeValues.first())),
                 qPrintable(r.out));
    } else if (command != QLatin1String("show")) {
        // What `check` finds in the files follows the line about the note.
        QVERIFY2(r.out.startsWith(fill(out)), qPrintable(r.out));
        if (out.isEmpty())
            QCOMPARE(r.out, QString());
    }
    QCOMPARE(r.code, code);
    QCOMPARE(fixture::read(game.vars), varsNew ? newVars : oldVars);
    QCOMPARE(fixture::read(game.tree), finished ? newTree : game.treeBytes);
    QCOMPARE(fixture::savesUnderWay(), note == 2 ? QStringList{QFileInfo(notePath).fileName()} : QStringList());
}

void TestKarvathSaveRecovery::craftedJournalChangesNothingOutsideTheFolder_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("treeIsTheLink");   // savetree.dat itself links out, else a link "x" does
    QTest::addColumn<bool>("anotherUsers");    // the folder belongs to another user; root runs the tool
    for (const char *command : {"show", "check", "set", "restore"}) {
        QTest::addRow("%s, journal names a link out", command) << command << false << false;
        QTest::addRow("%s, savetree.dat links out", command) << command << true << false;
    }
    QTest::newRow("check by root on another user's folder") << "check" << false << true;
}

void TestKarvathSaveRecovery::craftedJournalChangesNothingOutsideTheFolder()
{
    QFETCH(QString, command);
    QFETCH(bool, treeIsTheLink);
    QFETCH(bool, anotherUsers);
    if (anotherUsers && ::geteuid() != 0)
        QSKIP("only root reads another user's folder here");

    QTemporaryDir tmp;
    // The user's own file, whose first bytes anyone can know.
    const QString outside = QDir(tmp.path()).filePath(QStringLiteral("home/.bashrc"));
    QDir().mkpath(QFileInfo(outside).absolutePath());
    const QByteArray outsideBytes = QByteArray("# ~/.bashrc: executed by bash(1) for non-login shells.\n").repeated(20);
    QVERIFY(fixture::write(outside, outsideBytes));

    // The saved game as unpacked from a stranger's archive, with a journal
    // whose checksum is right, as anyone can make it.
    const SavedGame game(QDir(tmp.path()).filePath(QStringLiteral("downloads/slot1")));
    JournalEntry entry;
    entry.oldVars = digest(game.varsBytes);
    entry.newVars = entry.oldVars;
    entry.oldBlock = outsideBytes.left(kTreeBlockSize);
    entry.newBlock = entry.oldBlock;
    QString named;
    if (treeIsTheLink) {
        QVERIFY(QFile::remove(game.tree));
        QVERIFY(QFile::link(QStringLiteral("../../home/.bashrc"), game.tree));
        entry.treeName = QStringLiteral("savetree.dat");
        fixture::setCopy(entry.newBlock, 0, 2, 'X');  // only where a save writes
        named = game.tree;
    } else {
        QVERIFY(QFile::link(QStringLiteral("../../home/.bashrc"), QDir(game.dir).filePath(QStringLiteral("x"))));
        entry.treeName = QStringLiteral("x");
        entry.newBlock.replace(0, 12, "echo owned; ");
    }
    const QString journal = journalPathFor(game.vars);
    QVERIFY(fixture::write(journal, entry.encode()));
    if (anotherUsers) {
        for (const QString &path : {game.dir, game.vars, game.tree, journal})
            QVERIFY(::lchown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
    }

    QStringList args{command, game.vars};
    if (command == QLatin1String("set"))
        args << QStringLiteral("strength=50");
    const Result r = run(args);
    QCOMPARE(fixture::read(outside), outsideBytes);
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    if (!treeIsTheLink)
        QCOMPARE(fixture::read(game.tree), game.treeBytes);
    QVERIFY(QFileInfo::exists(journal));
    QCOMPARE(r.code, 2);
    const QString told = treeIsTheLink
        ? QStringLiteral("%1 is a symbolic link. The files of a saved game are never used through a link, because a "
                         "link can lead to a file outside the saved game.\nReplace the link with the file itself.").arg(named)
        : QStringLiteral("%1 is the journal of an interrupted save of %2, but it does not match that saved game, so it "
                         "was not used and nothing was changed.\nDelete %1 to open the saved game.").arg(journal, game.vars);
    QVERIFY2(r.err.startsWith(QStringLiteral("karvath-save: ") + told + QLatin1Char('\n')), qPrintable(r.err));
}

void TestKarvathSaveRecovery::readsBesideTheWindowAndOnAReadOnlySavedGame_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("window holds the tree file") << "window";
    QTest::newRow("both files read-only to the user") << "read-only";
}

void TestKarvathSaveRecovery::readsBesideTheWindowAndOnAReadOnlySavedGame()
{
    QFETCH(QString, situation);
    QTemporaryDir tmp;
    const SavedGame game(QDir(tmp.path()).filePath(QStringLiteral("game")));
    // The window holds the tree file as its open does: nobody else may
    // write it, and reading is allowed by that rule.
    SharedFile window;
    QStringList asUser;
    if (situation == QLatin1String("window")) {
        QVERIFY(window.open(game.tree, SharedFile::ReadWriteExclusive));
    } else {
        for (const QString &path : {game.vars, game.tree})
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
        if (::geteuid() == 0) {
            // Root writes whatever the mode says: the tool runs as nobody.
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (setpriv.isEmpty())
                QSKIP("setpriv is needed to drop root's privileges");
            for (const QString &path : {tmp.path(), game.dir})
                QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
            asUser = {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                      QStringLiteral("--clear-groups"), QStringLiteral(KV_KARVATH_SAVE)};
        }
    }
    const auto tool = [&](const QStringList &args) {
        if (asUser.isEmpty())
            return run(args);
        QProcess p;
        p.start(asUser.first(), asUser.mid(1) + args);
        Result r;
        if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit) {
            r.code = p.exitCode();
            r.out = QString::fromUtf8(p.readAllStandardOutput());
            r.err = QString::fromUtf8(p.readAllStandardError());
        }
        return r;
    };

    const Result shown = tool({QStringLiteral("show"), game.vars});
    QCOMPARE(shown.err, QString());
    QCOMPARE(shown.code, 0);
    QVERIFY2(shown.out.contains(QStringLiteral("Aldric")), qPrintable(shown.out));
    const Result checked = tool({QStringLiteral("check"), game.vars});
    QCOMPARE(checked.err, QString());
    QCOMPARE(checked.out, QString());
    QCOMPARE(checked.code, 0);
    if (situation == QLatin1String("window"))
        QCOMPARE(tool({QStringLiteral("backups"), game.vars}).code, 0);

    // Changing still needs the files to itself.
    const Result set = tool({QStringLiteral("set"), game.vars, QStringLiteral("strength=50")});
    QCOMPARE(set.code, 2);
    if (situation == QLatin1String("window"))
        QCOMPARE(set.err, QStringLiteral("karvath-save: A sharing violation occurred while accessing %1.\n").arg(game.tree));
    QVERIFY(game.untouched());
}

QTEST_GUILESS_MAIN(TestKarvathSaveRecovery)
#include "tst_karvathsave_recovery.moc"
