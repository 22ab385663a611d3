// The places that hold saved games, found without being told: each way the
// game is installed and run gives its places, described and counted; and
// what a prefix, a Steam folder or a media mount may hold to mislead the
// search (links out, loops, odd or damaged lists of libraries, a library
// unplugged) gives a note or nothing, never a place outside or a hang.
#include "filekinds.h"
#include "testsupport.h"

#include "savegame/savedgameplaces.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using fixture::SavedGame;
using savegame::SavedGamePlace;

namespace {

// How a fake home (and media root) is laid out.
enum class Layout {
    NativeSteam,       // a game folder and a Proton prefix; ~/.steam/steam links to it
    FlatpakSteam,      // its second library on removable media
    Wine,              // ~/.wine and a wineprefixes one
    Lutris,            // a prefix in ~/Games, and one its game file names elsewhere
    Bottles,           // native and Flatpak
    Heroic,            // Prefixes/default/<game>
    HomeFolders,       // ~/Documents/My Games and ~/Saved Games
    // Bad input: each beside a sound Wine prefix, which must still be found.
    DriveLinks,        // dosdevices/z: to "/", c: to drive_c, com1 to a device
    DocumentsToHome,   // a user's Documents and Desktop link to the home
    ProgramFilesOut,   // Program Files links outside the home
    Loops,             // a folder linked to its parent, two links to each other
    // The list stops partway, after an unterminated path.
    VdfMalformed,
    // The list is over 100 KiB and names a library outside only after its padding.
    VdfHuge,
    // The list is a FIFO, when this machine can make one.
    VdfFifo,
    VdfLinkOut,        // the list is a link to one outside, naming a library there
    LibraryMissing,    // the list names a library on media not plugged in
    Unreadable,        // a prefix's Program Files may not be read
};

// Holds the paths of one fake machine. base is canonical so that replacing it with @ in the
// folders found works even when the temporary folder is reached through a link.
struct Fake {
    QString base;  // the temporary folder, real path
    QString home() const { return base + QStringLiteral("/home"); }
    QString media() const { return base + QStringLiteral("/media"); }
    QString h(const QString &relative) const { return home() + QLatin1Char('/') + relative; }

