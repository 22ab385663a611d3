/*
 * Every wrapper goes through one template that first asks the test injector, then makes the system
 * call and repeats it while a signal interrupts it. The injector and the flush observer each live
 * in a function-local static, which their setters replace and each call reads. Successful fsync
 * and fdatasync calls are then reported to the observer. Changing status flags and closing bypass
 * the injector.
 */
#include "sysio.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace sysio {
namespace {

Injector &injector()
{
    // A function-local static is built on first use, so a wrapper called before main still finds a
    // valid, empty injector.
    static Injector current;
    return current;
}

FlushObserver &flushObserver()
{
    static FlushObserver current;
    return current;
}

// A flush that succeeded is told to the observer.
int flushed(int fd, int rc)
{
    // A failed flush is not reported, so the observer sees only what reached the disk.
    if (rc == 0) {
        if (const FlushObserver &observe = flushObserver())
            observe(fd);
    }
    return rc;
}

// The one form every wrapper takes: the injector's answer first, then the
// call itself, run again as long as a signal interrupts it.
template <typename Call>
auto guarded(Op op, const char *path, Call call) -> decltype(call())
{
    // An empty std::function tests false, so with no injector installed the call runs untouched.
    if (const Injector &inject = injector()) {
        const int err = inject(op, path);
        // ShortWrite (-1) makes only a write or a copy return 0, storing nothing; for any other
        // operation -1 is not above 0, so the call runs as usual.
        if (err == ShortWrite && (op == Op::Write || op == Op::CopyRange))
            return 0;
        // A positive errno value fails the call the way the system would, setting errno and
        // returning -1 in the call's own return type (int, ssize_t or off_t).
        if (err > 0) {
            errno = err;
            return -1;
        }
    }
    decltype(call()) result;
    // Retried only on EINTR; any other error returns at once, with errno as the call left it.
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

} // namespace

const char *opName(Op op)
{
    switch (op) {
    case Op::Open: return "open";
    case Op::Read: return "read";
    case Op::Write: return "write";
    case Op::Fsync: return "fsync";
    case Op::Rename: return "rename";
    case Op::Unlink: return "unlink";
    case Op::Fchmod: return "fchmod";
    case Op::Fchown: return "fchown";
    case Op::Lock: return "lock";
    case Op::Stat: return "stat";
    case Op::Access: return "access";
    case Op::Mkdir: return "mkdir";
    case Op::Link: return "link";
    case Op::CopyRange: return "copy_file_range";
    case Op::Seek: return "lseek";
    case Op::Truncate: return "ftruncate";
    case Op::GetXattr: return "getxattr";
    case Op::SetXattr: return "setxattr";
    }
    return "?";
}

void setInjector(Injector inject)
{
    injector() = std::move(inject);
}

void setFlushObserver(FlushObserver observer)
{
    flushObserver() = std::move(observer);
}

int open(const char *path, int flags, mode_t mode)
{
    // The path form is the *at form relative to the current directory, so both share the
    // injector's Open.
    return openat(AT_FDCWD, path, flags, mode);
}

int openat(int dirfd, const char *path, int flags, mode_t mode)
{
    // O_CLOEXEC is added to every open, so no descriptor leaks into a program this process starts.
    return guarded(Op::Open, path, [&] { return ::openat(dirfd, path, flags | O_CLOEXEC, mode); });
}

ssize_t read(int fd, void *buf, size_t count)
{
    return guarded(Op::Read, nullptr, [&] { return ::read(fd, buf, count); });
}

ssize_t pread(int fd, void *buf, size_t count, off_t offset)
{
    return guarded(Op::Read, nullptr, [&] { return ::pread(fd, buf, count, offset); });
}

ssize_t write(int fd, const void *buf, size_t count)
{
    return guarded(Op::Write, nullptr, [&] { return ::write(fd, buf, count); });
}

ssize_t pwrite(int fd, const void *buf, size_t count, off_t offset)
{
    return guarded(Op::Write, nullptr, [&] { return ::pwrite(fd, buf, count, offset); });
}

int fsync(int fd)
{
    return flushed(fd, guarded(Op::Fsync, nullptr, [&] { return ::fsync(fd); }));
}

int startWriteback(int fd)
{
    // Offset 0 and length 0 cover the whole file; writeback is only started, and nothing is waited
    // for.
    return guarded(Op::Fsync, nullptr, [&] { return ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); });
}

int fdatasync(int fd)
{
    return flushed(fd, guarded(Op::Fsync, nullptr, [&] { return ::fdatasync(fd); }));
}

int rename(const char *from, const char *to)
{
    // The injector is told the destination path, the name that the rename would replace.
    return guarded(Op::Rename, to, [&] { return ::rename(from, to); });
}

