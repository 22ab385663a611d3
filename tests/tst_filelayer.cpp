/*
 * Qt Test cases for the file layer: how system error numbers become FileCause values and message
 * texts, how SharedFile open modes exclude one another, and how SafeReplace writes a replacement
 * for a target and then commits, finishes, aborts or rolls it back. The replacement cases write a
 * fixture file in a QTemporaryDir and drive SafeReplace through open, write and commit. They then
 * check the target's bytes and mode with stat, and that fixture::leftovers finds nothing in the
 * folder. The failure cases install a sysio injector that fails one chosen operation with a chosen
 * errno, and clear it before abort and the checks.
 */
#include "framework/fileresult.h"
#include "framework/safereplace.h"
#include "framework/sharedfile.h"
#include "framework/sysio.h"

#include "testsupport/files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

// QTest data columns and QFETCH need these metatypes so rows can carry FileCause and sysio::Op
// values.
Q_DECLARE_METATYPE(FileCause)
Q_DECLARE_METATYPE(sysio::Op)

class TestFileLayer : public QObject
{
    Q_OBJECT

private slots:
    void mapsSystemErrorsToCauses_data();
    void mapsSystemErrorsToCauses();
    void causeTextsNameTheFile_data();
    void causeTextsNameTheFile();
    void sharingRulesHoldBetweenOpeners_data();
    void sharingRulesHoldBetweenOpeners();
    void readsAcrossShortReadsToTheEnd();
    void replacementKeepsPermissionBits();
    void replacementFollowsSymbolicLink();
    void failedReplacementLeavesTargetAndNoTemporaryFile_data();
    void failedReplacementLeavesTargetAndNoTemporaryFile();
    void nextSaveRemovesLeftoverTemporaryFiles();
    void rollbackRestoresPreviousContent();
};

// Each row pairs an errno value with the cause causeFromErrno must return. Several errors share
// one cause: EMFILE (per process) and ENFILE (system wide) both give TooManyOpenFiles. EXDEV
// stands for any number not listed, which falls to Generic.
void TestFileLayer::mapsSystemErrorsToCauses_data()
{
    QTest::addColumn<int>("err");
    QTest::addColumn<FileCause>("cause");
    QTest::newRow("not found") << ENOENT << FileCause::FileNotFound;
    QTest::newRow("not a folder") << ENOTDIR << FileCause::BadPath;
    QTest::newRow("name too long") << ENAMETOOLONG << FileCause::BadPath;
    QTest::newRow("process out of files") << EMFILE << FileCause::TooManyOpenFiles;
    QTest::newRow("system out of files") << ENFILE << FileCause::TooManyOpenFiles;
    QTest::newRow("no access") << EACCES << FileCause::AccessDenied;
    QTest::newRow("not permitted") << EPERM << FileCause::AccessDenied;
    QTest::newRow("read-only file system") << EROFS << FileCause::AccessDenied;
    QTest::newRow("bad descriptor") << EBADF << FileCause::InvalidFile;
    QTest::newRow("hardware") << EIO << FileCause::HardIO;
    // A non-blocking lock attempt that finds the lock held reports EAGAIN, so it must read as a
    // sharing violation and not as Generic.
    QTest::newRow("lock held") << EAGAIN << FileCause::SharingViolation;
    QTest::newRow("disk full") << ENOSPC << FileCause::DiskFull;
    QTest::newRow("quota") << EDQUOT << FileCause::DiskFull;
    QTest::newRow("anything else") << EXDEV << FileCause::Generic;
}

void TestFileLayer::mapsSystemErrorsToCauses()
{
    QFETCH(int, err);
    QFETCH(FileCause, cause);
    QCOMPARE(causeFromErrno(err), cause);
}

