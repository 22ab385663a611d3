// Times the first save after a load, with its backup, against a plain C++
// baseline that writes the same copy (the whole variables file and the tree
// file's first 512 bytes, through a flushed temporary file, a rename and a
// flushed folder, keeping the newest 20) and then saves with the same system
// calls and flushes. Both run side by side in one process on the same
// folder; it prints the ratio.
//
// Then a backup of a 1 GiB sparse variables file and its restore, each in a
// process of its own: the time, the peak resident memory, and how much of
// the disk the backup and the restored file take.
//
//   bench_backup [folder] [rounds]     (folder: where the files go, default ".")
#include "savegame/savedgamerecord.h"
#include "savegame/backupstore.h"

#include "journalsteps.h"
#include "benchsupport.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <algorithm>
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
    (void)!::write(fd, plain.game.m_varsBuffer, plain.game.m_nVarsLength);
    (void)!::write(fd, plain.game.m_treeBlock, 64);  // the digests
    ::fsync(fd);
    ::close(fd);
    ::rename(temp.c_str(), (copies + "/" + std::to_string(round + 1) + ".copy").c_str());
    syncFolder(copies);
    if (round >= kKept)
        ::unlink((copies + "/" + std::to_string(round + 1 - kKept) + ".copy").c_str());

    plain.save(value);
}

constexpr off_t kSparseSize = off_t(1) << 30;

// A saved game whose variables file is 1 GiB: its first 64 KiB and 1 MiB in
// the middle hold data, the rest (its end included) is holes.
bool makeSparseGame(const QString &dir)
{
    const QByteArray head = fixture::variables(65536, "Aldric", fixture::kAttributeValues);
    const std::vector<char> middle(1 << 20, 'm');
    const int fd = ::open(QFile::encodeName(dir + QStringLiteral("/savevars.dat")).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool ok = fd >= 0 && ::write(fd, head.constData(), size_t(head.size())) == head.size()
                    && ::pwrite(fd, middle.data(), middle.size(), kSparseSize / 2) == ssize_t(middle.size())
                    && ::ftruncate(fd, kSparseSize) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok && fixture::write(dir + QStringLiteral("/savetree.dat"), fixture::tree(10000, fixture::kAttributeValues));
}

// One step of the sparse case, run in a process of its own.
int sparseStep(const char *step, const QString &dir)
{
    const QString vars = dir + QStringLiteral("/savevars.dat");
    if (std::strcmp(step, "--sparse-backup") == 0)
        return backups::Store().make(vars, dir + QStringLiteral("/savetree.dat"), kKept) ? 0 : 1;
    // As `karvath-save restore` does: a load, then the restore, which backs
    // up what is there first.
    CommittingDocument editor(0);
    editor.doc.SetBackupsKept(kKept);
    const bool restored = editor.doc.OpenDocumentFile(vars) && editor.doc.RestoreBackup(QStringLiteral("1"));
    for (const QString &text : editor.host.texts())
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    return restored ? 0 : 1;
}

struct Run {
    double seconds = -1;
    double peakMiB = -1;
};

Run runStep(const char *self, const char *step, const QString &dir)
{
    const QByteArray folder = QFile::encodeName(dir);
    char *args[] = {const_cast<char *>(self), const_cast<char *>(step), const_cast<char *>(folder.constData()), nullptr};
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (::posix_spawn(&pid, self, nullptr, nullptr, args, environ) != 0)
        return {};
    int status = 0;
    struct rusage usage = {};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return {bench::seconds(std::chrono::steady_clock::now() - t0), double(usage.ru_maxrss) / 1024};
}

struct Extent {
    long long size = 0;
    long long allocated = 0;
};

Extent extentOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {(long long)st.st_size, (long long)st.st_blocks * 512};
}

double mib(long long bytes)
{
    return double(bytes) / (1 << 20);
}

// The sparse case; false when a step failed.
bool sparseCase(const char *self, const QString &root)
{
    const QString dir = QDir(root).filePath(QStringLiteral("sparse"));
    QDir().mkpath(dir);
    if (!makeSparseGame(dir)) {
        std::fprintf(stderr, "cannot make the sparse saved game in %s\n", qPrintable(dir));
        return false;
    }
    const QString vars = dir + QStringLiteral("/savevars.dat");
    const Extent source = extentOf(vars);
    const Run backup = runStep(self, "--sparse-backup", dir);
    if (backup.seconds < 0) {
        std::fprintf(stderr, "the backup of the sparse saved game failed\n");
        return false;
    }
    const QString folder = QFile::decodeName(backups::Store().folderFor(vars));
    Extent copy;
    for (QDirIterator it(folder, {QStringLiteral("*.kvbackup")}, QDir::Files); it.hasNext();)
        copy = extentOf(it.next());

    // Another value, so that the restore backs up what is there before it writes.
    QFile file(vars);
    QByteArray head;
    if (!file.open(QIODevice::ReadWrite) || (head = file.read(savegame::kMinVarsLength)).size() != savegame::kMinVarsLength)
        return false;
    savegame::setValueIn(&head, nullptr, savegame::kAttributes[0], 0x63);
    if (!file.seek(0) || file.write(head) != head.size())
        return false;
    file.close();
    const Run restore = runStep(self, "--sparse-restore", dir);
    if (restore.seconds < 0) {
        std::fprintf(stderr, "the restore of the sparse saved game failed\n");
        return false;
    }
    const Extent restored = extentOf(vars);
    if (!file.open(QIODevice::ReadOnly)
        || savegame::valueIn(file.read(savegame::kMinVarsLength), savegame::kAttributes[0]) != fixture::kAttributeValues[0]) {
        std::fprintf(stderr, "the restore did not put the backup's bytes back\n");
        return false;
    }
    file.close();

    std::printf("a 1 GiB sparse variables file (%.1f MiB of it allocated), each step in a process of its own\n",
                mib(source.allocated));
    std::printf("  backup          %9.3f s  peak memory %8.1f MiB  backup file %.1f MiB, %.1f MiB allocated\n",
                backup.seconds, backup.peakMiB, mib(copy.size), mib(copy.allocated));
    std::printf("  restore         %9.3f s  peak memory %8.1f MiB  restored file %.1f MiB, %.1f MiB allocated\n",
                restore.seconds, restore.peakMiB, mib(restored.size), mib(restored.allocated));
    return true;
}

} // namespace

using namespace bench;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strncmp(argv[1], "--sparse-", 9) == 0)
        return sparseStep(argv[1], QString::fromLocal8Bit(argv[2]));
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
    printFileSystem(where);
    std::printf("  baseline (same copy and save)  %9.3f ms\n", mBase * 1e3);
    std::printf("  editor, backup and save        %9.3f ms  ratio %.2f (the save's own target: <= 1.25)  %s\n",
                mEditor * 1e3, ratio, ratio <= 1.25 ? "ok" : "over");
    std::printf("  editor, save alone (no backup) %9.3f ms  (the backup costs %.3f ms)\n", mWithout * 1e3,
                (mEditor - mWithout) * 1e3);
    return sparseCase(argv[0], tmp.path()) ? 0 : 1;
}
