// The search for the places that hold saved games (findSavedGamePlaces), on
// a warm cache, in a fake home laid out as a player's:
// - five Wine prefixes (~/.wine and four in ~/.local/share/wineprefixes),
//   each a drive_c of 20,000 empty files in the usual layout: most in
//   windows/ (system32, syswow64, winsxs and friends), Program Files and
//   Program Files (x86) with their usual folders and a game, users/<name>
//   with Documents and AppData (Desktop and the like linked to the home's
//   folders, as Wine makes them), ProgramData; beside drive_c the registry
//   files and dosdevices/ with c: -> ../drive_c and z: -> /;
// - native Steam in ~/.local/share/Steam (~/.steam/steam and ~/.steam/root
//   link to it) with two libraries, itself and one on removable media under
//   a fake media root, and Flatpak Steam with its own library: game folders
//   in steamapps/common (Proton and the runtime among them) and 50 Proton
//   prefixes in steamapps/compatdata (30, 10 and 10), each a small drive_c;
// - Lutris (two game files naming prefixes in ~/Games) and Bottles (two
//   bottles);
// - 12 saved games (the test kit's usual one) in 11 places spread among
//   them, and two more that must not be found: one in a prefix's windows
//   folder and one outside the home, reachable only through z:.
//
// Before timing, one run must give exactly those 11 places with their 12
// saved games, no note and no place outside the home and the media root;
// else it exits 2. Then, over the rounds:
// - the time until the search returns, every place handed over (target:
//   at most 1 s, median), and until the first place is handed over (at
//   most 200 ms, median);
// - the bytes read beside the saved games' own: the growth of /proc/self/io's
//   rchar over a round (every byte read(2), pread(2), readv(2) and the like
//   returned to the process; a folder's listing is not counted), less what
//   reading /proc/self/io itself adds, less the bytes the saved games
//   themselves cost, as the scanner's own counter
//   (SavedGameScan::bytesRead()) gives them for a scan of each saved game's
//   folder alone. Target: at most 64 KiB in the worst round;
// - the peak resident memory (ru_maxrss) of a process of its own that runs
//   one search, with 10 of the Proton prefixes (the other 40 moved out of
//   the libraries) and with all 50, five times each, alternately: the median
//   with 50 must be at most 2 MiB above the median with 10.
// The files are empty: the search reads names and kinds, never those
// files' bytes. Exits 1 when a target is missed.
//
//   bench_places [folder] [rounds]     (folder: where the home goes, default the current one)
#include "savegame/savedgameplaces.h"
#include "savegame/savedgamescan.h"

#include "framework/sysio.h"

#include "benchsupport.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using savegame::SavedGamePlace;

constexpr int kWinePrefixes = 5;
constexpr int kFilesPerDrive = 20000;
constexpr int kProtonNative = 30, kProtonFlatpak = 10, kProtonMedia = 10;
// Kept in each library for the memory run with 10 prefixes; those with
// saved games come first in each.
constexpr int kFewNative = 4, kFewFlatpak = 3, kFewMedia = 3;
constexpr int kSavedGames = 12;
constexpr double kTargetAllSeconds = 1.0;
constexpr double kTargetFirstSeconds = 0.2;
constexpr qint64 kTargetBytes = 64 * 1024;
constexpr double kMemoryGrowthMiB = 2;
constexpr int kMemoryRuns = 5;

// Lays out files and folders, remembering the saved games made and the
// place (the folder above each) the search should give for it.
class Tree
{
public:
    bool ok = true;
    qint64 files = 0;
    QStringList games;           // every saved game that must be found
    QMap<QString, int> places;   // the folder above each, and how many it holds
    QStringList decoys;          // saved games that must not be found

