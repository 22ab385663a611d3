#pragma once

#include <QString>

// What the document flows need from the application object: every message
// box and file dialog goes through here, so tests read the texts instead of
// a modal window appearing, and the byte logic never touches a widget.
class AppHost
{
public:
    enum Buttons { Ok, YesNo, YesNoCancel };
    enum Answer { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

    virtual ~AppHost() = default;

    // A modal box over the main window, captioned with the application
    // title; an Ok box carries the exclamation icon. Returns the answer.
    virtual int DoMessageBox(const QString &text, Buttons buttons, Answer defaultAnswer) = 0;
    // The Save As dialog with `proposedName` filled in; an empty result means
    // the user cancelled.
    virtual QString DoSaveAsDialog(const QString &proposedName) = 0;

    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}
    virtual void AddToRecentFileList(const QString &path) { Q_UNUSED(path); }
    // After a successful open: the frame and its view get their initial update.
    virtual void InitialUpdateFrame() {}
    // Bring the main window to the front (an open of the file already loaded).
    virtual void ActivateMainWindow() {}
    virtual void OnDocumentTitleChanged() {}
    // The document's unsaved-changes mark was set or cleared.
    virtual void OnDocumentModifiedChanged() {}
};
