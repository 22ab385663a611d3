#pragma once

#include "fileresult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// A file of our own made beside the one it is to become, so that a file
// appears under its final name whole or not at all, whatever happens:
//
//   create()    makes a new, empty file of a random name in a folder, given
//               by path or held open: the caller's prefix and kSuffixLength
//               letters and digits (a-z, 0-9). It is made with
//               O_CREAT | O_EXCL | O_NOFOLLOW, so never an existing file
//               and never through a link, mode 0600, and locked with an
//               open-file-description write lock for as long as it is open,
//               so that no sweep (in this process or another) takes it for
//               a leftover. A name that is taken is skipped for another;
//               when kNameAttempts are all taken, DirectoryFull.
//   write()     writes all of its bytes (writeAll);
//   flush()     flushes the file to disk;
//   renameOver()
//               gives it the target's name, replacing the target;
//   placeAs()   gives it a name that must be free, never replacing anything
//               there: rename(RENAME_NOREPLACE), or on a file system without
//               it a second name, the temporary one then removed. A name
//               that is taken fails with sysError EEXIST and nothing moved,
//               so the caller may try another;
//   flushFolder()
//               flushes the folder, so that the new name is on disk;
//   release()   after a rename, hands the open file, still locked, to the
//               caller;
//   close()     ends the file: closes it, and removes it unless it was
//               renamed into place (a closed temporary file would be no one's
//               and unlocked, a leftover). So does the destructor, and so
//               does create() for a file made before.
//
// A step that fails leaves the file as it was, open under its temporary
// name; the caller goes on or closes it. The removal goes beside the seam:
// it is the clean-up of a failure, not a step that may fail in turn; should
// the system refuse it, the file, unlocked, is a leftover for the sweep.
//
// Names: for a folder given as an open descriptor every name is a name in
// that folder, reached with the *at() calls and never through a link at
// its end; for a folder given by path, the targets of renameOver() and
// placeAs() are paths (in that folder: a rename does not cross folders).
//
// removeStale() is the sweep for what a crash leaves: it removes only
// regular files of the folder, reached without a link, whose name is one
// this class makes for one of the caller's prefixes, and whose lock it can
// take, so that it belongs to no running process. Anything it cannot look at
// or remove it leaves for a later sweep, and it reports nothing. It opens a
// file with the file layer's careful open (heldfolder.h); its lock and
// removal go beside the seam like the removal above.
class TempFile
{
public:
    static constexpr int kSuffixLength = 8;
    static constexpr int kNameAttempts = 100;

    // The names of one caller's temporary files: `prefix`, then the random
    // suffix. A sweep also takes suffixes as short as `shortestSuffix`
    // letters and digits for the caller's own (names made by an earlier
    // version of it).
    struct Naming {
        QByteArray prefix;
        int shortestSuffix = kSuffixLength;

        bool matches(QByteArrayView name) const;
    };

    TempFile() = default;
    ~TempFile();
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;

    // Failures of every later step name `pathForErrors` unless the step
    // takes its own. The folder `folderFd` must stay open while this object
    // uses it.
    FileResult create(const QByteArray &folder, const QByteArray &prefix, const QString &pathForErrors);
    FileResult create(int folderFd, const QByteArray &prefix, const QString &pathForErrors);

    bool isOpen() const { return m_fd >= 0; }
    int handle() const { return m_fd; }

    // At `offset`, or at the file's position when `offset` < 0.
    FileResult write(const void *buf, qint64 count, qint64 offset = -1);
    FileResult flush();
    // Starts writing the bytes written so far to disk, for a flush later
    // (sysio::startWriteback); a failure is no failure, the flush decides.
    void startFlush();
    FileResult renameOver(const QByteArray &target);
    FileResult placeAs(const QByteArray &name, const QString &pathForErrors);
    FileResult flushFolder(const QString &pathForErrors) const;
    // After a rename: the open descriptor, its lock with it (-1 when none is
    // open), which this object forgets.
    int release();
    void close();

    // `prefix` and a random suffix: a name of this form for a file made
    // another way (a second name, by link()), which the sweep takes too.
    static QByteArray newName(const QByteArray &prefix);

    // Removes the stale temporary files among `names`, entries of the folder
    // held open as `folderFd`, that one of `namings` makes.
    static void removeStale(int folderFd, const QList<QByteArray> &names, const QList<Naming> &namings);
    // The same for every entry of the folder `folder`.
    static void removeStale(const QByteArray &folder, const QList<Naming> &namings);

private:
    FileResult make(int dirFd, const QByteArray &folder, const QByteArray &prefix, const QString &pathForErrors);

    int m_dirFd = -1;         // AT_FDCWD for a folder given by path
    QByteArray m_folder;      // that path
    QByteArray m_name;        // the temporary name (a path in a folder given by path); empty once renamed
    int m_fd = -1;
    bool m_noReplace = true;  // whether the file system takes RENAME_NOREPLACE
    QString m_shown;
};