int renameat(int fromDir, const char *from, int toDir, const char *to, unsigned flags)
{
    // renameat2 is called even without flags, so RENAME_NOREPLACE goes through the same wrapper.
    return guarded(Op::Rename, to, [&] { return ::renameat2(fromDir, from, toDir, to, flags); });
}

int unlink(const char *path)
{
    return guarded(Op::Unlink, path, [&] { return ::unlink(path); });
}

int unlinkat(int dirfd, const char *path, int flags)
{
    return guarded(Op::Unlink, path, [&] { return ::unlinkat(dirfd, path, flags); });
}

int mkdir(const char *path, mode_t mode)
{
    return guarded(Op::Mkdir, path, [&] { return ::mkdir(path, mode); });
}

int mkdirat(int dirfd, const char *path, mode_t mode)
{
    return guarded(Op::Mkdir, path, [&] { return ::mkdirat(dirfd, path, mode); });
}

int fchmod(int fd, mode_t mode)
{
    return guarded(Op::Fchmod, nullptr, [&] { return ::fchmod(fd, mode); });
}

int fchown(int fd, uid_t owner, gid_t group)
{
    return guarded(Op::Fchown, nullptr, [&] { return ::fchown(fd, owner, group); });
}

int fstat(int fd, struct ::stat *st)
{
    return guarded(Op::Stat, nullptr, [&] { return ::fstat(fd, st); });
}

int stat(const char *path, struct ::stat *st)
{
    return guarded(Op::Stat, path, [&] { return ::stat(path, st); });
}

int fstatat(int dirfd, const char *path, struct ::stat *st, int flags)
{
    return guarded(Op::Stat, path, [&] { return ::fstatat(dirfd, path, st, flags); });
}

int lstat(const char *path, struct ::stat *st)
{
    return guarded(Op::Stat, path, [&] { return ::lstat(path, st); });
}

int access(const char *path, int mode)
{
    return guarded(Op::Access, path, [&] { return ::access(path, mode); });
}

int faccessat(int dirfd, const char *path, int mode, int flags)
{
    return guarded(Op::Access, path, [&] { return ::faccessat(dirfd, path, mode, flags); });
}

int link(const char *from, const char *to)
{
    return guarded(Op::Link, to, [&] { return ::link(from, to); });
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    return guarded(Op::Link, to, [&] { return ::linkat(fromDir, from, toDir, to, flags); });
}

ssize_t readlinkat(int dirfd, const char *path, char *buf, size_t size)
{
    return guarded(Op::Stat, path, [&] { return ::readlinkat(dirfd, path, buf, size); });
}

ssize_t copyFileRange(int in, off_t *inOffset, int out, off_t *outOffset, size_t count)
{
    return guarded(Op::CopyRange, nullptr,
                   [&] { return ::copy_file_range(in, inOffset, out, outOffset, count, 0); });
}

off_t lseek(int fd, off_t offset, int whence)
{
    return guarded(Op::Seek, nullptr, [&] { return ::lseek(fd, offset, whence); });
}

int ftruncate(int fd, off_t length)
{
    return guarded(Op::Truncate, nullptr, [&] { return ::ftruncate(fd, length); });
}

ssize_t flistxattr(int fd, char *names, size_t size)
{
    return guarded(Op::GetXattr, nullptr, [&] { return ::flistxattr(fd, names, size); });
}

ssize_t fgetxattr(int fd, const char *name, void *value, size_t size)
{
    return guarded(Op::GetXattr, name, [&] { return ::fgetxattr(fd, name, value, size); });
}

int fsetxattr(int fd, const char *name, const void *value, size_t size)
{
    return guarded(Op::SetXattr, name, [&] { return ::fsetxattr(fd, name, value, size, 0); });
}

int fremovexattr(int fd, const char *name)
{
    return guarded(Op::SetXattr, name, [&] { return ::fremovexattr(fd, name); });
}

int lockWhole(int fd, short type)
{
    // Zeroed, so l_start and l_len are 0: the lock covers the file from its start to any end,
    // however far it grows.
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    // F_OFD_SETLK does not wait. The lock belongs to the open file description, so two opens of
    // the same file in one process conflict just as two processes would.
    return guarded(Op::Lock, nullptr, [&] { return ::fcntl(fd, F_OFD_SETLK, &lock); });
}

int clearStatusFlags(int fd, int flags)
{
    // Read and written with raw fcntl, outside the injector; only the named flags are removed and
    // the others are kept.
    const int current = ::fcntl(fd, F_GETFL);
    if (current < 0)
        return -1;
    return ::fcntl(fd, F_SETFL, current & ~flags);
}

int close(int fd)
{
    // Not retried on EINTR, since a retry could close a descriptor that another open has already
    // reused.
    return ::close(fd);
}

} // namespace sysio
