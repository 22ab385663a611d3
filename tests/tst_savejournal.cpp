// A save of both files of a saved game is all or nothing even when the
// program dies half-way: a save keeps a note, a restore a journal, in the
// user's state folder until the tree block is on disk, and the next open
// finishes or undoes what it finds; journals that earlier versions left
// beside a saved game are still finished or refused. Recovery is
// tried on hand-made journals, on the files as a save leaves them at each of
// its system calls (in this process), and on a real save tool killed by
// strace at each of its calls.
#include "savegame/savedgamerecord.h"
#include "savegame/backupstore.h"
#include "savegame/karvatheditdoc.h"
#include "savegame/savejournal.h"
#include "savegame/savenote.h"
#include "savegame/statefolder.h"

#include "framework/sysio.h"

#include "testsupport.h"
#include "testsupport/faults.h"
#include "testsupport/powercut.h"
#include "testsupport/strace.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace savegame;

namespace {

using fixture::SaveCase;
using fixture::Shape;

constexpr int kNew = 42;
const QList<int> kGame = {15, 25, 35, 45, 55, 65, 75, 85};  // what "the game" writes

const QString kFinished = QStringLiteral(
    "The last save of %1 was interrupted before it was complete.\n"
    "It has now been completed: both files of the saved game hold the saved values.");
const QString kChanged = QStringLiteral(
    "The last save of %1 was interrupted, and another program changed its files after that.\n"
    "Nothing was written: the files are as that program left them.");

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

VarsDigest digest(const QByteArray &vars)
{
    return {vars.size(), sha256(vars.left(kVarsBufferSize))};
}

// The journal of a save of `game`, beside its variables file.
QString journalOf(const SaveCase &game)
{
    return QDir(game.dir).filePath(QStringLiteral(".savevars.dat.kvjournal"));
}

// What a save of `game` journals.
JournalEntry entryOf(const SaveCase &game)
{
    JournalEntry e;
    e.treeName = QStringLiteral("savetree.dat");
    e.oldBlock = game.oldTree.left(kTreeBlockSize);
    e.newBlock = game.newTree.left(kTreeBlockSize);
    e.oldVars = digest(game.oldVars);
    e.newVars = digest(game.newVars);
    return e;
}

// Opens the saved game as the program does and returns the texts shown.
QStringList openAndTell(const QString &vars, bool *opened = nullptr)
{
    CommittingDocument editor(kNew);
    const bool ok = editor.doc.OpenDocumentFile(vars) != nullptr;
    if (opened)
        *opened = ok;
    return editor.host.texts();
}

// Copies every file of `from` (hidden ones too) into a new folder `to`.
void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QStringList names = QDir(from).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        fixture::write(QDir(to).filePath(name), fixture::read(QDir(from).filePath(name)));
}

enum class Content { Old, New, Game, Gone };
enum class Journal { Whole, Torn, Flipped, Empty, Locked };

// What a folder made by a stranger holds beside a saved game.
enum class Crafted {
    NamesALinkOut,          // a journal for "x", a link to a file outside
    TreeFileIsALinkOut,     // savetree.dat itself links outside
    NamesTheVariablesFile,  // a journal for savevars.dat
    NamesAFolder,           // a journal for a folder in the saved game
    ChangesMoreThanASave,   // the right tree file, but a byte no save writes
    JournalIsALinkOut,      // the journal's own name links outside
    JournalIsAFifo,
    JournalIsAFolder,
};

const QString kNotThisGame = QStringLiteral(
    "%1 is the journal of an interrupted save of %2, but it does not match that saved game, so it was not used "
    "and nothing was changed.\nDelete %1 to open the saved game.");
const QString kNotAFile = QStringLiteral(
    "%1 should be the journal of an interrupted save of %2, but it is not a file: it is a link, a folder or "
    "something else.\nNothing was changed. Delete %1 to open the saved game.");
const QString kLinkRefused = QStringLiteral(
    "%1 is a symbolic link. The files of a saved game are never used through a link, because a link can lead "
    "to a file outside the saved game.\nReplace the link with the file itself.");

} // namespace

Q_DECLARE_METATYPE(Content)
Q_DECLARE_METATYPE(Journal)
Q_DECLARE_METATYPE(Crafted)

