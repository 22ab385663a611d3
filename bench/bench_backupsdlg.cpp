// The Backups dialog on a saved game with 1,000 backups: the time from the
// command to the list shown, side by side in one run with listing the
// backups folder's entries (and, for scale, the store's header listing and
// its whole listing); and the peak resident memory of a process that opens
// the dialog, for backups of a 3,000-byte and of a 65,535-byte variables
// file, which must not differ by much: the list reads each backup's header,
// never its variables bytes.
//
// Targets: the list shown within 150 ms, and the peak memory with the large
// backups within 8 MiB of that with the small ones (the large ones' variables
// bytes alone come to 62 MiB). It exits non-zero when a target is missed.
//
//   bench_backupsdlg [folder] [rounds]     (folder: where the files go, default a temporary one)
#include "app/karvatheditapp.h"
#include "frame/cbackupsdlg.h"
#include "res/resource.h"
#include "savegame/backupstore.h"
#include "savegame/karvatheditdoc.h"

#include "benchsupport.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

constexpr int kBackups = 1000;
constexpr double kTargetSeconds = 0.150;
constexpr double kMemoryGrowthMiB = 8;
using Clock = std::chrono::steady_clock;

// The saved game in `dir` with `size` bytes of variables, and kBackups
// backups of it: one made by the store, the rest copies of it under the
// following ids.
bool makeGame(const QString &dir, qsizetype size)
{
    const fixture::SavedGame game(dir, {.varsSize = size});
    if (!game.written || !backups::Store().make(game.vars, game.tree, kBackups))
        return false;
    const QString folder = QFile::decodeName(backups::Store().folderFor(game.vars));
    const QByteArray first = fixture::read(folder + QStringLiteral("/1.kvbackup"));
    for (int id = 2; id <= kBackups; ++id) {
        if (!fixture::write(folder + QStringLiteral("/%1.kvbackup").arg(id), first))
            return false;
    }
    return true;
}

// Answers the dialog once its list has been painted, and notes when.
class Watcher : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

class BenchApp : public CKarvathEditApp
{
public:
    using CKarvathEditApp::CKarvathEditApp;
    Clock::time_point shown;
    int rows = 0;

protected:
    int DoModal(QDialog &dialog) override
    {
        auto *backupsDialog = qobject_cast<CBackupsDlg *>(&dialog);
        if (!backupsDialog)
            return QDialog::Rejected;
        Watcher watcher;
        backupsDialog->list()->viewport()->installEventFilter(&watcher);
        dialog.show();
        while (!watcher.painted)
            processEvents(QEventLoop::WaitForMoreEvents);
        shown = Clock::now();
        rows = backupsDialog->list()->model()->rowCount();
        backupsDialog->list()->viewport()->removeEventFilter(&watcher);
        return QDialog::Rejected;
    }
};

