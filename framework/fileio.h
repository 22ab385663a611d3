#pragma once

#include "fileresult.h"

#include <QByteArray>
#include <QString>

#include <concepts>
#include <type_traits>
#include <utility>

#include <sys/stat.h>
#include <sys/types.h>

// What every part of the file layer does with a file or folder it holds
// open: read or write a run of bytes whole, flush a folder's entries, and
// tell one file from another. Each system call goes through sysio, so that
// tests can fail any of them; nothing here keeps state or holds a file
// beyond the call.
//
// Every failure returns a FileResult naming `path` (`pathForErrors`), the
// file the caller tells the user about: not always the one read or written
// (a temporary file goes by the name of the file it is to become). A call
// interrupted by a signal is made again, never reported.

// What identifies one version of a file on disk: if any of these differ, the
// file was replaced or rewritten.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 mtimeNs = 0;

    bool operator==(const FileIdentity &) const = default;
};

FileIdentity identityOf(const struct stat &st);

// What sameInode() compares: a FileIdentity, or what the system said of a
// file (struct stat), in any mix.
template <typename T>
concept InodeSource = std::same_as<T, FileIdentity> || std::same_as<T, struct stat>;

// Whether `a` and `b` describe one file, whatever its names, length or times
// are now: the same device and the same inode. Two hard links are one file;
// a file renamed over another is not the other.
template <InodeSource A, InodeSource B>
bool sameInode(const A &a, const B &b)
{
    const auto key = [](const auto &of) {
        if constexpr (std::same_as<std::remove_cvref_t<decltype(of)>, FileIdentity>)
            return std::pair<dev_t, ino_t>(of.device, of.inode);
        else
            return std::pair<dev_t, ino_t>(of.st_dev, of.st_ino);
    };
    return key(a) == key(b);
}

// Reads up to `count` bytes of `fd` into `buf`: at the file's position when
// `offset` < 0 (moving it on), else from `offset` (the position stays).
// A read that delivers less than asked before the end of the file (a pipe, a
// network file system) is read on; only the end of the file stops it early.
// `*got` receives the count delivered, on a failure too: the bytes before
// the call that failed are in `buf`.
FileResult readUpTo(int fd, void *buf, qint64 count, qint64 offset, qint64 *got, const QString &path);

// The same, for exactly `count` bytes: a file that ends before them is an
// end-of-file failure (FileCause::EndOfFile). On any failure `buf` holds an
// unspecified part of them.
FileResult readExactly(int fd, void *buf, qint64 count, qint64 offset, const QString &path);

// Writes all `count` bytes of `buf` to `fd`: at its position when `offset`
// < 0 (moving it on), else from `offset`. A write that delivers less is
// written on; one that stores nothing at all is a full disk
// (FileCause::DiskFull). On failure an unspecified part of the bytes may be
// in the file: the caller writes them again or throws the file away.
FileResult writeAll(int fd, const void *buf, qint64 count, qint64 offset, const QString &path);

// Flushes the entries of a folder (a name made, renamed or removed in it) to
// disk, so that they survive a crash. A file system that cannot flush a
// folder at all is no failure. A failure changes nothing in the folder, but
// the entries may still be lost by a crash.
FileResult syncFolder(const QByteArray &folder, const QString &pathForErrors);
// The same for a folder held open (O_RDONLY | O_DIRECTORY will do); it stays open.
FileResult syncFolder(int folderFd, const QString &pathForErrors);