class TestSaveJournal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void journalRoundTripsAndRefusesAnythingElse();
    void recoveryOfHandMadeJournals_data();
    void recoveryOfHandMadeJournals();
    void craftedFolderChangesNothing_data();
    void craftedFolderChangesNothing();
    void unfinishableRecoveryRefusesTheOpenAndKeepsTheJournal_data();
    void unfinishableRecoveryRefusesTheOpenAndKeepsTheJournal();
    void saveHoldsANoteAndARestoreAJournalUntilTheTreeIsOnDisk_data();
    void saveHoldsANoteAndARestoreAJournalUntilTheTreeIsOnDisk();
    void flushesEachFileAndFolderOnce_data();
    void flushesEachFileAndFolderOnce();
    void crashAtEveryCallOfASaveOrRestoreIsRecovered_data();
    void crashAtEveryCallOfASaveOrRestoreIsRecovered();
    void killedAtEverySystemCallUnderStrace_data();
    void killedAtEverySystemCallUnderStrace();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
};

void TestSaveJournal::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestSaveJournal::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_tmp->filePath(QStringLiteral("state"))));
}

void TestSaveJournal::cleanup()
{
    sysio::setInjector({});
    sysio::setFlushObserver({});
    qunsetenv("XDG_STATE_HOME");
}

void TestSaveJournal::journalRoundTripsAndRefusesAnythingElse()
{
    const SaveCase game(m_tmp->filePath(QStringLiteral("game")), kNew);
    QVERIFY(game.written);
    JournalEntry e = entryOf(game);
    e.oldVars = {};  // a save that creates the variables file
    const QByteArray bytes = e.encode();
    JournalEntry back;
    QVERIFY(JournalEntry::decode(bytes, &back));
    QCOMPARE(back.treeName, e.treeName);
    QCOMPARE(back.oldBlock, e.oldBlock);
    QCOMPARE(back.newBlock, e.newBlock);
    QVERIFY(back.oldVars == e.oldVars);
    QVERIFY(back.newVars == e.newVars);

    // Any byte changed, any length cut or added, is not a journal.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        QByteArray changed = bytes;
        changed[i] = char(changed[i] ^ 0x20);
        QVERIFY2(!JournalEntry::decode(changed, &back), qPrintable(QString::number(i)));
        QVERIFY(!JournalEntry::decode(bytes.left(i), &back));
    }
    QVERIFY(!JournalEntry::decode(bytes + '\0', &back));
    // A tree file's name is a name in the folder, never a path.
    for (const char *name : {"", ".", "..", "../savetree.dat", "/etc/passwd"}) {
        e.treeName = QString::fromLatin1(name);
        QVERIFY2(!JournalEntry::decode(e.encode(), &back), name);
    }
}

void TestSaveJournal::recoveryOfHandMadeJournals_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<Journal>("journal");
    QTest::addColumn<Content>("varsBefore");
    QTest::addColumn<Content>("treeBefore");
    QTest::addColumn<Content>("varsAfter");
    QTest::addColumn<Content>("treeAfter");
    QTest::addColumn<QString>("message");  // %1: the variables file

    using C = Content;
    const Shape small = Shape::Small;
    const QString none;
    // A journal that is not whole was being written when the save died: the
    // variables file had not been touched yet.
    QTest::newRow("torn journal") << small << Journal::Torn << C::Old << C::Old << C::Old << C::Old << none;
    QTest::newRow("journal with a changed byte") << small << Journal::Flipped << C::Old << C::Old << C::Old << C::Old << none;
    QTest::newRow("empty journal") << small << Journal::Empty << C::Old << C::Old << C::Old << C::Old << none;

    QTest::newRow("old/old") << small << Journal::Whole << C::Old << C::Old << C::Old << C::Old << none;
    QTest::newRow("new/old") << small << Journal::Whole << C::New << C::Old << C::New << C::New << kFinished;
    QTest::newRow("new/new") << small << Journal::Whole << C::New << C::New << C::New << C::New << none;
    QTest::newRow("new/old, variables file past 65,535 bytes")
        << Shape::LongVariables << Journal::Whole << C::New << C::Old << C::New << C::New << kFinished;
    QTest::newRow("new/old, tree file shorter than its block")
        << Shape::ShortTree << Journal::Whole << C::New << C::Old << C::New << C::New << kFinished;
    QTest::newRow("new/old, tree file with two names")
        << Shape::TreeWithTwoNames << Journal::Whole << C::New << C::Old << C::New << C::New << kFinished;

    QTest::newRow("game-changed variables file") << small << Journal::Whole << C::Game << C::Old << C::Game << C::Old << kChanged;
    QTest::newRow("game-changed tree block") << small << Journal::Whole << C::New << C::Game << C::New << C::Game << kChanged;
    // The save renames the variables file before it writes the tree block:
    // an old variables file beside a new block was written since.
    QTest::newRow("old variables file, new tree block") << small << Journal::Whole << C::Old << C::New << C::Old << C::New << kChanged;
    QTest::newRow("tree file gone") << small << Journal::Whole << C::New << C::Gone << C::New << C::Gone << kChanged;

    QTest::newRow("journal locked by a running save") << small << Journal::Locked << C::New << C::Old << C::New << C::Old << none;
}

