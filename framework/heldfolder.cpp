#include "heldfolder.h"

#include "paths.h"
#include "strings.h"
#include "sysio.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <utility>

struct HeldFolder::Held {
    int fd = -1;
    QByteArray real;
    QString shown;
    dev_t device = 0;
    ino_t inode = 0;

    ~Held()
    {
        if (fd >= 0)
            sysio::close(fd);
    }
};

namespace {

// As many links in a row as the system itself follows before it gives up.
constexpr int kMaxLinkHops = 40;

// The one who owns `uid`, in the words the user knows: the account's name,
// or its number when there is no such account.
QString ownerName(uid_t uid)
{
    struct passwd entry;
    struct passwd *found = nullptr;
    char buf[4096];
    if (::getpwuid_r(uid, &entry, buf, sizeof buf, &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

bool trustedOwner(uid_t uid)
{
    return uid == 0 || uid == ::geteuid();
}

QByteArray joined(const QByteArray &folder, const QByteArray &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray parentOf(const QByteArray &real)
{
    const qsizetype slash = real.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : real.left(slash);
}

void split(const QByteArray &path, std::deque<QByteArray> *into)
{
    std::deque<QByteArray> names;
    for (const QByteArray &name : path.split('/')) {
        if (!name.isEmpty() && name != ".")
            names.push_back(name);
    }
    into->insert(into->begin(), names.begin(), names.end());
}

// Where a walk stands: the folder reached so far, held as a path descriptor,
// and its resolved path.
struct Walk {
    int fd = -1;
    QByteArray real;

    ~Walk() { drop(); }
    void drop()
    {
        if (fd >= 0)
            sysio::close(fd);
        fd = -1;
    }
    FileResult startAtRoot(const QString &shown)
    {
        drop();
        fd = sysio::open("/", O_PATH | O_DIRECTORY);
        real = "/";
        return fd >= 0 ? FileResult::success() : FileResult::fromErrno(errno, shown);
    }
    void moveTo(int next, const QByteArray &nextReal)
    {
        drop();
        fd = next;
        real = nextReal;
    }
};

// Walks `full` name by name; stops at the last name (`wantFolder` false:
// `walk` holds its folder and `*last` gets it) or at the folder the path
// leads to (`wantFolder`). `*followedLastLink` tells whether a link at the
// end was followed.
FileResult walkPath(const QString &full, HeldFolder::LastLink lastLink, bool wantFolder, Walk *walk, QByteArray *last,
                    bool *followedLastLink)
{
    *followedLastLink = false;
    if (full.isEmpty())
        return FileResult::fromErrno(ENOENT, full);
    if (FileResult r = walk->startAtRoot(full); !r)
        return r;
    std::deque<QByteArray> todo;
    split(QFile::encodeName(full), &todo);
    int hops = 0;
    bool followingLast = false;
    while (!todo.empty()) {
        const QByteArray name = todo.front();
        todo.pop_front();
        const bool isLast = todo.empty();
        if (name == "..") {
            const int up = sysio::openat(walk->fd, "..", O_PATH | O_DIRECTORY);
            if (up < 0)
                return FileResult::fromErrno(errno, full);
            walk->moveTo(up, parentOf(walk->real));
            continue;
        }
        if (isLast && !wantFolder) {
            // The last name is opened only when it is a link to follow: the
            // caller opens the file itself, by its own rules.
            struct stat seen;
            if (sysio::fstatat(walk->fd, name.constData(), &seen, AT_SYMLINK_NOFOLLOW) == 0
                && (!S_ISLNK(seen.st_mode) || lastLink == HeldFolder::KeepLastLink)) {
                *last = name;
                *followedLastLink = followingLast;
                return FileResult::success();
            }
        }
        const int next = sysio::openat(walk->fd, name.constData(), O_PATH | O_NOFOLLOW);
        if (next < 0) {
            const int err = errno;
            if (err == ENOENT && isLast && !wantFolder) {
                *last = name;
                *followedLastLink = followingLast;
                return FileResult::success();
            }
            return FileResult::fromErrno(err, full);
        }
        struct stat st;
        if (sysio::fstat(next, &st) != 0) {
            const int err = errno;
            sysio::close(next);
            return FileResult::fromErrno(err, full);
        }
        if (S_ISLNK(st.st_mode)) {
            if (isLast && !wantFolder && lastLink == HeldFolder::KeepLastLink) {
                sysio::close(next);
                *last = name;
                return FileResult::success();
            }
            const QString linkPath = QFile::decodeName(joined(walk->real, name));
            if (!trustedOwner(st.st_uid)) {
                sysio::close(next);
                return FileResult{FileCause::AccessDenied, ELOOP, linkPath,
                                  framework::loadString(framework::IDS_FOREIGN_LINK)
                                      .arg(linkPath, ownerName(st.st_uid))};
            }
            if (++hops > kMaxLinkHops) {
                sysio::close(next);
                return FileResult::fromErrno(ELOOP, full);
            }
            // Read through the descriptor of the very link whose owner was
            // looked at, so that it cannot be swapped in between.
            QByteArray target(PATH_MAX, Qt::Uninitialized);
            const ssize_t length = sysio::readlinkat(next, "", target.data(), size_t(target.size()));
            const int err = errno;
            sysio::close(next);
            if (length < 0)
                return FileResult::fromErrno(err, full);
            target.truncate(length);
            if (target.isEmpty())
                return FileResult::fromErrno(ENOENT, full);
            if (target.startsWith('/')) {
                if (FileResult r = walk->startAtRoot(full); !r)
                    return r;
            }
            split(target, &todo);
            // The names the link adds come before the rest; when nothing
            // was left, the link's target holds the last name.
            followingLast = followingLast || isLast;
            continue;
        }
        if (isLast && !wantFolder) {
            sysio::close(next);
            *last = name;
            *followedLastLink = followingLast;
            return FileResult::success();
        }
        if (!S_ISDIR(st.st_mode)) {
            sysio::close(next);
            return FileResult::fromErrno(ENOTDIR, full);
        }
        walk->moveTo(next, joined(walk->real, name));
    }
    if (!wantFolder)
        return FileResult::fromErrno(EISDIR, full);  // the root itself
    return FileResult::success();
}

} // namespace

FileResult HeldFolder::reachParent(const QString &path, LastLink last, HeldFolder *folder, QByteArray *name,
                                   bool *followedLink)
{
    *folder = HeldFolder();
    name->clear();
    const QString full = paths::fullPath(path);
    Walk walk;
    bool followed = false;
    QByteArray lastName;
    if (FileResult r = walkPath(full, last, false, &walk, &lastName, &followed); !r)
        return r;
    // A link followed at the end leads elsewhere: the files beside it are
    // those beside its target.
    const QString shown = followed ? QFile::decodeName(walk.real) : QFileInfo(full).absolutePath();
    if (FileResult r = hold(&walk.fd, walk.real, full, shown, folder); !r)
        return r;
    *name = lastName;
    if (followedLink)
        *followedLink = followed;
    return FileResult::success();
}

FileResult HeldFolder::reach(const QString &path, HeldFolder *folder)
{
    *folder = HeldFolder();
    const QString full = paths::fullPath(path);
    Walk walk;
    bool followed = false;
    QByteArray unused;
    if (FileResult r = walkPath(full, FollowLastLink, true, &walk, &unused, &followed); !r)
        return r;
    return hold(&walk.fd, walk.real, full, full, folder);
}

FileResult HeldFolder::hold(int *walkFd, const QByteArray &real, const QString &full, const QString &shown,
                            HeldFolder *folder)
{
    // The path descriptor serves every *at() call; a folder that can be read
    // is opened for reading too, so that it can be listed and flushed.
    int fd = sysio::openat(*walkFd, ".", O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        if (errno != EACCES)
            return FileResult::fromErrno(errno, full);
        fd = std::exchange(*walkFd, -1);
    }
    auto held = std::make_shared<Held>();
    held->fd = fd;
    held->real = real;
    held->shown = shown;
    struct stat st;
    if (sysio::fstat(fd, &st) == 0) {
        held->device = st.st_dev;
        held->inode = st.st_ino;
    }
    folder->m_held = std::move(held);
    return FileResult::success();
}

int HeldFolder::handle() const
{
    return m_held ? m_held->fd : -1;
}

QByteArray HeldFolder::realPath() const
{
    return m_held ? m_held->real : QByteArray();
}

QString HeldFolder::shownPath(const QByteArray &name) const
{
    if (!m_held)
        return QFile::decodeName(name);
    const QString folder = m_held->shown;
    return (folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/')) + QFile::decodeName(name);
}

bool HeldFolder::isSameFolder(const HeldFolder &other) const
{
    if (!m_held || !other.m_held)
        return false;
    return m_held == other.m_held
           || (m_held->device == other.m_held->device && m_held->inode == other.m_held->inode);
}

bool HeldFolder::isStillAtItsPath() const
{
    HeldFolder now;
    return m_held && reach(m_held->shown, &now) && isSameFolder(now);
}

FileResult HeldFolder::openFile(const QByteArray &name, int flags, const QString &shown, int *fd,
                                struct stat *out, mode_t createMode) const
{
    return openFileAt(handle(), name, flags, shown, fd, out, createMode);
}

FileResult openFileAt(int folderFd, const QByteArray &name, int flags, const QString &shown, int *fd,
                      struct stat *out, mode_t createMode)
{
    *fd = -1;
    // Looked at before it is opened: opening a FIFO or a device may do
    // something of its own.
    struct stat seen;
    if (sysio::fstatat(folderFd, name.constData(), &seen, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(seen.st_mode))
            return {FileCause::AccessDenied, ELOOP, shown};
        if (!S_ISREG(seen.st_mode))
            return {FileCause::AccessDenied, S_ISDIR(seen.st_mode) ? EISDIR : 0, shown};
    } else if (errno != ENOENT || !(flags & O_CREAT)) {
        return FileResult::fromErrno(errno, shown);
    }
    // Without O_NONBLOCK a FIFO put in its place since would wait for a
    // writer, and a device could wait for its line; O_NOCTTY keeps a
    // terminal from becoming ours.
    const int opened = sysio::openat(folderFd, name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, createMode);
    if (opened < 0) {
        const int err = errno;
        // A folder opened for writing, a socket, a FIFO nobody reads: not a
        // file one may open, whatever the system calls the refusal; a link
        // at the name is refused as ELOOP.
        if (err == EISDIR || err == ENXIO || err == ENODEV || err == EOPNOTSUPP || err == ELOOP)
            return {FileCause::AccessDenied, err, shown};
        return FileResult::fromErrno(err, shown);
    }
    struct stat st;
    if (sysio::fstat(opened, &st) != 0) {
        const int err = errno;
        sysio::close(opened);
        return FileResult::fromErrno(err, shown);
    }
    if (!S_ISREG(st.st_mode)) {
        sysio::close(opened);
        return {FileCause::AccessDenied, S_ISDIR(st.st_mode) ? EISDIR : 0, shown};
    }
    if (!(flags & O_NONBLOCK) && sysio::clearStatusFlags(opened, O_NONBLOCK) != 0) {
        const int err = errno;
        sysio::close(opened);
        return FileResult::fromErrno(err, shown);
    }
    if (out)
        *out = st;
    *fd = opened;
    return FileResult::success();
}

FileResult HeldFolder::status(const QByteArray &name, const QString &shown, bool *there, struct stat *st) const
{
    *there = false;
    if (sysio::fstatat(handle(), name.constData(), st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return FileResult::success();
        return FileResult::fromErrno(errno, shown);
    }
    *there = true;
    return FileResult::success();
}

bool HeldFolder::stillLeadsTo(const QByteArray &name, const FileIdentity &held) const
{
    return m_held && ::stillLeadsTo(handle(), name, held);
}

bool stillLeadsTo(int folderFd, const QByteArray &name, const FileIdentity &held)
{
    struct stat st;
    return sysio::fstatat(folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
           && sameInode(held, st);
}

QList<QByteArray> HeldFolder::entryNames() const
{
    QList<QByteArray> names;
    if (!m_held)
        return names;
    // A descriptor of its own: readdir moves the position of the one it reads.
    const int fd = sysio::openat(handle(), ".", O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return names;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        sysio::close(fd);
        return names;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    return names;
}

QByteArray HeldFolder::nameInAnyCase(const QByteArray &name) const
{
    struct stat st;
    if (!m_held || sysio::fstatat(handle(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return name;
    const QByteArray lower = name.toLower();
    QByteArray best;
    for (const QByteArray &entry : entryNames()) {
        // A folder is no file of any name.
        if (entry.toLower() == lower && (best.isEmpty() || entry < best)
            && !(sysio::fstatat(handle(), entry.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)))
            best = entry;
    }
    return best.isEmpty() ? name : best;
}

FileResult HeldFolder::sync(const QString &pathForErrors) const
{
    return syncFolder(handle(), pathForErrors);
}

FileResult FileInFolder::reach(const QString &path, HeldFolder::LastLink last, FileInFolder *out)
{
    *out = {};
    FileResult r = HeldFolder::reachParent(path, last, &out->folder, &out->name, &out->throughLink);
    if (!r)
        return r;
    // The path the user gave names the file, link or not.
    out->shown = paths::fullPath(path);
    return r;
}

FileInFolder FileInFolder::beside(const QByteArray &otherName) const
{
    return {folder, otherName, folder.shownPath(otherName), false};
}
