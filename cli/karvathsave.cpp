/*
 * Implements the karvath-save command-line tool. run() first registers every argument, with its
 * full and resolved paths, as names that messages must escape. It then dispatches the first word
 * to --help, --version or a row of kCommands, whose member-function pointer handles the remaining
 * words. At the end it flushes the console and turns a failed flush into FileError. The
 * subcommands share helpers: splitOptions separates known options from operands, findVarsFile maps
 * the path given to the variables file, and openSavedGame creates one document and one windowless
 * view the first time it runs, then reuses them for every later file.
 */
#include "karvathsave.h"

#include "savegame/attributenames.h"
#include "commandlinehost.h"
#include "commandlineview.h"
#include "savedgamefacts.h"

#include "framework/fileresult.h"
#include "framework/paths.h"
#include "framework/strings.h"
#include "res/resource.h"
#include "res/strings.h"
#include "savegame/backupstore.h"
#include "savegame/filenames.h"
#include "savegame/karvatheditdoc.h"
#include "savegame/savedgamepath.h"
#include "savegame/savejournal.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>

namespace {

// An absent copy prints as "-", so a copies column or a check message still has one token for each
// of the four copies.
QString copyText(const std::optional<uint8_t> &copy)
{
    return copy ? QString::number(*copy) : QStringLiteral("-");
}

} // namespace

using cli::padded;
using cli::rightAligned;