void TestSaveJournal::recoveryOfHandMadeJournals()
{
    QFETCH(Shape, shape);
    QFETCH(Journal, journal);
    QFETCH(Content, varsBefore);
    QFETCH(Content, treeBefore);
    QFETCH(Content, varsAfter);
    QFETCH(Content, treeAfter);
    QFETCH(QString, message);

    const SaveCase game(m_tmp->filePath(QStringLiteral("game")), kNew, shape);
    QVERIFY(game.written);
    const QByteArray gameVars = fixture::variables(game.oldVars.size(), "Aldric", kGame, 7);
    const QByteArray gameTree = fixture::tree(game.oldTree.size(), kGame, 8);
    const auto bytes = [&](Content c, const QByteArray &oldBytes, const QByteArray &newBytes, const QByteArray &game) {
        switch (c) {
        case Content::Old: return oldBytes;
        case Content::New: return newBytes;
        case Content::Game: return game;
        case Content::Gone: break;
        }
        return QByteArray();
    };
    fixture::write(game.vars, bytes(varsBefore, game.oldVars, game.newVars, gameVars));
    if (treeBefore == Content::Gone)
        QVERIFY(QFile::remove(game.tree));
    else
        fixture::write(game.tree, bytes(treeBefore, game.oldTree, game.newTree, gameTree));

    QByteArray written = entryOf(game).encode();
    if (journal == Journal::Torn)
        written.truncate(written.size() / 2);
    else if (journal == Journal::Flipped)
        written[written.size() / 2] = char(written[written.size() / 2] ^ 1);
    else if (journal == Journal::Empty)
        written.clear();
    QVERIFY(fixture::write(journalOf(game), written));
    // A running save holds its journal with an open-file-description lock,
    // which conflicts with the recovery's even within one process.
    SharedFile running;
    if (journal == Journal::Locked)
        QVERIFY(running.open(journalOf(game), SharedFile::ReadWriteExclusive));

    bool opened = false;
    const QStringList told = openAndTell(game.vars, &opened);
    QVERIFY(opened);
    QCOMPARE(told, message.isEmpty() ? QStringList() : QStringList{message.arg(game.vars)});
    QCOMPARE(fixture::read(game.vars), bytes(varsAfter, game.oldVars, game.newVars, gameVars));
    QCOMPARE(QFileInfo::exists(game.tree), treeAfter != Content::Gone);
    if (treeAfter != Content::Gone)
        QCOMPARE(fixture::read(game.tree), bytes(treeAfter, game.oldTree, game.newTree, gameTree));
    if (!game.otherTreeName.isEmpty())
        QCOMPARE(fixture::read(game.otherTreeName), game.oldTree);
    QCOMPARE(QFileInfo::exists(journalOf(game)), journal == Journal::Locked);
    QCOMPARE(interruptedSavePending(game.vars), journal == Journal::Locked);

    // The user is told once.
    QCOMPARE(openAndTell(game.vars), QStringList());
    if (journal == Journal::Locked) {
        // Once the save that held it is gone, the journal is an interrupted save's.
        running.close();
        QCOMPARE(openAndTell(game.vars), QStringList{kFinished.arg(game.vars)});
        QCOMPARE(fixture::read(game.tree), game.newTree);
        QVERIFY(!QFileInfo::exists(journalOf(game)));
    }
}

void TestSaveJournal::craftedFolderChangesNothing_data()
{
    QTest::addColumn<Crafted>("crafted");
    QTest::addColumn<QString>("message");  // %1: the journal or the tree file, %2: the variables file
    QTest::newRow("journal names a link out of the folder") << Crafted::NamesALinkOut << kNotThisGame;
    QTest::newRow("savetree.dat links out of the folder") << Crafted::TreeFileIsALinkOut << kLinkRefused;
    QTest::newRow("journal names the variables file") << Crafted::NamesTheVariablesFile << kNotThisGame;
    QTest::newRow("journal names a folder") << Crafted::NamesAFolder << kNotThisGame;
    QTest::newRow("new block changes more than the attributes") << Crafted::ChangesMoreThanASave << kNotThisGame;
    QTest::newRow("journal is a link out of the folder") << Crafted::JournalIsALinkOut << kNotAFile;
    QTest::newRow("journal is a FIFO") << Crafted::JournalIsAFifo << kNotAFile;
    QTest::newRow("journal is a folder") << Crafted::JournalIsAFolder << kNotAFile;
}

