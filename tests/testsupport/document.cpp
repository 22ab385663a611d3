/*
 * A loader that runs the open's steps on a synchronizer without a document, and the committing
 * document whose view's commit copies a list of values into the record.
 */
#include "document.h"

#include "savegame/savedgamerecord.h"
#include "savegame/messages.h"

#include "framework/heldfolder.h"

FileResult loadAsOpenDoes(savegame::SaveSynchronizer &files, const QString &path, savegame::SavedGameRecord &record)
{
    FileInFolder at;
    // Each step runs only after the one before succeeded, and the first failure is returned.
    FileResult r = FileInFolder::reach(path, HeldFolder::FollowLastLink, &at);
    SharedFile vars;
    if (r)
        r = vars.open(at, SharedFile::ReadDenyWrite);
    if (r)
        r = files.prepareLoad(at, false);
    return r ? files.load(vars, false, record) : r;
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

CommittingDocument::CommittingDocument(const QList<int> &values, int backupsKept)
    : commitValues(values)
{
    doc.SetView(&view);
    doc.SetBackupsKept(backupsKept);
    // The list is read at commit time, so a test may change commitValues after construction.
    view.onCommit = [this] {
        for (qsizetype row = 0; row < commitValues.size() && row < savegame::kAttributeCount; ++row)
            doc.Record().setValue(savegame::kAttributes[size_t(row)], uint8_t(commitValues[row]));
    };
}

CommittingDocument::CommittingDocument(uint8_t value)
    : CommittingDocument(QList<int>(savegame::kAttributeCount, value))
{
}

QList<int> CommittingDocument::shown() const
{
    QList<int> out;
    // One entry per attribute, in kAttributes order.
    for (const savegame::Attribute &a : savegame::kAttributes)
        out.append(doc.Record().value(a));
    return out;
}
