// The watch of a loaded saved game on its own, beside a synchronizer loaded
// as the document loads one: each change counts once against what was last
// seen, the synchronizer's own writes do not count, a file gone is named,
// and a settling that comes while the files are busy waits for the end of
// the last work and then comes once.
#include "savegame/savedgamewatch.h"

#include "framework/filewatch.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace savegame;
using fixture::SaveCase;

namespace {

constexpr int kNew = 44;

} // namespace

class TestSavedGameWatch : public QObject
{
    Q_OBJECT

private slots:
    void eachChangeCountsOnce();
    void settlingWaitsForTheLastWork();

private:
    QTemporaryDir m_dir;
};

void TestSavedGameWatch::eachChangeCountsOnce()
{
    const SaveCase game(m_dir.filePath(QStringLiteral("changes")), kNew);
    SaveSynchronizer files;
    SavedGameRecord record;
    QVERIFY(loadAsOpenDoes(files, game.vars, record));
    SavedGameWatch watch(files, [] {});

    QCOMPARE(watch.check().difference, DiskDifference::None);
    // The same bytes written again are no change.
    QVERIFY(fixture::write(game.vars, game.oldVars));
    QCOMPARE(watch.check().difference, DiskDifference::None);

    // Another program's bytes count once; the reading carries them.
    QByteArray theirs = game.oldVars;
    fixture::setCopy(theirs, 2, 0, 9);
    QVERIFY(fixture::write(game.vars, theirs));
    const WatchFinding found = watch.check();
    QVERIFY(found.error);
    QCOMPARE(found.difference, DiskDifference::Changed);
    QCOMPARE(fixture::copyIn(found.now.varsHead, 2, 0), 9);
    QCOMPARE(watch.check().difference, DiskDifference::None);

    // The synchronizer's own save is what is on disk from then on.
    for (const Attribute &attribute : kAttributes)
        record.setValue(attribute, uint8_t(kNew));
    SavePlan plan;
    QVERIFY(files.plan(game.vars, game.vars, &plan));
    QVERIFY(files.takeFilesAsTheyAreNow(&plan, record));
    QVERIFY(files.write(plan, record).saved);
    QCOMPARE(watch.check().difference, DiskDifference::None);

    // A file gone from its place is named.
    QVERIFY(QFile::remove(game.tree));
    const WatchFinding gone = watch.check();
    QCOMPARE(gone.difference, DiskDifference::Gone);
    QCOMPARE(gone.gonePath, game.tree);
}

void TestSavedGameWatch::settlingWaitsForTheLastWork()
{
    const SaveCase game(m_dir.filePath(QStringLiteral("busy")), kNew);
    SaveSynchronizer files;
    SavedGameRecord record;
    QVERIFY(loadAsOpenDoes(files, game.vars, record));
    int settlings = 0;
    SavedGameWatch watch(files, [&] { ++settlings; });
    watch.fileWatch()->setQuietTime(50);
    watch.follow(game.vars, game.tree);
    QVERIFY(watch.fileWatch()->isWatching());

    {
        SavedGameWatch::Busy outer(&watch);
        {
            SavedGameWatch::Busy inner(&watch);
            QVERIFY(fixture::write(game.vars, game.oldVars));
            QTest::qWait(300);  // well past the quiet time
            QCOMPARE(settlings, 0);
        }
        QCoreApplication::processEvents();
        QCOMPARE(settlings, 0);
    }
    // Once, after the work's own events.
    QCOMPARE(settlings, 0);
    QTRY_COMPARE(settlings, 1);
    QTest::qWait(200);
    QCOMPARE(settlings, 1);

    // Stopped, a settling held back is forgotten.
    {
        SavedGameWatch::Busy busy(&watch);
        QVERIFY(watch.holdBackWhileBusy());
        watch.stop();
        QVERIFY(!watch.fileWatch()->isWatching());
    }
    QTest::qWait(200);
    QCOMPARE(settlings, 1);
}

QTEST_GUILESS_MAIN(TestSavedGameWatch)
#include "tst_savedgamewatch.moc"
