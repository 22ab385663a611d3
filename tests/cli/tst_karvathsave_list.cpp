// karvath-save list: the saved games under a folder for a person and as
// JSON read back, its exit statuses and its usage errors, through runs of
// the real program.
#include "clitest.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace clitest;

namespace {

// Three saved games: a sound one, one without a tree file, and a damaged one
// (a variables file too short to hold the copies).
void makeThree(const QTemporaryDir &tmp)
{
    // The default saved game: the name Aldric and the values 10 to 80 that the listing tests below
    // expect for slot1.
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("slot1"))).written);
    // One folder deeper, so the listing names it relative to the root as "slot2/quick"; a treeSize
    // of -1 leaves out the tree file, which shows as a note while the values are still read.
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("slot2/quick")), {.treeSize = -1, .name = "Brianna"}).written);
    // A 20-byte variables file: the name is still listed, but all eight values come out as dashes.
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("slot3")), {.varsSize = 20, .name = "Cass"}).written);
}

// Gives a file's modification time in local time, to the minute, as the plain listing's Written
// column shows it. The JSON form is checked to the millisecond instead.
QString timeOf(const QString &path)
{
    return QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

class TestKarvathSaveList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt's test mode points QStandardPaths at test locations, so the runs never touch the
        // user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        useOwnSettingsAndBackups();
    }

    void listsSavedGamesForAPerson();
    void listsSavedGamesAsJson();
    void jsonWritesTheTimeWithItsOffset_data();
    void jsonWritesTheTimeWithItsOffset();
    void exitsZeroWhenAllAreSound();
    void saysSoWhenThereAreNone();
    void reportsAFolderThatCannotBeRead();
    void showsControlCharactersInFolderNamesEscaped();
    void refusesWrongUsage_data();
    void refusesWrongUsage();
};

void TestKarvathSaveList::listsSavedGamesForAPerson()
{
    QTemporaryDir tmp;
    makeThree(tmp);
    const Result r = run({QStringLiteral("list"), tmp.path()});
    QCOMPARE(r.err, QString());
    // Exit status 1 even though nothing went to stderr, because not all three games are sound;
    // exitsZeroWhenAllAreSound covers status 0.
    QCOMPARE(r.code, 1);
    // The times are read back from each variables file rather than fixed, since the files are
    // written during the test and the column shows the variables file's time.
    const QString slot1Time = timeOf(tmp.filePath(QStringLiteral("slot1/savevars.dat")));
    const QString slot2Time = timeOf(tmp.filePath(QStringLiteral("slot2/quick/savevars.dat")));
    const QString slot3Time = timeOf(tmp.filePath(QStringLiteral("slot3/savevars.dat")));
    // Each column is as wide as its widest entry, so "slot2/quick" sets the Folder width. Values
    // that cannot be read print as right-aligned dashes, and the rows come in folder order.
    QCOMPARE(r.out, QStringLiteral(
                        "Folder       Name    Str Int Wil Agi End Per Spd Lck  Written           Note\n"
                        "slot1        Aldric   10  20  30  40  50  60  70  80  %1\n"
                        "slot2/quick  Brianna  10  20  30  40  50  60  70  80  %2  no tree file\n"
                        "slot3        Cass      -   -   -   -   -   -   -   -  %3  damaged: the variables file is too short\n")
                        .arg(slot1Time, slot2Time, slot3Time));
}

