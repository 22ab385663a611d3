#pragma once

#include "savejournal.h"

#include "framework/fileresult.h"
#include "framework/heldfolder.h"

#include <QByteArray>

// A save of attribute values needs no journal: the variables file is the
// record to finish from, since the tree block's copies are a function of
// the values it holds. The save writes the new variables file to a
// temporary file, flushes it, renames it over the old one and flushes the
// folder, and only then writes the tree block in place and flushes it. After
// a crash or a power cut the variables file is wholly old or wholly new, and
// a tree block still old beside a new variables file is finished from it:
// its copies are written from the variables file's values.
//
// The next open knows that this is what happened from the save's note, left
// in the journal folder of the user's state folder (statefolder.h) while the
// save runs: an empty file named by the saved game's key and a tag of the
// new variables file. All it says is in its name, so its folder entry is the
// whole of it: a journalling file system commits it with the flushes that
// come next (the rename's at the latest), and it needs no flush of its own. It is
// not flushed otherwise: a note lost in a power cut costs the user a
// question, not a saved game, since an open that finds the copies
// disagreeing without a note shows the variables file's values and says
// that Save makes them agree. While the save runs the note is held under an
// open-file-description lock, so that another instance never takes a
// running save for an interrupted one.
namespace savegame {

// The tag of a variables file in a note's name: 16 hex digits of the
// SHA-256 over its digest.
QByteArray noteTagOf(const VarsDigest &vars);

class SaveNote
{
public:
    SaveNote() = default;
    ~SaveNote();
    SaveNote(const SaveNote &) = delete;
    SaveNote &operator=(const SaveNote &) = delete;

    // Leaves the note of a save of `vars` whose new variables file is
    // `newVars`. A note that cannot be left is no failure: the save goes on
    // without one.
    void begin(const FileInFolder &vars, const VarsDigest &newVars);
    bool isOpen() const { return m_fd >= 0; }
    // Once the tree block is flushed, or the save left the variables file
    // old: the note goes.
    void remove();
    // A save that left a new variables file beside an old tree block: the
    // note stays for the next open.
    void keep();

private:
    HeldFolder m_folder;
    QByteArray m_name;
    int m_fd = -1;
};

// What the notes of the saved game `vars` in the journal folder `folder` ask
// of an open, before the saved game is read:
//   - none: NoJournal;
//   - one held by a running save: Pending, and nothing is done;
//   - the variables file the newest names, beside a tree block whose copies
//     disagree with it: the copies are written from its values and flushed
//     (Finished);
//   - anything else (the variables file old, changed since, or gone; no
//     tree file; the copies agree): Settled, nothing written.
// The notes then go. A file that cannot be used (Failed, `*error` says why)
// keeps them.
Recovery::Outcome finishFromNotes(const HeldFolder &folder, const FileInFolder &vars, FileResult *error);
// Whether a note of `vars` lies in `folder`.
bool notesPending(const HeldFolder &folder, const FileInFolder &vars);

} // namespace savegame
