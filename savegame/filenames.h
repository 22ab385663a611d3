#pragma once

#include "framework/heldfolder.h"
#include "framework/safereplace.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Every name the program gives or looks for beside a saved game, and in the
// backup store, in one place. A saved game's folder may come from a
// stranger: these names are the only files there the program ever writes or
// removes, and none is reached through a symbolic link.
namespace savegame {

// ----- The saved game's own files.

// The variables file as the game names it (older games write it in
// capitals). Any file the user chooses is opened as a variables file; by
// this name one is recognised in a folder (savedgamepath.h).
constexpr const char *kVarsFileName = "savevars.dat";

// The tree file, always this name (older games write it in capitals).
constexpr const char *kTreeFileName = "savetree.dat";
// The tree file that belongs to the variables file at `varsPath`, for
// showing: treeFileBeside() of the file as an open reaches it (beside a
// link's target, named as the user named the folder). The path is given
// whether or not such a file exists, and when the folder cannot be reached.
QString treeFilePathFor(const QString &varsPath);
// The same for the variables file `vars` in its held folder: the tree file
// beside it there, in any letter case.
FileInFolder treeFileBeside(const FileInFolder &vars);

// ----- Files a save makes beside them.

// The journal that earlier versions wrote beside a saved game while they
// saved both files (savejournal.h), which an open still finishes: ".<variables
// file's name>" + kJournalSuffix, in the variables file's real folder. The
// path form is for showing; the program itself uses journalBeside().
constexpr const char *kJournalSuffix = ".kvjournal";
QString journalPathFor(const QString &varsPath);
// The journal's name alone, for the variables file named `varsFileName` (the
// system's bytes), for a caller that looks in a folder it has open.
QByteArray journalFileName(const QByteArray &varsFileName);
// The journal of the variables file `vars`, in its held folder.
FileInFolder journalBeside(const FileInFolder &vars);

// A save's temporary file and the old file's second name, kept until the
// save ends so that it can be put back: ".<file's name>" + kSaveTempMarker +
// 8 letters and digits, beside the file. SafeReplace makes and sweeps them.
inline constexpr const char *kSaveTempMarker = SafeReplace::kTempMarker;
// The names of the two files a save of the variables file `vars` writes,
// whose temporary files and second names a crashed save may leave.
QList<QByteArray> pairFileNames(const FileInFolder &vars);

// ----- What a save under way leaves in the user's state folder
// (statefolder.h), named by the saved game's key there.

// The journal of a restore: key + kJournalSuffix.
QByteArray stateJournalFileName(const QByteArray &key);
// The note of a save of values: key + "." + the new variables file's tag +
// kNoteSuffix.
constexpr const char *kNoteSuffix = ".saving";
QByteArray noteFileName(const QByteArray &key, const QByteArray &tag);
// The tag of the note named `name` when it is a note of the saved game
// `key`; empty otherwise.
QByteArray noteTagInName(QByteArrayView name, const QByteArray &key);

// ----- The backup store (backupstore.h).

// The folder that holds the backups of the saved game whose variables file
// has the canonical path `canonicalVarsPath` (the system's bytes): its
// folder's path made readable, then a hash of the whole path.
QByteArray backupFolderName(const QByteArray &canonicalVarsPath);
// A backup file: its id in decimal digits + kBackupSuffix.
constexpr const char *kBackupSuffix = ".kvbackup";
QByteArray backupFileName(qint64 id);
// The start of a backup being written, before it takes its name.
constexpr const char *kBackupTempPrefix = ".kvbackup-";

// ----- Telling the names above from any other.

// A saved game's own files, in any letter case.
bool isVarsFileName(QByteArrayView name);
bool isTreeFileName(QByteArrayView name);
// A journal's name: "." + a variables file's name + kJournalSuffix.
bool isJournalFileName(QByteArrayView name);
// The most digits a backup's id has.
constexpr int kBackupIdDigits = 18;
// A backup's id written as its file's name writes it: 1 to 18 decimal
// digits without a sign, blanks or leading zeros. 0 for anything else.
qint64 backupIdFromDigits(QByteArrayView digits);
// The id of the backup file named `name`; 0 when it is not a backup's name.
qint64 backupIdOf(QByteArrayView name);
// A backup being written, before it takes its name.
bool isBackupTempName(QByteArrayView name);

} // namespace savegame
