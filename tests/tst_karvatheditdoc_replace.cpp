// Saves of the real document that must keep the two files of a saved game a
// pair: a variables file longer than the buffer, carried from disk with its
// holes; hard links to either file; extended attributes and ACLs; and a disk
// that is full while the tree block is written.
#include "savegame/savedgamerecord.h"
#include "savegame/karvatheditdoc.h"

#include "framework/safereplace.h"
#include "framework/sharedfile.h"
#include "framework/sysio.h"

#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using fixture::kAttributeValues;
using fixture::SavedGame;
using fixture::TreeFile;
using fixture::VarsFile;
using fixture::withCopies;

// Ids for the setgid folder: a user who is no one else (nobody) and two
// groups no one is in.
constexpr uint kUser = 65534;
// Group that the setgid folder passes to each file made in it; the test gives no process
// membership in it.
constexpr uint kFolderGroup = 54321;
// A second group that neither the folder nor the unprivileged child is given.
constexpr uint kOtherGroup = 54322;
// Value that CommittingDocument writes into every attribute; kSaved lists it once per attribute.
constexpr uint8_t kNew = 42;
// What every attribute holds after a save.
const QList<int> kSaved(savegame::kAttributeCount, kNew);
// 1,048,576 bytes, so 8 * MiB is 8,388,608 and 64 * MiB is 67,108,864.
constexpr qint64 MiB = 1 << 20;

// A byte range that makeVariables fills with data; bytes outside every extent are never written
// and stay holes.
struct Extent {
    qint64 offset;
    qint64 length;
};
using Layout = QList<Extent>;

// Encodes a path with Qt's file name encoding for the raw POSIX calls below.
QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// A variables file of `size` bytes: the extent at 0 holds the name and the
// old values, other extents recognisable bytes, the rest holes.
bool makeVariables(const QString &path, qint64 size, const Layout &data)
{
    // O_TRUNC then ftruncate leaves a file of `size` bytes that is all hole; only the pwrite calls
    // below allocate data.
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0 && ::ftruncate(fd, size) == 0;
    for (const Extent &e : data) {
        // Only the extent at offset 0 gets a parsable variables record of `e.length` bytes; every
        // other extent gets fixture::pattern bytes.
        const QByteArray bytes = e.offset == 0 ? fixture::variables(e.length, "Aldric", kAttributeValues)
                                               : fixture::pattern(e.length, int(e.offset % 89));
        // Once `ok` is false the short-circuit skips every later write, but the loop still ends
        // and the descriptor is still closed.
        ok = ok && ::pwrite(fd, bytes.constData(), size_t(bytes.size()), e.offset) == bytes.size();
    }
    // Closing comes first so the descriptor is released even after a failed open check or write.
    return ::close(fd) == 0 && ok;
}

// The zeroed struct means a failed stat yields zeros, so st_ino, st_blocks and st_mode read as 0
// rather than garbage.
struct stat statOf(const QString &path)
{
    struct stat st = {};
    ::stat(native(path).constData(), &st);
    return st;
}

qint64 allocated(const QString &path)
{
    // st_blocks counts 512-byte units, so this is the space data really takes; holes add nothing,
    // which is what the sparse checks compare.
    return qint64(statOf(path).st_blocks) * 512;
}

bool hardLink(const QString &from, const QString &to)
{
    return ::link(native(from).constData(), native(to).constData()) == 0;
}

// Runs a tool of the acl package; false when it is missing or fails.
bool runAclTool(const QString &tool, const QStringList &args, QByteArray *out = nullptr)
{
    // A missing tool makes the caller skip rather than fail.
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty())
        return false;
    QProcess p;
    p.start(exe, args);
    // A timeout after 30 s, a crash or a nonzero exit all count as failure.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    // The output is only filled on success, so `out` keeps its old contents otherwise.
    if (out)
        *out = p.readAllStandardOutput();
    return true;
}

QByteArray aclOf(const QString &path)
{
    QByteArray text;
    // getfacl -c leaves out the header with name and owner, and -n prints numeric ids, so the text
    // compares equal across a save; a failure yields an empty array.
    runAclTool(QStringLiteral("getfacl"), {QStringLiteral("-c"), QStringLiteral("-n"), path}, &text);
    return text;
}

