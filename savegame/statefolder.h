#pragma once

#include "framework/fileresult.h"
#include "framework/heldfolder.h"

#include <QByteArray>

#include <sys/stat.h>

// The program's own folder in the user's state folder: $XDG_STATE_HOME/karvath-edit,
// or ~/.local/state/karvath-edit when XDG_STATE_HOME is unset, empty or not an
// absolute path. It holds the backups (backupstore.h) and, in journal/, what
// a save under way leaves so that the next open can finish it: a note for a
// save of values (savenote.h), a journal for a restore (savejournal.h).
// Nothing of the kind lies beside a saved game: its folder may come from a
// stranger, and whatever it holds could only be distrusted.
namespace savegame {

QByteArray stateFolder();
// stateFolder()/journal.
QByteArray journalFolderPath();

// How a folder made is kept: its entry flushed, so that what goes into it
// can survive a power cut, or not, for what need not.
enum class NewFolders { Flushed, NotFlushed };
// Whether `st` describes a folder of the user's own that no one else may
// write: one that another user can neither plant files in nor take them from.
bool isPrivateFolder(const struct stat &st);

// Makes `path` and every missing folder above it, private to the user.
// Failures name the part of the path that stands in the way.
FileResult makePrivateFolders(const QByteArray &path, NewFolders made = NewFolders::Flushed);

// Reaches the journal folder and holds it; with `create`, makes it first
// when it is missing, as `made` says (the folders above it are always made
// flushed). A folder that is not the user's own, or that others
// may write to, is refused: another user could plant a journal there or
// take one away. Without `create`, a folder that is not there sets
// `*missing` and is no failure.
FileResult reachJournalFolder(bool create, HeldFolder *out, bool *missing = nullptr,
                              NewFolders made = NewFolders::Flushed);

// What names the saved game whose variables file is `vars` in the journal
// folder: 32 hex digits of the SHA-256 of the variables file's canonical path.
QByteArray stateKeyOf(const FileInFolder &vars);

} // namespace savegame
