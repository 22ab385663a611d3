#include "backupstore.h"

#include "attributes.h"

#include "framework/safereplace.h"
#include "framework/sharedfile.h"
#include "framework/sysio.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace backups {
namespace {

constexpr char kMagic[8] = {'K', 'V', 'B', 'A', 'C', 'K', 'U', 'P'};
constexpr quint32 kFormatVersion = 1;
constexpr qint64 kPreludeSize = sizeof kMagic + 4;   // magic and the header's size
constexpr qint64 kTrailerSize = 64;                  // two SHA-256 digests
constexpr quint32 kMaxHeaderSize = 1 << 20;
constexpr int kHashDigits = 12;
constexpr qsizetype kMaxReadableName = 80;
constexpr qint64 kChunk = 1 << 16;

QString display(const QByteArray &native)
{
    return QFile::decodeName(native);
}

// The canonical path as the system's bytes. QFileInfo would hand it back as
// text, which cannot hold bytes that are not UTF-8.
// realpath() goes beside the seam: it only names the backup folder, and a
// path it cannot resolve falls back to the cleaned absolute path.
QByteArray canonicalBytes(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (char *real = ::realpath(native.constData(), nullptr)) {
        const QByteArray out(real);
        std::free(real);
        return out;
    }
    return QFile::encodeName(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}

// Length of the well-formed UTF-8 sequence at `p`, or 0 when the bytes there
// are not one (stray continuation bytes, overlong forms, surrogates).
int utf8Sequence(const uchar *p, const uchar *end, char32_t *codePoint)
{
    const uchar lead = p[0];
    int len = 0;
    char32_t cp = 0;
    uchar min = 0x80, max = 0xBF;
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            min = 0xA0;
        else if (lead == 0xED)
            max = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        cp = lead & 0x07;
        if (lead == 0xF0)
            min = 0x90;
        else if (lead == 0xF4)
            max = 0x8F;
    } else {
        return 0;
    }
    if (end - p < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        const uchar c = p[i];
        if (c < (i == 1 ? min : 0x80) || c > (i == 1 ? max : 0xBF))
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    *codePoint = cp;
    return len;
}

QByteArray readableName(const QByteArray &folder)
{
    QByteArray out;
    const auto *p = reinterpret_cast<const uchar *>(folder.constData());
    const uchar *end = p + folder.size();
    while (p < end) {
        char32_t cp = 0;
        const int len = utf8Sequence(p, end, &cp);
        const bool control = cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029;
        if (len == 0 || control || cp == '\\') {
            if (!out.endsWith('_'))
                out.append('_');
            p += len == 0 ? 1 : len;
        } else {
            if (cp == '/')
                out.append('-');
            else
                out.append(reinterpret_cast<const char *>(p), len);
            p += len;
        }
    }
    if (out.size() > kMaxReadableName) {
        // The end of a path tells saved games apart best; cut on a character.
        qsizetype from = out.size() - kMaxReadableName;
        while (from < out.size() && (uchar(out[from]) & 0xC0) == 0x80)
            ++from;
        out = out.mid(from);
    }
    // Neither hidden nor taken for an option.
    qsizetype lead = 0;
    while (lead < out.size() && (out[lead] == '-' || out[lead] == '.' || out[lead] == ' '))
        ++lead;
    return out.mid(lead);
}

// Creates `path` and any missing folder above it, private to the user; a new
// folder's entry is flushed so that a backup in it survives a crash.
FileResult makeFolders(const QByteArray &path)
{
    for (qsizetype slash = path.indexOf('/', 1); ; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        if (sysio::mkdir(part.constData(), 0700) == 0) {
            const qsizetype up = part.lastIndexOf('/');
            if (const FileResult r = syncFolder(up > 0 ? part.left(up) : QByteArray("/"), display(part)); !r)
                return r;
        } else if (errno != EEXIST) {
            return FileResult::fromErrno(errno, display(part));
        }
        if (slash < 0)
            return FileResult::success();
    }
}

bool isBackupName(const char *name, qint64 *id)
{
    const QByteArray text(name);
    if (!text.endsWith(Store::kSuffix))
        return false;
    const QByteArray digits = text.chopped(qsizetype(std::strlen(Store::kSuffix)));
    if (digits.isEmpty() || digits.size() > 18 || digits[0] == '0')
        return false;
    for (char c : digits)
        if (c < '0' || c > '9')
            return false;
    *id = digits.toLongLong();
    return true;
}

struct Listing {
    QList<qint64> ids;           // ascending
    QList<QByteArray> temps;
};

// The backups and temporary files in `folder`; a missing folder holds none.
FileResult scan(const QByteArray &folder, Listing *out)
{
    *out = {};
    const int fd = sysio::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return errno == ENOENT ? FileResult::success() : FileResult::fromErrno(errno, display(folder));
    // The listing itself goes beside the seam: the folder was opened through
    // it, and reading the entries of an open folder has no failure to test.
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        const int err = errno;
        sysio::close(fd);
        return FileResult::fromErrno(err, display(folder));
    }
    while (const dirent *entry = ::readdir(dir)) {
        qint64 id = 0;
        if (isBackupName(entry->d_name, &id))
            out->ids.append(id);
        else if (std::strncmp(entry->d_name, Store::kTempPrefix, std::strlen(Store::kTempPrefix)) == 0)
            out->temps.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    std::sort(out->ids.begin(), out->ids.end());
    return FileResult::success();
}

// A temporary file whose lock can be taken belongs to no running backup.
void removeStaleTemps(const QByteArray &folder, const QList<QByteArray> &temps)
{
    for (const QByteArray &name : temps) {
        const QByteArray path = folder + '/' + name;
        const int fd = sysio::open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st;
        if (sysio::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && sysio::lockWhole(fd, F_WRLCK) == 0)
            sysio::unlink(path.constData());
        sysio::close(fd);
    }
}

QByteArray backupPath(const QByteArray &folder, qint64 id)
{
    return folder + '/' + QByteArray::number(id) + Store::kSuffix;
}

FileResult readExactly(int fd, void *buf, qint64 count, qint64 offset, const QByteArray &path)
{
    auto *p = static_cast<char *>(buf);
    qint64 done = 0;
    while (done < count) {
        const ssize_t n = sysio::pread(fd, p + done, size_t(count - done), off_t(offset + done));
        if (n < 0)
            return FileResult::fromErrno(errno, display(path));
        if (n == 0)
            return FileResult::failure(FileCause::EndOfFile, display(path));
        done += n;
    }
    return FileResult::success();
}

QByteArray encodeHeader(const Info &info, const QByteArray &treeHead, qint64 msecs)
{
    QByteArray header;
    QDataStream s(&header, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s << kFormatVersion << msecs << info.varsPath << info.treePath << info.varsLength << info.treeLength << info.name
      << QByteArray(reinterpret_cast<const char *>(info.values.data()), qsizetype(info.values.size())) << treeHead;
    return header;
}

// An open backup file: what its header says and where its parts lie.
struct Opened {
    int fd = -1;
    QByteArray path;
    Info info;
    QByteArray treeHead;
    qint64 varsOffset = 0;
    QByteArray varsDigest;

    ~Opened()
    {
        if (fd >= 0)
            sysio::close(fd);
    }
};

FileResult openBackup(const QByteArray &folder, qint64 id, Opened *out)
{
    out->path = backupPath(folder, id);
    const QString shown = display(out->path);
    out->fd = sysio::open(out->path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (out->fd < 0)
        return FileResult::fromErrno(errno, shown);
    struct stat st;
    if (sysio::fstat(out->fd, &st) != 0)
        return FileResult::fromErrno(errno, shown);
    if (!S_ISREG(st.st_mode))
        return {FileCause::AccessDenied, EINVAL, shown};
    char prelude[kPreludeSize];
    if (FileResult r = readExactly(out->fd, prelude, kPreludeSize, 0, out->path); !r)
        return r;
    const FileResult damaged = FileResult::failure(FileCause::Generic, shown);
    if (std::memcmp(prelude, kMagic, sizeof kMagic) != 0)
        return damaged;
    const quint32 headerSize = qFromBigEndian<quint32>(prelude + sizeof kMagic);
    if (headerSize > kMaxHeaderSize)
        return damaged;
    QByteArray header(headerSize, Qt::Uninitialized);
    if (FileResult r = readExactly(out->fd, header.data(), headerSize, kPreludeSize, out->path); !r)
        return r;

    QDataStream s(header);
    s.setVersion(QDataStream::Qt_6_0);
    quint32 version = 0;
    qint64 msecs = 0;
    QByteArray values;
    Info &info = out->info;
    s >> version >> msecs >> info.varsPath >> info.treePath >> info.varsLength >> info.treeLength >> info.name >> values
        >> out->treeHead;
    if (s.status() != QDataStream::Ok || !s.atEnd() || version != kFormatVersion || info.varsLength < 0
        || values.size() != qsizetype(info.values.size()))
        return damaged;
    out->varsOffset = kPreludeSize + headerSize;
    if (st.st_size != out->varsOffset + info.varsLength + kTrailerSize)
        return damaged;
    std::copy(values.cbegin(), values.cend(), info.values.begin());
    info.id = QString::number(id);
    info.time = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    out->varsDigest.resize(32);
    return readExactly(out->fd, out->varsDigest.data(), 32, out->varsOffset + info.varsLength, out->path);
}

// Reads `length` bytes of `fd` from `offset` in chunks, handing each to `use`.
template <typename Use>
FileResult stream(int fd, qint64 offset, qint64 length, const QByteArray &path, QByteArray &chunk, Use use)
{
    for (qint64 done = 0; done < length;) {
        const qint64 n = std::min(kChunk, length - done);
        chunk.resize(n);
        if (FileResult r = readExactly(fd, chunk.data(), n, offset + done, path); !r)
            return r;
        if (FileResult r = use(chunk); !r)
            return r;
        done += n;
    }
    return FileResult::success();
}

// A backup file being written: a locked temporary file until it is put in place.
class Writer
{
public:
    ~Writer() { discard(); }

    FileResult create(const QByteArray &folder, const QByteArray &finalPath)
    {
        m_final = finalPath;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray suffix = QByteArray::number(QRandomGenerator::global()->generate64(), 36).left(8);
            const QByteArray temp = folder + '/' + Store::kTempPrefix + suffix;
            m_fd = sysio::open(temp.constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
            if (m_fd >= 0) {
                m_temp = temp;
                sysio::lockWhole(m_fd, F_WRLCK);
                return FileResult::success();
            }
            if (errno != EEXIST)
                return FileResult::fromErrno(errno, display(m_final));
        }
        return FileResult::failure(FileCause::DirectoryFull, display(m_final));
    }

    FileResult write(const QByteArray &bytes)
    {
        m_hash.addData(bytes);
        return writeAllTo(m_fd, bytes.constData(), bytes.size(), -1, display(m_final));
    }

    // Ends the file with the digest of everything in it, then flushes it and
    // gives it its final name.
    FileResult commit(const QByteArray &folder)
    {
        const QByteArray digest = m_hash.result();
        if (FileResult r = writeAllTo(m_fd, digest.constData(), digest.size(), -1, display(m_final)); !r)
            return r;
        if (sysio::fsync(m_fd) != 0 || sysio::rename(m_temp.constData(), m_final.constData()) != 0)
            return FileResult::fromErrno(errno, display(m_final));
        m_temp.clear();
        sysio::close(m_fd);
        m_fd = -1;
        return syncFolder(folder, display(m_final));
    }

    void discard()
    {
        if (m_fd >= 0) {
            sysio::close(m_fd);
            m_fd = -1;
        }
        if (!m_temp.isEmpty()) {
            sysio::unlink(m_temp.constData());
            m_temp.clear();
        }
    }

private:
    int m_fd = -1;
    QByteArray m_temp;
    QByteArray m_final;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};

// An open file of the saved game, read without a lock: the document holds
// the tree file's lock, and a backup only reads.
struct Source {
    int fd = -1;
    qint64 length = 0;
    ~Source()
    {
        if (fd >= 0)
            sysio::close(fd);
    }
    FileResult open(const QString &path)
    {
        fd = sysio::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        struct stat st;
        if (fd < 0 || sysio::fstat(fd, &st) != 0)
            return FileResult::fromErrno(errno, path);
        if (!S_ISREG(st.st_mode))
            return {FileCause::AccessDenied, EINVAL, path};
        length = st.st_size;
        return FileResult::success();
    }
};

} // namespace

int keptFrom(const QSettings &store)
{
    bool ok = false;
    const int kept = store.value(QLatin1String(kKeptKey)).toInt(&ok);
    return ok && kept >= 0 ? kept : kDefaultKept;
}

Store::Store(const QByteArray &root)
    : m_root(root)
{
}

QByteArray Store::defaultRoot()
{
    QByteArray state = qgetenv("XDG_STATE_HOME");
    if (!state.startsWith('/')) {
        QByteArray home = qgetenv("HOME");
        if (home.isEmpty())
            home = QFile::encodeName(QDir::homePath());
        state = home + "/.local/state";
    }
    return state + "/karvath-edit/backups";
}

QByteArray Store::folderName(const QByteArray &canonicalVarsPath)
{
    const qsizetype slash = canonicalVarsPath.lastIndexOf('/');
    const QByteArray readable = readableName(slash < 0 ? canonicalVarsPath : canonicalVarsPath.left(slash));
    const QByteArray hash =
        QCryptographicHash::hash(canonicalVarsPath, QCryptographicHash::Sha256).toHex().left(kHashDigits);
    return readable.isEmpty() ? hash : readable + '-' + hash;
}

QByteArray Store::folderFor(const QString &varsPath) const
{
    return m_root + '/' + folderName(canonicalBytes(varsPath));
}

FileResult Store::make(const QString &varsPath, const QString &treePath, int keep, bool *made)
{
    if (made)
        *made = false;
    Info info;
    info.varsPath = canonicalBytes(varsPath);

    Source vars;
    if (FileResult r = vars.open(varsPath); !r)
        return r;
    info.varsLength = vars.length;
    QByteArray chunk(std::min(kChunk, vars.length), Qt::Uninitialized);
    if (FileResult r = readExactly(vars.fd, chunk.data(), chunk.size(), 0, QFile::encodeName(varsPath)); !r)
        return r;
    // The name and values as the form shows them: the name ends at its NUL
    // or the end of the 65,535 bytes the editor loads.
    const qsizetype loaded = std::min<qsizetype>(chunk.size(), savegame::kVarsBufferSize);
    const qsizetype nul = chunk.indexOf('\0');
    info.name = chunk.left(nul >= 0 && nul < loaded ? nul : loaded);
    for (size_t i = 0; i < info.values.size(); ++i) {
        const int at = savegame::kAttributes[i].firstCopy;
        info.values[i] = at < loaded ? quint8(chunk[at]) : 0;
    }

    QByteArray treeHead;
    if (!treePath.isEmpty()) {
        Source tree;
        if (FileResult r = tree.open(treePath); !r)
            return r;
        info.treePath = canonicalBytes(treePath);
        info.treeLength = tree.length;
        treeHead.resize(std::min<qint64>(savegame::kTreeBlockSize, tree.length));
        if (FileResult r = readExactly(tree.fd, treeHead.data(), treeHead.size(), 0, QFile::encodeName(treePath)); !r)
            return r;
    }

    const QByteArray folder = m_root + '/' + folderName(info.varsPath);
    if (FileResult r = makeFolders(folder); !r)
        return r;
    Listing listing;
    if (FileResult r = scan(folder, &listing); !r)
        return r;
    removeStaleTemps(folder, listing.temps);
    const qint64 newest = listing.ids.isEmpty() ? 0 : listing.ids.last();

    const QByteArray varsNative = QFile::encodeName(varsPath);
    QCryptographicHash varsHash(QCryptographicHash::Sha256);
    if (newest > 0) {
        // Only a backup of the same length and tree bytes can be the same;
        // then the variables bytes decide, read once more to compare.
        Opened last;
        if (openBackup(folder, newest, &last) && last.info.varsLength == info.varsLength
            && last.info.hasTree() == info.hasTree() && last.treeHead == treeHead) {
            const FileResult r = stream(vars.fd, 0, vars.length, varsNative, chunk, [&](const QByteArray &bytes) {
                varsHash.addData(bytes);
                return FileResult::success();
            });
            if (!r)
                return r;
            if (varsHash.result() == last.varsDigest) {
                prune(varsPath, keep);
                return FileResult::success();
            }
            varsHash.reset();
        }
    }

    Writer out;
    if (FileResult r = out.create(folder, backupPath(folder, newest + 1)); !r)
        return r;
    const QByteArray header = encodeHeader(info, treeHead, QDateTime::currentMSecsSinceEpoch());
    char prelude[kPreludeSize];
    std::memcpy(prelude, kMagic, sizeof kMagic);
    qToBigEndian<quint32>(quint32(header.size()), prelude + sizeof kMagic);
    FileResult r = out.write(QByteArray(prelude, kPreludeSize));
    if (r)
        r = out.write(header);
    if (r) {
        r = stream(vars.fd, 0, vars.length, varsNative, chunk, [&](const QByteArray &bytes) {
            varsHash.addData(bytes);
            return out.write(bytes);
        });
    }
    if (r)
        r = out.write(varsHash.result());
    if (r)
        r = out.commit(folder);
    if (!r)
        return r;
    if (made)
        *made = true;
    prune(varsPath, keep);
    return FileResult::success();
}

FileResult Store::list(const QString &varsPath, QList<Info> *out) const
{
    out->clear();
    const QByteArray folder = folderFor(varsPath);
    Listing listing;
    if (FileResult r = scan(folder, &listing); !r)
        return r;
    for (auto id = listing.ids.crbegin(); id != listing.ids.crend(); ++id) {
        Opened backup;
        if (openBackup(folder, *id, &backup))
            out->append(backup.info);
    }
    return FileResult::success();
}

FileResult Store::read(const QString &varsPath, const QString &id, Backup *out) const
{
    const QByteArray folder = folderFor(varsPath);
    qint64 number = 0;
    if (id.isEmpty()) {
        Listing listing;
        if (FileResult r = scan(folder, &listing); !r)
            return r;
        if (listing.ids.isEmpty())
            return FileResult::failure(FileCause::FileNotFound, display(folder));
        number = listing.ids.last();
    } else {
        bool ok = false;
        number = id.toLongLong(&ok);
        if (!ok || number <= 0 || QString::number(number) != id)
            return FileResult::failure(FileCause::FileNotFound, display(folder + '/' + QFile::encodeName(id) + kSuffix));
    }

    Opened backup;
    if (FileResult r = openBackup(folder, number, &backup); !r)
        return r;
    static_cast<Info &>(*out) = backup.info;
    out->treeHead = backup.treeHead;
    out->vars.resize(backup.info.varsLength);
    if (FileResult r = readExactly(backup.fd, out->vars.data(), out->vars.size(), backup.varsOffset, backup.path); !r)
        return r;

    // Both digests must hold: the variables bytes', and the whole file's.
    const qint64 digestsAt = backup.varsOffset + backup.info.varsLength;
    QByteArray whole(32, Qt::Uninitialized);
    if (FileResult r = readExactly(backup.fd, whole.data(), 32, digestsAt + 32, backup.path); !r)
        return r;
    QCryptographicHash all(QCryptographicHash::Sha256);
    QByteArray chunk;
    const FileResult r = stream(backup.fd, 0, digestsAt + 32, backup.path, chunk, [&](const QByteArray &bytes) {
        all.addData(bytes);
        return FileResult::success();
    });
    if (!r)
        return r;
    if (QCryptographicHash::hash(out->vars, QCryptographicHash::Sha256) != backup.varsDigest || all.result() != whole)
        return FileResult::failure(FileCause::Generic, display(backup.path));
    return FileResult::success();
}

FileResult Store::prune(const QString &varsPath, int keep) const
{
    const QByteArray folder = folderFor(varsPath);
    Listing listing;
    if (FileResult r = scan(folder, &listing); !r)
        return r;
    FileResult result;
    for (qsizetype i = 0; i + std::max(keep, 0) < listing.ids.size(); ++i) {
        const QByteArray path = backupPath(folder, listing.ids[i]);
        // An old backup that comes back after a crash does no harm, so the
        // folder is not flushed for a removal.
        if (sysio::unlink(path.constData()) != 0 && result)
            result = FileResult::fromErrno(errno, display(path));
    }
    return result;
}

} // namespace backups