// Every subcommand, in the order --help lists them. A subcommand is added by
// adding its row here.
const KarvathSave::Command KarvathSave::kCommands[] = {
    {"show", QT_TRANSLATE_NOOP("KarvathSave", "show [--json] FILE"),
     QT_TRANSLATE_NOOP("KarvathSave", "print the character's name and attributes"),
     QT_TRANSLATE_NOOP("KarvathSave",
                       "Prints the character's name and eight attributes of the saved game FILE: for\n"
                       "each attribute its value (its first copy, which the window shows), its four\n"
                       "copies (two in the variables file, two in the tree file) and whether they\n"
                       "agree; whether the tree file was found, and the lengths of both files.\n"
                       "\n"
                       "  --json   print one JSON object instead, for scripts (see karvath-save(1))\n"),
     &KarvathSave::show},
    {"set", QT_TRANSLATE_NOOP("KarvathSave", "set [--force] FILE ATTRIBUTE=VALUE..."),
     QT_TRANSLATE_NOOP("KarvathSave", "set attributes and save, as the window's Save does"),
     QT_TRANSLATE_NOOP("KarvathSave",
                       "Sets attributes of the saved game FILE and saves it the way the window's Save\n"
                       "does. ATTRIBUTE is an attribute's name as the window shows it, in any letter\n"
                       "case, spaces optional: strength, \"Will Power\", willpower, end or endurance.\n"
                       "VALUE is a whole number from 0 to 99, read by the same rules as the window's\n"
                       "fields, and at most 31 characters long, as much as a field takes. Attributes\n"
                       "not named keep their saved value. Every attribute is then written into all\n"
                       "four of its copies.\n"
                       "\n"
                       "All values are checked before anything is written. Nothing is written when a\n"
                       "value is refused, or when another program changed the files since they were\n"
                       "read. Like the window's first save after a load, it backs up what the files\n"
                       "hold before it writes them (see 'karvath-save help backups').\n"
                       "\n"
                       "  --force  change FILE even though it is not named savevars.dat\n"),
     &KarvathSave::set},
    {"check", QT_TRANSLATE_NOOP("KarvathSave", "check FILE..."),
     QT_TRANSLATE_NOOP("KarvathSave", "check that saved games are sound"),
     QT_TRANSLATE_NOOP("KarvathSave",
                       "Checks each saved game FILE and prints one line for each problem: the tree\n"
                       "file is missing, an attribute's copies disagree, a value is over 99, an\n"
                       "interrupted save is pending. Nothing is printed for a sound saved game. The\n"
                       "exit status is 0 when all are sound, 1 when a problem was found, 2 when a\n"
                       "file could not be read.\n"),
     &KarvathSave::check},
    {"backups", QT_TRANSLATE_NOOP("KarvathSave", "backups [--json] FILE"),
     QT_TRANSLATE_NOOP("KarvathSave", "list the backups of a saved game, newest first"),
     QT_TRANSLATE_NOOP("KarvathSave",
                       "Lists the backups of the saved game FILE, newest first: for each its id, the\n"
                       "time it was made, the eight values and the character's name. A backup holds\n"
                       "the whole variables file and the tree file's first 512 bytes. One is made\n"
                       "before the first save after each load, by the window and by set, and before\n"
                       "a restore. The setting KeepBackups says how many of each saved game are kept:\n"
                       "20 unless it is set, none when it is 0 (see karvath-save(1)). A damaged backup\n"
                       "is listed too, as its id and why it is damaged.\n"
                       "\n"
                       "  --json   print one JSON object instead, for scripts (see karvath-save(1))\n"),
     &KarvathSave::listBackups},
    {"restore", QT_TRANSLATE_NOOP("KarvathSave", "restore [--force] FILE [ID]"),
     QT_TRANSLATE_NOOP("KarvathSave", "put a backup back, the newest unless ID is given"),
     QT_TRANSLATE_NOOP("KarvathSave",
                       "Puts the backup ID of the saved game FILE back, the newest sound one when ID\n"
                       "is not given: the whole variables file and the tree file's first 512 bytes;\n"
                       "the rest of the tree file stays as it is. What the files hold now is backed\n"
                       "up first, so restoring the newest backup again undoes a restore. The files are\n"
                       "written the way the window's Save writes them: nothing is written when another\n"
                       "program changed them since they were read. The exit status is 2 when there\n"
                       "is no such backup, as for diff, or when it is damaged: a damaged backup is\n"
                       "never restored.\n"
                       "\n"
                       "  --force  change FILE even though it is not named savevars.dat\n"),
     &KarvathSave::restoreBackup},
    {"diff", QT_TRANSLATE_NOOP("KarvathSave", "diff [--json] FILE OTHER|--backup ID"),
     QT_TRANSLATE_NOOP("KarvathSave", "compare two saved games, or one with a backup"),
     QT_TRANSLATE_NOOP("KarvathSave",
                       "Compares the saved game FILE with the saved game OTHER, or with its backup ID\n"
                       "(the number 'backups' lists), and prints them side by side: the character's\n"
                       "name and the eight values (each attribute's first copy, which the window\n"
                       "shows). A row whose sides differ ends in \"differs\"; a value whose copies\n"
                       "disagree in its saved game or backup is marked with a *. Both are only read.\n"
                       "\n"
                       "The exit status is 0 when the names and the eight values are the same, 1 when\n"
                       "they differ, 2 when a file could not be read or the backup is not there or\n"
                       "is damaged.\n"
                       "\n"
                       "  --backup ID  compare FILE with its backup ID instead of another saved game\n"
                       "  --json       print one JSON object instead, for scripts (see karvath-save(1))\n"),
     &KarvathSave::diff},
    {"list", QT_TRANSLATE_NOOP("KarvathSave", "list [--json] [FOLDER]"),
     QT_TRANSLATE_NOOP("KarvathSave", "list the saved games under a folder, or in every place"),
     QT_TRANSLATE_NOOP("KarvathSave",
                       "Lists every saved game under FOLDER: each folder, FOLDER itself and down to\n"
                       "three levels below it, that holds a file named savevars.dat in any letter\n"
                       "case. One line each, in the order of their folders: the folder (relative to\n"
                       "FOLDER), the character's name, the eight values, when the variables file was\n"
                       "last written, and a note when something is wrong: no tree file, copies that\n"
                       "disagree, a value over 99, an interrupted save pending, a file or folder that\n"
                       "cannot be read. Only the name and the copies are read from each saved game;\n"
                       "no symbolic link out of FOLDER or into a loop is followed. The exit status\n"
                       "is 0, 1 when a saved game has a problem (as for check), 2 when FOLDER cannot\n"
                       "be read.\n"
                       "\n"
                       "Without FOLDER, lists the saved games of every place 'karvath-save places'\n"
                       "finds, in one list: each place's own saved games, the places in the order\n"
                       "found, each folder in full. The exit status is 2 when a place could not be\n"
                       "read again; the others are listed still.\n"
                       "\n"
                       "  --json   print one JSON object instead, for scripts (see karvath-save(1))\n"),
     &KarvathSave::listSavedGames},
    {"places", QT_TRANSLATE_NOOP("KarvathSave", "places [--json]"),
     QT_TRANSLATE_NOOP("KarvathSave", "list the folders on this machine that hold saved games"),
     QT_TRANSLATE_NOOP("KarvathSave",
                       "Finds, without being told, the folders on this machine that hold saved games,\n"
                       "as the window's Saved Games dialog finds them, and lists them one line each:\n"
                       "what the place is, how many saved games it holds, its folder, and a note\n"
                       "when it could not be read fully. Looked in: the home's game folders (~/Games,\n"
                       "~/Documents/My Games, ~/Saved Games), Wine prefixes (~/.wine and\n"
                       "~/.local/share/wineprefixes), every Steam library with its games' folders and\n"
                       "Proton prefixes, Lutris, Bottles and Heroic prefixes, Steam libraries on\n"
                       "removable media (under /media and /run/media), and the folders chosen in the\n"
                       "window's Saved Games dialog. A saved game reached by two ways is counted\n"
                       "once; nothing is written. 'karvath-save list' without FOLDER lists the saved\n"
                       "games of every place. The exit status is 0, also when no place is found.\n"
                       "\n"
                       "  --json   print one JSON array instead, for scripts (see karvath-save(1))\n"),
     &KarvathSave::places},
    {"help", QT_TRANSLATE_NOOP("KarvathSave", "help [COMMAND]"),
     QT_TRANSLATE_NOOP("KarvathSave", "print help on a command"),
     QT_TRANSLATE_NOOP("KarvathSave", "Prints what COMMAND does and takes; without COMMAND, the summary of all.\n"
                                      "'karvath-save --help COMMAND' does the same.\n"),
     &KarvathSave::help},
};

