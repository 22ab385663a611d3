#pragma once

#include "framework/fileresult.h"
#include "framework/sharedfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// Copies of saved games, kept before the editor changes them, so that a
// player can always go back to what was there.
//
// Where: under $XDG_STATE_HOME/karvath-edit/backups/ ($XDG_STATE_HOME
// defaults to ~/.local/state), one folder per saved game, that is per
// variables file. The folder's name is its saved game's folder path made
// readable (separators become "-", control characters and bytes that are not
// UTF-8 become "_", long paths keep their end) plus "-" and the first 12
// hex digits of the SHA-256 of the variables file's canonical path, so that
// paths which read alike still get folders of their own. A backup never
// lands in a saved game's own folder. Paths are handled as the system's
// bytes throughout, so spaces and newlines work. A saved game whose path is
// not valid UTF-8 is never backed up: Qt decodes such a name lossily, so the
// window and the tool refuse to open it (paths::undecodedName).
//
// Whose: the store trusts nothing it finds in itself. The root and each
// saved game's folder must be folders of their own, not symbolic links,
// owned by the user and writable by no one else; any other is refused with a
// message saying so, and nothing is read from it or written to it. Inside a
// saved game's folder every name is opened relative to the folder, links
// refused, so nothing found in the store makes the program read, write,
// remove or follow anything outside it.
//
// What: one file per backup, "<id>.kvbackup", id a decimal number from 1 to
// kMaxId without leading zeros that grows with every backup of that saved
// game (the newest has the highest). It holds the time, both canonical
// paths, the tree file's length, the character's name and eight values for
// listing, the whole variables file (its holes kept as holes where the file
// system allows) and the tree file's first 512 bytes (fewer for a shorter
// file), and SHA-256 checksums over the variables bytes and over the rest.
// Backups written before holes were kept are read as well.
//
// Sound and damaged: a file named like a backup is sound when it is a
// regular file reached without a link, in this program's format, its
// lengths agree with the file's, its variables file holds at least
// savegame::kMinVarsLength bytes (the first copy of every attribute) and both
// checksums are right. Any other is damaged: it is listed, marked with why,
// and never restored; "the newest" backup is the newest sound one. Lengths
// read from a backup are checked against the file before anything is
// allocated for them, and backups are read through a bounded buffer.
//
// How: make() writes a hidden temporary file in the saved game's folder,
// flushes it, gives it its final name without replacing anything there (the
// next id above every name in the folder) and flushes the folder, so a
// backup is either complete and on disk or not there at all and never takes
// another file's place; a failure removes the temporary file, and one left by
// a crash is removed by the next make() for that saved game (a temporary file
// whose lock can be taken belongs to no running backup). Two backups of one
// saved game are never made at once: the document holds the tree file's
// exclusive lock while a saved game is loaded. Keeping the newest N counts
// and removes only regular files named as backups, reached without a link,
// in this program's format with lengths that agree (their checksums are not
// read for this); anything else in the folder is left alone.
//
// Every failure returns a FileResult naming the file concerned (the backup
// file or folder, or the saved game's file that could not be read); a
// refused folder, a damaged backup and the end of the ids carry their own
// message (FileResult::text).
namespace backups {

// Backups kept per saved game unless the settings say otherwise.
constexpr int kDefaultKept = 20;
// The highest id a backup can have: 18 decimal digits. Once a saved game's
// folder holds it, no newer backup can be made there.
constexpr qint64 kMaxId = 999'999'999'999'999'999;
// Whether `text` is written as a backup's id is: 1 to kMaxId in decimal
// digits, without a sign, blanks or leading zeros.
bool isBackupId(const QString &text);

// What a backup says about itself, for a list.
struct Info {
    QString id;
    QDateTime time;            // UTC
    QByteArray varsPath;       // canonical paths, as the system's bytes
    QByteArray treePath;       // empty when the backup holds no tree file
    qint64 varsLength = 0;
    qint64 treeLength = -1;    // the whole tree file's length; -1: no tree file
    QByteArray name;           // the character's name, the game's 8-bit bytes
    std::array<quint8, 8> values{};  // first copies, in attribute order
    // Why the backup cannot be restored, as the user is told; empty for a
    // sound backup. A damaged backup's other fields but its id stay empty:
    // nothing it says about itself is believed.
    QString damage;
    // Whether the checksums over its variables bytes were checked too; a
    // backup listed by its header alone is sound as far as that went.
    bool checkedWhole = true;

