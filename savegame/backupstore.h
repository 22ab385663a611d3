#pragma once

#include "framework/fileresult.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>

class QSettings;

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
// What: one file per backup, "<id>.kvbackup", id a decimal sequence number
// that grows with every backup of that saved game (the newest has the
// highest). It holds the time, both canonical paths, the tree file's length,
// the character's name and eight values for listing, the whole variables
// file and the tree file's first 512 bytes (fewer for a shorter file), and
// SHA-256 checksums over the variables bytes and over the whole backup.
//
// How: make() writes a hidden temporary file in the saved game's folder,
// flushes it, renames it to its final name and flushes the folder, so a
// backup is either complete and on disk or not there at all; a failure
// removes the temporary file, and one left by a crash is removed by the next
// make() for that saved game (a temporary file whose lock can be taken
// belongs to no running backup). Two backups of one saved game are never
// made at once: the document holds the tree file's exclusive lock while a
// saved game is loaded.
//
// Every failure returns a FileResult naming the file concerned (the backup
// file or folder, or the saved game's file that could not be read).
namespace backups {

// Backups kept per saved game unless the settings say otherwise.
constexpr int kDefaultKept = 20;
// The setting in the program's settings store (framework/profile.h) that
// says how many backups of each saved game are kept; 0 turns backups off.
inline constexpr char kKeptKey[] = "Settings/KeepBackups";
// The count `store` asks for: its value when that is a whole number of 0 or
// more, else kDefaultKept.
int keptFrom(const QSettings &store);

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

    bool hasTree() const { return treeLength >= 0; }
};

// A backup with its bytes.
struct Backup : Info {
    QByteArray vars;           // the whole variables file
    QByteArray treeHead;       // the tree file's first min(512, treeLength) bytes
};

class Store
{
public:
    // The backups under `root` (the folder that holds one folder per saved game).
    explicit Store(const QByteArray &root = defaultRoot());

    // $XDG_STATE_HOME/karvath-edit/backups, or ~/.local/state/karvath-edit/backups
    // when XDG_STATE_HOME is unset, empty or not an absolute path.
    static QByteArray defaultRoot();
    // The name of the folder for the saved game whose variables file has
    // the canonical path `canonicalVarsPath`.
    static QByteArray folderName(const QByteArray &canonicalVarsPath);
    // The folder that holds the backups of the variables file `varsPath`.
    QByteArray folderFor(const QString &varsPath) const;

    // Backs up the variables file `varsPath` and, unless `treePath` is
    // empty, the first 512 bytes of the tree file `treePath`, then removes
    // the oldest backups beyond `keep` (failing to remove one is not a
    // failure). Nothing is written when the newest backup already holds
    // the same bytes. `made` (optional) says whether a new backup was written.
    // A failure adds no partial backup: none at all, or, when only flushing
    // the folder after the rename failed, a whole one.
    FileResult make(const QString &varsPath, const QString &treePath, int keep, bool *made = nullptr);
    // The backups of `varsPath`, newest first. Files that are not complete
    // backups are left out. No folder yet: an empty list.
    FileResult list(const QString &varsPath, QList<Info> *out) const;
    // Reads the backup `id` of `varsPath` (the newest when `id` is empty)
    // and checks it against its checksums.
    FileResult read(const QString &varsPath, const QString &id, Backup *out) const;
    // Removes the oldest backups of `varsPath` beyond the newest `keep`.
    FileResult prune(const QString &varsPath, int keep) const;

    // Name ending of a backup file, and the start of a temporary one.
    static constexpr const char *kSuffix = ".kvbackup";
    static constexpr const char *kTempPrefix = ".kvbackup-";

private:
    QByteArray m_root;
};

} // namespace backups
