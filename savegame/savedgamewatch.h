#pragma once

#include "savesynchronizer.h"

#include "framework/fileresult.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class FileWatch;

namespace savegame {

// What the watch found when the files settled and it read them.
struct WatchFinding {
    // Why the files could not be read; `difference` then tells nothing.
    FileResult error;
    DiskDifference difference = DiskDifference::None;
    DiskState now;     // the files as read
    QString gonePath;  // Gone: the file no longer at its place
};

// The watch of one loaded saved game's files on disk, beside the
// synchronizer that holds them: it follows the variables file, the tree file
// and their folders by name (framework/filewatch.h), keeps what it last saw
// of them, and judges a change against that, so that a touch, a rewrite of
// the same bytes and this program's own saves, restores and recoveries do
// not count. Whatever the synchronizer reads or writes becomes what was
// seen. While the document works on the files (an open, a save, a restore:
// Busy), a settling waits until the last such work ends.
//
// It never reads a file itself: the synchronizer reads them from the held
// folder. It never talks to the user either; `settled` is called for the
// document to check the files (check()) and act on what changed.
class SavedGameWatch
{
public:
    explicit SavedGameWatch(const SaveSynchronizer &files, std::function<void()> settled);
    ~SavedGameWatch();
    SavedGameWatch(const SavedGameWatch &) = delete;
    SavedGameWatch &operator=(const SavedGameWatch &) = delete;

    // Follows the variables file `varsPath` and, unless empty, the tree
    // file `treePath`, as named now; an empty `varsPath` stops the watch.
    // The files tell of writes in place, their folder of a file replaced by
    // rename, removed or made anew, the folder above of the folder itself
    // renamed or removed.
    void follow(const QString &varsPath, const QString &treePath);
    // Watches nothing and forgets a settling held back.
    void stop();
    // Looks at the files every two seconds instead of waiting for the
    // system's notifications, from the next follow() on; also with
    // KARVATH_EDIT_WATCH_POLL set in the environment.
    void setPolling(bool on) { m_bPolling = on; }
    // The file watch underneath, for tests and benchmarks.
    FileWatch *fileWatch() const { return m_watch.get(); }

    // Held while the document works on the files: a settling meanwhile is
    // held back until the last one ends, then `settled` is called once,
    // after the work's own events. A null watch holds nothing.
    class Busy
    {
    public:
        explicit Busy(SavedGameWatch *watch);
        ~Busy();
        Busy(const Busy &) = delete;
        Busy &operator=(const Busy &) = delete;

    private:
        SavedGameWatch *m_watch;
    };
    bool isBusy() const { return m_nBusy > 0; }
    // For a settling that arrives while busy: holds it back. False when
    // not busy, and the check may go ahead.
    bool holdBackWhileBusy();

    // Reads the files as they are now through the synchronizer and compares
    // them with what was last seen; a difference found becomes what was
    // seen, so that only a later change counts again.
    WatchFinding check();

private:
    void onSettled();
    // What a reading is compared with: what the synchronizer last read or
    // wrote, unless the watch has seen a change since.
    const DiskState &seen() const;

    const SaveSynchronizer &m_files;
    std::function<void()> m_settled;
    std::unique_ptr<FileWatch> m_watch;
    bool m_bPolling = false;
    int m_nBusy = 0;
    bool m_bSettlingHeld = false;
    // What the watch saw last, and the synchronizer's serial then: a later
    // read or write of the synchronizer's is seen instead.
    std::optional<DiskState> m_seen;
    quint64 m_nSeenSerial = 0;
};

} // namespace savegame
