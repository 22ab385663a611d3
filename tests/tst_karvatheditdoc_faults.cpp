// A save that fails at any system call must leave both files of the saved
// game with either all their old bytes or all their new ones, agreeing with
// each other, name the file that failed, and leave no temporary file.
#include "savegame/savedgamerecord.h"
#include "savegame/karvatheditdoc.h"

#include "framework/sysio.h"

#include "testsupport.h"
#include "testsupport/faults.h"
#include "testsupport/savetool.h"
#include "testsupport/strace.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>
#include <cerrno>
#include <unistd.h>

namespace {

using fixture::SaveCase;
using fixture::Shape;

constexpr int kNew = 42;

} // namespace

class TestKarvathEditDocFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyFailingCallKeepsFilesConsistent_data();
    void everyFailingCallKeepsFilesConsistent();
    void everyFailingSyscallUnderStraceKeepsFilesConsistent_data();
    void everyFailingSyscallUnderStraceKeepsFilesConsistent();
    void saveAsOverAnotherGameFailingAtAnyCall_data();
    void saveAsOverAnotherGameFailingAtAnyCall();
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
    QList<faults::Call> calls;
    {
        QTemporaryDir tmp;
        fixture::useStateFolderIn(tmp.path());
        const SaveCase game(tmp.path(), kNew, shape);
        QVERIFY(game.written);
        CommittingDocument editor(kNew);
        QVERIFY(editor.open(game.vars));
        bool saved = false;
        calls = faults::callsOf([&] { saved = editor.doc.DoFileSave(); });
        QVERIFY(saved);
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
    // Just before the rename the save looks at both files once more (the
    // variables file's second name is made first): a call there concerns
    // either.
    const auto firstOf = [&](sysio::Op op) {
        return std::find_if(calls.cbegin(), calls.cend(), [op](const faults::Call &c) { return c.op == op; }) - calls.cbegin();
    };
    // The save reaches the loaded file from its held folder: the first open
    // of its name is where the calls start to concern it.
    const qsizetype firstOpen =
        std::find_if(calls.cbegin(), calls.cend(),
                     [&](const faults::Call &c) { return c.op == sysio::Op::Open && c.path == QStringLiteral("savevars.dat"); })
        - calls.cbegin();
    const qsizetype checkBeforeRename = firstOf(sysio::Op::Link) + 1, rename = firstOf(sysio::Op::Rename);
    QVERIFY(checkBeforeRename < rename);

    int failures = 0;
    for (qsizetype n = 0; n < calls.size(); ++n) {
        if (err == sysio::ShortWrite && calls[n].op != sysio::Op::Write)
            continue;
        QTemporaryDir tmp;
        fixture::useStateFolderIn(tmp.path());
        const SaveCase game(tmp.path(), kNew, shape);
        QVERIFY(game.written);
        CommittingDocument editor(kNew);
        QVERIFY(editor.open(game.vars));
        bool saved = false;
        {
            const faults::FailingCall failing(n, err);
            saved = editor.doc.DoFileSave();
        }

        const QByteArray where = QByteArray("call ") + QByteArray::number(n) + " (" + sysio::opName(calls[n].op) + ")";
        // A journal a failed save leaves is the next open's to recover
        // (tst_savejournal); here the files and the temporary ones count.
        const QString problem = game.check(SaveCase::JournalMayStay);
        QVERIFY2(problem.isEmpty(), (where + ": " + problem.toUtf8()).constData());
        QCOMPARE(saved, game.saved());
        if (saved)
            continue;
        ++failures;
        if (!editor.host.saveAsProposals.isEmpty()) {
            // Whether the file may be written in place could not be told:
            // the user is asked for a name instead, and cancels here.
            QCOMPARE(editor.host.saveAsProposals, QStringList{game.vars});
            QVERIFY2(editor.host.boxes.isEmpty(), where.constData());
            continue;
        }
        QVERIFY2(editor.host.boxes.size() == 1, where.constData());
        const FakeHost::Box box = editor.host.boxes.first();
        QCOMPARE(box.buttons, AppHost::Ok);
        // A look at a path names that file (the clean run's folder was
        // another); other calls name the file they work on.
        QString failed = n < firstOpen || n >= treePhase ? game.tree : game.vars;
        // The journal is hidden: its failures name the variables file.
        if (calls[n].op == sysio::Op::Stat && !calls[n].path.isEmpty())
            failed = calls[n].path.endsWith(QLatin1String(".kvjournal"))
                         ? game.vars
                         : QDir(game.dir).filePath(QFileInfo(calls[n].path).fileName());
        const bool either = n >= checkBeforeRename && n < rename && calls[n].path.isEmpty();
        QVERIFY2(box.text.contains(failed) || (either && box.text.contains(game.tree)),
                 (where + ": " + box.text.toUtf8()).constData());
    }
    QVERIFY(failures > 0);
}

void TestKarvathEditDocFaults::saveAsOverAnotherGameFailingAtAnyCall_data()
{
    QTest::addColumn<int>("err");
    QTest::newRow("ENOSPC") << ENOSPC;
    QTest::newRow("EIO") << EIO;
}

