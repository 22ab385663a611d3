#pragma once

#include "fileio.h"
#include "fileresult.h"
#include "heldfolder.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// An open file with a sharing rule, enforced against every other opener that
// also takes locks (another instance of this program, for one) by an
// open-file-description lock held as long as the file is open. A lock held by
// someone else fails the open with a sharing violation.
//
// Only regular files are opened: a folder, FIFO, socket or device is refused
// at once as access denied, without blocking and without reading from it.
// Every file is opened from its folder, held (heldfolder.h): a path is walked
// once, by the held folder's rule for other users' links, and the file is
// remembered with its folder and name there, so that files beside it and its
// own replacement are reached from that folder and never by the path again.
// A file the program finds on its own in a folder it does not trust (a saved
// game's tree file, for one) is opened with NoFollow: a symbolic link in its
// place is refused as access denied with the system error ELOOP, so that the
// link cannot lead a write out of that folder.
//
// Every failure returns a FileResult naming this file's path; the file stays
// as it was (open or closed) unless stated otherwise.
class SharedFile
{
public:
    enum Mode {
        ReadDenyWrite,       // read; others may read, nobody may write
        ReadWriteExclusive,  // read and write an existing file; nobody else may open it
        WriteExclusive,      // write, creating the file when missing; nobody else may open it
        ReadShared,          // read, taking no lock: beside any other opener, a writer too
    };
    enum Links {
        FollowLinks,
        NoFollow,            // refuse a symbolic link at the path's end
    };

    SharedFile() = default;
    ~SharedFile();
    SharedFile(const SharedFile &) = delete;
    SharedFile &operator=(const SharedFile &) = delete;
    // Hands the open file, with its lock, to another object.
    SharedFile(SharedFile &&other) noexcept;
    SharedFile &operator=(SharedFile &&other) noexcept;

    FileResult open(const QString &path, Mode mode, Links links = FollowLinks);
    // The file `at` names, in its held folder, never through a link there.
    FileResult open(const FileInFolder &at, Mode mode);
    // Takes over `fd`, a file opened for reading and writing that already
    // holds its lock, as the file `at` (closing any file open before).
    void adopt(int fd, const FileInFolder &at);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    const QString &path() const { return m_at.shown; }
    // Where the file was opened: its folder, held, and its name there.
    const FileInFolder &at() const { return m_at; }
    int handle() const { return m_fd; }

    // Reads up to `count` bytes from the current position; stops early only
    // at the end of the file. `got` receives the count delivered.
    FileResult read(void *buf, qint64 count, qint64 *got);
    // The same from `offset`, without moving the position.
    FileResult readAt(qint64 offset, void *buf, qint64 count, qint64 *got);
    // Reads everything from the current position to the end.
    FileResult readRest(QByteArray *out);

    // Writes all `count` bytes or fails; a write that stores nothing is a full disk.
    FileResult write(const void *buf, qint64 count);
    FileResult writeAt(qint64 offset, const void *buf, qint64 count);

    FileResult sync();
    // Flushes the bytes alone (sysio::fdatasync), for bytes written over the
    // file in place.
    FileResult syncData();
    FileResult identity(FileIdentity *out) const;
    FileResult length(qint64 *out) const;

private:
    int m_fd = -1;
    FileInFolder m_at;
};

// Whether `error` is the refusal of a symbolic link by a NoFollow open.
bool isRefusedLink(const FileResult &error);
