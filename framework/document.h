#pragma once

#include "apphost.h"
#include "fileresult.h"
#include "message.h"
#include "sharedfile.h"

#include <QString>

// The document's one view, as the document sees it: a target for the
// program's private messages and a refresh when the document's data change.
class DocumentView : public MessageTarget
{
public:
    virtual void OnUpdate() = 0;
};

// The file being opened, as a document's Serialize reads it.
class Archive
{
public:
    explicit Archive(SharedFile &loadFrom) : m_in(&loadFrom) {}

    SharedFile *GetFile() const { return m_in; }

private:
    SharedFile *m_in;
};

// A single document with the open, save and close flows of a desktop
// program: normalising the path, reusing the one document, asking before
// unsaved changes are dropped, falling back to Save As, and reporting
// failures in one message box through the application's AppHost.
// Subclasses supply Serialize (the load) and OnSaveDocument (the save), and
// may extend the other On... steps.
class Document
{
public:
    explicit Document(AppHost *host);
    virtual ~Document();
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    void SetView(DocumentView *view) { m_view = view; }
    DocumentView *GetView() const { return m_view; }
    AppHost *host() const { return m_host; }

    const QString &GetPathName() const { return m_pathName; }
    const QString &GetTitle() const { return m_title; }
    void SetTitle(const QString &title);
    // Takes a full path as the document's own: title, recent-file list.
    void SetPathName(const QString &path, bool addToRecent = true);
    bool IsModified() const { return m_modified; }
    // Marks the document as holding unsaved changes, or not; the host hears
    // of every change of the mark.
    void SetModifiedFlag(bool modified = true);
    void UpdateAllViews();

    // Opens the file at `path` into this document. Returns this document, or
    // nullptr after a failure that has been reported to the user, or when the
    // user cancelled saving the unsaved changes first. `tried` (optional)
    // tells these apart: it is set when the file itself was opened or tried.
    Document *OpenDocumentFile(const QString &path, bool *tried = nullptr);
    // The Save command: to the document's path, or through Save As for an
    // untitled document or a target that is read-only or gone.
    bool DoFileSave();
    // Saves to `path`, or through the Save As dialog when it is empty.
    bool DoSave(const QString &path, bool replace = true);
    // Asks whether unsaved changes are to be saved first. False: cancelled.
    bool SaveModified();
    // Makes the document untitled and empty, as at start-up.
    bool OnNewDocument();
    // Opens from now on only to read: the file is read without a lock, and
    // the document holds nothing that keeps another program from reading or
    // writing. For a reader beside a program that holds the file. Such a
    // document is never saved.
    void SetReadingOnly(bool on) { m_readingOnly = on; }
    bool IsReadingOnly() const { return m_readingOnly; }
    virtual void OnCloseDocument();

protected:
    virtual bool OnOpenDocument(const QString &path);
    // The second half of OnOpenDocument(): loads `file`, opened (or not:
    // `opened` says why) for the document's file `path`, reporting a failure.
    bool LoadOpenedFile(SharedFile &file, const FileResult &opened, const QString &path);
    // How the document's file is opened for a load.
    SharedFile::Mode LoadMode() const { return m_readingOnly ? SharedFile::ReadShared : SharedFile::ReadDenyWrite; }
    // Writes the document to `path`, telling the user of a failure.
    virtual bool OnSaveDocument(const QString &path) = 0;
    virtual void DeleteContents() {}
    // After SetPathName: the document's file is now GetPathName().
    virtual void OnPathNameChanged() {}
    // Whether the Save command may write the document's own file; false
    // sends it to Save As, and the document has told the user why.
    virtual bool AllowsSaveInPlace() { return true; }
    // Whether the document's own file may be written in place now; false
    // sends Save to Save As without a word. By default: the file at
    // GetPathName() is there and may be written.
    virtual bool IsWritableInPlace();
    // Reads the document from the file being opened.
    virtual FileResult Serialize(Archive &ar) = 0;
    // Whether an empty file is read through Serialize too; by default an
    // empty file leaves the document empty and Serialize is not called.
    virtual bool SerializesEmptyFile() const { return false; }
    // Called with the file being opened and its length before anything of
    // the document changes; a failure refuses the file and leaves the
    // document as it was.
    virtual FileResult CheckBeforeLoad(SharedFile &file, qint64 length);
    // Reports that a save failed with `error` after the saved file was
    // replaced, and that putting its old content back failed too, with `undo`.
    virtual void ReportRollbackFailure(const FileResult &error, const FileResult &undo, const QString &path);

    // Reports a failed open or save: the cause's text when there is one,
    // else the generic failure of the operation.
    void ReportSaveLoadException(const FileResult &error, bool saving, const QString &path);
    // The text of a failure that has a cause; `path` names the file when
    // the failure does not.
    virtual QString FileFailureText(const FileResult &error, const QString &path) const;

private:
    AppHost *m_host;
    DocumentView *m_view = nullptr;
    QString m_pathName;
    QString m_title;
    bool m_modified = false;
    bool m_readingOnly = false;
};

// Shows the busy cursor for as long as it lives.
class WaitCursor
{
public:
    explicit WaitCursor(AppHost *host) : m_host(host) { m_host->BeginWaitCursor(); }
    ~WaitCursor() { m_host->EndWaitCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    AppHost *m_host;
};