// In a process of its own: opens the saved game in `dir` and the dialog
// `rounds` times; prints the times when `print` is set.
int dialogRounds(int argc, char **argv, const QString &dir, int rounds, bool print)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApp app(argc, argv);
    const QString vars = dir + QStringLiteral("/savevars.dat");
    if (!app.InitInstance(QStringList{QStringLiteral("karvath-edit"), vars}))
        return 1;
    const QString folder = QFile::decodeName(backups::Store().folderFor(vars));
    std::vector<double> dialog, entries, headers, whole;
    for (int round = 0; round < rounds; ++round) {
        auto t0 = Clock::now();
        app.GetMainWnd()->route().execute(res::ID_FILE_BACKUPS);
        if (app.rows != kBackups + 1) {
            std::fprintf(stderr, "the dialog listed %d rows\n", app.rows);
            return 1;
        }
        dialog.push_back(bench::seconds(app.shown - t0));

        t0 = Clock::now();
        const QStringList names = QDir(folder).entryList(QDir::Files);
        entries.push_back(bench::seconds(Clock::now() - t0));
        if (names.size() != kBackups)
            return 1;

        QList<backups::Info> list;
        t0 = Clock::now();
        backups::Store().listHeaders(vars, &list);
        headers.push_back(bench::seconds(Clock::now() - t0));
        if (round < 3) {
            t0 = Clock::now();
            backups::Store().list(vars, &list);
            whole.push_back(bench::seconds(Clock::now() - t0));
        }
    }
    app.ExitInstance();
    const bool inTime = bench::median(dialog) <= kTargetSeconds;
    if (print) {
        const double floor = bench::median(entries);
        std::printf("  command to list shown   %8.1f ms  (%.0fx the folder's entries)\n", bench::median(dialog) * 1e3,
                    bench::median(dialog) / floor);
        std::printf("  folder's entries (QDir) %8.1f ms\n", floor * 1e3);
        std::printf("  store, headers alone    %8.1f ms\n", bench::median(headers) * 1e3);
        std::printf("  store, checked whole    %8.1f ms  (what the list would take if it read every backup)\n",
                    bench::median(whole) * 1e3);
        if (!inTime)
            std::printf("  MISSED: the list should be shown within %.0f ms\n", kTargetSeconds * 1e3);
    }
    return print && !inTime ? 3 : 0;
}

// Runs dialogRounds in a process of its own; its peak resident memory in MiB,
// or -1 when it failed; `*inTime` whether it kept to the time target.
double peakOf(const char *self, const QString &dir, int rounds, bool print, bool *inTime)
{
    *inTime = false;
    const QByteArray folder = QFile::encodeName(dir), count = QByteArray::number(rounds);
    const char *mode = print ? "--dialog" : "--dialog-quiet";
    char *args[] = {const_cast<char *>(self), const_cast<char *>(mode), const_cast<char *>(folder.constData()),
                    const_cast<char *>(count.constData()), nullptr};
    std::fflush(stdout);  // the child's lines come after this process's own
    pid_t pid = 0;
    if (::posix_spawn(&pid, self, nullptr, nullptr, args, environ) != 0)
        return -1;
    int status = 0;
    struct rusage usage = {};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)
        || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 3))
        return -1;
    *inTime = WEXITSTATUS(status) == 0;
    return double(usage.ru_maxrss) / 1024;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strncmp(argv[1], "--dialog", 8) == 0)
        return dialogRounds(argc, argv, QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]),
                            std::strcmp(argv[1], "--dialog") == 0);

    QCoreApplication app(argc, argv);
    std::unique_ptr<QTemporaryDir> temporary;
    QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (root.isEmpty()) {
        temporary = std::make_unique<QTemporaryDir>();
        root = temporary->path();
    }
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    // The backups go under the folder too, not into the user's own store.
    qputenv("XDG_STATE_HOME", QFile::encodeName(root + QStringLiteral("/state")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));

    const QString small = root + QStringLiteral("/small"), large = root + QStringLiteral("/large");
    if (!makeGame(small, 3000) || !makeGame(large, savegame::kVarsBufferSize)) {
        std::fprintf(stderr, "cannot make the saved games under %s\n", qPrintable(root));
        return 2;
    }
    std::printf("the Backups dialog with %d backups of a 65,535-byte variables file, median of %d rounds\n", kBackups,
                rounds);
    bool inTime = false, unused = false;
    const double largePeak = peakOf(argv[0], large, rounds, true, &inTime);
    const double smallPeak = peakOf(argv[0], small, rounds, false, &unused);
    if (largePeak < 0 || smallPeak < 0) {
        std::fprintf(stderr, "a dialog round failed\n");
        return 1;
    }
    std::printf("  peak memory             %8.1f MiB  (%.1f MiB with backups of a 3,000-byte variables file)\n", largePeak,
                smallPeak);
    const bool flat = largePeak - smallPeak <= kMemoryGrowthMiB;
    if (!flat)
        std::printf("  MISSED: the peak memory grew by more than %.0f MiB with the backups' size\n", kMemoryGrowthMiB);
    return inTime && flat ? 0 : 1;
}
