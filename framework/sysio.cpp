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
    static Injector current;
    return current;
}

// Returns the injected errno (or ShortWrite) for this call, 0 to run it.
int injected(Op op, const char *path = nullptr)
{
    const Injector &inject = injector();
    return inject ? inject(op, path) : 0;
}

template <typename Call>
auto retryOnInterrupt(Call call)
{
    decltype(call()) result;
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
    case Op::Lock: return "lock";
    case Op::Stat: return "stat";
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

int open(const char *path, int flags, mode_t mode)
{
    return openat(AT_FDCWD, path, flags, mode);
}

int openat(int dirfd, const char *path, int flags, mode_t mode)
{
    if (int err = injected(Op::Open, path); err > 0) {
        errno = err;
        return -1;
    }
    return retryOnInterrupt([&] { return ::openat(dirfd, path, flags | O_CLOEXEC, mode); });
}

ssize_t read(int fd, void *buf, size_t count)
{
    if (int err = injected(Op::Read); err > 0) {
        errno = err;
        return -1;
    }
    return retryOnInterrupt([&] { return ::read(fd, buf, count); });
}

ssize_t pread(int fd, void *buf, size_t count, off_t offset)
{
    if (int err = injected(Op::Read); err > 0) {
        errno = err;
        return -1;
    }
    return retryOnInterrupt([&] { return ::pread(fd, buf, count, offset); });
}

ssize_t write(int fd, const void *buf, size_t count)
{
    if (int err = injected(Op::Write); err != 0) {
        if (err == ShortWrite)
            return 0;
        errno = err;
        return -1;
    }
    return retryOnInterrupt([&] { return ::write(fd, buf, count); });
}

ssize_t pwrite(int fd, const void *buf, size_t count, off_t offset)
{
    if (int err = injected(Op::Write); err != 0) {
        if (err == ShortWrite)
            return 0;
        errno = err;
        return -1;
    }
    return retryOnInterrupt([&] { return ::pwrite(fd, buf, count, offset); });
}

int fsync(int fd)
{
    if (int err = injected(Op::Fsync); err > 0) {
        errno = err;
        return -1;
    }
    return retryOnInterrupt([&] { return ::fsync(fd); });
}

int rename(const char *from, const char *to)
{
    if (int err = injected(Op::Rename, to); err > 0) {
        errno = err;
        return -1;
    }
    return ::rename(from, to);
}

int unlink(const char *path)
{
    if (int err = injected(Op::Unlink, path); err > 0) {
        errno = err;
        return -1;
    }
    return ::unlink(path);
}

int mkdir(const char *path, mode_t mode)
{
    if (int err = injected(Op::Mkdir, path); err > 0) {
        errno = err;
        return -1;
    }
    return ::mkdir(path, mode);
}

int fchmod(int fd, mode_t mode)
{
    if (int err = injected(Op::Fchmod); err > 0) {
        errno = err;
        return -1;
    }
    return ::fchmod(fd, mode);
}

int fstat(int fd, struct ::stat *st)
{
    if (int err = injected(Op::Stat); err > 0) {
        errno = err;
        return -1;
    }
    return ::fstat(fd, st);
}

int stat(const char *path, struct ::stat *st)
{
    if (int err = injected(Op::Stat, path); err > 0) {
        errno = err;
        return -1;
    }
    return ::stat(path, st);
}

int link(const char *from, const char *to)
{
    if (int err = injected(Op::Link, to); err > 0) {
        errno = err;
        return -1;
    }
    return ::link(from, to);
}

ssize_t copyFileRange(int in, off_t *inOffset, int out, off_t *outOffset, size_t count)
{
    if (int err = injected(Op::CopyRange); err != 0) {
        if (err == ShortWrite)
            return 0;
        errno = err;
        return -1;
    }
    return retryOnInterrupt([&] { return ::copy_file_range(in, inOffset, out, outOffset, count, 0); });
}

off_t lseek(int fd, off_t offset, int whence)
{
    if (int err = injected(Op::Seek); err > 0) {
        errno = err;
        return -1;
    }
    return ::lseek(fd, offset, whence);
}

int ftruncate(int fd, off_t length)
{
    if (int err = injected(Op::Truncate); err > 0) {
        errno = err;
        return -1;
    }
    return retryOnInterrupt([&] { return ::ftruncate(fd, length); });
}

ssize_t flistxattr(int fd, char *names, size_t size)
{
    if (int err = injected(Op::GetXattr); err > 0) {
        errno = err;
        return -1;
    }
    return ::flistxattr(fd, names, size);
}

ssize_t fgetxattr(int fd, const char *name, void *value, size_t size)
{
    if (int err = injected(Op::GetXattr, name); err > 0) {
        errno = err;
        return -1;
    }
    return ::fgetxattr(fd, name, value, size);
}

int fsetxattr(int fd, const char *name, const void *value, size_t size)
{
    if (int err = injected(Op::SetXattr, name); err > 0) {
        errno = err;
        return -1;
    }
    return ::fsetxattr(fd, name, value, size, 0);
}

int fremovexattr(int fd, const char *name)
{
    if (int err = injected(Op::SetXattr, name); err > 0) {
        errno = err;
        return -1;
    }
    return ::fremovexattr(fd, name);
}

int lockWhole(int fd, short type)
{
    if (int err = injected(Op::Lock); err > 0) {
        errno = err;
        return -1;
    }
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    lock.l_pid = 0;
    return retryOnInterrupt([&] { return ::fcntl(fd, F_OFD_SETLK, &lock); });
}

int clearStatusFlags(int fd, int flags)
{
    const int current = ::fcntl(fd, F_GETFL);
    if (current < 0)
        return -1;
    return ::fcntl(fd, F_SETFL, current & ~flags);
}

int close(int fd)
{
    return ::close(fd);
}

} // namespace sysio