QByteArray noteAttribute(const QString &path)
{
    char value[64];
    // A missing attribute or a file system without user attributes gives a negative result and so
    // an empty array.
    const ssize_t n = ::getxattr(native(path).constData(), "user.karvath.note", value, sizeof value);
    return n < 0 ? QByteArray() : QByteArray(value, n);
}

// A tmpfs of 256 KiB at `dir`, in a mount namespace of this process's own,
// so that nothing is left mounted whatever happens to the test.
QString mountSmallTmpfs(const QString &dir)
{
    // The static initializer runs the unshare and the remount once per process; later calls reuse
    // the stored reason or its emptiness.
    static QString cannot = [] {
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("no mount namespace of our own (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
        // Making every mount private recursively keeps the tmpfs below from propagating into the
        // parent namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("mounts cannot be made private (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }();
    if (!cannot.isEmpty())
        return cannot;
    // size=256k caps the tmpfs so a few pages of filler can fill it.
    if (::mount("tmpfs", native(dir).constData(), "tmpfs", 0, "size=256k") != 0)
        return QStringLiteral("no tmpfs can be mounted (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    // An empty string means success; any other value is the reason to skip.
    return QString();
}

// Fills the file system holding `folder` until exactly one page is free.
bool fillAllBut(const QString &folder, int pages)
{
    // Without O_TRUNC the filler keeps what an earlier call wrote; the loop then appends 4096-byte
    // pages until a write fails or is short.
    const int fd = ::open(native(QDir(folder).filePath(QStringLiteral("filler"))).constData(), O_WRONLY | O_CREAT, 0600);
    if (fd < 0)
        return false;
    const QByteArray page(4096, 'f');
    off_t size = 0;
    // `size` counts only whole pages, so a short last write is not added.
    while (::write(fd, page.constData(), size_t(page.size())) == page.size())
        size += page.size();
    const off_t room = off_t(pages) * page.size();
    // The loop must have stopped on ENOSPC and have written at least `pages` pages; truncating to
    // size - room then frees exactly those pages, also dropping any partial tail. With pages = 1
    // and 60 pages written, the file is cut to 59 * 4096 bytes.
    const bool ok = errno == ENOSPC && size >= room && ::ftruncate(fd, size - room) == 0;
    return ::close(fd) == 0 && ok;
}

} // namespace

// Lets QTest carry a Layout in a data column.
Q_DECLARE_METATYPE(Layout)

class TestKarvathEditDocReplace : public QObject
{
    Q_OBJECT

private slots:
    // Points Qt's standard writable locations at test folders instead of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void carriesBytesPastTheBufferFromDisk_data();
    void carriesBytesPastTheBufferFromDisk();
    void refusesToCutALongFileGoneSinceTheOpen();
    void otherNamesKeepTheOldPair_data();
    void otherNamesKeepTheOldPair();
    void keepsExtendedAttributesAndGainsNoPermission_data();
    void keepsExtendedAttributesAndGainsNoPermission();
    void keepsTheOldGroupInASetgidFolder_data();
    void keepsTheOldGroupInASetgidFolder();
    void fullDiskDuringTheTreeWrite_data();
    void fullDiskDuringTheTreeWrite();
};

// Every layout runs twice: saved over itself and saved to another folder.
void TestKarvathEditDocReplace::carriesBytesPastTheBufferFromDisk_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<Layout>("data");
    QTest::addColumn<bool>("elsewhere");
    for (const bool elsewhere : {false, true}) {
        const QByteArray where = elsewhere ? ", saved into another folder" : "";
        // These rows straddle kVarsBufferSize: one fits the buffer, the others leave bytes past it
        // that only the disk holds.
        QTest::newRow("exactly the buffer" + where) << qint64(65535) << Layout{{0, 65535}} << elsewhere;
        QTest::newRow("one byte more" + where) << qint64(65536) << Layout{{0, 65536}} << elsewhere;
        QTest::newRow("200,000 bytes" + where) << qint64(200000) << Layout{{0, 200000}} << elsewhere;
        // 8 MiB with 65,536 bytes at 0, 200,000 at 3 MiB and the last 100 bytes ending at exactly
        // 8 MiB; everything else is hole.
        QTest::newRow("holes between data" + where)
            << 8 * MiB << Layout{{0, 65536}, {3 * MiB, 200000}, {8 * MiB - 100, 100}} << elsewhere;
        // 4 MiB with only 70,000 bytes of data, so the file ends in a hole.
        QTest::newRow("ends in a hole" + where) << 4 * MiB << Layout{{0, 70000}} << elsewhere;
    }
}

void TestKarvathEditDocReplace::carriesBytesPastTheBufferFromDisk()
{
    QFETCH(qint64, size);
    QFETCH(Layout, data);
    QFETCH(bool, elsewhere);
    QTemporaryDir tmp;
    SavedGame game(tmp.filePath(QStringLiteral("game")));
    QVERIFY(makeVariables(game.vars, size, data));
    const QByteArray before = fixture::read(game.vars);
    // Measured before the save so the target's allocation can be bounded against it.
    const qint64 dataBefore = allocated(game.vars);

    CommittingDocument editor(kNew);
    QVERIFY(editor.doc.OpenDocumentFile(game.vars));
    // The record holds at most the buffer: a 200,000-byte file gives kVarsBufferSize, a
    // 65,535-byte one gives 65,535.
    QCOMPARE(editor.doc.Record().m_nVarsLength, quint32(std::min<qint64>(size, savegame::kVarsBufferSize)));
    const QString target = elsewhere ? tmp.filePath(QStringLiteral("copy/savevars.dat")) : game.vars;
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    // DoSave writes to a new path; DoFileSave writes back to the open file.
    QVERIFY(elsewhere ? editor.doc.DoSave(target) : editor.doc.DoFileSave());
    QCOMPARE(editor.host.texts(), QStringList());

    // The whole file must match, including bytes past the buffer that were only on disk, with just
    // the attribute copies changed.
    QCOMPARE(fixture::read(target), withCopies(before, kSaved, VarsFile));
    // Saving elsewhere must leave the source exactly as it was.
    if (elsewhere)
        QCOMPARE(fixture::read(game.vars), before);
    // Only for sparse sources: the target may allocate at most two 64 KiB chunks more than the
    // source, so a copy that filled the 8 MiB holes would fail.
    if (dataBefore < size)
        QVERIFY2(allocated(target) <= dataBefore + 2 * 65536,
                 qPrintable(QStringLiteral("%1 bytes allocated, %2 before").arg(allocated(target)).arg(dataBefore)));
    // No temporary or backup files may be left next to the game.
    QVERIFY(fixture::leftovers(game.dir).isEmpty());
}

void TestKarvathEditDocReplace::refusesToCutALongFileGoneSinceTheOpen()
{
    // Only the first 65,535 bytes were read; the rest went with the file.
    QTemporaryDir tmp;
    // The game's files lie directly in the temporary folder here.
    SavedGame game(tmp.path());
    // 100,000 bytes is past the buffer, so the document cannot rebuild the file from memory alone.
    QVERIFY(makeVariables(game.vars, 100000, {{0, 100000}}));
    CommittingDocument editor(kNew);
    QVERIFY(editor.doc.OpenDocumentFile(game.vars));
    // Removing the file after the open means the bytes past the buffer are gone.
    QVERIFY(QFile::remove(game.vars));
    // The host answers the Save As prompt with the same path, so the save must still refuse.
    editor.host.saveAsAnswers = {game.vars};
    QVERIFY(!editor.doc.DoFileSave());
    QCOMPARE(editor.host.saveAsProposals, QStringList{game.vars});
    QCOMPARE(editor.host.texts(), QStringList{QStringLiteral("%1 was not found.").arg(game.vars)});
    // The file is not recreated from the buffered part alone, and the tree file stays as it was.
    QVERIFY(!QFileInfo::exists(game.vars));
    QCOMPARE(fixture::read(game.tree), game.treeBytes);
    QVERIFY(fixture::leftovers(game.dir).isEmpty());
}

void TestKarvathEditDocReplace::otherNamesKeepTheOldPair_data()
{
    QTest::addColumn<bool>("varsLinked");
    QTest::addColumn<bool>("treeLinked");
    QTest::addColumn<qint64>("treeSize");
    QTest::newRow("no other names") << false << false << qint64(10000);
    QTest::newRow("tree file in a snapshot") << false << true << qint64(10000);
    QTest::newRow("variables file in a snapshot") << true << false << qint64(10000);
    QTest::newRow("both in a snapshot") << true << true << qint64(10000);
    QTest::newRow("short tree file in a snapshot") << true << true << qint64(300);
    QTest::newRow("sparse 64 MiB tree file in a snapshot") << true << true << 64 * MiB;
}

void TestKarvathEditDocReplace::otherNamesKeepTheOldPair()
{
    QFETCH(bool, varsLinked);
    QFETCH(bool, treeLinked);
    QFETCH(qint64, treeSize);
    QTemporaryDir tmp;
    // treeSize 0 lets the test write the tree file itself below.
    SavedGame game(tmp.filePath(QStringLiteral("game")), {.treeSize = 0});
    // Only the 64 MiB row is over 10,000: 4096 real bytes, then resize extends the file with a
    // hole up to treeSize.
    if (treeSize > 10000) {
        QVERIFY(fixture::write(game.tree, fixture::tree(4096, kAttributeValues)));
        QVERIFY(QFile(game.tree).resize(treeSize));
    } else {
        QVERIFY(fixture::write(game.tree, fixture::tree(treeSize, kAttributeValues)));
    }
    // A snapshot as `cp -al` or a backup tool makes one.
    const SavedGame snapshot(tmp.filePath(QStringLiteral("snapshot")));
    // The snapshot's own file is swapped for a second name of the game's file.
    if (varsLinked)
        QVERIFY(QFile::remove(snapshot.vars) && hardLink(game.vars, snapshot.vars));
    if (treeLinked)
        QVERIFY(QFile::remove(snapshot.tree) && hardLink(game.tree, snapshot.tree));
    const QByteArray oldVars = fixture::read(game.vars), oldTree = fixture::read(game.tree);
    const qint64 treeData = allocated(game.tree);
    // Compared after the save to tell an in-place write from a replacement.
    const ino_t treeInode = statOf(game.tree).st_ino;

    CommittingDocument editor(kNew);
    QVERIFY(editor.doc.OpenDocumentFile(game.vars));
    QVERIFY(editor.doc.DoFileSave());
    QCOMPARE(editor.host.texts(), QStringList());

    QCOMPARE(fixture::read(game.vars), withCopies(oldVars, kSaved, VarsFile));
    QCOMPARE(fixture::read(game.tree), withCopies(oldTree, kSaved, TreeFile));
    // A linked snapshot name keeps the old bytes, so the save gave the game a new file instead of
    // writing through the link; an unlinked snapshot keeps its own contents.
    QCOMPARE(fixture::read(snapshot.vars), varsLinked ? oldVars : snapshot.varsBytes);
    QCOMPARE(fixture::read(snapshot.tree), treeLinked ? oldTree : snapshot.treeBytes);
    // A tree file with one name is written in place: only its first block.
    QCOMPARE(statOf(game.tree).st_ino == treeInode, !treeLinked);
    // Growth of at most 64 KiB proves the 64 MiB sparse tree was not filled.
    QVERIFY(allocated(game.tree) <= treeData + 65536);
    QVERIFY(fixture::leftovers(game.dir).isEmpty());

    // The document holds the new tree file now, exclusively, and knows it
    // for its own: saving again asks nothing.
    SharedFile other;
    // A ReadDenyWrite open fails with a sharing violation while the document holds the tree file.
    QCOMPARE(other.open(game.tree, SharedFile::ReadDenyWrite).cause, FileCause::SharingViolation);
    // A second save must ask and show nothing, and must not reach the snapshot.
    QVERIFY(editor.doc.DoFileSave());
    QCOMPARE(editor.host.texts(), QStringList());
    QCOMPARE(fixture::read(snapshot.tree), treeLinked ? oldTree : snapshot.treeBytes);
}

void TestKarvathEditDocReplace::keepsExtendedAttributesAndGainsNoPermission_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("setfacl");
    QTest::addColumn<bool>("userAttribute");
    QTest::addColumn<bool>("aclRefused");
    QTest::addColumn<bool>("folderDefault");
    // A named user with rw plus a group entry of r, so the mask covers rw while the group entry
    // alone allows only r.
    const QStringList namedUser{QStringLiteral("-m"), QStringLiteral("u:1234:rw,g::r")};
    QTest::newRow("ACL with a named user") << "vars" << namedUser << false << false << false;
    QTest::newRow("user attribute") << "vars" << QStringList() << true << false << false;
    QTest::newRow("both") << "vars" << namedUser << true << false << false;
    // The injector below refuses setting the access ACL, so the save must go on without it.
    QTest::newRow("ACL the file system refuses") << "vars" << namedUser << true << true << false;
    // A default ACL on the folder would be inherited by a newly made file; the saved file must not
    // gain it.
    QTest::newRow("folder's default ACL the file did not have") << "vars" << QStringList() << false << false << true;
    // The tree file always has a snapshot name here, so a save replaces it and must carry its
    // attributes.
    QTest::newRow("tree file with a second name") << "tree" << namedUser << true << false << false;
}