// Only the host is created here; the document and view wait for the first openSavedGame.
KarvathSave::KarvathSave(Console &console)
    : m_console(console)
    , m_host(std::make_unique<CommandLineHost>(console))
{
}

KarvathSave::~KarvathSave()
{
    // m_doc exists only if some subcommand reached openSavedGame, so a run that fails earlier
    // closes nothing.
    if (m_doc)
        m_doc->OnCloseDocument();
}

// This is an exact, case-sensitive match against the table. Callers that look up their own name
// ("show", "set", …) dereference the result directly, because those rows exist.
const KarvathSave::Command *KarvathSave::findCommand(const QString &name)
{
    for (const Command &c : kCommands)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

int KarvathSave::run(const QStringList &arguments)
{
    // With no words at all, the usage goes to standard error and the function returns before the
    // flush at the end, since nothing was written to standard output.
    if (arguments.isEmpty()) {
        m_console.err(usageText());
        return Usage;
    }
    // Every message may quote what was typed, or a path made of it.
    for (const QString &argument : arguments) {
        // Each argument is registered three ways: as typed, as a full path and resolved. Any
        // message that quotes one of these forms then escapes the control characters in its names.
        m_host->addNames(argument);
        m_host->addNames(paths::fullPath(argument));
        m_host->addNames(paths::resolved(argument));
    }
    // The backup store's root is registered too, because backup messages may quote paths under it.
    m_host->addNames(QFile::decodeName(backups::Store::defaultRoot()));

    const QString &first = arguments.first();
    int status = Usage;
    // The order matters: the help option comes first; a version option followed by more words is a
    // usage error; only a bare version option prints the version.
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        status = help(arguments.mid(1));
    } else if ((first == QLatin1String("--version") || first == QLatin1String("-v")) && arguments.size() > 1) {
        status = usageError(nullptr, tr("%1 takes no arguments; '%2' was given").arg(first, arguments.at(1)));
    } else if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        m_console.out(QStringLiteral("karvath-save (%1) %2\n").arg(res::loadString(res::AFX_IDS_APP_TITLE),
                                                                   QStringLiteral(KV_VERSION)));
        status = Success;
    } else if (const Command *command = findCommand(first)) {
        const QStringList rest = arguments.mid(1);
        // Only the words before a "--" count as options here. A "-h" after "--" is left to the
        // subcommand as an operand. The help command is excluded so that its words reach help() as
        // command names.
        const QStringList options = rest.mid(0, rest.indexOf(QLatin1String("--")));
        if (command->run != &KarvathSave::help
            && (options.contains(QLatin1String("--help")) || options.contains(QLatin1String("-h")))) {
            printCommandHelp(*command);
            status = Success;
        } else {
            // This calls the subcommand's member function with every word after the command name,
            // "--" included, for splitOptions to interpret.
            status = (this->*command->run)(rest);
        }
    } else if (first.startsWith(QLatin1Char('-'))) {
        // An unknown first word that starts with '-' is reported as an option; any other unknown
        // word is reported as a command.
        status = usageError(nullptr, tr("unknown option '%1'").arg(first));
    } else {
        status = usageError(nullptr, tr("'%1' is not a karvath-save command").arg(first));
    }

    // The flush runs after every branch, error paths included. A failure to write standard output
    // replaces whatever status the command produced with FileError, and the errno that flush left
    // chooses the message.
    if (!m_console.flush()) {
        m_host->report(outputErrorText(errno));
        return FileError;
    }
    return status;
}

