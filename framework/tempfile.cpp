/*
 * Creates uniquely named temporary files in a folder given by path or by open descriptor, and
 * writes and flushes them. It then either renames one over its target or places it under a new
 * name that must not exist yet. Each file holds an exclusive lock from its creation for as long as
 * its descriptor stays open, and removeStale uses that lock to tell a leftover from a file still
 * in use. Until a file is renamed or placed, its name is remembered and close() unlinks it.
 */
#include "tempfile.h"

#include "fileio.h"
#include "heldfolder.h"
#include "sysio.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isSuffixCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

} // namespace

bool TempFile::Naming::matches(QByteArrayView name) const
{
    // A name matches when it is the prefix followed by shortestSuffix to kSuffixLength characters,
    // each 0-9 or a-z; a suffix that is longer, shorter or holds another character does not match.
    if (!name.startsWith(prefix))
        return false;
    const QByteArrayView suffix = name.sliced(prefix.size());
    if (suffix.size() < shortestSuffix || suffix.size() > kSuffixLength)
        return false;
    for (char c : suffix)
        if (!isSuffixCharacter(c))
            return false;
    return true;
}

TempFile::~TempFile()
{
    close();
}

QByteArray TempFile::newName(const QByteArray &prefix)
{
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QByteArray suffix(kSuffixLength, Qt::Uninitialized);
    for (char &c : suffix)
        c = kDigits[QRandomGenerator::global()->bounded(36)];
    return prefix + suffix;
}

FileResult TempFile::create(const QByteArray &folder, const QByteArray &prefix, const QString &pathForErrors)
{
    return make(AT_FDCWD, folder, prefix, pathForErrors);
}

FileResult TempFile::create(int folderFd, const QByteArray &prefix, const QString &pathForErrors)
{
    return make(folderFd, QByteArray(), prefix, pathForErrors);
}

FileResult TempFile::make(int dirFd, const QByteArray &folder, const QByteArray &prefix, const QString &pathForErrors)
{
    close();
    m_dirFd = dirFd;
    m_folder = folder;
    m_shown = pathForErrors;
    // Each new file starts by trying a rename that refuses to replace; placeAs learns otherwise
    // for this file.
    m_noReplace = true;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        // With AT_FDCWD the folder path is part of the name, so later calls and close() reach the
        // same file.
        const QByteArray name = dirFd == AT_FDCWD ? folder + '/' + newName(prefix) : newName(prefix);
        // O_EXCL fails with EEXIST when the random name is taken, O_NOFOLLOW refuses a link in its
        // place, and 0600 gives no one but the owner access.
        const int fd = sysio::openat(dirFd, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return FileResult::fromErrno(errno, m_shown);
        }
        m_fd = fd;
        m_name = name;
        // The lock marks the file as in use, so that a sweep does not take it
        // for a leftover.
        sysio::lockWhole(fd, F_WRLCK);
        return FileResult::success();
    }
    // Every attempt hit a name that was taken, so the failure is reported as a full directory.
    return FileResult::failure(FileCause::DirectoryFull, m_shown);
}

FileResult TempFile::write(const void *buf, qint64 count, qint64 offset)
{
    return writeAll(m_fd, buf, count, offset, m_shown);
}

FileResult TempFile::flush()
{
    if (sysio::fsync(m_fd) != 0)
        return FileResult::fromErrno(errno, m_shown);
    return FileResult::success();
}

void TempFile::startFlush()
{
    if (m_fd >= 0)
        sysio::startWriteback(m_fd);
}

FileResult TempFile::renameOver(const QByteArray &target)
{
    // rename(2) for a folder given by path, as the rest of its calls are.
    const int rc = m_dirFd == AT_FDCWD ? sysio::rename(m_name.constData(), target.constData())
                                       : sysio::renameat(m_dirFd, m_name.constData(), m_dirFd, target.constData());
    if (rc != 0)
        return FileResult::fromErrno(errno, m_shown);
    // The name now belongs to the target, so close() must not unlink it.
    m_name.clear();
    return FileResult::success();
}

FileResult TempFile::placeAs(const QByteArray &name, const QString &pathForErrors)
{
    int rc = -1;
    if (m_noReplace) {
        rc = sysio::renameat(m_dirFd, m_name.constData(), m_dirFd, name.constData(), RENAME_NOREPLACE);
        // A file system that cannot refuse to replace: a second name is
        // refused for a name that is taken.
        m_noReplace = rc == 0 || !(errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP);
    }
    // Without RENAME_NOREPLACE support, a hard link under the new name fails with EEXIST when that
    // name is taken, which gives the same refusal; the temporary name is then removed, leaving the
    // file under the new name only.
    if (!m_noReplace) {
        rc = sysio::linkat(m_dirFd, m_name.constData(), m_dirFd, name.constData());
        if (rc == 0)
            sysio::unlinkat(m_dirFd, m_name.constData());
    }
    // Any other failure of the no-replace rename, EEXIST among them, keeps m_noReplace set and is
    // returned here.
    if (rc != 0)
        return FileResult::fromErrno(errno, pathForErrors);
    m_name.clear();
    return FileResult::success();
}

FileResult TempFile::flushFolder(const QString &pathForErrors) const
{
    return m_dirFd == AT_FDCWD ? syncFolder(m_folder, pathForErrors) : syncFolder(m_dirFd, pathForErrors);
}

int TempFile::release()
{
    // Gives up the descriptor without closing it, so the lock goes with it; the name stays, and
    // close() still unlinks it unless the file was renamed or placed.
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

void TempFile::close()
{
    if (m_fd >= 0) {
        sysio::close(m_fd);
        m_fd = -1;
    }
    if (!m_name.isEmpty()) {
        // Beside the seam: see the class's comment.
        ::unlinkat(m_dirFd, m_name.constData(), 0);
        m_name.clear();
    }
}

void TempFile::removeStale(int folderFd, const QList<QByteArray> &names, const QList<Naming> &namings)
{
    for (const QByteArray &name : names) {
        if (std::none_of(namings.cbegin(), namings.cend(), [&](const Naming &n) { return n.matches(name); }))
            continue;
        int fd = -1;
        struct stat held;
        if (!openFileAt(folderFd, name, O_RDWR, QString(), &fd, &held))
            continue;
        // A file whose lock we can take belongs to no running process; it is
        // removed only while its name still leads to it.
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        // The lock is tried without waiting, and a save that is still running holds it from
        // make(), so its file stays. The identity check guards against the name having passed to
        // another file between the open and the unlink.
        if (::fcntl(fd, F_OFD_SETLK, &lock) == 0 && stillLeadsTo(folderFd, name, identityOf(held)))
            ::unlinkat(folderFd, name.constData(), 0);
        ::close(fd);
    }
}

void TempFile::removeStale(const QByteArray &folder, const QList<Naming> &namings)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    // All names are collected before any file is opened or removed, so the folder does not change
    // while it is being read.
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (std::any_of(namings.cbegin(), namings.cend(), [&](const Naming &n) { return n.matches(name); }))
            names.append(name.toByteArray());
    }
    // The descriptor belongs to the DIR stream, so closedir comes only after the sweep.
    removeStale(::dirfd(dir), names, namings);
    ::closedir(dir);
}
