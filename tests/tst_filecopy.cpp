// Copying bytes between open files without holding them, holes kept, and the
// safe replacement's way back to the old file: its second name, or a copy
// where the file system has no hard links.
#include "framework/filecopy.h"
#include "framework/safereplace.h"
#include "framework/sharedfile.h"
#include "framework/sysio.h"

#include "testsupport/files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One run of data in a sparse test file, given by where it starts and how many bytes it holds.
struct Extent {
    qint64 offset;
    qint64 length;
};
using Layout = QList<Extent>;

// A file of `size` bytes whose extents hold recognisable bytes and whose
// other bytes are holes.
bool makeSparse(const QString &path, qint64 size, const Layout &data)
{
    // Extending with ftruncate first leaves the whole file a hole, and pwrite then fills only the
    // extents. Seeding the pattern with offset modulo 97 gives extents at different offsets
    // different bytes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0 && ::ftruncate(fd, size) == 0;
    for (const Extent &e : data) {
        const QByteArray bytes = fixture::pattern(e.length, int(e.offset % 97));
        ok = ok && ::pwrite(fd, bytes.constData(), size_t(bytes.size()), e.offset) == bytes.size();
    }
    // The descriptor is closed whatever happened, and the result is true only if every step and
    // the close succeeded.
    return ::close(fd) == 0 && ok;
}

qint64 allocated(const QString &path)
{
    struct stat st;
    // st_blocks counts 512-byte units, so this is the space really allocated, which for a sparse
    // file is below its length; -1 when stat fails.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_blocks) * 512 : -1;
}

ino_t inodeOf(const QString &path)
{
    struct stat st;
    // Returns 0 when stat fails.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

// Lets a Layout be a column of test data.
Q_DECLARE_METATYPE(Layout)

class TestFileCopy : public QObject
{
    Q_OBJECT

private slots:
    void copiesBytesAndKeepsHoles_data();
    void copiesBytesAndKeepsHoles();
    void failuresNameTheFileConcerned_data();
    void failuresNameTheFileConcerned();
    void rollbackRenamesTheOldFileBack();
    void withoutHardLinksRollbackCopiesTheOldFileBack();
    void replacementAppendsFromAHeldFile();
};

void TestFileCopy::copiesBytesAndKeepsHoles_data()
{
    constexpr qint64 MiB = 1 << 20;
    QTest::addColumn<qint64>("size");
    QTest::addColumn<Layout>("data");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<bool>("copyRangeOffered");
    // Each layout runs twice: once with the copy-range call left alone, and once, in the rows
    // named "through the buffer", with that call failing with EXDEV.
    for (const bool offered : {true, false}) {
        const QByteArray how = offered ? "" : ", through the buffer";
        QTest::newRow("all data" + how) << qint64(300000) << Layout{{0, 300000}} << qint64(65535) << offered;
        QTest::newRow("holes between data" + how)
            << 3 * MiB << Layout{{0, 65536}, {MiB, 100000}, {3 * MiB - 10, 10}} << qint64(65535) << offered;
        QTest::newRow("ends in a hole" + how) << 2 * MiB << Layout{{0, 70000}} << qint64(65535) << offered;
        // A source with no data at all, copied from 0, must still give a target holding the head
        // followed by 4 MiB of zero bytes.
        QTest::newRow("nothing but holes" + how) << 4 * MiB << Layout{} << qint64(0) << offered;
        QTest::newRow("from inside a data extent" + how) << 5 * MiB << Layout{{MiB, MiB}} << MiB + 12345 << offered;
        // from equals the source length, so nothing is copied and the target ends as head then
        // tail.
        QTest::newRow("nothing to copy" + how) << qint64(1000) << Layout{{0, 1000}} << qint64(1000) << offered;
    }
}

void TestFileCopy::copiesBytesAndKeepsHoles()
{
    QFETCH(qint64, size);
    QFETCH(Layout, data);
    QFETCH(qint64, from);
    QFETCH(bool, copyRangeOffered);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in")), out = dir.filePath(QStringLiteral("out"));
    QVERIFY(makeSparse(in, size, data));
    const QByteArray head("head");
    // The target already holds four bytes, and copying writes at offset head.size(), just after
    // them.
    QVERIFY(fixture::write(out, head));

    SharedFile source, target;
    QVERIFY(source.open(in, SharedFile::ReadDenyWrite).ok());
    QVERIFY(target.open(out, SharedFile::ReadWriteExclusive).ok());
    if (!copyRangeOffered)
        sysio::setInjector([](sysio::Op op, const char *) { return op == sysio::Op::CopyRange ? EXDEV : 0; });
    // The third argument is where copying stops, not a count: from 65535 to 300000 copies 234465
    // bytes. The expected result is in.mid(from) for every row, so each row copies the source's
    // whole tail.
    const FileResult r = copyRange({source.handle(), in}, from, size, {target.handle(), out}, head.size());
    // Reset before any check, so a failed QVERIFY cannot leave the injector set for the tests that
    // follow.
    sysio::setInjector({});
    QVERIFY(r.ok());
    // The position is left at the end, so that writing goes on from there.
    QVERIFY(target.write("tail", 4).ok());
    target.close();

    QCOMPARE(fixture::read(out), head + fixture::read(in).mid(from) + "tail");
    // Where the file system keeps holes, the copy has them too: it holds no
    // more than the source's data, give or take a block at either end.
    const qint64 sourceData = allocated(in);
    // Checked only when the source is itself sparse on this file system, with 2·65536 bytes of
    // slack.
    if (sourceData < size)
        QVERIFY2(allocated(out) <= sourceData + 2 * 65536,
                 qPrintable(QStringLiteral("%1 bytes allocated for %2 of data").arg(allocated(out)).arg(sourceData)));
}

void TestFileCopy::failuresNameTheFileConcerned_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("err");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<int>("cause");
    QTest::addColumn<bool>("namesTarget");
    // Each row injects err into one op and gives the cause expected, compared as a number, and
    // whether the target or the source must be named. A full disk and a failed resize name the
    // target; an I/O error while copying or seeking names the source.
    QTest::newRow("disk full") << int(sysio::Op::CopyRange) << ENOSPC << qint64(100000) << 13 << true;
    QTest::newRow("hardware, copying") << int(sysio::Op::CopyRange) << EIO << qint64(100000) << 10 << false;
    QTest::newRow("looking for data") << int(sysio::Op::Seek) << EIO << qint64(100000) << 10 << false;
    QTest::newRow("setting the length") << int(sysio::Op::Truncate) << EIO << qint64(100000) << 10 << true;
    // No op is -1, so nothing is injected. The end, 100001, is one past the 100000-byte source, so
    // copying runs out of source.
    QTest::newRow("source shorter than asked") << -1 << 0 << qint64(100001) << 14 << false;
}

