// The watch of a saved game, run by hand on an optimised build:
//   - the time from the game's last write to the document holding the new
//     values (what the form then shows), median and worst over 100 changes,
//     against the quiet time;
//   - a storm of 1,000 writes in 10 s: how many loads it caused (at most
//     one per quiet time), and how late a 10 ms timer of the event loop
//     ever ran (the window's answer to input) throughout;
//   - memory over 10,000 changes, with the quiet time cut to 1 ms.
// Usage: bench_watch [folder]
#include "benchsupport.h"

#include "framework/filewatch.h"
#include "savegame/messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

bool writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.write(bytes) == bytes.size();
}

int reloads(const CommittingDocument &editor)
{
    int n = 0;
    for (const FakeView::Message &m : editor.view.messages)
        n += m.id == WM_SAVED_GAME_CHANGED ? 1 : 0;
    return n;
}

// Runs the event loop until `done` or `ms` have passed.
template<class F>
bool runUntil(F done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return done();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const fixture::SavedGame game(dir + QStringLiteral("/game"));
    CommittingDocument editor;
    editor.doc.SetWatching(true);
    if (!game.written || !editor.open(game.vars)) {
        std::fprintf(stderr, "no saved game\n");
        return 1;
    }
    FileWatch *watch = editor.doc.GetFileWatch();

    std::vector<double> latencies;
    for (int i = 1; i <= 100; ++i) {
        const int before = reloads(editor);
        const uint8_t value = uint8_t(i % 100);
        writeInPlace(game.vars, fixture::withCopies(game.varsBytes, {value}, fixture::VarsFile));
        QElapsedTimer clock;
        clock.start();
        if (!runUntil([&] { return reloads(editor) > before && editor.shown().first() == value; }, 10000)) {
            std::fprintf(stderr, "change %d was not loaded\n", i);
            return 1;
        }
        latencies.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("last write to values loaded, 100 changes: median %.1f ms, worst %.1f ms; quiet time %d ms "
                "(median over quiet: %.1f ms)\n",
                bench::median(latencies), *std::max_element(latencies.begin(), latencies.end()),
                watch->quietTime(), bench::median(latencies) - watch->quietTime());

    // The storm: a write every 10 ms, and a 10 ms timer standing in for input.
    const int stormBefore = reloads(editor);
    qint64 worstLate = 0;
    QElapsedTimer tick;
    tick.start();
    QTimer input;
    input.setInterval(10);
    QObject::connect(&input, &QTimer::timeout, [&] {
        worstLate = std::max(worstLate, tick.elapsed() - 10);
        tick.restart();
    });
    input.start();
    QElapsedTimer storm;
    storm.start();
    for (int i = 0; i < 1000; ++i) {
        writeInPlace(game.vars, fixture::withCopies(game.varsBytes, {i % 100}, fixture::VarsFile));
        const qint64 due = qint64(i + 1) * 10;
        runUntil([&] { return storm.elapsed() >= due; }, 1000);
    }
    const qint64 stormMs = storm.elapsed();
    runUntil([] { return false; }, 3 * watch->quietTime());
    input.stop();
    const int stormLoads = reloads(editor) - stormBefore;
    std::printf("storm: 1000 writes in %lld ms, %d loads (at most %lld allowed: one per quiet time); "
                "event loop at most %lld ms late\n",
                static_cast<long long>(stormMs), stormLoads, static_cast<long long>(stormMs / watch->quietTime() + 1),
                static_cast<long long>(worstLate));

    // Memory over 10,000 changes.
    watch->setQuietTime(1);
    const long rssBefore = residentKiB();
    for (int i = 1; i <= 10000; ++i) {
        const int before = reloads(editor);
        writeInPlace(game.vars, fixture::withCopies(game.varsBytes, {i % 2 ? 11 : 12}, fixture::VarsFile));
        if (!runUntil([&] { return reloads(editor) > before; }, 5000)) {
            std::fprintf(stderr, "change %d was not loaded\n", i);
            return 1;
        }
        editor.view.messages.clear();
        if (i == 1000)
            std::printf("memory after 1,000 changes: %ld KiB\n", residentKiB());
    }
    std::printf("memory: %ld KiB before, %ld KiB after 10,000 changes\n", rssBefore, residentKiB());
    return 0;
}
