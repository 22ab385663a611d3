// Times the first save after a load, with its backup, against a plain C++
// baseline that writes the same copy (the whole variables file and the tree
// file's first 512 bytes, through a flushed temporary file, a rename and a
// flushed folder, keeping the newest 20) and then saves with the same system
// calls and flushes. Both run side by side in one process on the same
// folder; it prints the ratio.
//
//   bench_backup [folder] [rounds]     (folder: where the files go, default ".")
#include "savegame/attributes.h"
#include "savegame/backupstore.h"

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

constexpr int kKept = backups::kDefaultKept;

void makeFile(const std::string &path, size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char> bytes(size, 'x');
    (void)!::write(fd, bytes.data(), bytes.size());
    ::close(fd);
}

void syncFolder(const std::string &dir)
{
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(fd);
    ::close(fd);
}

// What any program must do for the same work: copy what the save will change
// safely into a folder of its own, drop the copy that falls out of the
// newest 20, then save as bench_save's baseline does, journal included.
void baselineRound(const std::string &dir, const std::string &copies, uint8_t value, int round)
{
    PlainSave plain(dir);
    plain.open();

    // A header of the size the editor writes: paths, name, values, block.
    static std::vector<uint8_t> header(512 + 200 + size_t(2 * dir.size() + 26), 'h');
    const std::string temp = copies + "/.copy.tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    (void)!::write(fd, header.data(), header.size());
    (void)!::write(fd, plain.buf.data(), plain.length);
    (void)!::write(fd, plain.block, 64);  // the digests
    ::fsync(fd);
    ::close(fd);
    ::rename(temp.c_str(), (copies + "/" + std::to_string(round + 1) + ".copy").c_str());
    syncFolder(copies);
    if (round >= kKept)
        ::unlink((copies + "/" + std::to_string(round + 1 - kKept) + ".copy").c_str());

    plain.save(value);
}

} // namespace

using namespace bench;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString where = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const int rounds = argc > 2 ? std::max(3, std::atoi(argv[2])) : 41;
    QTemporaryDir tmp(where + QStringLiteral("/bench-backup-XXXXXX"));
    if (!tmp.isValid()) {
        std::fprintf(stderr, "cannot create a folder in %s\n", qPrintable(where));
        return 2;
    }
    const auto setUp = [&](const QString &name) {
        QDir(tmp.path()).mkpath(name);
        const std::string dir = QDir(tmp.path()).filePath(name).toStdString();
        makeFile(dir + "/savevars.dat", 4096);
        makeFile(dir + "/savetree.dat", 10000);
        return QString::fromStdString(dir);
    };
    const QString base = setUp(QStringLiteral("baseline"));
    const QString withBackup = setUp(QStringLiteral("editor"));
    const QString without = setUp(QStringLiteral("editor-no-backup"));
    QDir(tmp.path()).mkpath(QStringLiteral("baseline-copies"));
    const std::string copies = tmp.filePath(QStringLiteral("baseline-copies")).toStdString();
    qputenv("XDG_STATE_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("state"))));

    std::vector<double> tBase, tEditor, tWithout;
    for (int i = 0; i < rounds; ++i) {
        // A new value every round, so that every backup is a new one.
        const uint8_t value = uint8_t(i % 100);
        auto t0 = std::chrono::steady_clock::now();
        baselineRound(base.toStdString(), copies, value, i);
        auto t1 = std::chrono::steady_clock::now();
        if (!editorRound(withBackup, value, kKept))
            return 1;
        auto t2 = std::chrono::steady_clock::now();
        if (!editorRound(without, value, 0))
            return 1;
        auto t3 = std::chrono::steady_clock::now();
        tBase.push_back(seconds(t1 - t0));
        tEditor.push_back(seconds(t2 - t1));
        tWithout.push_back(seconds(t3 - t2));
    }
    const double mBase = median(tBase), mEditor = median(tEditor), mWithout = median(tWithout);
    const double ratio = mEditor / mBase;
    std::printf("first save after a load with its backup, median of %d rounds in %s\n", rounds, qPrintable(where));
    std::printf("  baseline (same copy and save)  %9.3f ms\n", mBase * 1e3);
    std::printf("  editor, backup and save        %9.3f ms  ratio %.2f (the save's own target: <= 1.25)  %s\n",
                mEditor * 1e3, ratio, ratio <= 1.25 ? "ok" : "over");
    std::printf("  editor, save alone (no backup) %9.3f ms  (the backup costs %.3f ms)\n", mWithout * 1e3,
                (mEditor - mWithout) * 1e3);
    return 0;
}
