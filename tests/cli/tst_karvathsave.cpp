// karvath-save as a person or a script meets it: show, check, help and the
// exit statuses, each through a run of the real program.
#include "clitest.h"
#include "testsupport/markingtranslator.h"

#include "cli/karvathsave.h"
#include "savegame/backupstore.h"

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

#include <csignal>
#include <unistd.h>

using namespace clitest;

namespace {

// The JSON keys of the attributes, in row order. A `row` passed to copiesOf() indexes this array,
// so the order must match the rows of the show table, from Strength to Luck.
const char *const kKeys[] = {"strength", "integrity", "willPower", "agility", "endurance", "personality", "speed", "luck"};

// A copy of the shipped example saved game.
QString copyExample(const QTemporaryDir &tmp)
{
    // Both files are copied into the test's temporary folder, so each run reads a copy and the
    // shipped files stay as they are. A failed copy is not checked here; it surfaces later as a
    // failed show.
    for (const char *name : {"savevars.dat", "savetree.dat"})
        QFile::copy(QStringLiteral(KV_EXAMPLE_DIR "/") + QLatin1String(name), tmp.filePath(QLatin1String(name)));
    return tmp.filePath(QStringLiteral("savevars.dat"));
}

// Any non-zero exit, any text on standard error, or output that does not parse as JSON gives an
// empty object. Callers therefore test isEmpty() or missing keys instead of looking at the process
// result.
QJsonObject showJson(const QString &vars)
{
    const Result r = run({QStringLiteral("show"), QStringLiteral("--json"), vars});
    if (r.code != 0 || !r.err.isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    return error.error == QJsonParseError::NoError ? doc.object() : QJsonObject();
}

QJsonArray copiesOf(const QJsonObject &shown, int row)
{
    // The chained indexing goes through QJsonValue, so a missing key yields an empty array instead
    // of an error.
    return shown[QStringLiteral("attributes")][QLatin1String(kKeys[row])][QStringLiteral("copies")].toArray();
}

} // namespace

// Most slots run the built program through run(); some run KarvathSave inside this process with a
// CapturingConsole. Saved games are built in temporary folders. Each `_data` slot feeds its
// namesake one row at a time.
class TestKarvathSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode and the test's own XDG folders are set up before any test runs, so no run
        // touches the user's settings, backups or journal. The environment set here is inherited
        // by every QProcess child.
        QStandardPaths::setTestModeEnabled(true);
        useOwnSettingsAndBackups();
    }

    void showsTheExampleAlignedForAPerson();
    void showsTheExampleAsJson();
    void showsCopiesThatDisagree();
    void showsASavedGameWithoutTreeFile();
    void showsCopiesPastTheEndOfShortFiles();
    void showReportsAFileThatCannotBeOpened();
    void reportsOutputThatCannotBeWritten_data();
    void reportsOutputThatCannotBeWritten();
    void showsControlCharactersEscaped_data();
    void showsControlCharactersEscaped();
    void jsonKeepsControlCharactersAsTheyAre();
    void refusesANameThatIsNotUtf8_data();
    void refusesANameThatIsNotUtf8();
    void refusesANameThatIsNotUtf8FromTheCommandLine();

    void checkReportsEachProblem_data();
    void checkReportsEachProblem();
    void checkTakesSeveralSavedGames();

    void usageErrors_data();
    void usageErrors();
    void helpAndVersion_data();
    void helpAndVersion();
    void helpListsEveryCommand();
    void usageLineNamesEveryOption_data();
    void usageLineNamesEveryOption();
    void everyTextGoesThroughTheTranslator();
};

void TestKarvathSave::showsTheExampleAlignedForAPerson()
{
    QTemporaryDir tmp;
    const QString vars = copyExample(tmp);
    // Without options, show prints the table meant for a person.
    const Result r = run({QStringLiteral("show"), vars});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    // Column widths and right-aligned numbers are compared exactly, so any change to the table's
    // spacing fails this test.
    const QString expected = QStringLiteral(
                                 "File         %1 (4096 bytes)\n"
                                 "Tree file    %2 (10000 bytes)\n"
                                 "Name         Aldric Venn\n"
                                 "\n"
                                 "Attribute    Value  Copies           Agree\n"
                                 "Strength        55   55  55  55  55  yes\n"
                                 "Integrity       48   48  48  48  48  yes\n"
                                 "Will Power      62   62  62  62  62  yes\n"
                                 "Agility         51   51  51  51  51  yes\n"
                                 "Endurance       58   58  58  58  58  yes\n"
                                 "Personality     44   44  44  44  44  yes\n"
                                 "Speed           60   60  60  60  60  yes\n"
                                 "Luck            50   50  50  50  50  yes\n")
                                 .arg(vars, tmp.filePath(QStringLiteral("savetree.dat")));
    QCOMPARE(r.out, expected);
}

void TestKarvathSave::showsTheExampleAsJson()
{
    QTemporaryDir tmp;
    const QString vars = copyExample(tmp);
    const QJsonObject shown = showJson(vars);
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown[QStringLiteral("file")].toString(), vars);
    // The example's lengths are 4096 bytes for the variables file and 10000 for the tree file, the
    // same figures the aligned output prints.
    QCOMPARE(shown[QStringLiteral("length")].toInteger(), 4096);
    QCOMPARE(shown[QStringLiteral("name")].toString(), QStringLiteral("Aldric Venn"));
    const QJsonObject tree = shown[QStringLiteral("treeFile")].toObject();
    QCOMPARE(tree[QStringLiteral("found")].toBool(), true);
    QCOMPARE(tree[QStringLiteral("path")].toString(), tmp.filePath(QStringLiteral("savetree.dat")));
    QCOMPARE(tree[QStringLiteral("length")].toInteger(), 10000);
    QVERIFY(!tree.contains(QStringLiteral("error")));

    // Expected values in kKeys order. In the example all four copies of each attribute hold that
    // value.
    const int values[] = {55, 48, 62, 51, 58, 44, 60, 50};
    const QJsonObject attributes = shown[QStringLiteral("attributes")].toObject();
    // Exactly kAttributeCount keys are required, so an extra or a missing attribute fails.
    QCOMPARE(attributes.size(), savegame::kAttributeCount);
    for (int row = 0; row < savegame::kAttributeCount; ++row) {
        const QJsonObject a = attributes[QLatin1String(kKeys[row])].toObject();
        QCOMPARE(a[QStringLiteral("value")].toInt(-1), values[row]);
        QCOMPARE(a[QStringLiteral("agree")].toBool(), true);
        QCOMPARE(copiesOf(shown, row), QJsonArray({values[row], values[row], values[row], values[row]}));
    }
}

