// `karvath-save set`: the form's rules for every value, nothing written
// unless all pass, then the window's own save with its guarantees (another
// program's change, sharing locks, failures that leave the files old or new).
#include "clitest.h"
#include "testsupport/savetool.h"
#include "testsupport/strace.h"

#include "savegame/attributenames.h"
#include "cli/console.h"
#include "cli/karvathsave.h"
#include "savegame/backupstore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace clitest;

namespace {

QList<int> with(QList<int> values, int row, int value)
{
    values[row] = value;
    return values;
}

} // namespace

// Each slot builds a fresh saved game in its own temporary folder, so no test sees files another
// test changed.
class TestKarvathSaveSet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode is switched on before anything asks QStandardPaths for a location. The
        // settings and backups the tool uses (restore relies on backups below) then go to test
        // folders, not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        useOwnSettingsAndBackups();
    }

    void setsValuesByTheFormsRules_data();
    void setsValuesByTheFormsRules();
    void setThenShowGivesTheValues();
    void bringsDisagreeingCopiesIntoAgreement();
    void savesWithoutTreeFile();
    void refusesWhenAnotherProgramChangedTheFiles_data();
    void refusesWhenAnotherProgramChangedTheFiles();
    void refusesWhenTheTreeFileIsHeld();
    void refusesAReadOnlyVariablesFile();
    void refusesAFileNotNamedSavevars_data();
    void refusesAFileNotNamedSavevars();
    void failingSystemCallsLeaveFilesOldOrNew_data();
    void failingSystemCallsLeaveFilesOldOrNew();
};

