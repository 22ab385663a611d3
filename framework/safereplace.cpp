#include "safereplace.h"

#include "filecopy.h"
#include "fileio.h"
#include "paths.h"
#include "sysio.h"

#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The process's file-creation mask is no file on disk: nothing a test could
// make fail, so it is read beside the seam.
mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

SafeReplace::~SafeReplace()
{
    abort();
}

FileResult SafeReplace::open(const QString &path)
{
    abort();
    FileInFolder at;
    if (FileResult r = FileInFolder::reach(path, HeldFolder::FollowLastLink, &at); !r) {
        m_at.shown = paths::fullPath(path);
        return r;
    }
    return open(at);
}

FileResult SafeReplace::open(const FileInFolder &at)
{
    abort();
    m_at = at;
    FileResult r = m_lock.open(at, SharedFile::ReadWriteExclusive);
    m_existed = r.ok();
    if (!r && r.cause != FileCause::FileNotFound)
        return r;
    m_held = m_existed ? &m_lock : nullptr;
    return start();
}

FileResult SafeReplace::open(SharedFile &held)
{
    abort();
    m_at = held.at();
    m_existed = true;
    m_held = &held;
    return start();
}

FileResult SafeReplace::start()
{
    if (m_existed) {
        struct stat st;
        if (sysio::fstat(m_held->handle(), &st) != 0)
            return FileResult::fromErrno(errno, m_at.shown);
        m_mode = st.st_mode & 07777;
        m_uid = st.st_uid;
        m_gid = st.st_gid;
    } else {
        m_mode = 0666 & ~currentUmask();
    }
    removeLeftovers(m_at.folder, {m_at.name});
    return createTemp();
}

QByteArray SafeReplace::tempPrefix() const
{
    return "." + m_at.name + kTempMarker;
}

FileResult SafeReplace::createTemp()
{
    FileResult r = m_temp.create(m_at.folder.handle(), tempPrefix(), m_at.shown);
    if (!r)
        return r;
    m_tempSize = 0;
    const int fd = m_temp.handle();
    mode_t mode = m_mode;
    bool groupKept = true;
    r = m_existed ? keepOwner(fd, &groupKept) : FileResult::success();
    // After the owner, which would clear some attributes, and before the
    // mode, which the access ACL's mask follows.
    if (r && m_existed)
        r = copyAttributes({m_held->handle(), m_at.shown}, {fd, m_at.shown}, &mode);
    // The group bits were meant for the old group: another group gets none.
    if (!groupKept)
        mode &= ~mode_t(S_IRWXG);
    if (r && sysio::fchmod(fd, mode) != 0)
        r = FileResult::fromErrno(errno, m_at.shown);
    if (!r)
        dropTemp();
    return r;
}

FileResult SafeReplace::keepOwner(int fd, bool *groupKept)
{
    // A new file belongs to whoever makes it, and takes the process's group,
    // or its folder's in a setgid folder: what it got is asked, not assumed.
    struct stat st;
    if (sysio::fstat(fd, &st) != 0)
        return FileResult::fromErrno(errno, m_at.shown);
    if (st.st_uid != m_uid || st.st_gid != m_gid) {
        // Only root may give a file away; anyone may give their own file a
        // group they are in. A refusal is no failure: what could not be kept
        // is made up for by the mode.
        if (sysio::fchown(fd, m_uid, m_gid) != 0)
            (void)!sysio::fchown(fd, uid_t(-1), m_gid);
        if (sysio::fstat(fd, &st) != 0)
            return FileResult::fromErrno(errno, m_at.shown);
    }
    *groupKept = st.st_gid == m_gid;
    return FileResult::success();
}

void SafeReplace::removeLeftovers(const HeldFolder &folder, const QList<QByteArray> &names)
{
    const QByteArray path = folder.realPath();
    // A leftover comes from a save that crashed, so from an earlier run:
    // looking once per folder and name and run finds them all, and keeps
    // the folder scan out of every later save.
    static QSet<QByteArray> looked;
    QList<TempFile::Naming> unswept;
    for (const QByteArray &name : names) {
        const QByteArray key = path + '\0' + name;
        if (!name.isEmpty() && !looked.contains(key)) {
            looked.insert(key);
            unswept.append({"." + name + kTempMarker});
        }
    }
    if (!unswept.isEmpty())
        TempFile::removeStale(folder.handle(), folder.entryNames(), unswept);
}

