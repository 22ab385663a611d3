#include "statefolder.h"

#include "backupstore.h"

#include "framework/fileio.h"
#include "framework/sysio.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace savegame {

QByteArray stateFolder()
{
    QByteArray state = qgetenv("XDG_STATE_HOME");
    if (!state.startsWith('/')) {
        QByteArray home = qgetenv("HOME");
        if (home.isEmpty())
            home = QFile::encodeName(QDir::homePath());
        state = home + "/.local/state";
    }
    return state + "/karvath-edit";
}

QByteArray journalFolderPath()
{
    return stateFolder() + "/journal";
}

FileResult makePrivateFolders(const QByteArray &path, NewFolders made)
{
    for (qsizetype slash = path.indexOf('/', 1); ; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        if (sysio::mkdir(part.constData(), 0700) == 0) {
            const qsizetype up = part.lastIndexOf('/');
            if (made == NewFolders::Flushed) {
                if (const FileResult r = syncFolder(up > 0 ? part.left(up) : QByteArray("/"), QFile::decodeName(part)); !r)
                    return r;
            }
        } else if (errno != EEXIST) {
            return FileResult::fromErrno(errno, QFile::decodeName(part));
        }
        if (slash < 0)
            return FileResult::success();
    }
}

FileResult reachJournalFolder(bool create, HeldFolder *out, bool *missing, NewFolders made)
{
    if (missing)
        *missing = false;
    const QByteArray path = journalFolderPath();
    const QString shown = QFile::decodeName(path);
    if (create) {
        if (const FileResult r = makePrivateFolders(path, made); !r)
            return r;
    }
    HeldFolder folder;
    if (const FileResult r = HeldFolder::reach(shown, &folder); !r) {
        if (missing && !create && (r.sysError == ENOENT || r.sysError == ENOTDIR)) {
            *missing = true;
            return FileResult::success();
        }
        return r;
    }
    struct stat st;
    if (sysio::fstat(folder.handle(), &st) != 0)
        return FileResult::fromErrno(errno, shown);
    // The process's own id is asked beside the seam: asking cannot fail.
    if (st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return FileResult::withText(
            FileCause::AccessDenied, shown,
            QCoreApplication::translate("CKarvathEditDoc", "%1 can be changed by other users, so no save can keep its "
                                                           "journal there.\nMake the folder your own and private "
                                                           "(chmod 700).").arg(shown));
    }
    *out = folder;
    return FileResult::success();
}

QByteArray stateKeyOf(const FileInFolder &vars)
{
    return QCryptographicHash::hash(backups::Store::keyOf(vars), QCryptographicHash::Sha256).toHex().left(32);
}

} // namespace savegame
