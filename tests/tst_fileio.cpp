/*
 * Tests three calls of the file layer against a pipe, a temporary folder and hard links. readUpTo
 * and readExactly must keep reading past a short read until the buffer is full or the input ends.
 * syncFolder, by path and by held descriptor, is run with fsync failures injected through sysio.
 * sameInode and identityOf must tell whether two stat results or recorded identities are one file.
 * A failure must carry a FileCause and the name passed in by the caller.
 */
#include "framework/fileio.h"
#include "framework/sysio.h"

#include "testsupport/files.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Lets FileCause be a column of test data.
Q_DECLARE_METATYPE(FileCause)

// The file layer's common calls on their own: reading on across short
// reads, a folder's flush, and one file told from another.
class TestFileIo : public QObject
{
    Q_OBJECT

private slots:
    void readsOnAcrossShortReads_data();
    void readsOnAcrossShortReads();
    void folderFlushToleratesOnlyAFileSystemWithoutIt_data();
    void folderFlushToleratesOnlyAFileSystemWithoutIt();
    void sameInodeTellsOneFileFromAnother();
};

void TestFileIo::readsOnAcrossShortReads_data()
{
    QTest::addColumn<bool>("exactly");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("got");        // readUpTo's count
    QTest::addColumn<FileCause>("cause");
    QTest::newRow("up to, all there") << false << 2000 << 2000 << FileCause::None;
    QTest::newRow("up to, the end comes first") << false << 3000 << 2000 << FileCause::None;
    QTest::newRow("exactly, all there") << true << 2000 << 2000 << FileCause::None;
    QTest::newRow("exactly, the end comes first") << true << 3000 << 2000 << FileCause::EndOfFile;
}

void TestFileIo::readsOnAcrossShortReads()
{
    QFETCH(bool, exactly);
    QFETCH(int, asked);
    QFETCH(int, got);
    QFETCH(FileCause, cause);
    // A pipe delivers what it holds: the first read gets the first half
    // alone, the second half comes later, then the end.
    int ends[2];
    QVERIFY(::pipe(ends) == 0);
    const QByteArray bytes = fixture::pattern(2000, 5);
    // The first 1000 bytes are in the pipe before reading starts. The thread adds the rest after
    // 100 ms and then closes the write end, which gives the reader end of input.
    QCOMPARE(::write(ends[1], bytes.constData(), 1000), ssize_t(1000));
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        (void)!::write(ends[1], bytes.constData() + 1000, 1000);
        ::close(ends[1]);
    });
    QByteArray buf(asked, '\0');
    qint64 delivered = -1;
    const QString name = QStringLiteral("pipe");
    // When more is asked than the 2000 bytes that arrive, readUpTo reports 2000 delivered with no
    // error, while readExactly fails with EndOfFile and names the text passed in.
    const FileResult r = exactly ? readExactly(ends[0], buf.data(), asked, -1, name)
                                 : readUpTo(ends[0], buf.data(), asked, -1, &delivered, name);
    writer.join();
    ::close(ends[0]);

    QCOMPARE(r.cause, cause);
    if (!r)
        QCOMPARE(r.path, name);
    if (!exactly)
        QCOMPARE(delivered, qint64(got));
    // Every row gets all 2000 bytes, which holds only if reading went on after the first 1000.
    QCOMPARE(buf.left(got), bytes);
}

void TestFileIo::folderFlushToleratesOnlyAFileSystemWithoutIt_data()
{
    QTest::addColumn<int>("err");
    QTest::addColumn<FileCause>("cause");
    QTest::newRow("flushed") << 0 << FileCause::None;
    // EINVAL from a folder's fsync is taken as a file system that cannot flush folders and counts
    // as success; EIO is a failure.
    QTest::newRow("file system that cannot flush a folder") << EINVAL << FileCause::None;
    QTest::newRow("hardware error") << EIO << FileCause::HardIO;
}

void TestFileIo::folderFlushToleratesOnlyAFileSystemWithoutIt()
{
    QFETCH(int, err);
    QFETCH(FileCause, cause);
    QTemporaryDir dir;
    const QString shown = dir.filePath(QStringLiteral("named"));
    const int fd = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(fd >= 0);
    sysio::setInjector([&](sysio::Op op, const char *) { return op == sysio::Op::Fsync ? err : 0; });
    // Both overloads must treat each errno alike and, on failure, name shown rather than the
    // folder actually flushed.
    const FileResult byPath = syncFolder(QFile::encodeName(dir.path()), shown);
    const FileResult held = syncFolder(fd, shown);
    sysio::setInjector({});
    ::close(fd);
    for (const FileResult &r : {byPath, held}) {
        QCOMPARE(r.cause, cause);
        if (!r)
            QCOMPARE(r.path, shown);
    }
}

void TestFileIo::sameInodeTellsOneFileFromAnother()
{
    QTemporaryDir dir;
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("file")));
    const QByteArray second = QFile::encodeName(dir.filePath(QStringLiteral("second")));
    const QByteArray other = QFile::encodeName(dir.filePath(QStringLiteral("other")));
    QVERIFY(fixture::write(QFile::decodeName(file), "one"));
    QVERIFY(fixture::write(QFile::decodeName(other), "one"));
    QVERIFY(::link(file.constData(), second.constData()) == 0);
    struct stat before, viaSecond, copy;
    QVERIFY(::stat(file.constData(), &before) == 0 && ::stat(second.constData(), &viaSecond) == 0
            && ::stat(other.constData(), &copy) == 0);

    // Two names of one file are one file, whatever else differs.
    QVERIFY(fixture::write(QFile::decodeName(second), "longer now"));
    QVERIFY(::stat(second.constData(), &viaSecond) == 0);
    QVERIFY(sameInode(before, viaSecond));
    QVERIFY(sameInode(identityOf(before), viaSecond));
    QVERIFY(sameInode(identityOf(before), identityOf(viaSecond)));
    QVERIFY(identityOf(before) != identityOf(viaSecond));
    // The same bytes, and then the same name, make no other file this one.
    QVERIFY(!sameInode(before, copy));
    // Renaming other over file puts a different inode under the same name, so the recorded
    // identity no longer matches it.
    QVERIFY(::rename(other.constData(), file.constData()) == 0);
    struct stat after;
    QVERIFY(::stat(file.constData(), &after) == 0);
    QVERIFY(!sameInode(identityOf(before), after));
}

QTEST_GUILESS_MAIN(TestFileIo)
#include "tst_fileio.moc"
