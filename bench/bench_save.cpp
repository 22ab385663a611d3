// Times the editor's open, commit and save of a saved game against a plain
// C++ baseline that makes the same system calls with the same flushes (the
// save's journal included), both
// run side by side in one process on the same folder, and prints the ratios.
//
// Targets: the editor within 1.25x of the baseline; a save with a 1 GiB
// (sparse) tree file within 1.1x of one with a 10,000-byte tree file.
//
//   bench_save [folder] [rounds]     (folder: where the files go, default ".")
#include "savegame/savedgamerecord.h"

#include "journalsteps.h"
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

// What any program must do for the same work (journalsteps.h).
void baselineRound(const std::string &dir, uint8_t value)
{
    PlainSave plain(dir);
    plain.open();
    plain.save(value);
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
    const auto setUp = [&](const QString &name, off_t treeSize, bool sparse) {
        QDir(tmp.path()).mkpath(name);
        const std::string dir = QDir(tmp.path()).filePath(name).toStdString();
        makeFile(dir + "/savevars.dat", 4096, false);
        makeFile(dir + "/savetree.dat", treeSize, sparse);
        return QString::fromStdString(dir);
    };
    const QString base = setUp(QStringLiteral("baseline"), 10000, false);
    const QString small = setUp(QStringLiteral("editor"), 10000, false);
    const QString huge = setUp(QStringLiteral("editor-1gib"), off_t(1) << 30, true);

    std::vector<double> tBase, tSmall, tHuge;
    for (int i = 0; i < rounds; ++i) {
        const uint8_t value = uint8_t(i % 100);
        auto t0 = std::chrono::steady_clock::now();
        baselineRound(base.toStdString(), value);
        auto t1 = std::chrono::steady_clock::now();
        if (!editorRound(small, value))
            return 1;
        auto t2 = std::chrono::steady_clock::now();
        if (!editorRound(huge, value))
            return 1;
        auto t3 = std::chrono::steady_clock::now();
        tBase.push_back(seconds(t1 - t0));
        tSmall.push_back(seconds(t2 - t1));
        tHuge.push_back(seconds(t3 - t2));
    }
    const double mBase = median(tBase), mSmall = median(tSmall), mHuge = median(tHuge);
    const double ratio = mSmall / mBase, hugeRatio = mHuge / mSmall;
    std::printf("open+commit+save, median of %d rounds in %s\n", rounds, qPrintable(where));
    printFileSystem(where);
    std::printf("  baseline (same system calls) %9.3f ms\n", mBase * 1e3);
    std::printf("  editor, 10,000-byte tree     %9.3f ms  ratio %.2f (target <= 1.25)  %s\n", mSmall * 1e3, ratio,
                ratio <= 1.25 ? "ok" : "MISSED");
    std::printf("  editor, 1 GiB sparse tree    %9.3f ms  ratio %.2f (target <= 1.10)  %s\n", mHuge * 1e3, hugeRatio,
                hugeRatio <= 1.10 ? "ok" : "MISSED");
    return ratio <= 1.25 && hugeRatio <= 1.10 ? 0 : 1;
}
