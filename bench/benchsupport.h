#pragma once

// What the save benchmarks share: the editor's round, as the program saves,
// the floor they measure it against, and the figures they print.
#include "savegame/savedgamerecord.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace bench {

// Opens the saved game in `dir`, commits every attribute as `value` and
// saves it, keeping `backupsKept` backups; true when it saved without a
// message. Any message goes to standard error.
inline bool editorRound(const QString &dir, uint8_t value, int backupsKept = 0)
{
    CommittingDocument editor(value);
    editor.doc.SetBackupsKept(backupsKept);
    const bool saved =
        editor.doc.OpenDocumentFile(dir + QStringLiteral("/savevars.dat")) && editor.doc.DoFileSave();
    for (const QString &text : editor.host.texts())
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    return saved && editor.host.boxes.isEmpty();
}

inline double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// What the figures' heading says of the file system a folder lies on: a
// flush costs what the file system makes of it, and users' disks keep a
// journal that this machine's root may not.
struct FileSystem {
    bool known = false;
    quint32 type = 0;   // statfs's f_type
    QString device;     // the ext family's block device, as /sys names it
    bool journal = false;
};

inline FileSystem fileSystemAt(const QString &path)
{
    struct statfs fs;
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    FileSystem out;
    if (::statfs(native.constData(), &fs) != 0 || ::stat(native.constData(), &st) != 0)
        return out;
    out.known = true;
    out.type = quint32(fs.f_type);
    if (out.type == 0xEF53) {
        // /sys/dev/block/<major>:<minor> names the device; jbd2 keeps a
        // folder for each journal it runs, "<device>-8".
        out.device = QFileInfo(QStringLiteral("/sys/dev/block/%1:%2").arg(major(st.st_dev)).arg(minor(st.st_dev)))
                         .canonicalFilePath()
                         .section(QLatin1Char('/'), -1);
        out.journal = !out.device.isEmpty()
                      && !QDir(QStringLiteral("/proc/fs/jbd2"))
                              .entryList({out.device + QStringLiteral("-*")}, QDir::Dirs | QDir::NoDotAndDotDot)
                              .isEmpty();
    } else if (out.type == 0x58465342) {
        out.journal = true;   // xfs always logs its metadata
    }
    return out;
}

// Whether the file system `path` lies on keeps a journal: ext3/4 with its
// journal, or xfs. There a flush that must carry a file's times costs a
// journal commit.
inline bool keepsJournal(const QString &path)
{
    return fileSystemAt(path).journal;
}

// The file system `path` lies on, in words, for the figures' heading; for
// the ext family, whether it keeps its journal.
inline QString fileSystemOf(const QString &path)
{
    const FileSystem fs = fileSystemAt(path);
    if (!fs.known)
        return QStringLiteral("unknown");
    switch (fs.type) {
    case 0xEF53:
        return QStringLiteral("ext2/3/4 on %1, %2").arg(fs.device.isEmpty() ? QStringLiteral("?") : fs.device,
                                                         fs.journal ? QStringLiteral("with a journal") : QStringLiteral("no journal"));
    case 0x01021994:
        return QStringLiteral("tmpfs (memory: flushes cost nothing)");
    case 0x58465342:
        return QStringLiteral("xfs");
    case 0x9123683E:
        return QStringLiteral("btrfs");
    case 0x794C7630:
        return QStringLiteral("overlayfs");
    case 0xF2F52010:
        return QStringLiteral("f2fs");
    default:
        return QStringLiteral("type 0x%1").arg(fs.type, 0, 16);
    }
}

// The heading's second line: where the rounds ran.
inline void printFileSystem(const QString &path)
{
    std::printf("  file system: %s\n", qPrintable(fileSystemOf(path)));
}

// Whether `a` and `b` lie on one file system.
inline bool sameFileSystem(const QString &a, const QString &b)
{
    struct stat sa, sb;
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0
           && sa.st_dev == sb.st_dev;
}

// Points XDG_STATE_HOME, where the editor keeps its backups and the notes of
// its saves, at a private folder "state" in `tmp` (the benchmark's own
// folder), so that a run never writes into the user's state folder and
// what the editor writes there is measured on the folder's file system.
// Returns the folder, or an empty string (after saying why) when it cannot
// be made or does not lie on the same file system as `where`.
inline QString useStateFolderIn(const QString &tmp, const QString &where)
{
    const QString state = tmp + QStringLiteral("/state");
    if (::mkdir(QFile::encodeName(state).constData(), 0700) != 0) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(state));
        return {};
    }
    if (!sameFileSystem(state, where)) {
        std::fprintf(stderr, "%s does not lie on the file system of %s\n", qPrintable(state), qPrintable(where));
        return {};
    }
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    return state;
}

