// `karvath-save backups` and `restore`, and the backup `set` makes: the
// window's backups, listed and put back byte for byte from the command line,
// kept by the window's setting in the window's folders, damaged ones listed
// as such and refused by name, and a restore that fails leaves both files
// old or new.
#include "clitest.h"
#include "testsupport/faults.h"

#include "cli/karvathsave.h"
#include "framework/sysio.h"
#include "savegame/backupstore.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace clitest;

namespace {

// Eight attribute values, one above each of the 10 through 80 a fresh saved game's backup lists,
// so a file written with them is told apart from one a restore put back.
const QList<int> kCurrent = {11, 21, 31, 41, 51, 61, 71, 81};

// The backup files under `root`, wherever they lie in it.
QStringList backupFiles(const QString &root)
{
    QStringList out;
    // Hidden files count too, and every folder below `root` is walked, so a backup kept under a
    // saved game's own subfolder is still found.
    for (QDirIterator it(root, {QStringLiteral("*.kvbackup")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        out << it.next();
    // Sorted, so two listings of the same files compare equal whatever order the iterator met them
    // in.
    out.sort();
    return out;
}

// The ids `backups --json` lists, in its order.
QStringList listedIds(const QString &vars)
{
    // Output that is not JSON gives a null document whose lookup yields an empty array, so the
    // list comes back empty rather than failing here.
    const Result r = run({QStringLiteral("backups"), QStringLiteral("--json"), vars});
    QStringList ids;
    for (const QJsonValue &b : QJsonDocument::fromJson(r.out.toUtf8())[QStringLiteral("backups")].toArray())
        ids << QString::number(b[QStringLiteral("id")].toInteger());
    return ids;
}

// What a saved game's folder holds once a restore is done: its own files
// (the tree file when it has one), nothing left beside them.
QStringList ownFiles(bool withTree)
{
    // The folder listing compared with this is sorted by name, and "savetree.dat" sorts before
    // "savevars.dat", so the tree file goes in front.
    QStringList files{QStringLiteral("savevars.dat")};
    if (withTree)
        files.prepend(QStringLiteral("savetree.dat"));
    return files;
}

} // namespace

// Every test makes its own saved game in a QTemporaryDir, and init gives every test, and every
// data row, fresh folders for the settings and the backups.
class TestKarvathSaveBackups : public QObject
{
    Q_OBJECT

private slots:
    // Qt's test locations stand in for the user's own for the QStandardPaths calls made in this
    // process.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void setKeepsWhatTheWindowsSettingSays_data();
    void setKeepsWhatTheWindowsSettingSays();
    void listsBackupsNewestFirst();
    void listsBackupsAsJson();
    void restoreGivesBothFilesBackByteForByte_data();
    void restoreGivesBothFilesBackByteForByte();
    void restoreMendsAVariablesFileTooShortToOpen_data();
    void restoreMendsAVariablesFileTooShortToOpen();
    void restoreRefusesWhatAnOpenRefuses_data();
    void restoreRefusesWhatAnOpenRefuses();
    void restoreRefusesABackupThatIsNotThere_data();
    void restoreRefusesABackupThatIsNotThere();
    void aSavedGameWithoutBackups();
    void aBackupThatIsNotThereIsOneCauseForRestoreAndDiff_data();
    void aBackupThatIsNotThereIsOneCauseForRestoreAndDiff();
    void damagedBackupsAreListedMarkedAndRefused();
    void restoreRefusesWhenAnotherProgramChangedTheFiles();
    void everyFailingCallOfARestoreLeavesFilesOldOrNew_data();
    void everyFailingCallOfARestoreLeavesFilesOldOrNew();
    void usageErrors_data();
    void usageErrors();

private:
    // The folder XDG_STATE_HOME points at; backups go under its karvath-edit/backups.
    QString state() const { return m_dir->filePath(QStringLiteral("state")); }
    // Lies under the folder XDG_CONFIG_HOME points at, so a KeepBackups written here reaches the
    // tool.
    QString settingsFile() const
    {
        // Where the window's settings are (its man page says so).
        return m_dir->filePath(QStringLiteral("config/Local AppWizard-Generated Applications/Karvath Editor.conf"));
    }

    // Replaced in init before every test function and data row; the old folder is removed with its
    // QTemporaryDir.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestKarvathSaveBackups::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Set before any run, so whatever reads the environment afterwards, here or in a process
    // started from here, finds the temporary folders.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(state()));
}

void TestKarvathSaveBackups::cleanup()
{
    // Clears any failure injected through sysio, so none of it reaches the next test.
    sysio::setInjector({});
}

void TestKarvathSaveBackups::setKeepsWhatTheWindowsSettingSays_data()
{
    QTest::addColumn<QByteArray>("settings");  // null: no settings file
    QTest::addColumn<bool>("stateHomeSet");
    QTest::addColumn<QStringList>("kept");

    // Three runs make three backups, listed newest first as 3, 2, 1; the default keeps all three.
    QTest::newRow("no settings: 20") << QByteArray() << true << QStringList{"3", "2", "1"};
    // With KeepBackups=2 the oldest of the three, backup 1, is dropped.
    QTest::newRow("KeepBackups=2") << QByteArray("[Settings]\nKeepBackups=2\n") << true << QStringList{"3", "2"};
    QTest::newRow("KeepBackups=0: none") << QByteArray("[Settings]\nKeepBackups=0\n") << true << QStringList();
    // A value that is no number is treated as no setting.
    QTest::newRow("not a number: 20") << QByteArray("[Settings]\nKeepBackups=some\n") << true
                                      << QStringList{"3", "2", "1"};
    // HOME is pointed into the temporary folder, so the ~/.local/state fallback lands there too.
    QTest::newRow("XDG_STATE_HOME unset: ~/.local/state") << QByteArray() << false << QStringList{"3", "2", "1"};
}

void TestKarvathSaveBackups::setKeepsWhatTheWindowsSettingSays()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, stateHomeSet);
    QFETCH(QStringList, kept);
    // A null QByteArray means no settings file; an empty but non-null one would still write a
    // file.
    if (!settings.isNull()) {
        QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
        QVERIFY(fixture::write(settingsFile(), settings));
    }
    const QByteArray home = qgetenv("HOME");
    const QString ownHome = m_dir->filePath(QStringLiteral("home"));
    // Puts HOME and XDG_STATE_HOME back even when a QVERIFY returns early, so later rows keep the
    // temporary state folder.
    const auto restoreEnvironment = qScopeGuard([&] {
        qputenv("HOME", home);
        qputenv("XDG_STATE_HOME", QFile::encodeName(state()));
    });
    if (!stateHomeSet) {
        qunsetenv("XDG_STATE_HOME");
        qputenv("HOME", QFile::encodeName(ownHome));
    }
    const QString root = stateHomeSet ? state() + QStringLiteral("/karvath-edit/backups")
                                      : ownHome + QStringLiteral("/.local/state/karvath-edit/backups");

    // Three runs, each a load and a save: each keeps what the files held.
    QTemporaryDir tmp;
    const SavedGame game(tmp.path());
    QByteArray varsBefore, treeBefore;
    // Each pass reads the files before its set, so after the loop varsBefore and treeBefore hold
    // what the third run found.
    for (int strength : {1, 2, 3}) {
        varsBefore = fixture::read(game.vars);
        treeBefore = fixture::read(game.tree);
        const Result r = run({QStringLiteral("set"), game.vars, QStringLiteral("strength=%1").arg(strength)});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.code, 0);
    }
    // The ids are what the tool lists, newest first.
    QCOMPARE(listedIds(game.vars), kept);
    // As many files on disk as ids listed, so nothing is kept beyond the setting.
    QCOMPARE(backupFiles(root).size(), kept.size());
    if (kept.isEmpty()) {
        // Only the notes of the saves were there while they ran.
        QVERIFY(!QFileInfo::exists(state() + QStringLiteral("/karvath-edit/backups")));
        QCOMPARE(fixture::savesUnderWay(), QStringList());
        return;
    }
    // Comparing the whole temporary folder with `root` fails on any backup file written anywhere
    // else in it.
    QVERIFY(backupFiles(m_dir->path()) == backupFiles(root));

