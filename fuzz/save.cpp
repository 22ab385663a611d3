// Fuzz target: open, commit and save of arbitrary save-game files, in
// folders shaped as a stranger might shape them.
//
// Each input becomes a variables file and a tree file (any length from 0 to
// 200,000, any bytes) in a folder of our own, and the document opens the
// variables file, lets its view commit eight values and saves, as the
// program does. With the Extended option the input also shapes what lies
// around the two files: the journal of an interrupted save (none, one made
// by the journal's own encoder from the input, raw input bytes, or a
// symbolic link, a hard link, a FIFO or a folder by its name), the tree file
// as a link out of the folder, a hard link to a file outside, a FIFO or a
// folder, links out of the folder by other names, names that look like a
// save's leftovers, and a backup store seeded with a real backup and with
// files named like backups; and whether a backup is restored after the save
// or instead of it. Afterwards:
//   - no file outside the saved game's folder changed: the files there
//     (among them every link's target) hold their bytes, and the folder
//     above holds the entries it held; only the backup store may change;
//   - a journal that is not a regular file, or that asks for anything but
//     the attribute bytes (or a named backup's bytes) of the saved game's
//     own tree file, refuses the open with the message naming it, and stays;
//   - a journal that keeps those rules is settled as the journal's contract
//     says: the tree block written only when the tree file holds the old
//     block and the variables file the new digest, told with the
//     recovery's message; a torn journal goes without a word;
//   - a tree file that is a symbolic link refuses the open with the message
//     naming it;
//   - the open removes only leftover temporary files of the two files
//     (regular files ".NAME.kvsave-" and 8 of a-z0-9) and a journal it
//     settled; nothing else in the folder changes, and an open that fails
//     has said so;
//   - an open that succeeds says nothing beyond the recovery's message, and
//     so does its save, which succeeds unless the view refused the commit;
//   - after a save each file keeps its length, every byte outside the
//     places of the attributes is what it was, and each attribute's places
//     that lie in the files hold the one value the view committed (or their
//     old bytes when the view refused the commit); no journal or temporary
//     file is left, and every other entry of the folder is as it was;
//   - a restore either gives the variables file the backup's bytes and the
//     tree file's start the backup's tree bytes, silently, or fails with a
//     message and changes nothing; it fails exactly when the store cannot
//     read that backup, or the backup has tree bytes and there is no tree
//     file.
// Any breach aborts, which libFuzzer reports as a crash with the input saved.
//
// Input layout (missing bytes read as zero):
//   byte  0      options, see Option; the bits above Extended are ignored
//   bytes 1-8    the value committed to each attribute, in file order
//   bytes 9-11   the variables file's length, little-endian, modulo 200,001
//   bytes 12-14  the tree file's length, likewise
//   bytes 15-16  where the files' part of the rest splits, little-endian,
//                modulo its length + 1: the part before fills the variables
//                file, the part after the tree file, each repeated to the
//                file's length, every repetition after the first xor-ed with
//                a byte derived from its number (zeros when the part is
//                empty). So a short input can make a large file, and an
//                input as long as its files sets every byte.
// With Extended, 16 more header bytes (see Ext) follow, and the last bytes
// of the rest, as many as bytes 28-29 say, are the raw part (raw journal and
// backup bytes, a journal's old block); the files' part is what comes before.
//   byte 17      the journal: bits 0-2 its kind (JournalKind); the made
//                journal's fields: bit 3 the old block is the tree file's
//                first bytes (else the raw part's), bit 4 the old digest is
//                the variables file's (else that of the file with the
//                values committed), bit 5 likewise the new digest, bit 6 it
//                names a backup (byte 19), bit 7 its new block carries that
//                backup's tree bytes
//   byte 18      the tree file's name in the journal, an index into kTreeNames
//   byte 19      the backup it names, an index into kBackupIds
//   byte 20      the attributes whose tree bytes the new block changes, one
//                bit each, to the value committed to the next attribute
//   bytes 21-23  one more byte of the new block: its offset (little-endian,
//                modulo the block's length) and what it is xor-ed with
//   byte 24      the folder: bits 0-1 the tree file's kind (TreeKind); bit 2
//                a link "x" and bit 3 a link "notes" to files outside; bit 4
//                a folder "sub"; bit 5 the tree file (a file) is a second
//                name of a file outside, bit 6 it has a second name
//                "tree.lnk" in the folder; bit 7 the variables file is a
//                second name of a file outside
//   byte 25      names that look like leftovers, one bit each (kLeftovers)
//   byte 26      backups, see BackupOption
//   byte 27      bits 0-1: backups kept, less one; bits 2-5: the id
//                restored, an index into kBackupIds
//   bytes 28-29  the raw part's length, little-endian
//   bytes 30-32  one byte changed in the copied backup: its offset
//                (little-endian, modulo the copy's length) and its xor
//
// The folders are made under $KARVATH_FUZZ_DIR, else /dev/shm, else the
// temporary folder: one for the run, holding the saved game's folder (a new
// one for each input that plants leftovers, as the sweep looks at a folder
// once per run), the files outside it, and the backup store
// ($XDG_STATE_HOME); all is emptied after every input and removed at exit.

