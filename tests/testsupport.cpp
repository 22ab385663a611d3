#include "testsupport.h"

#include "framework/safereplace.h"
#include "savegame/attributes.h"
#include "savegame/messages.h"

#include <QDir>
#include <QFile>

int FakeHost::DoMessageBox(const QString &text, Buttons buttons, Answer defaultAnswer)
{
    boxes.append({text, buttons, defaultAnswer});
    if (onMessageBox)
        onMessageBox();
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

QString FakeHost::DoSaveAsDialog(const QString &proposedName)
{
    saveAsProposals.append(proposedName);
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
    view.onCommit = [this, value] {
        for (const savegame::Attribute &a : savegame::kAttributes)
            savegame::writeAttribute(doc, a, value);
    };
}

namespace fixture {

QByteArray pattern(qsizetype size, int seed)
{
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
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

SavedGame savedGame(const QString &folder, const QByteArray &vars, const QByteArray &tree, const QString &treeName)
{
    const QDir dir(folder);
    SavedGame game{dir.absolutePath(), dir.absoluteFilePath(QStringLiteral("savevars.dat")), dir.absoluteFilePath(treeName)};
    game.written = QDir().mkpath(game.dir) && write(game.vars, vars) && (tree.isNull() || write(game.tree, tree));
    return game;
}

SavedGame savedGame(const QString &folder)
{
    return savedGame(folder, variables(2000, "Aldric", kAttributeValues), fixture::tree(1000, kAttributeValues));
}

QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList({QLatin1Char('*') + QLatin1String(SafeReplace::kTempMarker) + QLatin1Char('*')},
                                  QDir::Files | QDir::Hidden);
}

} // namespace fixture
