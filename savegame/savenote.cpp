#include "savenote.h"

#include "filenames.h"
#include "savedgamerecord.h"
#include "savesynchronizer.h"
#include "statefolder.h"

#include "framework/sharedfile.h"
#include "framework/sysio.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace savegame {
namespace {

// The notes of the saved game `key` in `folder`, held open and locked.
struct HeldNotes {
    struct Note {
        int fd = -1;
        QByteArray name;
        QByteArray tag;
        FileIdentity identity;
    };
    QList<Note> notes;

    ~HeldNotes()
    {
        for (const Note &note : notes)
            sysio::close(note.fd);
    }
    // Removes every note still at its name.
    void removeAll(const HeldFolder &folder) const
    {
        for (const Note &note : notes) {
            if (folder.stillLeadsTo(note.name, note.identity))
                sysio::unlinkat(folder.handle(), note.name.constData());
        }
    }
};

// False when a running save holds one of them.
bool holdNotes(const HeldFolder &folder, const QByteArray &key, HeldNotes *out)
{
    for (const QByteArray &name : folder.entryNames()) {
        const QByteArray tag = noteTagInName(name, key);
        if (tag.isEmpty())
            continue;
        int fd = -1;
        struct stat st;
        // Anything but a regular file by a note's name is not a note of
        // this program's, and is left alone.
        if (!folder.openFile(name, O_RDWR, folder.shownPath(name), &fd, &st))
            continue;
        if (sysio::lockWhole(fd, F_WRLCK) != 0) {
            sysio::close(fd);
            if (errno == EAGAIN || errno == EACCES)
                return false;
            continue;
        }
        // Removed by another open's recovery while this one waited.
        if (!folder.stillLeadsTo(name, identityOf(st))) {
            sysio::close(fd);
            continue;
        }
        out->notes.append({fd, name, tag, identityOf(st)});
    }
    return true;
}

// Writes the tree block's copies from the values of the variables file that
// the notes name. `*wrote` tells whether anything was written.
FileResult finish(const FileInFolder &vars, const HeldNotes &held, bool *wrote)
{
    *wrote = false;
    const FileInFolder treeAt = treeFileBeside(vars);
    SharedFile tree;
    FileResult r = tree.open(treeAt, SharedFile::ReadWriteExclusive);
    if (!r)
        return r.sysError == ENOENT ? FileResult::success() : r;  // no tree file: nothing to finish
    SharedFile varsFile;
    if (!(r = varsFile.open(vars, SharedFile::ReadDenyWrite)))
        return r.sysError == ENOENT ? FileResult::success() : r;
    qint64 length = 0;
    QByteArray head(kVarsBufferSize, Qt::Uninitialized);
    qint64 got = 0;
    if (!(r = varsFile.length(&length)) || !(r = varsFile.read(head.data(), head.size(), &got)))
        return r;
    head.truncate(got);
    const QByteArray tag = noteTagOf(digestOf(head, length));
    const bool named = std::any_of(held.notes.cbegin(), held.notes.cend(),
                                   [&](const HeldNotes::Note &note) { return note.tag == tag; });
    // Another variables file than the save wrote (the old one, or another
    // program's) is no record to finish from; nor is one too short to hold
    // every value.
    if (!named || head.size() < kMinVarsLength)
        return FileResult::success();

    QByteArray block(kTreeBlockSize, Qt::Uninitialized);
    if (!(r = tree.readAt(0, block.data(), block.size(), &got)))
        return r;
    block.truncate(got);
    QByteArray finished = block;
    for (const Attribute &attribute : kAttributes)
        setValueIn(nullptr, &finished, attribute, valueIn(head, attribute));
    if (finished == block)
        return FileResult::success();
    // The variables file's rename may not be on disk yet: it must be before
    // the tree block that follows it is.
    if (!(r = vars.folder.sync(vars.shown)))
        return r;
    if (!(r = writeTreeBlock(tree, finished)))
        return r;
    *wrote = true;
    return r;
}

} // namespace

QByteArray noteTagOf(const VarsDigest &vars)
{
    QByteArray bytes = QByteArray::number(vars.length) + ':' + vars.sha256;
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
}

SaveNote::~SaveNote()
{
    keep();
}

void SaveNote::begin(const FileInFolder &vars, const VarsDigest &newVars)
{
    remove();
    // A note needs no flush, nor does the folder made for it.
    if (!reachJournalFolder(true, &m_folder, nullptr, NewFolders::NotFlushed))
        return;
    m_name = noteFileName(stateKeyOf(vars), noteTagOf(newVars));
    int fd = -1;
    if (!m_folder.openFile(m_name, O_RDWR | O_CREAT, m_folder.shownPath(m_name), &fd, nullptr, 0600))
        return;
    if (sysio::lockWhole(fd, F_WRLCK) != 0) {
        sysio::close(fd);
        return;
    }
    m_fd = fd;
}

void SaveNote::remove()
{
    if (m_fd < 0)
        return;
    // Unlinked while still locked, so that no open elsewhere takes it in
    // between; should the unlink fail, the next open finds both files new
    // and removes it then.
    sysio::unlinkat(m_folder.handle(), m_name.constData());
    keep();
}

void SaveNote::keep()
{
    if (m_fd >= 0) {
        sysio::close(m_fd);  // and with it the lock
        m_fd = -1;
    }
}

Recovery::Outcome finishFromNotes(const HeldFolder &folder, const FileInFolder &vars, FileResult *error)
{
    HeldNotes held;
    if (!holdNotes(folder, stateKeyOf(vars), &held))
        return Recovery::Pending;
    if (held.notes.isEmpty())
        return Recovery::NoJournal;
    bool wrote = false;
    if (const FileResult r = finish(vars, held, &wrote); !r) {
        *error = r;
        return Recovery::Failed;
    }
    held.removeAll(folder);
    return wrote ? Recovery::Finished : Recovery::Settled;
}

bool notesPending(const HeldFolder &folder, const FileInFolder &vars)
{
    const QByteArray key = stateKeyOf(vars);
    const QList<QByteArray> names = folder.entryNames();
    return std::any_of(names.cbegin(), names.cend(),
                       [&](const QByteArray &name) { return !noteTagInName(name, key).isEmpty(); });
}

} // namespace savegame
