/*
 * Tests the temporary file shared by the safe replacement and the backup store on its own terms:
 * how its sweep treats leftovers, the mode and lock of a file still open, and placing it under a
 * new name. Each case makes a fresh QTemporaryDir and plants entries with raw POSIX calls. It then
 * inspects the folder with lstat or a full listing. The sweep is run both by folder path and
 * through a descriptor of a folder held open, and both must give the same answer. The sysio
 * injector is set only around the two placings and is cleared before anything is checked.
 */
#include "framework/fileio.h"
#include "framework/sysio.h"
#include "framework/tempfile.h"

#include "testsupport/files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The temporary file that the safe replacement and the backup store share,
// on its own: what its sweep leaves alone, its lock, and a placing that never
// replaces. Its writing and renaming over a target are the replacement's
// and the store's tests.
class TestTempFile : public QObject
{
    Q_OBJECT

public:
    // What sits at the tested name before a sweep: a regular file nobody locks, one another
    // descriptor write-locks, a symbolic link to a file outside the folder, a folder, or a FIFO.
    // Only Stale is a regular file without a holder.
    enum Kind { Stale, Locked, Link, Folder, Fifo };
    Q_ENUM(Kind)

private slots:
    void sweepRemovesOnlyStaleFilesOfItsNames_data();
    void sweepRemovesOnlyStaleFilesOfItsNames();
    void openFileIsPrivateLockedAndNeverSwept_data();
    void openFileIsPrivateLockedAndNeverSwept();
    void placingNeverReplaces_data();
    void placingNeverReplaces();
};

namespace {

// The naming prefix under test; it starts with a dot, so listings must ask for hidden entries.
const QByteArray kPrefix = ".x.tmp-";

// A folder held open, as the backup store holds its own.
struct OpenFolder {
    // Descriptor from open with O_DIRECTORY, or -1 if that failed; the destructor closes it only
    // when it is valid.
    int fd;
    explicit OpenFolder(const QString &path) : fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY)) {}
    ~OpenFolder()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

QStringList entries(const QString &folder)
{
    // Hidden entries are included for the dotted prefix, and System entries for FIFOs; dot and
    // dot-dot are left out, so an empty folder gives an empty list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

// The rows expect a suffix of lowercase letters and digits whose length lies between the naming's
// shortest suffix and eight, with an empty suffix never accepted.
void TestTempFile::sweepRemovesOnlyStaleFilesOfItsNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("shortestSuffix");
    QTest::addColumn<bool>("removed");

    QTest::newRow("stale file") << kPrefix + "a1b2c3d4" << Stale << 8 << true;
    QTest::newRow("file a running process holds locked") << kPrefix + "a1b2c3d4" << Locked << 8 << false;
    // The link must not lead the sweep to the file it points to.
    QTest::newRow("symbolic link") << kPrefix + "a1b2c3d4" << Link << 8 << false;
    QTest::newRow("folder") << kPrefix + "a1b2c3d4" << Folder << 8 << false;
    QTest::newRow("FIFO") << kPrefix + "a1b2c3d4" << Fifo << 8 << false;
    QTest::newRow("capital in the suffix") << kPrefix + "a1b2C3d4" << Stale << 8 << false;
    QTest::newRow("suffix too long") << kPrefix + "a1b2c3d4e" << Stale << 8 << false;
    QTest::newRow("suffix too short") << kPrefix + "a1b2c3d" << Stale << 8 << false;
    // The seven-character suffix refused in the row above is accepted once the shortest length is
    // 1, so lowering it widens the range only downward.
    QTest::newRow("shorter suffix an earlier version made") << kPrefix + "a1b2c3d" << Stale << 1 << true;
    QTest::newRow("no suffix at all") << kPrefix << Stale << 1 << false;
    QTest::newRow("suffix with a dot") << kPrefix + "a1b2.3d4" << Stale << 8 << false;
    QTest::newRow("another prefix") << QByteArray(".y.tmp-a1b2c3d4") << Stale << 8 << false;
}

void TestTempFile::sweepRemovesOnlyStaleFilesOfItsNames()
{
    QFETCH(QByteArray, name);
    QFETCH(Kind, kind);
    QFETCH(int, shortestSuffix);
    QFETCH(bool, removed);
    // The link target lives outside the swept folder, so a sweep that followed the link would
    // change it; the last check of each pass reads it back as "kept".
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    QVERIFY(fixture::write(target, "kept"));

    // The sweep by path and the sweep over names of a folder held open.
    for (const bool byPath : {true, false}) {
        // A fresh folder on each pass, so what the by-path sweep did cannot hide what the
        // held-open sweep does.
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(name));
        const QByteArray native = QFile::encodeName(path);
        int holder = -1;
        switch (kind) {
        case Stale:
            QVERIFY(fixture::write(path, "half"));
            break;
        case Locked:
            QVERIFY(fixture::write(path, "half"));
            // The lock is taken on its own descriptor and is released only after removeStale
            // returns, so the sweep meets a live holder.
            holder = ::open(native.constData(), O_RDWR);
            QVERIFY(holder >= 0 && sysio::lockWhole(holder, F_WRLCK) == 0);
            break;
        case Link:
            QVERIFY(::symlink(QFile::encodeName(target).constData(), native.constData()) == 0);
            break;
        case Folder:
            QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(name)));
            break;
        case Fifo:
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);
            break;
        }

        const QList<TempFile::Naming> namings = {{kPrefix, shortestSuffix}};
        if (byPath) {
            TempFile::removeStale(QFile::encodeName(dir.path()), namings);
        } else {
            const OpenFolder folder(dir.path());
            // This overload sweeps only the names the caller gives, here the single name under
            // test, rather than listing the folder.
            TempFile::removeStale(folder.fd, {name}, namings);
        }
        if (holder >= 0)
            ::close(holder);

        struct stat st;
        // lstat looks at the link itself, not at its target; the entry must still exist exactly
        // when removed is false.
        QVERIFY2((::lstat(native.constData(), &st) == 0) == !removed, byPath ? "by path" : "in a folder held open");
        QCOMPARE(fixture::read(target), QByteArray("kept"));
    }
}

