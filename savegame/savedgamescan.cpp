#include "savedgamescan.h"

#include "attributenames.h"
#include "filenames.h"
#include "savedgamepath.h"

#include "framework/heldfolder.h"
#include "framework/paths.h"
#include "framework/sysio.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace savegame {
namespace {

// A folder found in a folder is opened as itself: a link at its end is not
// followed, and a FIFO or a device in its place does not block. Files are
// opened by openFileAt(), which keeps the same rules.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// The tree file's copies lie in this stretch of its first block: only these
// bytes of it are read.
constexpr qint64 kTreeCopiesStart = kAttributes.front().thirdCopy;
static_assert(kVarsCopiesEnd + (kTreeCopiesEnd - kTreeCopiesStart) <= kMaxBytesPerSavedGame);

using FolderKey = QPair<quint64, quint64>;

FolderKey keyOf(const struct stat &st)
{
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

// The entries of one folder the scan cares about.
struct Listing {
    QList<QByteArray> vars;     // savevars.dat in any letter case
    QList<QByteArray> trees;    // savetree.dat in any letter case
    QSet<QByteArray> journals;  // names that end as a journal's do
    QList<QByteArray> folders;  // folders, not links
    QList<QByteArray> links;    // links, to whatever they lead
};

// Reads up to `size` bytes at `offset` of the file `shown`, retrying short
// reads; what was read (less at the end of the file). Adds the bytes read
// to `counted`; a failure goes to `error`.
QByteArray readAt(int fd, const QString &shown, qint64 offset, qint64 size, qint64 *counted, FileResult *error)
{
    QByteArray bytes(size, '\0');
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, bytes.data() + got, size_t(size - got), off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = FileResult::fromErrno(errno, shown);
            break;
        }
        if (n == 0)
            break;
        got += n;
    }
    *counted += got;
    bytes.truncate(got);
    return bytes;
}

// Opens the file `name` in the folder `dir` for reading, as openFileAt() does
// every careful open; -1 with `error` set when it cannot be read: with the
// system's error, or none for an entry that is not a regular file (a link
// among them), whatever the open called the refusal.
int openForReading(int dir, const QByteArray &name, const QString &shown, struct stat *st, FileResult *error)
{
    int fd = -1;
    *error = openFileAt(dir, name, O_RDONLY, shown, &fd, st);
    if (*error)
        return fd;
    const int sys = error->sysError;
    if (error->cause == FileCause::AccessDenied
        && (sys == 0 || sys == ELOOP || sys == EISDIR || sys == ENXIO || sys == ENODEV || sys == EOPNOTSUPP))
        error->sysError = 0;
    return -1;
}

QDateTime modificationTime(const struct stat &st)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
}

class Walker
{
public:
    Walker(const QByteArray &root, const SavedGameScan::RowHandler &onRow, const std::atomic_bool *cancel)
        : m_root(root), m_onRow(onRow), m_cancel(cancel)
    {
    }

    bool run(FileResult *failure);
    qint64 bytesRead() const { return m_bytesRead; }

private:
    // A link to a folder, followed once every real folder has been walked,
    // so that a folder is listed under its own name rather than a link's.
    struct PendingLink {
        QByteArray path;  // relative to the root
        int depth;
    };

    bool cancelled() const { return m_cancel && m_cancel->load(std::memory_order_relaxed); }
    QByteArray absolute(const QByteArray &relative) const
    {
        if (relative.isEmpty())
            return m_root;
        return m_root.endsWith('/') ? m_root + relative : m_root + '/' + relative;
    }
    QByteArray realChild(const QByteArray &relative) const
    {
        return m_realRoot.endsWith('/') ? m_realRoot + relative : m_realRoot + '/' + relative;
    }
    static QByteArray child(const QByteArray &relative, const QByteArray &name)
    {
        return relative.isEmpty() ? name : relative + '/' + name;
    }

    void walk(int fd, const QByteArray &relative, int depth);
    void followLink(const PendingLink &link);
    // Opens the folder `name` of the folder `dirFd` to be walked, through
    // the file layer and never through a link: -1 when it cannot be opened
    // (errno says why, `*opened` is false) or when it cannot be looked at or
    // was walked already (`*opened` is true); it is then closed.
    int openToWalk(int dirFd, const char *name, bool *opened);
    void readSavedGame(int dir, const QByteArray &relative, const Listing &listing);
    void unreadableFolder(const QByteArray &relative, const FileResult &error);
    SavedGameRow rowFor(const QByteArray &relative) const;

    QByteArray m_root;
    QByteArray m_realRoot;
    const SavedGameScan::RowHandler &m_onRow;
    const std::atomic_bool *m_cancel;
    QSet<FolderKey> m_walked;
    QList<PendingLink> m_links;
    qint64 m_bytesRead = 0;
};