QString KarvathSave::outputErrorText(int error)
{
    // EBADF and EPIPE get their own wording. Any other errno goes through the shared file-error
    // text, with "standard output" as the file's name.
    switch (error) {
    case EBADF:
        return tr("Nothing could be printed: standard output is closed.");
    case EPIPE:
        return tr("Not everything could be printed: the program reading standard output ended first (a broken pipe).");
    default:
        return fileErrorText(causeFromErrno(error), tr("standard output"));
    }
}

QString KarvathSave::usageText()
{
    // This one text serves both purposes: the bare tool prints it to standard error, while --help
    // and help print it to standard output.
    QString text = tr("Usage: karvath-save COMMAND [ARGUMENTS]\n"
                      "\n"
                      "Looks at, checks and changes a Karvath saved game without the window. FILE is\n"
                      "the saved game's variables file (savevars.dat); its tree file savetree.dat is\n"
                      "found in the same folder. FILE may also be the tree file or the folder, as in\n"
                      "the window: either stands for the variables file in that folder.\n"
                      "\n"
                      "Commands:\n");
    // Each command's usage line whole, as `help COMMAND` and a usage error
    // print it, and its summary under it: side by side they would not fit a
    // terminal of 80 columns.
    for (const Command &c : kCommands)
        text += QStringLiteral("  ") + tr(c.synopsis) + QStringLiteral("\n      ") + tr(c.summary) + QLatin1Char('\n');
    text += tr("\n"
               "Options:\n"
               "  -h, --help [COMMAND]  print this summary, or the help on COMMAND, and exit\n"
               "  -v, --version         print the name and version and exit\n"
               "\n"
               "Exit status: 0 success; 1 a check found problems, a value was refused or the\n"
               "saved games diff compares differ; 2 a file could not be opened, read or\n"
               "written, or there is no such backup; 64 wrong usage. See karvath-save(1) for\n"
               "more.\n"
               "\n"
               "Examples:\n"
               "  karvath-save show ~/Karvath/Saves/quick/savevars.dat\n"
               "  karvath-save show ~/Karvath/Saves/quick\n"
               "  karvath-save set savevars.dat strength=60 \"will power\"=40\n"
               "  karvath-save restore savevars.dat 3\n"
               "  karvath-save diff savevars.dat --backup 3\n"
               "  karvath-save places\n");
    return text;
}

void KarvathSave::printCommandHelp(const Command &command)
{
    // The output is the usage line, a blank line and then the command's translated details, all on
    // standard output because help was asked for.
    m_console.out(tr("Usage: karvath-save %1\n").arg(tr(command.synopsis)) + QLatin1Char('\n') + tr(command.details));
}

