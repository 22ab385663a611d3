// `karvath-save diff`: two saved games, or a saved game and a backup of it,
// compared by their names and eight values, through runs of the real
// program; the exit status says whether they differ, the text marks what
// differs and which values' copies disagree, and the JSON says the same.
#include "clitest.h"

#include "savegame/attributenames.h"
#include "cli/console.h"
#include "savegame/backupstore.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace clitest;

namespace {

const QStringList kKeys = {"strength", "integrity", "willPower", "agility", "endurance", "personality", "speed", "luck"};

// The backup folder of the saved game `vars`.
QString backupFolder(const QString &vars)
{
    // The name comes back in the file system's encoding; decodeName turns it into a QString so it
    // can be compared with backup paths in the JSON and in error messages.
    return QFile::decodeName(backups::Store().folderFor(vars));
}

// `text` with every placeholder word (a key of `paths`) put in, in one pass,
// so that a path put in is never read for placeholders.
QString filledIn(const QString &text, const QHash<QString, QString> &paths)
{
    QString out;
    // done is the offset in text up to which everything has already been copied to out.
    qsizetype done = 0;
    // Only whole words made entirely of capitals match. "There" or "1" never match, and a capital
    // word that is not a key is skipped and copied later with the text around it.
    for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("\\b[A-Z]+\\b")).globalMatch(text)) {
        if (!paths.contains(m.captured()))
            continue;
        // For "There is no backup 1 of FILE.", FILE spans offsets 24 to 28. out gets text[0,24)
        // and then FILE's path, and done becomes 28.
        out += text.mid(done, m.capturedStart() - done) + paths.value(m.captured());
        done = m.capturedEnd();
    }
    // Adds the tail after the last placeholder. With no placeholder at all, done stays 0 and text
    // comes back whole.
    return out + text.mid(done);
}

} // namespace

// Each test starts the real program through run(), whose Result holds the exit code, standard
// output and standard error, and checks all three.
class TestKarvathSaveDiff : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // With test mode on, QStandardPaths points at test locations, so the runs never read or
        // write the user's real settings.
        QStandardPaths::setTestModeEnabled(true);
        useOwnSettingsAndBackups();
    }

    // Each _data slot fills the table its namesake reads with QFETCH, one run of the test per row.
    void comparesNamesAndValues_data();
    void comparesNamesAndValues();
    void printsBothSidesAlignedForAPerson();
    void reportsWhatCannotBeCompared_data();
    void reportsWhatCannotBeCompared();
};

