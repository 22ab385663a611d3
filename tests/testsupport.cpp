#include "testsupport.h"

#include "savegame/attributes.h"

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
    if (message == WM_USER + 1002) {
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

} // namespace fixture
