#include "backupstore.h"

#include "filenames.h"
#include "savedgamerecord.h"
#include "statefolder.h"

#include "framework/fileio.h"
#include "framework/paths.h"
#include "framework/sysio.h"
#include "framework/tempfile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backups {
namespace {

// The format: the magic, the header's size (32 bits, big-endian), the
// header (a QDataStream), the variables bytes, their checksum and the
// backup's. Version 1 sums the variables bytes in one SHA-256 and the
// backup's over every byte before it. Version 2 ends its header with padding
// that puts the variables bytes on a block boundary, so that their holes stay
// holes in the backup and back out of it; sums them piece by piece (see
// PieceDigest), so that a hole costs nothing to sum; and sums the rest of the
// backup over the magic, the header and the variables bytes' checksum.
constexpr char kMagic[8] = {'K', 'V', 'B', 'A', 'C', 'K', 'U', 'P'};
constexpr quint32 kFlatDigests = 1;
constexpr quint32 kFormatVersion = 2;
constexpr qint64 kPreludeSize = sizeof kMagic + 4;   // magic and the header's size
constexpr qint64 kTrailerSize = 64;                  // two SHA-256 digests
constexpr quint32 kMaxHeaderSize = 1 << 20;
constexpr qint64 kBlock = 4096;
constexpr qint64 kChunk = 1 << 16;
// The longest id a backup's name holds is kMaxId.
static_assert(savegame::kBackupIdDigits == 18 && kMaxId == 999'999'999'999'999'999);
constexpr int kNameAttempts = 100;

// The names of the store's temporary files. Earlier versions now and then
// made a shorter suffix; those are the store's too.
const TempFile::Naming kTempNaming{savegame::kBackupTempPrefix, 1};

const char *const kContext = "BackupStore";
const char *const kUnsafeFolder = QT_TRANSLATE_NOOP(
    "BackupStore", "%1 can be changed by other users, so backups are not kept there.\n"
                   "Make the folder your own and private (chmod 700).");
const char *const kLinkedFolder =
    QT_TRANSLATE_NOOP("BackupStore", "%1 is a symbolic link, so backups are not kept there.");
const char *const kDamaged = QT_TRANSLATE_NOOP("BackupStore", "%1 is damaged and cannot be restored: %2.");
const char *const kNoIdsLeft = QT_TRANSLATE_NOOP(
    "BackupStore", "%1 has the highest number a backup can have, so no newer backup can be made.\n"
                   "Remove that file to make backups again.");
const char *const kIsLink = QT_TRANSLATE_NOOP("BackupStore", "it is a symbolic link");
const char *const kNotAFile = QT_TRANSLATE_NOOP("BackupStore", "it is not a regular file");
const char *const kNotWhole = QT_TRANSLATE_NOOP("BackupStore", "it is not a whole backup");
const char *const kTooShort =
    QT_TRANSLATE_NOOP("BackupStore", "the variables file it holds is too short to be a saved game");
const char *const kBadChecksum = QT_TRANSLATE_NOOP("BackupStore", "its checksums do not match its bytes");
const char *const kUnreadable = QT_TRANSLATE_NOOP("BackupStore", "it cannot be read");
const char *const kGone = QT_TRANSLATE_NOOP("BackupStore", "it is no longer there");

QString tr(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

QString display(const QByteArray &native)
{
    return QFile::decodeName(native);
}

// A folder of the store, held open: the root, or a saved game's folder.
struct Folder {
    int fd = -1;
    QByteArray path;

    Folder() = default;
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    ~Folder()
    {
        if (fd >= 0)
            sysio::close(fd);
    }
    QByteArray pathOf(const QByteArray &name) const { return path + '/' + name; }
};

// Opens the folder `name` in `parent` (a path from the working folder when
// `parent` is AT_FDCWD) without following a link there, and makes it, private
// to the user, when `create` says so; `*missing` (optional) is set when it
// is not there and was not to be made. Refuses a folder that is not the
// user's own or that others can write to: another user could plant backups
// in it, or swap their files for links.
FileResult openFolder(int parent, const QByteArray &name, const QByteArray &path, bool create, Folder *out,
                      bool *missing = nullptr)
{
    if (missing)
        *missing = false;
    out->path = path;
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW;
    out->fd = sysio::openat(parent, name.constData(), flags);
    // The root's path is made when it is missing, from the top, so that a
    // failure names the part of it that stands in the way.
    if (out->fd < 0 && (errno == ENOENT || errno == ENOTDIR) && create && parent == AT_FDCWD) {
        if (FileResult r = savegame::makePrivateFolders(path); !r)
            return r;
        out->fd = sysio::openat(parent, name.constData(), flags);
    }
    if (out->fd < 0 && errno == ENOENT && create && parent != AT_FDCWD) {
        if (sysio::mkdirat(parent, name.constData(), 0700) == 0) {
            if (FileResult r = syncFolder(parent, display(path)); !r)
                return r;
        } else if (errno != EEXIST) {
            return FileResult::fromErrno(errno, display(path));
        }
        out->fd = sysio::openat(parent, name.constData(), flags);
    }
    if (out->fd < 0) {
        const int err = errno;
        if (err == ENOENT && !create && missing) {
            *missing = true;
            return FileResult::success();
        }
        struct stat st;
        if ((err == ELOOP || err == ENOTDIR) && sysio::fstatat(parent, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISLNK(st.st_mode))
            return FileResult::withText(FileCause::BadPath, display(path), tr(kLinkedFolder).arg(display(path)));
        return FileResult::fromErrno(err, display(path));
    }
    struct stat st;
    if (sysio::fstat(out->fd, &st) != 0)
        return FileResult::fromErrno(errno, display(path));
    if (!savegame::isPrivateFolder(st))
        return FileResult::withText(FileCause::AccessDenied, display(path), tr(kUnsafeFolder).arg(display(path)));
    return FileResult::success();
}

QByteArray backupName(qint64 id)
{
    return savegame::backupFileName(id);
}

struct Listing {
    QList<qint64> ids;           // ascending
    QList<QByteArray> temps;
};

// The names of backups and temporary files in `folder`.
FileResult scan(const Folder &folder, Listing *out)
{
    *out = {};
    const int fd = sysio::openat(folder.fd, ".", O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return FileResult::fromErrno(errno, display(folder.path));
    // The listing itself goes beside the seam: the folder was opened through
    // it, and reading the entries of an open folder has no failure to test.
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        const int err = errno;
        sysio::close(fd);
        return FileResult::fromErrno(err, display(folder.path));
    }
    while (const dirent *entry = ::readdir(dir)) {
        if (const qint64 id = savegame::backupIdOf(entry->d_name))
            out->ids.append(id);
        else if (savegame::isBackupTempName(entry->d_name))
            out->temps.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    std::sort(out->ids.begin(), out->ids.end());
    return FileResult::success();
}

// Removes the file `name` of `folder` if it is still the file `held`
// describes: a name swapped meanwhile for something else is left alone.
FileResult removeIfSame(const Folder &folder, const QByteArray &name, const struct stat &held)
{
    if (stillLeadsTo(folder.fd, name, identityOf(held)) && sysio::unlinkat(folder.fd, name.constData()) != 0)
        return FileResult::fromErrno(errno, display(folder.pathOf(name)));
    return FileResult::success();
}

const QByteArray &zeros()
{
    static const QByteArray bytes(kChunk, '\0');
    return bytes;
}

// Walks bytes [from, to) of `fd`: data goes to `data(offset, bytes)` in
// pieces of at most kChunk bytes that never cross a multiple of kChunk from
// `from`; a hole, as far as the file system reports one, goes to
// `hole(offset, count)` unread. Where holes cannot be told, all is read. A
// file that ends before `to` is an end-of-file failure.
template <typename Data, typename Hole>
FileResult walk(int fd, qint64 from, qint64 to, const QString &path, Data data, Hole hole)
{
    QByteArray chunk;
    bool holesKnown = true;
    for (qint64 pos = from; pos < to;) {
        qint64 dataFrom = pos, dataTo = to;
        if (holesKnown) {
            const off_t at = sysio::lseek(fd, pos, SEEK_DATA);
            if (at < 0 && errno == ENXIO) {
                dataFrom = dataTo = to;  // holes to the end
            } else if (at < 0) {
                holesKnown = false;  // reading finds the same bytes, only slower
            } else {
                dataFrom = std::min<qint64>(at, to);
                const off_t end = dataFrom < to ? sysio::lseek(fd, dataFrom, SEEK_HOLE) : off_t(to);
                if (end < 0)
                    holesKnown = false;
                else
                    dataTo = std::min<qint64>(end, to);
            }
        }
        if (dataFrom > pos) {
            if (FileResult r = hole(pos, dataFrom - pos); !r)
                return r;
        }
        for (qint64 at = dataFrom; at < dataTo;) {
            const qint64 n = std::min(dataTo - at, kChunk - (at - from) % kChunk);
            chunk.resize(n);
            if (FileResult r = readExactly(fd, chunk.data(), n, at, path); !r)
                return r;
            if (FileResult r = data(at, chunk); !r)
                return r;
            at += n;
        }
        pos = std::max(dataFrom, dataTo);
    }
    // The end may have read as a hole because the file no longer reaches it.
    struct stat st;
    if (sysio::fstat(fd, &st) != 0)
        return FileResult::fromErrno(errno, path);
    return st.st_size < to ? FileResult::failure(FileCause::EndOfFile, path) : FileResult::success();
}

void addZeros(QCryptographicHash &hash, qint64 count)
{
    for (; count > 0; count -= kChunk)
        hash.addData(QByteArrayView(zeros()).first(std::min(count, kChunk)));
}

// The checksum of a backup's variables bytes: the SHA-256 over the SHA-256
// of each kChunk bytes in turn (the last piece may be shorter), so that a
// piece that is a hole is summed by its known checksum, without reading or
// hashing a byte of it.
class PieceDigest
{
public:
    void addData(QByteArrayView bytes)
    {
        while (!bytes.isEmpty()) {
            const qsizetype n = qsizetype(std::min<qint64>(bytes.size(), kChunk - m_inPiece));
            m_piece.addData(bytes.first(n));
            bytes = bytes.sliced(n);
            if ((m_inPiece += n) == kChunk)
                endPiece();
        }
    }
    void addZeros(qint64 count)
    {
        while (count > 0) {
            if (m_inPiece == 0 && count >= kChunk) {
                m_all.addData(zeroPiece());
                count -= kChunk;
                continue;
            }
            const qint64 n = std::min(count, kChunk - m_inPiece);
            addData(QByteArrayView(zeros()).first(n));
            count -= n;
        }
    }
    QByteArray result()
    {
        if (m_inPiece > 0)
            endPiece();
        return m_all.result();
    }

private:
    static const QByteArray &zeroPiece()
    {
        static const QByteArray digest = QCryptographicHash::hash(zeros(), QCryptographicHash::Sha256);
        return digest;
    }
    void endPiece()
    {
        m_all.addData(m_piece.result());
        m_piece.reset();
        m_inPiece = 0;
    }

    QCryptographicHash m_all{QCryptographicHash::Sha256};
    QCryptographicHash m_piece{QCryptographicHash::Sha256};
    qint64 m_inPiece = 0;
};

// The prelude and header of a backup in the current format, padded so that
// the variables bytes begin on a block boundary.
QByteArray encodeHead(const Info &info, const QByteArray &treeHead, qint64 msecs)
{
    QByteArray header;
    QDataStream s(&header, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s << kFormatVersion << msecs << info.varsPath << info.treePath << info.varsLength << info.treeLength << info.name
      << QByteArray(reinterpret_cast<const char *>(info.values.data()), qsizetype(info.values.size())) << treeHead;
    const qint64 unpadded = kPreludeSize + header.size() + qint64(sizeof(quint32));  // the padding's own length
    s << QByteArray((kBlock - unpadded % kBlock) % kBlock, '\0');

    QByteArray head(kMagic, sizeof kMagic);
    char size[4];
    qToBigEndian<quint32>(quint32(header.size()), size);
    head.append(size, 4);
    return head + header;
}

QString damagedText(const QString &path, const char *why)
{
    return tr(kDamaged).arg(path, tr(why));
}

// An open backup: the part the caller gets, and what its checks need.
struct Opened {
    BackupFile file;
    struct stat st = {};
    quint32 version = 0;
    QByteArray head;             // the prelude and the header, as read
    QByteArray varsDigest;
    QByteArray wholeDigest;
};

// How far openBackup() checks: the form alone (the kind of file, the format
// and the lengths); the header too, through the checksum the current format
// keeps over it, which is read without the variables bytes (a version-1
// backup has none such and is checked for form only); or every checksum,
// reading the backup through.
enum class Check { Form, Header, Whole };

// Opens the backup `id` of `folder` and checks it. A backup that fails a
// check comes back as a failure whose text names it and says why, with
// `out->file.info` holding its id and that reason; a file that cannot be
// read, as that failure.
FileResult openBackup(const Folder &folder, qint64 id, Check check, Opened *out)
{
    const QByteArray name = backupName(id);
    BackupFile &file = out->file;
    file.path = display(folder.pathOf(name));
    file.info = {};
    file.info.id = QString::number(id);
    const auto damaged = [&](const char *why) {
        file.info.damage = tr(why);
        return FileResult::withText(FileCause::Generic, file.path, damagedText(file.path, why));
    };

    // Only a regular file is opened at all: a FIFO or a device has no
    // business here, and opening one can block or act.
    struct stat &st = out->st;
    if (FileResult r = openFileAt(folder.fd, name, O_RDONLY, file.path, &file.fd, &st); !r) {
        if (r.cause != FileCause::AccessDenied || r.sysError == EACCES || r.sysError == EPERM)
            return r;
        return damaged(r.sysError == ELOOP ? kIsLink : kNotAFile);
    }

    // Every length is held against the file's before anything is allocated for it.
    char prelude[kPreludeSize];
    if (st.st_size < kPreludeSize + kTrailerSize)
        return damaged(kNotWhole);
    if (FileResult r = readExactly(file.fd, prelude, kPreludeSize, 0, file.path); !r)
        return r;
    const quint32 headerSize = qFromBigEndian<quint32>(prelude + sizeof kMagic);
    if (std::memcmp(prelude, kMagic, sizeof kMagic) != 0 || headerSize > kMaxHeaderSize
        || kPreludeSize + headerSize + kTrailerSize > st.st_size)
        return damaged(kNotWhole);
    out->head = QByteArray(prelude, kPreludeSize);
    out->head.resize(kPreludeSize + headerSize);
    if (FileResult r = readExactly(file.fd, out->head.data() + kPreludeSize, headerSize, kPreludeSize, file.path); !r)
        return r;

    const QByteArray header = out->head.sliced(kPreludeSize);
    QDataStream s(header);
    s.setVersion(QDataStream::Qt_6_0);
    qint64 msecs = 0;
    QByteArray values, padding;
    Info info;
    s >> out->version >> msecs >> info.varsPath >> info.treePath >> info.varsLength >> info.treeLength >> info.name
        >> values >> file.treeHead;
    if (out->version == kFormatVersion)
        s >> padding;
    const qint64 treeHeadSize = info.treeLength < 0 ? 0 : std::min<qint64>(info.treeLength, savegame::kTreeBlockSize);
    if (s.status() != QDataStream::Ok || !s.atEnd() || (out->version != kFlatDigests && out->version != kFormatVersion)
        || info.varsLength < 0 || info.treeLength < -1 || file.treeHead.size() != treeHeadSize
        || values.size() != qsizetype(info.values.size()))
        return damaged(kNotWhole);
    file.varsOffset = kPreludeSize + headerSize;
    if (info.varsLength > st.st_size || st.st_size != file.varsOffset + info.varsLength + kTrailerSize)
        return damaged(kNotWhole);
    if (info.varsLength < savegame::kMinVarsLength)
        return damaged(kTooShort);
    char digests[kTrailerSize];
    if (FileResult r = readExactly(file.fd, digests, kTrailerSize, file.varsOffset + info.varsLength, file.path); !r)
        return r;
    out->varsDigest = QByteArray(digests, 32);
    out->wholeDigest = QByteArray(digests + 32, 32);

    if (check == Check::Header && out->version == kFormatVersion
        && QCryptographicHash::hash(out->head + out->varsDigest, QCryptographicHash::Sha256) != out->wholeDigest)
        return damaged(kBadChecksum);
    if (check == Check::Whole) {
        const qint64 varsEnd = file.varsOffset + info.varsLength;
        QByteArray varsSum, wholeSum;
        FileResult r;
        if (out->version == kFlatDigests) {
            QCryptographicHash vars(QCryptographicHash::Sha256), whole(QCryptographicHash::Sha256);
            whole.addData(out->head);
            r = walk(
                file.fd, file.varsOffset, varsEnd, file.path,
                [&](qint64, const QByteArray &bytes) {
                    vars.addData(bytes);
                    whole.addData(bytes);
                    return FileResult::success();
                },
                [&](qint64, qint64 count) {
                    addZeros(vars, count);
                    addZeros(whole, count);
                    return FileResult::success();
                });
            whole.addData(out->varsDigest);
            varsSum = vars.result();
            wholeSum = whole.result();
        } else {
            PieceDigest vars;
            r = walk(
                file.fd, file.varsOffset, varsEnd, file.path,
                [&](qint64, const QByteArray &bytes) {
                    vars.addData(bytes);
                    return FileResult::success();
                },
                [&](qint64, qint64 count) {
                    vars.addZeros(count);
                    return FileResult::success();
                });
            varsSum = vars.result();
            wholeSum = QCryptographicHash::hash(out->head + out->varsDigest, QCryptographicHash::Sha256);
        }
        if (!r)
            return r;
        if (varsSum != out->varsDigest || wholeSum != out->wholeDigest)
            return damaged(kBadChecksum);
    }

    std::copy(values.cbegin(), values.cend(), info.values.begin());
    info.id = file.info.id;
    info.time = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    file.info = info;
    return FileResult::success();
}

// A backup file being written: a temporary file until it is put in place.
class Writer
{
public:
    explicit Writer(const Folder &folder) : m_folder(folder) {}

    // `id`: the id the backup is to have, named in messages.
    FileResult create(qint64 id)
    {
        m_shown = display(m_folder.pathOf(backupName(id)));
        return m_file.create(m_folder.fd, kTempNaming.prefix, m_shown);
    }

    FileResult writeAt(qint64 offset, QByteArrayView bytes)
    {
        return m_file.write(bytes.data(), bytes.size(), offset);
    }

    // Flushes the file and gives it the name of backup `*id`, or of the next
    // id free, never replacing a file there; `*id` becomes the one it took.
    FileResult commit(qint64 *id)
    {
        if (FileResult r = m_file.flush(); !r)
            return r;
        for (int attempt = 0; attempt < kNameAttempts; ++attempt, ++*id) {
            if (*id > kMaxId)
                break;
            const QByteArray name = backupName(*id);
            m_shown = display(m_folder.pathOf(name));
            const FileResult r = m_file.placeAs(name, m_shown);
            if (r) {
                m_file.close();
                return m_file.flushFolder(m_shown);
            }
            if (r.sysError != EEXIST)
                return r;
        }
        return FileResult::failure(FileCause::DirectoryFull, m_shown);
    }

private:
    const Folder &m_folder;
    TempFile m_file;
    QString m_shown;
};

// A file of the saved game held open by the caller, read without a lock of
// its own: the document holds the tree file's lock, and a backup only reads.
struct Source {
    int fd = -1;
    qint64 length = 0;
    FileResult take(const SharedFile &file)
    {
        fd = file.handle();
        struct stat st;
        if (sysio::fstat(fd, &st) != 0)
            return FileResult::fromErrno(errno, file.path());
        if (!S_ISREG(st.st_mode))
            return {FileCause::AccessDenied, EINVAL, file.path()};
        length = st.st_size;
        return FileResult::success();
    }
};

// The variables file's checksum as a backup in the current format keeps it,
// read from the saved game; with `out`, the bytes are written to it too,
// from `outAt` on, its holes left as holes.
FileResult sumVars(const Source &vars, const QString &path, PieceDigest *digest, Writer *out = nullptr,
                   qint64 outAt = 0)
{
    return walk(
        vars.fd, 0, vars.length, path,
        [&](qint64 at, const QByteArray &bytes) {
            digest->addData(bytes);
            return out ? out->writeAt(outAt + at, bytes) : FileResult::success();
        },
        [&](qint64, qint64 count) {
            digest->addZeros(count);
            return FileResult::success();
        });
}

// Keeps the newest `keep` backups of `folder` that pass the checks of form
// and removes the older ones; nothing else there is counted or removed.
// Whether the backup `id` of `folder` is in form (Check::Form), `*st` what
// the system says of it. A backup found in form once in this run, and
// unchanged since (the same file, length and time), is not read again: each
// first save of a load prunes, and the kept ones are the same each time.
bool isInForm(const Folder &folder, qint64 id, struct stat *st)
{
    static QHash<QByteArray, FileIdentity> inForm;
    const QByteArray name = backupName(id);
    const QByteArray key = folder.pathOf(name);
    if (sysio::fstatat(folder.fd, name.constData(), st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st->st_mode)) {
        const auto known = inForm.constFind(key);
        if (known != inForm.cend() && *known == identityOf(*st))
            return true;
    }
    Opened backup;
    if (!openBackup(folder, id, Check::Form, &backup)) {
        inForm.remove(key);
        return false;
    }
    *st = backup.st;
    inForm.insert(key, identityOf(backup.st));
    return true;
}

FileResult pruneFolder(const Folder &folder, int keep)
{
    Listing listing;
    if (FileResult r = scan(folder, &listing); !r)
        return r;
    FileResult result;
    int kept = 0;
    keep = std::max(keep, 0);
    for (auto id = listing.ids.crbegin(); id != listing.ids.crend(); ++id) {
        struct stat st;
        if (!isInForm(folder, *id, &st) || kept++ < keep)
            continue;
        // An old backup that comes back after a crash does no harm, so the
        // folder is not flushed for a removal.
        if (const FileResult r = removeIfSame(folder, backupName(*id), st); !r && result)
            result = r;
    }
    return result;
}

// The store's root and the saved game's folder `name` in it, both checked;
// `*missing` (optional) is set when either is not there and was not to be made.
FileResult openStoreFolder(const QByteArray &root, const QByteArray &name, bool create, Folder *rootOut, Folder *out,
                           bool *missing = nullptr)
{
    if (FileResult r = openFolder(AT_FDCWD, root, root, create, rootOut, missing); !r || (missing && *missing))
        return r;
    return openFolder(rootOut->fd, name, rootOut->pathOf(name), create, out, missing);
}

} // namespace

BackupFile::~BackupFile()
{
    if (fd >= 0)
        sysio::close(fd);
}

FileResult BackupFile::readVars(qint64 offset, void *buf, qint64 count) const
{
    if (offset < 0 || count < 0 || offset + count > info.varsLength)
        return FileResult::failure(FileCause::EndOfFile, path);
    return readExactly(fd, buf, count, varsOffset + offset, path);
}

bool isBackupId(const QString &text)
{
    // A character outside Latin-1 becomes '?', which no id holds.
    return savegame::backupIdFromDigits(text.toLatin1()) != 0;
}

Store::Store(const QByteArray &root)
    : m_root(root)
{
}

QByteArray Store::defaultRoot()
{
    return savegame::stateFolder() + "/backups";
}

QByteArray Store::keyOf(const FileInFolder &vars)
{
    const QByteArray folder = vars.folder.realPath();
    return (folder.endsWith('/') ? folder : folder + '/') + vars.name;
}

QByteArray Store::folderFor(const QString &varsPath) const
{
    return m_root + '/' + savegame::backupFolderName(paths::resolvedBytes(varsPath));
}

FileResult Store::make(const QString &varsPath, const QString &treePath, int keep, bool *made)
{
    if (made)
        *made = false;
    SharedFile vars, tree;
    if (FileResult r = vars.open(varsPath, SharedFile::ReadShared); !r)
        return r;
    if (!treePath.isEmpty()) {
        if (FileResult r = tree.open(treePath, SharedFile::ReadShared, SharedFile::NoFollow); !r)
            return r;
    }
    return make(vars, treePath.isEmpty() ? nullptr : &tree, keep, made);
}

FileResult Store::make(const SharedFile &varsFile, const SharedFile *treeFile, int keep, bool *made)
{
    if (made)
        *made = false;
    Info info;
    info.varsPath = keyOf(varsFile.at());
    const QString varsPath = varsFile.path();

    Source vars;
    if (FileResult r = vars.take(varsFile); !r)
        return r;
    info.varsLength = vars.length;
    QByteArray chunk(std::min(kChunk, vars.length), Qt::Uninitialized);
    if (FileResult r = readExactly(vars.fd, chunk.data(), chunk.size(), 0, varsPath); !r)
        return r;
    // The name and values as the form shows them: the name ends at its NUL
    // or the end of the 65,535 bytes the editor loads.
    const qsizetype loaded = std::min<qsizetype>(chunk.size(), savegame::kVarsBufferSize);
    const qsizetype nul = chunk.indexOf('\0');
    info.name = chunk.left(nul >= 0 && nul < loaded ? nul : loaded);
    info.values = savegame::valuesIn(QByteArrayView(chunk).first(loaded));

    QByteArray treeHead;
    if (treeFile) {
        Source tree;
        if (FileResult r = tree.take(*treeFile); !r)
            return r;
        info.treePath = keyOf(treeFile->at());
        info.treeLength = tree.length;
        treeHead.resize(std::min<qint64>(savegame::kTreeBlockSize, tree.length));
        if (FileResult r = readExactly(tree.fd, treeHead.data(), treeHead.size(), 0, treeFile->path()); !r)
            return r;
    }

    Folder root, folder;
    if (FileResult r = openStoreFolder(m_root, savegame::backupFolderName(info.varsPath), true, &root, &folder); !r)
        return r;
    Listing listing;
    if (FileResult r = scan(folder, &listing); !r)
        return r;
    TempFile::removeStale(folder.fd, listing.temps, {kTempNaming});

    // Only the newest backup in form, of the same length and tree bytes, can
    // be the same; then the variables bytes decide, read once more to
    // compare, and the backup must hold what its checksums say.
    for (auto id = listing.ids.crbegin(); id != listing.ids.crend(); ++id) {
        Opened last;
        if (!openBackup(folder, *id, Check::Form, &last))
            continue;
        if (last.version == kFormatVersion && last.file.info.varsLength == info.varsLength
            && last.file.info.hasTree() == info.hasTree() && last.file.treeHead == treeHead) {
            PieceDigest digest;
            if (FileResult r = sumVars(vars, varsPath, &digest); !r)
                return r;
            Opened checked;
            if (digest.result() == last.varsDigest && openBackup(folder, *id, Check::Whole, &checked)) {
                pruneFolder(folder, keep);
                return FileResult::success();
            }
        }
        break;
    }

    const qint64 newest = listing.ids.isEmpty() ? 0 : listing.ids.last();
    if (newest >= kMaxId) {
        const QString highest = display(folder.pathOf(backupName(newest)));
        return FileResult::withText(FileCause::DirectoryFull, highest, tr(kNoIdsLeft).arg(highest));
    }
    qint64 id = newest + 1;
    Writer out(folder);
    if (FileResult r = out.create(id); !r)
        return r;
    const QByteArray head = encodeHead(info, treeHead, QDateTime::currentMSecsSinceEpoch());
    PieceDigest digest;
    FileResult r = out.writeAt(0, head);
    if (r)
        r = sumVars(vars, varsPath, &digest, &out, head.size());
    if (r) {
        // Written after the variables bytes, which may end in a hole.
        const QByteArray varsDigest = digest.result();
        r = out.writeAt(head.size() + vars.length,
                        varsDigest + QCryptographicHash::hash(head + varsDigest, QCryptographicHash::Sha256));
    }
    if (r)
        r = out.commit(&id);
    if (!r)
        return r;
    if (made)
        *made = true;
    pruneFolder(folder, keep);
    return FileResult::success();
}

namespace {

// Lists the backups of `folder`, newest first, each checked as far as `check` says.
FileResult listFolder(const Folder &folder, Check check, QList<Info> *out)
{
    Listing listing;
    if (FileResult r = scan(folder, &listing); !r)
        return r;
    out->reserve(listing.ids.size());
    for (auto id = listing.ids.crbegin(); id != listing.ids.crend(); ++id) {
        Opened backup;
        const FileResult r = openBackup(folder, *id, check, &backup);
        if (!r && r.cause == FileCause::FileNotFound)
            continue;  // removed since the folder was read
        if (!r && !backup.file.info.isDamaged())
            backup.file.info.damage = tr(kUnreadable);
        backup.file.info.checkedWhole = check == Check::Whole || backup.file.info.isDamaged();
        out->append(backup.file.info);
    }
    return FileResult::success();
}

// The backups of `varsPath` in `root`, each checked as far as `check` says.
FileResult listChecked(const QByteArray &root, const QString &varsPath, Check check, QList<Info> *out)
{
    out->clear();
    Folder rootFolder, folder;
    bool missing = false;
    if (FileResult r = openStoreFolder(root, savegame::backupFolderName(paths::resolvedBytes(varsPath)), false,
                                       &rootFolder, &folder, &missing);
        !r || missing)
        return r;
    return listFolder(folder, check, out);
}

} // namespace

FileResult Store::list(const QString &varsPath, QList<Info> *out) const
{
    return listChecked(m_root, varsPath, Check::Whole, out);
}

FileResult Store::listHeaders(const QString &varsPath, QList<Info> *out) const
{
    return listChecked(m_root, varsPath, Check::Header, out);
}

FileResult Store::checkWhole(const QString &varsPath, const QStringList &ids, const std::function<bool()> &stop,
                             const std::function<void(const QString &, const QString &)> &found) const
{
    Folder root, folder;
    bool missing = false;
    if (FileResult r = openStoreFolder(m_root, savegame::backupFolderName(paths::resolvedBytes(varsPath)), false, &root, &folder, &missing);
        !r)
        return r;
    for (const QString &id : ids) {
        if (stop && stop())
            break;
        const qint64 number = missing ? 0 : savegame::backupIdFromDigits(QFile::encodeName(id));
        if (number == 0) {
            found(id, tr(kGone));
            continue;
        }
        Opened backup;
        const FileResult r = openBackup(folder, number, Check::Whole, &backup);
        if (r)
            found(id, QString());
        else if (r.cause == FileCause::FileNotFound)
            found(id, tr(kGone));
        else
            found(id, backup.file.info.isDamaged() ? backup.file.info.damage : tr(kUnreadable));
    }
    return FileResult::success();
}

FileResult Store::open(const QString &varsPath, const QString &id, BackupFile *out) const
{
    return openKeyed(paths::resolvedBytes(varsPath), id, out);
}

FileResult Store::open(const FileInFolder &vars, const QString &id, BackupFile *out) const
{
    return openKeyed(keyOf(vars), id, out);
}

FileResult Store::openKeyed(const QByteArray &key, const QString &id, BackupFile *out) const
{
    const QByteArray name = savegame::backupFolderName(key);
    Folder root, folder;
    bool missing = false;
    if (FileResult r = openStoreFolder(m_root, name, false, &root, &folder, &missing); !r)
        return r;
    const QByteArray folderPath = m_root + '/' + name;
    const auto handOver = [out](Opened &opened) {
        out->info = opened.file.info;
        out->treeHead = opened.file.treeHead;
        out->path = opened.file.path;
        out->varsOffset = opened.file.varsOffset;
        std::swap(out->fd, opened.file.fd);
        return FileResult::success();
    };
    if (!id.isEmpty()) {
        const qint64 number = missing ? 0 : savegame::backupIdFromDigits(QFile::encodeName(id));
        if (number == 0)
            return FileResult::failure(FileCause::FileNotFound, display(folderPath + '/' + QFile::encodeName(id) + savegame::kBackupSuffix));
        Opened opened;
        const FileResult r = openBackup(folder, number, Check::Whole, &opened);
        if (r)
            return handOver(opened);
        out->info = opened.file.info;
        out->path = opened.file.path;
        return r;
    }

    Listing listing;
    if (!missing) {
        if (FileResult r = scan(folder, &listing); !r)
            return r;
    }
    // The newest sound backup; when there is none, why the newest is not.
    FileResult newest = FileResult::failure(FileCause::FileNotFound, display(folderPath));
    for (auto at = listing.ids.crbegin(); at != listing.ids.crend(); ++at) {
        Opened opened;
        const FileResult r = openBackup(folder, *at, Check::Whole, &opened);
        if (r)
            return handOver(opened);
        if (at == listing.ids.crbegin())
            newest = r;
    }
    return newest;
}

FileResult Store::read(const QString &varsPath, const QString &id, Backup *out) const
{
    BackupFile file;
    if (FileResult r = open(varsPath, id, &file); !r)
        return r;
    static_cast<Info &>(*out) = file.info;
    out->treeHead = file.treeHead;
    // The length was held against the file's when it was opened.
    out->vars.resize(file.info.varsLength);
    return file.readVars(0, out->vars.data(), out->vars.size());
}

FileResult Store::prune(const QString &varsPath, int keep) const
{
    return pruneKeyed(paths::resolvedBytes(varsPath), keep);
}

FileResult Store::prune(const FileInFolder &vars, int keep) const
{
    return pruneKeyed(keyOf(vars), keep);
}

FileResult Store::pruneKeyed(const QByteArray &key, int keep) const
{
    Folder root, folder;
    bool missing = false;
    if (FileResult r = openStoreFolder(m_root, savegame::backupFolderName(key), false, &root, &folder, &missing);
        !r || missing)
        return r;
    return pruneFolder(folder, keep);
}

} // namespace backups
