#pragma once

#include "savedgamerecord.h"

#include "framework/fileresult.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

// Finds the saved games under a folder, for a list to choose one from: every
// folder, down to kMaxDepth levels below the chosen one, that holds a file
// named savevars.dat in any letter case.
//
// The folder may come from a stranger and may hold tens of thousands of
// entries, so the scan only looks and reads little:
// - It reads only the bytes a row shows: the variables file's name and its
//   two copies of every attribute, and the tree file's two copies; at most
//   kMaxBytesPerSavedGame bytes per saved game, counted in bytesRead().
// - Every file and folder is opened relative to its folder's open
//   descriptor, without following a link at its end and without waiting
//   (O_NOFOLLOW | O_NONBLOCK); nothing but a regular file is read, so a FIFO
//   or a device in a saved game's place is never waited on.
// - A symbolic link to a folder is followed only when the folder it leads to
//   lies inside the chosen folder and has not been walked already (folders
//   are told apart by device and inode), so neither a link out nor a loop
//   is followed, and never through a link that belongs to another user (see
//   HeldFolder); such links are passed over without a row.
// - A folder or file it may not read gives a row with a note, and the scan
//   goes on.
// - It writes nothing, anywhere.
//
// A scan runs on the calling thread, which may be a worker thread: rows are
// handed over one by one as they are found, and a flag set from another
// thread ends the scan at the next entry.
namespace savegame {

// How many folder levels below the chosen folder are looked into.
constexpr int kMaxDepth = 3;
// What a saved game may cost in bytes read.
constexpr qint64 kMaxBytesPerSavedGame = 1024;

// One row of the list: a saved game, or a folder that could not be read.
struct SavedGameRow {
    Q_DECLARE_TR_FUNCTIONS(SavedGameRow)

public:
    // What is wrong, as flags: a row without any is a sound saved game.
    enum Problem : unsigned {
        NoTreeFile = 1u << 0,
        TreeUnreadable = 1u << 1,
        CopiesDisagree = 1u << 2,
        ValueOver99 = 1u << 3,
        SavePending = 1u << 4,
        VarsUnreadable = 1u << 5,   // not a regular file, a link, or refused
        VarsTooShort = 1u << 6,     // shorter than the first copies need: damaged
        FolderUnreadable = 1u << 7, // the row is a folder, not a saved game
    };

    // The folder relative to the chosen one, "/"-separated; "." for the
    // chosen folder itself.
    QString folder;
    // The variables file's full path (empty for an unreadable folder).
    QString varsPath;
    QString name;
    // The first copy of every attribute, in file order; meaningful only when
    // hasValues.
    std::array<uint8_t, kAttributeCount> values{};
    bool hasValues = false;
    // When the variables file was last written; invalid when unknown.
    QDateTime lastWritten;
    unsigned problems = 0;
    // Why VarsUnreadable, TreeUnreadable or FolderUnreadable: the file or
    // folder and the system's error (sysError 0 for a file that is not a
    // regular one).
    FileResult error;
    // Bytes read for this row.
    qint64 bytesRead = 0;

    bool isSavedGame() const { return !(problems & FolderUnreadable); }
    bool hasProblem() const { return problems != 0; }
    // What is wrong, for a person: one short phrase per problem, in the
    // order of the flags, joined by "; ". Empty for a sound saved game.
    QString note() const;
    // A stable word per problem, for scripts (JSON output).
    QStringList problemKeys() const;
};

class SavedGameScan
{
public:
    // Rows are handed to `onRow` as they are found, on the scanning thread.
    using RowHandler = std::function<void(const SavedGameRow &)>;

    // A scan of the folder `root` (made absolute and cleaned; the links on
    // its way are followed, as the user chose it, but not one that belongs
    // to another user).
    explicit SavedGameScan(const QString &root);

    // Walks the folder; returns when every folder has been looked at or
    // `cancel` (may be null) was found set. Folders are walked depth first,
    // the entries of each in byte order, so the same tree gives its rows in
    // the same order. False when the chosen folder itself could not be
    // opened: then no row was given, and failure() says why.
    bool run(const RowHandler &onRow, const std::atomic_bool *cancel = nullptr);

    QString root() const { return m_root; }
    // Why the last run could not open the chosen folder, for the user
    // (fileErrorText()): a link of another user's on the way has a message
    // of its own. Success when it could.
    FileResult failure() const { return m_failure; }
    // Bytes read from files by the last run, all saved games together.
    qint64 bytesRead() const { return m_bytesRead; }

private:
    QString m_root;
    FileResult m_failure;
    qint64 m_bytesRead = 0;
};

// Every row under `root`, in the scan's order; `failure` tells why the
// folder could not be opened, if it could not.
QList<SavedGameRow> scanSavedGames(const QString &root, FileResult *failure = nullptr);

} // namespace savegame