// The floor of the save benchmarks: what any program must do to open a saved
// game and save it plainly, not atomically, in plain POSIX calls, with no
// journal, lock or check of its own.
//   open(): reads the variables file's first 65,535 bytes (the editor's
//     buffer; all of the benchmarks' files) through open/read/close, and
//     opens the tree file for reading and writing and preads its first 512
//     bytes.
//   save(value): stores `value` into the four copies of every attribute in
//     those bytes, writes the variables bytes read to a new temporary file
//     beside it, fsyncs and closes it, renames it over the variables file,
//     opens and fsyncs the folder, pwrites the 512 bytes back at the tree
//     file's start, fsyncs the tree file (fsync, not fdatasync) and closes it.
// Each returns false, saying which call failed, when one does.
class FloorSave
{
public:
    explicit FloorSave(const std::string &dir)
        : m_dir(dir)
        , m_vars(dir + "/savevars.dat")
    {
    }
    ~FloorSave()
    {
        if (m_treeFd >= 0)
            ::close(m_treeFd);
    }
    FloorSave(const FloorSave &) = delete;
    FloorSave &operator=(const FloorSave &) = delete;

    bool open()
    {
        const int fd = ::open(m_vars.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return failed("open", m_vars);
        s_varsLength = 0;
        for (ssize_t n; s_varsLength < sizeof s_vars; s_varsLength += size_t(n)) {
            n = ::read(fd, s_vars + s_varsLength, sizeof s_vars - s_varsLength);
            if (n < 0) {
                ::close(fd);
                return failed("read", m_vars);
            }
            if (n == 0)
                break;
        }
        ::close(fd);
        const std::string tree = m_dir + "/savetree.dat";
        m_treeFd = ::open(tree.c_str(), O_RDWR | O_CLOEXEC);
        if (m_treeFd < 0)
            return failed("open", tree);
        const ssize_t n = ::pread(m_treeFd, s_tree, sizeof s_tree, 0);
        if (n < 0)
            return failed("pread", tree);
        s_treeLength = size_t(n);
        return true;
    }

    bool save(uint8_t value)
    {
        for (const savegame::Attribute &a : savegame::kAttributes) {
            for (int at : {a.firstCopy, a.secondCopy})
                if (size_t(at) < s_varsLength)
                    s_vars[at] = value;
            for (int at : {a.thirdCopy, a.fourthCopy})
                if (size_t(at) < s_treeLength)
                    s_tree[at] = value;
        }
        const std::string temp = m_dir + "/.savevars.dat.tmp";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return failed("open", temp);
        const bool written = writeAll(fd, s_vars, s_varsLength) && ::fsync(fd) == 0;
        ::close(fd);
        if (!written)
            return failed("write or fsync", temp);
        if (::rename(temp.c_str(), m_vars.c_str()) != 0)
            return failed("rename", temp);
        if (!syncFolder(m_dir))
            return failed("fsync", m_dir);
        if (::pwrite(m_treeFd, s_tree, s_treeLength, 0) != ssize_t(s_treeLength) || ::fsync(m_treeFd) != 0)
            return failed("pwrite or fsync", m_dir + "/savetree.dat");
        ::close(m_treeFd);
        m_treeFd = -1;
        return true;
    }

    // What open() read, as save() left it.
    static const uint8_t *vars() { return s_vars; }
    static size_t varsLength() { return s_varsLength; }
    static const uint8_t *tree() { return s_tree; }
    static size_t treeLength() { return s_treeLength; }

    static bool writeAll(int fd, const uint8_t *data, size_t length)
    {
        while (length > 0) {
            const ssize_t n = ::write(fd, data, length);
            if (n <= 0)
                return false;
            data += n;
            length -= size_t(n);
        }
        return true;
    }
    static bool syncFolder(const std::string &dir)
    {
        const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        return synced;
    }

private:
    static bool failed(const char *call, const std::string &path)
    {
        std::fprintf(stderr, "floor: %s failed on %s: %s\n", call, path.c_str(), std::strerror(errno));
        return false;
    }

    std::string m_dir;
    std::string m_vars;
    int m_treeFd = -1;
    // Kept across rounds, so that no round allocates.
    static inline uint8_t s_vars[savegame::kVarsBufferSize];
    static inline size_t s_varsLength = 0;
    static inline uint8_t s_tree[savegame::kTreeBlockSize];
    static inline size_t s_treeLength = 0;
};

} // namespace bench