    void dir(const QString &path)
    {
        if (ok && !QDir().mkpath(path))
            fail("mkdir", path);
    }
    // `count` empty files named <stem><number>.<ext> in `folder`.
    void emptyFiles(const QString &folder, int count, const char *stem, const char *ext)
    {
        dir(folder);
        const QByteArray base = QFile::encodeName(folder);
        for (int i = 0; ok && i < count; ++i) {
            char name[96];
            std::snprintf(name, sizeof name, "/%s%05d.%s", stem, i, ext);
            const QByteArray path = base + name;
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0) {
                fail("open", QFile::decodeName(path));
                return;
            }
            ::close(fd);
            ++files;
        }
    }
    void text(const QString &path, const QByteArray &bytes)
    {
        dir(QFileInfo(path).path());
        if (ok && !fixture::write(path, bytes))
            fail("write", path);
    }
    void link(const QString &target, const QString &at)
    {
        dir(QFileInfo(at).path());
        if (ok && !QFile::link(target, at))
            fail("symlink", at);
    }
    void game(const QString &folder)
    {
        if (ok && !fixture::SavedGame(folder).written)
            fail("saved game", folder);
        games << folder;
        ++places[QFileInfo(folder).path()];
    }
    void decoy(const QString &folder)
    {
        if (ok && !fixture::SavedGame(folder).written)
            fail("saved game", folder);
        decoys << folder;
    }

private:
    void fail(const char *what, const QString &path)
    {
        std::fprintf(stderr, "cannot make %s: %s (%s)\n", qPrintable(path), what, std::strerror(errno));
        ok = false;
    }
};

// A Wine prefix at `prefix` whose drive_c holds kFilesPerDrive files, the
// game `game` in Program Files (x86) among them; its users' shell folders
// link to the home's. The saved games are made by the caller.
void winePrefix(Tree &t, const QString &home, const QString &prefix, const QString &user, const QString &game)
{
    const qint64 before = t.files;
    const QString c = prefix + QStringLiteral("/drive_c");
    const QString win = c + QStringLiteral("/windows");
    t.text(prefix + QStringLiteral("/system.reg"), "WINE REGISTRY Version 2\n");
    t.text(prefix + QStringLiteral("/user.reg"), "WINE REGISTRY Version 2\n");
    t.text(prefix + QStringLiteral("/userdef.reg"), "WINE REGISTRY Version 2\n");
    t.text(prefix + QStringLiteral("/.update-timestamp"), "1700000000\n");
    t.link(QStringLiteral("../drive_c"), prefix + QStringLiteral("/dosdevices/c:"));
    t.link(QStringLiteral("/"), prefix + QStringLiteral("/dosdevices/z:"));

    // Everything but system32, which takes the rest.
    t.emptyFiles(win, 30, "win", "exe");
    t.emptyFiles(win + QStringLiteral("/syswow64"), 5000, "lib", "dll");
    t.emptyFiles(win + QStringLiteral("/system32/drivers"), 300, "drv", "sys");
    t.emptyFiles(win + QStringLiteral("/system32/wbem"), 200, "wbem", "dll");
    t.emptyFiles(win + QStringLiteral("/Fonts"), 150, "font", "ttf");
    t.emptyFiles(win + QStringLiteral("/inf"), 250, "inf", "inf");
    t.emptyFiles(win + QStringLiteral("/help"), 20, "help", "hlp");
    t.emptyFiles(win + QStringLiteral("/logs"), 3, "log", "txt");
    t.dir(win + QStringLiteral("/temp"));
    for (int i = 0; i < 200; ++i)
        t.emptyFiles(win + QStringLiteral("/winsxs/x86_microsoft.windows.component%1_6595b64144ccf1df").arg(i), 10,
                     "part", "dll");
    t.emptyFiles(win + QStringLiteral("/Microsoft.NET/Framework/v4.0.30319"), 400, "net", "dll");
    t.emptyFiles(win + QStringLiteral("/Microsoft.NET/Framework64/v4.0.30319"), 400, "net", "dll");
    for (const QString &programs : {QStringLiteral("/Program Files"), QStringLiteral("/Program Files (x86)")}) {
        t.emptyFiles(c + programs + QStringLiteral("/Common Files/System/ADO"), 20, "ado", "dll");
        t.emptyFiles(c + programs + QStringLiteral("/Common Files/Microsoft Shared/TextConv"), 10, "conv", "dll");
        t.emptyFiles(c + programs + QStringLiteral("/Internet Explorer"), 5, "ie", "exe");
        t.emptyFiles(c + programs + QStringLiteral("/Windows Media Player"), 5, "wmp", "exe");
        t.emptyFiles(c + programs + QStringLiteral("/Windows NT/Accessories"), 3, "acc", "exe");
    }
    const QString gameDir = c + QStringLiteral("/Program Files (x86)/") + game;
    t.emptyFiles(gameDir, 20, "game", "dll");
    t.emptyFiles(gameDir + QStringLiteral("/data/maps"), 60, "map", "pak");
    t.emptyFiles(gameDir + QStringLiteral("/data/sounds/voices"), 80, "voice", "ogg");
    t.emptyFiles(gameDir + QStringLiteral("/data/textures"), 60, "tex", "dds");
    t.emptyFiles(c + QStringLiteral("/ProgramData/Microsoft/Windows/Start Menu/Programs"), 10, "link", "lnk");
    const QString users = c + QStringLiteral("/users");
    t.dir(users + QStringLiteral("/Public/Documents"));
    t.dir(users + QStringLiteral("/Public/Desktop"));
    const QString me = users + QLatin1Char('/') + user;
    t.emptyFiles(me + QStringLiteral("/Documents"), 3, "doc", "txt");
    t.emptyFiles(me + QStringLiteral("/AppData/Local/Microsoft/Windows/INetCache"), 20, "cache", "dat");
    t.emptyFiles(me + QStringLiteral("/AppData/Roaming/Microsoft/Windows/Recent"), 10, "recent", "lnk");
    t.dir(me + QStringLiteral("/AppData/LocalLow"));
    t.emptyFiles(me + QStringLiteral("/Temp"), 5, "tmp", "tmp");
    for (const char *shell : {"Desktop", "Downloads", "Music", "Pictures", "Videos"})
        t.link(home + QLatin1Char('/') + QLatin1String(shell), me + QLatin1Char('/') + QLatin1String(shell));
    t.emptyFiles(win + QStringLiteral("/system32"), int(kFilesPerDrive - (t.files - before)), "sys", "dll");
}