void TestSaveJournal::craftedFolderChangesNothing()
{
    QFETCH(Crafted, crafted);
    QFETCH(QString, message);

    // The user's own file outside the saved game, whose first bytes anyone
    // can know (a distribution's default shell start-up file).
    const QString outside = m_tmp->filePath(QStringLiteral("home/.bashrc"));
    QDir().mkpath(QFileInfo(outside).absolutePath());
    const QByteArray outsideBytes = QByteArray("# ~/.bashrc: executed by bash(1) for non-login shells.\n").repeated(20);
    QVERIFY(fixture::write(outside, outsideBytes));

    SaveCase game(m_tmp->filePath(QStringLiteral("downloads/game")), kNew);
    QVERIFY(game.written);
    // The variables file new, as a real interrupted save would leave it, so
    // that every other rule of the recovery would let the block be written.
    QVERIFY(fixture::write(game.vars, game.newVars));
    const auto link = [](const QString &target, const QString &at) {
        return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0;
    };
    JournalEntry e = entryOf(game);
    QString named = journalOf(game);
    const auto attack = [&](const QString &name, const QByteArray &victim) {
        e.treeName = name;
        e.oldBlock = victim.left(kTreeBlockSize);
        e.newBlock = QByteArray("echo owned; ").leftJustified(e.oldBlock.size(), '#');
    };
    switch (crafted) {
    case Crafted::NamesALinkOut:
        QVERIFY(link(QStringLiteral("../../home/.bashrc"), QDir(game.dir).filePath(QStringLiteral("x"))));
        attack(QStringLiteral("x"), outsideBytes);
        break;
    case Crafted::TreeFileIsALinkOut: {
        QVERIFY(QFile::remove(game.tree));
        QVERIFY(link(outside, game.tree));
        // Even a block that changes only the attributes' bytes is not
        // written through the link.
        e.oldBlock = outsideBytes.left(kTreeBlockSize);
        e.newBlock = e.oldBlock;
        fixture::setCopy(e.newBlock, 0, 2, 'X');
        named = game.tree;
        break;
    }
    case Crafted::NamesTheVariablesFile:
        e.treeName = QStringLiteral("savevars.dat");
        e.oldBlock = game.newVars.left(kTreeBlockSize);
        e.newBlock = e.oldBlock;
        fixture::setCopy(e.newBlock, 0, 2, 'X');
        break;
    case Crafted::NamesAFolder:
        QVERIFY(QDir(game.dir).mkdir(QStringLiteral("sub")));
        e.treeName = QStringLiteral("sub");
        break;
    case Crafted::ChangesMoreThanASave:
        e.newBlock[0] = char(e.newBlock[0] ^ 0x55);
        break;
    case Crafted::JournalIsALinkOut:
        QVERIFY(link(outside, journalOf(game)));
        break;
    case Crafted::JournalIsAFifo:
        QVERIFY(::mkfifo(QFile::encodeName(journalOf(game)).constData(), 0600) == 0);
        break;
    case Crafted::JournalIsAFolder:
        QVERIFY(QDir().mkdir(journalOf(game)));
        break;
    }
    if (!QFileInfo(journalOf(game)).isSymLink() && !QFileInfo(journalOf(game)).exists())
        QVERIFY(fixture::write(journalOf(game), e.encode()));
    const QByteArray treeBefore = QFileInfo(game.tree).isSymLink() ? QByteArray() : fixture::read(game.tree);

    bool opened = true;
    const QStringList told = openAndTell(game.vars, &opened);
    QVERIFY(!opened);
    QCOMPARE(told, QStringList{QString(message).replace(QLatin1String("%1"), named).replace(QLatin1String("%2"), game.vars)});
    QCOMPARE(fixture::read(outside), outsideBytes);
    QCOMPARE(fixture::read(game.vars), game.newVars);
    if (!treeBefore.isNull())
        QCOMPARE(fixture::read(game.tree), treeBefore);
    // Left for the user, who is told how to remove it.
    QVERIFY(QFileInfo(journalOf(game)).isSymLink() || QFileInfo::exists(journalOf(game)));
    QVERIFY(interruptedSavePending(game.vars));
    QVERIFY(QFileInfo::exists(QDir(game.dir).filePath(QStringLiteral("sub"))) == (crafted == Crafted::NamesAFolder));
}

