#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

class QFileSystemWatcher;

// Tells its owner once some files and folders have changed and then stayed
// quiet for a while, so that a burst of writes (a program saving in several
// steps, or by writing a new file and renaming it into place) is one event.
//
// It says only that something may have changed: a touch, a file rewritten
// with its own bytes, or a file opened and closed for writing all count
// here, and the owner decides by looking at the files what really changed.
//
// Where the system sends change notifications, nothing runs while nothing
// changes. Where it sends none (no notification instance can be made, or a
// watch is refused, as when the user's watch limit is reached), and when
// asked to (setPolling), it looks at the paths' status every kPollMs
// instead and counts any difference as a change. A path that does not exist
// is not watched: watching its folder notices it coming back.
//
// Watching a file by name follows that name only until the file is
// replaced or removed; the owner calls watch() again after each settled()
// to follow the names to what is there now.
class FileWatch : public QObject
{
    Q_OBJECT

public:
    // How long the paths must stay quiet after a change before settled().
    static constexpr int kQuietMs = 300;
    // How often the paths are looked at where no notifications come.
    static constexpr int kPollMs = 2000;

    explicit FileWatch(QObject *parent = nullptr);
    ~FileWatch() override;

    // Watches exactly `paths` (files or folders) from now on; a change
    // noticed before and not yet settled still settles.
    void watch(const QStringList &paths);
    // Watches nothing and forgets a change not yet settled.
    void stop();
    bool isWatching() const { return !m_paths.isEmpty(); }

    // Looks every kPollMs instead of waiting for notifications, from the
    // next watch() on; also taken on by itself where notifications fail.
    void setPolling(bool on) { m_forcePolling = on; }
    bool isPolling() const { return m_polling; }
    // The quiet time, kQuietMs unless set (benchmarks measure against it).
    void setQuietTime(int ms) { m_quiet.setInterval(ms); }
    int quietTime() const { return m_quiet.interval(); }

signals:
    // The paths changed, and nothing has changed for the quiet time since.
    void settled();

private:
    // What polling compares: a path's status, or that it is not there.
    struct PathStatus {
        bool there = false;
        qint64 device = 0, inode = 0, size = 0, mtimeNs = 0, ctimeNs = 0;
        bool operator==(const PathStatus &) const = default;
    };
    static PathStatus statusOf(const QString &path);

    void changed();
    void poll();
    void startPolling();

    QStringList m_paths;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    QTimer m_quiet;
    QTimer m_poll;
    QList<PathStatus> m_statuses;
    bool m_forcePolling = false;
    bool m_polling = false;
};