// A Proton prefix: compatdata/<id> with a small drive_c.
QString protonPrefix(Tree &t, const QString &compatdata, int id)
{
    const QString top = compatdata + QLatin1Char('/') + QString::number(id);
    const QString pfx = top + QStringLiteral("/pfx");
    const QString c = pfx + QStringLiteral("/drive_c");
    t.text(top + QStringLiteral("/version"), "8.0-5\n");
    t.text(top + QStringLiteral("/pfx.lock"), "");
    t.text(pfx + QStringLiteral("/system.reg"), "WINE REGISTRY Version 2\n");
    t.text(pfx + QStringLiteral("/user.reg"), "WINE REGISTRY Version 2\n");
    t.link(QStringLiteral("../drive_c"), pfx + QStringLiteral("/dosdevices/c:"));
    t.link(QStringLiteral("/"), pfx + QStringLiteral("/dosdevices/z:"));
    t.emptyFiles(c + QStringLiteral("/windows/system32"), 100, "sys", "dll");
    t.emptyFiles(c + QStringLiteral("/windows/syswow64"), 60, "lib", "dll");
    t.emptyFiles(c + QStringLiteral("/Program Files/Common Files/System"), 5, "sys", "dll");
    t.emptyFiles(c + QStringLiteral("/Program Files (x86)/Common Files/System"), 5, "sys", "dll");
    t.dir(c + QStringLiteral("/ProgramData"));
    t.dir(c + QStringLiteral("/users/Public/Documents"));
    const QString me = c + QStringLiteral("/users/steamuser");
    t.dir(me + QStringLiteral("/Documents"));
    t.emptyFiles(me + QStringLiteral("/AppData/Local/Microsoft/Windows"), 3, "cache", "dat");
    t.dir(me + QStringLiteral("/AppData/Roaming/Microsoft"));
    t.dir(me + QStringLiteral("/Saved Games"));
    return c;
}