void TestKarvathSaveDiff::comparesNamesAndValues_data()
{
    // FILE is the usual saved game. "other": it is compared with a second
    // saved game made of this row's name and values (other bytes than
    // FILE's); "backup": with its backup, after FILE was made anew of them.
    QTest::addColumn<QString>("against");
    // A QByteArray, so raw bytes such as the escape byte reach the saved game unchanged. The JSON
    // side is compared through fromLatin1.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("oddCopy");  // {row, copy, value} set in the changed saved game, or none
    QTest::addColumn<int>("treeSize");        // of every saved game made; negative: none
    // The rows the program must report: "name" first, then keys in kKeys order. An empty list
    // means exit status 0.
    QTest::addColumn<QStringList>("differences");

    // The first saved game always holds these values, so each list below differs from it only in
    // the rows its name gives.
    const QList<int> usual = kAttributeValues;
    QList<int> stronger = usual;
    stronger[0] = 60;
    // Each value is one above the usual one (10 to 80 in the expected table further down), so all
    // eight keys differ.
    const QList<int> allOther = {11, 21, 31, 41, 51, 61, 71, 81};
    QList<int> slower = usual;
    slower[6] = 5;
    QList<int> highLuck = usual;
    // 200 checks that a value above 99 is still read and reported as differing.
    highLuck[7] = 200;

    // The changed game is always made with seed 5, so its bytes differ from FILE's even when name
    // and values match. Only the values may be compared.
    QTest::newRow("same values, other bytes") << "other" << QByteArray("Aldric") << usual << QList<int>() << 10000 << QStringList();
    QTest::newRow("a value differs") << "other" << QByteArray("Aldric") << stronger << QList<int>() << 10000
                                     << QStringList{"strength"};
    QTest::newRow("a name with a control character differs")
        << "other" << QByteArray("Ald\x1b[2Jric") << usual << QList<int>() << 10000 << QStringList{"name"};
    QTest::newRow("the name and every value differ")
        << "other" << QByteArray("Brenna") << allOther << QList<int>() << 10000 << QStringList{QStringLiteral("name")} + kKeys;
    QTest::newRow("a value over 99 differs") << "other" << QByteArray("Aldric") << highLuck << QList<int>() << 10000
                                             << QStringList{"luck"};
    // Only the first copies are compared; copies that disagree are marked.
    QTest::newRow("a tree copy disagrees, values same")
        << "other" << QByteArray("Aldric") << usual << QList<int>{0, 3, 99} << 10000 << QStringList();
    // Copy 0 is the first copy, which the program shows. Luck reads 81 against 80, so it differs
    // and is also marked as disagreeing.
    QTest::newRow("the first copy differs and disagrees")
        << "other" << QByteArray("Aldric") << usual << QList<int>{7, 0, 81} << 10000 << QStringList{"luck"};
    // A negative treeSize makes no tree file, so "treeFile"."found" must be false on both sides.
    QTest::newRow("no tree files") << "other" << QByteArray("Aldric") << usual << QList<int>() << -1 << QStringList();

    // Backup rows: FILE is backed up first and then remade from the row's name and values in the
    // same folder.
    QTest::newRow("backup, nothing changed since") << "backup" << QByteArray("Aldric") << usual << QList<int>() << 10000
                                                   << QStringList();
    QTest::newRow("backup, name and a value changed since")
        << "backup" << QByteArray("Brenna") << slower << QList<int>() << 10000 << QStringList{"name", "speed"};
    // {2, 1, 33}: copy 1 is the second copy in the variables file. The shown value is unchanged,
    // so nothing differs but speed disagrees.
    QTest::newRow("backup, a second copy disagrees on disk")
        << "backup" << QByteArray("Aldric") << usual << QList<int>{2, 1, 33} << 10000 << QStringList();
    // The backup is made with an empty tree path, so neither side has a tree file.
    QTest::newRow("backup without tree file") << "backup" << QByteArray("Aldric") << stronger << QList<int>() << -1
                                              << QStringList{"strength"};
}