    // The newest holds the files as the last run found them: the whole
    // variables file and the tree file's first 512 bytes.
    backups::Backup newest;
    // An empty id reads the newest backup.
    QVERIFY(backups::Store(QFile::encodeName(root)).read(game.vars, QString(), &newest));
    QCOMPARE(newest.vars, varsBefore);
    QCOMPARE(newest.treeHead, treeBefore.left(512));
    // The third run found strength 2, written by the second run, so the newest backup's first
    // value is 2.
    QCOMPARE(int(newest.values[0]), 2);
}

void TestKarvathSaveBackups::listsBackupsNewestFirst()
{
    QTemporaryDir tmp;
    // A name with a newline in it; the listing shows it as a backslash and an n, so each backup
    // stays on one line.
    const SavedGame game(tmp.path(), {.name = "Aldric\nthe Bold"});
    // A second of slack either side; the listing shows whole seconds, so the lower bound is cut to
    // its second when checked.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QCOMPARE(run({QStringLiteral("set"), game.vars, QStringLiteral("luck=5")}).code, 0);
    // Backup 1 holds the fixture's files (luck 80), backup 2 what the first set left (luck 5); the
    // second set's strength 99 and speed 0 are in no backup.
    QCOMPARE(run({QStringLiteral("set"), game.vars, QStringLiteral("strength=99"), QStringLiteral("speed=0")}).code, 0);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    // Relative to the working folder, as a person types it.
    QProcess p;
    // The tool is started in the saved game's folder with only the file's name, so it must resolve
    // the path against its working folder.
    p.setWorkingDirectory(tmp.path());
    p.start(QStringLiteral(KV_KARVATH_SAVE), {QStringLiteral("backups"), QStringLiteral("savevars.dat")});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.readAllStandardError(), QByteArray());
    QCOMPARE(p.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Header, two rows and the empty string after the last newline.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("Id  Time                Str Int Wil Agi End Per Spd Lck  Name"));
    // The one-digit id is padded with a leading space.
    const QRegularExpression row(QStringLiteral("^ (\\d)  (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)(.*)$"));
    const QString values[] = {QStringLiteral("  10  20  30  40  50  60  70   5  Aldric\\nthe Bold"),
                              QStringLiteral("  10  20  30  40  50  60  70  80  Aldric\\nthe Bold")};
    for (int i = 0; i < 2; ++i) {
        const QRegularExpressionMatch m = row.match(lines[i + 1]);
        QVERIFY2(m.hasMatch(), qPrintable(lines[i + 1]));
        QCOMPARE(m.captured(1), QString::number(2 - i));
        const QDateTime time = QDateTime::fromString(m.captured(2), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // The printed time has no milliseconds, so the lower bound drops its own.
        QVERIFY(time >= before.addMSecs(-before.time().msec()) && time <= after);
        QCOMPARE(m.captured(3), values[i]);
    }
    QCOMPARE(lines[3], QString());
}

