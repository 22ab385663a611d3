// A save that fails at any system call must leave both files of the saved
// game with either all their old bytes or all their new ones, agreeing with
// each other, name the file that failed, and leave no temporary file.
#include "savegame/attributes.h"
#include "savegame/karvatheditdoc.h"

#include "framework/sysio.h"

#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

constexpr int kNew = 42;
constexpr qsizetype kVarsSize = 3000;
constexpr qsizetype kLongVarsSize = 200000;
constexpr qsizetype kTreeSize = 10000;

// The shapes of saved game whose saves make different calls.
enum class Shape {
    Small,
    LongVariables,   // bytes past the buffer are copied from disk
    TreeWithTwoNames // the tree file is replaced, not written in place
};

// A saved game with every attribute at its usual value, and the bytes both
// files must hold after a save that set them all to kNew.
struct Game {
    qsizetype varsSize;
    QByteArray oldVars = fixture::variables(varsSize, "Aldric", fixture::kAttributeValues);
    QByteArray oldTree = fixture::tree(kTreeSize, fixture::kAttributeValues);
    QByteArray newVars = fixture::variables(varsSize, "Aldric", QList<int>(savegame::kAttributeCount, kNew));
    QByteArray newTree = fixture::tree(kTreeSize, QList<int>(savegame::kAttributeCount, kNew));
    fixture::SavedGame files;
    QString otherTreeName;

    explicit Game(const QString &folder, Shape shape = Shape::Small)
        : varsSize(shape == Shape::LongVariables ? kLongVarsSize : kVarsSize)
        , files(fixture::savedGame(folder, oldVars, oldTree))
    {
        if (shape == Shape::TreeWithTwoNames) {
            otherTreeName = QDir(files.dir).filePath(QStringLiteral("snapshot.dat"));
            if (::link(QFile::encodeName(files.tree).constData(), QFile::encodeName(otherTreeName).constData()) != 0)
                files.written = false;
        }
    }

    // Empty when the files are consistent, else what is wrong.
    QString check() const
    {
        const QByteArray v = fixture::read(files.vars);
        const QByteArray t = fixture::read(files.tree);
        if (v != oldVars && v != newVars)
            return QStringLiteral("variables file is neither old nor new");
        if (t != oldTree && t != newTree)
            return QStringLiteral("tree file is neither old nor new");
        if ((v == newVars) != (t == newTree))
            return QStringLiteral("the two files disagree");
        if (!fixture::leftovers(files.dir).isEmpty())
            return QStringLiteral("a temporary file was left behind");
        if (!otherTreeName.isEmpty() && fixture::read(otherTreeName) != oldTree)
            return QStringLiteral("the tree file's other name was changed");
        return QString();
    }
    bool saved() const { return fixture::read(files.vars) == newVars; }
};

struct Call {
    sysio::Op op;
    QString path;
};

} // namespace

Q_DECLARE_METATYPE(Shape)

class TestKarvathEditDocFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyFailingCallKeepsFilesConsistent_data();
    void everyFailingCallKeepsFilesConsistent();
    void everyFailingSyscallUnderStraceKeepsFilesConsistent_data();
    void everyFailingSyscallUnderStraceKeepsFilesConsistent();
    void fileHeldByAnotherProcessIsASharingViolation();
};

void TestKarvathEditDocFaults::everyFailingCallKeepsFilesConsistent_data()
{
    QTest::addColumn<int>("err");
    QTest::addColumn<Shape>("shape");
    const std::pair<const char *, Shape> shapes[] = {{"", Shape::Small},
                                                     {", long variables file", Shape::LongVariables},
                                                     {", tree file with two names", Shape::TreeWithTwoNames}};
    for (const auto &[name, shape] : shapes) {
        QTest::newRow(QByteArray("ENOSPC") + name) << ENOSPC << shape;
        QTest::newRow(QByteArray("EIO") + name) << EIO << shape;
        QTest::newRow(QByteArray("store nothing") + name) << sysio::ShortWrite << shape;
    }
}