void TestSaveJournal::unfinishableRecoveryRefusesTheOpenAndKeepsTheJournal_data()
{
    QTest::addColumn<bool>("treeHeld");
    QTest::addColumn<QString>("message");  // %1: the tree file
    QTest::newRow("tree file held by another instance")
        << true << QStringLiteral("A sharing violation occurred while accessing %1.");
    QTest::newRow("tree block cannot be written")
        << false << QStringLiteral("A hardware I/O error was reported while accessing %1.");
}

void TestSaveJournal::unfinishableRecoveryRefusesTheOpenAndKeepsTheJournal()
{
    QFETCH(bool, treeHeld);
    QFETCH(QString, message);
    const SaveCase game(m_tmp->filePath(QStringLiteral("game")), kNew);
    QVERIFY(game.written);
    fixture::write(game.vars, game.newVars);
    fixture::write(journalOf(game), entryOf(game).encode());

    {
        SharedFile other;
        if (treeHeld)
            QVERIFY(other.open(game.tree, SharedFile::ReadWriteExclusive));
        else
            sysio::setInjector([](sysio::Op op, const char *) { return op == sysio::Op::Write ? EIO : 0; });
        bool opened = true;
        const QStringList told = openAndTell(game.vars, &opened);
        sysio::setInjector({});
        QCOMPARE(told, QStringList{message.arg(game.tree)});
        QVERIFY(!opened);
        QCOMPARE(fixture::read(game.tree), game.oldTree);
        QVERIFY(QFileInfo::exists(journalOf(game)));
    }
    QCOMPARE(openAndTell(game.vars), QStringList{kFinished.arg(game.vars)});
    QCOMPARE(game.check(), QString());
}

void TestSaveJournal::saveHoldsANoteAndARestoreAJournalUntilTheTreeIsOnDisk_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("withTree");
    QTest::newRow("save") << Shape::Small << false << true;
    QTest::newRow("save, variables file past 65,535 bytes") << Shape::LongVariables << false << true;
    QTest::newRow("save, tree file with two names") << Shape::TreeWithTwoNames << false << true;
    QTest::newRow("restore of a backup") << Shape::Small << true << true;
    QTest::newRow("save of a variables file alone") << Shape::Small << false << false;
}

