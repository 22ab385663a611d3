#pragma once

#include <QByteArray>
#include <QString>

// What the program means by a file's path, in one place: the full path it
// keeps of a path it was given, when two paths name the same file, where a
// path leads through symbolic links, and a name found in any letter case.
// Letter case counts everywhere except in existingInAnyCase. Nothing here
// opens a file; what exists is asked of the file system at the call.
namespace paths {

// `path` made absolute against the current folder and cleaned of ".", ".."
// and doubled separators; links are not followed. An empty path stays empty.
QString fullPath(const QString &path);
// A folder of the user's that an XDG variable names ($XDG_STATE_HOME,
// $XDG_CACHE_HOME...): its value when that is an absolute path, else
// `underHome` in the home folder ($HOME, or the system's idea of it).
QByteArray userFolder(const char *variable, const char *underHome);

// A path given in command-line style, "...", without its quotes: the text
// from after the first quote to the last one. Any other text as it is.
QString unquoted(const QString &path);

// The path of an existing file or folder with every link along it resolved;
// the full path of one that does not exist.
QString resolved(const QString &path);

// The same as the system's bytes, which hold what text cannot: a link may
// lead into a folder whose name is not UTF-8. For an empty path, the
// current folder.
QByteArray resolvedBytes(const QString &path);

// Where a file at `path` is or would be, links resolved: resolved() when it
// exists; otherwise its name in its folder's resolved path, or in its
// folder's full path when the folder does not exist either.
QString resolvedEvenIfMissing(const QString &path);

// Whether `a` and `b` name the same existing file or folder: equal paths
// that exist, or equal resolved paths. Two hard links are two files.
bool sameFile(const QString &a, const QString &b);

// The folder a file really lies in: a link's target's folder, not the link's.
QString realFolderOf(const QString &path);

// Where `path` leads when a symbolic link at its end is followed, link after
// link, also to a target that does not exist yet; the folders on the way
// are not resolved. Absolute.
QString followLinks(const QString &path);

// `path` when it exists; otherwise the file in its folder whose name differs
// from it only in letter case, or `path` when there is none.
QString existingInAnyCase(const QString &path);

// Names on the system are bytes, and Qt decodes them as UTF-8: bytes that
// are not UTF-8 become U+FFFD, and the path that comes back leads nowhere.
// Such a file can be neither opened nor saved, so it is refused by name
// (framework::IDS_NAME_NOT_UTF8) before anything is tried.
//
// Of the full path `path` and the path it resolves to (a link into such a
// folder), the first that holds a name with U+FFFD that does not exist under
// that name; empty when there is none.
QString undecodedName(const QString &path);

} // namespace paths