void TestKarvathSave::showsCopiesThatDisagree()
{
    QTemporaryDir tmp;
    // Windows-1252 letters in the name come out as UTF-8.
    SavedGame game(tmp.path(), {.name = "J\xe9r\xf4me \x80"});
    // The writes together with the expected Strength row show how copies are laid out: row 0's
    // copies 0 and 1 are in the variables file and copies 2 and 3 in the tree file, giving 10, 11,
    // 12, 13.
    setCopy(game.varsBytes, 0, 1, 11);
    setCopy(game.treeBytes, 0, 2, 12);
    setCopy(game.treeBytes, 0, 3, 13);
    setCopy(game.treeBytes, 7, 3, 81);
    // The edited bytes are written back, so the files on disk hold the disagreeing copies before
    // the run.
    fixture::write(game.vars, game.varsBytes);
    fixture::write(game.tree, game.treeBytes);

    const Result r = run({QStringLiteral("show"), game.vars});
    QCOMPARE(r.code, 0);
    // The Value column shows the first copy (10) even when the other copies differ, and Agree says
    // no.
    QVERIFY2(r.out.contains(QStringLiteral("\nStrength        10   10  11  12  13  no\n")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("\nIntegrity       20   20  20  20  20  yes\n")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("\nLuck            80   80  80  80  81  no\n")), qPrintable(r.out));
    QVERIFY(r.out.contains(QStringLiteral("Name         J\u00e9r\u00f4me \u20ac\n")));

    const QJsonObject shown = showJson(game.vars);
    QCOMPARE(shown[QStringLiteral("name")].toString(), QStringLiteral("J\u00e9r\u00f4me \u20ac"));
    QCOMPARE(copiesOf(shown, 0), QJsonArray({10, 11, 12, 13}));
    QCOMPARE(shown[QStringLiteral("attributes")][QStringLiteral("strength")][QStringLiteral("agree")].toBool(), false);
    QCOMPARE(shown[QStringLiteral("attributes")][QStringLiteral("strength")][QStringLiteral("value")].toInt(), 10);
    QCOMPARE(shown[QStringLiteral("attributes")][QStringLiteral("integrity")][QStringLiteral("agree")].toBool(), true);
    // show must leave both files as they were.
    QVERIFY(game.untouched());
}

void TestKarvathSave::showsASavedGameWithoutTreeFile()
{
    QTemporaryDir tmp;
    // A treeSize of -1 leaves the game without a tree file, as the "not found" line below
    // confirms.
    const SavedGame game(tmp.path(), {.treeSize = -1});
    const Result r = run({QStringLiteral("show"), game.vars});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.contains(QStringLiteral("Tree file    not found (%1)\n").arg(game.tree)), qPrintable(r.out));
    // Copies that belong in a missing tree file print as "-" and do not count against Agree: the
    // two copies in the variables file agree, so the row says yes.
    QVERIFY2(r.out.contains(QStringLiteral("\nStrength        10   10  10   -   -  yes\n")), qPrintable(r.out));

    const QJsonObject shown = showJson(game.vars);
    const QJsonObject tree = shown[QStringLiteral("treeFile")].toObject();
    QCOMPARE(tree[QStringLiteral("found")].toBool(), false);
    QCOMPARE(tree[QStringLiteral("path")].toString(), game.tree);
    QVERIFY(tree[QStringLiteral("length")].isNull());
    // In JSON those absent copies are null.
    QCOMPARE(copiesOf(shown, 3), QJsonArray({40, 40, QJsonValue(), QJsonValue()}));
    QCOMPARE(shown[QStringLiteral("attributes")][QStringLiteral("agility")][QStringLiteral("agree")].toBool(), true);
}

void TestKarvathSave::showsCopiesPastTheEndOfShortFiles()
{
    // 80 bytes hold the second copies up to Agility (76); 150 tree bytes
    // hold the fourth copies up to Endurance (149).
    QTemporaryDir tmp;
    const SavedGame game(tmp.path(), {.varsSize = 80, .treeSize = 150});
    const QJsonObject shown = showJson(game.vars);
    QCOMPARE(shown[QStringLiteral("length")].toInteger(), 80);
    QCOMPARE(shown[QStringLiteral("treeFile")][QStringLiteral("length")].toInteger(), 150);
    QCOMPARE(copiesOf(shown, 3), QJsonArray({40, 40, 40, 40}));
    // Endurance's copies 50, -, 50, 50 give false. A copy cut off by a short file counts as a
    // disagreement, unlike copies whose tree file is missing altogether.
    QCOMPARE(copiesOf(shown, 4), QJsonArray({50, QJsonValue(), 50, 50}));
    QCOMPARE(copiesOf(shown, 5), QJsonArray({60, QJsonValue(), 60, QJsonValue()}));
    QCOMPARE(shown[QStringLiteral("attributes")][QStringLiteral("endurance")][QStringLiteral("agree")].toBool(), false);
    QVERIFY(game.untouched());
}

void TestKarvathSave::showReportsAFileThatCannotBeOpened()
{
    QTemporaryDir tmp;
    const QString missing = tmp.filePath(QStringLiteral("savevars.dat"));
    const Result r = run({QStringLiteral("show"), missing});
    // A file that cannot be read exits with 2 and prints nothing on standard output.
    QCOMPARE(r.code, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, QStringLiteral("karvath-save: %1 was not found.\n").arg(missing));

    // Too short to hold the attributes: the window refuses it the same way.
    const SavedGame tiny(tmp.path(), QByteArray(40, 'x'), QByteArray());
    const Result s = run({QStringLiteral("show"), tiny.vars});
    QCOMPARE(s.code, 2);
    QCOMPARE(s.err, QStringLiteral("karvath-save: An attempt was made to access %1 past its end.\n").arg(tiny.vars));
}