void TestTempFile::openFileIsPrivateLockedAndNeverSwept_data()
{
    QTest::addColumn<bool>("byPath");
    QTest::newRow("folder given by path") << true;
    QTest::newRow("folder held open") << false;
}

// Creates a temporary by path or through a folder descriptor, then checks its name, its 0600 mode,
// that its lock cannot be taken and survives both sweeps, and that closing it unplaced leaves the
// folder empty.
void TestTempFile::openFileIsPrivateLockedAndNeverSwept()
{
    QFETCH(bool, byPath);
    QTemporaryDir dir;
    const OpenFolder folder(dir.path());
    TempFile file;
    const QString shown = dir.filePath(QStringLiteral("x"));
    QVERIFY(byPath ? file.create(QFile::encodeName(dir.path()), kPrefix, shown)
                   : file.create(folder.fd, kPrefix, shown));

    const QStringList made = entries(dir.path());
    // create must leave exactly one entry, named by the prefix and a generated suffix that the
    // default shortest length accepts.
    QCOMPARE(made.size(), 1);
    const QByteArray name = QFile::encodeName(made.first());
    QVERIFY2((TempFile::Naming{kPrefix}.matches(name)), name.constData());
    struct stat st;
    QVERIFY(::fstat(file.handle(), &st) == 0);
    // The mask keeps the setuid, setgid and sticky bits as well, so only owner read and write may
    // be set.
    QCOMPARE(st.st_mode & 07777, mode_t(0600));

    // Another opener cannot take its lock, so no sweep takes it for a leftover.
    const int other = ::open(QFile::encodeName(dir.filePath(made.first())).constData(), O_RDWR);
    QVERIFY(other >= 0);
    // A write lock on a second descriptor is expected to fail even though this same process holds
    // the file, so the lock conflicts between open files.
    QCOMPARE(sysio::lockWhole(other, F_WRLCK), -1);
    ::close(other);
    TempFile::removeStale(QFile::encodeName(dir.path()), {{kPrefix}});
    TempFile::removeStale(folder.fd, {name}, {{kPrefix}});
    QCOMPARE(entries(dir.path()), made);

    QVERIFY(file.write("abc", 3));
    QVERIFY(file.flush());
    file.close();
    // Closing without placing removes the temporary.
    QVERIFY(entries(dir.path()).isEmpty());
}

void TestTempFile::placingNeverReplaces_data()
{
    QTest::addColumn<bool>("noReplaceRefused");
    QTest::newRow("rename that refuses to replace") << false;
    QTest::newRow("file system without it: a second name") << true;
}

void TestTempFile::placingNeverReplaces()
{
    QFETCH(bool, noReplaceRefused);
    QTemporaryDir dir;
    const QString taken = dir.filePath(QStringLiteral("taken"));
    QVERIFY(fixture::write(taken, "old"));
    const OpenFolder folder(dir.path());
    TempFile file;
    QVERIFY(file.create(folder.fd, kPrefix, taken));
    QVERIFY(file.write("new", 3));
    QVERIFY(file.flush());

    if (noReplaceRefused)
        sysio::setInjector([](sysio::Op op, const char *) { return op == sysio::Op::Rename ? EINVAL : 0; });
    const FileResult refused = file.placeAs("taken", taken);
    const FileResult placed = file.placeAs("free", dir.filePath(QStringLiteral("free")));
    // Cleared before the checks and before flushFolder, so no later call sees an injected error.
    sysio::setInjector({});

    // A taken name: nothing moved, the temporary file still there for the
    // next name.
    QVERIFY(!refused);
    // The refusal reports EEXIST and the target's path, even in the row where the injected error
    // was EINVAL.
    QCOMPARE(refused.sysError, EEXIST);
    QCOMPARE(refused.path, taken);
    QCOMPARE(fixture::read(taken), QByteArray("old"));
    QVERIFY(placed);
    // The folder is flushed after placing so the new name is on disk; unlike the close in the test
    // above, this close leaves the placed file in place.
    QVERIFY(file.flushFolder(dir.path()));
    file.close();
    QCOMPARE(fixture::read(dir.filePath(QStringLiteral("free"))), QByteArray("new"));
    // Only the two names remain: the temporary has no second copy and no leftover.
    QCOMPARE(entries(dir.path()), (QStringList{QStringLiteral("free"), QStringLiteral("taken")}));
}

QTEST_GUILESS_MAIN(TestTempFile)
#include "tst_tempfile.moc"