bool Walker::run(FileResult *failure)
{
    // The chosen folder is reached once, as the user named it, their own
    // links and all, and walked from the folder held: the real path links
    // are checked against is that of the very folder walked.
    HeldFolder held;
    if (FileResult r = HeldFolder::reach(QFile::decodeName(m_root), &held); !r) {
        *failure = r;
        return false;
    }
    // Nothing is walked yet: only a failure keeps the folder from the walk.
    bool opened = false;
    const int fd = openToWalk(held.handle(), ".", &opened);
    if (fd < 0) {
        *failure = FileResult::fromErrno(errno, QFile::decodeName(m_root));
        return false;
    }
    m_realRoot = held.realPath();
    walk(fd, QByteArray(), 0);
    // Links found while following links join the end of the queue.
    for (qsizetype i = 0; i < m_links.size() && !cancelled(); ++i)
        followLink(m_links.at(i));
    return true;
}

void Walker::walk(int fd, const QByteArray &relative, int depth)
{
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        const int err = errno;
        unreadableFolder(relative, FileResult::fromErrno(err, QFile::decodeName(absolute(relative))));
        sysio::close(fd);
        return;
    }
    const int dirFd = ::dirfd(dir);
    Listing listing;
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        if (cancelled())
            break;
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
        }
        if (type == DT_DIR)
            listing.folders.append(name);
        else if (type == DT_LNK)
            listing.links.append(name);
        // A link or a FIFO named as a saved game's file is still that file,
        // one that cannot be read.
        if (type != DT_DIR && isVarsFileName(name))
            listing.vars.append(name);
        else if (type != DT_DIR && isTreeFileName(name))
            listing.trees.append(name);
        else if (isJournalFileName(name))
            listing.journals.insert(name);
    }
    if (!cancelled() && !listing.vars.isEmpty())
        readSavedGame(dirFd, relative, listing);

    if (depth < kMaxDepth) {
        std::sort(listing.folders.begin(), listing.folders.end());
        for (const QByteArray &name : std::as_const(listing.folders)) {
            if (cancelled())
                break;
            bool opened = false;
            const int sub = openToWalk(dirFd, name.constData(), &opened);
            if (sub < 0) {
                // Gone meanwhile, or replaced by a link: nothing to list.
                const int err = errno;
                if (!opened && err != ENOENT && err != ELOOP && err != ENOTDIR)
                    unreadableFolder(child(relative, name),
                                     FileResult::fromErrno(err, QFile::decodeName(absolute(child(relative, name)))));
                continue;
            }
            walk(sub, child(relative, name), depth + 1);
        }
        std::sort(listing.links.begin(), listing.links.end());
        for (const QByteArray &name : std::as_const(listing.links))
            m_links.append({child(relative, name), depth + 1});
    }
    ::closedir(dir);
}

void Walker::followLink(const PendingLink &link)
{
    // Walked by name from the chosen folder's real path: a link of another
    // user's on the way, this one included, is not followed.
    HeldFolder held;
    if (!HeldFolder::reach(QFile::decodeName(realChild(link.path)), &held))
        return;
    // Only into the chosen folder: its own real path, then a separator.
    const QByteArray target = held.realPath();
    const bool inside = target.size() > m_realRoot.size() && target.startsWith(m_realRoot)
                        && (m_realRoot.endsWith('/') || target.at(m_realRoot.size()) == '/');
    if (!inside)
        return;
    // The folder checked is the one walked: opened from the one held.
    bool opened = false;
    if (const int fd = openToWalk(held.handle(), ".", &opened); fd >= 0)
        walk(fd, link.path, link.depth);
}

int Walker::openToWalk(int dirFd, const char *name, bool *opened)
{
    const int fd = sysio::openat(dirFd, name, kFolderFlags);
    *opened = fd >= 0;
    if (fd < 0)
        return -1;
    struct stat st;
    if (sysio::fstat(fd, &st) != 0 || m_walked.contains(keyOf(st))) {
        const int err = errno;
        sysio::close(fd);
        errno = err;
        return -1;
    }
    m_walked.insert(keyOf(st));
    return fd;
}

SavedGameRow Walker::rowFor(const QByteArray &relative) const
{
    SavedGameRow row;
    row.folder = relative.isEmpty() ? QStringLiteral(".") : QFile::decodeName(relative);
    return row;
}

void Walker::unreadableFolder(const QByteArray &relative, const FileResult &error)
{
    SavedGameRow row = rowFor(relative);
    row.problems = SavedGameRow::FolderUnreadable;
    row.error = error;
    m_onRow(row);
}