void TestKarvathSave::reportsOutputThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("output");  // "full", "closed" or "broken pipe"
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    // Every write to /dev/full fails with no space left, so printing fails as soon as the tool
    // writes.
    QTest::newRow("a full disk") << "show" << "full" << 2
                                 << "karvath-save: Disk full while accessing standard output.\n";
    QTest::newRow("closed") << "show" << "closed" << 2
                            << "karvath-save: Nothing could be printed: standard output is closed.\n";
    QTest::newRow("a broken pipe")
        << "show" << "broken pipe" << 2
        << "karvath-save: Not everything could be printed: the program reading standard output ended first (a "
           "broken pipe).\n";
    // Nothing to print, nothing lost: a save works without standard output.
    QTest::newRow("closed, set") << "set" << "closed" << 0 << QString();
}

void TestKarvathSave::reportsOutputThatCannotBeWritten()
{
    QFETCH(QString, command);
    QFETCH(QString, output);
    QFETCH(int, code);
    QFETCH(QString, message);
    // The full-disk row needs /dev/full and is skipped where it does not exist.
    if (output == QLatin1String("full") && !QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    QTemporaryDir tmp;
    const SavedGame game(tmp.path());

    QProcess p;
    if (output == QLatin1String("full")) {
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
    } else {
        const bool closed = output == QLatin1String("closed");
        // The modifier runs in the child after the fork and before the exec, so the tool starts
        // with this closed or broken standard output already in place.
        p.setChildProcessModifier([closed] {
            // As a shell leaves it: `>&-`, or a pipe whose reader has gone,
            // with SIGPIPE as a shell leaves it too.
            ::signal(SIGPIPE, SIG_DFL);
            if (closed) {
                ::close(STDOUT_FILENO);
                return;
            }
            int ends[2];
            // The read end is closed before dup2, leaving a pipe with no reader; the first write
            // to standard output then fails with EPIPE.
            if (::pipe(ends) == 0) {
                ::close(ends[0]);
                ::dup2(ends[1], STDOUT_FILENO);
                ::close(ends[1]);
            }
        });
    }
    // set gets one value to change, so that it actually saves; show gets only the file.
    const QStringList args = command == QLatin1String("set") ? QStringList{command, game.vars, QStringLiteral("luck=1")}
                                                             : QStringList{command, game.vars};
    p.start(QStringLiteral(KV_KARVATH_SAVE), args);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), message);
    QCOMPARE(p.exitCode(), code);
    // After show the variables file is unchanged; after set it has changed, which proves the
    // closed output did not stop the save.
    QCOMPARE(fixture::read(game.vars) == game.varsBytes, command != QLatin1String("set"));
}

void TestKarvathSave::showsControlCharactersEscaped_data()
{
    QTest::addColumn<QString>("place");    // the subcommand and the text that holds the character
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("escaped");

    // Each kind pairs the text placed in a name or folder with what the tool must print in its
    // place. Tab, line feed and carriage return print as C escapes, other controls as \xNN, and a
    // backslash is doubled so that a literal \x1b in a name cannot pass for an escaped control.
    const struct {
        const char *kind;
        QString control;
        QString escaped;
    } kinds[] = {
        {"ESC", QStringLiteral("\x1b]0;title\x07"), QStringLiteral("\\x1b]0;title\\x07")},
        {"tab", QStringLiteral("\t"), QStringLiteral("\\t")},
        {"line feed", QStringLiteral("\n"), QStringLiteral("\\n")},
        {"carriage return", QStringLiteral("\r"), QStringLiteral("\\r")},
        {"backspace", QStringLiteral("\b"), QStringLiteral("\\x08")},
        {"DEL", QStringLiteral("\x7f"), QStringLiteral("\\x7f")},
        {"C1 CSI", QStringLiteral("\u009b2J"), QStringLiteral("\\x9b2J")},
        {"backslash", QStringLiteral("\\x1b"), QStringLiteral("\\\\x1b")},
    };
    // A character name comes from the game's 8-bit text, which holds no C1
    // control (Windows-1252 has letters there).
    const char *places[] = {"show, name", "show, folder", "show, message", "check, folder", "backups, name",
                            "backups, message", "set, message"};
    // The C1 control is skipped for names, because a name goes into the game's 8-bit text (see
    // above). Every other pairing of kind and place becomes a row.
    for (const auto &kind : kinds)
        for (const char *place : places)
            if (!(kind.control.startsWith(QChar(0x9b)) && QByteArray(place).endsWith("name")))
                QTest::addRow("%s in %s", kind.kind, place) << QString::fromLatin1(place) << kind.control << kind.escaped;
}

