#pragma once

#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

// Work a window runs on a thread of its own, such as a dialog's scan of a
// folder or check of files, and the one way its results come back: the work
// delivers items as it finds them; on the receiver's thread, `receive` gets
// those delivered since it last ran (a burst of items is one call) and
// `finished` runs once after the last, unless the work was stopped. The
// work polls a stop flag; stop() sets it and waits for the thread, and
// nothing the stopped work delivered reaches the receiver afterwards. The
// receiver owns the work object (a member), so that the work is stopped
// before the receiver is gone.
//
// BackgroundWork<Item> work;
// work.start(dialog, [](BackgroundWork<Row>::Feed &feed) { ... feed.deliver(row); ... },
//            [dialog](QList<Row> rows) { ... }, [dialog] { ... });
template <typename Item>
class BackgroundWork
{
public:
    // What the work sees of its job: whether to stop, and where to put what
    // it finds. Safe to use only on the work's own thread.
    class Feed
    {
    public:
        bool stopRequested() const { return m_run->stop.load(); }
        // The flag itself, for code that polls a std::atomic_bool.
        const std::atomic_bool *stopFlag() const { return &m_run->stop; }
        void deliver(Item item)
        {
            const QMutexLocker lock(&m_run->mutex);
            m_run->items.append(std::move(item));
            post(lock);
        }

    private:
        friend class BackgroundWork;
        struct Run;
        explicit Feed(std::shared_ptr<Run> run) : m_run(std::move(run)) {}
        // Asks the receiver to take the items, unless it was asked already
        // and has not taken them yet.
        void post(const QMutexLocker<QMutex> &)
        {
            if (std::exchange(m_run->posted, true))
                return;
            QMetaObject::invokeMethod(m_run->receiver, [run = m_run] { run->take(); }, Qt::QueuedConnection);
        }
        std::shared_ptr<Run> m_run;
    };

    BackgroundWork() = default;
    ~BackgroundWork() { stop(); }
    BackgroundWork(const BackgroundWork &) = delete;
    BackgroundWork &operator=(const BackgroundWork &) = delete;

    // Starts `work` on a thread of its own, after stopping any running.
    void start(QObject *receiver, std::function<void(Feed &)> work, std::function<void(QList<Item>)> receive,
               std::function<void()> finished)
    {
        stop();
        auto run = std::make_shared<typename Feed::Run>();
        run->receiver = receiver;
        run->receive = std::move(receive);
        run->finished = std::move(finished);
        m_run = run;
        m_thread = std::thread([run, work = std::move(work)] {
            Feed feed(run);
            work(feed);
            const QMutexLocker lock(&run->mutex);
            run->done = true;
            feed.post(lock);
        });
    }
    // Asks the work to stop and waits for it; what it delivered and the
    // receiver has not taken is dropped.
    void stop()
    {
        if (!m_thread.joinable())
            return;
        m_run->stop = true;
        m_thread.join();
        const QMutexLocker lock(&m_run->mutex);
        m_run->dropped = true;
    }
    // Whether a work was started and has not yet been taken as finished or
    // stopped.
    bool isRunning() const { return m_thread.joinable() && !m_run->taken; }

private:
    std::shared_ptr<typename Feed::Run> m_run;
    std::thread m_thread;
};

template <typename Item>
struct BackgroundWork<Item>::Feed::Run {
    QObject *receiver = nullptr;
    std::function<void(QList<Item>)> receive;
    std::function<void()> finished;
    std::atomic_bool stop = false;
    QMutex mutex;
    QList<Item> items;
    bool posted = false;
    bool done = false;
    bool dropped = false;
    // Read and written on the receiver's thread only.
    bool taken = false;

    // On the receiver's thread: hands over the items, and the end once the
    // work has finished.
    void take()
    {
        QList<Item> got;
        bool ended = false;
        {
            const QMutexLocker lock(&mutex);
            if (dropped)
                return;
            got.swap(items);
            posted = false;
            ended = done;
        }
        if (!got.isEmpty())
            receive(std::move(got));
        if (ended && !std::exchange(taken, true))
            finished();
    }
};
