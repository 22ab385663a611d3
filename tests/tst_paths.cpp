/*
 * Checks the path functions from one table. initTestCase builds, once for all rows, a folder
 * holding two subfolders, empty files in differing letter cases, symbolic links to a file, to a
 * link, to a missing file and to a folder, and a hard link. Before each row, init makes that
 * folder the current one and cleanup goes back afterwards. answers() puts the folder's path in
 * place of "@", runs the operation the row names and compares strings, with sameFile's answer
 * written as "true" or "false".
 */
#include "framework/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// The program's one notion of a path, against a folder of files, links and
// letter cases of the test's own. "@" in a row stands for that folder.
class TestPaths : public QObject
{
    Q_OBJECT

public:
    // One value for each function under test, chosen by the row.
    enum Operation { FullPath, Unquoted, Resolved, SameFile, RealFolderOf, FollowLinks, ExistingInAnyCase };
    Q_ENUM(Operation)

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answers_data();
    void answers();

private:
    QTemporaryDir m_tmp;
    QString m_root;
    QString m_previousFolder;
};

void TestPaths::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    // Canonical, so that resolved paths and the expected ones agree.
    m_root = QDir(m_tmp.path()).canonicalPath();
    QDir root(m_root);
    QVERIFY(root.mkpath(QStringLiteral("game")) && root.mkpath(QStringLiteral("case")));
    // Both a.dat and A.dat can exist only where the file system tells letter cases apart, which
    // the letter-case rows need.
    for (const char *name : {"game/savevars.dat", "game/SAVETREE.DAT", "case/a.dat", "case/A.dat"}) {
        QFile file(root.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString vars = root.filePath(QStringLiteral("game/savevars.dat"));
    QVERIFY(QFile::link(vars, root.filePath(QStringLiteral("link.dat"))));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("link.dat")), root.filePath(QStringLiteral("chain.dat"))));
    // dangling.dat points at game/new.dat, which is never made.
    QVERIFY(QFile::link(root.filePath(QStringLiteral("game/new.dat")), root.filePath(QStringLiteral("dangling.dat"))));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("game")), root.filePath(QStringLiteral("games"))));
    // A hard link: hard.dat and savevars.dat share their data, yet the rows expect sameFile to
    // treat them as two files.
    QVERIFY(::link(QFile::encodeName(vars).constData(), QFile::encodeName(root.filePath(QStringLiteral("hard.dat"))).constData()) == 0);
}

void TestPaths::init()
{
    m_previousFolder = QDir::currentPath();
    // Relative rows such as "game/savevars.dat" resolve against this folder.
    QVERIFY(QDir::setCurrent(m_root));
}

void TestPaths::cleanup()
{
    QDir::setCurrent(m_previousFolder);
}