void TestKarvathEditDocFaults::everyFailingCallKeepsFilesConsistent()
{
    QFETCH(int, err);
    QFETCH(Shape, shape);
    // A clean run first, to list the calls a save makes.
    QList<Call> calls;
    {
        QTemporaryDir tmp;
        Game game(tmp.path(), shape);
        QVERIFY(game.files.written);
        CommittingDocument editor(kNew);
        QVERIFY(editor.doc.OpenDocumentFile(game.files.vars));
        sysio::setInjector([&](sysio::Op op, const char *path) {
            calls.append({op, QString::fromLocal8Bit(path)});
            return 0;
        });
        QVERIFY(editor.doc.DoFileSave());
        sysio::setInjector({});
        QVERIFY(game.saved());
    }
    // The variables file is in place once its folder is flushed after the
    // rename; the calls after that concern the tree file.
    qsizetype treePhase = -1;
    for (qsizetype i = 0; i < calls.size() && treePhase < 0; ++i)
        if (calls[i].op == sysio::Op::Rename)
            for (qsizetype j = i; j < calls.size() && treePhase < 0; ++j)
                if (calls[j].op == sysio::Op::Fsync)
                    treePhase = j + 1;
    QVERIFY(treePhase > 0 && treePhase < calls.size());
    // Before anything is written the tree block is read back, to see whether
    // another program changed it; those calls concern the tree file too.
    const qsizetype firstOpen = std::find_if(calls.cbegin(), calls.cend(), [](const Call &c) {
                                    return c.op == sysio::Op::Open;
                                }) - calls.cbegin();
    // Just before the rename the save looks at both files once more (the
    // variables file's second name is made first): a call there concerns
    // either.
    const auto firstOf = [&](sysio::Op op) {
        return std::find_if(calls.cbegin(), calls.cend(), [op](const Call &c) { return c.op == op; }) - calls.cbegin();
    };
    const qsizetype lastLook = firstOf(sysio::Op::Link) + 1, rename = firstOf(sysio::Op::Rename);
    QVERIFY(lastLook < rename);

    int failures = 0;
    for (qsizetype n = 0; n < calls.size(); ++n) {
        if (err == sysio::ShortWrite && calls[n].op != sysio::Op::Write)
            continue;
        QTemporaryDir tmp;
        Game game(tmp.path(), shape);
        QVERIFY(game.files.written);
        CommittingDocument editor(kNew);
        QVERIFY(editor.doc.OpenDocumentFile(game.files.vars));
        qsizetype index = 0;
        sysio::setInjector([&](sysio::Op, const char *) { return index++ == n ? err : 0; });
        const bool saved = editor.doc.DoFileSave();
        sysio::setInjector({});

        const QByteArray where = QByteArray("call ") + QByteArray::number(n) + " (" + sysio::opName(calls[n].op) + ")";
        const QString problem = game.check();
        QVERIFY2(problem.isEmpty(), (where + ": " + problem.toUtf8()).constData());
        QCOMPARE(saved, game.saved());
        if (saved)
            continue;
        ++failures;
        if (!editor.host.saveAsProposals.isEmpty()) {
            // Whether the file may be written in place could not be told:
            // the user is asked for a name instead, and cancels here.
            QCOMPARE(editor.host.saveAsProposals, QStringList{game.files.vars});
            QVERIFY2(editor.host.boxes.isEmpty(), where.constData());
            continue;
        }
        QVERIFY2(editor.host.boxes.size() == 1, where.constData());
        const FakeHost::Box box = editor.host.boxes.first();
        QCOMPARE(box.buttons, AppHost::Ok);
        // A look at a path names that file (the clean run's folder was
        // another); other calls name the file they work on.
        QString failed = n < firstOpen || n >= treePhase ? game.files.tree : game.files.vars;
        if (calls[n].op == sysio::Op::Stat && !calls[n].path.isEmpty())
            failed = QDir(game.files.dir).filePath(QFileInfo(calls[n].path).fileName());
        const bool either = n >= lastLook && n < rename && calls[n].path.isEmpty();
        QVERIFY2(box.text.contains(failed) || (either && box.text.contains(game.files.tree)),
                 (where + ": " + box.text.toUtf8()).constData());
    }
    QVERIFY(failures > 0);
}