// Each row gives the attribute values the saved game starts with, the arguments after `set FILE`,
// the exit code, the error lines without the program-name prefix, and the values both files must
// hold afterwards.
void TestKarvathSaveSet::setsValuesByTheFormsRules_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<int>>("after");  // empty: nothing may be written

    const QString positive = QStringLiteral("Please enter a positive integer.");
    const QString range = QStringLiteral("Please enter an integer between 0 and 99.");
    // kAttributeValues holds 10, 20, … 80 in form order (Strength, Integrity, Will Power, Agility,
    // Endurance, Personality, Speed, Luck), as the expected lists below show. For example, "End=7"
    // lands in row 4.
    const QList<int> v = kAttributeValues;
    const QList<int> none;

    // Strength is row 0, so its 10 becomes 60 and the other seven values stay as they were.
    QTest::newRow("one attribute") << v << QStringList{"strength=60"} << 0 << QStringList() << with(v, 0, 60);
    QTest::newRow("all eight") << v
                               << QStringList{"strength=1", "integrity=2", "will power=3", "agility=4",
                                              "endurance=5", "personality=6", "speed=7", "luck=8"}
                               << 0 << QStringList() << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    // The form's own spelling with a space and capitals is accepted, and so is the short label
    // "End". Will Power (row 2) becomes 41, Endurance (row 4) becomes 7 and Speed (row 6) becomes
    // 0.
    QTest::newRow("names as the form shows them")
        << v << QStringList{"Will Power=41", "End=7", "Speed=0"} << 0 << QStringList()
        << QList<int>{10, 20, 41, 40, 7, 60, 0, 80};
    // Names are matched ignoring case and blanks, so "WILLPOWER", "eNdUrAnCe" and " luck " all
    // find their attribute.
    QTest::newRow("any case, spaces optional") << v << QStringList{"WILLPOWER=42", "eNdUrAnCe=8", " luck =9"} << 0
                                               << QStringList() << QList<int>{10, 20, 42, 40, 8, 60, 70, 9};
    // A plus sign, leading zeros and surrounding blanks or tabs are all taken. "+42" and " 042 "
    // both give 42, "\t7\t" gives 7, and "000" gives 0.
    QTest::newRow("texts the form takes") << v << QStringList{"strength=+42", "integrity= 042 ", "agility=\t7\t", "speed=000"}
                                          << 0 << QStringList() << QList<int>{42, 42, 30, 7, 50, 60, 0, 80};
    // As much as the window's field takes, and one more.
    const QString blanks30(30, QLatin1Char(' '));
    // "7" followed by 30 blanks is exactly 31 characters, the field's limit, so it is accepted and
    // read as 7.
    QTest::newRow("31 characters") << v << QStringList{"luck=7" + blanks30} << 0 << QStringList() << with(v, 7, 7);
    // One more blank makes 32 characters. The value is refused with exit 1, the whole text is
    // quoted back, and nothing is written.
    QTest::newRow("32 characters") << v << QStringList{"luck=7 " + blanks30} << 1
                                   << QStringList{"Luck: '7 " + blanks30 + "' is longer than the 31 characters a field takes."}
                                   << none;
    // Length is checked before the number is read: 301 characters that would read as 8 are still
    // refused for their length.
    const QString zeros = QString(300, QLatin1Char('0')) + QLatin1Char('8');
    const QString junk = QLatin1Char('7') + QString(300, QLatin1Char(' ')) + QStringLiteral("junk");
    QTest::newRow("300 zeros and 8") << v << QStringList{"strength=" + zeros} << 1
                                     << QStringList{"Strength: '" + zeros + "' is longer than the 31 characters a field takes."}
                                     << none;
    // One refused value stops the whole command, so the valid "luck=5" is not written either
    // (after is empty).
    QTest::newRow("7, 300 blanks and junk")
        << v << QStringList{"strength=" + junk, "luck=5"} << 1
        << QStringList{"Strength: '" + junk + "' is longer than the 31 characters a field takes."} << none;
    // 31 ones plus an escape character make 32 characters. The message shows the control character
    // as the four characters \x1b, not as the raw byte.
    QTest::newRow("a long text with a control character")
        << v << QStringList{"speed=" + QString(31, QLatin1Char('1')) + "\x1b"} << 1
        << QStringList{"Speed: '" + QString(31, QLatin1Char('1')) + "\\x1b' is longer than the 31 characters a field takes."}
        << none;
    // The two ends of the range, 99 and 0, are both accepted.
    QTest::newRow("99 and 0") << v << QStringList{"strength=99", "luck=0"} << 0 << QStringList()
                              << QList<int>{99, 20, 30, 40, 50, 60, 70, 0};

    // Each of these texts gets the "positive integer" message with exit 1. Note that "+0" and "-0"
    // are refused here, while "000" and "+42" above are taken.
    for (const char *text : {"", " ", "abc", "-1", "-0", "+0", "4 2", "42x", "0x2A"})
        QTest::newRow(qPrintable(QStringLiteral("refused '%1'").arg(QLatin1String(text))))
            << v << QStringList{QStringLiteral("strength=") + QLatin1String(text)} << 1
            << QStringList{"Strength: '" + QLatin1String(text) + "' is not taken. " + positive} << none;
    // Numbers past 99 get the range message instead, even ones too large for 32 bits, so a number
    // that overflows is reported as out of range.
    for (const char *text : {"100", "4294967295", "99999999999"})
        QTest::newRow(qPrintable(QStringLiteral("out of range %1").arg(QLatin1String(text))))
            << v << QStringList{QStringLiteral("speed=") + QLatin1String(text)} << 1
            << QStringList{"Speed: '" + QLatin1String(text) + "' is not taken. " + range} << none;
    // Every refused value is reported, listed in form order (Strength before Luck) rather than in
    // the order typed. The valid agility=5 is still not written.
    QTest::newRow("every refused value is told") << v << QStringList{"luck=100", "strength=abc", "agility=5"} << 1
                                                 << QStringList{"Strength: 'abc' is not taken. " + positive,
                                                                "Luck: '100' is not taken. " + range}
                                                 << none;
    // Luck is 200 in the saved game. Setting only Strength is refused, because the saved 200 fails
    // the form's range, and the message gives that saved value.
    QTest::newRow("a saved value over 99 must be set too")
        << with(v, 7, 200) << QStringList{"strength=50"} << 1
        << QStringList{"Luck (200 in the saved game): " + range} << none;
    // Once Luck is set as well, every value passes and both changes are written.
    QTest::newRow("a saved value over 99 set") << with(v, 7, 200) << QStringList{"strength=50", "luck=5"} << 0
                                               << QStringList() << QList<int>{50, 20, 30, 40, 50, 60, 70, 5};
    // A name that is not an attribute is a usage error, exit 64, and the message lists all eight
    // attribute names.
    QTest::newRow("unknown attribute") << v << QStringList{"strength=50", "might=3"} << 64
                                       << QStringList{"set: 'might' is not an attribute; the attributes are Strength, "
                                                      "Integrity, Will Power, Agility, Endurance, Personality, Speed, "
                                                      "Luck"}
                                       << none;
    // A name given twice is refused even when the two spellings differ only in case and carry the
    // same value.
    QTest::newRow("duplicate attribute") << v << QStringList{"strength=50", "Strength=50"} << 64
                                         << QStringList{"set: Strength is given more than once"} << none;
}