int KarvathSave::usageError(const Command *command, const QString &message)
{
    // report() prefixes, counts and escapes the message. The next line points at this command's
    // synopsis when there is a command, and at --help otherwise. The return is always Usage, so
    // callers can return it directly.
    m_host->report(message);
    if (command)
        m_console.err(tr("Usage: karvath-save %1\n").arg(tr(command->synopsis)));
    else
        m_console.err(tr("See 'karvath-save --help'.\n"));
    return Usage;
}

bool KarvathSave::splitOptions(const Command &command, const QStringList &args, const QStringList &known,
                               QStringList *options, QStringList *operands, int *status)
{
    bool optionsEnd = false;
    // Options and operands may be mixed in any order. For example, {"a", "--json", "--", "-x"}
    // with --json known gives options {"--json"} and operands {"a", "-x"}. A lone "-" is an
    // operand.
    for (const QString &arg : args) {
        if (optionsEnd || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            operands->append(arg);
        } else if (arg == QLatin1String("--")) {
            optionsEnd = true;
        } else if (known.contains(arg)) {
            options->append(arg);
        } else {
            *status = usageError(&command, tr("%1: unknown option '%2'").arg(QLatin1String(command.name), arg));
            return false;
        }
    }
    return true;
}

bool KarvathSave::findVarsFile(const QString &path, QString *varsPath)
{
    // The name is made a full path and checked for decoding before varsFileToOpen runs. That
    // function maps a folder or a tree file to its variables file, or sets a refusal.
    const QString full = paths::fullPath(path);
    if (!nameDecodes(full))
        return false;
    QString refusal;
    *varsPath = savegame::varsFileToOpen(full, &refusal);
    if (refusal.isEmpty())
        return true;
    // A refusal goes out through the host, and the caller only turns the false return into
    // FileError.
    m_host->report(refusal);
    return false;
}

bool KarvathSave::openSavedGame(const QString &varsPath, bool toChange, bool forRestore)
{
    // The document and view are created once and shared by every later call, for example by check
    // over several files, so each open reuses the same objects.
    if (!m_doc) {
        m_doc = std::make_unique<CKarvathEditDoc>(m_host.get());
        m_view = std::make_unique<CommandLineView>(*m_doc, *m_host);
    }
    // The read-only flag is set on every call, because the shared document may last have been
    // opened by a call with a different toChange.
    m_doc->SetReadingOnly(!toChange);
    // Anything that must happen before a saved game is read belongs here,
    // ahead of the open: every subcommand comes this way. The document's open
    // finishes or undoes an interrupted save first, and tells of it through
    // the host, once; a file that cannot be looked at for it stops the tool
    // before anything is read.
    if (forRestore)
        return m_doc->OpenDocumentForRestore(varsPath) != nullptr;
    return m_doc->OpenDocumentFile(varsPath) != nullptr;
}

bool KarvathSave::nameDecodes(const QString &fullPath)
{
    // undecodedName returns the part of the path that cannot be decoded; an empty result means the
    // whole path decodes.
    const QString lost = paths::undecodedName(fullPath);
    if (lost.isEmpty())
        return true;
    m_host->report(framework::loadString(framework::IDS_NAME_NOT_UTF8).arg(lost));
    return false;
}

// Returns true when --force was given or when the file's name, encoded back to bytes, passes
// isVarsFileName. Otherwise it reports the refusal, and set turns that into Problems rather than
// FileError.
bool KarvathSave::mayChange(const QString &varsPath, const QStringList &options)
{
    // The name as typed, or as found in the folder typed, not a link's
    // target's: it is the name the user sees, and a saved game's variables
    // file may be a link to a file of any name.
    if (options.contains(QLatin1String("--force"))
        || savegame::isVarsFileName(QFile::encodeName(QFileInfo(varsPath).fileName())))
        return true;
    m_host->report(tr("%1 is not named savevars.dat, so it may not be a saved game.\n"
                      "Add --force to change it anyway.")
                       .arg(varsPath));
    return false;
}

int KarvathSave::help(const QStringList &args)
{
    // With no COMMAND, the full summary goes to standard output with Success, unlike the bare
    // tool, which prints it to standard error as a usage error.
    if (args.isEmpty()) {
        m_console.out(usageText());
        return Success;
    }
    // The help row is always in kCommands, so this dereference finds it.
    const Command &self = *findCommand(QStringLiteral("help"));
    if (args.size() > 1)
        return usageError(&self, tr("help: only one COMMAND is taken"));
    const Command *command = findCommand(args.first());
    if (!command)
        return usageError(&self, tr("'%1' is not a karvath-save command").arg(args.first()));
    printCommandHelp(*command);
    return Success;
}