void TestKarvathSaveBackups::listsBackupsAsJson()
{
    QTemporaryDir withTree, withoutTree;
    const SavedGame game(withTree.path(), {.name = "J\xe9r\xf4me"});
    // A 70,000-byte variables file and no tree file at all.
    const SavedGame noTree(withoutTree.path(), {.varsSize = 70000, .treeSize = -1});
    const QDateTime before = QDateTime::currentDateTimeUtc();
    // Two sets on each saved game leave two backups of each.
    for (const SavedGame *g : {&game, &noTree}) {
        QCOMPARE(run({QStringLiteral("set"), g->vars, QStringLiteral("luck=5")}).code, 0);
        QCOMPARE(run({QStringLiteral("set"), g->vars, QStringLiteral("luck=6")}).code, 0);
    }
    const QDateTime after = QDateTime::currentDateTimeUtc();

    const Result r = run({QStringLiteral("backups"), QStringLiteral("--json"), game.vars});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QJsonParseError error;
    const QJsonObject shown = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(shown[QStringLiteral("file")].toString(), game.vars);
    const QJsonArray list = shown[QStringLiteral("backups")].toArray();
    QCOMPARE(list.size(), 2);
    // Backup 2 holds what the first set wrote (luck 5), backup 1 the fixture's 80.
    const int luck[] = {5, 80};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject b = list[i].toObject();
        QCOMPARE(b[QStringLiteral("id")].toInteger(), 2 - i);
        // ISO time with milliseconds, in UTC, unlike the local whole-second time of the text
        // listing.
        const QDateTime time = QDateTime::fromString(b[QStringLiteral("time")].toString(), Qt::ISODateWithMs);
        QCOMPARE(time.timeSpec(), Qt::UTC);
        QVERIFY(time >= before && time <= after);
        QCOMPARE(b[QStringLiteral("name")].toString(), QStringLiteral("J\u00e9r\u00f4me"));  // from Windows-1252
        // The whole variables file's length, 3000, and the tree file's, 10000, as the files held
        // them.
        QCOMPARE(b[QStringLiteral("length")].toInteger(), 3000);
        QCOMPARE(b[QStringLiteral("treeLength")].toInteger(), 10000);
        const QJsonObject attributes = b[QStringLiteral("attributes")].toObject();
        // One entry for each attribute.
        QCOMPARE(attributes.size(), savegame::kAttributeCount);
        QCOMPARE(attributes[QStringLiteral("willPower")].toInt(), 30);
        QCOMPARE(attributes[QStringLiteral("luck")].toInt(), luck[i]);
    }

    const QJsonObject none = QJsonDocument::fromJson(run({QStringLiteral("backups"), QStringLiteral("--json"), noTree.vars}).out.toUtf8())
                                 .object()[QStringLiteral("backups")][0].toObject();
    QCOMPARE(none[QStringLiteral("length")].toInteger(), 70000);
    // Without a tree file the length is null, not 0, so no tree is told apart from an empty one.
    QVERIFY(none[QStringLiteral("treeLength")].isNull());
}

void TestKarvathSaveBackups::restoreGivesBothFilesBackByteForByte_data()
{
    QTest::addColumn<int>("varsSize");
    QTest::addColumn<int>("treeSize");  // -1: no tree file
    QTest::newRow("usual sizes") << 3000 << 10000;
    QTest::newRow("variables file past 65,535 bytes") << 70000 << 10000;
    QTest::newRow("tree file shorter than its block") << 3000 << 300;
    QTest::newRow("no tree file") << 3000 << -1;
}