#include "savegame/savedgamerecord.h"
#include "savegame/backupstore.h"
#include "framework/paths.h"
#include "savegame/failuretexts.h"
#include "savegame/filenames.h"
#include "savegame/karvatheditdoc.h"
#include "savegame/savejournal.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using savegame::JournalEntry;
using savegame::Recovery;

enum Option : uint8_t {
    RefuseCommit = 1,  // the view refuses the commit (a field failed validation)
    NoTreeFile = 2,
    CapitalTreeName = 4,  // the tree file is named "SAVETREE.DAT"
    SaveTwice = 8,        // a second commit and save, with the values moved one attribute on
    Extended = 16,        // the extension header follows
};

// Offsets of the extension header's bytes.
enum Ext : size_t {
    JournalByte = 17,
    JournalTreeName = 18,
    JournalBackupId = 19,
    JournalAttributes = 20,
    JournalStrayOffset = 21,
    JournalStrayXor = 23,
    FolderByte = 24,
    LeftoversByte = 25,
    BackupsByte = 26,
    KeptAndRestoreId = 27,
    RawLength = 28,
    CopyFlipOffset = 30,
    CopyFlipXor = 32,
};

enum JournalKind : uint8_t {
    NoJournal,
    MadeJournal,       // JournalEntry::encode() of fields from the input
    RawJournal,        // the raw part
    LinkOutJournal,    // a symbolic link to a file outside holding the made journal
    FifoJournal,
    FolderJournal,
    LinkToTreeJournal, // a symbolic link to the tree file's name, in the folder
    HardLinkJournal,   // the made journal, a second name of a file outside
};

enum JournalField : uint8_t {
    OldBlockFromTree = 8,
    OldDigestReal = 16,
    NewDigestReal = 32,
    NamesBackup = 64,
    CarriesBackupBytes = 128,
};

enum TreeKind : uint8_t { RegularTree, LinkOutTree, FifoTree, FolderTree };

enum FolderOption : uint8_t {
    LinkX = 4,
    LinkNotes = 8,
    SubFolder = 16,
    TreeSharedOutside = 32,
    TreeSecondName = 64,
    VarsSharedOutside = 128,
};

enum BackupOption : uint8_t {
    KeepBackups = 1,      // the document backs up before it saves
    RealBackup = 2,       // the store holds a backup of the files with other values
    CopyAsHugeId = 4,     // ... and a copy of it with the largest id a name can have
    FlipCopy = 8,         // ... with one byte changed
    RawBackup = 16,       // the raw part, named like a backup
    OddBackups = 32,      // a link to a file outside and a FIFO, named like backups
    RestoreAfter = 64,
    RestoreInstead = 128, // a restore, and no save
};

constexpr qsizetype kMaxFileLength = 200000;
constexpr size_t kHeaderSize = 17;
constexpr size_t kExtendedHeaderSize = 33;

// Names a journal may give the tree file: its own in both cases, other
// files and folders of the folder, and names no journal may hold.
const char *const kTreeNames[] = {
    "savetree.dat", "SAVETREE.DAT", "SaveTree.dat", "x", "savevars.dat", "sub", "notes", "tree.lnk",
    ".savevars.dat.kvjournal", "..", ".", "", "savetree.dat/", "../outside/tree", "savetree.dat ", "savetree.da",
};
// Backup ids: those the seeding makes (1 to 4 and the largest name), and
// ids no backup has or can have.
const char *const kBackupIds[] = {
    "", "1", "2", "3", "4", "999999999999999999", "1000000000000000000", "0",
    "01", "-1", "18446744073709551617", "x", "1 ", "+1", "5", "9223372036854775807",
};
constexpr const char *kHugeId = "999999999999999999";

// Names that look like the leftovers of a save: bit i of byte 25 makes
// kLeftovers[i]. "%t" stands for the tree file's name. Only regular files
// under the two files' names with 8 of a-z0-9 are a save's.
struct Leftover {
    const char *name;
    char kind;  // 'f' file, 'l' link to a file outside, 'p' FIFO, 'd' folder
};
constexpr Leftover kLeftovers[] = {
    {".savevars.dat.kvsave-abcd1234", 'f'},
    {".%t.kvsave-0000zzzz", 'f'},
    {".savevars.dat.kvsave-linkout1", 'l'},
    {".notes.kvsave-mine0000", 'l'},
    {".savevars.dat.kvsave-ABCD1234", 'f'},
    {".savevars.dat.kvsave-abc", 'f'},
    {".savevars.dat.kvsave-fifo0000", 'p'},
    {".%t.kvsave-dir00000", 'd'},
};

// Fixed bytes of the files outside that links point to.
const QByteArray kBashrc = QByteArrayLiteral("# ~/.bashrc: executed by bash(1) for non-login shells.\n"
                                             "case $- in\n    *i*) ;;\n      *) return;;\nesac\n");
const QByteArray kNotes = QByteArrayLiteral("notes of the user, not of any saved game\n");

using Values = std::array<uint8_t, savegame::kAttributeCount>;

QString root;       // the run's folder
QString outside;    // files outside the saved game's folder
QString stateHome;  // $XDG_STATE_HOME
quint64 serial = 0;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

void removeRoot()
{
    if (!root.isEmpty())
        QDir(root).removeRecursively();
}

