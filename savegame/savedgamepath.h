#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Which saved game a path someone gave the program stands for. A saved game
// is opened by its variables file, yet people hand the program the tree file
// beside it, or the folder that holds both: from the Open dialog, the
// command line, the recent-file list or a drop. Nothing here opens a file;
// what exists is asked of the file system at the call.
//
// The folder may come from a stranger. The variables file that goes with a
// tree file or a folder is looked up by name in that very folder and is
// never reached through a symbolic link: a link in its place is reported
// (varsIsLink), so that the open can refuse it rather than follow it out of
// the folder.
namespace savegame {

struct SavedGamePath {
    enum Kind {
        // None of the below: opened, if at all, as the file it is.
        NotAGame,
        // A file (or a link to one) named kVarsFileName in any letter case.
        VarsFile,
        // Something named kTreeFileName in any letter case that is there and
        // is not a folder, with a variables file beside it.
        TreeFile,
        // The same without a variables file beside it: no saved game to open.
        LoneTreeFile,
        // A folder, or a link to one, that holds a variables file.
        Folder,
    };
    Kind kind = NotAGame;
    // The variables file to open: the full path given for VarsFile and
    // NotAGame, the one found for TreeFile and Folder; empty for LoneTreeFile.
    QString varsPath;
    // For TreeFile and Folder: the variables file found is a symbolic link.
    bool varsIsLink = false;

    // Whether a saved game is there to open.
    bool isGame() const { return kind == VarsFile || kind == TreeFile || kind == Folder; }
};

// What `path` (made a full path; quotes are not removed) stands for.
SavedGamePath savedGamePathOf(const QString &path);

// The file to open when `path` (made a full path) is given as a saved game,
// by the one rule of the window (the Open dialog, the command line, the
// recent files, a drop, Saved Games) and of karvath-save: the variables file
// a tree file or a folder stands for (savedGamePathOf()); any other path the
// full path itself, opened as the file it is (empty for an empty path).
// Empty, with what the user is told in `*refusal`, when a saved game is
// there that is not opened: a tree file with no variables file beside it, or
// a variables file found in the folder that is a symbolic link; `*refusal`
// is empty otherwise.
QString varsFileToOpen(const QString &path, QString *refusal);

// The variables file in `folder`: the file kVarsFileName there, else the one
// whose name differs from it only in letter case (the first in name order
// when there are several). Only a regular file or a symbolic link counts,
// looked at without following it; `isLink` tells which. Empty when there is
// none or the folder cannot be read.
QString varsFileIn(const QString &folder, bool *isLink = nullptr);

// Of `names`, entries of one folder whose names differ only in letter case
// from `exact` (a saved game's file as the program spells it), the one that
// stands for it: `exact` itself when it is among them, else the first in
// byte order. Empty when there are none.
QByteArray preferredName(const QList<QByteArray> &names, const char *exact);

} // namespace savegame
