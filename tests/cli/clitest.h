#pragma once

// What the tests of karvath-save share beside the test kit: their own
// settings and backups, and a run of the real program.

#include "cli/console.h"

#include "testsupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace clitest {

// Points the settings store and the backups of this process, and of every
// program it starts, into a temporary folder of the test's own: the tool
// reads the window's settings and keeps backups where the window keeps them.
inline void useOwnSettingsAndBackups()
{
    static QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("state"))));
}

using fixture::kAttributeValues;
using fixture::SavedGame;
using fixture::setCopy;

struct Result {
    int code = -1;
    QString out;
    QString err;
};

// The tool's words, kept instead of printed, for runs inside the test.
struct CapturingConsole : Console {
    QString outText, errText;
    void out(const QString &text) override { outText += text; }
    void err(const QString &text) override { errText += text; }
};

// Runs karvath-save with `args` and waits for it to end.
inline Result run(const QStringList &args, const QString &stdoutFile = QString())
{
    QProcess p;
    if (!stdoutFile.isEmpty())
        p.setStandardOutputFile(stdoutFile);
    p.start(QStringLiteral(KV_KARVATH_SAVE), args);
    Result r;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace clitest