void TestKarvathSave::showsControlCharactersEscaped()
{
    QFETCH(QString, place);
    QFETCH(QString, control);
    QFETCH(QString, escaped);

    // What the tool prints, in its own folder, for a saved game whose folder
    // or character's name holds `mark` between two letters; the folder's
    // path is given as "@", and the backups' times as "TIME".
    const auto printed = [&place](const QString &mark) {
        QTemporaryDir tmp;
        // A place ending in "name" puts the mark in the character's name, inside a folder called
        // "game". Any other place puts it in the folder's name, between "a" and "b".
        const bool inName = place.endsWith(QLatin1String("name"));
        const QString folder = tmp.filePath(inName ? QStringLiteral("game") : QStringLiteral("a") + mark + QStringLiteral("b"));
        // toLatin1() turns each mark character into a single byte of the name.
        const QByteArray name = inName ? (QStringLiteral("Al") + mark + QStringLiteral("dric")).toLatin1() : QByteArray("Aldric");
        QStringList args;
        // The folder holds no saved game, so show prints an error naming the missing file, and the
        // marked path ends up in that message.
        if (place == QLatin1String("show, message")) {
            QDir().mkpath(folder);
            args = QStringList{QStringLiteral("show"), folder + QStringLiteral("/savevars.dat")};
        } else if (place == QLatin1String("set, message")) {
            const SavedGame game(folder, {.name = name});
            QFile::rename(game.vars, folder + QStringLiteral("/hero.dat"));
            args = QStringList{QStringLiteral("set"), folder + QStringLiteral("/hero.dat"), QStringLiteral("luck=1")};
        } else {
            // check runs without a tree file, so that it reports the missing one in a line holding
            // the folder's path. The other places keep a full tree file.
            const SavedGame game(folder, {.treeSize = place.startsWith(QLatin1String("check")) ? -1 : 10000, .name = name});
            if (place == QLatin1String("backups, name"))
                backups::Store().make(game.vars, game.tree, backups::kDefaultKept);
            // The subcommand is the part of `place` before the comma.
            args = QStringList{place.section(QLatin1Char(','), 0, 0), game.vars};
        }
        CapturingConsole console;
        KarvathSave tool(console);
        const int code = tool.run(args);
        QString all = QStringLiteral("exit %1\nout:\n%2err:\n%3").arg(code).arg(console.outText, console.errText);
        // Timestamps become TIME and the temporary path becomes "@". The two calls, each in its
        // own folder and at its own moment, then compare equal apart from the mark.
        all.replace(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d")), QStringLiteral("TIME"));
        return all.replace(tmp.path(), QStringLiteral("@"));
    };

    // The same as with a plain letter there, but for the escape.
    QString expected = printed(QStringLiteral("+"));
    expected.replace(QStringLiteral("a+b"), QStringLiteral("a") + escaped + QStringLiteral("b"));
    expected.replace(QStringLiteral("Al+dric"), QStringLiteral("Al") + escaped + QStringLiteral("dric"));
    QCOMPARE(printed(control), expected);
}

void TestKarvathSave::jsonKeepsControlCharactersAsTheyAre()
{
    QTemporaryDir tmp;
    // Both the folder name and the character's name hold control characters. The JSON output must
    // carry them unchanged, because JSON's own string escaping covers them.
    const SavedGame game(tmp.filePath(QStringLiteral("a\x1b[2J\nb")), {.name = "Al\x1b]0;x\x07" "dric"});
    const QJsonObject shown = showJson(game.vars);
    QCOMPARE(shown[QStringLiteral("file")].toString(), game.vars);
    QCOMPARE(shown[QStringLiteral("name")].toString(), QStringLiteral("Al\x1b]0;x\x07" "dric"));
    QCOMPARE(shown[QStringLiteral("treeFile")][QStringLiteral("path")].toString(), game.tree);
}

void TestKarvathSave::refusesANameThatIsNotUtf8_data()
{
    QTest::addColumn<QStringList>("args");  // "FILE": the variables file in a folder named "caf\xe9"
    QTest::addColumn<QString>("how");       // "typed", "through a link", "from inside the folder"

    QTest::newRow("show") << QStringList{"show", "FILE"} << "typed";
    QTest::newRow("show --json") << QStringList{"show", "--json", "FILE"} << "typed";
    QTest::newRow("check") << QStringList{"check", "FILE"} << "typed";
    QTest::newRow("set") << QStringList{"set", "FILE", "luck=1"} << "typed";
    QTest::newRow("backups") << QStringList{"backups", "FILE"} << "typed";
    QTest::newRow("restore") << QStringList{"restore", "FILE"} << "typed";
    QTest::newRow("show, through a link") << QStringList{"show", "FILE"} << "through a link";
    QTest::newRow("set, through a link") << QStringList{"set", "FILE", "luck=1"} << "through a link";
    QTest::newRow("show, from inside the folder") << QStringList{"show", "FILE"} << "from inside the folder";
}

void TestKarvathSave::refusesANameThatIsNotUtf8()
{
    QFETCH(QStringList, args);
    QFETCH(QString, how);
    QTemporaryDir tmp;
    // The folder's name is made from raw bytes that are not valid UTF-8. game.vars is that path as
    // Qt decodes it, which holds a replacement character, as the check two lines below makes sure.
    const fixture::SavedGame game = fixture::SavedGame::inRawFolder(tmp.path(), "caf\xe9");
    QVERIFY(game.written);
    const QByteArray rawVars = QFile::encodeName(tmp.path()) + "/caf\xe9/savevars.dat";
    // The raw bytes are read before the run, to check afterwards that no subcommand, set and
    // restore included, wrote to the file.
    const QByteArray before = fixture::readRaw(rawVars);
    QVERIFY(game.vars.contains(QChar(QChar::ReplacementCharacter)));

    QString file = game.vars;
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    if (how == QLatin1String("through a link")) {
        file = tmp.filePath(QStringLiteral("savevars.dat"));
        // A link with a valid name points into the folder. The expected refusal still names the
        // real path, so the tool must look at where the link leads.
        QVERIFY(::symlink(rawVars.constData(), QFile::encodeName(file).constData()) == 0);
    } else if (how == QLatin1String("from inside the folder")) {
        // A relative name given from inside the folder: the name typed is plain, but the folder
        // holding it is not valid UTF-8.
        QVERIFY(::chdir((QFile::encodeName(tmp.path()) + "/caf\xe9").constData()) == 0);
        file = QStringLiteral("savevars.dat");
    }
    args.replaceInStrings(QStringLiteral("FILE"), file);
    CapturingConsole console;
    int code = -1;
    {
        // The tool lives only in this scope, so it is destroyed before the working folder is
        // restored.
        KarvathSave tool(console);
        code = tool.run(args);
    }
    // The working folder is restored before any QCOMPARE, because a failing compare returns from
    // the test at once and would leave the remaining tests running inside this folder.
    QVERIFY(::chdir(here.constData()) == 0);
    QCOMPARE(console.errText, QStringLiteral("karvath-save: The name of %1 is not valid UTF-8 text, so it cannot be "
                                             "opened. Rename the folder.\n")
                                  .arg(game.vars));
    QCOMPARE(code, 2);
    QCOMPARE(console.outText, QString());
    QCOMPARE(fixture::readRaw(rawVars), before);
}

void TestKarvathSave::refusesANameThatIsNotUtf8FromTheCommandLine()
{
    // The bytes as a shell passes them, which QProcess cannot: printf makes them.
    QTemporaryDir tmp;
    const fixture::SavedGame game = fixture::SavedGame::inRawFolder(tmp.path(), "caf\xe9");
    QVERIFY(game.written);
    QProcess p;
    p.setWorkingDirectory(tmp.path());
    // "$0" is the tool's path, passed as the next argument. printf turns the octal escape into the
    // same single byte as in the folder's name, so the argument reaches the tool as raw bytes.
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" show \"$(printf 'caf\\351')/savevars.dat\""),
                                        QStringLiteral(KV_KARVATH_SAVE)});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             QStringLiteral("karvath-save: The name of %1 is not valid UTF-8 text, so it cannot be opened. Rename the "
                            "folder.\n")
                 .arg(game.vars));
    QCOMPARE(p.exitCode(), 2);
}

