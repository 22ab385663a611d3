/*
 * Runs a program under strace with "-qq" plus the given options, waits up to a minute, and
 * collects exit state and both outputs into a Run. traced() logs to a temporary folder and keeps
 * only the log lines for calls of the traced syscall. faulted() discards the log and adds an
 * inject= rule, so call n gets the given fault. Both use Run::unavailable to report that strace is
 * missing or cannot trace, so the test can skip.
 */
#include "strace.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace strace {

namespace {

Run run(const QStringList &options, const QString &program, const QStringList &args)
{
    Run r;
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty()) {
        r.unavailable = QStringLiteral("strace is not installed");
        return r;
    }
    QProcess p;
    p.start(strace, QStringList{QStringLiteral("-qq")} + options + QStringList{program} + args);
    // On a timeout, status and code keep Run's defaults (CrashExit, -1), and the output read below
    // is whatever strace had written by then.
    r.finished = p.waitForFinished(60000);
    if (r.finished) {
        r.status = p.exitStatus();
        r.code = p.exitCode();
    }
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace

Run traced(const QString &syscall, const QString &program, const QStringList &args)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("strace.log"));
    Run r = run({QStringLiteral("-o"), log, QStringLiteral("-e"), QStringLiteral("trace=") + syscall}, program, args);
    if (!r.unavailable.isEmpty())
        return r;
    // A nonzero exit with no log file at all is taken as strace failing to trace, not as the
    // program failing.
    if (r.code != 0 && !QFile::exists(log)) {
        r.unavailable = QStringLiteral("strace cannot trace here (ptrace not permitted)");
        return r;
    }
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return r;
    // The \b before the name stops a longer name from matching: for "write", "pwrite(" is skipped
    // and "write(3, ..." is kept. Lines without "name(" are dropped too.
    const QRegularExpression call(QStringLiteral("\\b%1\\(").arg(syscall));
    for (const QString &line : QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n')))
        if (line.contains(call))
            r.calls.append(line);
    return r;
}

Run faulted(const QString &syscall, const QString &fault, int n, const QString &program, const QStringList &args)
{
    return run({QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"), QStringLiteral("trace=") + syscall,
                QStringLiteral("-e"), QStringLiteral("inject=%1:%2:when=%3").arg(syscall, fault).arg(n)},
               program, args);
}

} // namespace strace
