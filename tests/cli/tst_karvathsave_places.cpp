// karvath-save places, and list without a folder: the places of a fake home
// (a Wine prefix, a Steam library with a Proton prefix, a library on
// removable media, one unplugged) and the folders chosen in the window's
// settings, for a person and as JSON, through runs of the real program.
// HOME, the settings and the media roots are the test's own: nothing of the
// machine's home, /media or /run/media is looked at.
#include "clitest.h"

#include "app/settings.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace clitest;

// Each test lays out its own tree in a fresh temporary folder from init(), runs the tool, and
// checks exit code, standard output and standard error. The environment variables set in init()
// point the tool's home, settings, state and media lookups into that tree. cleanup() puts HOME
// back and deletes the tree, so no test sees another's files.
class TestKarvathSavePlaces : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. It records whether HOME was set and its value, so cleanup() can
    // restore it after each test has overwritten it.
    void initTestCase();
    // Runs before every test: a new temporary folder, with HOME, XDG_CONFIG_HOME, XDG_STATE_HOME
    // and the media roots all pointed inside it.
    void init();
    // Runs after every test. It restores HOME and then drops the temporary folder with everything
    // in it.
    void cleanup();

    void listsThePlacesForAPerson();
    void listsThePlacesAsJson();
    void listsTheSavedGamesOfEveryPlace();
    void listsTheSavedGamesOfEveryPlaceAsJson();
    void readsTheChosenFoldersFromTheSettings();
    void saysSoWhenThereAreNone();
    void refusesWrongUsage_data();
    void refusesWrongUsage();

private:
    QString base() const { return m_base; }
    // Absolute path under the canonical base. For example, at("usb") gives m_base + "/usb", which
    // is how a relative constant such as kUsb becomes the path the tool prints.
    QString at(const QString &relative) const { return m_base + QLatin1Char('/') + relative; }
    // A path under the fake home. home(".wine") is at("home/.wine"), the folder HOME points to.
    QString home(const QString &relative) const { return at(QStringLiteral("home/") + relative); }
    // Lays out the fake home and media: see the comments in it.
    void makeHome();
    // Writes the given folders as chosen places into the settings file the tool reads, under the
    // fake XDG_CONFIG_HOME.
    void choose(const QStringList &folders);

    // Owned here and replaced by each init(); resetting it in cleanup() deletes the folder and all
    // that a test wrote in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_base;  // its real path: the tool prints real paths
    QByteArray m_home;
    // Tells cleanup() whether to put HOME back or unset it, since an unset HOME and an empty one
    // differ.
    bool m_homeWasSet = false;
};

namespace {

// The "Written" column the list output must match, from the modification time of savevars.dat at
// minute precision. "yyyy-MM-dd HH:mm" is 16 characters; with the two-space separator that matches
// the 18 columns after "Written" in the header.
QString timeOf(const QString &folder)
{
    return QFileInfo(folder + QStringLiteral("/savevars.dat")).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The Proton save folder, relative to the base. The number 4711 is the game id the tool reports in
// the description "Proton prefix of game 4711".
const QString kProton = QStringLiteral("home/.local/share/Steam/steamapps/compatdata/4711/pfx/drive_c/users/steamuser/"
                                       "Documents/Karvath/saves");
// A library named in libraryfolders.vdf that is never created. The tool lists it with 0 games and
// the "cannot be reached" note.
const QString kGone = QStringLiteral("media/deck/GONE/SteamLibrary");
// Under the second media root, following <root>/<user>/<label>: user "me", label "USB". The
// library path reported is usb/me/USB/SteamLibrary.
const QString kUsb = QStringLiteral("usb/me/USB/SteamLibrary/steamapps/common/Karvath/saves");
const QString kWine = QStringLiteral("home/.wine/drive_c/Program Files (x86)/Karvath/saves");

} // namespace

void TestKarvathSavePlaces::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_homeWasSet = qEnvironmentVariableIsSet("HOME");
    m_home = qgetenv("HOME");
}