void TestKarvathSave::checkReportsEachProblem_data()
{
    QTest::addColumn<QByteArray>("vars");
    QTest::addColumn<QByteArray>("tree");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("problems");  // "%1" is the tree file's path

    // The defaults: a 3000-byte variables file and a 10000-byte tree file, both holding the
    // fixture's values.
    const QByteArray vars = fixture::variables(3000, "Aldric", kAttributeValues);
    const QByteArray tree = fixture::tree(10000, kAttributeValues);
    QTest::newRow("sound") << vars << tree << 0 << QStringList();
    // 99 is accepted: only a value over 99 is reported.
    QTest::newRow("a saved value of 99") << fixture::variables(3000, "A", {99, 0, 99, 0, 99, 0, 99, 0})
                                         << fixture::tree(10000, {99, 0, 99, 0, 99, 0, 99, 0}) << 0 << QStringList();

    QByteArray disagreeing = tree;
    // Integrity's copy 3, which sits in the tree file, becomes 21. That gives two lines: the
    // disagreement, and the note that the tree file does not match the variables file.
    setCopy(disagreeing, 1, 3, 21);
    QTest::newRow("copies disagree") << vars << disagreeing << 1
                                     << QStringList{QStringLiteral("Integrity: the copies disagree (20 20 20 21)"),
                                                    QStringLiteral("the tree file does not agree with the variables "
                                                                   "file; set makes it agree")};

    QList<int> high = kAttributeValues;
    // Luck is 120 in all four copies, so the copies agree and only the range check reports.
    high[7] = 120;
    QTest::newRow("value over 99") << fixture::variables(3000, "Aldric", high) << fixture::tree(10000, high) << 1
                                   << QStringList{QStringLiteral("Luck: 120 is over 99")};
    // Strength becomes 255 as well; problems are listed in attribute order.
    high[0] = 255;
    QTest::newRow("byte 255") << fixture::variables(3000, "Aldric", high) << fixture::tree(10000, high) << 1
                              << QStringList{QStringLiteral("Strength: 255 is over 99"),
                                             QStringLiteral("Luck: 120 is over 99")};

    // An empty tree means no tree file is written. That is a problem (exit 1), not an unreadable
    // saved game (exit 2).
    QTest::newRow("missing tree file") << vars << QByteArray() << 1
                                       << QStringList{QStringLiteral("%1 was not found.")};
    // 150 tree bytes hold the fourth copies only up to Endurance, so the last three attributes
    // lack that copy. check reports each of them as a disagreement.
    QTest::newRow("short tree file") << vars << fixture::tree(150, kAttributeValues) << 1
                                     << QStringList{QStringLiteral("Personality: the copies disagree (60 60 60 -)"),
                                                    QStringLiteral("Speed: the copies disagree (70 70 70 -)"),
                                                    QStringLiteral("Luck: the copies disagree (80 80 80 -)")};
}

void TestKarvathSave::checkReportsEachProblem()
{
    QFETCH(QByteArray, vars);
    QFETCH(QByteArray, tree);
    QFETCH(int, code);
    QFETCH(QStringList, problems);
    QTemporaryDir tmp;
    const SavedGame game(tmp.path(), vars, tree);
    const Result r = run({QStringLiteral("check"), game.vars});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, code);
    QString expected;
    // Every problem line starts with the variables file's path, with %1 filled in by the tree
    // file's path. Problems go to standard output, not standard error.
    for (const QString &problem : problems)
        expected += game.vars + QStringLiteral(": ") + problem.arg(game.tree) + QLatin1Char('\n');
    QCOMPARE(r.out, expected);
    QVERIFY(game.untouched());
}

void TestKarvathSave::checkTakesSeveralSavedGames()
{
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("a"));
    QDir(tmp.path()).mkpath(QStringLiteral("b"));
    const SavedGame sound(tmp.filePath(QStringLiteral("a")));
    const SavedGame noTree(tmp.filePath(QStringLiteral("b")), {.treeSize = -1, .name = "B"});
    const QString missing = tmp.filePath(QStringLiteral("c/savevars.dat"));

    // The same sound file given twice is accepted, and a sound game prints nothing.
    Result r = run({QStringLiteral("check"), sound.vars, sound.vars});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QString());

    // A problem in one game makes the exit status 1.
    r = run({QStringLiteral("check"), sound.vars, noTree.vars});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.out, QStringLiteral("%1: %2 was not found.\n").arg(noTree.vars, noTree.tree));

    // A saved game that cannot be read outweighs a problem found in another,
    // and the others are still checked.
    r = run({QStringLiteral("check"), missing, noTree.vars, sound.vars});
    QCOMPARE(r.code, 2);
    QCOMPARE(r.err, QStringLiteral("karvath-save: %1 was not found.\n").arg(missing));
    QCOMPARE(r.out, QStringLiteral("%1: %2 was not found.\n").arg(noTree.vars, noTree.tree));
}

