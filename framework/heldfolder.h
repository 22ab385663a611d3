#pragma once

#include "fileio.h"
#include "fileresult.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

#include <sys/stat.h>

// A folder reached once and then held open, so that every file in it is
// reached from the folder itself (openat, renameat, linkat, unlinkat,
// fstatat, never following a link at the final name) and never by walking
// its path again. Once a folder is held, nothing anyone does to the folders
// on the way to it (renaming one, putting a link in its place) can lead the
// program anywhere else.
//
// A path is walked name by name from the root, as the system walks it, with
// one rule the system lacks: a symbolic link that belongs neither to the
// user running the program nor to root is not followed, on the way or at the
// end, and the walk fails with a message that names the link and its owner.
// A link another user made may lead anywhere, into the user's own files
// too; the user's own links (a saved game kept on another disk and linked
// in) and the system's are followed.
//
// Copies share the one open folder, which is closed with the last of them.
class HeldFolder
{
public:
    enum LastLink {
        FollowLastLink,  // a link at the path's end is followed (by the rule above)
        KeepLastLink,    // the link itself is the last name, for the open to refuse
    };

    // Holds nothing.
    HeldFolder() = default;

    // Walks `path` (made full; an empty one names nothing) to the folder its
    // last name lies in, which it holds, and gives that name in `*name`.
    // The last name need not exist. A path that ends in a folder gives that
    // folder's parent and the folder's name. Failures name `path`, or the
    // refused link. `*followedLink` (when given) tells whether a link at the
    // end was followed.
    static FileResult reachParent(const QString &path, LastLink last, HeldFolder *folder, QByteArray *name,
                                  bool *followedLink = nullptr);
    // Walks `path`, which must lead to a folder, and holds that folder.
    static FileResult reach(const QString &path, HeldFolder *folder);

    bool isHeld() const { return bool(m_held); }
    // The open folder for the *at() calls; -1 when none is held.
    int handle() const;
    // The folder's path as the walk found it, every link resolved (the
    // system's bytes): what names it, for the backups, however it is named
    // later. Empty when none is held.
    QByteArray realPath() const;
    // The path of `name` in this folder as the user is told it: the folder
    // as the user named it, and the name.
    QString shownPath(const QByteArray &name) const;
    // The same folder, whatever its copies' names: the same open folder or
    // one with the same device and inode.
    bool isSameFolder(const HeldFolder &other) const;
    // Whether the folder's path as the user knows it still leads to this
    // folder (walked by the same rule): false once it was renamed, removed
    // or swapped for a link. Only a look: nothing is ever reached that way.
    bool isStillAtItsPath() const;

    // The one careful open of a file in this folder: `name` is opened with
    // `flags` (O_RDONLY, O_RDWR or O_WRONLY, O_CREAT allowed) never through
    // a link at its end and without blocking, and only a regular file is
    // kept; its flags are then as asked (the descriptor blocks again).
    // A link there fails as access denied with ELOOP, anything else that is
    // not a regular file as access denied (EISDIR for a folder); a FIFO is
    // never waited on and a device never read. `*st` (when given) gets what
    // the system says of the file opened; a file made gets `createMode`
    // (less the process's mask). Failures name `shown`.
    FileResult openFile(const QByteArray &name, int flags, const QString &shown, int *fd,
                        struct stat *st = nullptr, mode_t createMode = 0666) const;

    // What is at `name` now, a link there not followed. Nothing there is no
    // failure: `*there` is false. Failures name `shown`.
    FileResult status(const QByteArray &name, const QString &shown, bool *there, struct stat *st) const;
    // Whether `name` still leads to the file `held` describes: the same
    // device and inode at that name, reached without a link. False too when
    // it cannot be looked at.
    bool stillLeadsTo(const QByteArray &name, const FileIdentity &held) const;

    // `name` when an entry of that name is here; otherwise the entry other
    // than a folder whose name differs from it only in letter case (the
    // first in byte order when there are several), or `name` when there is
    // none. Nothing is followed.
    QByteArray nameInAnyCase(const QByteArray &name) const;
    // The names of the folder's entries ("." and ".." left out), for a caller
    // that looks for names of its own. Empty when it cannot be read.
    QList<QByteArray> entryNames() const;

    // Flushes the folder's entries to disk, as syncFolder() does.
    FileResult sync(const QString &pathForErrors) const;

private:
    struct Held;
    // Holds the folder a walk reached (its descriptor `*walkFd`, taken over
    // when the folder cannot be opened for reading) in `folder`.
    static FileResult hold(int *walkFd, const QByteArray &real, const QString &full, const QString &shown,
                           HeldFolder *folder);
    std::shared_ptr<const Held> m_held;
};

// The careful open and the identity check of HeldFolder, for a folder held
// as a bare descriptor (a walk over a tree of folders): the same rules.
FileResult openFileAt(int folderFd, const QByteArray &name, int flags, const QString &shown, int *fd,
                      struct stat *st = nullptr, mode_t createMode = 0666);
bool stillLeadsTo(int folderFd, const QByteArray &name, const FileIdentity &held);

// A file of a held folder: the folder, its name there, and its path as the
// user is told it.
struct FileInFolder {
    HeldFolder folder;
    QByteArray name;
    QString shown;
    // The path it was reached by ends in a link (the user's own), followed.
    bool throughLink = false;

    bool isSet() const { return folder.isHeld() && !name.isEmpty(); }
    // Walks `path` once (see HeldFolder::reachParent) to the file it names.
    static FileResult reach(const QString &path, HeldFolder::LastLink last, FileInFolder *out);
    // Another file in the same folder.
    FileInFolder beside(const QByteArray &otherName) const;
};
