/*
 * Reads, writes and flushes folders on raw descriptors through sysio, turning short transfers and
 * errno into FileResult values that name a path. The read and write helpers loop until the whole
 * count has moved. A negative offset uses and advances the descriptor's position; a zero or
 * positive one works at that offset.
 */
#include "fileio.h"

#include "sysio.h"

#include <cerrno>
#include <fcntl.h>

FileIdentity identityOf(const struct stat &st)
{
    // The modification time becomes one nanosecond count: 2 s and 5 ns give 2000000005.
    return {st.st_dev, st.st_ino, st.st_size, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

FileResult readUpTo(int fd, void *buf, qint64 count, qint64 offset, qint64 *got, const QString &path)
{
    auto *p = static_cast<char *>(buf);
    qint64 done = 0;
    while (done < count) {
        // Reading at offset + done keeps each retry at the right place after a partial read.
        const ssize_t n = offset < 0 ? sysio::read(fd, p + done, size_t(count - done))
                                     : sysio::pread(fd, p + done, size_t(count - done), off_t(offset + done));
        if (n < 0) {
            *got = done;
            return FileResult::fromErrno(errno, path);
        }
        // Zero bytes means end of file, which is a success with fewer than `count` bytes.
        if (n == 0)
            break;
        done += n;
    }
    *got = done;
    return FileResult::success();
}

FileResult readExactly(int fd, void *buf, qint64 count, qint64 offset, const QString &path)
{
    qint64 got = 0;
    const FileResult r = readUpTo(fd, buf, count, offset, &got, path);
    // A read error is returned as it is; only a short successful read becomes EndOfFile.
    if (r && got < count)
        return FileResult::failure(FileCause::EndOfFile, path);
    return r;
}

FileResult writeAll(int fd, const void *buf, qint64 count, qint64 offset, const QString &path)
{
    const auto *p = static_cast<const char *>(buf);
    qint64 done = 0;
    while (done < count) {
        const ssize_t n = offset < 0 ? sysio::write(fd, p + done, size_t(count - done))
                                     : sysio::pwrite(fd, p + done, size_t(count - done), off_t(offset + done));
        if (n < 0)
            return FileResult::fromErrno(errno, path);
        // A write that moves nothing would loop forever, so it is reported as a full disk.
        if (n == 0)
            return FileResult::failure(FileCause::DiskFull, path);
        done += n;
    }
    return FileResult::success();
}

FileResult syncFolder(const QByteArray &folder, const QString &pathForErrors)
{
    const int fd = sysio::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return FileResult::fromErrno(errno, pathForErrors);
    const FileResult r = syncFolder(fd, pathForErrors);
    // The descriptor is closed whatever the flush gave.
    sysio::close(fd);
    return r;
}

FileResult syncFolder(int folderFd, const QString &pathForErrors)
{
    // Some file systems cannot flush a folder at all; that is not a failure.
    // Nor is a folder held only by its path (one that may not be read).
    if (sysio::fsync(folderFd) != 0 && errno != EINVAL) {
        // errno is saved before fcntl can change it.
        const int err = errno;
        const int flags = ::fcntl(folderFd, F_GETFL);
        // A descriptor opened with O_PATH is the path-only case; if fcntl fails, the EBADF is
        // reported.
        if (err == EBADF && flags >= 0 && (flags & O_PATH))
            return FileResult::success();
        return FileResult::fromErrno(err, pathForErrors);
    }
    return FileResult::success();
}