void TestKarvathSave::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");  // "FILE" stands for a saved game's variables file
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("usage");     // the second line on stderr

    const QString seeHelp = QStringLiteral("See 'karvath-save --help'.");
    QTest::newRow("unknown command") << QStringList{"frob"} << "'frob' is not a karvath-save command" << seeHelp;
    QTest::newRow("unknown option") << QStringList{"--frob"} << "unknown option '--frob'" << seeHelp;
    QTest::newRow("show without FILE") << QStringList{"show"} << "show: FILE is missing"
                                       << "Usage: karvath-save show [--json] FILE";
    QTest::newRow("show with two") << QStringList{"show", "FILE", "FILE"} << "show: only one FILE is taken"
                                   << "Usage: karvath-save show [--json] FILE";
    QTest::newRow("show unknown option") << QStringList{"show", "--xml", "FILE"} << "show: unknown option '--xml'"
                                         << "Usage: karvath-save show [--json] FILE";
    // After "--", "--json" is read as a second FILE, not as an option.
    QTest::newRow("show option after --") << QStringList{"show", "--", "FILE", "--json"} << "show: only one FILE is taken"
                                          << "Usage: karvath-save show [--json] FILE";
    const QString setUsage = QStringLiteral("Usage: karvath-save set [--force] FILE ATTRIBUTE=VALUE...");
    QTest::newRow("set without FILE") << QStringList{"set"} << "set: FILE is missing" << setUsage;
    QTest::newRow("set without values") << QStringList{"set", "FILE"} << "set: no ATTRIBUTE=VALUE given" << setUsage;
    QTest::newRow("set without =") << QStringList{"set", "FILE", "strength"} << "set: 'strength' is not ATTRIBUTE=VALUE"
                                   << setUsage;
    QTest::newRow("set unknown attribute")
        << QStringList{"set", "FILE", "might=3"}
        << "set: 'might' is not an attribute; the attributes are Strength, Integrity, Will Power, Agility, "
           "Endurance, Personality, Speed, Luck"
        << setUsage;
    QTest::newRow("set empty attribute") << QStringList{"set", "FILE", "=3"}
                                         << "set: '' is not an attribute; the attributes are Strength, Integrity, "
                                            "Will Power, Agility, Endurance, Personality, Speed, Luck"
                                         << setUsage;
    // STRENGTH reaches the same attribute as strength, so the two count as the same one given
    // twice.
    QTest::newRow("set twice") << QStringList{"set", "FILE", "strength=3", "STRENGTH=3"}
                               << "set: Strength is given more than once" << setUsage;
    // "end" and "endurance" both reach Endurance and collide.
    QTest::newRow("set twice, label and name") << QStringList{"set", "FILE", "end=3", "endurance=4"}
                                               << "set: Endurance is given more than once" << setUsage;
    // "Will Power" and "willpower" differ in case and spacing yet name one attribute.
    QTest::newRow("set twice, spaced") << QStringList{"set", "FILE", "Will Power=40", "willpower=40"}
                                       << "set: Will Power is given more than once" << setUsage;
    QTest::newRow("check without FILE") << QStringList{"check"} << "check: FILE is missing"
                                        << "Usage: karvath-save check FILE...";
    QTest::newRow("help on unknown") << QStringList{"help", "frob"} << "'frob' is not a karvath-save command"
                                     << "Usage: karvath-save help [COMMAND]";
    QTest::newRow("--help on unknown") << QStringList{"--help", "frob"} << "'frob' is not a karvath-save command"
                                       << "Usage: karvath-save help [COMMAND]";
    QTest::newRow("--help on two") << QStringList{"--help", "show", "set"} << "help: only one COMMAND is taken"
                                   << "Usage: karvath-save help [COMMAND]";
    QTest::newRow("--version with a word") << QStringList{"--version", "x"}
                                           << "--version takes no arguments; 'x' was given" << seeHelp;

    // An empty FILE is a mistake in a script (an empty variable), not a file.
    QTest::newRow("show empty FILE") << QStringList{"show", ""} << "show: FILE is empty"
                                     << "Usage: karvath-save show [--json] FILE";
    QTest::newRow("set empty FILE") << QStringList{"set", "", "luck=1"} << "set: FILE is empty" << setUsage;
    QTest::newRow("check empty FILE") << QStringList{"check", "FILE", ""} << "check: FILE is empty"
                                      << "Usage: karvath-save check FILE...";
    QTest::newRow("backups empty FILE") << QStringList{"backups", "--", ""} << "backups: FILE is empty"
                                        << "Usage: karvath-save backups [--json] FILE";
    QTest::newRow("restore empty FILE") << QStringList{"restore", "", "1"} << "restore: FILE is empty"
                                        << "Usage: karvath-save restore [--force] FILE [ID]";

    const QString diffUsage = QStringLiteral("Usage: karvath-save diff [--json] FILE OTHER|--backup ID");
    QTest::newRow("diff without FILE") << QStringList{"diff", "--json"} << "diff: FILE is missing" << diffUsage;
    QTest::newRow("diff without OTHER") << QStringList{"diff", "FILE"} << "diff: OTHER or --backup ID is missing" << diffUsage;
    QTest::newRow("diff with three") << QStringList{"diff", "FILE", "FILE", "FILE"} << "diff: only FILE and OTHER are taken"
                                     << diffUsage;
    QTest::newRow("diff OTHER and --backup") << QStringList{"diff", "FILE", "--backup", "1", "FILE"}
                                             << "diff: give OTHER or --backup ID, not both" << diffUsage;
    QTest::newRow("diff --backup without ID") << QStringList{"diff", "FILE", "--backup"} << "diff: --backup needs an ID"
                                              << diffUsage;
    QTest::newRow("diff --backup twice") << QStringList{"diff", "FILE", "--backup=1", "--backup", "2"}
                                         << "diff: --backup is given more than once" << diffUsage;
    // "01" is refused as an ID even though it reads as the number 1.
    QTest::newRow("diff --backup not an ID") << QStringList{"diff", "FILE", "--backup", "01"}
                                             << "diff: '01' is not a backup's ID: give the number 'backups' lists" << diffUsage;
    QTest::newRow("diff --backup= empty") << QStringList{"diff", "FILE", "--backup="}
                                          << "diff: '' is not a backup's ID: give the number 'backups' lists" << diffUsage;
    // After "--", --backup is a FILE like any word.
    QTest::newRow("diff --backup after --") << QStringList{"diff", "FILE", "--", "--backup", "1"}
                                            << "diff: only FILE and OTHER are taken" << diffUsage;
    QTest::newRow("diff unknown option") << QStringList{"diff", "--brief", "FILE", "FILE"} << "diff: unknown option '--brief'"
                                         << diffUsage;
    QTest::newRow("diff empty FILE") << QStringList{"diff", "", "FILE"} << "diff: FILE is empty" << diffUsage;
    QTest::newRow("diff empty OTHER") << QStringList{"diff", "FILE", ""} << "diff: OTHER is empty" << diffUsage;
}

void TestKarvathSave::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QFETCH(QString, usage);
    QTemporaryDir tmp;
    const SavedGame game(tmp.path());
    // FILE is replaced by a real saved game, so each error comes from the arguments and not from a
    // missing file.
    args.replaceInStrings(QStringLiteral("FILE"), game.vars);
    const Result r = run(args);
    // Every usage error here exits with 64. The message and the usage line go to standard error
    // after the program's name, and the saved game is left untouched.
    QCOMPARE(r.code, 64);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, QStringLiteral("karvath-save: %1\n%2\n").arg(message, usage));
    QVERIFY(game.untouched());
}

