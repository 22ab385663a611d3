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
    Mkdir,
    Link,
    CopyRange,
    Seek,
    Truncate,
    GetXattr,  // listing and reading extended attributes
    SetXattr,  // setting and removing them
};

const char *opName(Op op);

// Return value of an injector: 0 lets the call run; an errno value makes the
// call fail with it; ShortWrite makes a write or a copy store nothing and
// return 0, and lets any other call run. The injector is told the path of
// calls that take one (for the calls on one extended attribute, that
// attribute's name), else nullptr.
constexpr int ShortWrite = -1;
using Injector = std::function<int(Op op, const char *path)>;

// Installs `injector` (an empty function removes it). Not thread-safe: the
// program does all file work on one thread.
void setInjector(Injector injector);

// Told of every flush that succeeded (fsync and fdatasync), with the flushed
// descriptor, after the call: for a test that models what a power cut keeps
// of the writes made before it. An empty function removes it. Not
// thread-safe, as the injector.
using FlushObserver = std::function<void(int fd)>;
void setFlushObserver(FlushObserver observer);

int open(const char *path, int flags, mode_t mode = 0);
int openat(int dirfd, const char *path, int flags, mode_t mode = 0);
ssize_t read(int fd, void *buf, size_t count);
ssize_t pread(int fd, void *buf, size_t count, off_t offset);
ssize_t write(int fd, const void *buf, size_t count);
ssize_t pwrite(int fd, const void *buf, size_t count, off_t offset);
int fsync(int fd);
// Flushes a file's bytes and only the metadata needed to read them back
// (its length, where its blocks lie), not its times: for bytes written over
// a file in place, whose length and blocks do not change. For an injector
// it is an fsync.
int fdatasync(int fd);
// Starts writing a file's dirty bytes to disk without waiting for them
// (sync_file_range(2) with SYNC_FILE_RANGE_WRITE): only a head start for a
// flush that follows, so that flushes of several files overlap; it makes
// nothing durable and is no flush for the observer. For an injector it is
// an fsync.
int startWriteback(int fd);
int rename(const char *from, const char *to);
int unlink(const char *path);
int mkdir(const char *path, mode_t mode);
int fchmod(int fd, mode_t mode);
int fchown(int fd, uid_t owner, gid_t group);
int fstat(int fd, struct ::stat *st);
int stat(const char *path, struct ::stat *st);
// The same for the path itself: a symbolic link is not followed.
int lstat(const char *path, struct ::stat *st);
int access(const char *path, int mode);
// The same for a name in an open folder (faccessat(2)).
int faccessat(int dirfd, const char *path, int mode, int flags = 0);
int link(const char *from, const char *to);
// The same, for names relative to open folders, as the system's *at()
// calls (renameat is renameat2(2), which takes RENAME_NOREPLACE); for an
// injector each is the call of its path form (rename, unlink, mkdir, stat, link).
int renameat(int fromDir, const char *from, int toDir, const char *to, unsigned flags = 0);
int unlinkat(int dirfd, const char *path, int flags = 0);
int mkdirat(int dirfd, const char *path, mode_t mode);
int fstatat(int dirfd, const char *path, struct ::stat *st, int flags);
int linkat(int fromDir, const char *from, int toDir, const char *to, int flags = 0);
// readlinkat(2); for an injector it is the stat of the link.
ssize_t readlinkat(int dirfd, const char *path, char *buf, size_t size);
// copy_file_range(2) between explicit offsets, which it advances.
ssize_t copyFileRange(int in, off_t *inOffset, int out, off_t *outOffset, size_t count);
off_t lseek(int fd, off_t offset, int whence);
int ftruncate(int fd, off_t length);
ssize_t flistxattr(int fd, char *names, size_t size);
ssize_t fgetxattr(int fd, const char *name, void *value, size_t size);
int fsetxattr(int fd, const char *name, const void *value, size_t size);
int fremovexattr(int fd, const char *name);
// Takes an open-file-description lock over the whole file without waiting:
// F_RDLCK shared, F_WRLCK exclusive. Fails with EAGAIN when held elsewhere.
int lockWhole(int fd, short type);
// Clears the given file status flags (O_NONBLOCK, for one) of an open file.
// Never fails on request: it only undoes a flag this program set itself.
int clearStatusFlags(int fd, int flags);
// Never fails on request and never runs twice: the descriptor is released
// whatever close() answers, so there is nothing to retry or to test.
int close(int fd);

} // namespace sysio