// Makes `path` and the folders above it that are missing, private to the
// user, as the backup store makes its own (a store open to others may be
// refused).
bool makeFolders(const QString &path)
{
    const QByteArray p = QFile::encodeName(path);
    for (qsizetype slash = p.indexOf('/', 1);; slash = p.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? p : p.left(slash);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            return true;
    }
}

void emptyFolder(const QString &path)
{
    QDir dir(path);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QFileInfo info(dir.filePath(name));
        if (info.isDir() && !info.isSymLink())
            QDir(info.filePath()).removeRecursively();
        else
            dir.remove(name);
    }
}

// One entry of a folder as it is on disk, links not followed and nothing
// opened that is not a regular file (a FIFO would block a read).
struct Entry {
    char kind = '?';   // 'f' file, 'l' link, 'p' FIFO, 'd' folder, '?' other
    QByteArray bytes;  // a file's bytes, a link's target, a folder's names

    bool operator==(const Entry &) const = default;
};
using Snapshot = std::map<QByteArray, Entry>;

QByteArray readWhole(const QByteArray &path)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        bytes.resize(st.st_size);
        qsizetype got = 0;
        for (ssize_t n; got < bytes.size() && (n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got))) > 0;)
            got += n;
        bytes.truncate(got);
    }
    ::close(fd);
    return bytes;
}

QByteArray names(const QByteArray &path)
{
    QByteArrayList list;
    if (DIR *dir = ::opendir(path.constData())) {
        while (const dirent *e = ::readdir(dir))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                list.append(e->d_name);
        ::closedir(dir);
    }
    std::sort(list.begin(), list.end());
    return list.join('/');
}

// The entries of the folder `path`; with `deep` a folder's entry holds its
// names, else only its kind.
Snapshot snapshot(const QString &path, bool deep = true)
{
    Snapshot out;
    const QByteArray folder = native(path);
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return out;
    while (const dirent *e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        const QByteArray at = folder + '/' + e->d_name;
        struct stat st;
        Entry entry;
        if (::lstat(at.constData(), &st) == 0) {
            if (S_ISREG(st.st_mode)) {
                entry.kind = 'f';
                entry.bytes = readWhole(at);
            } else if (S_ISLNK(st.st_mode)) {
                entry.kind = 'l';
                char target[4096];
                const ssize_t n = ::readlink(at.constData(), target, sizeof target);
                entry.bytes = QByteArray(target, n > 0 ? n : 0);
            } else if (S_ISFIFO(st.st_mode)) {
                entry.kind = 'p';
            } else if (S_ISDIR(st.st_mode)) {
                entry.kind = 'd';
                if (deep)
                    entry.bytes = names(at);
            }
        }
        out[QByteArray(e->d_name)] = entry;
    }
    ::closedir(dir);
    return out;
}

struct Case {
    const uint8_t *header = nullptr;  // kExtendedHeaderSize bytes, zero-padded
    uint8_t options = 0;
    Values values{};
    QByteArray vars;
    QByteArray tree;
    QByteArray raw;
    QString folder;
    QString varsPath;
    QString treePath;

    bool extended() const { return options & Extended; }
    uint8_t ext(size_t at) const { return extended() ? header[at] : 0; }
    unsigned ext16(size_t at) const { return ext(at) | unsigned(ext(at + 1)) << 8; }
};

[[noreturn]] void fault(const Case &c, const char *what)
{
    std::fprintf(stderr, "fuzz_save: %s (options 0x%02x, variables file %lld bytes, tree file %lld bytes%s", what,
                 c.options, static_cast<long long>(c.vars.size()), static_cast<long long>(c.tree.size()),
                 (c.options & NoTreeFile) ? ", absent" : "");
    if (c.extended()) {
        std::fprintf(stderr, ", extension");
        for (size_t i = kHeaderSize; i < kExtendedHeaderSize; ++i)
            std::fprintf(stderr, " %02x", c.header[i]);
        std::fprintf(stderr, ", raw part %lld bytes", static_cast<long long>(c.raw.size()));
    }
    std::fprintf(stderr, ")\n");
    removeRoot();
    std::abort();
}

void expectBytes(const Case &c, const QByteArray &actual, const QByteArray &expected, const QByteArray &which)
{
    if (actual.size() != expected.size()) {
        std::fprintf(stderr, "fuzz_save: %s is %lld bytes, expected %lld\n", which.constData(),
                     static_cast<long long>(actual.size()), static_cast<long long>(expected.size()));
        fault(c, "a file changed its length");
    }
    if (actual == expected)
        return;
    qsizetype i = 0;
    while (actual[i] == expected[i])
        ++i;
    std::fprintf(stderr, "fuzz_save: %s holds 0x%02x at offset %lld, expected 0x%02x\n", which.constData(),
                 uint8_t(actual[i]), static_cast<long long>(i), uint8_t(expected[i]));
    fault(c, "a byte is wrong");
}