void TestSaveJournal::saveHoldsANoteAndARestoreAJournalUntilTheTreeIsOnDisk()
{
    QFETCH(Shape, shape);
    QFETCH(bool, restore);
    QFETCH(bool, withTree);
    const SaveCase game(m_tmp->filePath(QStringLiteral("game")), kNew, shape);
    QVERIFY(game.written);
    if (!withTree)
        QVERIFY(QFile::remove(game.tree));
    // A restore puts the backup of kOld back over a saved game of kNew.
    QByteArray before = game.oldVars, after = game.newVars;
    QByteArray blockBefore = game.oldTree.left(kTreeBlockSize), blockAfter = game.newTree.left(kTreeBlockSize);
    if (restore) {
        CommittingDocument saver(kNew);
        saver.doc.SetBackupsKept(backups::kDefaultKept);
        QVERIFY(saver.doc.OpenDocumentFile(game.vars) && saver.doc.DoFileSave());
        std::swap(before, after);
        std::swap(blockBefore, blockAfter);
    }

    CommittingDocument editor(kNew);
    editor.doc.SetBackupsKept(backups::kDefaultKept);
    QVERIFY(editor.doc.OpenDocumentFile(game.vars));
    struct Call {
        sysio::Op op;
        QString path;
        QStringList underWay;  // the journal folder's names as the call is about to run
    };
    QList<Call> calls;
    QByteArray journalAtRename;
    bool saved = false;
    {
        const faults::Injecting watching([&](sysio::Op op, const char *path) {
            const QString p = QString::fromLocal8Bit(path);
            calls.append({op, p, fixture::savesUnderWay()});
            if (op == sysio::Op::Rename && p == QStringLiteral("savevars.dat") && calls.last().underWay.size() == 1)
                journalAtRename = fixture::read(QDir(QFile::decodeName(journalFolderPath())).filePath(calls.last().underWay.first()));
            return 0;
        });
        saved = restore ? editor.doc.RestoreBackup() : editor.doc.DoFileSave();
    }
    QVERIFY2(saved && editor.host.boxes.isEmpty(), qPrintable(editor.host.texts().join('\n')));
    QCOMPARE(fixture::read(game.vars), after);
    // Nothing is ever written beside the saved game but its two files and
    // the save's temporary files.
    for (const Call &c : calls)
        QVERIFY2(!c.path.endsWith(QLatin1String(".kvjournal")) || restore, qPrintable(c.path));
    QCOMPARE(QDir(game.dir).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("kvjournal")), QStringList());
    QCOMPARE(fixture::savesUnderWay(), QStringList());

    const auto rename = std::find_if(calls.cbegin(), calls.cend(), [](const Call &c) {
        return c.op == sysio::Op::Rename && c.path == QStringLiteral("savevars.dat");
    });
    QVERIFY(rename != calls.cend());
    if (!withTree) {
        QVERIFY(std::all_of(calls.cbegin(), calls.cend(), [](const Call &c) { return c.underWay.isEmpty(); }));
        return;
    }
    // There, in the user's state folder, when the variables file is renamed
    // into place: a save's note names the new variables file; a restore's
    // journal is whole and names exactly the two versions of both files and
    // the backup.
    QCOMPARE(rename->underWay.size(), 1);
    const QString name = rename->underWay.first();
    if (restore) {
        QVERIFY(name.endsWith(QLatin1String(".kvjournal")));
        JournalEntry atRename;
        QVERIFY(JournalEntry::decode(journalAtRename, &atRename));
        QCOMPARE(atRename.treeName, QStringLiteral("savetree.dat"));
        QCOMPARE(atRename.oldBlock, blockBefore);
        QCOMPARE(atRename.newBlock, blockAfter);
        QVERIFY(atRename.oldVars == digest(before));
        QVERIFY(atRename.newVars == digest(after));
        QVERIFY(!atRename.backupId.isEmpty());
    } else {
        QVERIFY2(name.endsWith(QLatin1Char('.') + QString::fromLatin1(noteTagOf(digest(after))) + QLatin1String(".saving")),
                 qPrintable(name));
        QCOMPARE(journalAtRename, QByteArray());  // all it says is in its name
    }
    // Still there when the tree file is flushed, the last flush of the save;
    // removed only after it.
    qsizetype lastFsync = -1, removal = -1;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        if (calls[i].op == sysio::Op::Fsync)
            lastFsync = i;
        if (calls[i].op == sysio::Op::Unlink && calls[i].path == name)
            removal = i;
    }
    QVERIFY(lastFsync >= 0 && calls[lastFsync].underWay == QStringList{name});
    QVERIFY(removal > lastFsync);
}

void TestSaveJournal::flushesEachFileAndFolderOnce_data()
{
    QTest::addColumn<int>("kept");          // backups kept; 0: none
    QTest::addColumn<bool>("earlierSave");  // the state folder and the store made by an earlier save
    QTest::addColumn<bool>("restore");
    QTest::addColumn<int>("files");         // files flushed
    QTest::addColumn<int>("folders");       // folders flushed
    // A save: the new variables file, its folder after the rename, the tree
    // file's bytes. Its note is never flushed.
    QTest::newRow("save") << 0 << true << false << 2 << 1;
    // The first save ever makes the state folder, each new entry flushed
    // once; the journal folder's needs no flush.
    QTest::newRow("first save ever") << 0 << false << false << 2 << 3;
    // With its backup: the backup file and the saved game's folder in the
    // store, flushed before the rename that the backup protects.
    QTest::newRow("save with a backup") << backups::kDefaultKept << true << false << 3 << 2;
    // The first backup ever makes the store's folders too.
    QTest::newRow("first backup ever") << backups::kDefaultKept << false << false << 3 << 6;
    // A restore: its journal and the journal folder, and the backup of
    // what it replaces.
    QTest::newRow("restore") << backups::kDefaultKept << true << true << 4 << 3;
}

void TestSaveJournal::flushesEachFileAndFolderOnce()
{
    QFETCH(int, kept);
    QFETCH(bool, earlierSave);
    QFETCH(bool, restore);
    QFETCH(int, files);
    QFETCH(int, folders);
    const SaveCase game(m_tmp->filePath(QStringLiteral("game")), kNew, Shape::Small);
    QVERIFY(game.written);
    if (earlierSave) {
        CommittingDocument earlier(kNew);
        earlier.doc.SetBackupsKept(kept);
        QVERIFY(earlier.doc.OpenDocumentFile(game.vars) && earlier.doc.DoFileSave());
    }

    CommittingDocument editor(kNew);
    editor.doc.SetBackupsKept(kept);
    QVERIFY(editor.doc.OpenDocumentFile(game.vars));
    QList<QPair<dev_t, ino_t>> flushed;
    int fileFlushes = 0, folderFlushes = 0;
    sysio::setFlushObserver([&](int fd) {
        struct stat st;
        QVERIFY(::fstat(fd, &st) == 0);
        flushed.append({st.st_dev, st.st_ino});
        (S_ISDIR(st.st_mode) ? folderFlushes : fileFlushes) += 1;
    });
    const bool saved = restore ? editor.doc.RestoreBackup() : editor.doc.DoFileSave();
    sysio::setFlushObserver({});
    QVERIFY(saved);
    QCOMPARE(fileFlushes, files);
    QCOMPARE(folderFlushes, folders);
    for (qsizetype i = 0; i < flushed.size(); ++i)
        QVERIFY2(flushed.indexOf(flushed[i]) == i, "a file or folder was flushed twice");
}