// The texts must name the path passed in. They are compared exactly, so the BadSeek row pins its
// text without a closing full stop, and a change of punctuation there fails it.
void TestFileLayer::causeTextsNameTheFile_data()
{
    QTest::addColumn<FileCause>("cause");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << FileCause::None << "No error occurred.";
    QTest::newRow("not found") << FileCause::FileNotFound << "/s/savevars.dat was not found.";
    QTest::newRow("bad path") << FileCause::BadPath << "/s/savevars.dat contains an invalid path.";
    QTest::newRow("seek has no full stop") << FileCause::BadSeek << "Seek failed on /s/savevars.dat";
    QTest::newRow("sharing") << FileCause::SharingViolation << "A sharing violation occurred while accessing /s/savevars.dat.";
    QTest::newRow("disk full") << FileCause::DiskFull << "Disk full while accessing /s/savevars.dat.";
    QTest::newRow("end of file") << FileCause::EndOfFile << "An attempt was made to access /s/savevars.dat past its end.";
}

void TestFileLayer::causeTextsNameTheFile()
{
    QFETCH(FileCause, cause);
    QFETCH(QString, text);
    // The same path is given for every row, so each expected text shows where fileErrorText places
    // the file's name in its sentence.
    QCOMPARE(fileErrorText(cause, QStringLiteral("/s/savevars.dat")), text);
}

// Each row opens the file in mode first and then tries mode second on a second object. Only the
// two-readers row expects the second open to succeed. Modes travel as int and are rebuilt with
// SharedFile::Mode(...), so no metatype is needed for Mode.
void TestFileLayer::sharingRulesHoldBetweenOpeners_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("two readers") << int(SharedFile::ReadDenyWrite) << int(SharedFile::ReadDenyWrite) << true;
    QTest::newRow("writer while read") << int(SharedFile::ReadDenyWrite) << int(SharedFile::WriteExclusive) << false;
    QTest::newRow("reader while held") << int(SharedFile::ReadWriteExclusive) << int(SharedFile::ReadDenyWrite) << false;
    QTest::newRow("second holder") << int(SharedFile::ReadWriteExclusive) << int(SharedFile::ReadWriteExclusive) << false;
    QTest::newRow("reader while written") << int(SharedFile::WriteExclusive) << int(SharedFile::ReadDenyWrite) << false;
}

void TestFileLayer::sharingRulesHoldBetweenOpeners()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, allowed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.dat"));
    QVERIFY(fixture::write(path, "content"));

    // Locks on open file descriptions conflict within one process just as
    // between processes, so a second object stands for a second program.
    SharedFile a, b;
    QVERIFY(a.open(path, SharedFile::Mode(first)).ok());
    // The second open's result must carry the cause and the path, not only a failed flag.
    const FileResult r = b.open(path, SharedFile::Mode(second));
    QCOMPARE(r.ok(), allowed);
    // After a refusal, closing the first opener must release its hold so that the very same second
    // open succeeds. This shows the refusal came from the first holder and not from the mode
    // itself.
    if (!allowed) {
        QCOMPARE(r.cause, FileCause::SharingViolation);
        QCOMPARE(r.path, path);
        a.close();
        QVERIFY(b.open(path, SharedFile::Mode(second)).ok());
    }
}

// A 100000-byte file is read as 70000 bytes followed by readRest, which must return exactly the
// remaining 30000 so that the two joined equal the file.
void TestFileLayer::readsAcrossShortReadsToTheEnd()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.dat"));
    const QByteArray bytes = fixture::pattern(100000, 3);
    QVERIFY(fixture::write(path, bytes));
    SharedFile f;
    QVERIFY(f.open(path, SharedFile::ReadDenyWrite).ok());
    QByteArray buf(70000, '\0');
    qint64 got = 0;
    QVERIFY(f.read(buf.data(), buf.size(), &got).ok());
    QCOMPARE(got, 70000);
    QByteArray rest;
    QVERIFY(f.readRest(&rest).ok());
    QCOMPARE(buf + rest, bytes);
    // readAt at offset 99990 asking for 512 bytes gets only the 10 left before the end (100000 -
    // 99990) and still reports ok, so a read cut short by the end is not an error.
    QVERIFY(f.readAt(99990, buf.data(), 512, &got).ok());
    QCOMPARE(got, 10);
}

