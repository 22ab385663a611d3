#include "sharedfile.h"

#include "sysio.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include <utility>

SharedFile::~SharedFile()
{
    close();
}

SharedFile::SharedFile(SharedFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_path(std::move(other.m_path))
{
}

SharedFile &SharedFile::operator=(SharedFile &&other) noexcept
{
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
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
    const QByteArray native = path.toLocal8Bit();
    int flags = links == NoFollow ? O_NOFOLLOW : 0;
    short lockType = F_WRLCK;
    switch (mode) {
    case ReadDenyWrite:
        flags |= O_RDONLY;
        lockType = F_RDLCK;
        break;
    case ReadWriteExclusive:
        flags |= O_RDWR;
        break;
    case WriteExclusive:
        flags |= O_WRONLY | O_CREAT;
        break;
    case ReadShared:
        flags |= O_RDONLY;
        lockType = F_UNLCK;
        break;
    }
    // Without O_NONBLOCK a FIFO would wait for a writer, and a device could
    // wait for its line; O_NOCTTY keeps a terminal from becoming ours.
    const int fd = sysio::open(native.constData(), flags | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) {
        const int err = errno;
        // A folder opened for writing, a socket, a FIFO nobody reads: not a
        // file one may open, whatever the system calls the refusal.
        if (err == EISDIR || err == ENXIO || err == ENODEV || err == EOPNOTSUPP)
            return {FileCause::AccessDenied, err, path};
        // O_NOFOLLOW's refusal of a link; a loop of links along a path the
        // user gave stays a bad path.
        if (err == ELOOP && links == NoFollow)
            return {FileCause::AccessDenied, ELOOP, path};
        return FileResult::fromErrno(err, path);
    }
    struct stat st;
    if (sysio::fstat(fd, &st) != 0) {
        const int err = errno;
        sysio::close(fd);
        return FileResult::fromErrno(err, path);
    }
    if (!S_ISREG(st.st_mode)) {
        sysio::close(fd);
        return {FileCause::AccessDenied, S_ISDIR(st.st_mode) ? EISDIR : 0, path};
    }
    if (sysio::clearStatusFlags(fd, O_NONBLOCK) != 0) {
        const int err = errno;
        sysio::close(fd);
        return FileResult::fromErrno(err, path);
    }
    if (lockType != F_UNLCK && sysio::lockWhole(fd, lockType) != 0) {
        const int err = errno;
        sysio::close(fd);
        if (err == EAGAIN || err == EACCES)
            return {FileCause::SharingViolation, err, path};
        return FileResult::fromErrno(err, path);
    }
    m_fd = fd;
    m_path = path;
    return FileResult::success();
}

void SharedFile::adopt(int fd, const QString &path)
{
    close();
    m_fd = fd;
    m_path = path;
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
    return readUpTo(m_fd, buf, count, -1, got, m_path);
}

FileResult SharedFile::readAt(qint64 offset, void *buf, qint64 count, qint64 *got)
{
    return readUpTo(m_fd, buf, count, offset, got, m_path);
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
        if (got < qint64(sizeof chunk))
            return r;
    }
}

FileResult SharedFile::write(const void *buf, qint64 count)
{
    return writeAll(m_fd, buf, count, -1, m_path);
}

FileResult SharedFile::writeAt(qint64 offset, const void *buf, qint64 count)
{
    return writeAll(m_fd, buf, count, offset, m_path);
}

FileResult SharedFile::sync()
{
    if (sysio::fsync(m_fd) != 0)
        return FileResult::fromErrno(errno, m_path);
    return FileResult::success();
}

FileResult SharedFile::identity(FileIdentity *out) const
{
    struct stat st;
    if (sysio::fstat(m_fd, &st) != 0)
        return FileResult::fromErrno(errno, m_path);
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