void TestSaveJournal::crashAtEveryCallOfASaveOrRestoreIsRecovered_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<bool>("restore");
    QTest::addColumn<int>("kept");
    QTest::newRow("save") << Shape::Small << false << backups::kDefaultKept;
    QTest::newRow("save, variables file past 65,535 bytes") << Shape::LongVariables << false << backups::kDefaultKept;
    QTest::newRow("restore of a backup") << Shape::Small << true << backups::kDefaultKept;
    // The backup being restored is the only one kept: the backup the restore
    // makes first must not push it out while its journal may still need it.
    QTest::newRow("restore of the only backup kept") << Shape::Small << true << 1;
}

void TestSaveJournal::crashAtEveryCallOfASaveOrRestoreIsRecovered()
{
    QFETCH(Shape, shape);
    QFETCH(bool, restore);
    QFETCH(int, kept);
    SaveCase game(m_tmp->filePath(QStringLiteral("game")), kNew, shape);
    QVERIFY(game.written);
    const QString store = QFile::decodeName(backups::Store().folderFor(game.vars));
    // The folder, the backup store and the journal folder as a process
    // killed at the entry of each call leaves them: every call of the file
    // layer is about to run when the injector is asked. Notes and journals
    // name the saved game by its path, so each image is put back in its
    // place before its open; and each open runs in a program started
    // afresh, as after a crash, since the file layer sweeps a folder of a
    // crashed save's temporary files once per run. So the save runs in a
    // child too, and this process never opens the saved game.
    const QString journals = QFile::decodeName(journalFolderPath());
    const QStringList places{game.dir, store, journals};
    QString why;
    const std::optional<QByteArray> imaged = powercut::inChild([&]() -> QByteArray {
        if (restore) {
            CommittingDocument saver(kNew);
            saver.doc.SetBackupsKept(kept);
            if (!saver.doc.OpenDocumentFile(game.vars) || !saver.doc.DoFileSave())
                return "the save before the restore failed";
        }
        CommittingDocument editor(kNew);
        editor.doc.SetBackupsKept(kept);
        if (!editor.doc.OpenDocumentFile(game.vars))
            return "the open failed";
        int count = 0;
        const faults::Injecting imaging([&](sysio::Op, const char *) {
            const QString image = m_tmp->filePath(QStringLiteral("image-%1").arg(count++));
            for (qsizetype i = 0; i < places.size(); ++i)
                copyFolder(places[i], image + QLatin1Char('/') + QString::number(i));
            return 0;
        });
        if (!(restore ? editor.doc.RestoreBackup() : editor.doc.DoFileSave()))
            return "the save failed";
        return QByteArray::number(count);
    }, &why);
    QVERIFY2(imaged, qPrintable(why));
    bool isCount = false;
    const int images = imaged->toInt(&isCount);
    QVERIFY2(isCount, imaged->constData());
    QVERIFY(images > 10);
    if (restore) {
        std::swap(game.oldVars, game.newVars);
        std::swap(game.oldTree, game.newTree);
    }

    int finished = 0;
    for (int n = 0; n < images; ++n) {
        const QString image = m_tmp->filePath(QStringLiteral("image-%1").arg(n));
        for (qsizetype i = 0; i < places.size(); ++i) {
            QVERIFY(QDir(places[i]).removeRecursively());
            copyFolder(image + QLatin1Char('/') + QString::number(i), places[i]);
        }
        const bool half = game.halfSaved();
        const QByteArray where = "killed at call " + QByteArray::number(n);
        // The open runs in a program started afresh, as after a crash: the
        // file layer sweeps a folder of a crashed save's temporary files once
        // per run, and this folder is the same each time.
        QString why;
        const std::optional<QByteArray> answer = powercut::inChild([&] {
            bool ok = false;
            const QStringList texts = openAndTell(game.vars, &ok);
            return QByteArray(ok ? "1" : "0") + texts.join(QChar(0x1e)).toUtf8();
        }, &why);
        QVERIFY2(answer, (where + ": " + why.toUtf8()).constData());
        QVERIFY2(answer->startsWith('1'), where.constData());
        const QString texts = QString::fromUtf8(answer->mid(1));
        const QStringList told = texts.isEmpty() ? QStringList() : texts.split(QChar(0x1e));
        QVERIFY2(told == (half ? QStringList{kFinished.arg(game.vars)} : QStringList()),
                 (where + ": " + told.join(QLatin1Char('\n')).toUtf8()).constData());
        const QString problem = game.check();
        QVERIFY2(problem.isEmpty(), (where + ": " + problem.toUtf8()).constData());
        finished += half;
    }
    QVERIFY(finished > 0);
}

