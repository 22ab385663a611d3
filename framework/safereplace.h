#pragma once

#include "filecopy.h"
#include "fileresult.h"
#include "sharedfile.h"
#include "tempfile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

#include <sys/types.h>

// Replaces the whole content of a file so that, whatever happens (a failed
// call, a full disk, a crash), the file on disk holds either its old bytes or
// its new ones, never a mixture:
//
//   open()      locks the target exclusively and creates a temporary file of
//               our own naming beside it, with the target's owner and group
//               where the system allows, its permission bits and extended
//               attributes (its POSIX ACL included); when the target's group
//               cannot be kept (a setgid folder gives its own, and the
//               process is not in the old one), the new file's group gets no
//               permission, so that no group gains access it did not have;
//   write(), writeFrom()
//               append to the temporary file;
//   commit()    flushes it to disk, gives the old file a second name of our
//               own naming, asks the caller's last check (when given), then
//               renames the temporary file over the target and flushes the
//               folder. A failed check, like any failure before the rename,
//               leaves the target as it was. A failure after the rename puts
//               the old file back.
//   rollback()  after commit(), renames the old file back, which needs no
//               free space, and ends the replacement. On a file system
//               without hard links the old bytes are copied back through a
//               new temporary file instead, from the old file, which stays
//               open until then.
//   finish()    after commit(): the new content stays for good and the old
//               file's second name goes;
//   abort()     before commit(): the target keeps its old content. Either
//               ends the replacement, whatever state it is in, and so does
//               the destructor.
//
// Neither content passes through memory beyond a bounded buffer. A symbolic
// link of the user's own is followed: the file it points to is replaced and
// the link stays a link; other hard links to the target keep the old
// content. The target's folder is reached once (heldfolder.h) and every
// step, from the temporary file to the rename, works in that held folder. Any failure
// removes the temporary file and leaves the target as it was. Temporary files
// and second names left by a crash are removed by the first open() in the
// same folder in a run. The target is never written in place and never
// deleted.
class SafeReplace
{
public:
    SafeReplace() = default;
    ~SafeReplace();
    SafeReplace(const SafeReplace &) = delete;
    SafeReplace &operator=(const SafeReplace &) = delete;

    FileResult open(const QString &path);
    // The same for the file `at` names in its held folder.
    FileResult open(const FileInFolder &at);
    // The same for an existing file the caller holds open for reading and
    // writing, exclusively; it is not opened or locked a second time and the
    // caller goes on holding it (the old file, after a commit()).
    FileResult open(SharedFile &held);
    FileResult write(const void *buf, qint64 count);
    // Appends the bytes of `source` from `offset` to its end (nothing when it
    // is shorter), keeping its holes as holes where the file system allows.
    FileResult writeFrom(SharedFile &source, qint64 offset);
    // Appends bytes [from, to) of the open file `source`, keeping its holes
    // as holes where the file system allows; a source that ends before `to`
    // is an end-of-file failure naming it.
    FileResult writeRange(const CopyEnds &source, qint64 from, qint64 to);
    // `beforeRename` runs once everything but the rename is done, as late
    // as it can: a caller that must know the target unchanged by others
    // looks there. Its failure is the commit's.
    FileResult commit(const std::function<FileResult()> &beforeRename = {});
    // Starts writing the new bytes to disk before commit() flushes them, so
    // that other work (another file's flush) can overlap with it.
    void startFlush() { m_temp.startFlush(); }
    void finish() { abort(); }
    void abort();
    // After commit(): puts the previous content back (or removes the file
    // when the commit created it) and ends the replacement.
    FileResult rollback();
    // After commit(): the new file, open for reading and writing and held
    // exclusively, goes to `file`. The replacement can no longer be rolled back.
    void handOverTo(SharedFile &file);

    const QString &path() const { return m_at.shown; }
    // The target: its folder, held, and its name there.
    const FileInFolder &at() const { return m_at; }
    // The existing target, held since open(); nullptr when it did not exist.
    SharedFile *existing() const { return m_existed ? m_held : nullptr; }
    // Bytes of new content written so far.
    qint64 written() const { return m_tempSize; }

    // Suffix that marks this program's temporary files: a temporary file
    // or second name of the file "NAME" is ".NAME" + kTempMarker + 8 letters
    // and digits (a-z, 0-9).
    static constexpr const char *kTempMarker = ".kvsave-";
    static constexpr int kTempSuffixLength = TempFile::kSuffixLength;
    // Removes the temporary files and second names that crashed saves of
    // the files named `names` left in `folder`: only regular files of that
    // folder, reached without a link, with a name this class makes for one
    // of `names`. Those of a save still running keep their lock and stay.
    // Looks once per folder and name and run, as open() does.
    static void removeLeftovers(const HeldFolder &folder, const QList<QByteArray> &names);

private:
    FileResult start();
    FileResult createTemp();
    // Gives the temporary file `fd` the target's owner and group where the
    // system allows; `groupKept` says whether its group is the target's.
    FileResult keepOwner(int fd, bool *groupKept);
    FileResult keepPrevious();
    FileResult flushTemp();
    FileResult renameTemp();
    FileResult copyBack();
    void dropTemp();
    // The start of the names of this replacement's temporary file and of
    // the old file's second name.
    QByteArray tempPrefix() const;

    FileInFolder m_at;       // the file replaced, in its held folder; named as the caller named it
    QByteArray m_previousName;  // the old file's second name in that folder, from commit()
    TempFile m_temp;
    qint64 m_tempSize = 0;
    SharedFile m_lock;       // the existing target, when open() opened it
    SharedFile *m_held = nullptr;  // the existing target, held exclusively
    bool m_existed = false;
    bool m_committed = false;
    mode_t m_mode = 0;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
};