void TestKarvathSaveBackups::restoreGivesBothFilesBackByteForByte()
{
    QFETCH(int, varsSize);
    QFETCH(int, treeSize);
    QTemporaryDir tmp;
    const SavedGame game(tmp.path(), {.varsSize = varsSize, .treeSize = treeSize});
    // One set makes backup 1 of the fixture's untouched files.
    QCOMPARE(run({QStringLiteral("set"), game.vars, QStringLiteral("strength=60"), QStringLiteral("luck=1")}).code, 0);

    // The game plays on and writes where the tool never writes: past the
    // variables file's first 65,535 bytes and past the tree block.
    QByteArray vars = fixture::read(game.vars), tree = fixture::read(game.tree);
    // Only a variables file past 65,535 bytes has an offset of 69,000 to write at.
    if (varsSize > 65535)
        vars.replace(69000, 4, "GAME");
    // The tree file must reach past 900 bytes to take the write; the 300-byte row leaves it alone.
    if (treeSize > 1000)
        tree.replace(900, 4, "GAME");
    fixture::write(game.vars, vars);
    if (treeSize >= 0)
        fixture::write(game.tree, tree);

    // The newest backup: what the files held before the set.
    Result r = run({QStringLiteral("restore"), game.vars});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QString());
    QCOMPARE(r.code, 0);
    // The variables file comes back whole, so the game's write at 69,000 is undone too.
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    if (treeSize >= 0)
        QCOMPARE(fixture::read(game.tree), game.treeBytes.left(512) + tree.mid(512));
    // What was there is backup 2; putting it back by its id undoes the restore.
    QCOMPARE(listedIds(game.vars), (QStringList{"2", "1"}));
    r = run({QStringLiteral("restore"), game.vars, QStringLiteral("2")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    // Putting backup 2 back gives the game's bytes exactly, both its writes included.
    QCOMPARE(fixture::read(game.vars), vars);
    if (treeSize >= 0)
        QCOMPARE(fixture::read(game.tree), tree);
    // That restore made backup 3 of the files it replaced.
    QCOMPARE(listedIds(game.vars), (QStringList{"3", "2", "1"}));
    // And backup 1 by its id again: only the restored saved game's own files
    // are in its folder.
    QCOMPARE(run({QStringLiteral("restore"), game.vars, QStringLiteral("1")}).code, 0);
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    // No temporary or leftover file stays beside the saved game's own.
    QCOMPARE(QDir(game.dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), ownFiles(treeSize >= 0));
}

void TestKarvathSaveBackups::restoreMendsAVariablesFileTooShortToOpen_data()
{
    QTest::addColumn<int>("brokenSize");
    QTest::addColumn<int>("treeSize");  // -1: no tree file
    QTest::newRow("empty") << 0 << 10000;
    QTest::newRow("10 bytes") << 10 << 10000;
    // The largest size that still does not open.
    QTest::newRow("one byte short of the first copies") << savegame::kMinVarsLength - 1 << 10000;
    QTest::newRow("empty, no tree file") << 0 << -1;
}

void TestKarvathSaveBackups::restoreMendsAVariablesFileTooShortToOpen()
{
    QFETCH(int, brokenSize);
    QFETCH(int, treeSize);
    QTemporaryDir tmp;
    const SavedGame game(tmp.path(), {.varsSize = 3000, .treeSize = treeSize});
    QCOMPARE(run({QStringLiteral("set"), game.vars, QStringLiteral("strength=60")}).code, 0);
    // What a save of an empty document over the saved game leaves: a
    // variables file that no longer opens, beside the tree file of the set.
    const QByteArray broken = QByteArray("0123456789").repeated(7).left(brokenSize);
    fixture::write(game.vars, broken);
    // Exit 2 from show proves the file no longer opens.
    QCOMPARE(run({QStringLiteral("show"), game.vars}).code, 2);

    const Result r = run({QStringLiteral("restore"), game.vars});
    QCOMPARE(r.err, QString());
    // A note on stdout, yet exit 0: the restore still succeeds.
    QCOMPARE(r.out, QStringLiteral("%1 was too short to be a saved game, so it was not backed up before the restore.\n")
                        .arg(game.vars));
    QCOMPARE(r.code, 0);
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    if (treeSize >= 0)
        QCOMPARE(fixture::read(game.tree), game.treeBytes);
    // Nothing was kept of the broken file, and the saved game opens again.
    QCOMPARE(listedIds(game.vars), QStringList{"1"});
    QCOMPARE(run({QStringLiteral("show"), game.vars}).code, 0);
    QCOMPARE(QDir(game.dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), ownFiles(treeSize >= 0));
}

void TestKarvathSaveBackups::restoreRefusesWhatAnOpenRefuses_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"fifo", "folder", "link to a short file"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestKarvathSaveBackups::restoreRefusesWhatAnOpenRefuses()
{
    QFETCH(QString, kind);
    QTemporaryDir tmp;
    const SavedGame game(tmp.path());
    QCOMPARE(run({QStringLiteral("set"), game.vars, QStringLiteral("strength=60")}).code, 0);
    const QByteArray tree = fixture::read(game.tree);
    // Exactly one backup anywhere under the state folder, kept to compare once the restore is
    // refused.
    const QStringList kept = backupFiles(state());
    QCOMPARE(kept.size(), 1);
    // The variables file is removed so something else can take its name.
    QVERIFY(QFile::remove(game.vars));
    const QByteArray name = QFile::encodeName(game.vars);
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(game.vars));
    } else {
        const QString target = tmp.filePath(QStringLiteral("short.dat"));
        fixture::write(target, "0123456789");
        // A symbolic link at the variables file's name, pointing to a ten-byte file.
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), name.constData()), 0);
    }

    // Refused as a set refuses it: by the open, before anything is written.
    const Result set = run({QStringLiteral("set"), game.vars, QStringLiteral("strength=60")});
    QCOMPARE(set.code, 2);
    const Result r = run({QStringLiteral("restore"), game.vars});
    QCOMPARE(r.code, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, set.err);
    // Nothing was written: the tree file keeps its bytes and no backup was added.
    QCOMPARE(fixture::read(game.tree), tree);
    QCOMPARE(backupFiles(state()), kept);
}

