#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>

// Thin wrappers over the POSIX calls a save or an open makes, so that tests
// can make any one of them fail. Each wrapper behaves exactly like the call
// it wraps (result and errno), run again when a signal interrupted it, unless
// an injector is installed and asks for a failure. Calls made beside this
// seam say at the call why.
namespace sysio {

enum class Op {
    Open,
    Read,
    Write,
    Fsync,
    Rename,
    Unlink,
    Fchmod,
    Fchown,
    Lock,
    Stat,
    Access,
};

const char *opName(Op op);

// Return value of an injector: 0 lets the call run; an errno value makes the
// call fail with it; ShortWrite makes a write store nothing and return 0, and
// lets any other call run.
constexpr int ShortWrite = -1;
using Injector = std::function<int(Op op, const char *path)>;

// Installs `injector` (an empty function removes it). Not thread-safe: the
// program does all file work on one thread.
void setInjector(Injector injector);

int open(const char *path, int flags, mode_t mode = 0);
int openat(int dirfd, const char *path, int flags, mode_t mode = 0);
ssize_t read(int fd, void *buf, size_t count);
ssize_t pread(int fd, void *buf, size_t count, off_t offset);
ssize_t write(int fd, const void *buf, size_t count);
ssize_t pwrite(int fd, const void *buf, size_t count, off_t offset);
int fsync(int fd);
int rename(const char *from, const char *to);
int unlink(const char *path);
int fchmod(int fd, mode_t mode);
int fchown(int fd, uid_t owner, gid_t group);
int fstat(int fd, struct ::stat *st);
int stat(const char *path, struct ::stat *st);
int access(const char *path, int mode);
// Takes an open-file-description lock over the whole file without waiting:
// F_RDLCK shared, F_WRLCK exclusive. Fails with EAGAIN when held elsewhere.
int lockWhole(int fd, short type);
// Never fails on request and never runs twice: the descriptor is released
// whatever close() answers, so there is nothing to retry or to test.
int close(int fd);

} // namespace sysio