void TestKarvathSave::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("--version") << QStringList{"--version"} << "karvath-save (Karvath Editor) 1.0";
    QTest::newRow("-v") << QStringList{"-v"} << "karvath-save (Karvath Editor) 1.0";
    QTest::newRow("--help") << QStringList{"--help"} << "Usage: karvath-save COMMAND [ARGUMENTS]";
    QTest::newRow("-h") << QStringList{"-h"} << "Usage: karvath-save COMMAND [ARGUMENTS]";
    QTest::newRow("help") << QStringList{"help"} << "Usage: karvath-save COMMAND [ARGUMENTS]";
    QTest::newRow("help show") << QStringList{"help", "show"} << "Usage: karvath-save show [--json] FILE";
    QTest::newRow("help set") << QStringList{"help", "set"} << "Usage: karvath-save set [--force] FILE ATTRIBUTE=VALUE...";
    QTest::newRow("--help set") << QStringList{"--help", "set"} << "Usage: karvath-save set [--force] FILE ATTRIBUTE=VALUE...";
    QTest::newRow("-h check") << QStringList{"-h", "check"} << "Usage: karvath-save check FILE...";
    QTest::newRow("help check") << QStringList{"help", "check"} << "Usage: karvath-save check FILE...";
    QTest::newRow("help help") << QStringList{"help", "help"} << "Usage: karvath-save help [COMMAND]";
    // --help after a command's words shows that command's help, even when those words are not real
    // files.
    QTest::newRow("set --help") << QStringList{"set", "x", "--help"} << "Usage: karvath-save set [--force] FILE ATTRIBUTE=VALUE...";
    QTest::newRow("check -h") << QStringList{"check", "-h"} << "Usage: karvath-save check FILE...";
    QTest::newRow("help backups") << QStringList{"help", "backups"} << "Usage: karvath-save backups [--json] FILE";
    QTest::newRow("backups --help") << QStringList{"backups", "--help"} << "Usage: karvath-save backups [--json] FILE";
    QTest::newRow("help restore") << QStringList{"help", "restore"} << "Usage: karvath-save restore [--force] FILE [ID]";
    QTest::newRow("restore -h") << QStringList{"restore", "x", "-h"} << "Usage: karvath-save restore [--force] FILE [ID]";
    QTest::newRow("help diff") << QStringList{"help", "diff"} << "Usage: karvath-save diff [--json] FILE OTHER|--backup ID";
    QTest::newRow("diff --help") << QStringList{"diff", "x", "--backup", "1", "--help"}
                                 << "Usage: karvath-save diff [--json] FILE OTHER|--backup ID";
}

void TestKarvathSave::helpAndVersion()
{
    QFETCH(QStringList, args);
    QFETCH(QString, firstLine);
    const Result r = run(args);
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QString());
    // Only the first line is compared, so the rest of the help text can change without breaking
    // this test.
    QCOMPARE(r.out.section(QLatin1Char('\n'), 0, 0), firstLine);
    QVERIFY(r.out.endsWith(QLatin1Char('\n')));
}