void TestKarvathSaveBackups::restoreRefusesABackupThatIsNotThere_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("code");
    // Well-formed ids that name no backup: exit 2, a file error.
    for (const char *id : {"2", "999999999999999999"})
        QTest::newRow(id) << QString::fromLatin1(id) << 2;
    // Not written as an id is: a mistake in the command.
    for (const char *id : {"abc", "0", "01", "+1", "1.0", "../1", "1000000000000000000", " 1"})
        QTest::newRow(id) << QString::fromLatin1(id) << 64;
}

void TestKarvathSaveBackups::restoreRefusesABackupThatIsNotThere()
{
    QFETCH(QString, id);
    QFETCH(int, code);
    QTemporaryDir tmp;
    const SavedGame game(tmp.path());
    QCOMPARE(run({QStringLiteral("set"), game.vars, QStringLiteral("strength=60")}).code, 0);
    const QByteArray vars = fixture::read(game.vars), tree = fixture::read(game.tree);

    const Result r = run({QStringLiteral("restore"), game.vars, id});
    QCOMPARE(r.code, code);
    QCOMPARE(r.out, QString());
    // Exit 2 gives the not-found message, exit 64 the usage error with its usage line.
    if (code == 2)
        QCOMPARE(r.err, QStringLiteral("karvath-save: There is no backup %1 of %2.\n").arg(id, game.vars));
    else
        QCOMPARE(r.err, QStringLiteral("karvath-save: restore: '%1' is not a backup's ID: give the number 'backups' "
                                       "lists\nUsage: karvath-save restore [--force] FILE [ID]\n").arg(id));
    QCOMPARE(fixture::read(game.vars), vars);
    QCOMPARE(fixture::read(game.tree), tree);
    // A refused restore leaves only backup 1.
    QCOMPARE(listedIds(game.vars), QStringList{"1"});
}

void TestKarvathSaveBackups::aSavedGameWithoutBackups()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.path());
    const QString none = QStringLiteral("karvath-save: There are no backups of %1.\n").arg(game.vars);

    Result r = run({QStringLiteral("backups"), game.vars});
    QCOMPARE(r.code, 0);
    // With no backups, stdout stays empty and the message goes to stderr, yet the exit is 0.
    QCOMPARE(r.out, QString());  // a script reads an empty list
    QCOMPARE(r.err, none);
    r = run({QStringLiteral("backups"), QStringLiteral("--json"), game.vars});
    QCOMPARE(r.code, 0);
    // --json still prints an object, the file and an empty array.
    QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).object(),
             (QJsonObject{{QStringLiteral("file"), game.vars}, {QStringLiteral("backups"), QJsonArray()}}));

    // A restore with nothing to restore exits 2, with and without an id.
    r = run({QStringLiteral("restore"), game.vars});
    QCOMPARE(r.code, 2);
    QCOMPARE(r.err, none);
    r = run({QStringLiteral("restore"), game.vars, QStringLiteral("1")});
    QCOMPARE(r.code, 2);
    QCOMPARE(r.err, QStringLiteral("karvath-save: There is no backup 1 of %1.\n").arg(game.vars));
    QVERIFY(game.untouched());
    // Neither listing nor a refused restore creates the state folder.
    QVERIFY(!QFileInfo::exists(state()));  // looking makes no folders

    // A saved game that is not there at all is a file error, as for show.
    const QString missing = tmp.filePath(QStringLiteral("gone/savevars.dat"));
    // Both commands give the same not-found error for a missing saved game.
    for (const QString &command : {QStringLiteral("backups"), QStringLiteral("restore")}) {
        r = run({command, missing});
        QCOMPARE(r.code, 2);
        QCOMPARE(r.err, QStringLiteral("karvath-save: %1 was not found.\n").arg(missing));
    }
}