void TestKarvathSaveList::listsSavedGamesAsJson()
{
    QTemporaryDir tmp;
    makeThree(tmp);
    const Result r = run({QStringLiteral("list"), QStringLiteral("--json"), tmp.path()});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 1);
    QJsonParseError error;
    // The output must be exactly one JSON document; any extra text makes the parse fail, and
    // error.error reports it.
    const QJsonObject top = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The top-level folder is the path as given, while each game's "folder" is relative to it and
    // its "file" is absolute.
    QCOMPARE(top[QStringLiteral("folder")].toString(), tmp.path());
    const QJsonArray games = top[QStringLiteral("savedGames")].toArray();
    QCOMPARE(games.size(), 3);

    const QJsonObject first = games[0].toObject();
    QCOMPARE(first[QStringLiteral("folder")].toString(), QStringLiteral("slot1"));
    QCOMPARE(first[QStringLiteral("file")].toString(), tmp.filePath(QStringLiteral("slot1/savevars.dat")));
    QCOMPARE(first[QStringLiteral("name")].toString(), QStringLiteral("Aldric"));
    const QJsonObject values = first[QStringLiteral("attributes")].toObject();
    // All eight attribute keys must be present; only three are spot-checked.
    QCOMPARE(values.size(), 8);
    QCOMPARE(values[QStringLiteral("strength")].toInt(), 10);
    QCOMPARE(values[QStringLiteral("willPower")].toInt(), 30);
    QCOMPARE(values[QStringLiteral("luck")].toInt(), 80);
    // Parsing the text back and comparing it with lastModified checks the instant to the
    // millisecond, whatever the machine's time zone.
    QCOMPARE(QDateTime::fromString(first[QStringLiteral("written")].toString(), Qt::ISODateWithMs),
             QFileInfo(tmp.filePath(QStringLiteral("slot1/savevars.dat"))).lastModified());
    QCOMPARE(first[QStringLiteral("problems")].toArray(), QJsonArray());
    // On a const object, a missing key reads as undefined, not null, so this requires "note" to be
    // written out as an explicit null.
    QVERIFY(first[QStringLiteral("note")].isNull());

    const QJsonObject second = games[1].toObject();
    QCOMPARE(second[QStringLiteral("folder")].toString(), QStringLiteral("slot2/quick"));
    // Problems are camelCase codes, while "note" keeps the plain listing's wording.
    QCOMPARE(second[QStringLiteral("problems")].toArray(), QJsonArray{QStringLiteral("noTreeFile")});
    QCOMPARE(second[QStringLiteral("note")].toString(), QStringLiteral("no tree file"));

    const QJsonObject third = games[2].toObject();
    QCOMPARE(third[QStringLiteral("name")].toString(), QStringLiteral("Cass"));
    // A damaged game keeps its name, but "attributes" becomes null instead of holding partial
    // values.
    QVERIFY(third[QStringLiteral("attributes")].isNull());
    QCOMPARE(third[QStringLiteral("problems")].toArray(), QJsonArray{QStringLiteral("varsTooShort")});
}

void TestKarvathSaveList::jsonWritesTheTimeWithItsOffset_data()
{
    // Time zones as TZ gives them, in the POSIX form, which needs no zone
    // database; the written time in UTC; the text expected.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("written");
    QTest::addColumn<QString>("expected");

    // A single fixed instant whose 345 ms must appear in every row that uses it.
    const QDateTime december(QDate(2026, 12, 1), QTime(13, 3, 12, 345), Qt::UTC);
    // POSIX rules for UTC+1, with summer time at UTC+2 between the last Sundays of March and
    // October.
    const QByteArray europe = "CET-1CEST,M3.5.0,M10.5.0/3";
    // UTC must be written with an explicit "+00:00" offset, never with a "Z" suffix.
    QTest::newRow("UTC: +00:00, not Z") << QByteArray("UTC0") << december << "2026-12-01T13:03:12.345+00:00";
    // POSIX offsets count westward, so IST-5:30 is 5:30 east of UTC: 13:03 UTC becomes 18:33.
    QTest::newRow("east, half an hour") << QByteArray("IST-5:30") << december << "2026-12-01T18:33:12.345+05:30";
    QTest::newRow("west, half an hour") << QByteArray("NST+3:30") << december << "2026-12-01T09:33:12.345-03:30";
    // 01:00 UTC on 1 January minus 3:30 gives 21:30 on 31 December, so both the date and the year
    // go back.
    QTest::newRow("west, a day earlier there")
        << QByteArray("NST+3:30") << QDateTime(QDate(2027, 1, 1), QTime(1, 0), Qt::UTC) << "2026-12-31T21:30:00.000-03:30";
    // The offset of the time written, not of today.
    QTest::newRow("winter time") << europe << december << "2026-12-01T14:03:12.345+01:00";
    // 12:00 UTC in July falls in summer time, so the offset is +02:00 and the local time is 14:00.
    QTest::newRow("summer time") << europe << QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC)
                                 << "2026-07-01T14:00:00.000+02:00";
}

