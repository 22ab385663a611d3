/*
 * Fakes for driving the document without a display, and fixtures for saved games. FakeHost records
 * each message box and save-as request and answers them from queues. FakeView records the messages
 * it receives and runs a hook on a commit. CommittingDocument joins both to a document whose
 * commit stores one value in every attribute. Saved games are built from a seeded byte pattern,
 * with attribute copies written at their offsets.
 */
#include "testsupport.h"

#include "framework/safereplace.h"
#include "savegame/savegamerecord.h"
#include "savegame/messages.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int FakeHost::DoMessageBox(const QString &text, Buttons buttons, Answer defaultAnswer)
{
    // The box is recorded before the hook runs and answered after it, so when the queue was empty
    // an answer the hook queues is the one returned.
    boxes.append({text, buttons, defaultAnswer});
    if (onMessageBox)
        onMessageBox();
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

QString FakeHost::DoSaveAsDialog(const QString &proposedName)
{
    saveAsProposals.append(proposedName);
    // An empty QString comes back once the queued answers run out.
    return saveAsAnswers.isEmpty() ? QString() : saveAsAnswers.takeFirst();
}

QStringList FakeHost::texts() const
{
    QStringList out;
    for (const Box &b : boxes)
        out.append(b.text);
    return out;
}

LRESULT FakeView::WindowProc(unsigned message, WPARAM wParam, LPARAM)
{
    messages.append({message, wParam});
    if (message == WM_COMMIT_FIELDS) {
        if (onCommit)
            onCommit();
        return commitResult;
    }
    return 0;
}

CommittingDocument::CommittingDocument(uint8_t value)
{
    doc.SetView(&view);
    // The lambda holds this, so the object must stay where it was built; the value is stored in
    // every attribute at commit time, not at construction.
    view.onCommit = [this, value] {
        for (const savegame::Attribute &a : savegame::kAttributes)
            doc.Record().setValue(a, value);
    };
}

namespace fixture {

QByteArray pattern(qsizetype size, int seed)
{
    // For a non-negative seed each byte is 1 to 251: i = 300 and seed = 1 give (9300 + 17 + 1) %
    // 251 + 1 = 32.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed * 17 + (i >> 8)) % 251 + 1);  // never 0
    return bytes;
}

QByteArray variables(qsizetype size, const QByteArray &name, const QList<int> &values, int seed)
{
    QByteArray bytes = pattern(size, seed);
    for (qsizetype i = 0; i <= name.size() && i < size; ++i)
        bytes[i] = i < name.size() ? name[i] : '\0';
    for (int row = 0; row < values.size() && row < savegame::kAttributeCount; ++row) {
        const savegame::Attribute &a = savegame::kAttributes[size_t(row)];
        // Each value is cut to its low byte, and offsets past the end are skipped.
        for (int offset : {a.firstCopy, a.secondCopy})
            if (offset < size)
                bytes[offset] = char(values[row]);
    }
    return bytes;
}

QByteArray tree(qsizetype size, const QList<int> &values, int seed)
{
    QByteArray bytes = pattern(size, seed);
    for (int row = 0; row < values.size() && row < savegame::kAttributeCount; ++row) {
        const savegame::Attribute &a = savegame::kAttributes[size_t(row)];
        for (int offset : {a.thirdCopy, a.fourthCopy})
            if (offset < size)
                bytes[offset] = char(values[row]);
    }
    return bytes;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray read(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

SavedGame savedGame(const QString &folder, const QByteArray &vars, const QByteArray &tree, const QString &treeName)
{
    const QDir dir(folder);
    SavedGame game{dir.absolutePath(), dir.absoluteFilePath(QStringLiteral("savevars.dat")), dir.absoluteFilePath(treeName)};
    // Steps stop at the first failure; a null tree writes no tree file at all.
    game.written = QDir().mkpath(game.dir) && write(game.vars, vars) && (tree.isNull() || write(game.tree, tree));
    return game;
}

SavedGame savedGame(const QString &folder)
{
    return savedGame(folder, variables(2000, "Aldric", kAttributeValues), fixture::tree(1000, kAttributeValues));
}

namespace {

bool writeRaw(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool ok = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // A single write call must take every byte. Close runs whenever the open succeeded, and a
    // failed close also fails the result.
    return fd >= 0 && ::close(fd) == 0 && ok;
}

} // namespace

SavedGame savedGameInRawFolder(const QString &parent, const QByteArray &name)
{
    const QByteArray dir = QFile::encodeName(QDir(parent).absolutePath()) + '/' + name;
    const QByteArray vars = dir + "/savevars.dat";
    const QByteArray tree = dir + '/' + savegame::kTreeFileName;
    SavedGame game{QFile::decodeName(dir), QFile::decodeName(vars), QFile::decodeName(tree)};
    // Unlike mkpath, mkdir fails when the folder already exists or its parent does not.
    game.written = ::mkdir(dir.constData(), 0755) == 0 && writeRaw(vars, variables(2000, "Aldric", kAttributeValues))
                   && writeRaw(tree, fixture::tree(1000, kAttributeValues));
    return game;
}

QByteArray readRaw(const QByteArray &path)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return bytes;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        bytes.append(buf, n);
    ::close(fd);
    return bytes;
}

QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList({QLatin1Char('*') + QLatin1String(SafeReplace::kTempMarker) + QLatin1Char('*')},
                                  QDir::Files | QDir::Hidden);
}

} // namespace fixture