void TestKarvathSaveBackups::aBackupThatIsNotThereIsOneCauseForRestoreAndDiff_data()
{
    QTest::addColumn<int>("made");  // backups made of the saved game first
    QTest::addColumn<QString>("id");
    QTest::newRow("no backups at all") << 0 << "1";
    QTest::newRow("an id past the newest") << 2 << "3";
    QTest::newRow("the highest id there can be") << 1 << "999999999999999999";
}

void TestKarvathSaveBackups::aBackupThatIsNotThereIsOneCauseForRestoreAndDiff()
{
    QFETCH(int, made);
    QFETCH(QString, id);
    QTemporaryDir tmp;
    const SavedGame game(tmp.path());
    // Each set makes one backup, so `made` sets leave ids 1 to `made`.
    for (int i = 0; i < made; ++i)
        QCOMPARE(run({QStringLiteral("set"), game.vars, QStringLiteral("luck=%1").arg(i)}).code, 0);
    const QByteArray vars = fixture::read(game.vars), tree = fixture::read(game.tree);

    // The one cause, a backup that is not there, has one status and one
    // message whichever command looks for it: a file that is not found.
    const QList<QStringList> commands = {{"restore", game.vars, id},
                                         {"restore", "--force", game.vars, id},
                                         {"diff", game.vars, "--backup", id},
                                         {"diff", "--json", game.vars, "--backup=" + id}};
    for (const QStringList &args : commands) {
        const Result r = run(args);
        // The message names the command and its exit code when the status is wrong.
        QVERIFY2(r.code == 2, qPrintable(args.join(QLatin1Char(' ')) + QStringLiteral(": %1").arg(r.code)));
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, QStringLiteral("karvath-save: There is no backup %1 of %2.\n").arg(id, game.vars));
    }
    QCOMPARE(fixture::read(game.vars), vars);
    QCOMPARE(fixture::read(game.tree), tree);
    // No command added a backup.
    QCOMPARE(listedIds(game.vars).size(), made);
}

void TestKarvathSaveBackups::damagedBackupsAreListedMarkedAndRefused()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.path());
    QCOMPARE(run({QStringLiteral("set"), game.vars, QStringLiteral("luck=5")}).code, 0);
    const QByteArray vars = fixture::read(game.vars), tree = fixture::read(game.tree);
    // Backup 2 a link to a sound copy of backup 1; backup 3 a copy with a
    // byte of the variables changed.
    const QString folder = QFile::decodeName(backups::Store().folderFor(game.vars));
    const QByteArray sound = fixture::read(folder + QStringLiteral("/1.kvbackup"));
    const QString outside = tmp.filePath(QStringLiteral("copy.kvbackup"));
    QVERIFY(fixture::write(outside, sound));
    const QString linked = folder + QStringLiteral("/2.kvbackup"), changed = folder + QStringLiteral("/3.kvbackup");
    // Backup 2 is a symbolic link to a sound copy kept outside the folder.
    QCOMPARE(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(linked).constData()), 0);
    QByteArray bytes = sound;
    // Backup 3 is backup 1 with the low bit of the byte 100 from the end flipped.
    bytes[bytes.size() - 100] = char(bytes[bytes.size() - 100] ^ 1);
    QVERIFY(fixture::write(changed, bytes));

    Result r = run({QStringLiteral("backups"), game.vars});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    // Header, three rows and the empty string after the last newline.
    QCOMPARE(lines.size(), 5);
    // A damaged backup's row gives its id and the reason, in place of time and values.
    QCOMPARE(lines[1], QStringLiteral(" 3  damaged: its checksums do not match its bytes"));
    QCOMPARE(lines[2], QStringLiteral(" 2  damaged: it is a symbolic link"));
    QVERIFY2(lines[3].startsWith(QStringLiteral(" 1  ")) && lines[3].endsWith(QStringLiteral("  10  20  30  40  50  60  70  80  Aldric")),
             qPrintable(lines[3]));

    r = run({QStringLiteral("backups"), QStringLiteral("--json"), game.vars});
    QCOMPARE(r.code, 0);
    const QJsonArray list = QJsonDocument::fromJson(r.out.toUtf8())[QStringLiteral("backups")].toArray();
    QCOMPARE(list.size(), 3);
    const QJsonObject link = list[1].toObject();
    QCOMPARE(link[QStringLiteral("id")].toInteger(), 2);
    QCOMPARE(link[QStringLiteral("damaged")].toBool(), true);
    QCOMPARE(link[QStringLiteral("damage")].toString(), QStringLiteral("it is a symbolic link"));
    // A damaged backup gives none of these fields.
    for (const char *field : {"time", "name", "attributes", "length", "treeLength"})
        QVERIFY2(link[QLatin1String(field)].isNull(), field);
    const QJsonObject good = list[2].toObject();
    // The default of true means a missing "damaged" field fails too: it must be there and false.
    QCOMPARE(good[QStringLiteral("damaged")].toBool(true), false);
    QVERIFY(good[QStringLiteral("damage")].isNull());
    QCOMPARE(good[QStringLiteral("length")].toInteger(), 3000);
    QCOMPARE(good[QStringLiteral("attributes")][QStringLiteral("luck")].toInt(), 80);

    for (const QString &id : {QStringLiteral("2"), QStringLiteral("3")}) {
        r = run({QStringLiteral("restore"), game.vars, id});
        QCOMPARE(r.code, 2);
        // Id 2 is the link, id 3 the changed copy.
        const QString why = id == "2" ? QStringLiteral("it is a symbolic link") : QStringLiteral("its checksums do not match its bytes");
        QCOMPARE(r.err, QStringLiteral("karvath-save: %1/%2.kvbackup is damaged and cannot be restored: %3.\n").arg(folder, id, why));
        QCOMPARE(fixture::read(game.vars), vars);
        QCOMPARE(fixture::read(game.tree), tree);
    }
    // Without an id: the newest sound backup.
    r = run({QStringLiteral("restore"), game.vars});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QCOMPARE(fixture::read(game.vars), game.varsBytes);
    // Neither damaged backup is touched, nor the file the link points to.
    QCOMPARE(fixture::read(outside), sound);
    QCOMPARE(fixture::read(changed), bytes);
}

