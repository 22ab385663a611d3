// Another user who owns a folder on the way to a saved game swaps it, at any
// moment, for a link to a folder of theirs whose files are links to the
// victim's own files. Whenever the swap comes (before the open, or at any
// call of an open, a save or a restore), nothing of the victim's is written
// or read into a backup, and the saved game's two files still agree.
#include "savegame/backupstore.h"
#include "savegame/karvatheditdoc.h"

#include "framework/sysio.h"

#include "testsupport.h"
#include "testsupport/faults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <unistd.h>

namespace {

using fixture::SaveCase;

constexpr int kNew = 42;
// Another user: no account needed, only the number a link belongs to.
constexpr uid_t kStranger = 4242;
// Text found in the victim's files and nowhere else.
constexpr char kVarsMark[] = "the victim's own file, never a saved game; ";
constexpr char kTreeMark[] = "the victim's other file, never a tree file; ";

// The files of the victim, outside the saved game, and a folder of the
// stranger's whose saved game is links to them.
struct Victim {
    QString secretVars, secretTree;
    QByteArray varsBytes, treeBytes;

    explicit Victim(const QString &root)
        : secretVars(root + QStringLiteral("/victim/secret.dat"))
        , secretTree(root + QStringLiteral("/victim/secrettree.dat"))
        , varsBytes(QByteArray(kVarsMark).repeated(3000 / sizeof kVarsMark + 1).left(3000))
        , treeBytes(QByteArray(kTreeMark).repeated(10000 / sizeof kTreeMark + 1).left(10000))
    {
        QDir().mkpath(root + QStringLiteral("/victim"));
        QDir().mkpath(root + QStringLiteral("/evil/quick"));
        fixture::write(secretVars, varsBytes);
        fixture::write(secretTree, treeBytes);
        strangersLink(secretVars, root + QStringLiteral("/evil/quick/savevars.dat"));
        strangersLink(secretTree, root + QStringLiteral("/evil/quick/savetree.dat"));
    }

    static bool strangersLink(const QString &target, const QString &link)
    {
        const QByteArray l = QFile::encodeName(link);
        return ::symlink(QFile::encodeName(target).constData(), l.constData()) == 0
               && ::lchown(l.constData(), kStranger, kStranger) == 0;
    }

    // Empty when the victim's files are as they were and no file under
    // `store` holds their bytes; else what is wrong.
    QString check(const QString &store) const
    {
        if (fixture::read(secretVars) != varsBytes)
            return QStringLiteral("the victim's variables file was written");
        if (fixture::read(secretTree) != treeBytes)
            return QStringLiteral("the victim's tree file was written");
        const QByteArray varsMark(kVarsMark), treeMark(kTreeMark);
        QDirIterator it(store, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QByteArray bytes = fixture::read(it.next());
            if (bytes.contains(varsMark) || bytes.contains(treeMark))
                return QStringLiteral("the backup %1 holds the victim's bytes").arg(it.filePath());
        }
        return QString();
    }
};

// `game`'s folder, inst/Game/quick, with inst/Game swapped for the
// stranger's link to evil/: the swap the stranger makes, done once.
struct Swap {
    QByteArray game, moved, target;
    bool done = false;

    explicit Swap(const QString &root)
        : game(QFile::encodeName(root + QStringLiteral("/inst/Game")))
        , moved(QFile::encodeName(root + QStringLiteral("/inst/Game.moved")))
        , target(QFile::encodeName(root + QStringLiteral("/evil")))
    {
    }

    // Beside the seam: the stranger is no part of the program.
    void now()
    {
        if (std::exchange(done, true))
            return;
        QVERIFY(::rename(game.constData(), moved.constData()) == 0);
        QVERIFY(::symlink(target.constData(), game.constData()) == 0);
        QVERIFY(::lchown(game.constData(), kStranger, kStranger) == 0);
    }
};

// Runs `action` with the swap made just before the file layer's call
// numbered `n`, or not at all when `n` is past its last call.
void swappingAt(qsizetype n, Swap &swap, const std::function<void()> &action)
{
    qsizetype index = 0;
    const faults::Injecting injecting([&](sysio::Op, const char *) {
        if (index++ == n)
            swap.now();
        return 0;
    });
    action();
}

} // namespace