    bool hasTree() const { return treeLength >= 0; }
    bool isDamaged() const { return !damage.isEmpty(); }
};

// A backup with its bytes.
struct Backup : Info {
    QByteArray vars;           // the whole variables file
    QByteArray treeHead;       // the tree file's first min(512, treeLength) bytes
};

// A sound backup held open, as Store::open() leaves it: what it says about
// itself, and its variables bytes left in the file until they are copied.
struct BackupFile {
    Info info;
    QByteArray treeHead;       // the tree file's first min(512, treeLength) bytes
    QString path;              // the backup file, for messages
    int fd = -1;               // open for reading; closed by the destructor
    qint64 varsOffset = 0;     // where the variables file's first byte lies in it

    BackupFile() = default;
    ~BackupFile();
    BackupFile(const BackupFile &) = delete;
    BackupFile &operator=(const BackupFile &) = delete;

    // Reads `count` bytes of the variables file from its byte `offset`.
    FileResult readVars(qint64 offset, void *buf, qint64 count) const;
};

class Store
{
public:
    // The backups under `root` (the folder that holds one folder per saved game).
    explicit Store(const QByteArray &root = defaultRoot());

    // $XDG_STATE_HOME/karvath-edit/backups, or ~/.local/state/karvath-edit/backups
    // when XDG_STATE_HOME is unset, empty or not an absolute path.
    static QByteArray defaultRoot();
    // The folder that holds the backups of the variables file `varsPath`.
    QByteArray folderFor(const QString &varsPath) const;
    // What names the saved game whose variables file is `vars` in the store:
    // its folder's path as found when it was reached, and its name there.
    static QByteArray keyOf(const FileInFolder &vars);

    // Backs up the variables file `varsPath` and, unless `treePath` is
    // empty, the first 512 bytes of the tree file `treePath`, then removes
    // the oldest backups beyond `keep` (failing to remove one is not a
    // failure). Nothing is written when the newest backup already holds
    // the same bytes. `made` (optional) says whether a new backup was written.
    // A failure adds no partial backup: none at all, or, when only flushing
    // the folder after the rename failed, a whole one. When the folder holds
    // a backup numbered kMaxId, none is made and the message says which file.
    FileResult make(const QString &varsPath, const QString &treePath, int keep, bool *made = nullptr);
    // The same for the files held open as `vars` and `tree` (none when
    // null), read from those very files and filed under where they were
    // opened, whatever their names lead to now.
    FileResult make(const SharedFile &vars, const SharedFile *tree, int keep, bool *made = nullptr);
    // The backups of `varsPath`, newest first, each checked whole (its
    // checksums included); damaged ones are listed too, marked. No folder
    // yet: an empty list.
    FileResult list(const QString &varsPath, QList<Info> *out) const;
    // The same, reading each backup's header and checksums alone, never its
    // variables bytes, so that the time and memory it takes do not grow with
    // the backups' size: each is checked for form and, in the current format,
    // against the checksum over its header; a backup of the first format,
    // which keeps none such, for form alone. A backup that passes is listed
    // with checkedWhole false: its variables bytes may still be damaged,
    // which checkWhole() finds.
    FileResult listHeaders(const QString &varsPath, QList<Info> *out) const;
    // Checks the backups `ids` of `varsPath` whole, one after the other, and
    // calls `found` with each one's id and why it is damaged (empty when it
    // is sound; a backup gone meanwhile is damaged, as it cannot be
    // restored). Stops before the next backup once `stop` (optional) returns
    // true. Fails, calling `found` for none, only when the store's folders
    // are refused or cannot be opened. Safe to run on a thread of its own
    // beside the store's other readers; it writes nothing.
    FileResult checkWhole(const QString &varsPath, const QStringList &ids, const std::function<bool()> &stop,
                          const std::function<void(const QString &id, const QString &damage)> &found) const;
    // Opens the backup `id` of `varsPath` (the newest sound one when `id` is
    // empty) and checks it whole, reading it through once. Not there:
    // FileNotFound naming the backup file (the folder when `id` is empty and
    // there are no backups); damaged: refused, the message naming the file and
    // why (for an empty `id`, when no backup is sound, the newest one's). A
    // backup `id` that cannot be opened leaves its id, why it is damaged (if
    // it is) and its file in `out`, for a caller's own words.
    FileResult open(const QString &varsPath, const QString &id, BackupFile *out) const;
    // The same for the saved game whose variables file is `vars` (keyOf()).
    FileResult open(const FileInFolder &vars, const QString &id, BackupFile *out) const;
    // The same, with the whole variables file read into memory: for looking
    // at a backup's bytes; a restore copies them from the file instead.
    FileResult read(const QString &varsPath, const QString &id, Backup *out) const;
    // Removes the oldest backups of `varsPath` beyond the newest `keep`.
    FileResult prune(const QString &varsPath, int keep) const;
    FileResult prune(const FileInFolder &vars, int keep) const;

private:
    FileResult openKeyed(const QByteArray &key, const QString &id, BackupFile *out) const;
    FileResult pruneKeyed(const QByteArray &key, int keep) const;

    QByteArray m_root;
};

} // namespace backups