void TestKarvathSaveList::jsonWritesTheTimeWithItsOffset()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, written);
    QFETCH(QString, expected);
    QTemporaryDir tmp;
    const SavedGame game(tmp.filePath(QStringLiteral("slot")));
    QVERIFY(game.written);
    QFile vars(game.vars);
    QVERIFY(vars.open(QIODevice::ReadWrite));
    // The variables file is opened first because QFileDevice::setFileTime works only on an open
    // file; the instant is given in UTC, so TZ does not affect it.
    QVERIFY(vars.setFileTime(written, QFileDevice::FileModificationTime));
    vars.close();

    // Both the old value and whether TZ was set at all are kept, so the guard can tell an empty TZ
    // from an unset one and restore it exactly, even if a check below returns early.
    const QByteArray zoneBefore = qgetenv("TZ");
    const bool zoneWasSet = qEnvironmentVariableIsSet("TZ");
    const auto restoreZone = qScopeGuard([&] { zoneWasSet ? qputenv("TZ", zoneBefore) : qunsetenv("TZ"); });
    qputenv("TZ", zone);
    const Result r = run({QStringLiteral("list"), QStringLiteral("--json"), tmp.path()});
    QCOMPARE(r.err, QString());
    // A single sound game, so the exit status is 0.
    QCOMPARE(r.code, 0);
    const QJsonArray games = QJsonDocument::fromJson(r.out.toUtf8()).object()[QStringLiteral("savedGames")].toArray();
    QCOMPARE(games.size(), 1);
    const QString text = games[0][QStringLiteral("written")].toString();
    QCOMPARE(text, expected);
    // Reading the text back must give the same instant, which shows the offset and the local time
    // agree.
    QCOMPARE(QDateTime::fromString(text, Qt::ISODateWithMs), written);
}

void TestKarvathSaveList::exitsZeroWhenAllAreSound()
{
    QTemporaryDir tmp;
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("a"))).written);
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("b"))).written);
    // The plain and --json forms run on the same folder, and each must exit 0 with nothing on
    // stderr.
    for (const QStringList &extra : {QStringList(), QStringList{QStringLiteral("--json")}}) {
        const Result r = run(QStringList{QStringLiteral("list")} + extra + QStringList{tmp.path()});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());
        QVERIFY(r.out.contains(QLatin1String("Aldric")));
    }
}

void TestKarvathSaveList::saysSoWhenThereAreNone()
{
    QTemporaryDir tmp;
    // A file that is not a saved game, so the folder exists and is not empty but holds no saved
    // games.
    QVERIFY(fixture::write(tmp.filePath(QStringLiteral("notes.txt")), "x"));
    const Result r = run({QStringLiteral("list"), tmp.path()});
    QCOMPARE(r.code, 0);
    // With nothing found, the plain form writes only to stderr and the JSON form gives an empty
    // array; both still exit 0.
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, QStringLiteral("karvath-save: There are no saved games in %1.\n").arg(tmp.path()));
    const Result json = run({QStringLiteral("list"), QStringLiteral("--json"), tmp.path()});
    QCOMPARE(json.code, 0);
    QCOMPARE(QJsonDocument::fromJson(json.out.toUtf8()).object()[QStringLiteral("savedGames")].toArray(), QJsonArray());
}

void TestKarvathSaveList::reportsAFolderThatCannotBeRead()
{
    QTemporaryDir tmp;
    const QString missing = tmp.filePath(QStringLiteral("missing"));
    const Result r = run({QStringLiteral("list"), missing});
    // Status 2 marks a folder that cannot be read, distinct from 1 for problem games and 64 for
    // wrong usage.
    QCOMPARE(r.code, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, QStringLiteral("karvath-save: %1\n").arg(fileErrorText(FileCause::FileNotFound, missing)));
}

void TestKarvathSaveList::showsControlCharactersInFolderNamesEscaped()
{
    QTemporaryDir tmp;
    // A folder name holding an escape sequence ended by BEL.
    QVERIFY(SavedGame(tmp.filePath(QStringLiteral("evil\x1b]0;title\x07"))).written);
    const Result r = run({QStringLiteral("list"), tmp.path()});
    QCOMPARE(r.code, 0);
    // Each control byte appears as a \x escape, and the two-space gap before the name stays in
    // place.
    QVERIFY2(r.out.contains(QLatin1String("evil\\x1b]0;title\\x07  Aldric")), qPrintable(r.out));
    QVERIFY(!r.out.contains(QChar(0x1b)));
}

void TestKarvathSaveList::refusesWrongUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // Without FOLDER it lists every place (tst_karvathsave_places).
    QTest::newRow("two folders") << QStringList{QStringLiteral("a"), QStringLiteral("b")}
                                 << QStringLiteral("list: only one FOLDER is taken");
    QTest::newRow("empty folder") << QStringList{QString()} << QStringLiteral("list: FOLDER is empty");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--force"), QStringLiteral(".")}
                                    << QStringLiteral("list: unknown option '--force'");
}

void TestKarvathSaveList::refusesWrongUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Result r = run(QStringList{QStringLiteral("list")} + args);
    // Every usage error exits 64, prints nothing on stdout, and puts the usage line after the
    // message on stderr.
    QCOMPARE(r.code, 64);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, QStringLiteral("karvath-save: %1\nUsage: karvath-save list [--json] [FOLDER]\n").arg(message));
}

// Runs with a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestKarvathSaveList)
#include "tst_karvathsave_list.moc"