int KarvathSave::show(const QStringList &args)
{
    const Command &self = *findCommand(QStringLiteral("show"));
    QStringList options, files;
    int status = Success;
    if (!splitOptions(self, args, {QStringLiteral("--json")}, &options, &files, &status))
        return status;
    // Exactly one FILE is taken, and it must not be an empty string; each of these cases is a
    // usage error before anything is read.
    if (files.isEmpty())
        return usageError(&self, tr("show: FILE is missing"));
    if (files.size() > 1)
        return usageError(&self, tr("show: only one FILE is taken"));
    if (files.first().isEmpty())
        return usageError(&self, tr("show: FILE is empty"));
    SavedGameFacts f;
    // readFacts reads the saved game into f. When it fails the command returns FileError, and the
    // text output below is never built.
    if (!readFacts(files.first(), &f))
        return FileError;
    if (options.contains(QLatin1String("--json"))) {
        m_console.out(QString::fromUtf8(QJsonDocument(toJson(f)).toJson(QJsonDocument::Indented)));
        return Success;
    }

    // Every text from the files or their paths is shown escaped.
    const QString bytes = tr("%1 (%2 bytes)");
    QString treeLine;
    // Each of the three tree states gives one line: a tree file that was read shows its length, a
    // missing one shows where it was looked for, and an unreadable one shows the reason through
    // fileErrorText.
    switch (f.tree) {
    case SavedGameFacts::Tree::Read:
        treeLine = bytes.arg(cli::printable(f.treePath), QString::number(f.treeLength));
        break;
    case SavedGameFacts::Tree::NotFound:
        treeLine = tr("not found (%1)").arg(cli::printable(f.treePath));
        break;
    case SavedGameFacts::Tree::Unreadable:
        treeLine = fileErrorText(f.treeCause, cli::printable(f.treeErrorPath));
        break;
    }
    const QString heads[] = {tr("File"), tr("Tree file"), tr("Name"), tr("Attribute")};
    // The label column is as wide as the longest heading or attribute name plus two spaces, so a
    // longest label of 10 characters gives a width of 12.
    qsizetype nameWidth = 0;
    for (const QString &h : heads)
        nameWidth = std::max(nameWidth, h.size());
    for (int row = 0; row < savegame::kAttributeCount; ++row)
        nameWidth = std::max(nameWidth, savegame::attributeName(row).size());
    nameWidth += 2;

    QString text = padded(heads[0], nameWidth) + bytes.arg(cli::printable(f.path), QString::number(f.length)) + QLatin1Char('\n');
    text += padded(heads[1], nameWidth) + treeLine + QLatin1Char('\n');
    text += padded(heads[2], nameWidth) + cli::printable(f.name) + QLatin1Char('\n');
    text += QLatin1Char('\n');

    const QString value = tr("Value"), copiesHead = tr("Copies"), agreeHead = tr("Agree");
    // The Value column is at least three characters wide, enough for a three-digit number. The
    // Copies column is at least 4 × 4 − 1 = 15: four copies, each right-aligned to 3, with single
    // spaces between them.
    const qsizetype valueWidth = std::max<qsizetype>(value.size(), 3);
    const qsizetype copiesWidth = std::max<qsizetype>(copiesHead.size(), 4 * 4 - 1);
    text += padded(heads[3], nameWidth) + rightAligned(value, valueWidth) + QStringLiteral("  ")
            + padded(copiesHead, copiesWidth) + QStringLiteral("  ") + agreeHead + QLatin1Char('\n');
    for (int row = 0; row < savegame::kAttributeCount; ++row) {
        QString copies;
        for (const std::optional<uint8_t> &copy : f.copies[size_t(row)])
            copies += (copies.isEmpty() ? QString() : QStringLiteral(" ")) + rightAligned(copyText(copy), 3);
        text += padded(savegame::attributeName(row), nameWidth) + rightAligned(QString::number(f.value(row)), valueWidth)
                + QStringLiteral("  ") + padded(copies, copiesWidth) + QStringLiteral("  ")
                + (f.agree(row) ? tr("yes") : tr("no")) + QLatin1Char('\n');
    }
    m_console.out(text);
    return Success;
}