// Checks the folder `where` against what it must hold.
void expectFolder(const Case &c, const Snapshot &actual, const Snapshot &expected, const char *where, const char *what)
{
    for (const auto &[name, want] : expected) {
        const auto got = actual.find(name);
        if (got == actual.end()) {
            std::fprintf(stderr, "fuzz_save: %s: %s is gone\n", where, name.constData());
            fault(c, what);
        }
        if (got->second.kind != want.kind) {
            std::fprintf(stderr, "fuzz_save: %s: %s is of kind '%c', expected '%c'\n", where, name.constData(),
                         got->second.kind, want.kind);
            fault(c, what);
        }
        if (want.kind == 'f')
            expectBytes(c, got->second.bytes, want.bytes, QByteArray(where) + ": " + name);
        else if (got->second.bytes != want.bytes) {
            std::fprintf(stderr, "fuzz_save: %s: %s now holds or leads to \"%s\", not \"%s\"\n", where,
                         name.constData(), got->second.bytes.constData(), want.bytes.constData());
            fault(c, what);
        }
    }
    for (const auto &[name, entry] : actual) {
        if (!expected.count(name)) {
            std::fprintf(stderr, "fuzz_save: %s: %s is new (kind '%c')\n", where, name.constData(), entry.kind);
            fault(c, what);
        }
    }
}

// Repeats `part` to `length` bytes, each repetition after the first xor-ed
// with a byte of its own: bytes moved by a multiple of the part's length
// would go unseen in a plain repetition.
QByteArray fill(QByteArrayView part, qsizetype length)
{
    QByteArray bytes(length, '\0');
    if (part.isEmpty())
        return bytes;
    char *out = bytes.data();
    for (qsizetype at = 0, round = 0; at < length; at += part.size(), ++round) {
        const char mask = char((quint32(round) * 0x9E3779B1u) >> 24);
        const qsizetype n = std::min(part.size(), length - at);
        for (qsizetype i = 0; i < n; ++i)
            out[at + i] = char(part[i] ^ mask);
    }
    return bytes;
}

Case decode(const uint8_t *data, size_t size, const QString &folder)
{
    static uint8_t header[kExtendedHeaderSize];
    std::memset(header, 0, sizeof header);
    std::memcpy(header, data, std::min(size, sizeof header));
    Case c;
    c.header = header;
    c.options = header[0];
    const size_t headerSize = c.extended() ? kExtendedHeaderSize : kHeaderSize;
    QByteArrayView rest = size > headerSize ? QByteArrayView(data + headerSize, qsizetype(size - headerSize))
                                            : QByteArrayView();
    const auto u24 = [&](int at) { return header[at] | header[at + 1] << 8 | header[at + 2] << 16; };

    std::memcpy(c.values.data(), header + 1, c.values.size());
    if (c.extended()) {
        const qsizetype rawLength = std::min<qsizetype>(c.ext16(RawLength), rest.size());
        c.raw = rest.last(rawLength).toByteArray();
        rest = rest.first(rest.size() - rawLength);
    }
    const qsizetype varsLength = u24(9) % (kMaxFileLength + 1);
    const qsizetype treeLength = u24(12) % (kMaxFileLength + 1);
    const qsizetype split = (header[15] | header[16] << 8) % (rest.size() + 1);
    c.vars = fill(rest.first(split), varsLength);
    c.tree = fill(rest.sliced(split), treeLength);
    c.folder = folder;
    c.varsPath = QDir(folder).filePath(QStringLiteral("savevars.dat"));
    c.treePath = QDir(folder).filePath((c.options & CapitalTreeName) ? QStringLiteral("SAVETREE.DAT")
                                                                     : QStringLiteral("savetree.dat"));
    return c;
}

void write(const Case &c, const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        fault(c, "cannot write the input files");
}

void expectMade(const Case &c, const QString &path, int result)
{
    if (result != 0) {
        std::fprintf(stderr, "fuzz_save: %s: %s\n", native(path).constData(), std::strerror(errno));
        fault(c, "cannot shape the folder");
    }
}

void symlinkTo(const Case &c, const QByteArray &target, const QString &path)
{
    expectMade(c, path, ::symlink(target.constData(), native(path).constData()));
}

void fifo(const Case &c, const QString &path)
{
    expectMade(c, path, ::mkfifo(native(path).constData(), 0600));
}

void folderWithAFile(const Case &c, const QString &path)
{
    expectMade(c, path, ::mkdir(native(path).constData(), 0700));
    write(c, path + QStringLiteral("/inner"), kNotes);
}

void secondName(const Case &c, const QString &existing, const QString &path)
{
    expectMade(c, path, ::link(native(existing).constData(), native(path).constData()));
}

// The files as they must be after `values` were committed into the places
// that lie inside them.
void commitInto(QByteArray &vars, QByteArray &tree, const Values &values)
{
    for (int row = 0; row < savegame::kAttributeCount; ++row)
        savegame::setValueIn(&vars, &tree, savegame::kAttributes[size_t(row)], values[size_t(row)]);
}