void TestKarvathEditDocReplace::keepsExtendedAttributesAndGainsNoPermission()
{
    QFETCH(QString, file);
    QFETCH(QStringList, setfacl);
    QFETCH(bool, userAttribute);
    QFETCH(bool, aclRefused);
    QFETCH(bool, folderDefault);
    QTemporaryDir tmp;
    SavedGame game(tmp.filePath(QStringLiteral("game")));
    const SavedGame snapshot(tmp.filePath(QStringLiteral("snapshot")));
    // Every row links the tree file, so the tree is replaced on save.
    QVERIFY(QFile::remove(snapshot.tree) && hardLink(game.tree, snapshot.tree));
    const QString path = file == QLatin1String("vars") ? game.vars : game.tree;
    // Group rw, so the mask and the group entry can differ once the ACL is set.
    QVERIFY(::chmod(native(path).constData(), 0664) == 0);

    const bool needAcl = !setfacl.isEmpty() || folderDefault;
    if (needAcl && QStandardPaths::findExecutable(QStringLiteral("setfacl")).isEmpty())
        QSKIP("setfacl is not installed (Debian package acl)");
    if (!setfacl.isEmpty() && !runAclTool(QStringLiteral("setfacl"), setfacl + QStringList{path}))
        QSKIP("this file system keeps no POSIX ACLs");
    if (folderDefault
        && !runAclTool(QStringLiteral("setfacl"), {QStringLiteral("-d"), QStringLiteral("-m"), QStringLiteral("u:1234:rwx"), game.dir}))
        QSKIP("this file system keeps no POSIX ACLs");
    if (userAttribute && ::setxattr(native(path).constData(), "user.karvath.note", "kept", 4, 0) != 0)
        QSKIP("this file system keeps no user extended attributes");
    const QByteArray aclBefore = aclOf(path);
    // 07777 keeps the setuid, setgid and sticky bits with the permission bits.
    const mode_t modeBefore = statOf(path).st_mode & 07777;

    int refusals = 0;
    if (aclRefused) {
        // The injector sees each sysio operation and returns the errno to fail it with, or 0 to
        // let it run; only setting system.posix_acl_access is refused and counted.
        sysio::setInjector([&](sysio::Op op, const char *name) {
            const bool acl = op == sysio::Op::SetXattr && name && std::strcmp(name, "system.posix_acl_access") == 0;
            refusals += acl;
            return acl ? EPERM : 0;
        });
    }
    CommittingDocument editor(kNew);
    QVERIFY(editor.doc.OpenDocumentFile(game.vars));
    const bool saved = editor.doc.DoFileSave();
    // Cleared before the checks, because a failing QVERIFY returns and would otherwise leave the
    // injector for later tests.
    sysio::setInjector({});
    QVERIFY(saved);
    QCOMPARE(editor.host.texts(), QStringList());
    QCOMPARE(fixture::read(game.vars), withCopies(game.varsBytes, kSaved, VarsFile));

    const mode_t modeAfter = statOf(path).st_mode & 07777;
    // No bit may be set after the save that was not set before: 0664 then 0644 passes, 0664 then
    // 0666 would not.
    QVERIFY2((modeAfter & ~modeBefore) == 0,
             qPrintable(QStringLiteral("mode %1 after %2").arg(modeAfter, 0, 8).arg(modeBefore, 0, 8)));
    // The user attribute must survive the replacement when it was set, and be absent otherwise.
    QCOMPARE(noteAttribute(path), userAttribute ? QByteArray("kept") : QByteArray());
    if (aclRefused) {
        QVERIFY(refusals > 0);
        // Without the ACL the group may do what its own entry allowed, not
        // what the mask allowed the named user.
        QCOMPARE(modeAfter, mode_t(0644));
        QVERIFY(!aclOf(path).contains("user:1234"));
    } else {
        // With the ACL accepted, the mode and the whole ACL text must match exactly.
        QCOMPARE(modeAfter, modeBefore);
        QCOMPARE(aclOf(path), aclBefore);
    }
}