void TestKarvathEditDocFaults::everyFailingSyscallUnderStraceKeepsFilesConsistent_data()
{
    QTest::addColumn<QString>("syscall");
    QTest::addColumn<QString>("error");
    for (const char *call : {"write", "pwrite64", "fsync", "rename", "link"})
        for (const char *error : {"ENOSPC", "EIO"})
            QTest::newRow((QByteArray(call) + " " + error).constData()) << call << error;
}

void TestKarvathEditDocFaults::everyFailingSyscallUnderStraceKeepsFilesConsistent()
{
    QFETCH(QString, syscall);
    QFETCH(QString, error);
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("strace is not installed");

    // Count the calls of a clean save.
    int count = 0;
    {
        QTemporaryDir tmp;
        Game game(tmp.path());
        QVERIFY(game.files.written);
        const QString log = tmp.filePath(QStringLiteral("strace.log"));
        QProcess p;
        p.start(strace, {"-f", "-qq", "-o", log, "-e", "trace=" + syscall, KV_SAVETOOL, game.files.vars, QString::number(kNew)});
        QVERIFY(p.waitForFinished(60000));
        if (p.exitCode() != 0 && !QFile::exists(log))
            QSKIP("strace cannot trace here (ptrace not permitted)");
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(game.saved());
        const QString text = QString::fromLocal8Bit(fixture::read(log));
        count = int(text.count(QRegularExpression(QStringLiteral("\\b%1\\(").arg(syscall))));
        QVERIFY2(count > 0, qPrintable(syscall + QStringLiteral(" was never called by a save")));
    }

    for (int n = 1; n <= count; ++n) {
        QTemporaryDir tmp;
        Game game(tmp.path());
        QVERIFY(game.files.written);
        QProcess p;
        p.start(strace, {"-f", "-qq", "-o", "/dev/null", "-e", "trace=" + syscall, "-e",
                         QStringLiteral("inject=%1:error=%2:when=%3").arg(syscall, error).arg(n), KV_SAVETOOL,
                         game.files.vars, QString::number(kNew)});
        QVERIFY(p.waitForFinished(60000));
        const QByteArray where = syscall.toUtf8() + " #" + QByteArray::number(n);
        const QString problem = game.check();
        QVERIFY2(problem.isEmpty(), (where + ": " + problem.toUtf8()).constData());
        const int code = p.exitCode();
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && (code == 0 || code == 1), where.constData());
        QCOMPARE(code == 0, game.saved());
        if (code == 1) {
            // The tree block is written in place (pwrite64) and flushed last;
            // everything else concerns the variables file.
            const bool tree = syscall == QLatin1String("pwrite64") || (syscall == QLatin1String("fsync") && n == count);
            const QString said = QString::fromUtf8(p.readAllStandardOutput());
            QVERIFY2(said.contains(tree ? game.files.tree : game.files.vars), (where + ": " + said.toUtf8()).constData());
        }
    }
}

void TestKarvathEditDocFaults::fileHeldByAnotherProcessIsASharingViolation()
{
    QTemporaryDir tmp;
    Game game(tmp.path());
    QVERIFY(game.files.written);
    QProcess other;
    other.start(QStringLiteral(KV_SAVETOOL), {QStringLiteral("--hold"), game.files.vars});
    QVERIFY(other.waitForReadyRead(30000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("held"));

    CommittingDocument editor(kNew);
    QVERIFY(!editor.doc.OpenDocumentFile(game.files.vars));
    QCOMPARE(editor.host.texts(),
             QStringList{QStringLiteral("A sharing violation occurred while accessing %1.").arg(game.files.vars)});

    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(30000));
    QVERIFY(editor.doc.OpenDocumentFile(game.files.vars));
}

QTEST_GUILESS_MAIN(TestKarvathEditDocFaults)
#include "tst_karvatheditdoc_faults.moc"