void TestKarvathSavePlaces::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Taken after the folder exists, because canonicalFilePath() is empty for a path that does not
    // exist.
    m_base = QFileInfo(m_dir->path()).canonicalFilePath();
    // Only home and media are made here. The usb root comes into being when a test writes a saved
    // game under it.
    QVERIFY(QDir().mkpath(at(QStringLiteral("home"))) && QDir().mkpath(at(QStringLiteral("media"))));
    // Set in this process before any run, so each program a test starts uses this home and not the
    // user's.
    qputenv("HOME", QFile::encodeName(at(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(at(QStringLiteral("config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(at(QStringLiteral("state"))));
    // Two media roots of the test's own, in place of /media and /run/media.
    qputenv("KARVATH_MEDIA_ROOTS", QFile::encodeName(at(QStringLiteral("media")) + QLatin1Char(':') + at(QStringLiteral("usb"))));
}

void TestKarvathSavePlaces::cleanup()
{
    // Unsets HOME when it was unset at the start, instead of leaving it set to an empty value.
    m_homeWasSet ? qputenv("HOME", m_home) : qunsetenv("HOME");
    m_dir.reset();
}

void TestKarvathSavePlaces::makeHome()
{
    // A Wine prefix with two saved games, one without its tree file.
    QVERIFY(SavedGame(at(kWine + QStringLiteral("/a"))).written);
    // treeSize -1 leaves out savetree.dat, the case list reports as "no tree file" and which makes
    // it exit with 1.
    QVERIFY(SavedGame(at(kWine + QStringLiteral("/b")), {.treeSize = -1, .name = "Brianna"}).written);
    // Steam in the home, with a Proton prefix, and a second library on media
    // not plugged in.
    const QString steam = home(QStringLiteral(".local/share/Steam"));
    QVERIFY(QDir().mkpath(steam + QStringLiteral("/steamapps")));
    // Two library entries: "0" is the Steam folder in the fake home, and "1" is kGone, which does
    // not exist. The paths are written as raw bytes of the encoded file names.
    QVERIFY(fixture::write(steam + QStringLiteral("/steamapps/libraryfolders.vdf"),
                           "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + QFile::encodeName(steam)
                               + "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + QFile::encodeName(at(kGone))
                               + "\"\n\t}\n}\n"));
    // A Proton prefix under compatdata/4711 of the home library, which the tool reports as kind
    // "proton".
    QVERIFY(SavedGame(at(kProton + QStringLiteral("/c")), {.name = "Cass"}).written);
    // A library on a stick, under the second media root (<root>/<user>/<label>).
    QVERIFY(SavedGame(at(kUsb + QStringLiteral("/d")), {.name = "Dara"}).written);
}

void TestKarvathSavePlaces::choose(const QStringList &folders)
{
    // Through the window's own settings, into the file the tool reads.
    Settings settings(std::make_unique<QSettings>(
        at(QStringLiteral("config/Local AppWizard-Generated Applications/Karvath Editor.conf")), QSettings::IniFormat));
    // Adds the folders from last to first. choose({mine, gone}) adds gone, then mine, and
    // readsTheChosenFoldersFromTheSettings expects mine listed before gone.
    for (auto it = folders.crbegin(); it != folders.crend(); ++it)
        settings.addChosenPlace(*it);
}

void TestKarvathSavePlaces::listsThePlacesForAPerson()
{
    makeHome();
    const Result r = run({QStringLiteral("places")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);

    const QString proton = QStringLiteral("Steam, Proton prefix of game 4711, library in ~/.local/share/Steam");
    const QString gone = QStringLiteral("Steam");
    const QString usb = QStringLiteral("Steam, game folder Karvath, library on removable media %1")
                            .arg(at(QStringLiteral("usb/me/USB/SteamLibrary")));
    const QString wine = QStringLiteral("Wine prefix in ~/.wine");
    // The order the tool prints the places in: Proton, the unplugged library, the stick, then
    // Wine.
    const QStringList folders = {at(kProton), at(kGone), at(kUsb), at(kWine)};
    // The USB description holds a full path, so it is the widest of the four place texts and sets
    // the Place column width.
    const qsizetype placeWidth = usb.size();
    qsizetype folderWidth = 0;
    for (const QString &folder : folders)
        folderWidth = std::max(folderWidth, folder.size());
    // One row of the table. The place is padded to placeWidth, the count is right-aligned in 5 (so
    // "2" becomes "    2"), the folder is padded to the longest folder, and two spaces separate
    // the columns. Rows without a note are trimmed, because the tool prints no trailing padding.
    const auto line = [&](const QString &place, const QString &games, const QString &folder) {
        return place.leftJustified(placeWidth) + QStringLiteral("  ") + games.rightJustified(5) + QStringLiteral("  ")
               + folder.leftJustified(folderWidth) + QStringLiteral("  ");
    };
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    // Five lines and an empty sixth, because the output ends with a newline.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], line(QStringLiteral("Place"), QStringLiteral("Games"), QStringLiteral("Folder")) + QStringLiteral("Note"));
    QCOMPARE(lines[1], line(proton, QStringLiteral("1"), folders[0]).trimmed());
    // The unplugged library: no saved games, and why, after its folder.
    QVERIFY2(lines[2].startsWith(line(gone, QStringLiteral("0"), folders[1]) + QStringLiteral("this library cannot be reached")),
             qPrintable(lines[2]));
    QCOMPARE(lines[3], line(usb, QStringLiteral("1"), folders[2]).trimmed());
    QCOMPARE(lines[4], line(wine, QStringLiteral("2"), folders[3]).trimmed());
    QCOMPARE(lines[5], QString());
}

void TestKarvathSavePlaces::listsThePlacesAsJson()
{
    makeHome();
    const Result r = run({QStringLiteral("places"), QStringLiteral("--json")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QJsonParseError error;
    const QJsonArray places = QJsonDocument::fromJson(r.out.toUtf8(), &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);

    QStringList got;
    for (const QJsonValue &value : places) {
        const QJsonObject place = value.toObject();
        got << QStringLiteral("%1 | %2 | %3 | %4")
                   .arg(place[QStringLiteral("kind")].toString(), place[QStringLiteral("folder")].toString())
                   .arg(place[QStringLiteral("savedGames")].toInt())
                   .arg(place[QStringLiteral("description")].toString());
        // A note only where there is one: never null, never empty.
        QVERIFY(!place.contains(QStringLiteral("note")) || !place[QStringLiteral("note")].toString().isEmpty());
        // Only the unplugged library, the one of kind "steam", carries a note, so the key appears
        // there and nowhere else.
        QCOMPARE(place.contains(QStringLiteral("note")), place[QStringLiteral("kind")].toString() == QLatin1String("steam"));
    }
    QCOMPARE(got, (QStringList{
                      QStringLiteral("proton | %1 | 1 | Steam, Proton prefix of game 4711, library in ~/.local/share/Steam")
                          .arg(at(kProton)),
                      QStringLiteral("steam | %1 | 0 | Steam").arg(at(kGone)),
                      QStringLiteral("steamgame | %1 | 1 | Steam, game folder Karvath, library on removable media %2")
                          .arg(at(kUsb), at(QStringLiteral("usb/me/USB/SteamLibrary"))),
                      QStringLiteral("wine | %1 | 2 | Wine prefix in ~/.wine").arg(at(kWine)),
                  }));
    // Index 1 is the unplugged library, in the order checked just above.
    QVERIFY(places[1][QStringLiteral("note")].toString().contains(QLatin1String("cannot be reached")));
}

void TestKarvathSavePlaces::listsTheSavedGamesOfEveryPlace()
{
    makeHome();
    const Result r = run({QStringLiteral("list")});
    QCOMPARE(r.err, QString());
    // Brianna has no tree file: a problem, as for list FOLDER.
    QCOMPARE(r.code, 1);
    // Games in place order (Proton, stick, Wine), and within Wine by folder: a before b.
    const QStringList folders = {at(kProton + QStringLiteral("/c")), at(kUsb + QStringLiteral("/d")),
                                 at(kWine + QStringLiteral("/a")), at(kWine + QStringLiteral("/b"))};
    qsizetype width = 0;
    for (const QString &folder : folders)
        width = std::max(width, folder.size());
    // The eight attribute columns, each value right-aligned in 3 and followed by a space. These
    // are the same values the fixture writes for every saved game here.
    const QString values = QStringLiteral(" 10  20  30  40  50  60  70  80  ");
    QCOMPARE(r.out, QStringLiteral("Folder").leftJustified(width)
                        + QStringLiteral("  Name    Str Int Wil Agi End Per Spd Lck  Written           Note\n")
                        + folders[0].leftJustified(width) + QStringLiteral("  Cass    ") + values + timeOf(folders[0]) + "\n"
                        + folders[1].leftJustified(width) + QStringLiteral("  Dara    ") + values + timeOf(folders[1]) + "\n"
                        + folders[2].leftJustified(width) + QStringLiteral("  Aldric  ") + values + timeOf(folders[2]) + "\n"
                        + folders[3].leftJustified(width) + QStringLiteral("  Brianna ") + values + timeOf(folders[3])
                        + QStringLiteral("  no tree file\n"));

    // With the one without a tree file gone, all are sound.
    QVERIFY(QDir(folders[3]).removeRecursively());
    const Result sound = run({QStringLiteral("list")});
    QCOMPARE(sound.code, 0);
    // The header plus the three games that remain.
    QCOMPARE(sound.out.count(QLatin1Char('\n')), 4);
}

void TestKarvathSavePlaces::listsTheSavedGamesOfEveryPlaceAsJson()
{
    makeHome();
    const Result r = run({QStringLiteral("list"), QStringLiteral("--json")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 1);
    QJsonParseError error;
    const QJsonObject top = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The key is present but null, because list was given no folder.
    QVERIFY(top.contains(QStringLiteral("folder")) && top[QStringLiteral("folder")].isNull());
    const QJsonArray games = top[QStringLiteral("savedGames")].toArray();

    // The objects of list FOLDER, each with its place: the folder is
    // relative to it, as list prints it for that place's folder.
    QStringList got;
    for (const QJsonValue &value : games) {
        const QJsonObject game = value.toObject();
        got << QStringLiteral("%1 | %2 | %3")
                   .arg(game[QStringLiteral("place")].toString(), game[QStringLiteral("folder")].toString(),
                        game[QStringLiteral("name")].toString());
        // Each game's file is rebuilt from place + "/" + folder + "/savevars.dat". This proves the
        // folder is relative to its own place.
        QCOMPARE(game[QStringLiteral("file")].toString(),
                 game[QStringLiteral("place")].toString() + QLatin1Char('/') + game[QStringLiteral("folder")].toString()
                     + QStringLiteral("/savevars.dat"));
    }
    QCOMPARE(got, (QStringList{QStringLiteral("%1 | c | Cass").arg(at(kProton)), QStringLiteral("%1 | d | Dara").arg(at(kUsb)),
                               QStringLiteral("%1 | a | Aldric").arg(at(kWine)),
                               QStringLiteral("%1 | b | Brianna").arg(at(kWine))}));
    // Index 0 is Cass, from the Proton place. Luck is the last of the values 10 to 80.
    QCOMPARE(games[0][QStringLiteral("attributes")][QStringLiteral("luck")].toInt(), 80);
    // Index 3 is Brianna, the game without a tree file.
    QCOMPARE(games[3][QStringLiteral("problems")].toArray(), QJsonArray{QStringLiteral("noTreeFile")});
}

void TestKarvathSavePlaces::readsTheChosenFoldersFromTheSettings()
{
    // A chosen folder outside the home, holding a saved game that holds
    // another (an old copy in it): two places, each game listed once, at
    // its own; and a chosen folder that is gone, a place with a note.
    const QString mine = at(QStringLiteral("mine"));
    QVERIFY(SavedGame(mine + QStringLiteral("/e"), {.name = "Emry"}).written);
    QVERIFY(SavedGame(mine + QStringLiteral("/e/old/f"), {.name = "Fenn"}).written);
    const QString gone = at(QStringLiteral("gone"));
    // mine holds a game, and so does the folder old inside it. gone does not exist.
    choose({mine, gone});

    const Result places = run({QStringLiteral("places"), QStringLiteral("--json")});
    QCOMPARE(places.err, QString());
    QCOMPARE(places.code, 0);
    QStringList got;
    for (const QJsonValue &value : QJsonDocument::fromJson(places.out.toUtf8()).array())
        got << QStringLiteral("%1 | %2 | %3 | %4")
                   .arg(value[QStringLiteral("kind")].toString(), value[QStringLiteral("description")].toString(),
                        value[QStringLiteral("folder")].toString())
                   .arg(value[QStringLiteral("savedGames")].toInt());
    // The nested game gives its own place, mine/e/old, and each place counts only the game
    // directly under it. The missing folder is still listed, with 0 games.
    QCOMPARE(got, (QStringList{QStringLiteral("chosen | Chosen folder | %1 | 1").arg(mine),
                               QStringLiteral("chosen | Chosen folder | %1 | 1").arg(mine + QStringLiteral("/e/old")),
                               QStringLiteral("chosen | Chosen folder | %1 | 0").arg(gone)}));

    const Result list = run({QStringLiteral("list")});
    QCOMPARE(list.err, QString());
    QCOMPARE(list.code, 0);
    // SkipEmptyParts drops the empty part after the last newline, leaving the header and two
    // games.
    const QStringList lines = list.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // The folder column is as wide as mine + "/e/old/f". "/e" is 6 characters shorter; those 6
    // plus the two-space separator make the 8 spaces before "Emry".
    QVERIFY2(lines[1].startsWith(mine + QStringLiteral("/e        Emry ")), qPrintable(list.out));
    QVERIFY2(lines[2].startsWith(mine + QStringLiteral("/e/old/f  Fenn ")), qPrintable(list.out));
    // In JSON each at its own place, relative to it.
    const QJsonArray games =
        QJsonDocument::fromJson(run({QStringLiteral("list"), QStringLiteral("--json")}).out.toUtf8())
            .object()[QStringLiteral("savedGames")]
            .toArray();
    QCOMPARE(games.size(), 2);
    // Fenn is reported relative to its own place, mine/e/old, with folder "f".
    QCOMPARE(games[1][QStringLiteral("place")].toString(), mine + QStringLiteral("/e/old"));
    QCOMPARE(games[1][QStringLiteral("folder")].toString(), QStringLiteral("f"));
}

void TestKarvathSavePlaces::saysSoWhenThereAreNone()
{
    // An empty home; a saved game in a media root's own top is no Steam
    // library, so no place either.
    QVERIFY(SavedGame(at(QStringLiteral("media/stick/e"))).written);
    const Result text = run({QStringLiteral("places")});
    // Finding nothing is not a failure: exit code 0, empty output, and a message only on standard
    // error.
    QCOMPARE(text.code, 0);
    QCOMPARE(text.out, QString());
    QCOMPARE(text.err, QStringLiteral("karvath-save: No place that holds saved games was found.\n"));
    const Result json = run({QStringLiteral("places"), QStringLiteral("--json")});
    QCOMPARE(json.code, 0);
    QCOMPARE(json.err, QString());
    QCOMPARE(QJsonDocument::fromJson(json.out.toUtf8()).array(), QJsonArray());
    // Also checked because QJsonDocument::array() returns an empty array for a document that is
    // not an array, so the comparison above alone would pass on unparsable output.
    QVERIFY(QJsonDocument::fromJson(json.out.toUtf8()).isArray());

    const Result list = run({QStringLiteral("list")});
    QCOMPARE(list.code, 0);
    QCOMPARE(list.out, QString());
    QCOMPARE(list.err, QStringLiteral("karvath-save: No saved games were found in the places looked in "
                                      "(see 'karvath-save help places').\n"));
    const Result listJson = run({QStringLiteral("list"), QStringLiteral("--json")});
    QCOMPARE(listJson.code, 0);
    QCOMPARE(listJson.err, QString());
    QCOMPARE(QJsonDocument::fromJson(listJson.out.toUtf8()).object()[QStringLiteral("savedGames")].toArray(), QJsonArray());
}

void TestKarvathSavePlaces::refusesWrongUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("a folder") << QStringList{QStringLiteral(".")}
                              << QStringLiteral("places: no argument is taken; '.' was given");
    // After "--" everything counts as an argument, so "--json" is refused as a given argument and
    // not taken as the option.
    QTest::newRow("after --") << QStringList{QStringLiteral("--"), QStringLiteral("--json")}
                              << QStringLiteral("places: no argument is taken; '--json' was given");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--all")}
                                    << QStringLiteral("places: unknown option '--all'");
}

void TestKarvathSavePlaces::refusesWrongUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Result r = run(QStringList{QStringLiteral("places")} + args);
    // Wrong usage exits with 64, prints nothing on standard output, and repeats the usage line on
    // standard error.
    QCOMPARE(r.code, 64);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, QStringLiteral("karvath-save: %1\nUsage: karvath-save places [--json]\n").arg(message));
}

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestKarvathSavePlaces)
#include "tst_karvathsave_places.moc"
