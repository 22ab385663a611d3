#pragma once

#include "console.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CKarvathEditDoc;
class CommandLineHost;
class CommandLineView;
struct SavedGameFacts;
namespace savegame {
struct SavedGamePlace;
}

// karvath-save: a saved game from the command line, with the window's own
// guarantees.
//
// run() takes the words after the program's name, finds the subcommand in one
// table (which --help and `help` print, row by row), checks its arguments and
// runs it. Every saved game is opened through openSavedGame(), the one place
// where a subcommand first touches the files: by the window's document,
// CKarvathEditDoc, with the tool's own host (messages on standard error, no
// questions) and view (the attribute texts of `set`). `set` then saves
// through the document's Save, the same path as the window's: the backup
// first, the variables file replaced through a temporary file, the tree block
// after it, the check for another program's change, the sharing locks.
// `restore` puts a backup back through the document's RestoreBackup, which
// takes that same path. Both keep as many backups as the window's settings
// say (backupsKept()), in the window's backup folders.
//
// `backups` lists the backups of a saved game without opening it: looking at
// them works while the window holds the saved game. `diff` reads two saved
// games, or one and a backup of it, the way `show` does. `list` finds the
// saved games under a folder without opening any (savegame/savedgamescan.h).
// `places` lists the folders of this machine that hold saved games, found
// as the window finds them (savegame/savedgameplaces.h), with the folders
// chosen in the window's settings; `list` without a folder lists the saved
// games of them all.
//
// What was asked for goes to standard output; every message goes to standard
// error. Text from a file or a path (a name, a folder) is printed escaped
// (cli::printable, and the host for messages); JSON keeps it as it is. The
// tool writes the saved game's files only through `set` and `restore`, and
// backups only before those write; both refuse a FILE whose name, as typed,
// is not savevars.dat in some letter case, unless --force is given. A FILE
// that is a saved game's tree file or folder stands for its variables file,
// by the window's own rule (findVarsFile()).
class KarvathSave
{
    Q_DECLARE_TR_FUNCTIONS(KarvathSave)

public:
    // Exit statuses, as the man page lists them.
    enum Status {
        Success = 0,
        Problems = 1,   // a check found problems, or a value was refused
        Different = 1,  // diff: the saved games hold different values
        FileError = 2,  // a file could not be opened, read or written; a backup is not there
        Usage = 64,     // wrong usage (EX_USAGE)
    };

    explicit KarvathSave(Console &console);
    ~KarvathSave();

    int run(const QStringList &arguments);

    // Test seam: called by `set` and `restore` once the saved game has been
    // read, just before it is saved.
    std::function<void()> beforeSave;

private:
    struct Command {
        const char *name;
        const char *synopsis;   // after "karvath-save "
        const char *summary;    // one line for --help
        const char *details;    // for `help NAME`
        int (KarvathSave::*run)(const QStringList &);
    };
    static const Command kCommands[];
    static const Command *findCommand(const QString &name);

    int show(const QStringList &args);
    int set(const QStringList &args);
    int check(const QStringList &args);
    int listBackups(const QStringList &args);
    int restoreBackup(const QStringList &args);
    int diff(const QStringList &args);
    int listSavedGames(const QStringList &args);
    int places(const QStringList &args);
    int help(const QStringList &args);

    // `list` without FOLDER: the saved games of every place, as one list.
    int listEveryPlace(bool json);
    // The places that hold saved games: looked for in $HOME, in the media
    // roots (KARVATH_MEDIA_ROOTS when it is set, a ':'-separated list, else
    // the usual ones) and in the folders chosen in the window's settings.
    // Every folder is announced to the host, for messages that quote it.
    QList<savegame::SavedGamePlace> findPlaces();

    // The variables file of the saved game FILE `path` stands for, found as
    // the window finds it (savegame::varsFileToOpen): the one a tree file or
    // a folder stands for, any other path as typed, made full. False, after
    // saying why, when the name does not decode or the saved game found is
    // one that is not opened (a lone tree file, a variables file in the
    // folder that is a link).
    bool findVarsFile(const QString &path, QString *varsPath);
    // Opens the saved game whose variables file is `varsPath` (found by
    // findVarsFile()) into m_doc, to change it (`toChange`) or only to read
    // it: then both files are read without a lock, beside the window or a
    // save under way. False when it could not be opened; the reason has been
    // printed. `forRestore` opens it to change it only by putting a backup
    // back, which takes a variables file that is too short to be a saved
    // game as well.
    bool openSavedGame(const QString &varsPath, bool toChange, bool forRestore = false);
    // Opens the saved game FILE `path` only to read it, as openSavedGame() does,
    // and gathers its facts into `out`; says so when an interrupted save is
    // pending. False when it could not be opened; the reason has been printed.
    bool readFacts(const QString &path, SavedGameFacts *out);
    // False, after saying so, when the path of a FILE holds a name that was
    // not valid UTF-8: Qt decodes such names lossily, so the file it names
    // cannot be reached.
    bool nameDecodes(const QString &fullPath);
    // Whether `set` and `restore` may change the variables file `varsPath`
    // found by findVarsFile(): one named savevars.dat in any letter case, or
    // any with --force among `options`. False after saying why not.
    bool mayChange(const QString &varsPath, const QStringList &options);
    // The message for standard output that could not be written, by errno.
    static QString outputErrorText(int error);
    // How many backups of each saved game the window's settings keep.
    static int backupsKept();

    static QString usageText();
    void printCommandHelp(const Command &command);
    int usageError(const Command *command, const QString &message);
    // Splits a subcommand's words into options (before "--") and operands.
    // False, after a usage error has been printed, for an unknown option.
    bool splitOptions(const Command &command, const QStringList &args, const QStringList &known,
                      QStringList *options, QStringList *operands, int *status);

    Console &m_console;
    std::unique_ptr<CommandLineHost> m_host;
    std::unique_ptr<CKarvathEditDoc> m_doc;
    std::unique_ptr<CommandLineView> m_view;
};
