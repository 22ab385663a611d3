#pragma once

#include "framework/fileresult.h"

#include <QString>

// What the user is told of a failure with one of a saved game's files. The
// files the program finds on its own beside the variables file the user
// chose (filenames.h) are never reached through a symbolic link: a link in
// the place of one is refused with refusedLinkText().
namespace savegame {

// What the user is told when a file of the saved game found at `path` is a
// symbolic link.
QString refusedLinkText(const QString &path);

// What the user is told when the file at `path`, to be opened, is a saved
// game's tree file with no variables file beside it.
QString loneTreeFileText(const QString &path);

// What the user is told when the loaded variables file, looked at again,
// is no longer the regular file of the user's that was opened: `now` says
// what lies at its place (st_mode and owner), and nothing of it is loaded.
QString notLoadedAgainText(const QString &path, unsigned mode, bool otherOwner);

// The user's text for a failure with one of the saved game's files: its own
// text when it has one, else the cause's, or refusedLinkText() for a refused link.
QString fileFailureText(const FileResult &error, const QString &fallbackPath);

} // namespace savegame