void TestSaveJournal::killedAtEverySystemCallUnderStrace_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QString>("syscall");
    const std::pair<const char *, Shape> shapes[] = {{"", Shape::Small},
                                                     {", variables file past 65,535 bytes", Shape::LongVariables},
                                                     {", tree file with two names", Shape::TreeWithTwoNames}};
    for (const auto &[name, shape] : shapes) {
        for (const char *call : {"openat", "write", "fsync", "fdatasync", "renameat", "pwrite64", "unlinkat", "linkat"}) {
            // A tree file with two names is replaced, not written in place.
            if (shape == Shape::TreeWithTwoNames && (QByteArray(call) == "pwrite64" || QByteArray(call) == "fdatasync"))
                continue;
            QTest::newRow((QByteArray(call) + name).constData()) << shape << QString::fromLatin1(call);
        }
    }
}

void TestSaveJournal::killedAtEverySystemCallUnderStrace()
{
    QFETCH(Shape, shape);
    QFETCH(QString, syscall);
    const auto args = [](const SaveCase &game) { return QStringList{game.vars, QString::number(kNew)}; };

    // A clean save, traced, to list the calls. Those of the program's start
    // (its libraries, the locale) are not the save's; openat calls of the
    // save name a file in the saved game's folder, or a name in a folder it
    // holds open.
    // Each run starts from no state folder, as the first save makes it.
    QList<int> calls;
    {
        fixture::useStateFolderIn(m_tmp->filePath(QStringLiteral("clean-home")));
        const SaveCase game(m_tmp->filePath(QStringLiteral("clean")), kNew, shape);
        QVERIFY(game.written);
        const strace::Run clean = strace::traced(syscall, QStringLiteral(KV_SAVETOOL), args(game));
        if (!clean.unavailable.isEmpty())
            QSKIP(qPrintable(clean.unavailable));
        QCOMPARE(clean.code, 0);
        QCOMPARE(game.check(), QString());
        QCOMPARE(fixture::read(game.vars), game.newVars);
        for (qsizetype i = 0; i < clean.calls.size(); ++i)
            if (syscall != QLatin1String("openat") || clean.calls[i].contains(game.dir)
                || !clean.calls[i].contains(QLatin1String("AT_FDCWD")))
                calls.append(int(i + 1));
    }
    QVERIFY2(!calls.isEmpty(), qPrintable(syscall + QStringLiteral(" was never called by a save")));

    for (int n : calls) {
        fixture::useStateFolderIn(m_tmp->filePath(QStringLiteral("home-%1").arg(n)));
        const SaveCase game(m_tmp->filePath(QStringLiteral("game-%1").arg(n)), kNew, shape);
        QVERIFY(game.written);
        const strace::Run run = strace::faulted(syscall, QStringLiteral("signal=SIGKILL"), n, QStringLiteral(KV_SAVETOOL), args(game));
        QVERIFY(run.finished);
        const QByteArray where = syscall.toUtf8() + " #" + QByteArray::number(n);
        // strace ends itself with the signal that ended the save tool.
        QVERIFY2(run.status == QProcess::CrashExit, (where + ": the save tool was not killed").constData());
        const bool half = game.halfSaved();
        bool opened = false;
        const QStringList told = openAndTell(game.vars, &opened);
        QVERIFY2(opened, where.constData());
        QVERIFY2(told == (half ? QStringList{kFinished.arg(game.vars)} : QStringList()),
                 (where + ": " + told.join(QLatin1Char('\n')).toUtf8()).constData());
        const QString problem = game.check();
        QVERIFY2(problem.isEmpty(), (where + ": " + problem.toUtf8()).constData());
    }
}

QTEST_GUILESS_MAIN(TestSaveJournal)
#include "tst_savejournal.moc"