void TestKarvathSaveDiff::comparesNamesAndValues()
{
    QFETCH(QString, against);
    QFETCH(QByteArray, name);
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, oddCopy);
    QFETCH(int, treeSize);
    QFETCH(QStringList, differences);

    QTemporaryDir tmp;
    // FILE: named Aldric, holding kAttributeValues, with this row's tree size.
    const SavedGame game(tmp.filePath(QStringLiteral("game")), {.treeSize = treeSize});
    QStringList args = {game.vars};
    const bool backup = against == QLatin1String("backup");
    if (backup) {
        // This becomes backup 1, which --backup 1 names below.
        QVERIFY(backups::Store().make(game.vars, treeSize < 0 ? QString() : game.tree, backups::kDefaultKept));
        args << QStringLiteral("--backup") << QStringLiteral("1");
    }
    // The changed saved game: the other one, or FILE made anew.
    SavedGame changed(backup ? game.dir : tmp.filePath(QStringLiteral("other")),
                      {.treeSize = treeSize, .values = values, .name = name, .seed = 5});
    // The values the changed side's first copies hold, which is what the program shows and
    // compares.
    QList<int> changedValues = values;
    if (!oddCopy.isEmpty()) {
        // Copies 0 and 1 live in the variables file and higher ones in the tree file. setCopy
        // edits the bytes in memory, so both files are written back.
        setCopy(oddCopy[1] < 2 ? changed.varsBytes : changed.treeBytes, oddCopy[0], oddCopy[1], oddCopy[2]);
        QVERIFY(fixture::write(changed.vars, changed.varsBytes));
        QVERIFY(fixture::write(changed.tree, changed.treeBytes));
        // Only copy 0 changes the shown value. Any other copy only makes the value disagree.
        if (oddCopy[1] == 0)
            changedValues[oddCopy[0]] = oddCopy[2];
    }
    if (!backup)
        args << changed.vars;
    // 1 when any row differs, 0 when none. Errors exit with 2 (see reportsWhatCannotBeCompared).
    const int code = differences.isEmpty() ? 0 : 1;
    // The changed side: the second column, or the first for what is on disk
    // against its backup.
    const int changedSide = backup ? 0 : 1;

    const Result json = run(QStringList{QStringLiteral("diff"), QStringLiteral("--json")} + args);
    QCOMPARE(json.err, QString());
    QCOMPARE(json.code, code);
    QJsonParseError error;
    const QJsonObject all = QJsonDocument::fromJson(json.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The default passed to toBool is the opposite of the expected value, so a missing "same" key
    // fails.
    QCOMPARE(all[QStringLiteral("same")].toBool(!differences.isEmpty()), differences.isEmpty());
    QCOMPARE(all[QStringLiteral("differences")].toArray(), QJsonArray::fromStringList(differences));
    const QJsonObject sides[] = {all[QStringLiteral("first")].toObject(), all[QStringLiteral("second")].toObject()};
    for (int side = 0; side < 2; ++side) {
        const QJsonObject &s = sides[side];
        const bool isChanged = side == changedSide;
        // The unchanged side is always Aldric. In backup mode that is the backup, in the second
        // column.
        QCOMPARE(s[QStringLiteral("name")].toString(), QString::fromLatin1(isChanged ? name : QByteArray("Aldric")));
        // In backup mode both sides give FILE's path. The backup's own file appears only under
        // "backup".
        QCOMPARE(s[QStringLiteral("file")].toString(), side == 1 && !backup ? changed.vars : game.vars);
        QCOMPARE(s[QStringLiteral("treeFile")][QStringLiteral("found")].toBool(), treeSize >= 0);
        for (int row = 0; row < savegame::kAttributeCount; ++row) {
            const QJsonObject a = s[QStringLiteral("attributes")][kKeys[row]].toObject();
            // toInt(-1) makes a missing value fail instead of reading as 0.
            QCOMPARE(a[QStringLiteral("value")].toInt(-1), isChanged ? changedValues[row] : kAttributeValues[row]);
            const bool odd = isChanged && !oddCopy.isEmpty() && oddCopy[0] == row;
            // "agree" is false only for the changed side's altered row, whether that copy sits in
            // the variables file or the tree file.
            QCOMPARE(a[QStringLiteral("agree")].toBool(), !odd);
        }
        const QJsonValue b = s[QStringLiteral("backup")];
        // Only the backup side carries a "backup" object, with id 1, its file in the backup folder
        // and an ISO time with milliseconds. Every other side has null there.
        if (backup && side == 1) {
            QCOMPARE(b[QStringLiteral("id")].toInteger(), 1);
            QCOMPARE(b[QStringLiteral("file")].toString(), backupFolder(game.vars) + QStringLiteral("/1.kvbackup"));
            QVERIFY(QDateTime::fromString(b[QStringLiteral("time")].toString(), Qt::ISODateWithMs).isValid());
        } else {
            QVERIFY(b.isNull());
        }
    }

    // The same for a person: each row that differs is marked, and each
    // value whose copies disagree.
    const Result text = run(QStringList{QStringLiteral("diff")} + args);
    QCOMPARE(text.err, QString());
    QCOMPARE(text.code, code);
    const QStringList lines = text.out.split(QLatin1Char('\n'));
    // The table starts after the first empty line; the header lines come before it.
    const qsizetype table = lines.indexOf(QString()) + 1;
    // The head row, the name row and eight value rows need lines up to table + 9, so the indexing
    // below stays in range.
    QVERIFY2(table > 0 && lines.size() > table + 9, qPrintable(text.out));
    // Cells are split on two or more spaces, so "Will Power" stays one cell.
    const QRegularExpression columns(QStringLiteral(" {2,}"));
    const QStringList heads = backup ? QStringList{"On disk", "Backup 1"} : QStringList{"First", "Second"};
    QCOMPARE(lines[table].trimmed().split(columns), heads);
    QStringList marked;
    // Row 0 is the name and rows 1 to 8 are values, hence the row - 1 into kKeys and the value
    // lists.
    for (int row = 0; row <= savegame::kAttributeCount; ++row) {
        const QStringList cells = lines[table + 1 + row].split(columns);
        // A row has three cells, or a fourth that must be exactly "differs".
        QVERIFY2(cells.size() == 3 || (cells.size() == 4 && cells[3] == QLatin1String("differs")),
                 qPrintable(lines[table + 1 + row]));
        if (cells.size() == 4)
            marked << (row == 0 ? QStringLiteral("name") : kKeys[row - 1]);
        if (row == 0) {
            QCOMPARE(cells[0], QStringLiteral("Name"));
            // The name is expected as cli::printable makes it, so a control character is not
            // printed raw.
            QCOMPARE(cells[1 + changedSide], cli::printable(QString::fromLatin1(name)));
            continue;
        }
        QCOMPARE(cells[0], savegame::attributeName(row - 1));
        const bool odd = !oddCopy.isEmpty() && oddCopy[0] == row - 1;
        // The asterisk appears only on the changed side, since only that side's copies were
        // altered.
        QCOMPARE(cells[1 + changedSide], QString::number(changedValues[row - 1]) + (odd ? QStringLiteral("*") : QString()));
        QCOMPARE(cells[2 - changedSide], QString::number(kAttributeValues[row - 1]));
    }
    // marked is built in row order, so it must equal differences in the same order.
    QCOMPARE(marked, differences);
    // The footnote is printed only when some copy was changed.
    QCOMPARE(text.out.contains(QStringLiteral("\n* the copies of this value disagree; the first copy is shown\n")),
             !oddCopy.isEmpty());
    QVERIFY(game.written && changed.written);
}