void TestKarvathEditDocFaults::saveAsOverAnotherGameFailingAtAnyCall()
{
    // A copy saved over another saved game replaces both its files or
    // neither: the other game keeps its own pair until the copy is whole.
    QFETCH(int, err);
    const auto saveAs = [](const QString &root, bool *saved) {
        const fixture::SavedGame game(root + QStringLiteral("/game"), {.treeSize = 3000});
        const fixture::SavedGame other(root + QStringLiteral("/other"), {.treeSize = 800, .seed = 4});
        CommittingDocument editor(QList<int>(savegame::kAttributeCount, kNew));
        if (!game.written || !other.written || !editor.open(game.vars))
            return std::make_pair(game, other);
        editor.host.answers = {AppHost::IDYES};
        *saved = editor.doc.DoSave(other.vars);
        return std::make_pair(game, other);
    };
    QList<faults::Call> calls;
    {
        QTemporaryDir tmp;
        fixture::useStateFolderIn(tmp.path());
        bool saved = false;
        calls = faults::callsOf([&] { saveAs(tmp.path(), &saved); });
        QVERIFY(saved);
    }
    const QList<int> shown(savegame::kAttributeCount, kNew);
    int failures = 0;
    for (qsizetype n = 0; n < calls.size(); ++n) {
        QTemporaryDir tmp;
        fixture::useStateFolderIn(tmp.path());
        bool saved = false;
        std::optional<std::pair<fixture::SavedGame, fixture::SavedGame>> games;
        {
            const faults::FailingCall failing(n, err);
            games = saveAs(tmp.path(), &saved);
        }
        const auto &[game, other] = *games;
        const QByteArray where = QByteArray("call ") + QByteArray::number(n) + " (" + sysio::opName(calls[n].op) + ")";
        const QByteArray vars = fixture::read(other.vars), tree = fixture::read(other.tree);
        const bool before = vars == other.varsBytes && tree == other.treeBytes;
        const bool after = vars == fixture::withCopies(game.varsBytes, shown, fixture::VarsFile)
                           && tree == fixture::withCopies(game.treeBytes, shown, fixture::TreeFile);
        QVERIFY2(saved ? after : before, where.constData());
        QVERIFY2(fixture::leftovers(other.dir).isEmpty(), where.constData());
        QVERIFY2(fixture::read(game.vars) == game.varsBytes && fixture::read(game.tree) == game.treeBytes, where.constData());
        failures += saved ? 0 : 1;
    }
    QVERIFY(failures > 0);
}

void TestKarvathEditDocFaults::everyFailingSyscallUnderStraceKeepsFilesConsistent_data()
{
    QTest::addColumn<QString>("syscall");
    QTest::addColumn<QString>("error");
    for (const char *call : {"write", "pwrite64", "fsync", "fdatasync", "renameat", "linkat"})
        for (const char *error : {"ENOSPC", "EIO"})
            QTest::newRow((QByteArray(call) + " " + error).constData()) << call << error;
}

void TestKarvathEditDocFaults::everyFailingSyscallUnderStraceKeepsFilesConsistent()
{
    QFETCH(QString, syscall);
    QFETCH(QString, error);
    const auto args = [](const SaveCase &game) { return QStringList{game.vars, QString::number(kNew)}; };

    // Count the calls of a clean save.
    qsizetype count = 0;
    {
        QTemporaryDir tmp;
        fixture::useStateFolderIn(tmp.path());
        const SaveCase game(tmp.path(), kNew);
        QVERIFY(game.written);
        const strace::Run clean = strace::traced(syscall, QStringLiteral(KV_SAVETOOL), args(game));
        if (!clean.unavailable.isEmpty())
            QSKIP(qPrintable(clean.unavailable));
        QCOMPARE(clean.code, 0);
        QVERIFY(game.saved());
        count = clean.calls.size();
        QVERIFY2(count > 0, qPrintable(syscall + QStringLiteral(" was never called by a save")));
    }

    for (int n = 1; n <= count; ++n) {
        QTemporaryDir tmp;
        fixture::useStateFolderIn(tmp.path());
        const SaveCase game(tmp.path(), kNew);
        QVERIFY(game.written);
        const strace::Run run = strace::faulted(syscall, QStringLiteral("error=") + error, n, QStringLiteral(KV_SAVETOOL), args(game));
        QVERIFY(run.finished);
        const QByteArray where = syscall.toUtf8() + " #" + QByteArray::number(n);
        const QString problem = game.check(SaveCase::JournalMayStay);
        QVERIFY2(problem.isEmpty(), (where + ": " + problem.toUtf8()).constData());
        QVERIFY2(run.status == QProcess::NormalExit && (run.code == 0 || run.code == 1), where.constData());
        QCOMPARE(run.code == 0, game.saved());
        if (run.code == 1) {
            // The tree block is written in place (pwrite64) and its bytes
            // flushed (fdatasync); everything else concerns the variables file.
            const bool tree = syscall == QLatin1String("pwrite64") || syscall == QLatin1String("fdatasync");
            const QString said = QString::fromUtf8(run.out);
            QVERIFY2(said.contains(tree ? game.tree : game.vars), (where + ": " + said.toUtf8()).constData());
        }
    }
}

void TestKarvathEditDocFaults::fileHeldByAnotherProcessIsASharingViolation()
{
    QTemporaryDir tmp;
    const SaveCase game(tmp.path(), kNew);
    QVERIFY(game.written);
    Holder other;
    QVERIFY(other.hold(game.vars));

    CommittingDocument editor(kNew);
    QVERIFY(!editor.open(game.vars));
    QCOMPARE(editor.host.texts(),
             QStringList{QStringLiteral("A sharing violation occurred while accessing %1.").arg(game.vars)});

    QVERIFY(other.release());
    QVERIFY(editor.open(game.vars));
}

QTEST_GUILESS_MAIN(TestKarvathEditDocFaults)
#include "tst_karvatheditdoc_faults.moc"
