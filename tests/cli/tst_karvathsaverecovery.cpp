// karvath-save and an interrupted save: the tool finishes or undoes it before
// any subcommand reads the files, says so on standard error, and `check`
// reports a journal still there afterwards (one a running save holds, or one
// that could not be dealt with).
#include "clitest.h"

#include "savegame/savejournal.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace clitest;
using namespace savegame;

namespace {

constexpr int kNew = 42;

const QString kFinished = QStringLiteral(
    "karvath-save: The last save of {vars} was interrupted before it was complete.\n"
    "It has now been completed: both files of the saved game hold the saved values.\n");

VarsDigest digest(const QByteArray &vars)
{
    return {vars.size(), QCryptographicHash::hash(vars.left(kVarsBufferSize), QCryptographicHash::Sha256)};
}

// Another process holding a file the way a running save holds its journal
// and its tree file: an open-file-description lock.
struct Holder {
    QProcess process;

    bool hold(const QString &path)
    {
        process.start(QStringLiteral(KV_SAVETOOL), {QStringLiteral("--hold"), path});
        return process.waitForReadyRead(30000) && process.readLine().trimmed() == "held";
    }
    ~Holder()
    {
        if (process.state() != QProcess::NotRunning) {
            process.closeWriteChannel();
            process.waitForFinished(30000);
        }
    }
};

enum class Held { Nothing, Journal, TreeFile };

} // namespace

Q_DECLARE_METATYPE(Held)

class TestKarvathSaveRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void recoversBeforeReading_data();
    void recoversBeforeReading();
};

void TestKarvathSaveRecovery::recoversBeforeReading_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("tornJournal");
    QTest::addColumn<Held>("held");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");   // how standard output begins
    QTest::addColumn<QString>("err");   // {vars}: the variables file, {tree}: the tree file
    QTest::addColumn<bool>("finished");  // both files new afterwards, else as they were

    const QString pending = QStringLiteral("{vars}: an interrupted save is pending\n");
    const QString sharing = QStringLiteral("karvath-save: A sharing violation occurred while accessing {tree}.\n");
    QTest::newRow("show finishes the save") << "show" << false << Held::Nothing << 0 << QString() << kFinished << true;
    QTest::newRow("check finishes the save") << "check" << false << Held::Nothing << 0 << QString() << kFinished << true;
    QTest::newRow("torn journal, removed silently") << "check" << true << Held::Nothing << 0 << QString() << QString() << false;
    QTest::newRow("journal of a running save") << "check" << false << Held::Journal << 1 << pending << QString() << false;
    // The tree file held by another instance: nothing can be done yet, and
    // nothing is read.
    QTest::newRow("check, tree file held") << "check" << false << Held::TreeFile << 2 << pending << sharing << false;
    QTest::newRow("show, tree file held") << "show" << false << Held::TreeFile << 2 << QString() << sharing << false;
}

void TestKarvathSaveRecovery::recoversBeforeReading()
{
    QFETCH(QString, command);
    QFETCH(bool, tornJournal);
    QFETCH(Held, held);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(bool, finished);

    QTemporaryDir tmp;
    const QList<int> all(kValues.size(), kNew);
    const QByteArray newVars = fixture::variables(3000, "Aldric", all), newTree = fixture::tree(10000, all);
    // Killed after the variables file was renamed into place, before the
    // tree block was written.
    const Game game(tmp.path(), newVars, fixture::tree(10000, kValues));
    const QByteArray oldVars = fixture::variables(3000, "Aldric", kValues);
    JournalEntry entry;
    entry.treeName = QStringLiteral("savetree.dat");
    entry.oldBlock = game.treeBytes.left(kTreeBlockSize);
    entry.newBlock = newTree.left(kTreeBlockSize);
    entry.oldVars = digest(oldVars);
    entry.newVars = digest(newVars);
    QByteArray journalBytes = entry.encode();
    if (tornJournal) {
        journalBytes.truncate(journalBytes.size() - 1);
        fixture::write(game.vars, oldVars);  // a torn journal: the save had not begun
    }
    const QString journal = journalPathFor(game.vars);
    QVERIFY(fixture::write(journal, journalBytes));
    const QByteArray varsBefore = fixture::read(game.vars);

    Holder holder;
    if (held != Held::Nothing)
        QVERIFY(holder.hold(held == Held::Journal ? journal : game.tree));

    const auto fill = [&](QString text) {
        return text.replace(QLatin1String("{vars}"), game.vars).replace(QLatin1String("{tree}"), game.tree);
    };
    const Result r = run({command, game.vars});
    QCOMPARE(r.err, fill(err));
    // What `check` finds in the files follows the line about the journal.
    QVERIFY2(r.out.startsWith(fill(out)), qPrintable(r.out));
    if (command == QLatin1String("check") && out.isEmpty())
        QCOMPARE(r.out, QString());
    QCOMPARE(r.code, code);
    QCOMPARE(fixture::read(game.vars), varsBefore);
    QCOMPARE(fixture::read(game.tree), finished ? newTree : game.treeBytes);
    const bool stays = held != Held::Nothing;
    QCOMPARE(QFileInfo::exists(journal), stays);

    if (stays) {
        // Once the other process lets go, the next run finishes the save.
        holder.process.closeWriteChannel();
        QVERIFY(holder.process.waitForFinished(30000));
        const Result after = run({QStringLiteral("check"), game.vars});
        QCOMPARE(after.err, fill(kFinished));
        QCOMPARE(after.out, QString());
        QCOMPARE(after.code, 0);
        QCOMPARE(fixture::read(game.tree), newTree);
        QVERIFY(!QFileInfo::exists(journal));
    }
}

QTEST_GUILESS_MAIN(TestKarvathSaveRecovery)
#include "tst_karvathsaverecovery.moc"
