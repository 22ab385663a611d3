/*
 * Searches the user's home, Steam installations and libraries, removable media and Wine-style
 * prefixes for folders that hold saved games, and hands each one to a handler as a SavedGamePlace
 * as soon as it is found. Finder::run visits the sources in a fixed order: media roots are
 * resolved first, then chosen folders, Steam, removable media, Wine, Lutris, Bottles, Heroic, and
 * the home's game folders. Each folder is held open as a descriptor in a Folder and is reached
 * child by child without following links; links are entered only through reachPath, which follows
 * the user's own. Finder records every folder it meets, per role, by device and inode, and records
 * every saved game it counts, so that a place reached by two routes is reported once. A folder on
 * a network or user-space file system gets a note and is not looked into, unless the user chose
 * it.
 */
#include "savedgameplaces.h"

#include "savedgamescan.h"

#include "framework/heldfolder.h"
#include "framework/sysio.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <tuple>
#include <unistd.h>

namespace savegame {
namespace {

// The texts of this file are in one translation context, named at each
// call so that the tools that gather texts for translation find it.

// A folder found in a folder is opened as itself: never through a link at
// its end, and without waiting on whatever else may stand in its place.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// The home's usual folders for games run natively, looked into last:
// the Lutris default, and the two the game's own installers are known by.
const char *const kHomeGameFolders[] = {"Games", "Documents/My Games", "Saved Games"};

// Where Steam keeps itself in a home: native (both names; one is often a
// link to the other) and Flatpak.
struct SteamRoot {
    // Relative to the home folder.
    const char *path;
    // Selects the name shown for the installation.
    bool flatpak;
};
// When one native name links to the other, both resolve to the same folder, and the SteamInstall
// role in Finder::firstTime lets only the first be searched.
const SteamRoot kSteamRoots[] = {
    {".local/share/Steam", false},
    {".steam/steam", false},
    {".var/app/com.valvesoftware.Steam/.local/share/Steam", true},
};

// Relative to the home; every folder in each of them is searched as one bottle's prefix.
const char *const kBottlesFolders[] = {
    ".local/share/bottles/bottles",
    ".var/app/com.usebottles.bottles/data/bottles/bottles",
};

// File systems that are not looked into unless chosen: every read may wait
// on a network or on another program (linux/magic.h).
bool isRemoteOrUserSpace(int fd)
{
    struct statfs fs;
    // When fstatfs fails, the folder counts as local and is looked into.
    if (::fstatfs(fd, &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969UL:      // NFS
    case 0x517BUL:      // SMB
    case 0xFF534D42UL:  // CIFS
    case 0xFE534D42UL:  // SMB2
    case 0x65735546UL:  // FUSE
    case 0x73757245UL:  // Coda
    case 0x5346414FUL:  // AFS
    case 0x6B414653UL:  // kAFS
    case 0x01021997UL:  // 9P
    case 0x00C36400UL:  // Ceph
    case 0x564CUL:      // NCP
        return true;
    default:
        return false;
    }
}

// A folder held open, and its real path.
class Folder
{
public:
    Folder() = default;
    Folder(int fd, QByteArray path) : m_fd(fd), m_path(std::move(path)) {}
    // The moved-from Folder is left with -1, so its destructor closes nothing.
    Folder(Folder &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)) {}
    Folder &operator=(Folder &&other) noexcept
    {
        // Swapping, not closing, hands this Folder's old descriptor to `other`, whose destructor
        // then closes it.
        std::swap(m_fd, other.m_fd);
        std::swap(m_path, other.m_path);
        return *this;
    }
    // One owner per descriptor, so that each descriptor is closed once.
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    ~Folder()
    {
        if (m_fd >= 0)
            sysio::close(m_fd);
    }

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    const QByteArray &path() const { return m_path; }
    QString shownPath() const { return QFile::decodeName(m_path); }
    // The last component of the real path; for "/" it is empty.
    QByteArray name() const { return m_path.mid(m_path.lastIndexOf('/') + 1); }

    // The folder `name` in this one, never through a link: not open when
    // there is none (`*err` says why).
    Folder child(const QByteArray &name, int *err = nullptr) const
    {
        // The child of a Folder that is not open is not open either, with ENOENT, so a chain of
        // child() calls through a missing step yields nothing and needs no checks.
        const int fd = m_fd < 0 ? -1 : sysio::openat(m_fd, name.constData(), kFolderFlags);
        if (err)
            *err = fd < 0 ? (m_fd < 0 ? ENOENT : errno) : 0;
        if (fd < 0)
            return {};
        // Joining under "/" gives "/name" and not "//name".
        return {fd, m_path.endsWith('/') ? m_path + name : m_path + '/' + name};
    }
    // The same along a "/"-separated relative path.
    Folder descend(const QByteArray &relative, int *err = nullptr) const
    {
        // "." reopens this folder as a descriptor of its own, which the loop may replace without
        // closing this Folder's. The path is reset because child() would append "/.".
        Folder at = child(".", err);
        at.m_path = m_path;
        // Empty segments from doubled, leading or trailing slashes are skipped: "a//b" opens a and
        // then b. The first step that fails ends the walk, and `*err` keeps its errno.
        for (const QByteArray &name : relative.split('/')) {
            if (!at.isOpen())
                break;
            if (!name.isEmpty())
                at = at.child(name, err);
        }
        return at;
    }
    // The names of the folders in this one (links left out), in byte order.
    QList<QByteArray> folders() const
    {
        QList<QByteArray> names;
        // A fresh descriptor, because fdopendir takes the descriptor it is given and closedir
        // closes it; m_fd is not handed over.
        const int fd = m_fd < 0 ? -1 : sysio::openat(m_fd, ".", kFolderFlags);
        if (fd < 0)
            return names;
        DIR *dir = ::fdopendir(fd);
        if (!dir) {
            // fdopendir failed, so the descriptor is still this function's to close.
            sysio::close(fd);
            return names;
        }
        while (const dirent *entry = ::readdir(dir)) {
            const char *name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
                continue;
            unsigned char type = entry->d_type;
            // Some file systems report no type. fstatat without following links counts a link to a
            // folder out, as DT_LNK entries are counted out.
            if (type == DT_UNKNOWN) {
                struct stat st;
                if (::fstatat(::dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
                    type = DT_DIR;
            }
            if (type == DT_DIR)
                names.append(name);
        }
        ::closedir(dir);
        // Byte order gives every search the same order, whatever order the directory lists its
        // entries in.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Whether a regular file `name` is here (a link there is not).
    bool hasFile(const char *name) const
    {
        struct stat st;
        // A link counts as no file, even one that leads to a regular file.
        return m_fd >= 0 && sysio::fstatat(m_fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
    }
    bool contains(const QByteArray &other) const
    {
        // A match on whole components: "/home/a" contains "/home/a" and "/home/a/b" but not
        // "/home/ab", and "/" contains every path that starts with it. other.at() is reached only
        // when `other` is longer.
        return other == m_path
               || (other.startsWith(m_path) && (m_path.endsWith('/') || other.at(m_path.size()) == '/'));
    }

private:
    int m_fd = -1;
    QByteArray m_path;
};

// Reaches `path` as the user's own: their links are followed (see
// HeldFolder), not another user's.
Folder reachPath(const QString &path, FileResult *failure)
{
    // Failure is a FileResult that tests false; `*failure` holds it for the caller, and the Folder
    // returned is not open.
    HeldFolder held;
    *failure = HeldFolder::reach(path, &held);
    if (!*failure)
        return {};
    // The Folder gets its own descriptor for the folder, apart from `held`'s, together with held's
    // real path.
    const int fd = sysio::openat(held.handle(), ".", kFolderFlags);
    if (fd < 0) {
        *failure = FileResult::fromErrno(errno, path);
        return {};
    }
    return {fd, held.realPath()};
}

// Reads the configuration file `name` of `folder`, never through a link and
// never more than kMaxConfigBytes; a failure (in words) in `*why`.
bool readConfig(const Folder &folder, const char *name, QByteArray *bytes, QString *why)
{
    const QByteArray path = folder.path() + '/' + name;
    int fd = -1;
    struct stat st;
    // A result with no system error, ELOOP or ENXIO is told as not being a regular file; any other
    // failure is told in its own words.
    const FileResult opened = openFileAt(folder.fd(), name, O_RDONLY, QFile::decodeName(path), &fd, &st);
    if (!opened) {
        *why = opened.sysError == 0 || opened.sysError == ELOOP || opened.sysError == ENXIO
                   ? QCoreApplication::translate("SavedGamePlaces", "%1 is not a regular file").arg(QFile::decodeName(path))
                   : fileErrorText(opened);
        return false;
    }
    // One byte more than the limit: with a limit of 1000, a file of 1000 bytes is read whole, and
    // a 1001st byte read marks the file as too large.
    bytes->resize(kMaxConfigBytes + 1);
    qint64 got = 0;
    while (got < bytes->size()) {
        const ssize_t n = sysio::read(fd, bytes->data() + got, size_t(bytes->size() - got));
        // An interrupted read is tried again; end of file (0) or an error ends the loop.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // After a read error, `*why` is set and the result is false, whatever bytes were read.
            if (n < 0)
                *why = fileErrorText(FileResult::fromErrno(errno, QFile::decodeName(path)));
            break;
        }
        got += n;
    }
    sysio::close(fd);
    if (got > kMaxConfigBytes) {
        *why = QCoreApplication::translate("SavedGamePlaces", "%1 is too large to be read").arg(QFile::decodeName(path));
        return false;
    }
    bytes->truncate(got);
    // Success is told by `*why` staying empty, so callers pass it in empty.
    return why->isEmpty();
}

// Valve's KeyValues text: "key" "value" and "key" { ... }, with // comments.
// The library paths: the "path" of every entry of "libraryfolders". False
// when the text is not KeyValues.
class KeyValues
{
public:
    explicit KeyValues(const QByteArray &text) : m_text(text) {}

    // The text is a sequence of top-level key and value pairs, and paths are gathered only under a
    // key that equals "libraryfolders" in any letter case. Empty text succeeds with no paths.
    bool libraryPaths(QList<QByteArray> *paths)
    {
        while (true) {
            QByteArray key;
            const Token t = next(&key);
            if (t == End)
                return true;
            // Any other top-level token, or a value that does not parse, makes the whole text
            // damaged. Paths appended before that point stay in `*paths`.
            if (t != String || !object(0, key.compare("libraryfolders", Qt::CaseInsensitive) == 0, paths))
                return false;
        }
    }

private:
    enum Token { End, String, Open, Close, Bad };

    // The value after a key: a string, or an object read to its end. Inside
    // "libraryfolders" (`libraries`), an entry's "path" is kept.
    bool object(int depth, bool libraries, QList<QByteArray> *paths)
    {
        QByteArray value;
        const Token t = next(&value);
        // A string value has been consumed whole, at any depth.
        if (t == String)
            return true;
        // Objects nested beyond 16 levels are refused, which bounds the recursion on hostile text.
        if (t != Open || depth > 16)
            return false;
        while (true) {
            QByteArray key;
            const Token k = next(&key);
            if (k == Close)
                return true;
            if (k != String)
                return false;
            // Each key directly inside libraryfolders names an entry. For `"libraryfolders" { "0"
            // { "path" "/mnt/x" "apps" { "10" "5" } } }` this yields "/mnt/x", and "apps" is
            // skipped.
            if (libraries && depth == 0) {
                // An entry: its "path" is one level down.
                const qsizetype at = m_at;
                QByteArray first;
                if (next(&first) == Open) {
                    while (true) {
                        QByteArray inner, innerValue;
                        const Token ik = next(&inner);
                        if (ik == Close)
                            break;
                        if (ik != String)
                            return false;
                        // Kept so that an inner value that is not a string is handed to object()
                        // from its own first token.
                        const qsizetype before = m_at;
                        if (next(&innerValue) == String) {
                            if (inner.compare("path", Qt::CaseInsensitive) == 0)
                                paths->append(innerValue);
                        } else {
                            // Rewound, because object() must see the opening brace itself in order
                            // to read the object to its end.
                            m_at = before;
                            if (!object(depth + 2, false, paths))
                                return false;
                        }
                    }
                    // The entry was read through its closing brace here, so it is not read again
                    // below.
                    continue;
                }
                // The entry's value was not an object: rewound so that object() reads it as any
                // other value.
                m_at = at;
            }
            if (!object(depth + 1, false, paths))
                return false;
        }
    }

    // Skips whitespace and comments that run from "//" to the end of the line. m_at is shared by
    // every level of the recursion, so each call continues where the last one stopped.
    Token next(QByteArray *string)
    {
        while (m_at < m_text.size()) {
            const char c = m_text.at(m_at);
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++m_at;
            } else if (c == '/' && m_text.mid(m_at, 2) == "//") {
                const qsizetype end = m_text.indexOf('\n', m_at);
                m_at = end < 0 ? m_text.size() : end + 1;
            } else {
                break;
            }
        }
        if (m_at >= m_text.size())
            return End;
        const char c = m_text.at(m_at++);
        if (c == '{')
            return Open;
        if (c == '}')
            return Close;
        // Only braces and quoted strings are tokens; bare words make the text damaged.
        if (c != '"')
            return Bad;
        string->clear();
        while (m_at < m_text.size()) {
            char d = m_text.at(m_at++);
            if (d == '"')
                return String;
            if (d == '\\' && m_at < m_text.size()) {
                d = m_text.at(m_at++);
                d = d == 'n' ? '\n' : d == 't' ? '\t' : d;
            }
            string->append(d);
        }
        // A string with no closing quote.
        return Bad;
    }

    QByteArray m_text;
    qsizetype m_at = 0;
};

// The value of `prefix:` under `game:` in a Lutris game's file; empty when
// there is none. Only as much of YAML as Lutris writes there.
QByteArray lutrisPrefix(const QByteArray &text)
{
    // Tracks whether the lines are under the top-level "game:" key.
    bool inGame = false;
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        // Trimmed text is not empty, so the line has a first character. An unindented line starts
        // a new top-level key and ends or begins the "game" section.
        if (line.at(0) != ' ' && line.at(0) != '\t') {
            inGame = trimmed == "game:";
            continue;
        }
        if (inGame && trimmed.startsWith("prefix:")) {
            // Seven is the length of "prefix:".
            QByteArray value = trimmed.mid(7).trimmed();
            // A value such as "~/Games/x" in matching single or double quotes loses the quotes; a
            // lone quote character stays as it is.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

// Windows folder names in a prefix may come in any letter case.
bool sameName(const QByteArray &a, const char *b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

class Finder
{
public:
    // The roots and the handler are held by reference, so they must outlive the Finder;
    // findSavedGamePlaces keeps them alive for the whole search.
    Finder(const PlaceRoots &roots, const PlaceHandler &onPlace, const std::atomic_bool *cancel)
        : m_roots(roots), m_onPlace(onPlace), m_cancel(cancel)
    {
    }

    void run();

private:
    using Kind = SavedGamePlace::Kind;
    // Roles keep a folder met in one role open to another: a Steam installation is also searched
    // as its own default library.
    enum Role { Scanned, SteamInstall, Library, Prefix };

    bool cancelled() const { return m_cancel && m_cancel->load(std::memory_order_relaxed); }
    // True the first time `folder` is met in `role`.
    bool firstTime(const Folder &folder, Role role);
    // True when `folder` may be looked into; a note otherwise.
    bool mayLookInto(const Folder &folder, Kind kind, const QString &description);
    // Reports a place that has no saved games, with `text` saying why it is listed.
    void note(Kind kind, const QString &folder, const QString &description, const QString &text);
    QString shown(const QByteArray &path) const;

    // A folder of the home, by a relative path: links on the way followed
    // only when they lead inside the home.
    Folder inHome(const QByteArray &relative) const;

    void scan(const Folder &folder, Kind kind, const QString &description, bool chosen = false);
    void prefix(const Folder &folder, Kind kind, const QString &description);
    void steam(const SteamRoot &root);
    void library(const Folder &folder, const QString &steamName);
    void removableMedia();
    void wine();
    void lutris();
    void bottles();
    void heroic();

    // The place handler is called on the searching thread, once for each place and each note.
    const PlaceRoots &m_roots;
    const PlaceHandler &m_onPlace;
    const std::atomic_bool *m_cancel;
    Folder m_home;
    QList<QByteArray> m_media;  // the media roots' real paths
    // Folders met so far, as (role, device, inode).
    std::set<std::tuple<int, quint64, quint64>> m_met;
    // The folders of saved games counted so far, across every scan, so that a saved game reached
    // twice counts once.
    QSet<QString> m_savedGames;
};

bool Finder::firstTime(const Folder &folder, Role role)
{
    struct stat st;
    // A folder that is not open fails fstat and is never treated as met for the first time.
    if (sysio::fstat(folder.fd(), &st) != 0)
        return false;
    return m_met.insert({int(role), quint64(st.st_dev), quint64(st.st_ino)}).second;
}

bool Finder::mayLookInto(const Folder &folder, Kind kind, const QString &description)
{
    if (!isRemoteOrUserSpace(folder.fd()))
        return true;
    note(kind, folder.shownPath(), description,
         QCoreApplication::translate("SavedGamePlaces", "not looked into: it lies on a network or user-space file system"));
    return false;
}

void Finder::note(Kind kind, const QString &folder, const QString &description, const QString &text)
{
    SavedGamePlace place;
    place.kind = kind;
    place.folder = folder;
    place.description = description;
    place.note = text;
    m_onPlace(place);
}

QString Finder::shown(const QByteArray &path) const
{
    // A home of "/" would turn every path into "~...", so it is left as it is. For a home of
    // /home/u, "/home/u/Games" shows as "~/Games".
    if (m_home.isOpen() && m_home.path() != "/" && m_home.contains(path))
        return QLatin1Char('~') + QFile::decodeName(path.mid(m_home.path().size()));
    return QFile::decodeName(path);
}

Folder Finder::inHome(const QByteArray &relative) const
{
    int err = 0;
    Folder folder = m_home.descend(relative, &err);
    // Only a link (ELOOP) or a non-folder (ENOTDIR) on the way is tried again; other failures,
    // such as a missing folder, come back unopened.
    if (folder.isOpen() || (err != ELOOP && err != ENOTDIR))
        return folder;
    FileResult failure;
    folder = reachPath(QFile::decodeName(m_home.path() + '/' + relative), &failure);
    // The link-following route is accepted only when its real path lies in the home: a
    // ~/.steam/steam that links into ~/.local/share is kept, and one that leads to another disk is
    // not.
    return folder.isOpen() && m_home.contains(folder.path()) ? std::move(folder) : Folder();
}

void Finder::scan(const Folder &folder, Kind kind, const QString &description, bool chosen)
{
    if (cancelled() || !folder.isOpen() || !firstTime(folder, Scanned))
        return;
    // A folder the user chose is searched even on a remote file system.
    if (!chosen && !mayLookInto(folder, kind, description))
        return;
    // One place per folder that holds saved games, in the order found.
    QList<QString> order;
    QHash<QString, int> counts;
    FileResult unreadable;
    SavedGameScan scanner(folder.shownPath());
    const bool ran = scanner.run(
        [&](const SavedGameRow &row) {
            // The first error among the rows that are not saved games is kept for the note; later
            // ones are dropped.
            if (!row.isSavedGame()) {
                if (unreadable.ok())
                    unreadable = row.error;
                return;
            }
            // The saved game's folder, and above it the place. For a variables file in
            // /g/Saves/slot1, the game is /g/Saves/slot1 and the place is /g/Saves, and three such
            // slots make one place with a count of 3.
            const QString game = row.varsPath.section(QLatin1Char('/'), 0, -2);
            if (m_savedGames.contains(game))
                return;
            m_savedGames.insert(game);
            QString above = game.section(QLatin1Char('/'), 0, -2);
            // A game folder at the top of the file system has "/" as its place.
            if (above.isEmpty())
                above = QStringLiteral("/");
            if (!counts.contains(above))
                order.append(above);
            ++counts[above];
        },
        m_cancel);
    // When the scan itself fails, only a note about the searched folder is given.
    if (!ran) {
        note(kind, folder.shownPath(), description, fileErrorText(scanner.failure()));
        return;
    }
    // A partial read is noted on every place found in the folder.
    const QString why =
        unreadable.ok() ? QString() : QCoreApplication::translate("SavedGamePlaces", "not every folder in it could be read: %1").arg(fileErrorText(unreadable));
    for (const QString &above : std::as_const(order)) {
        SavedGamePlace place;
        place.kind = kind;
        place.folder = above;
        place.description = description;
        place.savedGames = counts.value(above);
        place.note = why;
        m_onPlace(place);
    }
    // Nothing was found and some of the folder could not be read: one note for the folder.
    if (order.isEmpty() && !why.isEmpty())
        note(kind, folder.shownPath(), description, why);
}

void Finder::prefix(const Folder &folder, Kind kind, const QString &description)
{
    // The same prefix reached by two routes, for example a Lutris game file and ~/Games, is
    // searched once, through the Prefix role.
    if (cancelled() || !folder.isOpen() || !firstTime(folder, Prefix) || !mayLookInto(folder, kind, description))
        return;
    // Only drive_c, never through a link: a prefix links its drives (z: to
    // "/") and its users' Documents and Desktop to the home folder.
    const Folder drive = folder.child("drive_c");
    if (!drive.isOpen())
        return;
    const auto scanChild = [&](const Folder &parent, const QByteArray &name) {
        int err = 0;
        // Failures other than permissions or I/O, such as a missing folder or a link in its place,
        // pass without a note.
        const Folder sub = parent.child(name, &err);
        if (sub.isOpen())
            scan(sub, kind, description);
        else if (err == EACCES || err == EPERM || err == EIO)
            note(kind, QFile::decodeName(parent.path() + '/' + name), description,
                 fileErrorText(FileResult::fromErrno(err, QFile::decodeName(parent.path() + '/' + name))));
    };
    // The top folders are listed once and walked three times, so the searches run in the order
    // below.
    const QList<QByteArray> top = drive.folders();
    // The program folders first, then each user's document and data
    // folders, then the games installed at the top of drive_c.
    for (const QByteArray &name : top)
        if (sameName(name, "Program Files") || sameName(name, "Program Files (x86)"))
            scanChild(drive, name);
    for (const QByteArray &name : top) {
        if (!sameName(name, "users"))
            continue;
        const Folder users = drive.child(name);
        for (const QByteArray &user : users.folders()) {
            const Folder home = users.child(user);
            for (const QByteArray &sub : home.folders()) {
                if (sameName(sub, "Documents") || sameName(sub, "My Documents") || sameName(sub, "Saved Games")) {
                    scanChild(home, sub);
                } else if (sameName(sub, "AppData")) {
                    const Folder appData = home.child(sub);
                    for (const QByteArray &data : appData.folders())
                        if (sameName(data, "Local") || sameName(data, "Roaming"))
                            scanChild(appData, data);
                }
            }
        }
    }
    // Everything left at the top except windows, ProgramData and hidden names. A folder already
    // scanned above is skipped by the Scanned role.
    for (const QByteArray &name : top)
        if (!sameName(name, "Program Files") && !sameName(name, "Program Files (x86)") && !sameName(name, "users")
            && !sameName(name, "windows") && !sameName(name, "ProgramData") && !name.startsWith('.'))
            scanChild(drive, name);
}

void Finder::steam(const SteamRoot &root)
{
    // Links on the way to the installation are followed only within the home.
    const Folder install = inHome(root.path);
    if (!install.isOpen() || !firstTime(install, SteamInstall))
        return;
    const QString name = root.flatpak ? QCoreApplication::translate("SavedGamePlaces", "Steam (Flatpak)") : QCoreApplication::translate("SavedGamePlaces", "Steam");
    if (!mayLookInto(install, SavedGamePlace::Steam, name))
        return;
    // The default library is the installation itself; the list names it
    // too, and any others.
    QList<QByteArray> paths = {install.path()};
    const Folder steamapps = install.child("steamapps");
    struct stat st;
    // An absent list gets no note, and the installation alone is searched. A list that is there as
    // a link is refused by readConfig with a note.
    if (steamapps.isOpen() && sysio::fstatat(steamapps.fd(), "libraryfolders.vdf", &st, AT_SYMLINK_NOFOLLOW) == 0) {
        QByteArray text;
        QString why;
        // Paths gathered before the damage stay in `paths` and are still tried.
        if (readConfig(steamapps, "libraryfolders.vdf", &text, &why) && !KeyValues(text).libraryPaths(&paths))
            why = QCoreApplication::translate("SavedGamePlaces", "its list of libraries is damaged");
        if (!why.isEmpty())
            note(SavedGamePlace::Steam, install.shownPath(), name,
                 QCoreApplication::translate("SavedGamePlaces", "not every library could be found: %1").arg(why));
    }
    for (const QByteArray &path : std::as_const(paths)) {
        if (cancelled())
            return;
        FileResult failure;
        // A library path from the list is reached by following the user's links, since libraries
        // commonly lie on other disks.
        const Folder lib = reachPath(QFile::decodeName(path), &failure);
        if (!lib.isOpen()) {
            note(SavedGamePlace::Steam, QFile::decodeName(path), name,
                 QCoreApplication::translate("SavedGamePlaces", "this library cannot be reached (its disk may be unplugged): %1").arg(fileErrorText(failure)));
            continue;
        }
        library(lib, name);
    }
}

void Finder::library(const Folder &folder, const QString &steamName)
{
    if (!firstTime(folder, Library))
        return;
    bool removable = false;
    // A library counts as removable when it lies below a media root's real path. The root itself
    // does not count. Folder(-1, ...) only compares paths and holds no descriptor.
    for (const QByteArray &media : std::as_const(m_media))
        removable = removable || (media != folder.path() && Folder(-1, media).contains(folder.path()));
    const QString where = removable ? QCoreApplication::translate("SavedGamePlaces", "library on removable media %1").arg(shown(folder.path()))
                                    : QCoreApplication::translate("SavedGamePlaces", "library in %1").arg(shown(folder.path()));
    if (!mayLookInto(folder, SavedGamePlace::Steam, QCoreApplication::translate("SavedGamePlaces", "%1, %2").arg(steamName, where)))
        return;
    const Folder steamapps = folder.child("steamapps");
    const Folder common = steamapps.child("common");
    // Every missing step in this chain is a Folder that is not open, which lists no folders, so a
    // library without steamapps/common adds nothing.
    for (const QByteArray &game : common.folders())
        scan(common.child(game), SavedGamePlace::SteamGame,
             QCoreApplication::translate("SavedGamePlaces", "%1, game folder %2, %3").arg(steamName, QFile::decodeName(game), where));
    const Folder compat = steamapps.child("compatdata");
    // Proton prefixes are found at compatdata/<app>/pfx.
    for (const QByteArray &app : compat.folders())
        prefix(compat.child(app).child("pfx"), SavedGamePlace::SteamProton,
               QCoreApplication::translate("SavedGamePlaces", "%1, Proton prefix of game %2, %3").arg(steamName, QFile::decodeName(app), where));
}

void Finder::removableMedia()
{
    // A Steam library at the top of a mount, one or two levels below a
    // media root (/media/<label>, /run/media/<user>/<label>), or in its
    // SteamLibrary folder.
    for (const QString &rootPath : m_roots.media) {
        FileResult failure;
        const Folder root = reachPath(rootPath, &failure);
        if (!root.isOpen())
            continue;
        const auto look = [&](const Folder &mount) {
            // Remote mounts are passed over without a note.
            if (cancelled() || !mount.isOpen() || isRemoteOrUserSpace(mount.fd()))
                return;
            const Folder steamapps = mount.child("steamapps");
            // Either list file in steamapps at the top of a mount marks the mount as a library.
            // Otherwise its SteamLibrary folder is tried.
            if (steamapps.hasFile("libraryfolder.vdf") || steamapps.hasFile("libraryfolders.vdf")) {
                library(mount, QCoreApplication::translate("SavedGamePlaces", "Steam"));
                return;
            }
            const Folder lib = mount.child("SteamLibrary");
            if (lib.child("steamapps").isOpen())
                library(lib, QCoreApplication::translate("SavedGamePlaces", "Steam"));
        };
        for (const QByteArray &name : root.folders()) {
            const Folder first = root.child(name);
            look(first);
            // Second-level mounts are looked at only under a local first level.
            if (!first.isOpen() || isRemoteOrUserSpace(first.fd()))
                continue;
            for (const QByteArray &below : first.folders())
                look(first.child(below));
        }
    }
}

void Finder::wine()
{
    // ~/.wine and each folder in ~/.local/share/wineprefixes. A missing one is not open, and
    // prefix() returns at once.
    const Folder dotWine = inHome(".wine");
    prefix(dotWine, SavedGamePlace::WinePrefix, QCoreApplication::translate("SavedGamePlaces", "Wine prefix in %1").arg(shown(dotWine.path())));
    const Folder prefixes = inHome(".local/share/wineprefixes");
    for (const QByteArray &name : prefixes.folders()) {
        const Folder each = prefixes.child(name);
        prefix(each, SavedGamePlace::WinePrefix, QCoreApplication::translate("SavedGamePlaces", "Wine prefix in %1").arg(shown(each.path())));
    }
}

void Finder::lutris()
{
    // The prefixes its games' files name, wherever they are...
    const Folder games = inHome(".config/lutris/games");
    const QByteArray home = m_home.path();
    QList<QByteArray> files;
    {
        // A descriptor of its own for readdir, as in Folder::folders(). Entries of every type are
        // kept here; readConfig then refuses those that are not regular files, with a note.
        const int fd = games.isOpen() ? sysio::openat(games.fd(), ".", kFolderFlags) : -1;
        if (DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr) {
            while (const dirent *entry = ::readdir(dir))
                if (QByteArray(entry->d_name).endsWith(".yml"))
                    files.append(entry->d_name);
            ::closedir(dir);
        } else if (fd >= 0) {
            sysio::close(fd);
        }
    }
    // Sorted, so that prefixes are reached in name order.
    std::sort(files.begin(), files.end());
    for (const QByteArray &file : std::as_const(files)) {
        if (cancelled())
            return;
        QByteArray text;
        QString why;
        if (!readConfig(games, file.constData(), &text, &why)) {
            note(SavedGamePlace::Lutris, QFile::decodeName(games.path() + '/' + file),
                 QCoreApplication::translate("SavedGamePlaces", "Lutris: %1").arg(QFile::decodeName(file)), why);
            continue;
        }
        QByteArray path = lutrisPrefix(text);
        // "~/" takes the home's real path. A prefix that is missing, and so empty, or relative is
        // skipped below.
        if (path.startsWith("~/"))
            path = home + path.mid(1);
        if (!path.startsWith('/'))
            continue;
        FileResult failure;
        // Followed as the user's own path, since a game file may name a prefix anywhere.
        const Folder folder = reachPath(QFile::decodeName(path), &failure);
        if (folder.isOpen())
            prefix(folder, SavedGamePlace::Lutris, QCoreApplication::translate("SavedGamePlaces", "Lutris: %1").arg(QFile::decodeName(folder.name())));
    }
    // ... and its default folder for games, each a prefix or a game's own
    // folder (Heroic's folder in it is Heroic's).
    const Folder gamesFolder = inHome("Games");
    for (const QByteArray &name : gamesFolder.folders()) {
        // The Heroic folder is searched by heroic(), with its own layout.
        if (name == "Heroic")
            continue;
        const Folder each = gamesFolder.child(name);
        const QString description = QCoreApplication::translate("SavedGamePlaces", "Lutris: %1").arg(QFile::decodeName(name));
        // A folder with drive_c is a prefix; any other is searched as a game's own folder.
        if (each.child("drive_c").isOpen())
            prefix(each, SavedGamePlace::Lutris, description);
        else
            scan(each, SavedGamePlace::Lutris, description);
    }
}

void Finder::bottles()
{
    for (const char *path : kBottlesFolders) {
        const Folder folder = inHome(path);
        for (const QByteArray &name : folder.folders())
            prefix(folder.child(name), SavedGamePlace::Bottles, QCoreApplication::translate("SavedGamePlaces", "Bottles: %1").arg(QFile::decodeName(name)));
    }
}

void Finder::heroic()
{
    // Its prefixes: Prefixes/<game> for Wine, <game>/pfx for Proton, and
    // either one level down (Prefixes/default/<game>).
    const Folder prefixes = inHome("Games/Heroic/Prefixes");
    // Returns whether `each` or its pfx folder is a prefix; the description takes the folder name
    // it was called with.
    const auto look = [&](const Folder &each, const QByteArray &name) {
        const QString description = QCoreApplication::translate("SavedGamePlaces", "Heroic: %1").arg(QFile::decodeName(name));
        if (each.child("drive_c").isOpen()) {
            prefix(each, SavedGamePlace::Heroic, description);
            return true;
        }
        const Folder pfx = each.child("pfx");
        if (pfx.child("drive_c").isOpen()) {
            prefix(pfx, SavedGamePlace::Heroic, description);
            return true;
        }
        return false;
    };
    for (const QByteArray &name : prefixes.folders()) {
        const Folder each = prefixes.child(name);
        // Not a prefix itself: one level down is tried, for example Prefixes/default/<game>.
        if (look(each, name))
            continue;
        for (const QByteArray &below : each.folders())
            look(each.child(below), below);
    }
}

void Finder::run()
{
    // Media roots are resolved first, so that library() can tell removable libraries from others.
    for (const QString &media : m_roots.media) {
        FileResult failure;
        const Folder root = reachPath(media, &failure);
        if (root.isOpen())
            m_media.append(root.path());
    }
    // Chosen folders go first, and a chosen folder that cannot be reached is noted with the
    // reason.
    for (const QString &path : m_roots.chosen) {
        FileResult failure;
        const Folder folder = reachPath(path, &failure);
        if (folder.isOpen())
            scan(folder, SavedGamePlace::Chosen, QCoreApplication::translate("SavedGamePlaces", "Chosen folder"), true);
        else
            note(SavedGamePlace::Chosen, path, QCoreApplication::translate("SavedGamePlaces", "Chosen folder"), fileErrorText(failure));
    }
    if (!m_roots.home.isEmpty()) {
        FileResult failure;
        m_home = reachPath(m_roots.home, &failure);
    }
    // Steam in the home is searched only when the home is local.
    if (m_home.isOpen() && !isRemoteOrUserSpace(m_home.fd())) {
        for (const SteamRoot &root : kSteamRoots)
            steam(root);
    }
    // Removable media are searched even without a usable home.
    removableMedia();
    if (!m_home.isOpen() || isRemoteOrUserSpace(m_home.fd()))
        return;
    wine();
    lutris();
    bottles();
    heroic();
    // Searched last. Saved games already counted under Lutris's folders are not counted again, by
    // m_savedGames.
    for (const char *path : kHomeGameFolders) {
        const Folder folder = inHome(path);
        scan(folder, SavedGamePlace::Home, QCoreApplication::translate("SavedGamePlaces", "In your home: %1").arg(shown(folder.path())));
    }
}

} // namespace

// Runs the whole search on the calling thread and returns when it ends or is cancelled; `cancel`
// may be null.
void findSavedGamePlaces(const PlaceRoots &roots, const PlaceHandler &onPlace, const std::atomic_bool *cancel)
{
    Finder(roots, onPlace, cancel).run();
}

} // namespace savegame
