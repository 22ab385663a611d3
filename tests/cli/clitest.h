#pragma once

// What the tests of karvath-save share: a saved game in a temporary folder
// and a run of the real program.

#include "cli/console.h"
#include "savegame/savegamerecord.h"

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

const QList<int> kValues = {10, 20, 30, 40, 50, 60, 70, 80};

// A saved-game folder: a variables file of 3,000 bytes and a tree file of
// 10,000 bytes made by the test fixtures, or the files given.
struct Game {
    QString dir, vars, tree;
    QByteArray varsBytes, treeBytes;

    explicit Game(const QString &parent, const QList<int> &values = kValues, const QByteArray &name = "Aldric")
        : Game(parent, fixture::variables(3000, name, values), fixture::tree(10000, values))
    {
    }
    Game(const QString &parent, const QByteArray &varsContent, const QByteArray &treeContent)
        : varsBytes(varsContent)
        , treeBytes(treeContent)
    {
        const fixture::SavedGame made = fixture::savedGame(parent, varsBytes, treeBytes);
        dir = made.dir;
        vars = made.vars;
        tree = made.tree;
    }

    // Whether both files hold exactly the bytes they were made with.
    bool untouched() const
    {
        return fixture::read(vars) == varsBytes && (treeBytes.isNull() || fixture::read(tree) == treeBytes);
    }
};

// Sets one copy of an attribute in a file's bytes: copy 0 and 1 in the
// variables file, 2 and 3 in the tree file.
inline void setCopy(QByteArray &bytes, int row, int copy, int value)
{
    const savegame::Attribute &a = savegame::kAttributes[size_t(row)];
    const int offsets[] = {a.firstCopy, a.secondCopy, a.thirdCopy, a.fourthCopy};
    bytes[offsets[copy]] = char(value);
}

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