void TestKarvathSaveBackups::restoreRefusesWhenAnotherProgramChangedTheFiles()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.path());
    // Backup 1, of the fixture's files, made straight through the store.
    QVERIFY(backups::Store().make(game.vars, game.tree, backups::kDefaultKept));
    // The saved game is then changed, so a restore has something to replace.
    const QByteArray current = fixture::variables(3000, "Aldric", kCurrent);
    fixture::write(game.vars, current);
    // The game saves while the tool holds the saved game.
    const QByteArray theirs = fixture::variables(3000, "Aldric", {1, 1, 1, 1, 1, 1, 1, 1});

    CapturingConsole console;
    KarvathSave tool(console);
    // Runs during the restore, before the tool writes the saved game: writes the other program's
    // 3000 bytes over the file in place.
    tool.beforeSave = [&] {
        QFile f(game.vars);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QCOMPARE(f.write(theirs), theirs.size());
    };
    // The tool run in this process returns its exit code.
    QCOMPARE(tool.run({QStringLiteral("restore"), game.vars}), 2);
    QCOMPARE(console.errText,
             QStringLiteral("karvath-save: %1 has been changed by another program since it was opened.\n").arg(game.vars));
    // The other program's bytes stay, and the tree file keeps its own.
    QCOMPARE(fixture::read(game.vars), theirs);
    QCOMPARE(fixture::read(game.tree), game.treeBytes);
}

void TestKarvathSaveBackups::everyFailingCallOfARestoreLeavesFilesOldOrNew_data()
{
    QTest::addColumn<int>("oldVarsSize");
    QTest::newRow("a saved game") << 3000;
    // Too short to open as one, so not backed up first.
    QTest::newRow("10-byte variables file") << 10;
    QTest::newRow("empty variables file") << 0;
}