// The replacement must take over the old file's permission bits. The target is set to 0640 before
// the save and must still be 0640 after commit.
void TestFileLayer::replacementKeepsPermissionBits()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("savevars.dat"));
    QVERIFY(fixture::write(path, "old"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    SafeReplace out;
    QVERIFY(out.open(path).ok());
    QVERIFY(out.write("new bytes", 9).ok());
    QVERIFY(out.commit().ok());
    QCOMPARE(fixture::read(path), QByteArray("new bytes"));
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
    // Only the low twelve bits (07777: permission, setuid, setgid and sticky) are compared,
    // because st_mode also holds the file type bits.
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    // finish follows commit, and only after it is the folder expected to be free of temporary
    // files.
    out.finish();
    QVERIFY(fixture::leftovers(dir.path()).isEmpty());
}

// Saving through a symbolic link must write the file the link points to and leave the link in
// place as a link.
void TestFileLayer::replacementFollowsSymbolicLink()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const QString real = dir.filePath(QStringLiteral("real/savevars.dat"));
    const QString link = dir.filePath(QStringLiteral("savevars.dat"));
    QVERIFY(fixture::write(real, "old"));
    QVERIFY(QFile::link(real, link));
    SafeReplace out;
    QVERIFY(out.open(link).ok());
    QVERIFY(out.write("new", 3).ok());
    QVERIFY(out.commit().ok());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fixture::read(real), QByteArray("new"));
    out.finish();
    // Leftovers are checked both beside the link and beside the real file, so a temporary file
    // left in either folder fails the case.
    QVERIFY(fixture::leftovers(dir.path()).isEmpty());
    QVERIFY(fixture::leftovers(dir.filePath(QStringLiteral("real"))).isEmpty());
}

// Each row names the operation to fail, the errno to fail it with, and the cause the save must
// report. ShortWrite is a sysio value for a write that stores nothing, and it must be reported as
// DiskFull just like ENOSPC.
void TestFileLayer::failedReplacementLeavesTargetAndNoTemporaryFile_data()
{
    QTest::addColumn<sysio::Op>("op");
    QTest::addColumn<int>("err");
    QTest::addColumn<FileCause>("cause");
    QTest::newRow("write, disk full") << sysio::Op::Write << ENOSPC << FileCause::DiskFull;
    QTest::newRow("write stores nothing") << sysio::Op::Write << sysio::ShortWrite << FileCause::DiskFull;
    QTest::newRow("fsync, hardware") << sysio::Op::Fsync << EIO << FileCause::HardIO;
    QTest::newRow("rename, denied") << sysio::Op::Rename << EACCES << FileCause::AccessDenied;
    QTest::newRow("fchmod") << sysio::Op::Fchmod << EPERM << FileCause::AccessDenied;
    QTest::newRow("second name for the old file, disk full") << sysio::Op::Link << ENOSPC << FileCause::DiskFull;
    QTest::newRow("reading extended attributes, hardware") << sysio::Op::GetXattr << EIO << FileCause::HardIO;
}

void TestFileLayer::failedReplacementLeavesTargetAndNoTemporaryFile()
{
    QFETCH(sysio::Op, op);
    QFETCH(int, err);
    QFETCH(FileCause, cause);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("savevars.dat"));
    // 5000 old bytes are replaced by 6000 new ones, so a partly applied save would show as a
    // changed size or content.
    const QByteArray old = fixture::pattern(5000, 1);
    QVERIFY(fixture::write(path, old));

    // The injector returns err for the chosen operation and 0 (no failure) for every other one, so
    // exactly one step of the save fails.
    sysio::setInjector([&](sysio::Op o, const char *) { return o == op ? err : 0; });
    SafeReplace out;
    FileResult r = out.open(path);
    // Each step runs only if the one before it succeeded, so r ends up holding the first failure,
    // whether it came from open, write or commit.
    if (r)
        r = out.write(fixture::pattern(6000, 9).constData(), 6000);
    if (r)
        r = out.commit();
    // The injector is cleared before abort, so abort's own clean-up calls are not failed by it
    // too.
    sysio::setInjector({});
    out.abort();

    // Whatever step failed, the result must name the target path, the target must keep its old
    // bytes, and no temporary file may stay behind.
    QCOMPARE(r.cause, cause);
    QCOMPARE(r.path, path);
    QCOMPARE(fixture::read(path), old);
    QVERIFY(fixture::leftovers(dir.path()).isEmpty());
}