// Runs `set FILE` with the row's arguments, then checks the exit code, the empty standard output,
// each error line, and finally the contents of both files.
void TestKarvathSaveSet::setsValuesByTheFormsRules()
{
    QFETCH(QList<int>, before);
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QStringList, messages);
    QFETCH(QList<int>, after);

    QTemporaryDir tmp;
    const SavedGame game(tmp.path(), {.values = before});
    const Result r = run(QStringList{QStringLiteral("set"), game.vars} + args);
    QCOMPARE(r.code, code);
    QCOMPARE(r.out, QString());
    QStringList said = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Only usage errors (code 64) end with a usage line, so only for them is the last line dropped
    // before comparing.
    if (code == 64)
        said.removeLast();  // the usage line
    QStringList expected;
    for (const QString &m : messages)
        expected << QStringLiteral("karvath-save: ") + m;
    QCOMPARE(said, expected);

    // An empty after column means the command was refused, so both files must be left exactly as
    // the fixture made them.
    if (after.isEmpty()) {
        QVERIFY(game.untouched());
        return;
    }
    // Every byte outside the attribute places is the same: the fixture's
    // pattern with only the values changed.
    QCOMPARE(fixture::read(game.vars), fixture::variables(3000, "Aldric", after));
    QCOMPARE(fixture::read(game.tree), fixture::tree(10000, after));
}

// Setting Will Power and Endurance, then reading back with `show --json`, must give each new value
// in all four copies, the untouched Strength at its 10, and "agree" true for every attribute.
void TestKarvathSaveSet::setThenShowGivesTheValues()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.path());
    QCOMPARE(run({QStringLiteral("set"), game.vars, QStringLiteral("will power=77"), QStringLiteral("end=3")}).code, 0);
    const Result r = run({QStringLiteral("show"), QStringLiteral("--json"), game.vars});
    QCOMPARE(r.code, 0);
    const QJsonObject attributes = QJsonDocument::fromJson(r.out.toUtf8()).object()[QStringLiteral("attributes")].toObject();
    QCOMPARE(attributes[QStringLiteral("willPower")][QStringLiteral("copies")].toArray(), QJsonArray({77, 77, 77, 77}));
    QCOMPARE(attributes[QStringLiteral("endurance")][QStringLiteral("value")].toInt(), 3);
    QCOMPARE(attributes[QStringLiteral("strength")][QStringLiteral("value")].toInt(), 10);
    for (const QJsonValue &a : attributes)
        QVERIFY(a[QStringLiteral("agree")].toBool());
}

void TestKarvathSaveSet::bringsDisagreeingCopiesIntoAgreement()
{
    // As the window's Save does: an attribute not set carries its first copy
    // into the other three.
    QTemporaryDir tmp;
    SavedGame game(tmp.path());
    // Strength's copies are made to differ, one in the variables file and two in the tree file
    // (11, 12, 13), before the changed bytes are written out.
    setCopy(game.varsBytes, 0, 1, 11);
    setCopy(game.treeBytes, 0, 2, 12);
    setCopy(game.treeBytes, 0, 3, 13);
    fixture::write(game.vars, game.varsBytes);
    fixture::write(game.tree, game.treeBytes);
    QCOMPARE(run({QStringLiteral("set"), game.vars, QStringLiteral("luck=1")}).code, 0);
    // After setting only Luck, the expected files hold 10 in every Strength copy, which is the
    // value of the copy left alone.
    QCOMPARE(fixture::read(game.vars), fixture::variables(3000, "Aldric", with(kAttributeValues, 7, 1)));
    QCOMPARE(fixture::read(game.tree), fixture::tree(10000, with(kAttributeValues, 7, 1)));
}