void TestKarvathSaveDiff::printsBothSidesAlignedForAPerson()
{
    QTemporaryDir tmp;
    const SavedGame game(tmp.path(), {.name = "Aldric\nthe Bold"});
    // Backup 1 keeps the usual values; reading it back gives its time for the header.
    QVERIFY(backups::Store().make(game.vars, game.tree, backups::kDefaultKept));
    backups::Backup made;
    QVERIFY(backups::Store().read(game.vars, QStringLiteral("1"), &made));
    // The expected output shows strength 60 with no asterisk, so the strength copies in both files
    // agree at the new value.
    QByteArray vars = fixture::withCopies(game.varsBytes, {60}, fixture::VarsFile);
    QByteArray tree = fixture::withCopies(game.treeBytes, {60}, fixture::TreeFile);
    // Row 7, copy 2, goes into the tree file: luck keeps its first copy 80 but disagrees, hence
    // "80*".
    setCopy(tree, 7, 2, 7);
    QVERIFY(fixture::write(game.vars, vars));
    QVERIFY(fixture::write(game.tree, tree));

    const Result r = run({QStringLiteral("diff"), game.vars, QStringLiteral("--backup"), QStringLiteral("1")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 1);
    // Each column is as wide as its widest cell plus two spaces. "Personality" is 11 wide, giving
    // 13. The name, shown with \n as two characters, is 16 wide, giving 18, as "On disk" plus 11
    // spaces. The backup time is local, to the second.
    const QString expected = QStringLiteral(
                                 "On disk   %1\n"
                                 "Backup 1  made %2\n"
                                 "\n"
                                 "             On disk           Backup 1\n"
                                 "Name         Aldric\\nthe Bold  Aldric\\nthe Bold\n"
                                 "Strength     60                10                differs\n"
                                 "Integrity    20                20\n"
                                 "Will Power   30                30\n"
                                 "Agility      40                40\n"
                                 "Endurance    50                50\n"
                                 "Personality  60                60\n"
                                 "Speed        70                70\n"
                                 "Luck         80*               80\n"
                                 "\n"
                                 "* the copies of this value disagree; the first copy is shown\n")
                                 .arg(game.vars, made.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    QCOMPARE(r.out, expected);
}

void TestKarvathSaveDiff::reportsWhatCannotBeCompared_data()
{
    // FILE has backups 1 (sound), 2 (a byte of it changed) and 3 (cut
    // short); OTHER none.
    // MISSING and GONE are not there.
    QTest::addColumn<QStringList>("args");
    // Placeholder words are whole capitalised words, replaced by filledIn.
    QTest::addColumn<QString>("message");  // on standard error, placeholders put in

    QTest::newRow("FILE missing") << QStringList{"MISSING", "FILE"} << "karvath-save: MISSING was not found.\n";
    QTest::newRow("OTHER missing") << QStringList{"FILE", "MISSING"} << "karvath-save: MISSING was not found.\n";
    QTest::newRow("both missing, both named") << QStringList{"MISSING", "GONE"}
                                              << "karvath-save: MISSING was not found.\nkarvath-save: GONE was not found.\n";
    QTest::newRow("FILE missing, --backup") << QStringList{"MISSING", "--backup", "1"} << "karvath-save: MISSING was not found.\n";
    // Only backups 1 to 3 exist, so 7 is missing.
    QTest::newRow("no such backup") << QStringList{"FILE", "--backup", "7"} << "karvath-save: There is no backup 7 of FILE.\n";
    QTest::newRow("no backups at all") << QStringList{"OTHER", "--backup", "1"}
                                       << "karvath-save: There is no backup 1 of OTHER.\n";
    // A damaged backup is read here, not restored, and the message says so.
    QTest::newRow("damaged backup")
        << QStringList{"FILE", "--backup=2"}
        << "karvath-save: FOLDER/2.kvbackup is damaged and cannot be read: its checksums do not match its bytes.\n";
    // Backup 3 is backup 1 with its last byte cut off.
    QTest::newRow("backup cut short") << QStringList{"FILE", "--backup", "3"}
                                      << "karvath-save: FOLDER/3.kvbackup is damaged and cannot be read: it is not a whole backup.\n";
}

void TestKarvathSaveDiff::reportsWhatCannotBeCompared()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("game")));
    const SavedGame other(tmp.filePath(QStringLiteral("other")));
    QVERIFY(backups::Store().make(game.vars, game.tree, backups::kDefaultKept));
    const QString folder = backupFolder(game.vars);
    QByteArray damaged = fixture::read(folder + QStringLiteral("/1.kvbackup"));
    // One bit is flipped 100 bytes from the end. The size is kept, so only the checksums can catch
    // it.
    damaged[damaged.size() - 100] = char(damaged[damaged.size() - 100] ^ 1);
    QVERIFY(fixture::write(folder + QStringLiteral("/2.kvbackup"), damaged));
    QVERIFY(fixture::write(folder + QStringLiteral("/3.kvbackup"), fixture::read(folder + QStringLiteral("/1.kvbackup")).chopped(1)));
    // MISSING and GONE lie in folders that are never made.
    const QHash<QString, QString> paths = {{"FILE", game.vars},
                                           {"OTHER", other.vars},
                                           {"MISSING", tmp.filePath(QStringLiteral("none/savevars.dat"))},
                                           {"GONE", tmp.filePath(QStringLiteral("gone/savevars.dat"))},
                                           {"FOLDER", folder}};
    // Filled in one pass, so the FOLDER path put into the message is not scanned again for
    // placeholders.
    message = filledIn(message, paths);
    for (QString &arg : args)
        arg = filledIn(arg, paths);

    // Plain and --json runs must fail alike: exit status 2, nothing on standard output, the same
    // message on standard error.
    for (const QStringList &json : {QStringList(), QStringList{QStringLiteral("--json")}}) {
        const Result r = run(QStringList{QStringLiteral("diff")} + json + args);
        QCOMPARE(r.code, 2);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, message);
    }
    // A failed diff leaves both saved games as they were made.
    QVERIFY(game.untouched());
    QVERIFY(other.untouched());
}

// A test main without a GUI application, as the program under test is only run as a separate
// process.
QTEST_GUILESS_MAIN(TestKarvathSaveDiff)
#include "tst_karvathsave_diff.moc"
