// Times the scan behind the list of saved games on a warm cache: 1,000 saved
// games, each in a folder three levels below the one scanned, among 20,000
// other files, against find(1) looking for the same variables files in the
// same tree, side by side in one run. It prints the median of each, their
// ratio and the bytes the scan read per saved game, and fails (exit 1) when
// the list takes over 500 ms or reads over 1 KB for a saved game.
//
//   bench_scan [folder] [rounds]     (folder: where the tree goes, default a temporary one)
#include "savegame/savedgamescan.h"

#include "benchsupport.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

constexpr int kFanOut = 10;            // folders per level: 10 x 10 x 10 saved games
constexpr int kOtherFilesPerGame = 20;  // 20,000 other files in all
constexpr double kTargetSeconds = 0.5;

bool makeTree(const QString &root)
{
    const QByteArray other(64, 'o');
    for (int a = 0; a < kFanOut; ++a)
        for (int b = 0; b < kFanOut; ++b)
            for (int c = 0; c < kFanOut; ++c) {
                const QString dir = QStringLiteral("%1/region%2/town%3/slot%4").arg(root).arg(a).arg(b).arg(c);
                if (!fixture::SavedGame(dir, {.varsSize = 40000, .treeSize = 20000}).written)
                    return false;
                for (int i = 0; i < kOtherFilesPerGame; ++i)
                    if (!fixture::write(dir + QStringLiteral("/screenshot%1.png").arg(i), other))
                        return false;
            }
    return true;
}

// find(1) listing the same variables files, its output thrown away.
bool runFind(const QString &root)
{
    const QByteArray path = QFile::encodeName(root);
    const char *argv[] = {"find", path.constData(), "-maxdepth", "4", "-iname", "savevars.dat", "-print", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "find", &actions, nullptr, const_cast<char **>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTemporaryDir tmp(args.size() > 1 ? args.at(1) + QStringLiteral("/bench_scan-XXXXXX") : QString());
    const int rounds = args.size() > 2 ? args.at(2).toInt() : 15;
    const QString root = tmp.filePath(QStringLiteral("saves"));
    std::printf("making %d saved games among %d other files in %s...\n", kFanOut * kFanOut * kFanOut,
                kFanOut * kFanOut * kFanOut * kOtherFilesPerGame, qPrintable(root));
    if (!tmp.isValid() || !makeTree(root)) {
        std::fprintf(stderr, "could not make the tree\n");
        return 2;
    }

    std::vector<double> scanTimes, findTimes;
    qsizetype rows = 0;
    qint64 bytes = 0, mostForOne = 0;
    // The first round of each warms the cache and is not counted.
    for (int round = 0; round <= rounds; ++round) {
        savegame::SavedGameScan scan(root);
        qsizetype found = 0;
        qint64 most = 0;
        const auto start = std::chrono::steady_clock::now();
        scan.run([&](const savegame::SavedGameRow &row) {
            ++found;
            most = std::max(most, row.bytesRead);
        });
        const auto scanned = std::chrono::steady_clock::now();
        if (!runFind(root)) {
            std::fprintf(stderr, "find failed\n");
            return 2;
        }
        const auto found_ = std::chrono::steady_clock::now();
        if (round == 0)
            continue;
        scanTimes.push_back(bench::seconds(scanned - start));
        findTimes.push_back(bench::seconds(found_ - scanned));
        rows = found;
        bytes = scan.bytesRead();
        mostForOne = most;
    }

    const double scanMedian = bench::median(scanTimes), findMedian = bench::median(findTimes);
    std::printf("saved games listed:        %lld\n", static_cast<long long>(rows));
    std::printf("list (median of %d):       %.1f ms\n", rounds, scanMedian * 1000);
    std::printf("find (median of %d):       %.1f ms\n", rounds, findMedian * 1000);
    std::printf("list / find:               %.2f\n", scanMedian / findMedian);
    std::printf("bytes read:                %lld in all, %.1f per saved game, at most %lld for one\n",
                static_cast<long long>(bytes), double(bytes) / double(rows), static_cast<long long>(mostForOne));
    const bool ok = rows == kFanOut * kFanOut * kFanOut && scanMedian <= kTargetSeconds
                    && mostForOne <= savegame::kMaxBytesPerSavedGame;
    std::printf("%s: at most %.0f ms and %lld bytes per saved game\n", ok ? "met" : "MISSED", kTargetSeconds * 1000,
                static_cast<long long>(savegame::kMaxBytesPerSavedGame));
    return ok ? 0 : 1;
}