int KarvathSave::set(const QStringList &args)
{
    const Command &self = *findCommand(QStringLiteral("set"));
    QStringList options, operands;
    int status = Success;
    if (!splitOptions(self, args, {QStringLiteral("--force")}, &options, &operands, &status))
        return status;
    // The checks run in order: a FILE is required, it must not be empty, and at least one
    // ATTRIBUTE=VALUE must follow it; each failure is a usage error.
    if (operands.isEmpty())
        return usageError(&self, tr("set: FILE is missing"));
    if (operands.first().isEmpty())
        return usageError(&self, tr("set: FILE is empty"));
    if (operands.size() == 1)
        return usageError(&self, tr("set: no ATTRIBUTE=VALUE given"));

    // Every word is understood before any file is opened.
    std::array<std::optional<QString>, savegame::kAttributeCount> texts;
    for (const QString &word : operands.mid(1)) {
        // A word is split at its first '=', so the value keeps any later '=' and the view's rules
        // judge it as typed.
        const qsizetype eq = word.indexOf(QLatin1Char('='));
        if (eq < 0)
            return usageError(&self, tr("set: '%1' is not ATTRIBUTE=VALUE").arg(word));
        // findAttribute matches the part before the '='. An unknown name fails with the full list
        // of attribute names, so the user can see the spellings the tool accepts.
        const int row = savegame::findAttribute(QStringView(word).left(eq));
        if (row < 0) {
            QStringList names;
            for (int r = 0; r < savegame::kAttributeCount; ++r)
                names << savegame::attributeName(r);
            return usageError(&self, tr("set: '%1' is not an attribute; the attributes are %2")
                                         .arg(word.left(eq), names.join(QStringLiteral(", "))));
        }
        // Naming an attribute twice is a usage error rather than a silent last-one-wins, even when
        // both values are the same.
        if (texts[size_t(row)])
            return usageError(&self, tr("set: %1 is given more than once").arg(savegame::attributeName(row)));
        texts[size_t(row)] = word.mid(eq + 1);
    }

    QString vars;
    if (!findVarsFile(operands.first(), &vars))
        return FileError;
    // A file not named savevars.dat without --force ends with Problems, before anything is opened
    // for writing.
    if (!mayChange(vars, options))
        return Problems;
    if (!openSavedGame(vars, true))
        return FileError;
    // backupsKept() sets how many backups the document keeps, ahead of the backup that the first
    // save makes.
    m_doc->SetBackupsKept(backupsKept());
    if (!m_doc->IsTreeOpen()) {
        // The window saves the variables file alone when its tree file is
        // held elsewhere. A tool that is told to set a value must not leave
        // the copies disagreeing: only a missing tree file is accepted.
        SharedFile tree;
        // The tree file is tried exclusively only to learn why the document does not hold it. A
        // successful open still counts as a sharing violation, since the document could not hold
        // it; any cause other than a missing file is reported as it is.
        const FileResult r = tree.open(m_doc->TreeFileAt(), SharedFile::ReadWriteExclusive);
        if (r.cause != FileCause::FileNotFound) {
            m_host->report(fileErrorText(r ? FileCause::SharingViolation : r.cause, m_doc->TreePath()));
            return FileError;
        }
    }
    // Only the attributes given receive a text. The others keep an empty optional, and the view
    // then commits their saved values unchanged.
    for (int row = 0; row < savegame::kAttributeCount; ++row)
        if (texts[size_t(row)])
            m_view->setText(row, *texts[size_t(row)]);
    // This optional hook runs with the files open and the texts in place, just before the save.
    if (beforeSave)
        beforeSave();
    // The save commits the view's fields first. If it fails, a refused value makes the result
    // Problems; any other failure, already reported, makes it FileError.
    if (m_doc->DoFileSave())
        return Success;
    return m_view->commitRefused() ? Problems : FileError;
}

