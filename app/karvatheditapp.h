#pragma once

#include "commandlineinfo.h"
#include "recentfilelist.h"

#include "frame/karvathframe.h"
#include "framework/apphost.h"
#include "framework/backgroundwork.h"
#include "savegame/savedgameplaces.h"

#include <QApplication>
#include <QPointer>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

class CKarvathEditDoc;
class CmdUI;
class CommandRoute;
class Document;
class QDialog;

// The application object: the one object that lives for the whole run.
//
// Start-up (InitInstance) points the settings at the per-user store, reads
// the recent-file list and how many backups to keep, reads the command line
// and carries it out: an empty "Untitled" document, or the saved game named
// there, in the one document and the one main window of the run, which later
// opens reuse. Exit
// (ExitInstance) writes the recent-file list back, except after unregistering.
//
// It answers the application's commands (Open, Saved Games, Backups, About,
// Exit, the recent-file entries and their menu) on the main window's command
// route, and the files dropped onto that window. It is the document's
// AppHost: every message box and file dialog of the program is
// raised here, through DoModal, which tests override so nothing blocks.
// Opening by path, saving and the question about unsaved changes are the
// document's own flows; this class only calls them.
class CKarvathEditApp : public QApplication, public AppHost
{
    Q_OBJECT

public:
    CKarvathEditApp(int &argc, char **argv);
    ~CKarvathEditApp() override;

    // The whole run: start-up, the event loop while the main window is open,
    // and the exit step. Returns the program's exit code.
    int Run();

    // Start-up with the program's arguments, or with `arguments` (the program
    // first). True: the main window is shown and the event loop may run.
    // False: the program is to end; ExitInstance still runs.
    bool InitInstance();
    bool InitInstance(const QStringList &arguments);
    // The exit step: destroys the main window and the document, writes the
    // recent-file list unless this run unregistered, and returns the exit
    // code: 0, or 1 when start-up could not open its document.
    int ExitInstance();

    // Opens the saved game at `path` into the one document, creating the
    // document and the main window first when none exist yet. Returns the
    // document, or nullptr after a failure the user has been told about.
    // Every open comes this way. A saved game's tree file, or its folder,
    // opens the variables file found beside it or in it, as if that had
    // been given; a variables file found there that is a symbolic link, or a
    // tree file with none beside it, is refused before anything is asked or
    // dropped. Any other path is opened as a variables file.
    Document *OpenDocumentFile(const QString &path, bool *tried = nullptr);
    // Where the Open dialog starts: the loaded saved game's folder, else the
    // folder of the most recent file, else the home folder; a folder that
    // is no longer there is passed over.
    QString OpenDialogFolder() const;

    CKarvathEditDoc *GetDocument() const { return m_pDocument.get(); }
    CKarvathFrame *GetMainWnd() const { return m_pMainWnd; }

    // Command handlers, on the main window's route at the application level.
    void OnFileOpen();
    void OnAppAbout();
    // The saved game's backups, in a modal dialog that can put one back.
    void OnFileBackups();
    void OnUpdateFileBackups(CmdUI &ui);
    void OnAppExit();
    void OnOpenRecentFile(unsigned id);
    void OnUpdateRecentFileMenu(CmdUI &ui);
    // The Saved Games dialog; a saved game chosen there is opened as File >
    // Open opens one, the question about unsaved changes first.
    void OnFileSavedGames();
    // The same, listing `folder` first.
    void ShowSavedGames(const QString &folder);
    // The folder the Saved Games dialog starts in: the one last chosen in
    // it, else the parent of the loaded saved game's folder, else of the
    // most recent file's folder, else the home folder.
    QString SavedGamesFolder() const;
    // Addresses dropped onto the main window: the first that is a saved game
    // (its variables file, its tree file or its folder) is opened, after the
    // question about unsaved changes; when none is, the first is refused
    // with a message naming it.
    void OnDropFiles(const QList<QUrl> &urls);

    // AppHost
    int DoMessageBox(const QString &text, Buttons buttons, Answer defaultAnswer) override;
    QString DoSaveAsDialog(const QString &proposedName) override;
    // The folder dialog, started in `startFolder`; empty when cancelled.
    QString DoFolderDialog(const QString &startFolder, QWidget *parent = nullptr);
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void AddToRecentFileList(const QString &path) override;
    void InitialUpdateFrame() override;
    void ActivateMainWindow() override;
    void OnDocumentTitleChanged() override;
    void OnDocumentModifiedChanged() override;

protected:
    // Runs a modal dialog (a message box, the Open or Save As dialog, the
    // About box) and returns its result. Tests override this to look at the
    // dialog and answer it without showing anything.
    virtual int DoModal(QDialog &dialog);

    bool ProcessShellCommand(const CCommandLineInfo &info);

private:
    bool OnFileNew();
    bool CreateDocumentAndFrame();
    void DestroyDocumentAndFrame();
    void RegisterCommands(CommandRoute &route);
    void Unregister(bool silent);
    void LoadStdProfileSettings();
    void SaveStdProfileSettings();
    QWidget *ModalParent() const;
    // At a first start (no saved game given, none recent), looks for the
    // places that hold saved games and offers the Saved Games dialog on the
    // first one found, unless a saved game was opened meanwhile.
    void OfferSavedGamesOnAFirstPlace();

    // The caption of every message box and the settings store's application name.
    QString m_strAppTitle;
    std::unique_ptr<CKarvathEditDoc> m_pDocument;
    QPointer<CKarvathFrame> m_pMainWnd;
    CRecentFileList m_recentFileList;
    int m_nPreviewPages = 0;
    int m_nBackupsKept = 0;
    QString m_strSavedGamesFolder;
    bool m_bUnregisterRun = false;
    // The first activation of the main window shows it, unless the program
    // was asked to print, which keeps it hidden.
    bool m_bShowHidden = false;
    bool m_bActivated = false;
    int m_nExitCode = 0;
    // Per BeginWaitCursor not yet ended: whether it set the busy pointer.
    QList<bool> m_waitCursors;
    // The search of a first start, and whether it offered a place yet.
    BackgroundWork<savegame::SavedGamePlace> m_firstPlaceSearch;
    bool m_bFirstPlaceOffered = false;
};
