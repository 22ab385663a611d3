// `karvath-save show` on the example saved game, as a whole process from
// start to exit, against a minimal Qt Core program that reads the same two
// files and prints one line, measured side by side in one run. Each round
// starts both once, alternating which goes first.
//
//   bench_show [rounds]
//
// Prints the median time of each in milliseconds and their ratio; exits
// non-zero when the tool takes more than 1.5 times the floor.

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
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double kTarget = 1.5;

// The time from fork to the end of the program, or a negative value when it failed.
double runOnce(const std::vector<std::string> &argv)
{
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (const int null = open("/dev/null", O_WRONLY); null >= 0)
            dup2(null, STDOUT_FILENO);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    QTemporaryDir game;
    if (!game.isValid())
        return 1;
    for (const char *name : {"savevars.dat", "savetree.dat"}) {
        if (!QFile::copy(QStringLiteral(KV_EXAMPLE_DIR "/") + name, game.filePath(name))) {
            std::fprintf(stderr, "cannot copy the example saved game\n");
            return 1;
        }
    }
    const std::string vars = QFile::encodeName(game.filePath("savevars.dat")).toStdString();
    const std::vector<std::string> tool{KV_KARVATH_SAVE, "show", vars};
    const std::vector<std::string> floor{KV_SHOW_FLOOR, vars};

    // A few runs of each before measuring, so both find the libraries cached.
    for (int i = 0; i < 5; ++i) {
        if (runOnce(tool) < 0 || runOnce(floor) < 0) {
            std::fprintf(stderr, "a program failed\n");
            return 1;
        }
    }
    std::vector<double> toolMs, floorMs;
    for (int round = 0; round < rounds; ++round) {
        double t = 0, f = 0;
        if (round % 2) {
            f = runOnce(floor);
            t = runOnce(tool);
        } else {
            t = runOnce(tool);
            f = runOnce(floor);
        }
        if (t < 0 || f < 0) {
            std::fprintf(stderr, "a program failed\n");
            return 1;
        }
        toolMs.push_back(t);
        floorMs.push_back(f);
    }

    const double tm = median(toolMs), fm = median(floorMs);
    const double ratio = tm / fm;
    std::printf("%-34s %10s\n", ("median of " + std::to_string(rounds) + " runs").c_str(), "ms");
    std::printf("%-34s %10.2f\n", "karvath-save show", tm);
    std::printf("%-34s %10.2f\n", "Qt Core floor", fm);
    std::printf("%-34s %9.2fx (target %.2fx)\n", "ratio", ratio, kTarget);
    return ratio <= kTarget ? 0 : 1;
}