FileResult SafeReplace::write(const void *buf, qint64 count)
{
    const FileResult r = m_temp.write(buf, count);
    if (r)
        m_tempSize += count;
    return r;
}

FileResult SafeReplace::writeFrom(SharedFile &source, qint64 offset)
{
    qint64 end = 0;
    FileResult r = source.length(&end);
    if (!r || offset >= end)
        return r;
    return writeRange({source.handle(), source.path()}, offset, end);
}

FileResult SafeReplace::writeRange(const CopyEnds &source, qint64 from, qint64 to)
{
    if (from >= to)
        return FileResult::success();
    const FileResult r = copyRange(source, from, to, {m_temp.handle(), m_at.shown}, m_tempSize);
    if (r)
        m_tempSize += to - from;
    return r;
}

FileResult SafeReplace::commit(const std::function<FileResult()> &beforeRename)
{
    FileResult r = flushTemp();
    if (r && m_existed)
        r = keepPrevious();
    // A target gone from under the replacement is the caller's check's to
    // judge too.
    const bool gone = m_existed && !r && r.sysError == ENOENT;
    if ((r || gone) && beforeRename) {
        if (const FileResult check = beforeRename(); !check)
            r = check;
    }
    if (r)
        r = renameTemp();
    if (!r) {
        abort();
        return r;
    }
    m_committed = true;
    r = m_temp.flushFolder(m_at.shown);
    if (!r) {
        // The new name may not be on disk yet; go back to the old bytes so
        // that a file paired with this one is not left disagreeing with it.
        rollback();
    }
    return r;
}

FileResult SafeReplace::keepPrevious()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = TempFile::newName(tempPrefix());
        const int dir = m_at.folder.handle();
        if (sysio::linkat(dir, m_at.name.constData(), dir, name.constData()) == 0) {
            m_previousName = name;
            return FileResult::success();
        }
        if (errno == EEXIST)
            continue;
        // No hard links here: a rollback copies the old bytes back instead.
        if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS || errno == EMLINK)
            return FileResult::success();
        return FileResult::fromErrno(errno, m_at.shown);
    }
    return FileResult::failure(FileCause::DirectoryFull, m_at.shown);
}

FileResult SafeReplace::flushTemp()
{
    const FileResult r = m_temp.flush();
    if (!r)
        dropTemp();
    return r;
}

FileResult SafeReplace::renameTemp()
{
    const FileResult r = m_temp.renameOver(m_at.name);
    if (!r)
        dropTemp();
    return r;
}

void SafeReplace::dropTemp()
{
    // A temporary file left behind by a refused removal is removed by the
    // first save in this folder of a later run.
    m_temp.close();
}

void SafeReplace::abort()
{
    dropTemp();
    if (!m_previousName.isEmpty()) {
        // Like the temporary file, past the point where a failure could
        // change what the user is told: a name left behind is removed by the
        // next run's first open() in this folder.
        ::unlinkat(m_at.folder.handle(), m_previousName.constData(), 0);
        m_previousName.clear();
    }
    m_lock.close();
    m_held = nullptr;
    m_committed = false;
}

FileResult SafeReplace::rollback()
{
    if (!m_committed)
        return FileResult::success();
    m_committed = false;
    dropTemp();
    FileResult r;
    const int dir = m_at.folder.handle();
    if (!m_existed) {
        r = sysio::unlinkat(dir, m_at.name.constData()) == 0 ? m_at.folder.sync(m_at.shown)
                                                              : FileResult::fromErrno(errno, m_at.shown);
    } else if (!m_previousName.isEmpty()
               && sysio::renameat(dir, m_previousName.constData(), dir, m_at.name.constData()) == 0) {
        m_previousName.clear();
        r = m_at.folder.sync(m_at.shown);
    } else {
        r = copyBack();
    }
    abort();
    return r;
}

FileResult SafeReplace::copyBack()
{
    qint64 length = 0;
    FileResult r = m_held->length(&length);
    if (r)
        r = createTemp();
    if (r)
        r = copyRange({m_held->handle(), m_at.shown}, 0, length, {m_temp.handle(), m_at.shown}, 0);
    if (r)
        r = flushTemp();
    if (r)
        r = renameTemp();
    if (r)
        r = m_temp.flushFolder(m_at.shown);
    dropTemp();
    return r;
}

void SafeReplace::handOverTo(SharedFile &file)
{
    if (!m_committed || !m_temp.isOpen())
        return;
    file.adopt(m_temp.release(), m_at);
    m_committed = false;
    if (m_held == &file)
        m_held = nullptr;
}