void TestKarvathSaveBackups::everyFailingCallOfARestoreLeavesFilesOldOrNew()
{
    QFETCH(int, oldVarsSize);
    // A saved game with one backup, changed since: the restore puts the
    // backup back (new) or leaves what is there (old).
    struct Setup {
        // A fresh folder and saved game for every run, so no run sees what another left.
        QTemporaryDir tmp;
        SavedGame game{tmp.path()};
        QByteArray oldVars;
        // A tree file whose attributes differ from the fixture's, so old and new trees differ.
        QByteArray oldTree = fixture::tree(10000, kCurrent);
        explicit Setup(int varsSize)
            : oldVars(varsSize >= savegame::kMinVarsLength ? fixture::variables(varsSize, "Aldric", kCurrent)
                                                            : QByteArray("0123456789").left(varsSize))
        {
            // The backup is made first, of the fixture's bytes, so the restore brings those back
            // as the new files.
            backups::Store().make(game.vars, game.tree, backups::kDefaultKept);
            fixture::write(game.vars, oldVars);
            fixture::write(game.tree, oldTree);
        }
    };

    // The number of calls a restore that fails nowhere makes through the injector.
    qsizetype calls = 0;
    {
        Setup s(oldVarsSize);
        CapturingConsole console;
        KarvathSave tool(console);
        int code = -1;
        // A first run counts those calls; its restore must succeed.
        calls = faults::callsOf([&] { code = tool.run({QStringLiteral("restore"), s.game.vars}); }).size();
        QCOMPARE(code, 0);
        QCOMPARE(fixture::read(s.game.vars), s.game.varsBytes);
    }
    QVERIFY(calls > 0);

    int failed = 0;
    // Each call in turn is failed with EIO, on a fresh setup.
    for (qsizetype n = 0; n < calls; ++n) {
        Setup s(oldVarsSize);
        CapturingConsole console;
        int code = -1;
        {
            KarvathSave tool(console);
            const faults::FailingCall failing(n, EIO);
            code = tool.run({QStringLiteral("restore"), s.game.vars});
        }
        // Names the failed call, the exit code and the message, for any check that fails.
        const QByteArray where = "call " + QByteArray::number(n) + ": exit " + QByteArray::number(code) + ": "
                                 + console.errText.toUtf8();
        const QByteArray vars = fixture::read(s.game.vars), tree = fixture::read(s.game.tree);
        // Old: both files as they were before the restore; new: both as the backup holds them.
        const bool oldFiles = vars == s.oldVars && tree == s.oldTree;
        const bool newFiles = vars == s.game.varsBytes && tree == s.game.treeBytes;
        QVERIFY2(oldFiles || newFiles, where.constData());
        // Exit 0 only with the new files and nothing on stderr; any failure exits 2 with the
        // tool's prefix.
        QVERIFY2(code == 0 ? newFiles && console.errText.isEmpty()
                           : code == 2 && console.errText.startsWith(QStringLiteral("karvath-save: ")),
                 where.constData());
        failed += code != 0;
        // No temporary file of the save stays in the saved game's folder.
        QVERIFY2(QDir(s.game.dir).entryList({QStringLiteral("*.kvsave-*")}, QDir::Files | QDir::Hidden).isEmpty(),
                 where.constData());
        const QString folder = QFile::decodeName(backups::Store().folderFor(s.game.vars));
        // No partly written backup stays in the backup folder.
        QVERIFY2(QDir(folder).entryList({QStringLiteral(".kvbackup-*")}, QDir::Files | QDir::Hidden).isEmpty(),
                 where.constData());
        // The files never take the backup's bytes without a whole backup of
        // what they held, when that could be put back.
        if (newFiles && oldVarsSize < savegame::kMinVarsLength) {
            backups::Backup none;
            // A too-short file that was replaced must not have been backed up.
            QVERIFY2(!backups::Store().read(s.game.vars, QStringLiteral("2"), &none), where.constData());
        } else if (newFiles) {
            backups::Backup kept;
            // A replaced file that opens must have a backup 2 holding its whole variables and its
            // tree's first 512 bytes.
            QVERIFY2(backups::Store().read(s.game.vars, QStringLiteral("2"), &kept), where.constData());
            QVERIFY2(kept.vars == s.oldVars && kept.treeHead == s.oldTree.left(512), where.constData());
        }
    }
    // At least one failed call made the restore fail, so the failing branch was reached.
    QVERIFY(failed > 0);
}

void TestKarvathSaveBackups::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");  // "FILE" stands for a saved game's variables file
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("usage");

    const QString backupsUsage = QStringLiteral("Usage: karvath-save backups [--json] FILE");
    const QString restoreUsage = QStringLiteral("Usage: karvath-save restore [--force] FILE [ID]");
    QTest::newRow("backups without FILE") << QStringList{"backups"} << "backups: FILE is missing" << backupsUsage;
    QTest::newRow("backups with two") << QStringList{"backups", "FILE", "FILE"} << "backups: only one FILE is taken"
                                      << backupsUsage;
    QTest::newRow("backups unknown option") << QStringList{"backups", "--all", "FILE"}
                                            << "backups: unknown option '--all'" << backupsUsage;
    QTest::newRow("restore without FILE") << QStringList{"restore"} << "restore: FILE is missing" << restoreUsage;
    QTest::newRow("restore with two ids") << QStringList{"restore", "FILE", "1", "2"} << "restore: only one ID is taken"
                                          << restoreUsage;
    QTest::newRow("restore unknown option") << QStringList{"restore", "--json", "FILE"}
                                            << "restore: unknown option '--json'" << restoreUsage;
    // A negative id starts with a dash, so it is read as an option.
    QTest::newRow("restore negative id") << QStringList{"restore", "FILE", "-1"} << "restore: unknown option '-1'"
                                         << restoreUsage;
}

void TestKarvathSaveBackups::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QFETCH(QString, usage);
    QTemporaryDir tmp;
    const SavedGame game(tmp.path());
    // A backup exists, and the file changed since, so a command that ran by mistake would show in
    // its bytes.
    QVERIFY(backups::Store().make(game.vars, game.tree, backups::kDefaultKept));
    fixture::write(game.vars, fixture::variables(3000, "Aldric", kCurrent));
    // Each FILE in the arguments becomes the saved game's variables file.
    args.replaceInStrings(QStringLiteral("FILE"), game.vars);
    const Result r = run(args);
    // Exit 64, the usage error, with the message and the command's usage on stderr.
    QCOMPARE(r.code, 64);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, QStringLiteral("karvath-save: %1\n%2\n").arg(message, usage));
    QCOMPARE(fixture::read(game.vars), fixture::variables(3000, "Aldric", kCurrent));
    // The file is unchanged and no backup was made.
    QCOMPARE(listedIds(game.vars), QStringList{"1"});
}

QTEST_GUILESS_MAIN(TestKarvathSaveBackups)
#include "tst_karvathsave_backups.moc"
