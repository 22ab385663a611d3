/*
 * Ties a file watch to one loaded saved game's files and decides whether a settling is a real
 * change. follow() gives the watch the files, their folder and the folder above. Each settling
 * goes to onSettled(), which calls `settled` at once unless a Busy is alive; then the last Busy to
 * end queues it. check() reads through the synchronizer and compares the result with seen().
 */
#include "savedgamewatch.h"

#include "framework/filewatch.h"

#include <QFileInfo>
#include <QMetaObject>

#include <utility>

namespace savegame {
namespace {

constexpr const char *kPollVariable = "KARVATH_EDIT_WATCH_POLL";

} // namespace

SavedGameWatch::SavedGameWatch(const SaveSynchronizer &files, std::function<void()> settled)
    : m_files(files)
    , m_settled(std::move(settled))
    , m_watch(std::make_unique<FileWatch>())
{
    // The context object is m_watch, which this object owns, so the lambda cannot run after this
    // object is destroyed.
    QObject::connect(m_watch.get(), &FileWatch::settled, m_watch.get(), [this] { onSettled(); });
}

SavedGameWatch::~SavedGameWatch() = default;

void SavedGameWatch::follow(const QString &varsPath, const QString &treePath)
{
    if (varsPath.isEmpty()) {
        m_watch->stop();
        return;
    }
    // Polling is decided here, so setPolling() takes effect only at the next follow().
    m_watch->setPolling(m_bPolling || qEnvironmentVariableIsSet(kPollVariable));
    QStringList paths{varsPath};
    if (!treePath.isEmpty())
        paths.append(treePath);
    // Iterates a copy because `paths` grows inside the loop. For /a/b/savevars.dat it adds /a/b
    // and /a, and a folder shared by both files is added once.
    for (const QString &file : QStringList(paths)) {
        const QString folder = QFileInfo(file).absolutePath();
        for (const QString &watched : {folder, QFileInfo(folder).absolutePath()}) {
            if (!paths.contains(watched))
                paths.append(watched);
        }
    }
    m_watch->watch(paths);
}

void SavedGameWatch::stop()
{
    m_watch->stop();
    m_bSettlingHeld = false;
}

SavedGameWatch::Busy::Busy(SavedGameWatch *watch)
    : m_watch(watch)
{
    if (m_watch)
        ++m_watch->m_nBusy;
}

SavedGameWatch::Busy::~Busy()
{
    // Only the outermost Busy, ending with a settling held, queues it. std::exchange clears the
    // flag so `settled` fires once.
    if (!m_watch || --m_watch->m_nBusy > 0 || !std::exchange(m_watch->m_bSettlingHeld, false))
        return;
    // After the work's own events, and outside whatever box it raised.
    QMetaObject::invokeMethod(m_watch->m_watch.get(), [watch = m_watch] { watch->m_settled(); },
                              Qt::QueuedConnection);
}

bool SavedGameWatch::holdBackWhileBusy()
{
    if (m_nBusy == 0)
        return false;
    m_bSettlingHeld = true;
    return true;
}

void SavedGameWatch::onSettled()
{
    if (!holdBackWhileBusy())
        m_settled();
}

const DiskState &SavedGameWatch::seen() const
{
    // Any synchronizer read or write since the last finding changes its serial, so its state is
    // compared again.
    return m_seen && m_nSeenSerial == m_files.knownSerial() ? *m_seen : m_files.known();
}

WatchFinding SavedGameWatch::check()
{
    WatchFinding finding;
    // On a failed read, the finding keeps difference None and m_seen stays unchanged.
    if (finding.error = m_files.readFilesNow(&finding.now); !finding.error)
        return finding;
    const DiskState &was = seen();
    const DiskState &now = finding.now;
    // A vanished variables file is reported before a vanished tree file. A tree file appearing
    // counts as Changed.
    if (was.varsThere && !now.varsThere) {
        finding.difference = DiskDifference::Gone;
        finding.gonePath = m_files.varsAt().shown;
    } else if (was.treeThere && !now.treeThere) {
        finding.difference = DiskDifference::Gone;
        finding.gonePath = m_files.treePath();
    } else if (!(now.vars == was.vars) || now.treeThere != was.treeThere || (now.treeThere && now.treeBlock != was.treeBlock)) {
        finding.difference = DiskDifference::Changed;
    }
    if (finding.difference != DiskDifference::None) {
        m_seen = now;
        m_nSeenSerial = m_files.knownSerial();
    }
    return finding;
}

} // namespace savegame
