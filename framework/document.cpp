/*
 * Runs the single document's open, save and close flows and reports to the AppHost each change of
 * title or modified mark. OpenDocumentFile makes the path full, reuses the document when the file
 * is already its own, and asks SaveModified first. OnOpenDocument then opens a SharedFile, and
 * LoadOpenedFile checks, clears and serialises it. Saving goes through DoFileSave, which chooses
 * between the document's own path and Save As, then DoSave, which asks for a target when it has
 * none before calling the subclass's OnSaveDocument. Failures reach the user in one message box
 * through ReportSaveLoadException.
 */
#include "document.h"

#include "paths.h"
#include "strings.h"
#include "sysio.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <new>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

Document::Document(AppHost *host)
    : m_host(host)
    , m_title(framework::loadString(framework::AFX_IDS_UNTITLED))
{
}

Document::~Document() = default;

void Document::SetTitle(const QString &title)
{
    // Returning on an unchanged title keeps the host from hearing of changes that did not happen.
    if (title == m_title)
        return;
    m_title = title;
    m_host->OnDocumentTitleChanged();
}

void Document::SetPathName(const QString &path, bool addToRecent)
{
    m_pathName = paths::fullPath(path);
    // The title is the last part of the full path, so "/data/notes.txt" titles the document
    // "notes.txt".
    SetTitle(QFileInfo(m_pathName).fileName());
    if (addToRecent)
        m_host->AddToRecentFileList(m_pathName);
    OnPathNameChanged();
}

void Document::SetModifiedFlag(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    m_host->OnDocumentModifiedChanged();
}

void Document::UpdateAllViews()
{
    if (m_view)
        m_view->OnUpdate();
}

Document *Document::OpenDocumentFile(const QString &path, bool *tried)
{
    if (tried)
        *tried = false;
    const QString full = paths::fullPath(paths::unquoted(path));
    // A file already open here is not reloaded: the main window is only brought forward and
    // `tried` stays false.
    if (paths::sameFile(full, m_pathName)) {
        m_host->ActivateMainWindow();
        return this;
    }
    if (!SaveModified())
        return nullptr;
    // From here on any failure is the file's and has been reported, which `tried` tells the
    // caller.
    if (tried)
        *tried = true;

    WaitCursor busy(m_host);
    const bool wasModified = m_modified;
    // Clearing first makes the mark meaningful after a failure, since LoadOpenedFile sets it only
    // just before DeleteContents.
    SetModifiedFlag(false);
    if (!OnOpenDocument(full)) {
        // The open marks the document modified once loading has begun; a
        // failure before that left the document exactly as it was.
        if (m_modified) {
            m_pathName.clear();
            SetTitle(framework::loadString(framework::AFX_IDS_UNTITLED));
            OnNewDocument();
        } else {
            SetModifiedFlag(wasModified);
        }
        return nullptr;
    }
    // SetPathName also adds the file to the recent-file list.
    SetPathName(full);
    m_host->InitialUpdateFrame();
    return this;
}

bool Document::OnOpenDocument(const QString &path)
{
    SharedFile file;
    const FileResult opened = file.open(path, LoadMode());
    return LoadOpenedFile(file, opened, path);
}

bool Document::LoadOpenedFile(SharedFile &file, const FileResult &opened, const QString &path)
{
    // Each step runs only after the previous one succeeded, so `r` carries the first failure
    // (open, length or CheckBeforeLoad) while the document is still untouched.
    qint64 length = 0;
    FileResult r = opened;
    if (r)
        r = file.length(&length);
    if (r)
        r = CheckBeforeLoad(file, length);
    if (!r) {
        ReportSaveLoadException(r, false, path);
        return false;
    }
    try {
        DeleteContents();
        SetModifiedFlag();
        // With the default SerializesEmptyFile, an empty file leaves the document cleared and,
        // after the load, unmodified.
        if (length != 0 || SerializesEmptyFile()) {
            Archive ar(file);
            r = Serialize(ar);
        }
    } catch (const std::bad_alloc &) {
        file.close();
        DeleteContents();
        ReportSaveLoadException(FileResult{}, false, path);
        return false;
    }
    file.close();
    if (!r) {
        DeleteContents();
        ReportSaveLoadException(r, false, path);
        return false;
    }
    // Success clears the mark that was set when loading began.
    SetModifiedFlag(false);
    return true;
}

