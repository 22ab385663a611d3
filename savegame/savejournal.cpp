#include "savejournal.h"

#include "backupstore.h"
#include "failuretexts.h"
#include "filenames.h"
#include "savedgamerecord.h"
#include "savenote.h"
#include "savesynchronizer.h"
#include "statefolder.h"

#include "framework/fileio.h"
#include "framework/paths.h"
#include "framework/safereplace.h"
#include "framework/sysio.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace savegame {
namespace {

// A journal without a backup id (a save's) keeps the first form, which
// journals left by earlier versions have.
constexpr char kMagic[] = "KVJOURN1";
constexpr char kMagicWithBackup[] = "KVJOURN2";
constexpr qsizetype kMagicSize = sizeof kMagic - 1;
static_assert(sizeof kMagicWithBackup == sizeof kMagic);
constexpr qsizetype kMaxBackupIdSize = 20;
constexpr qsizetype kHashSize = 32;
// Far more than any journal this program writes: a larger file is not one.
constexpr qint64 kMaxJournalSize = 16 * 1024;

QByteArray sha256(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Fields are little-endian and follow each other without padding.
void putInt(QByteArray &out, qint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((quint64(value) >> (8 * i)) & 0xff));
}

class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}

    bool take(qsizetype count, QByteArray *out)
    {
        if (count < 0 || m_bytes.size() - m_pos < count)
            return false;
        *out = m_bytes.mid(m_pos, count);
        m_pos += count;
        return true;
    }
    bool takeInt(int bytes, qint64 *out)
    {
        QByteArray raw;
        if (!take(bytes, &raw))
            return false;
        quint64 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | quint8(raw[i]);
        *out = qint64(value);
        return true;
    }
    bool atEnd() const { return m_pos == m_bytes.size(); }

private:
    const QByteArray &m_bytes;
    qsizetype m_pos = 0;
};

void putDigest(QByteArray &out, const VarsDigest &d)
{
    putInt(out, d.length, 8);
    out.append(d.length < 0 ? QByteArray(kHashSize, '\0') : d.sha256);
}

bool takeDigest(Reader &in, VarsDigest *d)
{
    if (!in.takeInt(8, &d->length) || !in.take(kHashSize, &d->sha256) || d->length < -1)
        return false;
    if (d->length < 0)
        d->sha256.clear();
    return true;
}