// A library's list of libraries, as Steam writes it, naming `libraries`.
QByteArray libraryFolders(const QStringList &libraries, const QList<int> &apps)
{
    QByteArray text = "\"libraryfolders\"\n{\n";
    for (int i = 0; i < libraries.size(); ++i) {
        text += "\t\"" + QByteArray::number(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + QFile::encodeName(libraries.at(i))
                + "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"48129637219876" + QByteArray::number(i)
                + "\"\n\t\t\"totalsize\"\t\t\"0\"\n\t\t\"update_clean_bytes_tally\"\t\t\"0\"\n"
                  "\t\t\"time_last_update_corruption\"\t\t\"0\"\n\t\t\"apps\"\n\t\t{\n";
        if (i == 0)
            for (int app : apps)
                text += "\t\t\t\"" + QByteArray::number(app) + "\"\t\t\"1234567890\"\n";
        text += "\t\t}\n\t}\n";
    }
    return text + "}\n";
}

// A Steam library at `lib` with game folders in steamapps/common and
// `prefixes` Proton prefixes; the ids of those prefixes.
QList<int> steamLibrary(Tree &t, const QString &lib, const QStringList &gamesThere, int prefixes, int firstId)
{
    const QString apps = lib + QStringLiteral("/steamapps");
    t.text(apps + QStringLiteral("/libraryfolder.vdf"), "\"libraryfolder\"\n{\n\t\"contentid\"\t\t\"1\"\n}\n");
    for (const QString &game : gamesThere) {
        const QString dir = apps + QStringLiteral("/common/") + game;
        t.emptyFiles(dir, 25, "bin", "so");
        t.emptyFiles(dir + QStringLiteral("/data/levels"), 80, "level", "pak");
        t.emptyFiles(dir + QStringLiteral("/data/audio/music"), 40, "track", "ogg");
    }
    // What Steam keeps beside the games: its compatibility tools and runtime.
    const QString proton = apps + QStringLiteral("/common/Proton 8.0/files");
    t.emptyFiles(proton + QStringLiteral("/bin"), 30, "tool", "bin");
    t.emptyFiles(proton + QStringLiteral("/lib/wine/x86_64-windows"), 300, "lib", "dll");
    t.emptyFiles(proton + QStringLiteral("/lib/wine/i386-windows"), 300, "lib", "dll");
    t.emptyFiles(apps + QStringLiteral("/common/SteamLinuxRuntime_sniper/sniper_platform/files/lib"), 200, "lib", "so");
    QList<int> ids;
    for (int i = 0; i < prefixes; ++i) {
        const int id = firstId + i * 1130;
        ids << id;
        protonPrefix(t, apps + QStringLiteral("/compatdata"), id);
        t.text(apps + QStringLiteral("/appmanifest_%1.acf").arg(id), "\"AppState\"\n{\n}\n");
        t.emptyFiles(apps + QStringLiteral("/shadercache/%1/fozpipelinesv6").arg(id), 2, "cache", "foz");
    }
    return ids;
}

// A small prefix for Lutris or Bottles.
QString smallPrefix(Tree &t, const QString &prefix, const QString &user)
{
    const QString c = prefix + QStringLiteral("/drive_c");
    t.text(prefix + QStringLiteral("/system.reg"), "WINE REGISTRY Version 2\n");
    t.link(QStringLiteral("../drive_c"), prefix + QStringLiteral("/dosdevices/c:"));
    t.link(QStringLiteral("/"), prefix + QStringLiteral("/dosdevices/z:"));
    t.emptyFiles(c + QStringLiteral("/windows/system32"), 300, "sys", "dll");
    t.emptyFiles(c + QStringLiteral("/Program Files/Common Files/System"), 5, "sys", "dll");
    t.dir(c + QStringLiteral("/users/") + user + QStringLiteral("/Documents"));
    t.dir(c + QStringLiteral("/users/") + user + QStringLiteral("/AppData/Roaming"));
    return c;
}

struct Layout {
    QString base, home, media, aside;
    // compatdata folders of the prefixes the memory run with 10 moves aside.
    QStringList spare;
};

bool makeHome(Tree &t, Layout &l)
{
    const QString home = l.home;
    for (const char *folder : {"Desktop", "Documents", "Downloads", "Music", "Pictures", "Videos"})
        t.dir(home + QLatin1Char('/') + QLatin1String(folder));
    t.emptyFiles(home + QStringLiteral("/Documents"), 40, "letter", "odt");

    // Wine.
    const QStringList wineNames = {QStringLiteral(".wine"), QStringLiteral(".local/share/wineprefixes/rpg"),
                                   QStringLiteral(".local/share/wineprefixes/office"),
                                   QStringLiteral(".local/share/wineprefixes/games32"),
                                   QStringLiteral(".local/share/wineprefixes/old")};
    const QStringList wineGames = {QStringLiteral("Karvath"), QStringLiteral("Old Kingdoms"),
                                   QStringLiteral("Office Tools"), QStringLiteral("Star Trader"),
                                   QStringLiteral("Maze Runner")};
    for (int i = 0; i < kWinePrefixes; ++i)
        winePrefix(t, home, home + QLatin1Char('/') + wineNames.at(i), QStringLiteral("me"), wineGames.at(i));
    const QString dotWine = home + QStringLiteral("/.wine/drive_c");
    t.game(dotWine + QStringLiteral("/Program Files (x86)/Karvath/saves/slot1"));
    t.game(dotWine + QStringLiteral("/Program Files (x86)/Karvath/saves/slot2"));
    t.game(home + QStringLiteral("/.local/share/wineprefixes/rpg/drive_c/users/me/Documents/My Games/Karvath/slot1"));
    t.game(home + QStringLiteral("/.local/share/wineprefixes/games32/drive_c/users/me/AppData/Roaming/Karvath/slot1"));
    t.decoy(dotWine + QStringLiteral("/windows/Karvath/saves/never"));
    t.decoy(l.base + QStringLiteral("/outside/Karvath/saves/out"));

    // Steam, native, with a second library on removable media.
    const QString native = home + QStringLiteral("/.local/share/Steam");
    const QString sd = l.media + QStringLiteral("/deck/SD/SteamLibrary");
    t.link(QStringLiteral("../.local/share/Steam"), home + QStringLiteral("/.steam/steam"));
    t.link(QStringLiteral("../.local/share/Steam"), home + QStringLiteral("/.steam/root"));
    t.emptyFiles(native + QStringLiteral("/ubuntu12_32"), 200, "steam", "so");
    t.emptyFiles(native + QStringLiteral("/config"), 5, "config", "vdf");
    t.emptyFiles(native + QStringLiteral("/logs"), 10, "log", "txt");
    const QList<int> nativeIds = steamLibrary(t, native, {QStringLiteral("Karvath"), QStringLiteral("Deep Rock"),
                                                          QStringLiteral("Hollow Tides")},
                                              kProtonNative, 200000);
    const QList<int> sdIds = steamLibrary(t, sd, {QStringLiteral("Long Road")}, kProtonMedia, 900000);
    t.text(native + QStringLiteral("/steamapps/libraryfolders.vdf"), libraryFolders({native, sd}, nativeIds + sdIds));
    const QString nativeApps = native + QStringLiteral("/steamapps");
    t.game(nativeApps + QStringLiteral("/common/Karvath/saves/slot1"));
    t.game(nativeApps + QStringLiteral("/compatdata/%1/pfx/drive_c/users/steamuser/Documents/My Games/Karvath/slot1")
               .arg(nativeIds.at(0)));
    t.game(nativeApps + QStringLiteral("/compatdata/%1/pfx/drive_c/users/steamuser/AppData/Local/Karvath/slot1")
               .arg(nativeIds.at(1)));
    t.game(sd + QStringLiteral("/steamapps/compatdata/%1/pfx/drive_c/Program Files/Karvath/saves/slot1").arg(sdIds.at(0)));

    // Steam, Flatpak.
    const QString flatpak = home + QStringLiteral("/.var/app/com.valvesoftware.Steam/.local/share/Steam");
    t.emptyFiles(flatpak + QStringLiteral("/ubuntu12_32"), 200, "steam", "so");
    const QList<int> flatpakIds =
        steamLibrary(t, flatpak, {QStringLiteral("Karvath"), QStringLiteral("Sky Harbor")}, kProtonFlatpak, 500000);
    t.text(flatpak + QStringLiteral("/steamapps/libraryfolders.vdf"), libraryFolders({flatpak}, flatpakIds));
    t.game(flatpak + QStringLiteral("/steamapps/common/Karvath/saves/slot1"));
    t.game(flatpak + QStringLiteral("/steamapps/compatdata/%1/pfx/drive_c/users/steamuser/Documents/My Games/Karvath/slot1")
               .arg(flatpakIds.at(0)));

    const auto spare = [&](const QString &lib, const QList<int> &ids, int kept) {
        for (int i = kept; i < ids.size(); ++i)
            l.spare << lib + QStringLiteral("/steamapps/compatdata/") + QString::number(ids.at(i));
    };
    spare(native, nativeIds, kFewNative);
    spare(flatpak, flatpakIds, kFewFlatpak);
    spare(sd, sdIds, kFewMedia);

    // Lutris: a game file per prefix in ~/Games.
    t.text(home + QStringLiteral("/.config/lutris/games/karvath-1700000001.yml"),
           "name: Karvath\ngame_slug: karvath\ngame:\n  exe: drive_c/GOG Games/Karvath/karvath.exe\n"
           "  prefix: ~/Games/karvath\nsystem: {}\nwine:\n  version: lutris-7.2\n");
    t.text(home + QStringLiteral("/.config/lutris/games/chess-1700000002.yml"),
           "name: Chess\ngame_slug: chess\ngame:\n  exe: drive_c/Chess/chess.exe\n  prefix: ~/Games/chess\n"
           "system: {}\n");
    const QString lutrisKarvath = smallPrefix(t, home + QStringLiteral("/Games/karvath"), QStringLiteral("me"));
    t.emptyFiles(lutrisKarvath + QStringLiteral("/GOG Games/Karvath"), 40, "data", "pak");
    t.game(lutrisKarvath + QStringLiteral("/GOG Games/Karvath/saves/slot1"));
    t.emptyFiles(smallPrefix(t, home + QStringLiteral("/Games/chess"), QStringLiteral("me")) + QStringLiteral("/Chess"),
                 20, "data", "pak");

    // Bottles.
    const QString bottles = home + QStringLiteral("/.local/share/bottles/bottles");
    t.text(bottles + QStringLiteral("/Karvath/bottle.yml"), "Name: Karvath\nEnvironment: Gaming\n");
    const QString bottleKarvath = smallPrefix(t, bottles + QStringLiteral("/Karvath"), QStringLiteral("me"));
    t.game(bottleKarvath + QStringLiteral("/users/me/Documents/Karvath/slot1"));
    t.text(bottles + QStringLiteral("/Tools/bottle.yml"), "Name: Tools\nEnvironment: Application\n");
    smallPrefix(t, bottles + QStringLiteral("/Tools"), QStringLiteral("me"));

    t.dir(l.aside);
    return t.ok && t.games.size() == kSavedGames;
}

// Moves the spare Proton prefixes out of their libraries (`out`) or back.
bool moveSpare(const Layout &l, bool out)
{
    for (int i = 0; i < l.spare.size(); ++i) {
        const QByteArray there = QFile::encodeName(l.spare.at(i));
        const QByteArray aside = QFile::encodeName(l.aside + QStringLiteral("/%1").arg(i));
        if (::rename(out ? there.constData() : aside.constData(), out ? aside.constData() : there.constData()) != 0) {
            std::fprintf(stderr, "cannot move %s: %s\n", there.constData(), std::strerror(errno));
            return false;
        }
    }
    return true;
}

savegame::PlaceRoots rootsOf(const QString &home, const QString &media)
{
    return {.home = home, .media = {media}, .chosen = {}};
}

// What /proc/self/io says the process has read so far (rchar), and the
// bytes this reading of it added, which the next reading will count.
struct ReadSoFar {
    qint64 rchar = -1;
    qint64 own = 0;
};

ReadSoFar readSoFar()
{
    char text[1024];
    ReadSoFar out;
    const int fd = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return out;
    size_t got = 0;
    for (ssize_t n; got < sizeof text - 1 && (n = ::read(fd, text + got, sizeof text - 1 - got)) > 0;)
        got += size_t(n);
    ::close(fd);
    text[got] = '\0';
    out.own = qint64(got);
    if (const char *at = std::strstr(text, "rchar:"))
        out.rchar = std::strtoll(at + 6, nullptr, 10);
    return out;
}

qint64 readSince(const ReadSoFar &before)
{
    const ReadSoFar now = readSoFar();
    return now.rchar - before.rchar - before.own;
}

// This process's peak resident memory so far (VmHWM), in KiB; -1 when unknown.
long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The process of the memory runs: one search, then its peak memory before
// and after it, in KiB, on standard output. Exits 2 when it did not find
// every saved game.
int searchOnce(const char *home, const char *media)
{
    const long before = peakKiB();
    int games = 0;
    savegame::findSavedGamePlaces(rootsOf(QFile::decodeName(home), QFile::decodeName(media)),
                                  [&games](const SavedGamePlace &place) { games += place.savedGames; });
    std::printf("%ld %ld\n", before, peakKiB());
    return games == kSavedGames ? 0 : 2;
}

// Runs searchOnce in a process of its own and gives its peak memory in KiB
// before the search and after it; false when it failed. The child reads its own
// VmHWM: ru_maxrss from wait4() would carry this process's peak, since a
// process spawned through vfork starts on its parent's memory.
bool peakOfSearch(const char *self, const Layout &l, long *before, long *after)
{
    const QByteArray home = QFile::encodeName(l.home), media = QFile::encodeName(l.media);
    char *args[] = {const_cast<char *>(self), const_cast<char *>("--search"), const_cast<char *>(home.constData()),
                    const_cast<char *>(media.constData()), nullptr};
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, self, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    QByteArray text;
    char buf[256];
    for (ssize_t n; spawned == 0 && (n = ::read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, n);
    ::close(out[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    const QList<QByteArray> figures = text.trimmed().split(' ');
    *before = figures.value(0).toLong();
    *after = figures.value(1).toLong();
    return *before > 0 && *after > 0;
}

double mib(long kib)
{
    return double(kib) / 1024;
}

const char *verdict(bool ok)
{
    return ok ? "ok" : "MISSED";
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--search") == 0)
        return searchOnce(argv[2], argv[3]);

    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString where = args.size() > 1 ? args.at(1) : QDir::currentPath();
    const int rounds = args.size() > 2 ? std::max(1, args.at(2).toInt()) : 11;
    QTemporaryDir tmp(where + QStringLiteral("/bench_places-XXXXXX"));
    if (!tmp.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder in %s\n", qPrintable(where));
        return 2;
    }
    Layout l;
    l.base = QFileInfo(tmp.path()).canonicalFilePath();
    l.home = l.base + QStringLiteral("/home");
    l.media = l.base + QStringLiteral("/media");
    l.aside = l.base + QStringLiteral("/aside");
    const savegame::PlaceRoots roots = rootsOf(l.home, l.media);

    std::printf("making a home in %s...\n", qPrintable(l.base));
    std::fflush(stdout);
    Tree t;
    const auto making = Clock::now();
    if (!makeHome(t, l)) {
        std::fprintf(stderr, "could not make the home\n");
        return 2;
    }
    std::printf("places of saved games: %d Wine prefixes of %d files each, 3 Steam libraries with %d Proton prefixes, "
                "Lutris, Bottles; %d saved games in %d places, %lld files in all (made in %.0f s)\n",
                kWinePrefixes, kFilesPerDrive, kProtonNative + kProtonFlatpak + kProtonMedia, kSavedGames,
                int(t.places.size()), static_cast<long long>(t.files), bench::seconds(Clock::now() - making));
    bench::printFileSystem(l.base);

    // The first run checks what is found, warms the cache and counts the
    // reads made through the file layer.
    QList<SavedGamePlace> found;
    int readCalls = 0;
    sysio::setInjector([&readCalls](sysio::Op op, const char *) {
        readCalls += op == sysio::Op::Read;
        return 0;
    });
    savegame::findSavedGamePlaces(roots, [&found](const SavedGamePlace &place) { found.append(place); });
    sysio::setInjector({});
    QMap<QString, int> got;
    bool right = true;
    for (const SavedGamePlace &place : std::as_const(found)) {
        got[place.folder] += place.savedGames;
        const bool inside = place.folder.startsWith(l.home + QLatin1Char('/'))
                            || place.folder.startsWith(l.media + QLatin1Char('/'));
        right = right && inside && place.note.isEmpty();
    }
    if (!right || got != t.places) {
        std::fprintf(stderr, "the places found are not those made:\n");
        for (const SavedGamePlace &place : std::as_const(found))
            std::fprintf(stderr, "  found    %s | %s | %d | %s\n", qPrintable(place.description),
                         qPrintable(place.folder), place.savedGames, qPrintable(place.note));
        for (auto it = t.places.cbegin(); it != t.places.cend(); ++it)
            std::fprintf(stderr, "  expected %s | %d\n", qPrintable(it.key()), it.value());
        return 2;
    }
    std::printf("  places found: %d with %d saved games, none outside the home and the media root, no note "
                "(checked)\n",
                int(found.size()), kSavedGames);

    // What the saved games themselves cost, as the scanner counts it, each
    // scanned alone; and what /proc/self/io counted for those scans, which
    // should be the same.
    if (readSoFar().rchar < 0) {
        std::fprintf(stderr, "cannot read /proc/self/io\n");
        return 2;
    }
    qint64 gameBytes = 0;
    const ReadSoFar beforeGames = readSoFar();
    for (const QString &game : std::as_const(t.games)) {
        savegame::SavedGameScan scan(game);
        scan.run([](const savegame::SavedGameRow &) {});
        gameBytes += scan.bytesRead();
    }
    const qint64 gameRchar = readSince(beforeGames);

    std::vector<double> all, first;
    qint64 mostBytes = 0;
    for (int round = 0; round < rounds; ++round) {
        int games = 0;
        std::optional<Clock::time_point> firstAt;
        const ReadSoFar before = readSoFar();
        const auto start = Clock::now();
        savegame::findSavedGamePlaces(roots, [&](const SavedGamePlace &place) {
            if (!firstAt)
                firstAt = Clock::now();
            games += place.savedGames;
        });
        const auto end = Clock::now();
        const qint64 bytes = readSince(before) - gameBytes;
        if (games != kSavedGames || !firstAt) {
            std::fprintf(stderr, "round %d found %d saved games\n", round + 1, games);
            return 2;
        }
        all.push_back(bench::seconds(end - start));
        first.push_back(bench::seconds(*firstAt - start));
        mostBytes = std::max(mostBytes, bytes);
    }

    // Peak memory with 10 Proton prefixes and with 50, alternately.
    std::vector<double> fewPeaks, manyPeaks, fewBase, manyBase;
    for (int i = 0; i < kMemoryRuns; ++i) {
        long before = 0, after = 0;
        if (!moveSpare(l, true) || !peakOfSearch(argv[0], l, &before, &after) || !moveSpare(l, false)) {
            std::fprintf(stderr, "a memory run with %d Proton prefixes failed\n", kFewNative + kFewFlatpak + kFewMedia);
            return 2;
        }
        fewPeaks.push_back(mib(after));
        fewBase.push_back(mib(before));
        if (!peakOfSearch(argv[0], l, &before, &after)) {
            std::fprintf(stderr, "a memory run with %d Proton prefixes failed\n",
                         kProtonNative + kProtonFlatpak + kProtonMedia);
            return 2;
        }
        manyPeaks.push_back(mib(after));
        manyBase.push_back(mib(before));
    }

    const double allMedian = bench::median(all), firstMedian = bench::median(first);
    const double few = bench::median(fewPeaks), many = bench::median(manyPeaks);
    const bool allOk = allMedian <= kTargetAllSeconds, firstOk = firstMedian <= kTargetFirstSeconds;
    const bool bytesOk = mostBytes <= kTargetBytes, memoryOk = many - few <= kMemoryGrowthMiB;
    std::printf("  every place found, median of %d     %8.1f ms   slowest %7.1f ms   %s: at most %.0f ms\n", rounds,
                allMedian * 1e3, *std::max_element(all.begin(), all.end()) * 1e3, verdict(allOk),
                kTargetAllSeconds * 1e3);
    std::printf("  first place handed over, median     %8.1f ms   slowest %7.1f ms   %s: at most %.0f ms\n",
                firstMedian * 1e3, *std::max_element(first.begin(), first.end()) * 1e3, verdict(firstOk),
                kTargetFirstSeconds * 1e3);
    std::printf("  bytes read beside the saved games'  %8lld B   most of any round    %s: at most %lld B\n",
                static_cast<long long>(mostBytes), verdict(bytesOk), static_cast<long long>(kTargetBytes));
    std::printf("    (the saved games' own: %lld B by the scanner's count, %lld B by /proc/self/io's; %d read calls "
                "through the file layer in a run, the configuration files')\n",
                static_cast<long long>(gameBytes), static_cast<long long>(gameRchar), readCalls);
    std::printf("  peak memory, 50 Proton prefixes     %8.1f MiB  with 10: %.1f MiB    %s: at most %.0f MiB more\n", many,
                few, verdict(memoryOk), kMemoryGrowthMiB);
    std::printf("    (median of %d processes each; before the search %.1f and %.1f MiB)\n", kMemoryRuns,
                bench::median(manyBase), bench::median(fewBase));
    return allOk && firstOk && bytesOk && memoryOk ? 0 : 1;
}