void TestKarvathEditDocReplace::keepsTheOldGroupInASetgidFolder_data()
{
    QTest::addColumn<bool>("asRoot");     // else as kUser, a child with dropped privileges
    QTest::addColumn<uint>("oldGroup");   // the variables file's group before the save
    QTest::addColumn<uint>("groupAfter");
    QTest::addColumn<uint>("modeAfter");  // of a 0640 file

    // Root may keep any group, a user only one they are in; a group that
    // cannot be kept gets no permission.
    QTest::newRow("root, root's own group") << true << 0u << 0u << 0640u;
    QTest::newRow("root, another group") << true << kOtherGroup << kOtherGroup << 0640u;
    QTest::newRow("a user, their own group") << false << kUser << kUser << 0640u;
    QTest::newRow("a user, a group they are not in") << false << kOtherGroup << kFolderGroup << 0600u;
}

// Only root can chown the folder and files to the groups and owner used here.
void TestKarvathEditDocReplace::keepsTheOldGroupInASetgidFolder()
{
    QFETCH(bool, asRoot);
    QFETCH(uint, oldGroup);
    QFETCH(uint, groupAfter);
    QFETCH(uint, modeAfter);
    if (::geteuid() != 0)
        QSKIP("only root can give a folder and files groups of other users here");
    QTemporaryDir tmp;
    // 0755 lets the unprivileged child get through the temporary folder.
    QVERIFY(::chmod(native(tmp.path()).constData(), 0755) == 0);
    const SavedGame game(tmp.filePath(QStringLiteral("game")));
    const uid_t owner = asRoot ? 0 : kUser;
    // The folder passes its group to every file made in it.
    QVERIFY(::chown(native(game.dir).constData(), owner, kFolderGroup) == 0);
    // 02770: setgid so new files take kFolderGroup, full rights for owner and group, none for
    // others.
    QVERIFY(::chmod(native(game.dir).constData(), 02770) == 0);
    for (const QString &file : {game.vars, game.tree})
        QVERIFY(::chown(native(file).constData(), owner, oldGroup) == 0 && ::chmod(native(file).constData(), 0640) == 0);

    // As root the save runs in this process; otherwise a child runs the save tool.
    if (asRoot) {
        CommittingDocument editor(kNew);
        QVERIFY(editor.doc.OpenDocumentFile(game.vars));
        QVERIFY(editor.doc.DoFileSave());
        QCOMPARE(editor.host.texts(), QStringList());
    } else {
        // setpriv sets real and effective uid and gid to kUser and clears supplementary groups, so
        // the child is in kUser's group only.
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("setpriv is not installed (Debian package util-linux): no child with dropped privileges");
        QProcess p;
        p.start(setpriv, {QStringLiteral("--reuid=%1").arg(kUser), QStringLiteral("--regid=%1").arg(kUser),
                          QStringLiteral("--clear-groups"), QStringLiteral(KV_SAVETOOL), game.vars,
                          QString::number(kNew)});
        QVERIFY(p.waitForFinished(60000));
        // Exit codes 126 and 127 are taken as the tool not being runnable as kUser, which skips
        // instead of failing.
        if (p.exitCode() == 127 || p.exitCode() == 126)
            QSKIP(qPrintable(QStringLiteral("the user %1 cannot run the save tool here").arg(kUser)));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 p.readAllStandardOutput() + p.readAllStandardError());
    }
    QCOMPARE(fixture::read(game.vars), withCopies(game.varsBytes, kSaved, VarsFile));
    const struct stat vars = statOf(game.vars);
    // The replaced variables file must keep its owner whichever way it was saved.
    QCOMPARE(uint(vars.st_uid), uint(owner));
    QCOMPARE(uint(vars.st_gid), groupAfter);
    QCOMPARE(uint(vars.st_mode & 07777), modeAfter);
    // The tree file is written in place and keeps what it had.
    const struct stat tree = statOf(game.tree);
    QCOMPARE(uint(tree.st_gid), oldGroup);
    QCOMPARE(uint(tree.st_mode & 07777), 0640u);
    QCOMPARE(fixture::leftovers(game.dir), QStringList());
}