void TestPaths::answers_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");         // sameFile's second path
    QTest::addColumn<QString>("expected");  // sameFile: "true" or "false"

    const QString none;
    const QString yes = QStringLiteral("true");
    const QString no = QStringLiteral("false");
    const QString vars = QStringLiteral("@/game/savevars.dat");

    QTest::newRow("full path of a relative one") << FullPath << "game/savevars.dat" << none << vars;
    // The "..", the "." and the doubled separator go, giving "@/game/savevars.dat"; the next row
    // shows that fullPath does not follow links.
    QTest::newRow("full path without dots and doubled separators") << FullPath << "@/game/..//game/./savevars.dat" << none << vars;
    QTest::newRow("full path keeps a link") << FullPath << "link.dat" << none << "@/link.dat";
    QTest::newRow("full path of nothing") << FullPath << "" << none << "";

    QTest::newRow("quotes go") << Unquoted << "\"@/my games/savevars.dat\"" << none << "@/my games/savevars.dat";
    // Only what lies inside the quotes is kept, so "\"a b\" c" gives "a b", while quotes that do
    // not open the text stay.
    QTest::newRow("text after the last quote goes") << Unquoted << "\"a b\" c" << none << "a b";
    QTest::newRow("opening quote alone goes") << Unquoted << "\"abc" << none << "abc";
    QTest::newRow("quotes inside a name stay") << Unquoted << "my \"best\" save.dat" << none << "my \"best\" save.dat";

    QTest::newRow("resolved through a link") << Resolved << "link.dat" << none << vars;
    QTest::newRow("resolved through a link to a link") << Resolved << "chain.dat" << none << vars;
    QTest::newRow("resolved through a folder link") << Resolved << "games/savevars.dat" << none << vars;
    // gone.dat does not exist, so the path is only made full: "games/.." goes back to the folder
    // itself.
    QTest::newRow("missing file only made full") << Resolved << "games/../gone.dat" << none << "@/gone.dat";

    QTest::newRow("same path") << SameFile << vars << vars << yes;
    QTest::newRow("same file through a link") << SameFile << "@/link.dat" << vars << yes;
    QTest::newRow("same file through a folder link") << SameFile << "@/games/savevars.dat" << vars << yes;
    QTest::newRow("two files") << SameFile << vars << "@/game/SAVETREE.DAT" << no;
    QTest::newRow("other letter case is another file") << SameFile << "@/case/a.dat" << "@/case/A.dat" << no;
    QTest::newRow("hard link is another file") << SameFile << "@/hard.dat" << vars << no;
    // Two paths that name nothing are never the same file, not even when they are equal or empty.
    QTest::newRow("missing file is not itself") << SameFile << "@/gone.dat" << "@/gone.dat" << no;
    QTest::newRow("empty paths name nothing") << SameFile << "" << "" << no;

    QTest::newRow("real folder of a link") << RealFolderOf << "@/link.dat" << none << "@/game";
    // A missing folder is kept as written.
    QTest::newRow("real folder of a missing file") << RealFolderOf << "@/nowhere/x.dat" << none << "@/nowhere";

    // followLinks goes from link to link, to the end, even when the target is missing, but only
    // for the last name: folder links earlier in the path stay.
    QTest::newRow("links followed to a missing target") << FollowLinks << "@/dangling.dat" << none << "@/game/new.dat";
    QTest::newRow("links followed link after link") << FollowLinks << "@/chain.dat" << none << vars;
    QTest::newRow("folder links on the way stay") << FollowLinks << "@/games/savevars.dat" << none << "@/games/savevars.dat";

    QTest::newRow("exact name") << ExistingInAnyCase << "@/game/SAVETREE.DAT" << none << "@/game/SAVETREE.DAT";
    QTest::newRow("name in other letters found") << ExistingInAnyCase << "@/game/savetree.dat" << none << "@/game/SAVETREE.DAT";
    QTest::newRow("no such name") << ExistingInAnyCase << "@/game/nothing.dat" << none << "@/game/nothing.dat";
    // GAME differs from the folder game only in letter case, and a folder does not count, so the
    // path comes back as it was.
    QTest::newRow("a folder is no file") << ExistingInAnyCase << "@/GAME" << none << "@/GAME";
}

void TestPaths::answers()
{
    QFETCH(Operation, operation);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, expected);
    // For example, "@/link.dat" becomes the canonical folder path followed by "/link.dat".
    a.replace(QLatin1Char('@'), m_root);
    b.replace(QLatin1Char('@'), m_root);
    expected.replace(QLatin1Char('@'), m_root);

    QString got;
    switch (operation) {
    case FullPath: got = paths::fullPath(a); break;
    case Unquoted: got = paths::unquoted(a); break;
    case Resolved: got = paths::resolved(a); break;
    // sameFile's bool becomes the text that the rows expect.
    case SameFile: got = paths::sameFile(a, b) ? QStringLiteral("true") : QStringLiteral("false"); break;
    case RealFolderOf: got = paths::realFolderOf(a); break;
    case FollowLinks: got = paths::followLinks(a); break;
    case ExistingInAnyCase: got = paths::existingInAnyCase(a); break;
    }
    QCOMPARE(got, expected);
}

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
