#pragma once

#include "fileresult.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// What identifies one version of a file on disk: if any of these differ, the
// file was replaced or rewritten.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 mtimeNs = 0;

    bool operator==(const FileIdentity &) const = default;
};

// An open file with a sharing rule, enforced against every other opener that
// also takes locks (another instance of this program, for one) by an
// open-file-description lock held as long as the file is open. A lock held by
// someone else fails the open with a sharing violation.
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
    };

    SharedFile() = default;
    ~SharedFile();
    SharedFile(const SharedFile &) = delete;
    SharedFile &operator=(const SharedFile &) = delete;

    FileResult open(const QString &path, Mode mode);
    void close();
    const QString &path() const { return m_path; }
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
    FileResult identity(FileIdentity *out) const;
    FileResult length(qint64 *out) const;

private:
    int m_fd = -1;
    QString m_path;
};

// Writes all bytes to `fd` at its position (offset < 0) or at `offset`.
// Shared by SharedFile and the safe replacement.
FileResult writeAllTo(int fd, const void *buf, qint64 count, qint64 offset, const QString &path);

FileIdentity identityOf(const struct stat &st);