void TestFileLayer::nextSaveRemovesLeftoverTemporaryFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("savevars.dat"));
    QVERIFY(fixture::write(path, "old"));
    // temp builds a name in dir as name + SafeReplace::kTempMarker + suffix, the shape a save's
    // temporary files take.
    const auto temp = [&](const char *name, const char *suffix) {
        return dir.filePath(QLatin1String(name) + QLatin1String(SafeReplace::kTempMarker) + QLatin1String(suffix));
    };
    // What a crash in the middle of a save leaves behind.
    const QString crashed = temp(".savevars.dat", "abc12xyz");
    QVERIFY(fixture::write(crashed, "half"));
    // Files that merely look similar are not ours to remove: a user's own,
    // the temporary name of a file this save does not replace, a name of
    // another length, and a link in a leftover's place, which must not
    // lead the sweep to the file it points to.
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral(".notes.kvsave-mine"));
    QVERIFY(fixture::write(outside, "mine"));
    const QStringList others = {dir.filePath(QStringLiteral("notes.kvsave.txt")), temp(".notes", "mine"),
                                temp(".notes", "abcdefgh"), temp(".savevars.dat", "abc123")};
    for (const QString &other : others)
        QVERIFY(fixture::write(other, "mine"));
    // This link has a leftover's name but points to a file in another temporary folder. After the
    // save, the link must still be a link and its target must still read mine.
    const QString link = temp(".savevars.dat", "linkedxx");
    QVERIFY(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(link).constData()) == 0);

    SafeReplace out;
    QVERIFY(out.open(path).ok());
    // The leftover is already gone right after open, before any write or commit.
    QVERIFY(!QFileInfo::exists(crashed));
    QVERIFY(out.write("new", 3).ok());
    QVERIFY(out.commit().ok());
    for (const QString &other : others)
        QVERIFY2(QFileInfo::exists(other), qPrintable(other));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fixture::read(outside), QByteArray("mine"));
    out.finish();
    // The case removes the look-alikes and the link itself, so the final leftovers check covers
    // only what SafeReplace made.
    QVERIFY(QFile::remove(link));
    for (const QString &other : others)
        QVERIFY(QFile::remove(other));
    QVERIFY(fixture::leftovers(dir.path()).isEmpty());
}

// rollback after commit must bring back both the previous bytes and the previous mode. Here 0604
// is set before the save and compared after rollback.
void TestFileLayer::rollbackRestoresPreviousContent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("savevars.dat"));
    QVERIFY(fixture::write(path, "previous"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0604) == 0);
    SafeReplace out;
    QVERIFY(out.open(path).ok());
    QVERIFY(out.write("next", 4).ok());
    QVERIFY(out.commit().ok());
    QCOMPARE(fixture::read(path), QByteArray("next"));
    QVERIFY(out.rollback().ok());
    QCOMPARE(fixture::read(path), QByteArray("previous"));
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0604));

    // A file the save created is removed again, leaving nothing behind.
    const QString fresh = dir.filePath(QStringLiteral("new.dat"));
    // This target does not exist before the save. Commit with nothing written still creates it,
    // and rollback must delete it again.
    SafeReplace created;
    QVERIFY(created.open(fresh).ok());
    QVERIFY(created.commit().ok());
    QVERIFY(QFileInfo::exists(fresh));
    QVERIFY(created.rollback().ok());
    QVERIFY(!QFileInfo::exists(fresh));
    QVERIFY(fixture::leftovers(dir.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestFileLayer)
#include "tst_filelayer.moc"