    // True when fixture::SavedGame reports it wrote a saved game in that folder.
    bool game(const QString &folder) const { return SavedGame(folder).written; }
    // Writes <steam>/steamapps/libraryfolders.vdf with one numbered block per library, each giving
    // its path and an apps block naming app 4711, the id the Proton prefix below uses. The // line
    // puts a comment into every list written here.
    bool vdf(const QString &steam, const QStringList &libraries) const
    {
        QByteArray text = "\"libraryfolders\"\n{\n\t// every library\n";
        for (int i = 0; i < libraries.size(); ++i)
            text += "\t\"" + QByteArray::number(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + QFile::encodeName(libraries.at(i))
                    + "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"4711\"\t\t\"123\"\n\t\t}\n\t}\n";
        text += "}\n";
        return put(steam + QStringLiteral("/steamapps/libraryfolders.vdf"), text);
    }
    // Makes the parent folders first, so a path of any depth can be written.
    bool put(const QString &path, const QByteArray &bytes) const
    {
        return QDir().mkpath(QFileInfo(path).path()) && fixture::write(path, bytes);
    }
    // Makes the link's parent folder first. The target is stored as given, so a relative target
    // resolves from the link's folder.
    bool link(const QString &target, const QString &at) const
    {
        return QDir().mkpath(QFileInfo(at).path()) && QFile::link(target, at);
    }
};

// Lays `layout` out; `skip` says why this machine cannot.
bool build(Layout layout, const Fake &f, QString *skip)
{
    const QString steam = f.h(QStringLiteral(".local/share/Steam"));
    const QString wine = f.h(QStringLiteral(".wine/drive_c"));
    const QString outside = f.base + QStringLiteral("/outside");
    // Every layout gets a saved game outside the home and one in the home's own Karvath folder.
    // findsEachPlace asserts neither is ever reported.
    bool ok = QDir().mkpath(f.media()) && f.game(outside + QStringLiteral("/saves/o1"))
              && f.game(f.h(QStringLiteral("Karvath/saves/h1")));
    // Relies on enum order: every layout from DriveLinks on gets the sound Wine prefix that kWine
    // describes, so a new bad-input layout must be declared after DriveLinks.
    if (layout >= Layout::DriveLinks)
        ok = ok && f.game(wine + QStringLiteral("/Program Files (x86)/Karvath/saves/w1"));
    // Game 4711's prefix, matching the app id written by vdf.
    const QString proton = steam + QStringLiteral("/steamapps/compatdata/4711/pfx/drive_c");
    switch (layout) {
    case Layout::NativeSteam:
        // Two saved games in one Proton folder make its count 2. .steam/steam links back to the
        // library, and the expected rows list it once, so that second way in must not add places.
        return ok && f.vdf(steam, {steam}) && f.game(steam + QStringLiteral("/steamapps/common/Karvath/saves/a"))
               && f.game(proton + QStringLiteral("/users/steamuser/Documents/Karvath/saves/b"))
               && f.game(proton + QStringLiteral("/users/steamuser/Documents/Karvath/saves/c"))
               && f.link(QStringLiteral("../.local/share/Steam"), f.h(QStringLiteral(".steam/steam")));
    // The second library sits under the media root and holds its own libraryfolder.vdf. Its game
    // 99 prefix is expected with a removable-media description.
    case Layout::FlatpakSteam: {
        const QString flatpak = f.h(QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam"));
        const QString sd = f.media() + QStringLiteral("/deck/SD/SteamLibrary");
        return ok && f.vdf(flatpak, {flatpak, sd})
               && f.game(flatpak + QStringLiteral("/steamapps/common/Karvath/saves/a"))
               && f.put(sd + QStringLiteral("/steamapps/libraryfolder.vdf"), "\"libraryfolder\"\n{\n}\n")
               && f.game(sd + QStringLiteral("/steamapps/compatdata/99/pfx/drive_c/Program Files/Karvath/saves/b"));
    }
    // Saves a and b share one folder, counted as 2; the save under drive_c/windows is expected
    // never to be reported.
    case Layout::Wine:
        return ok && f.game(wine + QStringLiteral("/Program Files (x86)/Karvath/saves/a"))
               && f.game(wine + QStringLiteral("/Program Files (x86)/Karvath/saves/b"))
               && f.game(f.h(QStringLiteral(".local/share/wineprefixes/rpg/drive_c/users/me/Saved Games/Karvath/c")))
               && QDir().mkpath(wine + QStringLiteral("/windows/Karvath"))
               && f.game(wine + QStringLiteral("/windows/Karvath/saves/never"));
    // The game file has a top-level prefix and another under game:. The expected rows name only
    // the one under elsewhere/other, described by that folder's name, beside the prefix found in
    // ~/Games.
    case Layout::Lutris:
        return ok && f.game(f.h(QStringLiteral("Games/karvath/drive_c/GOG Games/Karvath/saves/a")))
               && f.put(f.h(QStringLiteral(".config/lutris/games/karvath-1.yml")),
                                 "name: Karvath\nprefix: /not/this\ngame:\n  exe: x.exe\n  prefix: '" + QFile::encodeName(f.base)
                                     + "/elsewhere/other'\nsystem: {}\n")
               && f.game(f.base + QStringLiteral("/elsewhere/other/drive_c/users/me/AppData/Roaming/Karvath/saves/b"));
    // One bottle lies in the native Bottles data folder and one in the Flatpak one; each place is
    // described by its bottle's name.
    case Layout::Bottles:
        return ok && f.game(f.h(QStringLiteral(".local/share/bottles/bottles/Karvath/drive_c/users/me/Documents/Karvath/a")))
               && f.game(f.h(QStringLiteral(".var/app/com.usebottles.bottles/data/bottles/bottles/Other/drive_c/"
                                            "Program Files/Karvath/b")));
    case Layout::Heroic:
        return ok && f.game(f.h(QStringLiteral(
                   "Games/Heroic/Prefixes/default/Karvath/drive_c/users/me/Documents/My Games/Karvath/a")));
    case Layout::HomeFolders:
        return ok && f.game(f.h(QStringLiteral("Documents/My Games/Karvath/a")))
               && f.game(f.h(QStringLiteral("Saved Games/Karvath/b")));
    // z: leads to the root of the whole file system, c: leads back into drive_c, com1 leads to a
    // device, and drive_c/outside leads out of the fake home; only kWine is expected.
    case Layout::DriveLinks:
        return ok && f.link(QStringLiteral("/"), f.h(QStringLiteral(".wine/dosdevices/z:")))
               && f.link(QStringLiteral("../drive_c"), f.h(QStringLiteral(".wine/dosdevices/c:")))
               && f.link(QStringLiteral("/dev/ttyS0"), f.h(QStringLiteral(".wine/dosdevices/com1")))
               && f.link(outside, wine + QStringLiteral("/outside"));
    // Each of these links leads back to the home, which holds the Karvath saves that must not be
    // reported; only kWine is expected.
    case Layout::DocumentsToHome:
        return ok && f.link(f.home(), wine + QStringLiteral("/users/me/Documents"))
               && f.link(f.home(), wine + QStringLiteral("/users/me/Desktop"))
               && f.link(f.home(), wine + QStringLiteral("/users/me/AppData/Roaming"));
    case Layout::ProgramFilesOut:
        return ok && f.link(outside, wine + QStringLiteral("/Program Files"));
    // A link to its parent makes an endless path, a and b point at each other, and loop points at
    // itself. The Steam list names a library that is one side of another a/b pair, so that library
    // gets a "cannot be reached" note beside kWine.
    case Layout::Loops:
        return ok && f.link(QStringLiteral(".."), wine + QStringLiteral("/Program Files (x86)/Karvath/up"))
               && f.link(QStringLiteral("b"), wine + QStringLiteral("/users/me/Documents/a"))
               && f.link(QStringLiteral("a"), wine + QStringLiteral("/users/me/Documents/b"))
               && f.link(QStringLiteral("loop"), f.h(QStringLiteral(".local/share/wineprefixes/loop")))
               && f.vdf(steam, {steam + QStringLiteral("/a")}) && f.link(QStringLiteral("b"), steam + QStringLiteral("/a"))
               && f.link(QStringLiteral("a"), steam + QStringLiteral("/b"));
    // The list is cut off inside the path's quotes. The expected rows still include the Proton
    // prefix in the default library, after the "damaged" note.
    case Layout::VdfMalformed:
        return ok && f.put(steam + QStringLiteral("/steamapps/libraryfolders.vdf"),
                                    "\"libraryfolders\" { \"0\" { \"path\" \"" + QFile::encodeName(outside))
               && f.game(proton + QStringLiteral("/Program Files/Karvath/saves/p"));
    case Layout::VdfHuge: {
        QByteArray text = "\"libraryfolders\"\n{\n";
        // Pads to at least 100 * 1024 bytes before the entry naming the outside library. The
        // expected result is a "too large" note, and the outside save o2 never appears.
        while (text.size() < 100 * 1024)
            text += "\t// padding padding padding padding padding padding padding padding\n";
        text += "\t\"1\" { \"path\" \"" + QFile::encodeName(outside) + "\" }\n}\n";
        return ok && f.put(steam + QStringLiteral("/steamapps/libraryfolders.vdf"), text)
               && f.game(outside + QStringLiteral("/steamapps/common/Karvath/saves/o2"));
    }
    // filekinds::make gives a reason when it cannot make the FIFO. Returning true lets the test
    // skip with that reason instead of failing.
    case Layout::VdfFifo:
        if (!ok || !QDir().mkpath(steam + QStringLiteral("/steamapps")))
            return false;
        *skip = filekinds::make(filekinds::Fifo, steam + QStringLiteral("/steamapps/libraryfolders.vdf"));
        return true;
    // The Steam list is a link to a list outside the home that names an outside library. It is
    // expected to be refused as not a regular file, so o2 stays unseen.
    case Layout::VdfLinkOut:
        return ok && f.vdf(outside, {outside}) && f.game(outside + QStringLiteral("/steamapps/common/Karvath/saves/o2"))
               && f.link(outside + QStringLiteral("/steamapps/libraryfolders.vdf"),
                         steam + QStringLiteral("/steamapps/libraryfolders.vdf"));
    // The second library's folder under the media root is never created.
    case Layout::LibraryMissing:
        return ok && f.vdf(steam, {steam, f.media() + QStringLiteral("/deck/GONE/SteamLibrary")});
    case Layout::Unreadable:
        // Permissions do not stop the superuser, so the denied case cannot be shown and the test
        // is skipped.
        if (::geteuid() == 0) {
            *skip = QStringLiteral("root reads every folder");
            return true;
        }
        // Every permission is taken from Program Files; findsEachPlace gives them back so that the
        // temporary folder can be removed.
        return ok && f.game(f.h(QStringLiteral(".local/share/wineprefixes/locked/drive_c/Program Files/Karvath/x")))
               && QFile::setPermissions(f.h(QStringLiteral(".local/share/wineprefixes/locked/drive_c/Program Files")),
                                        QFile::Permissions());
    }
    // Reached by no listed layout; false would fail the QVERIFY in the caller.
    return false;
}

// A place as the table states it: "description | folder | saved games",
// then " | " and a word of its note when it has one; the temporary folder
// is "@" in both paths.
QString line(const SavedGamePlace &p, const QString &base)
{
    // The first arg fills %1 and %2 with the description and folder, and the second fills %3 with
    // the count. The note is left out of the line and checked separately.
    QString text = QStringLiteral("%1 | %2 | %3").arg(p.description, p.folder).arg(p.savedGames);
    return text.replace(base, QStringLiteral("@"));
}

// Every entry under `folder`, links not followed, with its size, time and
// permissions: to see that nothing was written.
QStringList snapshot(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // A link's size is recorded as -1, so only the link itself is compared, never what it
        // points to.
        const QFileInfo info(it.next());
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(info.filePath())
                   .arg(info.isSymLink() ? -1 : info.size())
                   .arg(info.lastModified().toMSecsSinceEpoch())
                   .arg(int(info.permissions()));
    }
    // Sorted so that the order of iteration cannot make two equal trees differ.
    out.sort();
    return out;
}

// The place every bad-input layout must still report: the sound prefix with its single save, w1.
const QString kWine = QStringLiteral("Wine prefix in ~/.wine | @/home/.wine/drive_c/Program Files (x86)/Karvath/saves | 1");

} // namespace

// Lets Layout be a QTest data column.
Q_DECLARE_METATYPE(Layout)

class TestSavedGamePlaces : public QObject
{
    Q_OBJECT

private slots:
    void findsEachPlace_data();
    void findsEachPlace();
    void stopsWhenCancelled();
};

void TestSavedGamePlaces::findsEachPlace_data()
{
    QTest::addColumn<Layout>("layout");
    // The places found, in order; a note is checked for the words after a
    // second " | ".
    QTest::addColumn<QStringList>("places");

    const QString steamLib = QStringLiteral("library in ~/.local/share/Steam");
    QTest::newRow("native Steam")
        << Layout::NativeSteam
        << QStringList{
               QStringLiteral("Steam, game folder Karvath, %1 | @/home/.local/share/Steam/steamapps/common/Karvath/saves | 1")
                   .arg(steamLib),
               QStringLiteral("Steam, Proton prefix of game 4711, %1 | @/home/.local/share/Steam/steamapps/compatdata/4711/"
                              "pfx/drive_c/users/steamuser/Documents/Karvath/saves | 2")
                   .arg(steamLib)};
    QTest::newRow("Flatpak Steam, library on removable media")
        << Layout::FlatpakSteam
        << QStringList{
               QStringLiteral("Steam (Flatpak), game folder Karvath, library in ~/.var/app/com.valvesoftware.Steam/.local/"
                              "share/Steam | @/home/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/common/"
                              "Karvath/saves | 1"),
               QStringLiteral("Steam (Flatpak), Proton prefix of game 99, library on removable media "
                              "@/media/deck/SD/SteamLibrary | @/media/deck/SD/SteamLibrary/steamapps/compatdata/99/pfx/"
                              "drive_c/Program Files/Karvath/saves | 1")};
    QTest::newRow("Wine, its windows folder left alone")
        << Layout::Wine
        << QStringList{QStringLiteral("Wine prefix in ~/.wine | @/home/.wine/drive_c/Program Files (x86)/Karvath/saves | 2"),
                       QStringLiteral("Wine prefix in ~/.local/share/wineprefixes/rpg | @/home/.local/share/wineprefixes/rpg/"
                                      "drive_c/users/me/Saved Games/Karvath | 1")};
    QTest::newRow("Lutris")
        << Layout::Lutris
        << QStringList{QStringLiteral("Lutris: other | @/elsewhere/other/drive_c/users/me/AppData/Roaming/Karvath/saves | 1"),
                       QStringLiteral("Lutris: karvath | @/home/Games/karvath/drive_c/GOG Games/Karvath/saves | 1")};
    QTest::newRow("Bottles")
        << Layout::Bottles
        << QStringList{QStringLiteral("Bottles: Karvath | @/home/.local/share/bottles/bottles/Karvath/drive_c/users/me/"
                                      "Documents/Karvath | 1"),
                       QStringLiteral("Bottles: Other | @/home/.var/app/com.usebottles.bottles/data/bottles/bottles/Other/"
                                      "drive_c/Program Files/Karvath | 1")};
    QTest::newRow("Heroic")
        << Layout::Heroic
        << QStringList{QStringLiteral("Heroic: Karvath | @/home/Games/Heroic/Prefixes/default/Karvath/drive_c/users/me/"
                                      "Documents/My Games/Karvath | 1")};
    QTest::newRow("home folders")
        << Layout::HomeFolders
        << QStringList{QStringLiteral("In your home: ~/Documents/My Games | @/home/Documents/My Games/Karvath | 1"),
                       QStringLiteral("In your home: ~/Saved Games | @/home/Saved Games/Karvath | 1")};

    QTest::newRow("drive links: z: to /, c:, com1") << Layout::DriveLinks << QStringList{kWine};
    QTest::newRow("Documents, Desktop, Roaming link to the home") << Layout::DocumentsToHome << QStringList{kWine};
    QTest::newRow("Program Files links out") << Layout::ProgramFilesOut << QStringList{kWine};
    QTest::newRow("link loops") << Layout::Loops
                                << QStringList{QStringLiteral("Steam | @/home/.local/share/Steam/a | 0 | cannot be reached"),
                                               kWine};
    QTest::newRow("damaged list of libraries")
        << Layout::VdfMalformed
        << QStringList{QStringLiteral("Steam | @/home/.local/share/Steam | 0 | damaged"),
                       QStringLiteral("Steam, Proton prefix of game 4711, %1 | @/home/.local/share/Steam/steamapps/"
                                      "compatdata/4711/pfx/drive_c/Program Files/Karvath/saves | 1")
                           .arg(steamLib),
                       kWine};
    QTest::newRow("huge list of libraries")
        << Layout::VdfHuge << QStringList{QStringLiteral("Steam | @/home/.local/share/Steam | 0 | too large"), kWine};
    QTest::newRow("list of libraries is a FIFO")
        << Layout::VdfFifo << QStringList{QStringLiteral("Steam | @/home/.local/share/Steam | 0 | not a regular file"), kWine};
    QTest::newRow("list of libraries links out")
        << Layout::VdfLinkOut
        << QStringList{QStringLiteral("Steam | @/home/.local/share/Steam | 0 | not a regular file"), kWine};
    QTest::newRow("library unplugged")
        << Layout::LibraryMissing
        << QStringList{QStringLiteral("Steam | @/media/deck/GONE/SteamLibrary | 0 | cannot be reached"), kWine};
    QTest::newRow("unreadable Program Files")
        << Layout::Unreadable
        << QStringList{kWine, QStringLiteral("Wine prefix in ~/.local/share/wineprefixes/locked | "
                                             "@/home/.local/share/wineprefixes/locked/drive_c/Program Files | 0 | denied")};
}

void TestSavedGamePlaces::findsEachPlace()
{
    QFETCH(Layout, layout);
    QFETCH(QStringList, places);
    QTemporaryDir tmp;
    // Canonical, so that the folders found, which are compared with base replaced by @, share its
    // spelling.
    const Fake f{QFileInfo(tmp.path()).canonicalFilePath()};
    QString skip;
    QVERIFY(build(layout, f, &skip));
    // Registered before any skip or failing check, so the locked Program Files is made readable
    // again and QTemporaryDir can remove it. For other layouts the path does not exist and the
    // call changes nothing.
    const auto readable = qScopeGuard([&] {
        QFile::setPermissions(f.h(QStringLiteral(".local/share/wineprefixes/locked/drive_c/Program Files")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    // Taken before the search, so the comparison afterwards shows that nothing was created,
    // changed or re-permitted.
    const QStringList before = snapshot(f.base);

    QList<SavedGamePlace> found;
    // No chosen places are given, so everything reported comes from searching the home and the
    // media root.
    savegame::findSavedGamePlaces({.home = f.home(), .media = {f.media()}, .chosen = {}},
                                  [&found](const SavedGamePlace &place) { found.append(place); });

    QStringList got, expected;
    for (qsizetype i = 0; i < found.size(); ++i) {
        got << line(found.at(i), f.base);
        // places.value(i) is empty past the expected count, so an extra place must have no note
        // there. The count itself is caught by the QCOMPARE below.
        const QStringList want = places.value(i).split(QStringLiteral(" | "));
        // The note's words are looked for in it; no note is due otherwise.
        const QString word = want.value(3);
        QVERIFY2(word.isEmpty() ? found.at(i).note.isEmpty() : found.at(i).note.contains(word),
                 qPrintable(found.at(i).note));
    }
    // Only the first three fields are compared here; the note word was checked in the loop above.
    for (const QString &place : std::as_const(places))
        expected << place.section(QStringLiteral(" | "), 0, 2);
    QCOMPARE(got, expected);
    // Nothing outside (the saved games in @/outside and in the home's own
    // Karvath folder), and nothing written.
    for (const SavedGamePlace &place : std::as_const(found))
        QVERIFY2(!place.folder.startsWith(f.base + QStringLiteral("/outside")) && !place.folder.startsWith(f.h("Karvath")),
                 qPrintable(place.folder));
    // Every entry's size, time and permissions must match the snapshot taken before the search.
    QCOMPARE(snapshot(f.base), before);
}

void TestSavedGamePlaces::stopsWhenCancelled()
{
    QTemporaryDir tmp;
    const Fake f{QFileInfo(tmp.path()).canonicalFilePath()};
    QString skip;
    // Bottles gives two places and the added Saved Games save a third, so stopping after the first
    // one is visible.
    QVERIFY(build(Layout::Bottles, f, &skip));
    QVERIFY(f.game(f.h(QStringLiteral("Saved Games/Karvath/b"))));

    // The callback raises the flag at the first place. A count of exactly one means the search
    // checks the flag before reporting again.
    std::atomic_bool cancel = false;
    int places = 0;
    savegame::findSavedGamePlaces({.home = f.home(), .media = {f.media()}, .chosen = {}}, [&](const SavedGamePlace &) {
        ++places;
        cancel = true;
    }, &cancel);
    QCOMPARE(places, 1);
}

QTEST_GUILESS_MAIN(TestSavedGamePlaces)
#include "tst_savedgameplaces.moc"
