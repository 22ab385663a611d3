#pragma once

#include "framework/apphost.h"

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
