// Open + commit + save of a saved game whose variables file is 1 GiB and
// sparse, against a plain copy of the same file with the same flushes, both
// timed side by side in one process on the same disk; and the peak resident
// memory of one open + save in a process of its own.
//
// Targets: the editor's peak resident memory below 64 MiB, its time within
// 1.2x of the plain copy, and the saved file as sparse as the one it replaced.
//
//   bench_bigvars [folder] [rounds]     (folder: where the files go, default ".")
#include "savegame/savedgamerecord.h"

#include "benchsupport.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr off_t kFileSize = off_t(1) << 30;
constexpr off_t kMiddle = kFileSize / 2;
constexpr size_t kMiddleData = 1 << 20;

// The first 64 KiB and 1 MiB in the middle hold data; the rest, including
// the end of the file, is holes.
void makeVariables(const std::string &path)
{
    const QByteArray head = fixture::variables(65536, "Aldric", fixture::kAttributeValues);
    const std::vector<char> middle(kMiddleData, 'm');
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, head.constData(), size_t(head.size())) != head.size()
        || ::pwrite(fd, middle.data(), middle.size(), kMiddle) != ssize_t(middle.size())
        || ::ftruncate(fd, kFileSize) != 0) {
        std::perror(path.c_str());
        std::exit(2);
    }
    ::close(fd);
}

bool check(bool ok, const char *what)
{
    if (!ok)
        std::fprintf(stderr, "baseline: %s: %s\n", what, std::strerror(errno));
    return ok;
}

// Copies [from, to) of `in` to the same place of `out`, data extents only.
bool copyData(int in, int out, off_t from, off_t to)
{
    off_t pos = from;
    while (pos < to) {
        off_t data = ::lseek(in, pos, SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            break;
        if (!check(data >= 0, "lseek"))
            return false;
        off_t hole = std::min<off_t>(::lseek(in, data, SEEK_HOLE), to);
        off_t inPos = data, outPos = data;
        while (inPos < hole) {
            const ssize_t n = ::copy_file_range(in, &inPos, out, &outPos, size_t(hole - inPos), 0);
            if (!check(n > 0, "copy_file_range"))
                return false;
        }
        pos = hole;
    }
    return true;
}

// What any program must do to rewrite the file: read its head as the open
// does, then copy the whole file into a temporary file beside it, keeping its
// holes, flush it, rename it over the file and flush the folder.
bool baselineRound(const std::string &dir)
{
    const std::string vars = dir + "/savevars.dat";
    const std::string temp = dir + "/.savevars.dat.copy";
    static std::vector<char> head(65535);
    int in = ::open(vars.c_str(), O_RDONLY);
    if (!check(in >= 0 && ::read(in, head.data(), head.size()) == ssize_t(head.size()), "read"))
        return false;
    ::close(in);

    in = ::open(vars.c_str(), O_RDONLY);
    struct stat st;
    const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    bool ok = check(in >= 0 && out >= 0 && ::fstat(in, &st) == 0, "open") && copyData(in, out, 0, st.st_size)
              && check(::ftruncate(out, st.st_size) == 0, "ftruncate") && check(::fsync(out) == 0, "fsync");
    ::close(in);
    ::close(out);
    ok = ok && check(::rename(temp.c_str(), vars.c_str()) == 0, "rename");
    const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    ok = ok && check(::fsync(folder) == 0, "fsync folder");
    ::close(folder);
    return ok;
}

// Peak resident memory, in bytes, of one open + save run in a fresh process.
long editorPeakMemory(const char *self, const QString &dir)
{
    const QByteArray folder = QFile::encodeName(dir);
    char flag[] = "--one-save";
    char *args[] = {const_cast<char *>(self), flag, const_cast<char *>(folder.constData()), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, self, nullptr, nullptr, args, environ) != 0)
        return -1;
    int status = 0;
    struct rusage usage = {};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss * 1024L;
}

struct Extent {
    off_t size = 0;
    off_t allocated = 0;
};

Extent extentOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {st.st_size, off_t(st.st_blocks) * 512};
}

} // namespace

using namespace bench;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--one-save") == 0)
        return editorRound(QString::fromLocal8Bit(argv[2]), 99) ? 0 : 1;

    const QString where = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const int rounds = argc > 2 ? std::max(3, std::atoi(argv[2])) : 11;
    QTemporaryDir tmp(where + QStringLiteral("/bench-bigvars-XXXXXX"));
    if (!tmp.isValid()) {
        std::fprintf(stderr, "cannot create a folder in %s\n", qPrintable(where));
        return 2;
    }
    const auto setUp = [&](const QString &name) {
        QDir(tmp.path()).mkpath(name);
        const QString dir = QDir(tmp.path()).filePath(name);
        makeVariables(QFile::encodeName(dir + QStringLiteral("/savevars.dat")).toStdString());
        return dir;
    };
    const QString base = setUp(QStringLiteral("baseline"));
    const QString editor = setUp(QStringLiteral("editor"));
    const Extent before = extentOf(editor + QStringLiteral("/savevars.dat"));

    const long peak = editorPeakMemory(argv[0], editor);
    if (peak < 0) {
        std::fprintf(stderr, "the editor's open + save in a process of its own failed\n");
        return 1;
    }
    std::vector<double> tBase, tEditor;
    // Alternating which side goes first, so that neither always follows the
    // other's flushes.
    for (int i = 0; i < rounds; ++i) {
        for (int side = 0; side < 2; ++side) {
            const bool baseline = (side == 0) == (i % 2 == 0);
            const auto t0 = std::chrono::steady_clock::now();
            if (baseline ? !baselineRound(base.toStdString()) : !editorRound(editor, uint8_t(i % 100)))
                return 1;
            (baseline ? tBase : tEditor).push_back(seconds(std::chrono::steady_clock::now() - t0));
        }
    }
    const Extent after = extentOf(editor + QStringLiteral("/savevars.dat"));

    const double mBase = median(tBase), mEditor = median(tEditor);
    const double ratio = mEditor / mBase;
    const double peakMiB = double(peak) / (1 << 20);
    const bool sizeKept = after.size == before.size;
    const bool sparseKept = after.allocated <= before.allocated;
    std::printf("open+commit+save of a 1 GiB sparse variables file, median of %d rounds in %s\n", rounds,
                qPrintable(where));
    printFileSystem(where);
    std::printf("  plain copy, same flushes  %9.3f ms\n", mBase * 1e3);
    std::printf("  editor                    %9.3f ms  ratio %.2f (target <= 1.20)  %s\n", mEditor * 1e3, ratio,
                ratio <= 1.2 ? "ok" : "MISSED");
    std::printf("  editor peak memory        %9.1f MiB (target < 64)  %s\n", peakMiB, peakMiB < 64 ? "ok" : "MISSED");
    std::printf("  file after the saves      %lld bytes, %lld allocated (before: %lld, %lld)  %s\n",
                (long long)after.size, (long long)after.allocated, (long long)before.size,
                (long long)before.allocated, sizeKept && sparseKept ? "ok" : "MISSED");
    return ratio <= 1.2 && peakMiB < 64 && sizeKept && sparseKept ? 0 : 1;
}
