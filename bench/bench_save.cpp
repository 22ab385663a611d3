// Times the editor's open, commit and save of a saved game against an
// independent floor, the two measured interleaved, round by round, in one
// process on the same folder, and prints the ratios.
//
// The floor is what any program must do to open a saved game and save it
// plainly, not atomically, in plain POSIX calls (bench::FloorSave in
// benchsupport.h), with no journal, lock or check of its own:
//   open:  open, read and close the variables file (its first 65,535 bytes,
//          which here is all of its 4,096); open the tree file for reading
//          and writing and pread its first 512 bytes;
//   save:  store the new value into every attribute's copies in those bytes;
//          write the variables bytes to a new temporary file beside it,
//          fsync and close it, rename it over the variables file, open and
//          fsync the folder; pwrite the 512 bytes back at the tree file's
//          start, fsync the tree file (fsync, not fdatasync) and close it.
// The editor's round is the program's own open, commit of every attribute
// and save (bench::editorRound), on a saved game of the same two files; the
// floor and the editor take turns at going first from one round to the
// next. A third saved game, whose tree file is 1 GiB and sparse, is saved by
// the editor last in each round.
//
// Targets: the editor (10,000-byte tree) at most 1.00x the floor when the
// folder lies on a file system that keeps a journal (bench::keepsJournal),
// at most 1.10x elsewhere; the save with the 1 GiB sparse tree file within
// 1.10x of the one with the 10,000-byte tree file. It exits 1 when a target
// is missed.
//
// XDG_STATE_HOME points at a folder inside the benchmark's own temporary
// folder, so what the editor keeps there lies on the measured file system
// and the user's own state folder is never written.
//
//   bench_save [folder] [rounds]     (folder: where the files go, default ".")
#include "benchsupport.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void makeFile(const std::string &path, off_t size, bool sparse)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (sparse) {
        std::vector<char> head(4096, 'h');
        (void)!::write(fd, head.data(), head.size());
        (void)!::ftruncate(fd, size);
    } else {
        std::vector<char> bytes(size_t(size), 'x');
        (void)!::write(fd, bytes.data(), bytes.size());
    }
    ::close(fd);
}

bool floorRound(const std::string &dir, uint8_t value)
{
    bench::FloorSave floor(dir);
    return floor.open() && floor.save(value);
}

} // namespace

using namespace bench;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString where = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const int rounds = argc > 2 ? std::max(3, std::atoi(argv[2])) : 41;
    QTemporaryDir tmp(where + QStringLiteral("/bench-save-XXXXXX"));
    if (!tmp.isValid()) {
        std::fprintf(stderr, "cannot create a folder in %s\n", qPrintable(where));
        return 2;
    }
    if (useStateFolderIn(tmp.path(), where).isEmpty())
        return 2;
    const auto setUp = [&](const QString &name, off_t treeSize, bool sparse) {
        QDir(tmp.path()).mkpath(name);
        const std::string dir = QDir(tmp.path()).filePath(name).toStdString();
        makeFile(dir + "/savevars.dat", 4096, false);
        makeFile(dir + "/savetree.dat", treeSize, sparse);
        return QString::fromStdString(dir);
    };
    const std::string floorDir = setUp(QStringLiteral("floor"), 10000, false).toStdString();
    const QString small = setUp(QStringLiteral("editor"), 10000, false);
    const QString huge = setUp(QStringLiteral("editor-1gib"), off_t(1) << 30, true);

    std::vector<double> tFloor, tSmall, tHuge;
    for (int i = 0; i < rounds; ++i) {
        const uint8_t value = uint8_t(i % 100);
        double floorTime = 0, editorTime = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool floorsTurn = (turn == 0) == (i % 2 == 0);
            const auto t0 = std::chrono::steady_clock::now();
            if (floorsTurn ? !floorRound(floorDir, value) : !editorRound(small, value))
                return 2;
            (floorsTurn ? floorTime : editorTime) = seconds(std::chrono::steady_clock::now() - t0);
        }
        const auto t0 = std::chrono::steady_clock::now();
        if (!editorRound(huge, value))
            return 2;
        tFloor.push_back(floorTime);
        tSmall.push_back(editorTime);
        tHuge.push_back(seconds(std::chrono::steady_clock::now() - t0));
    }
    const double mFloor = median(tFloor), mSmall = median(tSmall), mHuge = median(tHuge);
    const double ratio = mSmall / mFloor, hugeRatio = mHuge / mSmall;
    const bool journal = keepsJournal(where);
    const double target = journal ? 1.00 : 1.10;
    std::printf("open+commit+save, median of %d rounds in %s\n", rounds, qPrintable(where));
    printFileSystem(where);
    std::printf("  floor (plain save, POSIX)    %9.3f ms\n", mFloor * 1e3);
    std::printf("  editor, 10,000-byte tree     %9.3f ms  ratio %.2f (target <= %.2f, %s)  %s\n", mSmall * 1e3, ratio,
                target, journal ? "a journal" : "no journal", ratio <= target ? "ok" : "MISSED");
    std::printf("  editor, 1 GiB sparse tree    %9.3f ms  ratio %.2f (target <= 1.10)  %s\n", mHuge * 1e3, hugeRatio,
                hugeRatio <= 1.10 ? "ok" : "MISSED");
    return ratio <= target && hugeRatio <= 1.10 ? 0 : 1;
}
