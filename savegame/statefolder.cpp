/*
 * Finds and makes the program's folders under the user's state folder, and reaches the journal
 * folder while refusing one that another user could write to. makePrivateFolders() walks a path
 * one part at a time, making each missing folder with mode 0700 and, when asked, flushing its
 * parent. reachJournalFolder() reuses a folder cached for the whole process while its path still
 * leads to the same inode and that folder is still private; otherwise it reaches the folder again,
 * making the state folder and then the journal folder when `create` allows. stateKeyOf() turns the
 * key that backups::Store::keyOf() gives into a short, fixed-length name.
 */
#include "statefolder.h"

#include "backupstore.h"

#include "framework/fileio.h"
#include "framework/paths.h"
#include "framework/sysio.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace savegame {

QByteArray stateFolder()
{
    return paths::userFolder("XDG_STATE_HOME", ".local/state") + "/karvath-edit";
}

QByteArray journalFolderPath()
{
    return stateFolder() + "/journal";
}

FileResult makePrivateFolders(const QByteArray &path, NewFolders made)
{
    // The search starts at index 1 so that a leading slash does not give an empty first part. Each
    // pass takes the path up to the next slash, and the last pass (slash < 0) takes the whole
    // path: for "/a/b" it tries "/a", then "/a/b".
    for (qsizetype slash = path.indexOf('/', 1); ; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        // Only a folder this call made has its parent flushed; one that already exists (EEXIST) is
        // taken as it is.
        if (sysio::mkdir(part.constData(), 0700) == 0) {
            // The parent is the part before the last slash, or "/" when that slash is the first
            // character: for "/a" the folder flushed is "/".
            const qsizetype up = part.lastIndexOf('/');
            if (made == NewFolders::Flushed) {
                if (const FileResult r = syncFolder(up > 0 ? part.left(up) : QByteArray("/"), QFile::decodeName(part)); !r)
                    return r;
            }
        } else if (errno != EEXIST) {
            // Any other failure stops the walk and names the part reached so far, so the message
            // points at what stands in the way.
            return FileResult::fromErrno(errno, QFile::decodeName(part));
        }
        if (slash < 0)
            return FileResult::success();
    }
}

// Read and search bits for group and others do not matter here; only write bits and the owner do.
bool isPrivateFolder(const struct stat &st)
{
    // The process's own id is asked beside the seam: asking cannot fail.
    return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

namespace {

// The journal folder as last reached, so that each save does not walk its
// path again: used while its path still leads to the same folder.
struct ReachedFolder {
    QByteArray path;
    HeldFolder folder;
    FileIdentity identity;
};

// A function-local static, built on the first call and shared by every later call in the process.
ReachedFolder &lastReached()
{
    static ReachedFolder reached;
    return reached;
}

} // namespace

FileResult reachJournalFolder(bool create, HeldFolder *out, bool *missing, NewFolders made)
{
    // Cleared first so that every return except the missing-folder one reports the folder as
    // there.
    if (missing)
        *missing = false;
    const QByteArray path = journalFolderPath();
    const QString shown = QFile::decodeName(path);
    ReachedFolder &last = lastReached();
    struct stat st;
    // The cache is used only when the path is unchanged, the path still stats to the inode reached
    // last time, and that folder is still private; any difference falls through to a fresh reach.
    if (last.path == path && sysio::stat(path.constData(), &st) == 0 && sameInode(st, last.identity)
        && isPrivateFolder(st)) {
        *out = last.folder;
        return FileResult::success();
    }
    HeldFolder folder;
    FileResult r = HeldFolder::reach(shown, &folder);
    // Only a missing folder, or a non-folder somewhere in the path, leads to making it; any other
    // error, such as no permission, is returned as it is.
    if (!r && (r.sysError == ENOENT || r.sysError == ENOTDIR)) {
        // Without `create`, a caller that passed `missing` gets success with *missing set, while
        // one that did not gets the error itself.
        if (!create) {
            if (missing) {
                *missing = true;
                return FileResult::success();
            }
            return r;
        }
        // The state folder itself is always made with its entries flushed:
        // the backups rely on it too. Only the journal folder may be made
        // without.
        if (!(r = makePrivateFolders(stateFolder())) || !(r = makePrivateFolders(path, made)))
            return r;
        // Reached again, because the first attempt failed and left `folder` empty.
        r = HeldFolder::reach(shown, &folder);
    }
    if (!r)
        return r;
    // The check runs on the handle that is held, not on the path, so it describes the very folder
    // that is kept.
    if (sysio::fstat(folder.handle(), &st) != 0)
        return FileResult::fromErrno(errno, shown);
    if (!isPrivateFolder(st)) {
        return FileResult::withText(
            FileCause::AccessDenied, shown,
            QCoreApplication::translate("CKarvathEditDoc", "%1 can be changed by other users, so no save can keep its "
                                                           "journal there.\nMake the folder your own and private "
                                                           "(chmod 700).").arg(shown));
    }
    // Only a folder that passed the check is cached, together with the inode of the held handle,
    // so that the next call's stat can tell whether the path still leads there.
    last = {path, folder, identityOf(st)};
    *out = folder;
    return FileResult::success();
}

QByteArray stateKeyOf(const FileInFolder &vars)
{
    // SHA-256 of the key, cut to its first 32 hex digits (128 bits), so the name has a fixed
    // length whatever the key holds.
    return QCryptographicHash::hash(backups::Store::keyOf(vars), QCryptographicHash::Sha256).toHex().left(32);
}

} // namespace savegame