// Seeds the backup store: a real backup of the files with other values and
// other first bytes (written in their places first; the caller writes the
// input's files over them), and files that only look like backups.
void seedBackups(const Case &c, bool treeIsAFile)
{
    const uint8_t b = c.ext(BackupsByte);
    if (!(b & (RealBackup | RawBackup | OddBackups)))
        return;
    backups::Store store;
    const QString folder = QFile::decodeName(store.folderFor(c.varsPath));
    if (b & RealBackup) {
        QByteArray vars = c.vars, tree = c.tree;
        Values other = c.values;
        std::reverse(other.begin(), other.end());
        for (uint8_t &v : other)
            v ^= 0x55;
        commitInto(vars, tree, other);
        // The game wrote more than the values since: the first bytes differ.
        for (QByteArray *bytes : {&vars, &tree})
            for (qsizetype i = 0; i < std::min<qsizetype>(4, bytes->size()); ++i)
                (*bytes)[i] = char((*bytes)[i] ^ 0xA5);
        write(c, c.varsPath, vars);
        if (treeIsAFile)
            write(c, c.treePath, tree);
        if (!store.make(c.varsPath, treeIsAFile ? c.treePath : QString(), backups::kDefaultKept))
            fault(c, "the store could not make the seeded backup");
        if (treeIsAFile)
            QFile::remove(c.treePath);
        QList<backups::Info> list;
        if (!store.list(c.varsPath, &list) || list.size() != 1)
            fault(c, "the store does not list the one backup it made");
        if (b & CopyAsHugeId) {
            QByteArray copy = readWhole(native(folder + u'/' + list.first().id + QLatin1String(savegame::kBackupSuffix)));
            if (copy.isEmpty())
                fault(c, "the seeded backup is not where the store names it");
            if (b & FlipCopy)
                copy[qsizetype(c.ext16(CopyFlipOffset) % unsigned(copy.size()))] ^= char(c.ext(CopyFlipXor));
            write(c, folder + u'/' + QLatin1String(kHugeId) + QLatin1String(savegame::kBackupSuffix), copy);
        }
    }
    if (!makeFolders(folder))
        fault(c, "cannot make the backup store's folder");
    if (b & RawBackup)
        write(c, folder + QStringLiteral("/2.kvbackup"), c.raw);
    if (b & OddBackups) {
        symlinkTo(c, native(outside + QStringLiteral("/bashrc")), folder + QStringLiteral("/3.kvbackup"));
        fifo(c, folder + QStringLiteral("/4.kvbackup"));
    }
}

// The journal made from the input's fields.
JournalEntry journalEntry(const Case &c)
{
    const uint8_t j = c.ext(JournalByte);
    JournalEntry e;
    e.treeName = QString::fromLatin1(kTreeNames[c.ext(JournalTreeName) % std::size(kTreeNames)]);
    e.oldBlock = ((j & OldBlockFromTree) ? c.tree : c.raw).left(savegame::kTreeBlockSize);
    e.newBlock = e.oldBlock;
    for (int row = 0; row < savegame::kAttributeCount; ++row) {
        if (!(c.ext(JournalAttributes) & (1 << row)))
            continue;
        savegame::setValueIn(nullptr, &e.newBlock, savegame::kAttributes[size_t(row)],
                             c.values[size_t(row + 1) % c.values.size()]);
    }
    if (!e.newBlock.isEmpty())
        e.newBlock[qsizetype(c.ext16(JournalStrayOffset) % unsigned(e.newBlock.size()))] ^= char(c.ext(JournalStrayXor));
    if (j & NamesBackup)
        e.backupId = QString::fromLatin1(kBackupIds[c.ext(JournalBackupId) % std::size(kBackupIds)]);
    if (j & CarriesBackupBytes) {
        backups::Backup backup;
        if (backups::Store().read(c.varsPath, e.backupId, &backup))
            for (qsizetype i = 0; i < std::min(e.newBlock.size(), backup.treeHead.size()); ++i)
                e.newBlock[i] = backup.treeHead[i];
    }
    QByteArray committed = c.vars, unused;
    commitInto(committed, unused, c.values);
    const savegame::VarsDigest real = savegame::digestOf(c.vars, c.vars.size());
    const savegame::VarsDigest other = savegame::digestOf(committed, committed.size());
    e.oldVars = (j & OldDigestReal) ? real : other;
    e.newVars = (j & NewDigestReal) ? real : other;
    return e;
}