void TestKarvathSave::helpListsEveryCommand()
{
    const Result r = run({QStringLiteral("--help")});
    // The text between the "Commands:" line and the next blank line.
    const QString commands = r.out.section(QStringLiteral("Commands:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    QCOMPARE(commands.split(QLatin1Char('\n')),
             QStringList({QStringLiteral("  show [--json] FILE"),
                          QStringLiteral("      print the character's name and attributes"),
                          QStringLiteral("  set [--force] FILE ATTRIBUTE=VALUE..."),
                          QStringLiteral("      set attributes and save, as the window's Save does"),
                          QStringLiteral("  check FILE..."),
                          QStringLiteral("      check that saved games are sound"),
                          QStringLiteral("  backups [--json] FILE"),
                          QStringLiteral("      list the backups of a saved game, newest first"),
                          QStringLiteral("  restore [--force] FILE [ID]"),
                          QStringLiteral("      put a backup back, the newest unless ID is given"),
                          QStringLiteral("  diff [--json] FILE OTHER|--backup ID"),
                          QStringLiteral("      compare two saved games, or one with a backup"),
                          QStringLiteral("  list [--json] [FOLDER]"),
                          QStringLiteral("      list the saved games under a folder, or in every place"),
                          QStringLiteral("  places [--json]"),
                          QStringLiteral("      list the folders on this machine that hold saved games"),
                          QStringLiteral("  help [COMMAND]"),
                          QStringLiteral("      print help on a command")}));
    // It fits a terminal of 80 columns.
    for (const QString &line : r.out.split(QLatin1Char('\n')))
        QVERIFY2(line.size() < 80, qPrintable(line));
    // Without a command the summary is wrong usage, on standard error.
    const Result bare = run({});
    QCOMPARE(bare.code, 64);
    QCOMPARE(bare.out, QString());
    // With no arguments the same summary as --help is printed, but on standard error and with code
    // 64.
    QCOMPARE(bare.err, r.out);
}

void TestKarvathSave::usageLineNamesEveryOption_data()
{
    QTest::addColumn<QString>("command");
    // Every command, including list and places, which have no other rows in this file.
    for (const char *command : {"show", "set", "check", "backups", "restore", "diff", "list", "places", "help"})
        QTest::newRow(command) << QString::fromLatin1(command);
}

void TestKarvathSave::usageLineNamesEveryOption()
{
    QFETCH(QString, command);
    const QRegularExpression option(QStringLiteral("--[a-z]+"));
    // The matches are sorted and deduplicated, so two texts compare as sets of options.
    const auto optionsIn = [&option](const QString &text) {
        QStringList found;
        for (auto it = option.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.sort();
        found.removeDuplicates();
        return found;
    };

    const Result help = run({QStringLiteral("help"), command});
    QCOMPARE(help.code, 0);
    const QString usage = help.out.section(QLatin1Char('\n'), 0, 0);
    QVERIFY(usage.startsWith(QStringLiteral("Usage: karvath-save %1").arg(command)));
    // The synopsis is the usage line without its "Usage: karvath-save " prefix.
    const QString synopsis = usage.mid(int(qstrlen("Usage: karvath-save ")));

    // Every option the command's help describes is in its usage line, and
    // only those.
    QStringList described;
    // An option counts as described when a help line starts with two spaces followed by "--".
    for (auto it = QRegularExpression(QStringLiteral("^  (--[a-z]+)"), QRegularExpression::MultilineOption)
                       .globalMatch(help.out);
         it.hasNext();)
        described << it.next().captured(1);
    described.sort();
    QCOMPARE(optionsIn(synopsis), described);

    // The same usage line in --help and after a usage error.
    const Result all = run({QStringLiteral("--help")});
    // The --help list must hold the same synopsis on its own line, indented by two spaces.
    QVERIFY2(all.out.contains(QStringLiteral("\n  %1\n").arg(synopsis)), qPrintable(all.out));
    const Result wrong = run({command, QStringLiteral("--frob")});
    QCOMPARE(wrong.code, 64);
    // After a usage error, the usage line is the second line on standard error.
    QCOMPARE(wrong.err.section(QLatin1Char('\n'), 1, 1), usage);

    // The man page's synopsis names the same options for the command.
    QFile manPage(QStringLiteral(KV_MAN_PAGE));
    QVERIFY(manPage.open(QIODevice::ReadOnly));
    // The man page writes hyphens as "\-", which are turned into plain hyphens before matching.
    const QString page = QString::fromUtf8(manPage.readAll()).replace(QLatin1String("\\-"), QLatin1String("-"));
    // The SYNOPSIS section up to the next section heading; its entries are separated by ".br"
    // lines.
    const QString synopses = page.section(QStringLiteral("\n.SH SYNOPSIS\n"), 1).section(QStringLiteral("\n.SH "), 0, 0);
    QString ofCommand;
    for (const QString &entry : synopses.split(QStringLiteral("\n.br\n")))
        if (entry.startsWith(QStringLiteral(".B karvath-save %1\n").arg(command)))
            ofCommand += entry;
    QVERIFY2(!ofCommand.isEmpty(), qPrintable(synopses));
    // The man page's entries for the command name the same set of options as its usage line.
    QCOMPARE(optionsIn(ofCommand), optionsIn(synopsis));
}

void TestKarvathSave::everyTextGoesThroughTheTranslator()
{
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("a"));
    QDir(tmp.path()).mkpath(QStringLiteral("b"));
    QList<int> high = kAttributeValues;
    // Luck of 200 is over 99, and the disagreeing Strength copy set below gives show and check
    // problems to report.
    high[7] = 200;
    SavedGame game(tmp.filePath(QStringLiteral("a")), {.values = high});
    setCopy(game.treeBytes, 0, 3, 13);
    fixture::write(game.tree, game.treeBytes);
    const SavedGame noTree(tmp.filePath(QStringLiteral("b")), {.treeSize = -1});
    const QString missing = tmp.filePath(QStringLiteral("c/savevars.dat"));
    // A backup is made, so backups, restore and diff --backup have an entry to work with.
    QVERIFY(backups::Store().make(game.vars, game.tree, backups::kDefaultKept));
    // The runs cover help, version, usage errors, missing files, a name that is not valid UTF-8,
    // an overlong value, and the reports of each command.
    const QList<QStringList> runs = {
        {"--help"}, {"help", "show"}, {"help", "set"}, {"help", "check"}, {"help", "help"}, {"--version"}, {},
        {"show", game.vars}, {"show", noTree.vars}, {"show", missing}, {"check", game.vars, noTree.vars, missing},
        {"set", game.vars, "strength=abc", "agility=100"}, {"frob"}, {"--frob"}, {"show"}, {"show", "--xml", "x"},
        {"set", "x", "y"}, {"set", "x", "might=1"}, {"set", "x", "luck=1", "luck=2"}, {"help", "x", "y"},
        {"help", "backups"}, {"help", "restore"}, {"backups", game.vars}, {"backups", noTree.vars},
        {"backups", missing}, {"backups"}, {"restore", game.vars, "7"}, {"restore", noTree.vars}, {"restore"},
        {"restore", "x", "1", "2"}, {"show", ""}, {"--help", "x"}, {"--version", "x"},
        {"set", tmp.filePath("hero.dat"), "luck=1"}, {"set", game.vars, "luck=" + QString(40, QLatin1Char('1'))},
        {"show", QFile::decodeName(QFile::encodeName(tmp.path()) + "/caf\xe9/savevars.dat")},
        {"help", "diff"}, {"diff", game.vars, noTree.vars}, {"diff", game.vars, "--backup", "1"},
        {"diff", game.vars, "--backup", "7"}, {"diff", missing, noTree.vars}, {"diff", game.vars}, {"diff"},
        {"diff", "x", "y", "z"}, {"diff", "x", "--backup"}, {"diff", "x", "--backup", "y"}, {"diff", "x", "y", "--backup", "1"},
        {"diff", "x", "--backup", "1", "--backup", "2"}, {"diff", "", "x"}, {"diff", "x", ""},
        {"help", "list"}, {"help", "places"}, {"places", "x"}, {"places", "--frob"},
    };

    // Translated texts are expected to come out between « and », which the loop below strips.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // The guard removes the translator even when a QVERIFY below ends the test early.
    const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
    for (const QStringList &args : runs) {
        CapturingConsole console;
        KarvathSave tool(console);
        tool.run(args);
        // What is left once the translated texts and the data are taken out
        // must hold no word.
        QString rest = console.outText + console.errText;
        // The removal repeats until no mark is left. The pattern matches only innermost marks, so
        // a translated text nested inside another's argument is taken out from the inside outward.
        for (const QRegularExpression marked(QStringLiteral("«[^«»]*»")); rest.contains(marked);)
            rest.remove(marked);
        // What remains after the marks are gone is data: the paths, the character's name, the
        // program's name and the user's own words quoted in errors.
        for (const QString &data : {game.vars, game.tree, noTree.vars, noTree.tree, missing, tmp.path()})
            rest.remove(data);
        rest.remove(QStringLiteral("Aldric"));
        rest.remove(QStringLiteral("karvath-save"));
        rest.remove(QRegularExpression(QStringLiteral("'(frob|--frob|--xml|y|might)'")));
        // Any letter still left was printed without going through the translator.
        QVERIFY2(!rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                 qPrintable(args.join(QLatin1Char(' ')) + QStringLiteral(":\n") + console.outText + console.errText));
    }
}

// The tests need no GUI: a plain core application runs both the child processes and the in-process
// runs.
QTEST_GUILESS_MAIN(TestKarvathSave)
#include "tst_karvathsave.moc"