class TestKarvathEditDocSwap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void swapBeforeTheOpenIsRefused();
    void swapAtAnyCallOfAnOpenSaveOrRestore_data();
    void swapAtAnyCallOfAnOpenSaveOrRestore();

private:
    std::unique_ptr<QTemporaryDir> m_state;
};

void TestKarvathEditDocSwap::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    if (::geteuid() != 0)
        QSKIP("giving a link to another user takes root");
    m_state = std::make_unique<QTemporaryDir>();
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_state->filePath(QStringLiteral("state"))));
}

void TestKarvathEditDocSwap::cleanupTestCase()
{
    qunsetenv("XDG_STATE_HOME");
}

void TestKarvathEditDocSwap::swapBeforeTheOpenIsRefused()
{
    QTemporaryDir tmp;
    const SaveCase game(tmp.filePath(QStringLiteral("inst/Game/quick")), kNew);
    QVERIFY(game.written);
    const Victim victim(tmp.path());
    Swap swap(tmp.path());
    swap.now();

    CommittingDocument editor(QList<int>(savegame::kAttributeCount, kNew), backups::kDefaultKept);
    QVERIFY(!editor.open(game.vars));
    // The message names the link and its owner, and says why.
    QCOMPARE(editor.host.texts().size(), 1);
    const QString text = editor.host.texts().first();
    QVERIFY2(text.contains(tmp.filePath(QStringLiteral("inst/Game"))) && text.contains(QString::number(kStranger))
                 && text.contains(QStringLiteral("another user")),
             qPrintable(text));
    QVERIFY(editor.doc.GetPathName().isEmpty());
    QCOMPARE(victim.check(m_state->path()), QString());
}

void TestKarvathEditDocSwap::swapAtAnyCallOfAnOpenSaveOrRestore_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("open, then save") << "open";
    QTest::newRow("save") << "save";
    QTest::newRow("restore") << "restore";
}

void TestKarvathEditDocSwap::swapAtAnyCallOfAnOpenSaveOrRestore()
{
    QFETCH(QString, action);
    // A run without the swap counts the calls the action makes.
    qsizetype calls = 0;
    for (qsizetype n = 0; n <= calls; ++n) {
        QTemporaryDir tmp;
        const QString quick = tmp.filePath(QStringLiteral("inst/Game/quick"));
        const SaveCase game(quick, kNew);
        QVERIFY(game.written);
        const Victim victim(tmp.path());
        const QString store = QFile::decodeName(backups::Store().folderFor(game.vars));
        Swap swap(tmp.path());

        CommittingDocument editor(QList<int>(savegame::kAttributeCount, kNew), backups::kDefaultKept);
        std::function<void()> run;
        if (action == QLatin1String("open")) {
            run = [&] {
                if (editor.open(game.vars))
                    editor.doc.DoFileSave();
            };
        } else if (action == QLatin1String("save")) {
            QVERIFY(editor.open(game.vars));
            run = [&] { editor.doc.DoFileSave(); };
        } else {
            // A backup of the old values, then the new ones saved over them.
            QVERIFY(editor.open(game.vars));
            QVERIFY(editor.doc.DoFileSave());
            run = [&] { editor.doc.RestoreBackup(); };
        }
        if (n == 0) {
            calls = faults::callsOf(run).size();
            QVERIFY(calls > 0);
        } else {
            swappingAt(n - 1, swap, run);
        }

        const QByteArray where = "swap before call " + QByteArray::number(n - 1);
        const QString harm = victim.check(m_state->path());
        QVERIFY2(harm.isEmpty(), (where + ": " + harm.toUtf8()).constData());
        // The saved game lies where the swap moved its folder.
        const SaveCase moved = game.in(swap.done ? tmp.filePath(QStringLiteral("inst/Game.moved/quick")) : quick);
        const QString problem = moved.check(SaveCase::JournalMayStay);
        QVERIFY2(problem.isEmpty(), (where + ": " + problem.toUtf8()).constData());
        QDir(store).removeRecursively();
    }
}

QTEST_GUILESS_MAIN(TestKarvathEditDocSwap)
#include "tst_karvatheditdoc_swap.moc"
