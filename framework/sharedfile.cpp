/*
 * Opens regular files from their held folder and keeps each one locked, by the mode's rule, for as
 * long as the object holds its descriptor. An open by path first reaches a folder and a name, then
 * takes the same route as an open by folder and name. Reads, writes, flushes and stat calls go
 * straight to the descriptor and name the remembered path in any failure. Closing, moving over or
 * destroying the object releases the lock together with the descriptor.
 */
#include "sharedfile.h"

#include "paths.h"
#include "sysio.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include <utility>

SharedFile::~SharedFile()
{
    close();
}

// The other object is left holding -1, so its destructor closes nothing and the lock stays with
// this one.
SharedFile::SharedFile(SharedFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_at(std::move(other.m_at))
{
}

SharedFile &SharedFile::operator=(SharedFile &&other) noexcept
{
    if (this != &other) {
        // Closing first releases this object's own file and lock before it takes over the other's.
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_at = std::move(other.m_at);
    }
    return *this;
}

bool isRefusedLink(const FileResult &error)
{
    return error.cause == FileCause::AccessDenied && error.sysError == ELOOP;
}

FileResult SharedFile::open(const QString &path, Mode mode, Links links)
{
    close();
    FileInFolder at;
    if (const FileResult r = FileInFolder::reach(
            path, links == NoFollow ? HeldFolder::KeepLastLink : HeldFolder::FollowLastLink, &at);
        !r) {
        // Even on failure the object remembers the full path, so path() can name the file in the
        // error the caller reports.
        m_at = {HeldFolder(), QByteArray(), paths::fullPath(path)};
        // A name that is not there yet, or a folder on the way that is not.
        return r;
    }
    return open(at, mode);
}

FileResult SharedFile::open(const FileInFolder &at, Mode mode)
{
    close();
    // Set before the open, so path() names this file even when the open or the lock fails.
    m_at = at;
    int flags = 0;
    short lockType = F_WRLCK;
    switch (mode) {
    case ReadDenyWrite:
        flags = O_RDONLY;
        lockType = F_RDLCK;
        break;
    case ReadWriteExclusive:
        flags = O_RDWR;
        break;
    case WriteExclusive:
        flags = O_WRONLY | O_CREAT;
        break;
    case ReadShared:
        flags = O_RDONLY;
        lockType = F_UNLCK;
        break;
    }
    int fd = -1;
    if (FileResult r = at.folder.openFile(at.name, flags, at.shown, &fd); !r)
        return r;
    // ReadShared takes no lock. The lock is tried without waiting; on failure the descriptor is
    // closed, so the object stays closed. EAGAIN and EACCES both mean another holder, so both
    // become a sharing violation.
    if (lockType != F_UNLCK && sysio::lockWhole(fd, lockType) != 0) {
        const int err = errno;
        sysio::close(fd);
        if (err == EAGAIN || err == EACCES)
            return {FileCause::SharingViolation, err, at.shown};
        return FileResult::fromErrno(err, at.shown);
    }
    m_fd = fd;
    return FileResult::success();
}

void SharedFile::adopt(int fd, const FileInFolder &at)
{
    close();
    m_fd = fd;
    m_at = at;
}

void SharedFile::close()
{
    if (m_fd >= 0) {
        sysio::close(m_fd);  // closing the description releases its lock
        m_fd = -1;
    }
}

FileResult SharedFile::read(void *buf, qint64 count, qint64 *got)
{
    return readUpTo(m_fd, buf, count, -1, got, m_at.shown);
}

FileResult SharedFile::readAt(qint64 offset, void *buf, qint64 count, qint64 *got)
{
    return readUpTo(m_fd, buf, count, offset, got, m_at.shown);
}

FileResult SharedFile::readRest(QByteArray *out)
{
    out->clear();
    char chunk[65536];
    for (;;) {
        qint64 got = 0;
        const FileResult r = read(chunk, sizeof chunk, &got);
        if (!r)
            return r;
        out->append(chunk, got);
        // A short read happens only at the end, so it ends the loop: a 100000-byte file reads
        // 65536 then 34464 bytes; a file of exactly 65536 bytes needs one more read, which gets 0.
        if (got < qint64(sizeof chunk))
            return r;
    }
}

FileResult SharedFile::write(const void *buf, qint64 count)
{
    return writeAll(m_fd, buf, count, -1, m_at.shown);
}

FileResult SharedFile::writeAt(qint64 offset, const void *buf, qint64 count)
{
    return writeAll(m_fd, buf, count, offset, m_at.shown);
}

FileResult SharedFile::sync()
{
    if (sysio::fsync(m_fd) != 0)
        return FileResult::fromErrno(errno, m_at.shown);
    return FileResult::success();
}

FileResult SharedFile::syncData()
{
    if (sysio::fdatasync(m_fd) != 0)
        return FileResult::fromErrno(errno, m_at.shown);
    return FileResult::success();
}

FileResult SharedFile::identity(FileIdentity *out) const
{
    struct stat st;
    if (sysio::fstat(m_fd, &st) != 0)
        return FileResult::fromErrno(errno, m_at.shown);
    *out = identityOf(st);
    return FileResult::success();
}

FileResult SharedFile::length(qint64 *out) const
{
    FileIdentity id;
    const FileResult r = identity(&id);
    *out = id.size;
    return r;
}
