#include "filewatch.h"

#include "sysio.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the system can give one more notification instance. Without one,
// QFileSystemWatcher would quietly fall back to a poller of its own, every
// second and on status alone; this class polls by itself instead.
bool notificationsAvailable()
{
    const int fd = inotify_init1(IN_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

FileWatch::FileWatch(QObject *parent)
    : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &FileWatch::settled);
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &FileWatch::poll);
}

FileWatch::~FileWatch() = default;

void FileWatch::watch(const QStringList &paths)
{
    m_paths = paths;
    m_statuses.clear();
    if (m_paths.isEmpty()) {
        stop();
        return;
    }
    if (m_forcePolling || m_polling || (!m_watcher && !notificationsAvailable())) {
        startPolling();
        return;
    }
    if (!m_watcher) {
        m_watcher = std::make_unique<QFileSystemWatcher>();
        connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, this, &FileWatch::changed);
        connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, &FileWatch::changed);
    }
    // Names are followed anew each time: a file replaced since is another
    // file, and the watch on the old one tells nothing more.
    const QStringList old = m_watcher->files() + m_watcher->directories();
    if (!old.isEmpty())
        m_watcher->removePaths(old);
    QStringList there;
    for (const QString &path : m_paths) {
        if (QFileInfo::exists(path))
            there.append(path);
    }
    if (there.isEmpty())
        return;
    const QStringList refused = m_watcher->addPaths(there);
    for (const QString &path : refused) {
        // Gone between the look and the watch: its folder's watch covers it.
        if (QFileInfo::exists(path)) {
            startPolling();
            return;
        }
    }
}

void FileWatch::startPolling()
{
    if (m_watcher) {
        const QStringList old = m_watcher->files() + m_watcher->directories();
        if (!old.isEmpty())
            m_watcher->removePaths(old);
    }
    m_polling = true;
    m_statuses.clear();
    for (const QString &path : m_paths)
        m_statuses.append(statusOf(path));
    if (!m_poll.isActive())
        m_poll.start();
}

void FileWatch::stop()
{
    m_paths.clear();
    m_statuses.clear();
    m_quiet.stop();
    m_poll.stop();
    m_polling = false;
    if (m_watcher) {
        const QStringList old = m_watcher->files() + m_watcher->directories();
        if (!old.isEmpty())
            m_watcher->removePaths(old);
    }
}

void FileWatch::changed()
{
    // Each change starts the quiet time again: the burst is over only once
    // nothing has moved for all of it.
    m_quiet.start();
}

void FileWatch::poll()
{
    bool moved = false;
    for (qsizetype i = 0; i < m_paths.size() && i < m_statuses.size(); ++i) {
        const PathStatus now = statusOf(m_paths[i]);
        if (!(now == m_statuses[i])) {
            m_statuses[i] = now;
            moved = true;
        }
    }
    if (moved)
        changed();
}

FileWatch::PathStatus FileWatch::statusOf(const QString &path)
{
    PathStatus look;
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    if (sysio::stat(native.constData(), &st) != 0)
        return look;
    look.there = true;
    look.device = qint64(st.st_dev);
    look.inode = qint64(st.st_ino);
    look.size = qint64(st.st_size);
    look.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    look.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return look;
}