// hardLinks false makes every link() fail with EPERM through the injector.
void TestKarvathEditDocReplace::fullDiskDuringTheTreeWrite_data()
{
    QTest::addColumn<bool>("treeLinked");
    QTest::addColumn<bool>("hardLinks");
    QTest::newRow("tree block into a hole") << false << true;
    QTest::newRow("tree file with a second name") << true << true;
    QTest::newRow("no hard links and no room to copy back") << false << false;
}

void TestKarvathEditDocReplace::fullDiskDuringTheTreeWrite()
{
    QFETCH(bool, treeLinked);
    QFETCH(bool, hardLinks);
    QTemporaryDir tmp;
    // Any reason returned means the test skips rather than fails.
    const QString why = mountSmallTmpfs(tmp.path());
    if (!why.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs a small tmpfs, and there is %1").arg(why)));
    // A lazy detach unmounts the tmpfs even if a file on it is still open when the test leaves.
    const auto unmount = qScopeGuard([&] { ::umount2(native(tmp.path()).constData(), MNT_DETACH); });

    SavedGame game(tmp.filePath(QStringLiteral("game")), {.treeSize = 0});
    if (treeLinked) {
        // The second name lies outside the game folder but on the same tmpfs, as link() requires.
        QVERIFY(fixture::write(game.tree, fixture::tree(10000, kAttributeValues)));
        QVERIFY(hardLink(game.tree, tmp.filePath(QStringLiteral("snapshot.dat"))));
    } else {
        // The tree block lies in a hole: writing it needs a page of its own.
        QVERIFY(QFile(game.tree).resize(10000));
    }
    const QByteArray oldVars = fixture::read(game.vars), oldTree = fixture::read(game.tree);

    CommittingDocument editor(kNew);
    // Opened before the disk is filled, so the open itself has room.
    QVERIFY(editor.doc.OpenDocumentFile(game.vars));
    // Room for the new variables file, and no more.
    QVERIFY(fillAllBut(tmp.path(), 1));
    if (!hardLinks)
        sysio::setInjector([](sysio::Op op, const char *) { return op == sysio::Op::Link ? EPERM : 0; });
    const bool saved = editor.doc.DoFileSave();
    // Cleared before QVERIFY for the same reason as in the ACL test.
    sysio::setInjector({});
    QVERIFY(!saved);

    const QString treeFull = QStringLiteral("Disk full while accessing %1.").arg(game.tree);
    // The tree file keeps its old bytes in every row.
    QCOMPARE(fixture::read(game.tree), oldTree);
    // With links the old variables file is restored and only the tree error is shown.
    if (hardLinks) {
        QCOMPARE(editor.host.texts(), QStringList{treeFull});
        QCOMPARE(fixture::read(game.vars), oldVars);
    } else {
        // Putting the old file back needed room there was not: the user is
        // told that the two files no longer match.
        QCOMPARE(editor.host.texts(),
                 QStringList{treeFull + QStringLiteral("\nDisk full while accessing %1.\n").arg(game.vars)
                             + QStringLiteral("%1 could not be put back as it was before this save, so it no longer "
                                              "matches %2.")
                                   .arg(game.vars, game.tree)});
        // Without room or links the variables file keeps the new values.
        QCOMPARE(fixture::read(game.vars), withCopies(oldVars, kSaved, VarsFile));
    }
    QVERIFY(fixture::leftovers(game.dir).isEmpty());

    // The save's note stays only while the files disagree: once there is
    // room again, the next open writes the tree block and says so.
    QCOMPARE(fixture::savesUnderWay().size(), hardLinks ? 0 : 1);
    // Closing releases the files so the filler can go and a new document can open them.
    editor.doc.OnCloseDocument();
    QVERIFY(QFile::remove(tmp.filePath(QStringLiteral("filler"))));
    CommittingDocument reopened(kNew);
    QVERIFY(reopened.doc.OpenDocumentFile(game.vars));
    // The reopen shows one message box only where it had to finish the tree block.
    QCOMPARE(reopened.host.boxes.size(), hardLinks ? 0 : 1);
    QCOMPARE(fixture::read(game.tree), hardLinks ? oldTree : withCopies(oldTree, kSaved, TreeFile));
    QCOMPARE(fixture::savesUnderWay(), QStringList());
}

// Builds main with a QCoreApplication, as these tests need no GUI.
QTEST_GUILESS_MAIN(TestKarvathEditDocReplace)
#include "tst_karvatheditdoc_replace.moc"