// Builds the saved game's folder and what lies outside it as the input
// says. Returns the journal's bytes (empty when it has none).
QByteArray shapeFolder(const Case &c)
{
    const uint8_t f = c.ext(FolderByte);
    const TreeKind treeKind = TreeKind(f & 3);
    const bool hasTree = !(c.options & NoTreeFile);
    const bool treeIsAFile = hasTree && treeKind == RegularTree;
    const QString game = c.folder;

    write(c, outside + QStringLiteral("/bashrc"), kBashrc);
    write(c, outside + QStringLiteral("/notes"), kNotes);
    write(c, outside + QStringLiteral("/.notes.kvsave-mine"), kNotes);

    seedBackups(c, treeIsAFile);

    if (f & VarsSharedOutside) {
        write(c, outside + QStringLiteral("/vars"), c.vars);
        QFile::remove(c.varsPath);
        secondName(c, outside + QStringLiteral("/vars"), c.varsPath);
    } else {
        write(c, c.varsPath, c.vars);
    }
    if (hasTree) {
        switch (treeKind) {
        case RegularTree:
            if (f & TreeSharedOutside) {
                write(c, outside + QStringLiteral("/tree"), c.tree);
                secondName(c, outside + QStringLiteral("/tree"), c.treePath);
            } else {
                write(c, c.treePath, c.tree);
            }
            if (f & TreeSecondName)
                secondName(c, c.treePath, game + QStringLiteral("/tree.lnk"));
            break;
        case LinkOutTree:
            write(c, outside + QStringLiteral("/tree"), c.tree);
            symlinkTo(c, "../outside/tree", c.treePath);
            break;
        case FifoTree:
            fifo(c, c.treePath);
            break;
        case FolderTree:
            folderWithAFile(c, c.treePath);
            break;
        }
    }
    if (f & LinkX)
        symlinkTo(c, "../outside/bashrc", game + QStringLiteral("/x"));
    if (f & LinkNotes)
        symlinkTo(c, "../outside/notes", game + QStringLiteral("/notes"));
    if (f & SubFolder)
        folderWithAFile(c, game + QStringLiteral("/sub"));

    const QString treeName = QFileInfo(savegame::treeFilePathFor(c.varsPath)).fileName();
    for (size_t i = 0; i < std::size(kLeftovers); ++i) {
        if (!(c.ext(LeftoversByte) & (1 << i)))
            continue;
        const QString path = game + u'/' + QString::fromLatin1(kLeftovers[i].name).replace(QLatin1String("%t"), treeName);
        switch (kLeftovers[i].kind) {
        case 'f': write(c, path, kNotes); break;
        case 'l': symlinkTo(c, "../outside/.notes.kvsave-mine", path); break;
        case 'p': fifo(c, path); break;
        case 'd': folderWithAFile(c, path); break;
        }
    }

    const QString journal = savegame::journalPathFor(c.varsPath);
    QByteArray bytes;
    switch (JournalKind(c.ext(JournalByte) & 7)) {
    case NoJournal:
        break;
    case MadeJournal:
        bytes = journalEntry(c).encode();
        write(c, journal, bytes);
        break;
    case RawJournal:
        bytes = c.raw;
        write(c, journal, bytes);
        break;
    case LinkOutJournal:
        write(c, outside + QStringLiteral("/journal"), journalEntry(c).encode());
        symlinkTo(c, "../outside/journal", journal);
        break;
    case FifoJournal:
        fifo(c, journal);
        break;
    case FolderJournal:
        folderWithAFile(c, journal);
        break;
    case LinkToTreeJournal:
        symlinkTo(c, native(QFileInfo(c.treePath).fileName()), journal);
        break;
    case HardLinkJournal:
        bytes = journalEntry(c).encode();
        write(c, outside + QStringLiteral("/journal"), bytes);
        secondName(c, outside + QStringLiteral("/journal"), journal);
        break;
    }
    return bytes;
}

// What an open must do with the journal, from the journal's contract.
struct Expected {
    Recovery recovery;      // its outcome, and its message when it has one
    JournalEntry entry;
    QString journalName;
    QString treeName;       // the tree file an open takes
    bool journalStays = false;
};

Expected expectRecovery(const Case &c, const Snapshot &before, const QByteArray &journalBytes)
{
    Expected e;
    e.recovery.varsPath = c.varsPath;
    e.recovery.journalPath = savegame::journalPathFor(c.varsPath);
    e.journalName = QFileInfo(e.recovery.journalPath).fileName();
    e.treeName = QFileInfo(savegame::treeFilePathFor(c.varsPath)).fileName();
    Recovery &r = e.recovery;
    const auto journal = before.find(native(e.journalName));
    if (journal == before.end()) {
        r.outcome = Recovery::NoJournal;
        return e;
    }
    e.journalStays = true;
    if (journal->second.kind != 'f') {
        r.outcome = Recovery::Refused;
        r.refusal = Recovery::NotAFile;
        return e;
    }
    if (!JournalEntry::decode(journalBytes, &e.entry)) {
        r.outcome = Recovery::NeverBegan;
        e.journalStays = false;
        return e;
    }
    const JournalEntry &entry = e.entry;
    // Only the attributes' tree bytes may change, or the named backup's.
    bool keepsToASave = entry.treeName == e.treeName;
    QByteArray backupHead;
    if (!entry.backupId.isEmpty()) {
        backups::Backup backup;
        keepsToASave = keepsToASave && backups::Store().read(c.varsPath, entry.backupId, &backup);
        backupHead = backup.treeHead;
    }
    for (qsizetype i = 0; keepsToASave && i < entry.newBlock.size(); ++i)
        keepsToASave = entry.newBlock[i] == entry.oldBlock[i] || savegame::isTreeCopy(i)
                       || (i < backupHead.size() && entry.newBlock[i] == backupHead[i]);
    if (!keepsToASave) {
        r.outcome = Recovery::Refused;
        r.refusal = Recovery::NotThisGame;
        return e;
    }

    const auto tree = before.find(native(e.treeName));
    if (tree == before.end()) {
        r.outcome = Recovery::ChangedElsewhere;
    } else if (tree->second.kind != 'f') {
        r.outcome = Recovery::Failed;  // its message is the tree file's
    } else {
        const QByteArray &treeBytes = tree->second.bytes;
        const qsizetype length = entry.oldBlock.size();
        const bool whole = treeBytes.size() >= length;
        const bool treeOld = whole && treeBytes.left(length) == entry.oldBlock;
        const bool treeNew = whole && treeBytes.left(length) == entry.newBlock;
        const savegame::VarsDigest now = savegame::digestOf(c.vars, c.vars.size());
        const bool varsOld = now == entry.oldVars;
        const bool varsNew = now == entry.newVars;
        if ((!treeOld && !treeNew) || (!varsOld && !varsNew) || (treeNew && !treeOld && !varsNew))
            r.outcome = Recovery::ChangedElsewhere;
        else if (treeOld && !treeNew && varsNew)
            r.outcome = Recovery::Finished;
        else
            r.outcome = Recovery::Settled;
    }
    e.journalStays = r.outcome == Recovery::Failed;
    return e;
}

