// Times the first save after a load, with its backup, against an
// independent floor, the two measured interleaved, round by round, in one
// process on the same folder, and prints the ratio.
//
// The floor is bench_save's plain save (bench::FloorSave in benchsupport.h:
// open and read both files; write the variables file to a temporary file,
// fsync, rename over, fsync the folder; pwrite the tree block, fsync the
// tree file) plus the backup file's own write, between the open and the
// save: the bytes a backup holds, the tree file's first 512 bytes padded to
// a 4,096-byte block (as the store pads its header) and the whole variables
// file, about the size the store writes, are written to a new temporary
// file in a folder of the floor's own, which is fsync'd, closed and renamed
// to "<round>.kvbackup" there; that folder is fsync'd and the backup that
// falls out of the newest 20 is unlinked. The editor's round is the
// program's own open, commit and save with 20 backups kept (its backup
// under $XDG_STATE_HOME/karvath-edit/backups); the floor and the editor take
// turns at going first from one round to the next, and the editor's save
// without a backup, run last in each round, says what the backup costs.
//
// Target: the editor at most 1.25x the floor. It exits 1 when it is missed.
//
// XDG_STATE_HOME points at a folder inside the benchmark's own temporary
// folder, so the backups lie on the measured file system (checked after the
// rounds) and the user's own state folder is never written.
//
// Then a backup of a 1 GiB sparse variables file and its restore, each in a
// process of its own: the time, the peak resident memory, and how much of
// the disk the backup and the restored file take.
//
//   bench_backup [folder] [rounds]     (folder: where the files go, default ".")
#include "savegame/savedgamerecord.h"
#include "savegame/backupstore.h"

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

// The backup file's own write, from what `floor` read at its open: the tree
// block padded to a block, then the variables bytes, into a temporary file
// that is flushed and renamed into `copies`, the folder flushed, the backup
// beyond the newest kKept removed.
bool floorBackup(const bench::FloorSave &floor, const std::string &copies, int round)
{
    static uint8_t head[4096];
    std::memcpy(head, floor.tree(), floor.treeLength());
    const std::string temp = copies + "/.backup.tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::fprintf(stderr, "floor: cannot create %s\n", temp.c_str());
        return false;
    }
    const bool written = bench::FloorSave::writeAll(fd, head, sizeof head)
                         && bench::FloorSave::writeAll(fd, floor.vars(), floor.varsLength()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temp.c_str(), (copies + "/" + std::to_string(round + 1) + ".kvbackup").c_str()) != 0
        || !bench::FloorSave::syncFolder(copies)) {
        std::fprintf(stderr, "floor: cannot write the backup in %s\n", copies.c_str());
        return false;
    }
    if (round >= kKept)
        ::unlink((copies + "/" + std::to_string(round + 1 - kKept) + ".kvbackup").c_str());
    return true;
}

bool floorRound(const std::string &dir, const std::string &copies, uint8_t value, int round)
{
    bench::FloorSave floor(dir);
    return floor.open() && floorBackup(floor, copies, round) && floor.save(value);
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
    const QString state = useStateFolderIn(tmp.path(), where);
    if (state.isEmpty())
        return 2;
    const auto setUp = [&](const QString &name) {
        QDir(tmp.path()).mkpath(name);
        const std::string dir = QDir(tmp.path()).filePath(name).toStdString();
        makeFile(dir + "/savevars.dat", 4096);
        makeFile(dir + "/savetree.dat", 10000);
        return QString::fromStdString(dir);
    };
    const std::string floorDir = setUp(QStringLiteral("floor")).toStdString();
    const QString withBackup = setUp(QStringLiteral("editor"));
    const QString without = setUp(QStringLiteral("editor-no-backup"));
    QDir(tmp.path()).mkpath(QStringLiteral("floor-backups"));
    const std::string copies = tmp.filePath(QStringLiteral("floor-backups")).toStdString();

    std::vector<double> tFloor, tEditor, tWithout;
    for (int i = 0; i < rounds; ++i) {
        // A new value every round, so that every backup is a new one.
        const uint8_t value = uint8_t(i % 100);
        double floorTime = 0, editorTime = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool floorsTurn = (turn == 0) == (i % 2 == 0);
            const auto t0 = std::chrono::steady_clock::now();
            if (floorsTurn ? !floorRound(floorDir, copies, value, i) : !editorRound(withBackup, value, kKept))
                return 2;
            (floorsTurn ? floorTime : editorTime) = seconds(std::chrono::steady_clock::now() - t0);
        }
        const auto t0 = std::chrono::steady_clock::now();
        if (!editorRound(without, value, 0))
            return 2;
        tFloor.push_back(floorTime);
        tEditor.push_back(editorTime);
        tWithout.push_back(seconds(std::chrono::steady_clock::now() - t0));
    }
    // The editor's backups went where XDG_STATE_HOME says, on the measured file system.
    const QString backupsFolder =
        QFile::decodeName(backups::Store().folderFor(withBackup + QStringLiteral("/savevars.dat")));
    if (!backupsFolder.startsWith(state + QLatin1Char('/'))
        || QDir(backupsFolder).entryList({QStringLiteral("*.kvbackup")}, QDir::Files).size() != std::min(rounds, kKept)
        || !sameFileSystem(backupsFolder, where)) {
        std::fprintf(stderr, "the editor's backups are not the newest %d in %s on the measured file system\n", kKept,
                     qPrintable(backupsFolder));
        return 2;
    }
    const double mFloor = median(tFloor), mEditor = median(tEditor), mWithout = median(tWithout);
    const double ratio = mEditor / mFloor;
    std::printf("first save after a load with its backup, median of %d rounds in %s\n", rounds, qPrintable(where));
    printFileSystem(where);
    std::printf("  floor (plain backup and save)  %9.3f ms\n", mFloor * 1e3);
    std::printf("  editor, backup and save        %9.3f ms  ratio %.2f (target <= 1.25)  %s\n", mEditor * 1e3, ratio,
                ratio <= 1.25 ? "ok" : "MISSED");
    std::printf("  editor, save alone (no backup) %9.3f ms  (the backup costs %.3f ms)\n", mWithout * 1e3,
                (mEditor - mWithout) * 1e3);
    const bool sparse = sparseCase(argv[0], tmp.path());
    return sparse && ratio <= 1.25 ? 0 : 1;
}
