// Work on a thread of its own for a window: every item delivered arrives,
// in order and in few calls, then the end once; a stopped work delivers
// nothing more and never ends, and the same object runs the next work.
#include "framework/backgroundwork.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QTest>
#include <QThread>

class TestBackgroundWork : public QObject
{
    Q_OBJECT

private slots:
    void itemsArriveInOrderThenTheEnd();
    void stoppedWorkDeliversNothingMore();
};

void TestBackgroundWork::itemsArriveInOrderThenTheEnd()
{
    constexpr int kItems = 10000;
    QObject receiver;
    BackgroundWork<int> work;
    QList<int> got;
    int calls = 0, ends = 0;
    work.start(
        &receiver,
        [](BackgroundWork<int>::Feed &feed) {
            for (int i = 0; i < kItems; ++i)
                feed.deliver(i);
        },
        [&](const QList<int> &items) {
            ++calls;
            QCOMPARE(ends, 0);
            got += items;
        },
        [&] {
            ++ends;
            QVERIFY(!work.isRunning());
        });
    QVERIFY(work.isRunning());
    QTRY_COMPARE(ends, 1);
    QCOMPARE(got.size(), kItems);
    for (int i = 0; i < kItems; ++i)
        QCOMPARE(got[i], i);
    // Items that come faster than they are taken arrive together.
    QVERIFY2(calls < kItems, qPrintable(QString::number(calls)));
    QCoreApplication::processEvents();
    QCOMPARE(ends, 1);
}

void TestBackgroundWork::stoppedWorkDeliversNothingMore()
{
    QObject receiver;
    BackgroundWork<int> work;
    QSemaphore delivered;
    int got = 0, ends = 0;
    work.start(
        &receiver,
        [&delivered](BackgroundWork<int>::Feed &feed) {
            feed.deliver(1);
            delivered.release();
            while (!feed.stopRequested())
                QThread::msleep(1);
            feed.deliver(2);
        },
        [&](const QList<int> &items) { got += int(items.size()); }, [&] { ++ends; });
    QVERIFY(delivered.tryAcquire(1, 10000));
    // Stopped before the receiver took anything: nothing is taken after.
    work.stop();
    QVERIFY(!work.isRunning());
    QTest::qWait(50);
    QCOMPARE(got, 0);
    QCOMPARE(ends, 0);

    // The same work object runs again.
    work.start(&receiver, [](BackgroundWork<int>::Feed &feed) { feed.deliver(3); },
               [&](const QList<int> &items) { got += int(items.size()); }, [&] { ++ends; });
    QTRY_COMPARE(ends, 1);
    QCOMPARE(got, 1);
}

QTEST_GUILESS_MAIN(TestBackgroundWork)
#include "tst_backgroundwork.moc"
