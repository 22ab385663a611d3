// The way into a folder: a path walked once by the rule for other users'
// links, then the folder held, so that nothing done to the path afterwards
// leads a read or a write anywhere else.
#include "framework/heldfolder.h"
#include "framework/safereplace.h"
#include "framework/sharedfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr uid_t kStranger = 4242;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A symbolic link at `link` to `target`, belonging to `owner`.
bool makeLink(const QString &target, const QString &link, uid_t owner)
{
    const QByteArray l = QFile::encodeName(link);
    return ::symlink(QFile::encodeName(target).constData(), l.constData()) == 0
           && (owner == ::geteuid() || ::lchown(l.constData(), owner, owner) == 0);
}

} // namespace

class TestHeldFolder : public QObject
{
    Q_OBJECT

private slots:
    void linksAreFollowedByTheirOwner_data();
    void linksAreFollowedByTheirOwner();
    void heldFolderOutlivesASwapOfItsPath();
    void carefulOpenRefusesWhatIsNotAFile_data();
    void carefulOpenRefusesWhatIsNotAFile();
};

void TestHeldFolder::linksAreFollowedByTheirOwner_data()
{
    QTest::addColumn<QString>("where");   // "way": a folder on the way; "end": the file itself
    QTest::addColumn<bool>("stranger");   // the link belongs to another user, not to the user or root
    QTest::newRow("own link on the way") << "way" << false;
    QTest::newRow("own link at the end") << "end" << false;
    QTest::newRow("stranger's link on the way") << "way" << true;
    QTest::newRow("stranger's link at the end") << "end" << true;
}

void TestHeldFolder::linksAreFollowedByTheirOwner()
{
    QFETCH(QString, where);
    QFETCH(bool, stranger);
    if (stranger && ::geteuid() != 0)
        QSKIP("giving a link to another user takes root");
    QTemporaryDir tmp;
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("real"))));
    QVERIFY(writeFile(tmp.filePath(QStringLiteral("real/file.dat")), "real bytes"));
    const uid_t owner = stranger ? kStranger : ::geteuid();
    QString path, link;
    if (where == QLatin1String("way")) {
        link = tmp.filePath(QStringLiteral("linked"));
        QVERIFY(makeLink(tmp.filePath(QStringLiteral("real")), link, owner));
        path = link + QStringLiteral("/file.dat");
    } else {
        link = tmp.filePath(QStringLiteral("real/link.dat"));
        QVERIFY(makeLink(QStringLiteral("file.dat"), link, owner));
        path = link;
    }

    SharedFile file;
    const FileResult r = file.open(path, SharedFile::ReadShared);
    SafeReplace replace;
    const FileResult w = replace.open(path);
    if (!stranger) {
        QVERIFY(r);
        QByteArray bytes;
        QVERIFY(file.readRest(&bytes));
        QCOMPARE(bytes, QByteArray("real bytes"));
        QVERIFY(w);
        QCOMPARE(file.at().folder.realPath(), QFile::encodeName(QDir(tmp.filePath(QStringLiteral("real"))).canonicalPath()));
        return;
    }
    // Refused, reading and writing alike, with a message that names the
    // link and its owner and says why.
    for (const FileResult &refused : {r, w}) {
        QVERIFY(!refused);
        QCOMPARE(refused.cause, FileCause::AccessDenied);
        QCOMPARE(refused.path, link);
        QVERIFY2(refused.text.contains(link) && refused.text.contains(QString::number(kStranger))
                     && refused.text.contains(QStringLiteral("belongs to another user")),
                 qPrintable(refused.text));
    }
    QCOMPARE(readFile(tmp.filePath(QStringLiteral("real/file.dat"))), QByteArray("real bytes"));
}

void TestHeldFolder::heldFolderOutlivesASwapOfItsPath()
{
    // Once held, the folder is the one reached: its path swapped for a link
    // to another folder (even the user's own) changes nothing a replacement
    // in progress does.
    QTemporaryDir tmp;
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("game"))));
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("other"))));
    QVERIFY(writeFile(tmp.filePath(QStringLiteral("game/file.dat")), "old"));
    QVERIFY(writeFile(tmp.filePath(QStringLiteral("other/file.dat")), "other's"));

    SafeReplace replace;
    QVERIFY(replace.open(tmp.filePath(QStringLiteral("game/file.dat"))));
    QVERIFY(replace.write("new", 3));
    QVERIFY(QDir(tmp.path()).rename(QStringLiteral("game"), QStringLiteral("moved")));
    QVERIFY(makeLink(tmp.filePath(QStringLiteral("other")), tmp.filePath(QStringLiteral("game")), ::geteuid()));
    QVERIFY(replace.commit());
    replace.finish();

    QCOMPARE(readFile(tmp.filePath(QStringLiteral("moved/file.dat"))), QByteArray("new"));
    QCOMPARE(readFile(tmp.filePath(QStringLiteral("other/file.dat"))), QByteArray("other's"));
    QCOMPARE(QDir(tmp.filePath(QStringLiteral("other"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("file.dat")});
}

void TestHeldFolder::carefulOpenRefusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("sysError");
    QTest::newRow("link") << "link" << ELOOP;
    QTest::newRow("folder") << "folder" << EISDIR;
    QTest::newRow("FIFO") << "fifo" << 0;
}

void TestHeldFolder::carefulOpenRefusesWhatIsNotAFile()
{
    QFETCH(QString, kind);
    QFETCH(int, sysError);
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("it"));
    QVERIFY(writeFile(tmp.filePath(QStringLiteral("target")), "bytes"));
    if (kind == QLatin1String("link"))
        QVERIFY(makeLink(QStringLiteral("target"), path, ::geteuid()));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);

    HeldFolder folder;
    QVERIFY(HeldFolder::reach(tmp.path(), &folder));
    // Read and write, the write with O_CREAT: never waited on, never followed.
    for (const int flags : {O_RDONLY, O_RDWR | O_CREAT}) {
        int fd = -1;
        const FileResult r = folder.openFile("it", flags, path, &fd);
        QVERIFY(!r);
        QCOMPARE(fd, -1);
        QCOMPARE(r.cause, FileCause::AccessDenied);
        QCOMPARE(r.sysError, sysError);
        QCOMPARE(r.path, path);
    }
    QCOMPARE(readFile(tmp.filePath(QStringLiteral("target"))), QByteArray("bytes"));
}

QTEST_GUILESS_MAIN(TestHeldFolder)
#include "tst_heldfolder.moc"
