#pragma once

#include "framework/apphost.h"
#include "framework/document.h"
#include "savegame/karvatheditdoc.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// An application seam for tests: records every message box and Save As
// request and answers them from a script instead of showing anything.
class FakeHost : public AppHost
{
public:
    struct Box {
        QString text;
        Buttons buttons;
        Answer defaultAnswer;
    };

    QList<Box> boxes;
    QList<int> answers;           // consumed in order; when empty the default answer is given
    QStringList saveAsProposals;
    QStringList saveAsAnswers;    // consumed in order; when empty Save As is cancelled
    QStringList recentFiles;
    int initialUpdates = 0;
    int activations = 0;
    int waitDepth = 0;
    std::function<void()> onMessageBox;  // runs while the box is "up"

    int DoMessageBox(const QString &text, Buttons buttons, Answer defaultAnswer) override;
    QString DoSaveAsDialog(const QString &proposedName) override;
    void BeginWaitCursor() override { ++waitDepth; }
    void EndWaitCursor() override { --waitDepth; }
    void AddToRecentFileList(const QString &path) override { recentFiles.prepend(path); }
    void InitialUpdateFrame() override { ++initialUpdates; }
    void ActivateMainWindow() override { ++activations; }

    QStringList texts() const;
};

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

// The document with a fake host and view, whose commit sets every attribute
// to `value`: a whole save as the program runs it, without a display.
struct CommittingDocument {
    FakeHost host;
    FakeView view;
    CKarvathEditDoc doc{&host};

    explicit CommittingDocument(uint8_t value);
};

// Builds save-game files with recognisable bytes: every byte is derived from
// its offset and a seed, so any byte moved, lost or changed shows.
namespace fixture {

// The attribute values of the usual saved game, one per attribute in file order.
inline const QList<int> kAttributeValues = {10, 20, 30, 40, 50, 60, 70, 80};

QByteArray pattern(qsizetype size, int seed);
// A variables file of `size` bytes with `name` at offset 0 and the attribute
// bytes of `values` (one per attribute, file order) at the first and second copies.
QByteArray variables(qsizetype size, const QByteArray &name, const QList<int> &values, int seed = 1);
// A tree file of `size` bytes with `values` at the third and fourth copies.
QByteArray tree(qsizetype size, const QList<int> &values, int seed = 2);

bool write(const QString &path, const QByteArray &bytes);
QByteArray read(const QString &path);

// One saved game in a folder of its own.
struct SavedGame {
    QString dir;
    QString vars;          // the variables file, "savevars.dat"
    QString tree;          // the tree file, which may not exist
    bool written = false;  // both files are on disk as asked
};

// The one maker of saved games: makes `folder` and its parents, and writes
// `vars` into its "savevars.dat" and, unless `tree` is null, `tree` into
// `treeName`.
SavedGame savedGame(const QString &folder, const QByteArray &vars, const QByteArray &tree,
                    const QString &treeName = QString::fromLatin1(savegame::kTreeFileName));
// The usual saved game: "Aldric" with kAttributeValues in a 2,000-byte
// variables file and a 1,000-byte tree file.
SavedGame savedGame(const QString &folder);

// The usual saved game in the folder `name` under `parent`, made through the
// system's bytes, so that `name` may be bytes that are not UTF-8 (which Qt
// cannot name). The paths are given as Qt decodes them.
SavedGame savedGameInRawFolder(const QString &parent, const QByteArray &name);
// A file's bytes read through its path's bytes.
QByteArray readRaw(const QByteArray &path);

// The temporary files a save left behind in `folder`: none, after any save
// that has ended.
QStringList leftovers(const QString &folder);

} // namespace fixture