int KarvathSave::check(const QStringList &args)
{
    const Command &self = *findCommand(QStringLiteral("check"));
    QStringList options, files;
    int status = Success;
    // check knows no options, so any word starting with '-' before a "--" is a usage error.
    if (!splitOptions(self, args, {}, &options, &files, &status))
        return status;
    if (files.isEmpty())
        return usageError(&self, tr("check: FILE is missing"));
    // An empty FILE anywhere in the list stops the command before any saved game is read.
    if (files.contains(QString()))
        return usageError(&self, tr("check: FILE is empty"));

    // Each file is handled on its own, and the status only rises. FileError is never lowered, and
    // Problems is set only over Success, so one unreadable file yields FileError whatever the
    // others show.
    for (const QString &file : files) {
        const QString shownFile = cli::printable(file);
        QString vars;
        if (!findVarsFile(file, &vars)) {
            status = FileError;
            continue;
        }
        // The open runs first so that its recovery can finish or undo an interrupted save. The
        // pending journal is checked even when the open failed, because a journal can be left
        // behind either way.
        const bool opened = openSavedGame(vars, false);
        // A journal the open's recovery left: a save running elsewhere, or
        // one that could not be finished.
        if (savegame::interruptedSavePending(vars)) {
            m_console.out(shownFile + QStringLiteral(": ") + tr("an interrupted save is pending") + QLatin1Char('\n'));
            if (status == Success)
                status = Problems;
        }
        if (!opened) {
            status = FileError;
            continue;
        }
        // The facts come from the document just opened; the files are not read a second time.
        const SavedGameFacts f = gatherFacts(*m_doc);
        QStringList problems;
        if (f.tree == SavedGameFacts::Tree::NotFound)
            problems << fileErrorText(FileCause::FileNotFound, cli::printable(f.treePath));
        // An unreadable tree file is not a problem line: it goes to standard error and makes the
        // status FileError.
        if (f.tree == SavedGameFacts::Tree::Unreadable) {
            m_host->report(fileErrorText(f.treeCause, f.treeErrorPath));
            status = FileError;
        }
        // Only the tree file's copies differ from a variables file that
        // agrees with itself: what a save cut short leaves, which a set
        // finishes.
        bool disagree = false, varsAgree = true;
        // varsAgree stays true only if every row that disagrees has its first two copies in
        // agreement and both of copies 2 and 3 present, which is the pattern that set can repair.
        for (int row = 0; row < savegame::kAttributeCount; ++row) {
            if (!f.agree(row)) {
                disagree = true;
                const savegame::AttributeCopies &copies = f.copies[size_t(row)];
                // A tree file too short to hold a copy stays short after a set.
                varsAgree = varsAgree && savegame::copiesAgree(copies, false) && copies[2] && copies[3];
            }
        }
        // Each disagreeing row gets its own line with all four copies, for example "Strength: the
        // copies disagree (60 60 40 40)". A value over kMaxValue gets a separate line, so one row
        // can produce two lines.
        for (int row = 0; row < savegame::kAttributeCount; ++row) {
            if (!f.agree(row)) {
                QStringList copies;
                for (const std::optional<uint8_t> &copy : f.copies[size_t(row)])
                    copies << copyText(copy);
                problems << tr("%1: the copies disagree (%2)").arg(savegame::attributeName(row), copies.join(QLatin1Char(' ')));
            }
            if (f.value(row) > CommandLineView::kMaxValue)
                problems << tr("%1: %2 is over %3").arg(savegame::attributeName(row), QString::number(f.value(row)), QString::number(CommandLineView::kMaxValue));
        }
        // The hint that set repairs the files is printed once per file, only when every
        // disagreeing row fits the pattern tested above.
        if (disagree && varsAgree)
            problems << tr("the tree file does not agree with the variables file; set makes it agree");
        for (const QString &problem : problems)
            m_console.out(shownFile + QStringLiteral(": ") + problem + QLatin1Char('\n'));
        if (!problems.isEmpty() && status == Success)
            status = Problems;
    }
    // An interrupted save or a problem line leaves Problems, and any unreadable file or failed
    // open leaves FileError.
    return status;
}