void Walker::readSavedGame(int dir, const QByteArray &relative, const Listing &listing)
{
    SavedGameRow row = rowFor(relative);
    const QByteArray varsName = preferredName(listing.vars, kVarsFileName);
    row.varsPath = QFile::decodeName(absolute(child(relative, varsName)));
    if (listing.journals.contains(journalFileName(varsName)))
        row.problems |= SavedGameRow::SavePending;

    struct stat st;
    FileResult error;
    QByteArray vars;
    const int varsFd = openForReading(dir, varsName, row.varsPath, &st, &error);
    if (varsFd < 0) {
        row.problems |= SavedGameRow::VarsUnreadable;
        row.error = error;
    } else {
        row.lastWritten = modificationTime(st);
        vars = readAt(varsFd, row.varsPath, 0, kVarsCopiesEnd, &row.bytesRead, &error);
        ::close(varsFd);
        if (!error) {
            row.problems |= SavedGameRow::VarsUnreadable;
            row.error = error;
        }
    }
    const qsizetype nameEnd = vars.indexOf('\0');
    row.name = decodeName(nameEnd < 0 ? vars : vars.first(nameEnd));

    QByteArray tree;
    bool treeRead = false;
    if (listing.trees.isEmpty()) {
        row.problems |= SavedGameRow::NoTreeFile;
    } else {
        FileResult treeError;
        const QByteArray treeName = preferredName(listing.trees, kTreeFileName);
        const QString treePath = QFile::decodeName(absolute(child(relative, treeName)));
        const int treeFd = openForReading(dir, treeName, treePath, &st, &treeError);
        if (treeFd >= 0) {
            // The copies only, at their own offsets; the bytes before them stay zero.
            tree = QByteArray(kTreeCopiesStart, '\0')
                   + readAt(treeFd, treePath, kTreeCopiesStart, kTreeCopiesEnd - kTreeCopiesStart, &row.bytesRead,
                            &treeError);
            ::close(treeFd);
        }
        treeRead = treeFd >= 0 && treeError;
        if (!treeRead) {
            row.problems |= SavedGameRow::TreeUnreadable;
            if (row.error.sysError == 0)
                row.error = treeError;
            tree.clear();
        }
    }

    if (!(row.problems & SavedGameRow::VarsUnreadable)) {
        if (vars.size() < kMinVarsLength) {
            row.problems |= SavedGameRow::VarsTooShort;
        } else {
            row.hasValues = true;
            row.values = valuesIn(vars);
            for (int i = 0; i < kAttributeCount; ++i) {
                if (!copiesAgree(copiesIn(vars, tree, kAttributes[size_t(i)]), treeRead))
                    row.problems |= SavedGameRow::CopiesDisagree;
                if (row.values[size_t(i)] > kMaxAttributeValue)
                    row.problems |= SavedGameRow::ValueOver99;
            }
        }
    }
    m_bytesRead += row.bytesRead;
    m_onRow(row);
}

} // namespace

QString SavedGameRow::note() const
{
    const QString reason = error.sysError ? qt_error_string(error.sysError) : tr("not a regular file");
    QStringList parts;
    if (problems & FolderUnreadable)
        parts << tr("this folder cannot be read (%1)").arg(reason);
    if (problems & VarsUnreadable)
        parts << tr("the variables file cannot be read (%1)").arg(reason);
    if (problems & VarsTooShort)
        parts << tr("damaged: the variables file is too short");
    if (problems & NoTreeFile)
        parts << tr("no tree file");
    if (problems & TreeUnreadable)
        parts << tr("the tree file cannot be read (%1)").arg(reason);
    if (problems & CopiesDisagree)
        parts << tr("copies that disagree");
    if (problems & ValueOver99)
        parts << tr("a value over %1").arg(kMaxAttributeValue);
    if (problems & SavePending)
        parts << tr("an interrupted save is pending");
    return parts.join(QStringLiteral("; "));
}

QStringList SavedGameRow::problemKeys() const
{
    static const std::pair<Problem, const char *> kKeys[] = {
        {FolderUnreadable, "folderUnreadable"}, {VarsUnreadable, "varsUnreadable"},
        {VarsTooShort, "varsTooShort"},         {NoTreeFile, "noTreeFile"},
        {TreeUnreadable, "treeUnreadable"},     {CopiesDisagree, "copiesDisagree"},
        {ValueOver99, "valueOver99"},           {SavePending, "savePending"},
    };
    QStringList keys;
    for (const auto &[flag, key] : kKeys)
        if (problems & flag)
            keys << QLatin1String(key);
    return keys;
}

SavedGameScan::SavedGameScan(const QString &root)
    : m_root(paths::fullPath(root))
{
}

bool SavedGameScan::run(const RowHandler &onRow, const std::atomic_bool *cancel)
{
    m_failure = FileResult::success();
    QByteArray root = QFile::encodeName(m_root);
    // "/" stays itself; any other folder loses a trailing separator.
    while (root.size() > 1 && root.endsWith('/'))
        root.chop(1);
    Walker walker(root, onRow, cancel);
    const bool ok = walker.run(&m_failure);
    m_bytesRead = walker.bytesRead();
    return ok;
}

QList<SavedGameRow> scanSavedGames(const QString &root, FileResult *failure)
{
    QList<SavedGameRow> rows;
    SavedGameScan scan(root);
    scan.run([&rows](const SavedGameRow &row) { rows.append(row); });
    if (failure)
        *failure = scan.failure();
    return rows;
}

} // namespace savegame