void TestKarvathSaveSet::savesWithoutTreeFile()
{
    QTemporaryDir tmp;
    // A treeSize of -1 gives a saved game with no tree file. The save must succeed silently, write
    // the variables file and not create a tree file.
    const SavedGame game(tmp.path(), {.treeSize = -1});
    const Result r = run({QStringLiteral("set"), game.vars, QStringLiteral("luck=1")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QCOMPARE(fixture::read(game.vars), fixture::variables(3000, "Aldric", with(kAttributeValues, 7, 1)));
    QVERIFY(!QFile::exists(game.tree));
}

// Each row changes one of the two files behind the tool's back, so both files are checked.
void TestKarvathSaveSet::refusesWhenAnotherProgramChangedTheFiles_data()
{
    QTest::addColumn<bool>("treeFile");
    QTest::newRow("variables file") << false;
    QTest::newRow("tree file") << true;
}

void TestKarvathSaveSet::refusesWhenAnotherProgramChangedTheFiles()
{
    QFETCH(bool, treeFile);
    QTemporaryDir tmp;
    const SavedGame game(tmp.path());
    // The game writes its own values while the tool holds the saved game.
    const QList<int> games = {1, 1, 1, 1, 1, 1, 1, 1};
    const QString changed = treeFile ? game.tree : game.vars;
    const QByteArray theirs = treeFile ? fixture::tree(10000, games) : fixture::variables(3000, "Aldric", games);

    // The tool is built in this process, not through run(), so the beforeSave hook can run the
    // other program's write at the moment of saving.
    CapturingConsole console;
    KarvathSave tool(console);
    tool.beforeSave = [&] {
        QFile f(changed);
        QVERIFY(f.open(QIODevice::ReadWrite));  // in place: the tree file is open in the tool
        QCOMPARE(f.write(theirs), theirs.size());
    };
    // The tool exits 2 and names the file that changed. The other program's bytes survive, and the
    // other file keeps its original bytes, so nothing of the tool's save is written.
    QCOMPARE(tool.run({QStringLiteral("set"), game.vars, QStringLiteral("strength=60")}), 2);
    QCOMPARE(console.errText,
             QStringLiteral("karvath-save: %1 has been changed by another program since it was opened.\n").arg(changed));
    QCOMPARE(console.outText, QString());
    QCOMPARE(fixture::read(changed), theirs);
    QCOMPARE(fixture::read(treeFile ? game.vars : game.tree), treeFile ? game.varsBytes : game.treeBytes);
}

void TestKarvathSaveSet::refusesWhenTheTreeFileIsHeld()
{
    // Another instance (the window) has the saved game loaded and holds its
    // tree file: the tool, like the window, refuses it and saves nothing.
    QTemporaryDir tmp;
    const SavedGame game(tmp.path());
    Holder other;
    // Holder is another process holding a lock on the tree file until it is released.
    QVERIFY(other.hold(game.tree));

    const Result r = run({QStringLiteral("set"), game.vars, QStringLiteral("strength=60")});
    QCOMPARE(r.code, 2);
    // The refusal names the tree file, not the variables file the command was given.
    QCOMPARE(r.err, QStringLiteral("karvath-save: A sharing violation occurred while accessing %1.\n").arg(game.tree));
    QVERIFY(game.untouched());

    // Looking only reads, which the holder's lock allows.
    const Result shown = run({QStringLiteral("show"), QStringLiteral("--json"), game.vars});
    QCOMPARE(shown.err, QString());
    QCOMPARE(shown.code, 0);

    QVERIFY(other.release());
    // Once the lock is released the same command succeeds, so the refusal came only from the lock.
    QCOMPARE(run({QStringLiteral("set"), game.vars, QStringLiteral("strength=60")}).code, 0);
}

void TestKarvathSaveSet::refusesAReadOnlyVariablesFile()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.path());
    // With every write permission removed from the variables file, the tool must exit 2 with the
    // access-denied text and leave both files as they were.
    QVERIFY(QFile::setPermissions(game.vars, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const Result r = run({QStringLiteral("set"), game.vars, QStringLiteral("strength=60")});
    QCOMPARE(r.code, 2);
    QCOMPARE(r.err, QStringLiteral("karvath-save: Access to %1 was denied.\n").arg(game.vars));
    QVERIFY(game.untouched());
}

// The name check applies to the name as typed: it ignores case, needs an exact match
// ("savevars.dat.old" is refused), and follows no link. --force lets any name through, for restore
// as well as for set.
void TestKarvathSaveSet::refusesAFileNotNamedSavevars_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("typed");   // the name FILE is given by
    QTest::addColumn<QString>("target");  // the variables file a link `typed` leads to; empty: no link
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("refused");

    QTest::newRow("set, passwd") << "set" << "passwd" << QString() << false << true;
    QTest::newRow("set, another name") << "set" << "hero.dat" << QString() << false << true;
    QTest::newRow("set, savevars.dat's own name in the middle") << "set" << "savevars.dat.old" << QString() << false << true;
    QTest::newRow("set, --force") << "set" << "passwd" << QString() << true << false;
    QTest::newRow("set, any letter case") << "set" << "SaveVars.DAT" << QString() << false << false;
    QTest::newRow("set, a link named savevars.dat") << "set" << "savevars.dat" << "hero.dat" << false << false;
    QTest::newRow("set, a link named otherwise") << "set" << "hero.dat" << "savevars.dat" << false << true;
    QTest::newRow("restore, another name") << "restore" << "hero.dat" << QString() << false << true;
    QTest::newRow("restore, --force") << "restore" << "hero.dat" << QString() << true << false;
}

void TestKarvathSaveSet::refusesAFileNotNamedSavevars()
{
    QFETCH(QString, command);
    QFETCH(QString, typed);
    QFETCH(QString, target);
    QFETCH(bool, force);
    QFETCH(bool, refused);
    QTemporaryDir tmp;
    const SavedGame game(tmp.path());
    // file is the path put on the command line; real is the file that actually holds the
    // variables, which is the link's target when target is given.
    const QString file = tmp.filePath(typed);
    const QString real = target.isEmpty() ? file : tmp.filePath(target);
    // The saved game's variables file is moved to the row's name, unless that name is already its
    // own.
    if (real != game.vars)
        QVERIFY(QFile::rename(game.vars, real));
    if (!target.isEmpty())
        QVERIFY(QFile::link(real, file));
    QByteArray before = game.varsBytes;
    // Restore needs a backup to put back. The Luck=1 values are written and backed up together
    // with the tree file, then the original bytes are put back. A successful restore and a
    // successful set therefore leave the same file, which the check below covers for both
    // commands.
    if (command == QLatin1String("restore")) {
        // A backup of other values to put back.
        const QByteArray backedUp = fixture::variables(3000, "Aldric", with(kAttributeValues, 7, 1));
        QVERIFY(fixture::write(real, backedUp));
        QVERIFY(backups::Store().make(real, game.tree, backups::kDefaultKept));
        QVERIFY(fixture::write(real, game.varsBytes));
    }

    QStringList args{command};
    if (force)
        args << QStringLiteral("--force");
    args << file;
    if (command == QLatin1String("set"))
        args << QStringLiteral("luck=1");
    const Result r = run(args);
    // A refusal exits 1 with a two-line message naming the typed path, and changes neither the
    // variables file nor the tree file.
    if (refused) {
        QCOMPARE(r.err, QStringLiteral("karvath-save: %1 is not named savevars.dat, so it may not be a saved game.\n"
                                       "Add --force to change it anyway.\n")
                            .arg(file));
        QCOMPARE(r.code, 1);
        QCOMPARE(fixture::read(real), before);
        QCOMPARE(fixture::read(game.tree), game.treeBytes);
        return;
    }
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QCOMPARE(fixture::read(real), fixture::variables(3000, "Aldric", with(kAttributeValues, 7, 1)));
}

// Each row names one system call used by a save and the error it is made to fail with.
void TestKarvathSaveSet::failingSystemCallsLeaveFilesOldOrNew_data()
{
    QTest::addColumn<QString>("syscall");
    QTest::addColumn<QString>("error");
    QTest::newRow("write ENOSPC") << "write" << "ENOSPC";
    QTest::newRow("fsync EIO") << "fsync" << "EIO";
    QTest::newRow("renameat EIO") << "renameat" << "EIO";
    QTest::newRow("pwrite64 ENOSPC") << "pwrite64" << "ENOSPC";
}

void TestKarvathSaveSet::failingSystemCallsLeaveFilesOldOrNew()
{
    QFETCH(QString, syscall);
    QFETCH(QString, error);
    // Setting every attribute to 42 makes the new files differ from the old ones in every
    // attribute.
    const QList<int> all(savegame::kAttributeCount, 42);
    QStringList assignments;
    for (const savegame::AttributeName &a : savegame::kAttributeNames)
        assignments << QLatin1String(a.key) + QStringLiteral("=42");
    const auto args = [&](const SavedGame &game) { return QStringList{QStringLiteral("set"), game.vars} + assignments; };

    // Count the calls of a clean save.
    qsizetype count = 0;
    {
        QTemporaryDir tmp;
        const SavedGame game(tmp.path());
        const strace::Run clean = strace::traced(syscall, QStringLiteral(KV_KARVATH_SAVE_PLAIN), args(game));
        if (!clean.unavailable.isEmpty())
            QSKIP(qPrintable(clean.unavailable));
        QCOMPARE(clean.code, 0);
        QCOMPARE(fixture::read(game.vars), fixture::variables(3000, "Aldric", all));
        count = clean.calls.size();
        QVERIFY2(count > 0, qPrintable(syscall + QStringLiteral(" was never called by a save")));
    }

    // Each run fails only the nth call, so every call the clean save made is failed once. For
    // example, a count of 3 gives three runs, failing call #1, #2 and #3 in turn.
    for (int n = 1; n <= count; ++n) {
        QTemporaryDir tmp;
        const SavedGame game(tmp.path());
        const strace::Run run =
            strace::faulted(syscall, QStringLiteral("error=") + error, n, QStringLiteral(KV_KARVATH_SAVE_PLAIN), args(game));
        QVERIFY(run.finished);
        const QByteArray where = syscall.toUtf8() + " #" + QByteArray::number(n);
        const QByteArray vars = fixture::read(game.vars);
        const QByteArray tree = fixture::read(game.tree);
        // Both files must be entirely old or entirely new; a pair with one old file and one new
        // file fails.
        const bool oldFiles = vars == game.varsBytes && tree == game.treeBytes;
        const bool newFiles = vars == fixture::variables(3000, "Aldric", all) && tree == fixture::tree(10000, all);
        QVERIFY2(oldFiles || newFiles, where.constData());
        // The folder must hold no files left behind by the failed save.
        QVERIFY2(fixture::leftovers(game.dir).isEmpty(),
                 where.constData());
        QVERIFY2(run.status == QProcess::NormalExit, where.constData());
        const QString said = QString::fromUtf8(run.err);
        if (run.code == 0) {
            // A failure the save rode out (a retried call) must still have saved.
            QVERIFY2(newFiles && said.isEmpty(), (where + ": " + said.toUtf8()).constData());
            continue;
        }
        // Any other outcome must be exit 2 with both files old, and an error message naming one of
        // the two files.
        QVERIFY2(run.code == 2 && oldFiles, (where + ": exit " + QByteArray::number(run.code)).constData());
        QVERIFY2(said.startsWith(QStringLiteral("karvath-save: "))
                     && (said.contains(game.vars) || said.contains(game.tree)),
                 (where + ": " + said.toUtf8()).constData());
    }
}

// The test runs without a GUI application object, since no slot opens a window.
QTEST_GUILESS_MAIN(TestKarvathSaveSet)
#include "tst_karvathsave_set.moc"
