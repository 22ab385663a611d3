#pragma once

#include "framework/fileresult.h"

#include <QString>

// The files of one saved game that the program finds on its own, beside the
// variables file the user chose. A saved game may come from a stranger, so
// none of these is ever reached through a symbolic link: a link in the place
// of one is refused with refusedLinkText().
namespace savegame {

constexpr const char *kTreeFileName = "savetree.dat";

// The tree file that belongs to the variables file at `varsPath`: the file
// "savetree.dat" in the folder the variables file really lies in (a link's
// target's folder), or one whose name differs only in letter case. The
// path is given whether or not such a file exists.
QString treeFilePathFor(const QString &varsPath);

// What the user is told when a file of the saved game found at `path` is a
// symbolic link.
QString refusedLinkText(const QString &path);

// The user's text for a failure with one of the saved game's files: its own
// text when it has one, else the cause's, or refusedLinkText() for a refused link.
QString fileFailureText(const FileResult &error, const QString &fallbackPath);

} // namespace savegame