// Whether the sweep of leftovers removes `name` (a regular file) from a
// saved game whose tree file is named `treeName`.
bool isSwept(const QByteArray &name, const Entry &entry, const QString &treeName)
{
    if (entry.kind != 'f')
        return false;
    for (const QByteArray &file : {QByteArrayLiteral("savevars.dat"), native(treeName)}) {
        const QByteArray prefix = '.' + file + ".kvsave-";
        if (name.size() != prefix.size() + 8 || !name.startsWith(prefix))
            continue;
        if (std::all_of(name.cbegin() + prefix.size(), name.cend(),
                        [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z'); }))
            return true;
    }
    return false;
}

// The one question a sound save may ask here: a backup store seeded up to
// the highest id can make no newer backup. The seeded folder asks for it on
// purpose; the answer Yes saves without one.
bool isHighestIdQuestion(const QString &text)
{
    return text.startsWith(QLatin1String("A backup of "))
           && text.contains(QLatin1String("has the highest number a backup can have"));
}

void answerHighestIdQuestion(CommittingDocument &cd)
{
    cd.host.onMessageBox = [&cd] {
        if (isHighestIdQuestion(cd.host.boxes.last().text))
            cd.host.answers.prepend(AppHost::IDYES);
    };
}

// The boxes shown since `from`, but for that question.
QStringList textsSince(const CommittingDocument &cd, qsizetype from)
{
    QStringList out;
    for (const QString &text : cd.host.texts().mid(from))
        if (!isHighestIdQuestion(text))
            out.append(text);
    return out;
}

void expectNoBoxes(const Case &c, const CommittingDocument &cd, qsizetype from, const char *what)
{
    const QStringList texts = textsSince(cd, from);
    if (!texts.isEmpty() || !cd.host.saveAsProposals.isEmpty()) {
        for (const QString &text : texts)
            std::fprintf(stderr, "fuzz_save: the message: %s\n", qPrintable(text));
        fault(c, what);
    }
}

Snapshot outsideNow()
{
    return snapshot(outside);
}

// The entries of the run's folder, by kind only.
Snapshot rootNow()
{
    return snapshot(root, false);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QString base = qEnvironmentVariable("KARVATH_FUZZ_DIR");
    if (base.isEmpty())
        base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    // libFuzzer ends an interrupted run without running exit handlers; the
    // next run removes what such a run left, known by its dead process id.
    const QString prefix = QStringLiteral("kvfuzz-save-");
    for (const QString &name : QDir(base).entryList({prefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const pid_t pid = name.mid(prefix.size()).section(u'-', 0, 0).toInt();
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
            QDir(QDir(base).filePath(name)).removeRecursively();
    }
    QByteArray path = QFile::encodeName(QDir(base).filePath(prefix + QString::number(::getpid()) + QStringLiteral("-XXXXXX")));
    if (!::mkdtemp(path.data())) {
        std::perror("fuzz_save: cannot make a folder");
        std::abort();
    }
    // Canonical, so that the paths the program reports are the ones made here.
    root = paths::resolved(QFile::decodeName(path));
    outside = root + QStringLiteral("/outside");
    stateHome = root + QStringLiteral("/state");
    if (!makeFolders(outside) || !makeFolders(stateHome)) {
        std::perror("fuzz_save: cannot make a folder");
        std::abort();
    }
    // Every backup and every look at one stays in the run's folder.
    qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome));
    std::atexit(removeRoot);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    emptyFolder(outside);
    emptyFolder(stateHome);
    // The leftover sweep looks at a folder once per run and remembers that
    // it did: an input with leftovers gets a folder of its own. The others
    // share one, since each new folder is remembered for the rest of the run.
    const bool leftovers = size > LeftoversByte && (data[0] & Extended) && data[LeftoversByte] != 0;
    const QString game = root + (leftovers ? QStringLiteral("/game-") + QString::number(++serial) : QStringLiteral("/game"));
    const Case c = decode(data, size, game);
    expectMade(c, game, ::mkdir(native(game).constData(), 0700));

    const QByteArray journalBytes = shapeFolder(c);
    const Snapshot before = snapshot(game);
    const Snapshot outsideBefore = outsideNow();
    const Snapshot rootBefore = rootNow();
    const Expected expected = expectRecovery(c, before, journalBytes);
    const QByteArray varsName = QByteArrayLiteral("savevars.dat");
    const QByteArray treeName = native(expected.treeName);
    const Recovery::Outcome outcome = expected.recovery.outcome;
    // A recovery that could not end tells the tree file's failure.
    const QString recoveryText = outcome == Recovery::Failed ? QString() : expected.recovery.message();
    const bool refusedJournal = outcome == Recovery::Refused;

    // What the open leaves: the leftovers swept, a journal it settled gone,
    // and the new block in the tree file when it finished a save.
    Snapshot opened = before;
    for (auto it = opened.begin(); it != opened.end();)
        it = isSwept(it->first, it->second, expected.treeName) ? opened.erase(it) : std::next(it);
    if (outcome != Recovery::NoJournal && !expected.journalStays)
        opened.erase(native(expected.journalName));
    if (outcome == Recovery::Finished)
        opened[treeName].bytes.replace(0, expected.entry.newBlock.size(), expected.entry.newBlock);

    Snapshot after;
    {
        CommittingDocument cd(0);
        answerHighestIdQuestion(cd);
        Values committing = c.values;
        cd.view.onCommit = [&] {
            for (int row = 0; row < savegame::kAttributeCount; ++row)
                cd.doc.Record().setValue(savegame::kAttributes[size_t(row)], committing[size_t(row)]);
        };
        if (c.options & RefuseCommit) {
            cd.view.onCommit = nullptr;
            cd.view.commitResult = 1;
        }
        const uint8_t b = c.ext(BackupsByte);
        if (b & KeepBackups)
            cd.doc.SetBackupsKept((c.ext(KeptAndRestoreId) & 3) + 1);

        const bool openedOk = cd.doc.OpenDocumentFile(c.varsPath);
        const QStringList texts = cd.host.texts();
        if (refusedJournal) {
            if (openedOk)
                fault(c, "a journal that breaks the rules did not refuse the open");
            if (texts != QStringList{recoveryText}) {
                for (const QString &text : texts)
                    std::fprintf(stderr, "fuzz_save: the message: %s\n", qPrintable(text));
                fault(c, "a refused journal was not reported by its path");
            }
        } else if (!openedOk) {
            if (texts.isEmpty())
                fault(c, "an open failed without a message");
            if (!recoveryText.isEmpty() && texts.first() != recoveryText)
                fault(c, "the recovery's message is missing");
            // The variables file's length is checked before the tree file is looked at.
            const auto tree = before.find(treeName);
            if (tree != before.end() && tree->second.kind == 'l'
                && (outcome == Recovery::Failed || c.vars.size() >= savegame::kMinVarsLength)
                && texts.last() != savegame::refusedLinkText(savegame::treeFilePathFor(c.varsPath)))
                fault(c, "a linked tree file was not reported as a link");
        } else {
            if (outcome == Recovery::Failed)
                fault(c, "an open went on after a recovery that could not end");
            if (texts != (recoveryText.isEmpty() ? QStringList() : QStringList{recoveryText})) {
                for (const QString &text : texts)
                    std::fprintf(stderr, "fuzz_save: the message: %s\n", qPrintable(text));
                fault(c, "an open that succeeded showed a message other than the recovery's");
            }
        }
        expectFolder(c, snapshot(game), opened, "the saved game after the open", "the open changed the folder");

        after = opened;
        if (openedOk) {
            const qsizetype shown = cd.host.boxes.size();
            const bool treeHeld = opened.count(treeName) && opened[treeName].kind == 'f';
            QByteArray &vars = after[varsName].bytes;
            QByteArray scratch;
            QByteArray &tree = treeHeld ? after[treeName].bytes : scratch;
            if (!(b & RestoreInstead)) {
                const bool saved = cd.doc.DoFileSave();
                expectNoBoxes(c, cd, shown, "the save showed a message or asked for a name");
                // Whether a refused commit stops the save is the document's
                // choice; either way the files must come out as they were.
                if (!(c.options & RefuseCommit)) {
                    if (!saved)
                        fault(c, "the save failed");
                    commitInto(vars, tree, committing);
                    if (c.options & SaveTwice) {
                        std::rotate(committing.begin(), committing.begin() + 1, committing.end());
                        if (!cd.doc.DoFileSave())
                            fault(c, "the second save failed");
                        expectNoBoxes(c, cd, shown, "the second save showed a message");
                        commitInto(vars, tree, committing);
                    }
                }
                if (b & RestoreAfter)
                    expectFolder(c, snapshot(game), after, "the saved game after the save", "the save left the folder wrong");
            }
            if (b & (RestoreAfter | RestoreInstead)) {
                const QString id = QString::fromLatin1(kBackupIds[(c.ext(KeptAndRestoreId) >> 2) % std::size(kBackupIds)]);
                backups::Backup backup;
                const bool readable = bool(backups::Store().read(c.varsPath, id, &backup));
                const bool restorable = readable && !(backup.hasTree() && !treeHeld);
                const bool restored = cd.doc.RestoreBackup(id);
                if (restored != restorable)
                    fault(c, restorable ? "a backup the store reads was not restored"
                                        : "a backup was restored that the store does not read, or without its tree file");
                if (restored) {
                    expectNoBoxes(c, cd, shown, "a restore that succeeded showed a message");
                    vars = backup.vars;
                    const qsizetype n = std::min({backup.treeHead.size(), tree.size(), qsizetype(savegame::kTreeBlockSize)});
                    if (backup.hasTree())
                        tree.replace(0, n, backup.treeHead.left(n));
                } else if (textsSince(cd, shown).size() != 1) {
                    fault(c, "a restore that failed did not say so once");
                }
            }
        }
        cd.doc.OnCloseDocument();
    }

    expectFolder(c, snapshot(game), after, "the saved game at the end", "the save or restore left the folder wrong");
    expectFolder(c, outsideNow(), outsideBefore, "outside the saved game", "a file outside the saved game changed");
    expectFolder(c, rootNow(), rootBefore, "the folder above the saved game", "the folder above the saved game changed");
    QDir(game).removeRecursively();
    return 0;
}
