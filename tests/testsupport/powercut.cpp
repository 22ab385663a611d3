/*
 * Records, at each crash point of an action, what the watched trees hold and what of it is
 * durable, and can later rebuild any state a cut may leave. Recorder reads the trees with raw
 * system calls into Nodes keyed by identity; record() hooks the file layer so that each call notes
 * a Point and each flush copies one node into the durable map. dirty() lists the units whose
 * present and durable content differ, a bitmask over them picks what a cut keeps, and
 * materialise() writes that state back at the recorded paths. encode() and decode() carry a
 * recording out of the child that inChild() forks.
 */
#include "powercut.h"

#include "framework/sysio.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace powercut {
namespace {

// Paths stay as the system's bytes throughout; they become QStrings only here, for messages.
QString shown(const QByteArray &path)
{
    return QFile::decodeName(path);
}

// Reads errno, so it must come right after the failing call, before anything else can change it.
QString failed(const char *what, const QByteArray &path)
{
    return QStringLiteral("%1 %2: %3").arg(QLatin1String(what), shown(path), QString::fromLocal8Bit(std::strerror(errno)));
}

// Reads from `fd` until its end, at `offset` onwards when it is not negative.
bool readAll(int fd, QByteArray *out, qint64 offset = -1)
{
    // Cleared first, so a failed read leaves only what was read before the error.
    out->clear();
    char buf[65536];
    for (;;) {
        // With an offset, pread reads at that offset plus what is read so far and leaves the
        // descriptor's own position alone, so a descriptor the action still writes through keeps
        // its place.
        const ssize_t n = offset < 0 ? ::read(fd, buf, sizeof buf) : ::pread(fd, buf, sizeof buf, off_t(offset + out->size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out->append(buf, n);
    }
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as failure too, so the loop cannot spin forever.
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Watches the trees while the action runs: what they hold at each call, and
// what of it each flush made durable.
class Recorder
{
public:
    explicit Recorder(Recording &rec) : m_rec(rec) {}

    void start()
    {
        observe();
        // Before the action everything is durable, so the durable map starts as a copy of the
        // first look.
        m_durable = m_known;
    }

    // A crash point: the trees as they are now.
    void note(const QString &call)
    {
        observe();
        QList<Point> &points = m_rec.points;
        // A point alike the last in both maps adds no state a cut could leave; only the first call
        // of such a run names it.
        if (!points.isEmpty() && points.last().now == m_known && points.last().durable == m_durable)
            return;
        points.append({call, m_known, m_durable});
    }

    // `fd` was flushed: what it holds now is durable.
    void flushed(int fd)
    {
        struct stat st;
        // A descriptor that cannot be looked at, or lies on another device, is ignored.
        if (::fstat(fd, &st) != 0 || st.st_dev != m_dev)
            return;
        // Looking first lets the inode map know files made since the last point.
        observe();
        const auto it = m_ids.constFind(st.st_ino);
        if (it == m_ids.cend())
            return;  // nothing of the watched trees
        // Starts from the node as last looked at, so mode and entries come from the tree; only a
        // regular file's bytes are then replaced by what the descriptor reads.
        Node node = m_known.value(*it);
        // Read through the descriptor: the file flushed is the one held,
        // whatever its name leads to now.
        if (S_ISREG(st.st_mode) && !readAll(fd, &node.bytes, 0))
            fail(QStringLiteral("cannot read a flushed file back"));
        // Only this identity becomes durable: flushing a file does not make its folder's entry for
        // it durable.
        m_durable.insert(*it, node);
    }

private:
    void fail(const QString &why)
    {
        // Only the first problem is kept.
        if (m_rec.problem.isEmpty())
            m_rec.problem = why;
    }

    // Gives each inode a small identity, numbered from 0 in the order met, so two names of one
    // file share one identity.
    int identify(const struct stat &st)
    {
        if (const auto it = m_ids.constFind(st.st_ino); it != m_ids.cend())
            return *it;
        const int id = m_next++;
        m_ids.insert(st.st_ino, id);
        m_inodes.insert(id, st.st_ino);
        return id;
    }

    // Reads one path into `present`, depth first, and returns its identity; a file already in
    // `present` is not read again, which makes a hard link one node reached by two entries.
    int visit(const QByteArray &path, const struct stat &st, Nodes &present)
    {
        if (st.st_dev != m_dev)
            fail(shown(path) + QStringLiteral(" lies on another file system"));
        const int id = identify(st);
        if (present.contains(id))
            return id;  // a second name of a file
        Node node;
        // Only the permission bits, including setuid, setgid and sticky, are kept; the kind of
        // node is told by `folder`.
        node.mode = st.st_mode & 07777;
        if (S_ISDIR(st.st_mode)) {
            node.folder = true;
            // Put in `present` before its children are read, so a child that reaches it again
            // stops at the check above; the insert at the end replaces it with the node holding
            // its entries.
            present.insert(id, node);
            DIR *dir = ::opendir(path.constData());
            if (!dir) {
                fail(failed("cannot list", path));
                return id;
            }
            while (const dirent *entry = ::readdir(dir)) {
                const QByteArray name(entry->d_name);
                if (name == "." || name == "..")
                    continue;
                const QByteArray child = path + '/' + name;
                struct stat cst;
                if (::lstat(child.constData(), &cst) != 0)
                    fail(failed("cannot look at", child));
                else
                    node.entries.insert(name, visit(child, cst, present));
            }
            ::closedir(dir);
        } else if (S_ISREG(st.st_mode)) {
            // lstat found a regular file; O_NOFOLLOW and O_NONBLOCK keep the open from following
            // or blocking should the name lead elsewhere by now.
            const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0 || !readAll(fd, &node.bytes))
                fail(failed("cannot read", path));
            if (fd >= 0)
                ::close(fd);
        } else {
            // Symbolic links and other kinds fail the recording, since a Node models only folders
            // and regular files.
            fail(shown(path) + QStringLiteral(" is neither a file nor a folder"));
        }
        present.insert(id, node);
        return id;
    }

    // Reads the trees into m_known.
    void observe()
    {
        // Rebuilt from nothing at each look: only identities reached from the roots are in it.
        Nodes present;
        for (qsizetype i = 0; i < m_rec.roots.size(); ++i) {
            const QByteArray &root = m_rec.roots[i];
            struct stat st;
            if (::lstat(root.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
                fail(shown(root) + QStringLiteral(" is not a folder"));
                continue;
            }
            // The device of the first root at the first look is the one every later path and
            // flushed descriptor must share.
            if (i == 0 && m_rec.rootIds.isEmpty())
                m_dev = st.st_dev;
            const int id = visit(root, st, present);
            // The first look records each root's identity; a later look whose root has another
            // identity fails.
            if (m_rec.rootIds.size() == i)
                m_rec.rootIds.append(id);
            else if (m_rec.rootIds[i] != id)
                fail(shown(root) + QStringLiteral(" was replaced"));
        }
        // An identity gone from the trees is over: the system may give its
        // inode number to a new file, which is another.
        for (int id : std::as_const(m_present)) {
            // Dropped only if the inode still maps to this identity, since identify may already
            // have given it to a new file during this very look.
            if (!present.contains(id) && m_ids.value(m_inodes.value(id), -1) == id)
                m_ids.remove(m_inodes.value(id));
        }
        m_present.clear();
        for (auto it = present.cbegin(); it != present.cend(); ++it) {
            m_present.insert(it.key());
            // Kept when alike, so that the points share their bytes.
            if (const auto known = m_known.constFind(it.key()); known == m_known.cend() || !(*known == *it))
                m_known.insert(it.key(), *it);
        }
    }

    Recording &m_rec;
    dev_t m_dev = 0;
    QHash<ino_t, int> m_ids;     // identities in the trees now, by inode
    QHash<int, ino_t> m_inodes;
    QSet<int> m_present;         // at the last look
    // m_durable holds only identities seen at the start or flushed since; a missing one reads back
    // as an empty Node, no bytes and no entries.
    Nodes m_known, m_durable;
    int m_next = 0;
};

// nftw callback for emptying a root: the root itself (level 0) is kept, folders are removed after
// their contents (FTW_DEPTH), everything else is unlinked, and -1 stops the walk.
int removeOne(const char *path, const struct stat *, int type, struct FTW *at)
{
    if (at->level == 0)
        return 0;
    return (type == FTW_DP ? ::rmdir(path) : ::unlink(path)) == 0 ? 0 : -1;
}

} // namespace

// For encode() and decode(), found by their types' namespace.
static QDataStream &operator<<(QDataStream &s, const Node &n)
{
    // The mode goes through a fixed-width quint32, so the stream does not depend on the width of
    // mode_t.
    return s << n.folder << quint32(n.mode) << n.bytes << n.entries;
}

static QDataStream &operator>>(QDataStream &s, Node &n)
{
    quint32 mode = 0;
    s >> n.folder >> mode >> n.bytes >> n.entries;
    n.mode = mode_t(mode);
    return s;
}

static QDataStream &operator<<(QDataStream &s, const Point &p)
{
    return s << p.call << p.now << p.durable;
}

static QDataStream &operator>>(QDataStream &s, Point &p)
{
    return s >> p.call >> p.now >> p.durable;
}

Recording Recording::record(const QStringList &roots, const std::function<void()> &action)
{
    Recording rec;
    for (const QString &root : roots)
        rec.roots.append(QFile::encodeName(QDir(root).absolutePath()));
    Recorder recorder(rec);
    recorder.start();
    // A problem at the first look, such as a missing root, returns before the action runs.
    if (!rec.problem.isEmpty())
        return rec;
    int calls = 0;
    // Before each call of the file layer a point is noted, named by a running number, the
    // operation and its path: the fourth call's point is "before call 3 (...)".
    sysio::setInjector([&](sysio::Op op, const char *path) {
        const QString named = path ? QString(QLatin1Char(' ') + QString::fromLocal8Bit(path)) : QString();
        recorder.note(QStringLiteral("before call %1 (%2%3)").arg(calls++).arg(QLatin1String(sysio::opName(op)), named));
        return 0;
    });
    sysio::setFlushObserver([&](int fd) { recorder.flushed(fd); });
    action();
    // The hooks capture `recorder` and `calls` by reference, so they are cleared before both go
    // out of scope.
    sysio::setInjector({});
    sysio::setFlushObserver({});
    // This last point catches what the last call changed.
    recorder.note(QStringLiteral("after the action (%1 calls)").arg(calls));
    // Stops at the first point with more than kMaxDirty units: each dirty unit doubles the
    // combinations, so 11 would mean 2048 states to materialise.
    for (qsizetype p = 0; p < rec.points.size() && rec.problem.isEmpty(); ++p) {
        if (const qsizetype n = rec.dirty(p).size(); n > kMaxDirty)
            rec.problem = QStringLiteral("%1 units are dirty %2, more than %3").arg(n).arg(rec.points[p].call).arg(kMaxDirty);
    }
    return rec;
}

QList<Unit> Recording::dirty(qsizetype p) const
{
    // Every unit a cut may bring back: those the trees reach through the
    // entries as they are and as they are on disk.
    const Point &point = points[p];
    QList<Unit> out, todo;
    QSet<int> seen;
    // Walks breadth first from the roots through both the present and the durable entries, so a
    // file renamed or removed, but not durably, is still reached.
    for (qsizetype i = 0; i < roots.size() && i < rootIds.size(); ++i)
        todo.append({rootIds[i], roots[i]});
    for (qsizetype i = 0; i < todo.size(); ++i) {
        const Unit unit = todo[i];
        // A unit reached by two names, or through both entry maps, is listed once, under the first
        // path met.
        if (seen.contains(unit.id))
            continue;
        seen.insert(unit.id);
        const Node now = point.now.value(unit.id), durable = point.durable.value(unit.id);
        // Content only: a change of mode alone makes nothing dirty.
        if (!now.sameContent(durable))
            out.append(unit);
        // Entries are QMaps, sorted by name, so the order of units, and so each unit's bit, is the
        // same on every call.
        for (const Node *node : {&now, &durable})
            for (auto it = node->entries.cbegin(); it != node->entries.cend(); ++it)
                todo.append({it.value(), unit.path + '/' + it.key()});
    }
    return out;
}

QString Recording::describe(qsizetype p, quint32 kept) const
{
    const QList<Unit> units = dirty(p);
    QStringList keeps, loses;
    // Bit i of `kept` stands for the i-th dirty unit: kept = 5 keeps units 0 and 2 and loses the
    // others.
    for (qsizetype i = 0; i < units.size(); ++i) {
        const QString unit = (points[p].now.value(units[i].id).folder ? QStringLiteral("the entries of ") : QStringLiteral("the bytes of "))
                             + shown(units[i].path);
        ((kept >> i) & 1 ? keeps : loses).append(unit);
    }
    const auto list = [](const QStringList &l) { return l.isEmpty() ? QStringLiteral("nothing") : l.join(QStringLiteral(", ")); };
    // Points are counted from 1 for messages.
    return QStringLiteral("a cut %1 (point %2 of %3) keeping %4; losing %5")
        .arg(points[p].call)
        .arg(p + 1)
        .arg(points.size())
        .arg(list(keeps), list(loses));
}

QString Recording::materialise(qsizetype p, quint32 kept, QByteArray *written) const
{
    const Point &point = points[p];
    const QList<Unit> units = dirty(p);
    QSet<int> lost;
    // A clear bit loses the unit's changes: its content falls back to the durable one.
    for (qsizetype i = 0; i < units.size(); ++i)
        if (!((kept >> i) & 1))
            lost.insert(units[i].id);
    // Units that are not dirty come out the same either way.
    const auto content = [&](int id) { return lost.contains(id) ? point.durable.value(id) : point.now.value(id); };

    QString error;
    // Each thing written feeds the digest as kind, path, mode and length, each ended by a zero
    // byte, then its bytes, so the same trees give the same digest whatever cut led to them.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const auto note = [&](char kind, const QByteArray &path, mode_t mode, const QByteArray &what) {
        const QByteArray head = kind + path + '\0' + QByteArray::number(uint(mode)) + '\0' + QByteArray::number(what.size()) + '\0';
        digest.addData(head);
        digest.addData(what);
    };
    QHash<int, QByteArray> madeAt;                    // files made so far: a second name is a link
    QList<std::pair<QByteArray, mode_t>> folderModes;  // given once each folder is filled
    QSet<int> filling;                                // folders on the way down
    std::function<void(const QByteArray &, int)> fill = [&](const QByteArray &path, int folder) {
        filling.insert(folder);
        // Entries come from the chosen content of the folder, but each child's kind and mode from
        // now: a lost unit loses its bytes or entries, never its kind.
        const QMap<QByteArray, int> entries = content(folder).entries;
        for (auto it = entries.cbegin(); it != entries.cend() && error.isEmpty(); ++it) {
            const QByteArray at = path + '/' + it.key();
            const int id = it.value();
            const Node node = point.now.value(id);
            if (node.folder) {
                // Entries of different moments may put a folder inside
                // itself; no disk can hold that.
                if (filling.contains(id))
                    continue;
                // 0700 lets the folder be filled even when its recorded mode forbids writing.
                if (::mkdir(at.constData(), 0700) != 0) {
                    error = failed("cannot make", at);
                    return;
                }
                note('d', at, node.mode, {});
                fill(at, id);
                // Appended after its children, so inner folders come before outer ones when modes
                // are set.
                folderModes.append({at, node.mode});
            } else if (madeAt.contains(id)) {
                // A second name records the first path instead of bytes, so linked and copied
                // files digest differently.
                note('l', at, 0, madeAt.value(id));
                if (::link(madeAt.value(id).constData(), at.constData()) != 0)
                    error = failed("cannot link", at);
            } else {
                madeAt.insert(id, at);
                const QByteArray bytes = content(id).bytes;
                note('f', at, node.mode, bytes);
                // The root was just emptied, so the path must be new: O_EXCL fails rather than
                // reuse anything.
                const int fd = ::open(at.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
                // fchmod gives the exact recorded mode, which the 0600 of open, cut by the umask,
                // would not.
                const bool ok = fd >= 0 && writeAll(fd, bytes) && ::fchmod(fd, node.mode) == 0;
                if (!ok)
                    error = failed("cannot write", at);
                if (fd >= 0)
                    ::close(fd);
            }
        }
        filling.remove(folder);
    };
    for (qsizetype i = 0; i < roots.size() && error.isEmpty(); ++i) {
        // A root that cannot be emptied returns at once, without setting the digest.
        if (::nftw(roots[i].constData(), removeOne, 16, FTW_DEPTH | FTW_PHYS) != 0)
            return failed("cannot empty", roots[i]);
        fill(roots[i], rootIds[i]);
    }
    // Modes are set last, innermost first, so no folder is read-only before it is filled.
    for (const auto &[path, mode] : std::as_const(folderModes))
        if (error.isEmpty() && ::chmod(path.constData(), mode) != 0)
            error = failed("cannot set the mode of", path);
    // The digest is given even when an error stopped the writing partway.
    if (written)
        *written = digest.result();
    return error;
}

QByteArray Recording::encode() const
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // Must be read back in this order by decode().
    s << roots << rootIds << points << problem;
    return out;
}

Recording Recording::decode(const QByteArray &bytes)
{
    Recording rec;
    QDataStream s(bytes);
    s >> rec.roots >> rec.rootIds >> rec.points >> rec.problem;
    // A short or malformed stream is reported through `problem`, so callers check it as for any
    // recording.
    if (s.status() != QDataStream::Ok)
        rec.problem = QStringLiteral("the recording could not be read back");
    return rec;
}

std::optional<QByteArray> inChild(const std::function<QByteArray()> &work, QString *why)
{
    int fds[2];
    // Both ends close on exec, so a program the child starts does not keep the pipe open.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        *why = QStringLiteral("no pipe: ") + QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    // Nothing buffered before the fork may be written twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // The child leaves by _exit, which skips exit handlers such as the one removing the test's
        // private state folders; status 1 says its answer did not reach the pipe.
        const QByteArray out = work();
        ::_exit(writeAll(fds[1], out) ? 0 : 1);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        *why = QStringLiteral("no fork: ") + QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    // readAll reaches its end only once every write end is closed, which is why the parent closed
    // its own before reading.
    QByteArray out;
    const bool read = readAll(fds[0], &out);
    ::close(fds[0]);
    int status = 0;
    // Retried when interrupted, so a signal does not leave the child unreaped.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The output counts only when all of it was read and the child exited with status 0; a child
    // killed by a signal is reported by its signal number.
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        *why = WIFSIGNALED(status) ? QStringLiteral("the child was killed by signal %1").arg(WTERMSIG(status))
                                   : QStringLiteral("the child ended with status %1").arg(WEXITSTATUS(status));
        return std::nullopt;
    }
    return out;
}

} // namespace powercut
