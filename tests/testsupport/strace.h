#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// A program run under strace with one system call traced, or failed or
// killed at its n-th call: the sweep that fails each call of a real save in
// turn, in a process of its own. strace follows no process the program
// forks (-f is never given): a daemon started beside the program would keep
// strace, and the test, waiting.
//
// The programs run so are built without the sanitizers (kvplainprograms in
// tests/CMakeLists.txt), whose runtime makes system calls of its own.
namespace strace {

struct Run {
    QString unavailable;  // why strace cannot run here (the test skips); empty when it ran
    bool finished = false;  // ended within a minute; else it was killed, and status and code say so
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out, err;
    QStringList calls;  // the lines strace wrote for each call of the traced system call, in order
};

// Runs `program` with `args`, tracing every call of `syscall`.
Run traced(const QString &syscall, const QString &program, const QStringList &args);

// Runs `program` with `args`, its call number `n` (from 1) of `syscall`
// given `fault` as strace's inject= takes it: "error=ENOSPC",
// "signal=SIGKILL". strace ends with the signal that ended the program.
Run faulted(const QString &syscall, const QString &fault, int n, const QString &program, const QStringList &args);

} // namespace strace