void TestFileCopy::failuresNameTheFileConcerned()
{
    QFETCH(int, op);
    QFETCH(int, err);
    QFETCH(qint64, to);
    QFETCH(int, cause);
    QFETCH(bool, namesTarget);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in")), out = dir.filePath(QStringLiteral("out"));
    QVERIFY(makeSparse(in, 100000, {{0, 100000}}));
    QVERIFY(fixture::write(out, QByteArray()));
    SharedFile source, target;
    QVERIFY(source.open(in, SharedFile::ReadDenyWrite).ok());
    QVERIFY(target.open(out, SharedFile::ReadWriteExclusive).ok());
    sysio::setInjector([&](sysio::Op o, const char *) { return int(o) == op ? err : 0; });
    const FileResult r = copyRange({source.handle(), in}, 0, to, {target.handle(), out}, 0);
    sysio::setInjector({});
    QCOMPARE(int(r.cause), cause);
    QCOMPARE(r.path, namesTarget ? out : in);
}

void TestFileCopy::rollbackRenamesTheOldFileBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("savevars.dat"));
    QVERIFY(fixture::write(path, "previous"));
    // Recorded so the checks below can tell the old file itself from a copy with the same bytes.
    const ino_t old = inodeOf(path);
    SafeReplace out;
    QVERIFY(out.open(path).ok());
    QVERIFY(out.write("next", 4).ok());
    QVERIFY(out.commit().ok());
    // Until the replacement ends, the old file lives on under a second name.
    const QStringList kept = fixture::leftovers(dir.path());
    QCOMPARE(kept.size(), 1);
    QCOMPARE(inodeOf(QDir(dir.path()).filePath(kept.first())), old);
    // Rollback puts that same inode back under the path and removes the extra name.
    QVERIFY(out.rollback().ok());
    QCOMPARE(inodeOf(path), old);
    QCOMPARE(fixture::read(path), QByteArray("previous"));
    QVERIFY(fixture::leftovers(dir.path()).isEmpty());

    // A fresh replacement on the restored file, this time finished: the new bytes stay and no
    // extra name is left behind.
    SafeReplace again;
    QVERIFY(again.open(path).ok());
    QVERIFY(again.write("next", 4).ok());
    QVERIFY(again.commit().ok());
    again.finish();
    QCOMPARE(fixture::read(path), QByteArray("next"));
    QVERIFY(fixture::leftovers(dir.path()).isEmpty());
}