// The journal of a restore of `vars` in the journal folder `folder`.
FileInFolder stateJournalOf(const HeldFolder &folder, const FileInFolder &vars)
{
    FileInFolder journal;
    journal.folder = folder;
    journal.name = stateJournalFileName(stateKeyOf(vars));
    journal.shown = folder.shownPath(journal.name);
    return journal;
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

QByteArray JournalEntry::encode() const
{
    QByteArray out(backupId.isEmpty() ? kMagic : kMagicWithBackup, kMagicSize);
    putDigest(out, oldVars);
    putDigest(out, newVars);
    const QByteArray name = QFile::encodeName(treeName);
    putInt(out, name.size(), 2);
    out.append(name);
    putInt(out, oldBlock.size(), 2);
    out.append(oldBlock);
    out.append(newBlock);
    if (!backupId.isEmpty()) {
        const QByteArray id = backupId.toLatin1();
        putInt(out, id.size(), 1);
        out.append(id);
    }
    out.append(sha256(out));
    return out;
}

bool JournalEntry::decode(const QByteArray &bytes, JournalEntry *out)
{
    if (bytes.size() < kMagicSize + kHashSize)
        return false;
    const bool withBackup = bytes.startsWith(QByteArray(kMagicWithBackup, kMagicSize));
    if (!withBackup && !bytes.startsWith(QByteArray(kMagic, kMagicSize)))
        return false;
    const QByteArray body = bytes.left(bytes.size() - kHashSize);
    if (sha256(body) != bytes.right(kHashSize))
        return false;
    Reader in(body);
    QByteArray magic, name, id;
    qint64 nameLength = 0, blockLength = 0, idLength = 0;
    JournalEntry e;
    if (!in.take(kMagicSize, &magic) || !takeDigest(in, &e.oldVars) || !takeDigest(in, &e.newVars)
        || e.newVars.length < 0 || !in.takeInt(2, &nameLength) || !in.take(nameLength, &name)
        || !in.takeInt(2, &blockLength) || blockLength > kTreeBlockSize || !in.take(blockLength, &e.oldBlock)
        || !in.take(blockLength, &e.newBlock))
        return false;
    if (withBackup) {
        if (!in.takeInt(1, &idLength) || idLength == 0 || idLength > kMaxBackupIdSize || !in.take(idLength, &id))
            return false;
        for (char c : id)
            if (c < '0' || c > '9')
                return false;
        e.backupId = QString::fromLatin1(id);
    }
    if (!in.atEnd())
        return false;
    e.treeName = QFile::decodeName(name);
    if (!isPlainName(e.treeName))
        return false;
    *out = e;
    return true;
}

VarsDigest digestOf(const QByteArray &head, qint64 length)
{
    return {length, sha256(QByteArrayView(head.constData(), qMin<qsizetype>(head.size(), kVarsBufferSize)))};
}

FileResult digestOf(SharedFile &file, VarsDigest *out)
{
    qint64 length = 0;
    FileResult r = file.length(&length);
    if (!r)
        return r;
    QByteArray head(qMin<qint64>(length, kVarsBufferSize), Qt::Uninitialized);
    qint64 got = 0;
    if (!(r = file.readAt(0, head.data(), head.size(), &got)))
        return r;
    head.truncate(got);
    *out = digestOf(head, length);
    return r;
}

SaveJournal::~SaveJournal()
{
    release();
}

void SaveJournal::release()
{
    if (m_fd >= 0) {
        sysio::close(m_fd);  // and with it the lock
        m_fd = -1;
    }
}

FileResult SaveJournal::begin(const FileInFolder &vars, const JournalEntry &entry)
{
    release();
    m_vars = vars;
    m_entry = entry;
    const QString &varsPath = vars.shown;
    HeldFolder folder;
    if (const FileResult r = reachJournalFolder(true, &folder); !r)
        return r;
    m_journal = stateJournalOf(folder, vars);

    for (int attempt = 0; attempt < 10 && m_fd < 0; ++attempt) {
        int fd = -1;
        struct stat held;
        // Something else by the journal's name is not ours to write.
        FileResult r = m_journal.folder.openFile(m_journal.name, O_RDWR | O_CREAT, varsPath, &fd, &held, 0600);
        if (!r)
            return r.sysError == 0 ? FileResult::fromErrno(EACCES, varsPath) : FileResult::fromErrno(r.sysError, varsPath);
        if (sysio::lockWhole(fd, F_WRLCK) != 0) {
            const int err = errno;
            sysio::close(fd);
            return FileResult::fromErrno(err, varsPath);
        }
        // A recovery in another process may have removed the file between
        // the open and the lock; a journal nobody can find protects nothing.
        if (m_journal.folder.stillLeadsTo(m_journal.name, identityOf(held))) {
            m_fd = fd;
            if (held.st_size > 0 && sysio::ftruncate(fd, 0) != 0) {
                const FileResult failed = FileResult::fromErrno(errno, varsPath);
                release();
                return failed;
            }
        } else {
            sysio::close(fd);
        }
    }
    if (m_fd < 0)
        return FileResult::failure(FileCause::SharingViolation, varsPath);

    const QByteArray bytes = entry.encode();
    FileResult r = writeAll(m_fd, bytes.constData(), bytes.size(), -1, varsPath);
    if (r && sysio::fsync(m_fd) != 0)
        r = FileResult::fromErrno(errno, varsPath);
    if (r)
        r = m_journal.folder.sync(varsPath);
    if (!r) {
        // Whatever part of it reached the disk would read as a torn journal;
        // removing it spares the next open even that.
        sysio::unlinkat(m_journal.folder.handle(), m_journal.name.constData());
        release();
    }
    return r;
}

void SaveJournal::remove()
{
    if (m_fd < 0)
        return;
    // Unlinked while still locked, so that no recovery elsewhere can take
    // it in between. Should the unlink fail, the next open finds both files
    // new and removes the journal then.
    sysio::unlinkat(m_journal.folder.handle(), m_journal.name.constData());
    release();
}

void SaveJournal::endFailedSave()
{
    if (m_fd < 0)
        return;
    bool putBack = false;
    SharedFile vars;
    VarsDigest now;
    FileResult r = vars.open(m_vars, SharedFile::ReadDenyWrite);
    if (r)
        r = digestOf(vars, &now);
    else if (r.sysError == ENOENT)
        r = FileResult::success();
    if (r && now == m_entry.oldVars) {
        // Read by its name, not through the handle the save holds: after a
        // failed replacement that name may stand for another file.
        SharedFile tree;
        if (tree.open(m_vars.beside(QFile::encodeName(m_entry.treeName)), SharedFile::ReadShared)) {
            QByteArray block(m_entry.oldBlock.size(), Qt::Uninitialized);
            qint64 got = 0;
            putBack = tree.readAt(0, block.data(), block.size(), &got) && got == block.size()
                      && block == m_entry.oldBlock;
        }
    }
    if (putBack)
        remove();
    else
        release();
}

QString Recovery::message() const
{
    switch (outcome) {
    case Finished:
        return QCoreApplication::translate("CKarvathEditDoc", "The last save of %1 was interrupted before it was complete.\n"
                                                       "It has now been completed: both files of the saved game hold the saved values.").arg(varsPath);
    case ChangedElsewhere:
        return QCoreApplication::translate("CKarvathEditDoc", "The last save of %1 was interrupted, and another program changed its files after that.\n"
                                                       "Nothing was written: the files are as that program left them.").arg(varsPath);
    case Refused:
        if (refusal == NotAFile)
            return QCoreApplication::translate("CKarvathEditDoc", "%1 should be the journal of an interrupted save of %2, but it is "
                                                                  "not a file: it is a link, a folder or something else.\n"
                                                                  "Nothing was changed. Delete %1 to open the saved game.")
                .arg(journalPath, varsPath);
        return QCoreApplication::translate("CKarvathEditDoc", "%1 is the journal of an interrupted save of %2, but it does "
                                                              "not match that saved game, so it was not used and nothing was changed.\n"
                                                              "Delete %1 to open the saved game.")
            .arg(journalPath, varsPath);
    case Failed:
        return fileFailureText(error, varsPath);
    case NoJournal:
    case Pending:
    case NeverBegan:
    case Settled:
        break;
    }
    return QString();
}

namespace {

// Whether `entry`'s new block differs from its old one only where a save
// writes: the attributes' copies, or, for a restore, bytes that the backup
// it names holds there.
bool changesOnlyWhatASaveWrites(const JournalEntry &entry, const FileInFolder &vars)
{
    QByteArray backupHead;
    if (!entry.backupId.isEmpty()) {
        backups::BackupFile backup;
        if (!backups::Store().open(vars, entry.backupId, &backup))
            return false;
        backupHead = backup.treeHead;
    }
    for (qsizetype i = 0; i < entry.newBlock.size(); ++i) {
        if (entry.newBlock[i] == entry.oldBlock[i] || isTreeCopy(i))
            continue;
        if (i >= backupHead.size() || entry.newBlock[i] != backupHead[i])
            return false;
    }
    return true;
}

// Settles an entry whose journal is held and checked: returns the outcome,
// or Failed with `error` set, in which case the journal must stay.
Recovery::Outcome settle(const JournalEntry &entry, const FileInFolder &varsAt, const FileInFolder &treeAt,
                         FileResult *error)
{
    SharedFile tree;
    FileResult r = tree.open(treeAt, SharedFile::ReadWriteExclusive);
    if (!r) {
        if (r.sysError == ENOENT)
            return Recovery::ChangedElsewhere;  // this program never removes a tree file
        *error = r;
        return Recovery::Failed;
    }
    QByteArray block(entry.oldBlock.size(), Qt::Uninitialized);
    qint64 got = 0;
    if (!(r = tree.readAt(0, block.data(), block.size(), &got))) {
        *error = r;
        return Recovery::Failed;
    }
    const bool treeOld = got == block.size() && block == entry.oldBlock;
    const bool treeNew = got == block.size() && block == entry.newBlock;

    SharedFile vars;
    VarsDigest now;
    r = vars.open(varsAt, SharedFile::ReadDenyWrite);
    if (r)
        r = digestOf(vars, &now);
    else if (r.sysError == ENOENT)
        r = FileResult::success();  // no file: what a save that creates one finds
    if (!r) {
        *error = r;
        return Recovery::Failed;
    }
    const bool varsOld = now == entry.oldVars;
    const bool varsNew = now == entry.newVars;

    // The save renames the variables file before it writes the tree block,
    // so a new tree block beside an old variables file means the variables
    // file was written again since, by someone else.
    if ((!treeOld && !treeNew) || (!varsOld && !varsNew) || (treeNew && !treeOld && !varsNew))
        return Recovery::ChangedElsewhere;

    Recovery::Outcome outcome = Recovery::Settled;
    if (treeOld && !treeNew && varsNew) {
        r = writeTreeBlock(tree, entry.newBlock);
        outcome = Recovery::Finished;
    } else if (varsNew) {
        // Both new, but the save may have died before its flushes.
        r = tree.sync();
    }
    // The variables file's rename, too, may not be on disk yet.
    if (r && varsNew)
        r = treeAt.folder.sync(treeAt.shown);
    if (!r) {
        *error = r;
        return Recovery::Failed;
    }
    return outcome;
}

} // namespace

Recovery recoverInterruptedSave(const QString &varsPath)
{
    FileInFolder vars;
    if (const FileResult r = FileInFolder::reach(varsPath, HeldFolder::FollowLastLink, &vars); !r) {
        Recovery result;
        result.varsPath = paths::fullPath(varsPath);
        result.journalPath = journalPathFor(varsPath);
        // A folder that is not there holds no journal either.
        if (r.sysError != ENOENT && r.sysError != ENOTDIR) {
            result.outcome = Recovery::Failed;
            result.error = r;
        }
        return result;
    }
    return recoverInterruptedSave(vars);
}

namespace {

// Deals with the journal at `journalAt` of the saved game `vars`, as
// recoverInterruptedSave() says; NoJournal when there is none.
void recoverJournal(const FileInFolder &journalAt, const FileInFolder &vars, Recovery *result)
{
    const QString &journalPath = journalAt.shown;
    const FileInFolder treeAt = treeFileBeside(vars);
    const auto refuse = [&](Recovery::Refusal why) {
        result->outcome = Recovery::Refused;
        result->refusal = why;
        result->journalPath = journalPath;
    };
    const auto fail = [&](const FileResult &error) {
        result->outcome = Recovery::Failed;
        result->error = error;
        result->journalPath = journalPath;
    };
    result->outcome = Recovery::NoJournal;
    // The careful open looks before it reads: a FIFO or a device by the
    // journal's name is refused without being opened for real.
    int fd = -1;
    struct stat held;
    if (FileResult r = journalAt.folder.openFile(journalAt.name, O_RDWR, journalPath, &fd, &held); !r) {
        if (r.sysError == ENOENT || r.sysError == ENOTDIR)
            return;  // none, or removed since by another process's recovery
        if (r.cause == FileCause::AccessDenied && r.sysError != EACCES && r.sysError != EPERM && r.sysError != EROFS)
            return refuse(Recovery::NotAFile);
        return fail(r);
    }
    result->journalPath = journalPath;
    SharedFile journal;
    journal.adopt(fd, journalAt);
    if (sysio::lockWhole(fd, F_WRLCK) != 0) {
        const int err = errno;
        if (err == EAGAIN || err == EACCES) {
            result->outcome = Recovery::Pending;
            return;
        }
        return fail(FileResult::fromErrno(err, journalPath));
    }
    // Removed by another process's recovery while this one waited to lock it.
    if (!journalAt.folder.stillLeadsTo(journalAt.name, identityOf(held)))
        return;

    JournalEntry entry;
    QByteArray bytes;
    bool whole = false;
    if (held.st_size <= kMaxJournalSize) {
        bytes.resize(held.st_size);
        qint64 got = 0;
        if (const FileResult r = journal.readAt(0, bytes.data(), bytes.size(), &got); !r)
            return fail(r);
        bytes.truncate(got);
        whole = JournalEntry::decode(bytes, &entry);
    }
    if (whole) {
        // Only the saved game's own tree file, and only what a save changes.
        if (QFile::encodeName(entry.treeName) != treeAt.name || !changesOnlyWhatASaveWrites(entry, vars))
            return refuse(Recovery::NotThisGame);
        result->outcome = settle(entry, vars, treeAt, &result->error);
    } else {
        result->outcome = Recovery::NeverBegan;
    }
    // Should the unlink fail, the next open goes through the same steps and
    // finds the files as this one left them.
    if (result->outcome != Recovery::Failed)
        sysio::unlinkat(journalAt.folder.handle(), journalAt.name.constData());
}

// Whether `outcome` says something was found that the user may hear of or
// that stops the open: what the first such place found is what is told.
bool tellsMore(Recovery::Outcome outcome)
{
    return outcome != Recovery::NoJournal && outcome != Recovery::NeverBegan && outcome != Recovery::Settled;
}

} // namespace

Recovery recoverInterruptedSave(const FileInFolder &vars)
{
    Recovery result;
    result.varsPath = vars.shown;
    const FileInFolder besideAt = journalBeside(vars);
    result.journalPath = besideAt.shown;
    // Leftovers of a crashed save go first, whatever the journal says, and
    // before the tree file is held: one of them may be a second name of it,
    // which the lock would then keep. Those of a running save keep their
    // own lock and stay.
    SafeReplace::removeLeftovers(vars.folder, pairFileNames(vars));

    // A journal beside the saved game, as earlier versions wrote while they
    // saved; then what this version keeps in the user's state folder: the
    // journal of a restore and the notes of saves of values. The first that
    // finds something to tell, or that stops the open, ends the search.
    recoverJournal(besideAt, vars, &result);
    if (tellsMore(result.outcome))
        return result;
    HeldFolder state;
    bool missing = false;
    // A journal folder that cannot be used holds nothing this program wrote:
    // a save never leaves a journal where it could not be trusted.
    if (!reachJournalFolder(false, &state, &missing) || missing)
        return result;
    Recovery fromState;
    fromState.varsPath = vars.shown;
    recoverJournal(stateJournalOf(state, vars), vars, &fromState);
    if (tellsMore(fromState.outcome))
        return fromState;
    FileResult error;
    const Recovery::Outcome notes = finishFromNotes(state, vars, &error);
    if (notes != Recovery::NoJournal) {
        result.outcome = notes;
        result.error = error;
    }
    return result;
}

bool interruptedSavePending(const QString &varsPath)
{
    FileInFolder vars;
    return FileInFolder::reach(varsPath, HeldFolder::FollowLastLink, &vars) && interruptedSavePending(vars);
}

bool interruptedSavePending(const FileInFolder &vars)
{
    const auto there = [](const FileInFolder &journal) {
        bool found = false;
        struct stat st;
        return journal.folder.status(journal.name, journal.shown, &found, &st) && found;
    };
    if (there(journalBeside(vars)))
        return true;
    HeldFolder state;
    bool missing = false;
    if (!reachJournalFolder(false, &state, &missing) || missing)
        return false;
    return there(stateJournalOf(state, vars)) || notesPending(state, vars);
}

} // namespace savegame
