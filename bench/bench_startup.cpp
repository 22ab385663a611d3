// Start-up benchmark: the time from starting the program to its main window
// being shown, and its peak resident memory up to then, against a minimal Qt
// program with the same bars and nine fields, measured side by side in one
// run. Each round starts both once, alternating which goes first. The
// processor time each used is shown beside: on a machine busy with other
// work it moves less than the time to the window.
//
//   bench_startup [rounds]
//
// The programs run on the platform of the environment (an X server, or
// QT_QPA_PLATFORM=offscreen), with their settings in a temporary folder.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double kTimeTarget = 1.1;
constexpr double kMemoryTarget = 1.2;

struct Sample {
    double ms;
    double cpuMs;
    long peakKb;
};

double milliseconds(const timeval &t)
{
    return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0;
}

bool runOnce(const std::vector<std::string> &argv, Sample &sample)
{
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // Platform chatter would drown the table.
        if (const int null = open("/dev/null", O_WRONLY); null >= 0)
            dup2(null, STDERR_FILENO);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    const auto end = std::chrono::steady_clock::now();
    sample.ms = std::chrono::duration<double, std::milli>(end - start).count();
    sample.cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    sample.peakKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // The program's recent-file list and any other settings stay in here.
    setenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")).constData(), 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
    const QString game = home.filePath("game");
    QDir().mkpath(game);
    for (const char *name : {"savevars.dat", "savetree.dat"}) {
        if (!QFile::copy(QStringLiteral(KV_EXAMPLE_DIR "/") + name, game + "/" + name)) {
            std::fprintf(stderr, "cannot copy the example saved game\n");
            return 1;
        }
    }
    const std::vector<std::string> program{KV_STARTUP_APP, QFile::encodeName(game + "/savevars.dat").toStdString()};
    const std::vector<std::string> floor{KV_STARTUP_FLOOR};

    std::vector<double> programMs, floorMs, programCpu, floorCpu;
    std::vector<long> programKb, floorKb;
    // One start of each before measuring, so both find the libraries cached.
    Sample warm{};
    if (!runOnce(program, warm) || !runOnce(floor, warm)) {
        std::fprintf(stderr, "a program did not show its window\n");
        return 1;
    }
    for (int round = 0; round < rounds; ++round) {
        Sample p{}, f{};
        const bool ok = round % 2 ? (runOnce(floor, f) && runOnce(program, p))
                                  : (runOnce(program, p) && runOnce(floor, f));
        if (!ok) {
            std::fprintf(stderr, "a program did not show its window\n");
            return 1;
        }
        programMs.push_back(p.ms);
        floorMs.push_back(f.ms);
        programCpu.push_back(p.cpuMs);
        floorCpu.push_back(f.cpuMs);
        programKb.push_back(p.peakKb);
        floorKb.push_back(f.peakKb);
    }

    const double pm = median(programMs), fm = median(floorMs);
    const double pc = median(programCpu), fc = median(floorCpu);
    const long pk = median(programKb), fk = median(floorKb);
    const double timeRatio = pm / fm;
    const double memoryRatio = double(pk) / double(fk);
    std::printf("start-up to window shown, median of %d:\n", rounds);
    std::printf("  karvath-edit  %8.1f ms  %8ld KiB peak  %8.1f ms processor\n", pm, pk, pc);
    std::printf("  Qt floor      %8.1f ms  %8ld KiB peak  %8.1f ms processor\n", fm, fk, fc);
    std::printf("  time ratio    %8.2f   (target <= %.1f) %s\n", timeRatio, kTimeTarget,
                timeRatio <= kTimeTarget ? "ok" : "MISSED");
    std::printf("  memory ratio  %8.2f   (target <= %.1f) %s\n", memoryRatio, kMemoryTarget,
                memoryRatio <= kMemoryTarget ? "ok" : "MISSED");
    std::printf("  processor     %8.2f   (no target)\n", pc / fc);
    return timeRatio <= kTimeTarget && memoryRatio <= kMemoryTarget ? 0 : 2;
}