FileResult Document::CheckBeforeLoad(SharedFile &, qint64)
{
    return FileResult::success();
}

void Document::ReportRollbackFailure(const FileResult &error, const FileResult &undo, const QString &path)
{
    ReportSaveLoadException(error, true, path);
    ReportSaveLoadException(undo, true, path);
}

bool Document::SaveModified()
{
    if (!m_modified)
        return true;
    // An untitled document is named by its title in the question.
    const QString name = m_pathName.isEmpty() ? m_title : m_pathName;
    const QString question = framework::loadString(framework::IDS_ASK_TO_SAVE).arg(name);
    // Yes is the default button; any other answer than Yes or No counts as cancelled.
    switch (m_host->DoMessageBox(question, AppHost::YesNoCancel, AppHost::IDYES)) {
    case AppHost::IDYES:
        return DoFileSave();
    case AppHost::IDNO:
        return true;
    default:
        return false;
    }
}

bool Document::DoFileSave()
{
    // A reading-only document never saves, so answering Yes in SaveModified cancels the pending
    // action.
    if (m_readingOnly)
        return false;
    // An empty path makes DoSave show the Save As dialog.
    const bool saveAs = m_pathName.isEmpty() || !AllowsSaveInPlace() || !IsWritableInPlace();
    return DoSave(saveAs ? QString() : m_pathName);
}

bool Document::IsWritableInPlace()
{
    struct stat st;
    const QByteArray native = QFile::encodeName(m_pathName);
    // Read-only: no write permission bit for anyone, or the system refuses
    // writing (an immutable file or a read-only mount).
    return sysio::stat(native.constData(), &st) == 0 && (st.st_mode & 0222) != 0
           && sysio::access(native.constData(), W_OK) == 0;
}

bool Document::DoSave(const QString &path, bool replace)
{
    QString target = path;
    if (target.isEmpty()) {
        QString proposed = m_pathName;
        if (proposed.isEmpty()) {
            proposed = m_title;
            // An untitled document proposes its title cut at the first space, '#', '%', ';', slash
            // or backslash: "My draft" becomes "My".
            const qsizetype cut = proposed.indexOf(QRegularExpression(QStringLiteral("[ #%;/\\\\]")));
            if (cut >= 0)
                proposed.truncate(cut);
        }
        target = m_host->DoSaveAsDialog(proposed);
        // An empty answer from the dialog means cancelled.
        if (target.isEmpty())
            return false;
    }
    WaitCursor busy(m_host);
    target = paths::fullPath(target);
    // The subclass reports its own failure, so nothing more is shown here.
    if (!OnSaveDocument(target))
        return false;
    // With `replace` false the document keeps its path and title, so the save writes a copy.
    if (replace)
        SetPathName(target);
    return true;
}

bool Document::OnNewDocument()
{
    DeleteContents();
    m_pathName.clear();
    SetModifiedFlag(false);
    return true;
}

void Document::OnCloseDocument()
{
    DeleteContents();
}

void Document::ReportSaveLoadException(const FileResult &error, bool saving, const QString &path)
{
    QString text;
    // An ok result carries no cause, so the operation's generic failure text is shown.
    if (!error.ok())
        text = FileFailureText(error, path);
    else
        text = framework::loadString(saving ? framework::IDS_FAILED_TO_SAVE_DOC : framework::IDS_FAILED_TO_OPEN_DOC);
    m_host->DoMessageBox(text, AppHost::Ok, AppHost::IDOK);
}

QString Document::FileFailureText(const FileResult &error, const QString &path) const
{
    if (!error.text.isEmpty())
        return error.text;
    // A cause without text of its own gets the standard text, naming the file it carries or else
    // the document's path.
    return fileErrorText(error.cause, error.path.isEmpty() ? path : error.path);
}
