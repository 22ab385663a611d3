#pragma once

#include "fileresult.h"

#include <QString>

#include <sys/types.h>

// Copying a file's bytes and extended attributes from one open file to
// another without holding the bytes in memory. Both go through sysio, so that
// tests can fail any call.

struct CopyEnds {
    int fd;
    QString path;  // named in the failure when this side fails
};

// Copies bytes [from, to) of `in` to `out` from `outAt` on, and leaves
// `out`'s position and length at the end of what was copied. Holes of `in`,
// as far as its file system reports them, stay holes in `out`; data goes
// through copy_file_range where the file system offers it and through a
// bounded buffer otherwise. A source that ends before `to` is an end-of-file
// failure naming it. On failure `out` holds an unspecified part of the range.
FileResult copyRange(const CopyEnds &in, qint64 from, qint64 to, const CopyEnds &out, qint64 outAt);

// Gives `out` every extended attribute of `in`, its POSIX access ACL
// included. An attribute the system does not let this process set, or that
// `out`'s file system cannot keep, is left out; any other failure (a full
// disk, an I/O error) fails the copy. `mode` is the permission bits `out`
// will be given: when the ACL is left out they are narrowed to what the
// owning group could do under it, so that no one gains a permission.
FileResult copyAttributes(const CopyEnds &in, const CopyEnds &out, mode_t *mode);
