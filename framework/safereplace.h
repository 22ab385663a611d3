#pragma once

#include "fileresult.h"
#include "sharedfile.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Replaces the whole content of a file so that, whatever happens (a failed
// call, a full disk, a crash), the file on disk holds either its old bytes or
// its new ones, never a mixture:
//
//   open()   locks the target exclusively and creates a temporary file of our
//            own naming beside it, with the target's permission bits;
//   write()  appends to the temporary file;
//   commit() flushes it to disk, renames it over the target and flushes the
//            folder. A failure after the rename puts the old bytes back.
//
// A symbolic link is followed: the file it points to is replaced and the link
// stays a link. Any failure removes the temporary file and leaves the target
// as it was. Temporary files left by a crash are removed by the first open()
// in the same folder in a run. The target is never written in place and never deleted.
class SafeReplace
{
public:
    SafeReplace() = default;
    ~SafeReplace();
    SafeReplace(const SafeReplace &) = delete;
    SafeReplace &operator=(const SafeReplace &) = delete;

    // Also reads the target's current bytes, so that rollback() can restore
    // them after a successful commit().
    FileResult open(const QString &path);
    FileResult write(const void *buf, qint64 count);
    FileResult commit();
    // Removes the temporary file; the target keeps its old content.
    void abort();
    // After commit(): puts the previous content back the same safe way (or
    // removes the file when the commit created it).
    FileResult rollback();

    const QString &path() const { return m_path; }

    // Suffix that marks this program's temporary files.
    static constexpr const char *kTempMarker = ".kvsave-";

private:
    FileResult createTemp();
    FileResult replaceWithTemp();
    void removeStaleTemps() const;

    QString m_path;          // as the caller named it, used in messages
    QByteArray m_target;     // the file actually replaced (links followed)
    QByteArray m_folder;
    QByteArray m_tempPath;
    int m_tempFd = -1;
    SharedFile m_lock;       // the existing target, held exclusively
    bool m_existed = false;
    bool m_committed = false;
    mode_t m_mode = 0;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    QByteArray m_previous;
};

// Flushes a folder's entries (a rename in it) to disk.
FileResult syncFolder(const QByteArray &folder, const QString &pathForErrors);
