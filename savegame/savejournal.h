#pragma once

#include "framework/fileresult.h"
#include "framework/sharedfile.h"
#include "filenames.h"

#include <QByteArray>
#include <QString>

// The journal that makes a restore of a saved game all or nothing, as a
// database makes a commit that spans files: whatever happens (a crash, a
// kill, a lost power supply), the next open finds both files with their old
// bytes or both with their new ones. A restore needs one because it puts
// back a whole tree block, bytes no variables file holds; a save of values
// finishes from the variables file instead (savenote.h).
//
// A restore runs:
//
//   begin()   before either file is touched (the new variables file is
//             written to its temporary file, not yet renamed): writes the
//             journal into the journal folder of the user's state folder
//             (statefolder.h), flushes it and that folder, and holds an
//             open-file-description lock on it for as long as the restore
//             runs, so that another instance of the program never takes a
//             running restore for an interrupted one (the rule the
//             temporary files follow). A failure removes what it wrote,
//             and the restore must not go on.
//   remove()  once the tree block is on disk: the journal goes.
//   endFailedSave()
//             after a restore that failed: the journal goes when both files
//             hold their old bytes again, as a failed save leaves them;
//             otherwise (putting them back failed too) it stays for the next
//             open to bring the two in step.
//
// Releasing the journal any other way (the destructor, a crash) leaves the
// file for recoverInterruptedSave().
//
// The journal, the saved game's key (stateKeyOf()) + ".kvjournal", holds the
// tree file's name (it lies in the variables file's folder), the tree block
// before and after the restore, the SHA-256 of the variables file before and
// after with its length (of a longer file only its first 65,535 bytes, which
// hold every attribute), the id of the backup put back, and a SHA-256 over
// all of it, so that a journal torn by a crash while it was written is known
// as one.
//
// Earlier versions wrote the same journal for every save of both files, as
// ".<variables file's name>.kvjournal" beside the variables file. An open
// still finishes or refuses one found there; this version never writes one.
// Such a journal comes from a folder that may come from a stranger, and its
// checksum is no secret: anyone can make one. So a recovery trusts nothing
// in a journal but what it can check against the saved game itself. It
// writes only to the tree file that an open of the saved game would take
// (never a file the journal names, never through a link), and only the
// bytes a save writes there: the attributes' copies, or for a restore the
// bytes of the user's own backup. A journal asking for anything else is
// refused.
namespace savegame {

// A variables file as the journal knows it.
struct VarsDigest {
    qint64 length = -1;   // -1: no file
    QByteArray sha256;    // of its first 65,535 bytes at most

    bool operator==(const VarsDigest &) const = default;
};

struct JournalEntry {
    QString treeName;       // the tree file, in the variables file's folder
    QByteArray oldBlock;    // the tree file's first bytes before the save
    QByteArray newBlock;    // ... and after it; as long as oldBlock
    VarsDigest oldVars;
    VarsDigest newVars;
    QString backupId;       // the backup a restore puts back; empty for a save

    QByteArray encode() const;
    // False for anything that is not a whole journal of this program.
    static bool decode(const QByteArray &bytes, JournalEntry *out);
};

// The digest of a variables file whose first bytes (at most 65,535 are used)
// are `head` and whose whole length is `length`.
VarsDigest digestOf(const QByteArray &head, qint64 length);
// The digest of an open variables file, read from disk.
FileResult digestOf(SharedFile &file, VarsDigest *out);


class SaveJournal
{
public:
    SaveJournal() = default;
    ~SaveJournal();
    SaveJournal(const SaveJournal &) = delete;
    SaveJournal &operator=(const SaveJournal &) = delete;

    // Writes the journal of a restore of the variables file `vars`. Failures
    // name the variables file, or the journal folder when it cannot be used.
    FileResult begin(const FileInFolder &vars, const JournalEntry &entry);
    bool isOpen() const { return m_fd >= 0; }
    void remove();
    void endFailedSave();

private:
    void release();

    int m_fd = -1;
    FileInFolder m_vars;
    FileInFolder m_journal;
    JournalEntry m_entry;
};

// What recoverInterruptedSave() found and did.
struct Recovery {
    enum Outcome {
        NoJournal,
        Pending,           // the journal of a save running now: left alone
        NeverBegan,        // a torn journal: the save never began; removed
        Settled,           // both files old, or both new: journal removed
        Finished,          // the tree block was written: the save is complete
        ChangedElsewhere,  // another program wrote a file since: nothing written
        Refused,           // a journal that breaks a rule: nothing written, it stays
        Failed,            // a file could not be used; the journal stays
    };
    // Why a journal was refused.
    enum Refusal {
        NotAFile,          // a link, a folder, a FIFO... where the journal lies
        NotThisGame,       // it asks for what no save of this saved game writes
    };
    Outcome outcome = NoJournal;
    Refusal refusal = NotAFile;
    QString varsPath;
    QString journalPath;
    FileResult error;  // why it failed

    // Whether the saved game must not be opened: the journal stays, and an
    // open would read files that may disagree.
    bool blocksOpen() const { return outcome == Refused || outcome == Failed; }
    // What the user is to be told, once; empty when nothing.
    QString message() const;
};

// Deals with what a save or a restore of the variables file `vars` left
// when it did not end, before the saved game is read: a journal beside it
// (written by an earlier version), then the journal of a restore and the
// notes of a save in the user's state folder (the notes as savenote.h
// says). A journal, wherever it lies:
//   - a journal that is not a regular file, that names another file than
//     the saved game's tree file, or whose blocks differ where a save does
//     not write, is refused: nothing is written and it stays;
//   - a journal that is not whole is removed: its save never began;
//   - variables file new and tree block old: the new block is written (in
//     place, or through a replacement when the tree file has other names)
//     and flushed, and the journal removed;
//   - both new, or both old: the journal is removed;
//   - either file neither old nor new (another program wrote it since), or
//     the tree file gone: nothing is written and the journal is removed;
//   - a journal locked by a running save is left alone.
// Before the journal goes, what the save wrote is flushed. Temporary files
// of interrupted saves of the two files are removed as a save removes them.
// Nothing is reported here: the caller tells the user message().
Recovery recoverInterruptedSave(const FileInFolder &vars);
// The same for the variables file at `varsPath`, its folder reached first:
// a path that cannot be walked (a link of another user's on the way) fails.
Recovery recoverInterruptedSave(const QString &varsPath);

// Whether anything lies where a journal or a note of the variables file at
// `varsPath` would: a journal or a note, or something else by a journal's
// name beside it.
bool interruptedSavePending(const FileInFolder &vars);
bool interruptedSavePending(const QString &varsPath);

} // namespace savegame
