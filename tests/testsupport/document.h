#pragma once

#include "host.h"

#include "framework/document.h"
#include "savegame/karvatheditdoc.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// Loads the saved game whose variables file is `path` into `files` and
// `record` as the document's open does: the tree file taken first, then the
// variables bytes, then the tree block. For tests of the synchronizer and
// the watch beside it, without a document.
FileResult loadAsOpenDoes(savegame::SaveSynchronizer &files, const QString &path, savegame::SavedGameRecord &record);

// A document's view for tests of the document alone: records the messages
// it receives; its commit answers `commitResult` after running `onCommit`.
class FakeView : public DocumentView
{
public:
    struct Message {
        unsigned id;
        WPARAM wParam;
    };
    QList<Message> messages;
    LRESULT commitResult = 0;
    std::function<void()> onCommit;

    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void OnUpdate() override {}
};

// The document as the program holds it, with a fake host and view: a whole
// open and save as the program runs them, without a display. The view's
// commit stores `commitValues` (one per attribute, in file order) the way
// the form does; attributes past the end of the list keep what the document
// holds, so an empty list commits nothing.
struct CommittingDocument {
    FakeHost host;
    FakeView view;
    CKarvathEditDoc doc{&host};
    QList<int> commitValues;

    // Commits `values`, and keeps `backupsKept` backups before the first
    // save of each load (0, the document's own default: none).
    explicit CommittingDocument(const QList<int> &values = {}, int backupsKept = 0);
    // Commits `value` into every attribute.
    explicit CommittingDocument(uint8_t value);

    bool open(const QString &path) { return doc.OpenDocumentFile(path) != nullptr; }
    bool openAndSave(const QString &path) { return open(path) && doc.DoFileSave(); }
    // What the form shows: each attribute's first copy.
    QList<int> shown() const;
};