void TestFileCopy::withoutHardLinksRollbackCopiesTheOldFileBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("savevars.dat"));
    const QByteArray previous = fixture::pattern(150000, 3);
    QVERIFY(fixture::write(path, previous));
    // An unusual mode, so the check below shows rollback brings back permissions as well as bytes.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0604) == 0);
    // What link() says on a file system that has no hard links.
    sysio::setInjector([](sysio::Op op, const char *) { return op == sysio::Op::Link ? EPERM : 0; });
    SafeReplace out;
    QVERIFY(out.open(path).ok());
    QVERIFY(out.write("next", 4).ok());
    QVERIFY(out.commit().ok());
    // With link refused, commit leaves no second name. The injector stays set through rollback, so
    // rollback cannot link either and must restore the old file some other way.
    QVERIFY(fixture::leftovers(dir.path()).isEmpty());
    QVERIFY(out.rollback().ok());
    sysio::setInjector({});
    QCOMPARE(fixture::read(path), previous);
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
    // Only the permission bits are compared, and they must come back as 0604.
    QCOMPARE(st.st_mode & 07777, mode_t(0604));
    QVERIFY(fixture::leftovers(dir.path()).isEmpty());
}

void TestFileCopy::replacementAppendsFromAHeldFile()
{
    // The way a tree file with other names is replaced: the file stays held
    // throughout, the others keep the old bytes, and the holder ends up
    // holding the new file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("savetree.dat"));
    const QString other = dir.filePath(QStringLiteral("snapshot.dat"));
    // 4 MiB with data only in the first 4 KiB and in 4 KiB at 2 MiB; the link made next gives the
    // file a second name that must keep the old bytes.
    QVERIFY(makeSparse(path, 1 << 22, {{0, 4096}, {1 << 21, 4096}}));
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
    const QByteArray old = fixture::read(path);

    SharedFile held;
    QVERIFY(held.open(path, SharedFile::ReadWriteExclusive).ok());
    SafeReplace tree;
    // This overload starts the replacement from a file already held open rather than from a path.
    QVERIFY(tree.open(held).ok());
    QVERIFY(tree.write(QByteArray(512, 'n').constData(), 512).ok());
    // Appends the held file's bytes from offset 512 to its end, so the new file is 512 bytes of n
    // followed by the old bytes past 512.
    QVERIFY(tree.writeFrom(held, 512).ok());
    QVERIFY(tree.commit().ok());
    // handOverTo moves held onto the new file; the fstat check below confirms its descriptor has
    // the inode now found at the path.
    tree.handOverTo(held);
    tree.finish();

    // The other name still holding the old bytes shows the new content went into a new inode, not
    // over the old one.
    QCOMPARE(fixture::read(other), old);
    QCOMPARE(fixture::read(path), QByteArray(512, 'n') + old.mid(512));
    QVERIFY(fixture::leftovers(dir.path()).isEmpty());
    struct stat now, heldNow;
    QVERIFY(::stat(QFile::encodeName(path).constData(), &now) == 0);
    QVERIFY(::fstat(held.handle(), &heldNow) == 0);
    QCOMPARE(heldNow.st_ino, now.st_ino);
    // Still held exclusively: another opener is refused.
    SharedFile second;
    // held was opened exclusively, and a reader that bars writers is still refused after the
    // hand-over.
    QCOMPARE(second.open(path, SharedFile::ReadDenyWrite).cause, FileCause::SharingViolation);
}

QTEST_GUILESS_MAIN(TestFileCopy)
#include "tst_filecopy.moc"
