#include "karvatheditapp.h"

#include "palette.h"
#include "settings.h"

#include "form/karvatheditview.h"
#include "frame/caboutdlg.h"
#include "frame/cbackupsdlg.h"
#include "frame/csaveopen.h"
#include "frame/karvathframe.h"
#include "frame/csavedgamesdlg.h"
#include "framework/gui/commandroute.h"
#include "framework/paths.h"
#include "framework/strings.h"
#include "res/resource.h"
#include "res/strings.h"
#include "savegame/filenames.h"
#include "savegame/karvatheditdoc.h"
#include "savegame/placestore.h"
#include "savegame/savedgamepath.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>

#include <utility>

namespace {

constexpr quint32 kOpenFlags = CSaveOpen::OFN_HIDEREADONLY | CSaveOpen::OFN_FILEMUSTEXIST
                               | CSaveOpen::OFN_NONETWORKBUTTON | CSaveOpen::OFN_EXPLORER;
static_assert(kOpenFlags == 0xA1004);
constexpr quint32 kSaveAsFlags = CSaveOpen::OFN_HIDEREADONLY | CSaveOpen::OFN_OVERWRITEPROMPT
                                 | CSaveOpen::OFN_PATHMUSTEXIST | CSaveOpen::OFN_EXPLORER;

QMessageBox::StandardButton toButton(AppHost::Answer answer)
{
    switch (answer) {
    case AppHost::IDYES:
        return QMessageBox::Yes;
    case AppHost::IDNO:
        return QMessageBox::No;
    case AppHost::IDCANCEL:
        return QMessageBox::Cancel;
    case AppHost::IDOK:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

CKarvathEditApp::CKarvathEditApp(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The title comes from the string table; without it, the program's own
    // file name stands in.
    m_strAppTitle = res::loadString(res::AFX_IDS_APP_TITLE);
    if (m_strAppTitle.isEmpty())
        m_strAppTitle = QFileInfo(applicationFilePath()).completeBaseName();
    setApplicationName(m_strAppTitle);
    setOrganizationName(QLatin1String(Settings::kOrganization));
    // Lets the desktop match the windows to the installed desktop entry.
    setDesktopFileName(QStringLiteral(KV_APP_ID));
    setQuitOnLastWindowClosed(true);
    palette::applyFromEnvironment();
}

CKarvathEditApp::~CKarvathEditApp()
{
    DestroyDocumentAndFrame();
}

int CKarvathEditApp::Run()
{
    if (InitInstance())
        exec();
    return ExitInstance();
}

bool CKarvathEditApp::InitInstance()
{
    return InitInstance(arguments());
}

bool CKarvathEditApp::InitInstance(const QStringList &arguments)
{
    m_bUnregisterRun = false;
    m_bShowHidden = false;
    m_bActivated = false;
    m_nExitCode = 0;

    LoadStdProfileSettings();

    CCommandLineInfo cmdInfo;
    ParseCommandLine(arguments, cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return false;

    m_pMainWnd->show();
    if (cmdInfo.m_nShellCommand == CCommandLineInfo::FileNew && m_recentFileList[1].isEmpty())
        OfferSavedGamesOnAFirstPlace();
    return true;
}

void CKarvathEditApp::OfferSavedGamesOnAFirstPlace()
{
    m_bFirstPlaceOffered = false;
    const savegame::PlaceRoots roots = savegame::defaultPlaceRoots(Settings(m_strAppTitle).chosenPlaces());
    m_firstPlaceSearch.start(
        this,
        [roots](BackgroundWork<savegame::SavedGamePlace>::Feed &feed) {
            savegame::findSavedGamePlaces(roots, [&feed](const savegame::SavedGamePlace &place) {
                if (place.savedGames > 0)
                    feed.deliver(place);
            }, feed.stopFlag());
        },
        [this](const QList<savegame::SavedGamePlace> &places) {
            // Only the first place, and only while nothing else was done:
            // a saved game opened meanwhile, or a dialog open, wins.
            if (places.isEmpty() || std::exchange(m_bFirstPlaceOffered, true) || !m_pMainWnd || !m_pDocument
                || !m_pDocument->GetPathName().isEmpty() || QApplication::activeModalWidget())
                return;
            ShowSavedGames(places.first().folder);
        },
        [] {});
}

int CKarvathEditApp::ExitInstance()
{
    m_firstPlaceSearch.stop();
    DestroyDocumentAndFrame();
    if (!m_bUnregisterRun)
        SaveStdProfileSettings();
    return m_nExitCode;
}

void CKarvathEditApp::LoadStdProfileSettings()
{
    Settings settings(m_strAppTitle);
    m_recentFileList.ReadList(settings.store());
    m_nPreviewPages = settings.previewPages();
    m_nBackupsKept = settings.backupsKept();
    m_strSavedGamesFolder = settings.savedGamesFolder();
}

void CKarvathEditApp::SaveStdProfileSettings()
{
    Settings settings(m_strAppTitle);
    m_recentFileList.WriteList(settings.store());
    if (m_nPreviewPages != 0)
        settings.setPreviewPages(m_nPreviewPages);
}

bool CKarvathEditApp::ProcessShellCommand(const CCommandLineInfo &info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
    case CCommandLineInfo::FileDDE:
        // This program answers no shell conversations: started for one, it
        // starts as it does without arguments.
        return OnFileNew();

    case CCommandLineInfo::FileOpen:
        if (OpenDocumentFile(info.m_strFileName))
            return true;
        m_nExitCode = 1;
        return false;

    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // Nothing prints: the saved game is opened in a window that stays
        // hidden, and the print command finds no handler.
        m_bShowHidden = true;
        if (OpenDocumentFile(info.m_strFileName))
            m_pMainWnd->route().execute(res::ID_FILE_PRINT_DIRECT);
        else
            m_nExitCode = 1;
        return false;

    case CCommandLineInfo::AppUnregister:
        Unregister(info.m_bRunEmbedded);
        return false;
    }
    return false;
}

bool CKarvathEditApp::OnFileNew()
{
    if (!m_pDocument && !CreateDocumentAndFrame()) {
        m_nExitCode = 1;
        return false;
    }
    m_pDocument->OnNewDocument();
    InitialUpdateFrame();
    return m_pMainWnd != nullptr;
}

bool CKarvathEditApp::CreateDocumentAndFrame()
{
    auto document = std::make_unique<CKarvathEditDoc>(this);
    document->SetBackupsKept(m_nBackupsKept);
    // The window tells of the game saving beside it.
    document->SetWatching(true);
    auto *frame = new CKarvathFrame(document.get());
    if (!frame->LoadFrame()) {
        delete frame;
        document.reset();
        DoMessageBox(res::loadString(res::AFX_IDP_FAILED_TO_CREATE_DOC), Ok, IDOK);
        return false;
    }
    m_pDocument = std::move(document);
    m_pMainWnd = frame;
    RegisterCommands(frame->route());
    connect(frame, &CKarvathFrame::filesDropped, this, &CKarvathEditApp::OnDropFiles);
    return true;
}

void CKarvathEditApp::DestroyDocumentAndFrame()
{
    // The view goes with the frame and must not outlive the document.
    delete m_pMainWnd.data();
    m_pMainWnd = nullptr;
    if (m_pDocument) {
        m_pDocument->SetView(nullptr);
        // A run that ends without the window's close (a print run, a failed
        // start) still releases the saved game in order.
        m_pDocument->OnCloseDocument();
    }
    m_pDocument.reset();
}

void CKarvathEditApp::RegisterCommands(CommandRoute &route)
{
    route.add(CommandRoute::Application, res::ID_FILE_OPEN, {[this] { OnFileOpen(); }, {}});
    route.add(CommandRoute::Application, res::ID_APP_ABOUT, {[this] { OnAppAbout(); }, {}});
    route.add(CommandRoute::Application, res::ID_FILE_BACKUPS,
              {[this] { OnFileBackups(); }, [this](CmdUI &ui) { OnUpdateFileBackups(ui); }});
    route.add(CommandRoute::Application, res::ID_APP_EXIT, {[this] { OnAppExit(); }, {}});
    route.add(CommandRoute::Application, res::ID_FILE_MRU_FILE1, {{}, [this](CmdUI &ui) { OnUpdateRecentFileMenu(ui); }});
    route.add(CommandRoute::Application, res::ID_FILE_SAVED_GAMES, {[this] { OnFileSavedGames(); }, {}});
    route.addRange(CommandRoute::Application, res::ID_FILE_MRU_FILE1, res::ID_FILE_MRU_FILE16,
                   [this](unsigned id) { OnOpenRecentFile(id); });
}

Document *CKarvathEditApp::OpenDocumentFile(const QString &path, bool *tried)
{
    if (tried)
        *tried = false;
    const auto refuse = [&](const QString &text) -> Document * {
        if (tried)
            *tried = true;
        DoMessageBox(text, Ok, IDOK);
        return nullptr;
    };
    // Every path the window opens comes this way (the command line, the Open
    // dialog, the recent files, a drop), decoded by Qt; a name it could not
    // decode leads nowhere, and is told apart from a file that is not there.
    const QString full = paths::fullPath(paths::unquoted(path));
    if (const QString lost = paths::undecodedName(full); !lost.isEmpty())
        return refuse(framework::loadString(framework::IDS_NAME_NOT_UTF8).arg(lost));
    // A saved game's tree file or folder stands for its variables file, as
    // in karvath-save. What cannot be opened that way is refused before the
    // unsaved changes are asked about: there is nothing to open.
    QString refusal;
    const QString target = savegame::varsFileToOpen(full, &refusal);
    if (!refusal.isEmpty())
        return refuse(refusal);

    const bool created = !m_pDocument;
    if (created && !CreateDocumentAndFrame())
        return nullptr;
    Document *opened = m_pDocument->OpenDocumentFile(target, tried);
    if (!opened && created)
        DestroyDocumentAndFrame();
    return opened;
}

void CKarvathEditApp::Unregister(bool silent)
{
    // This program never registers a file type with the desktop, so its own
    // settings are all there is to remove.
    Settings::remove(m_strAppTitle);
    if (!silent)
        DoMessageBox(res::loadString(res::IDS_UNREGISTER_DONE), Ok, IDOK);
    m_bUnregisterRun = true;
}

QString CKarvathEditApp::OpenDialogFolder() const
{
    const QString loaded = m_pDocument ? m_pDocument->GetPathName() : QString();
    for (const QString &file : {loaded, m_recentFileList[1]}) {
        // An entry of the store may be anything; only a full path says where.
        const QFileInfo info(file);
        if (!file.isEmpty() && info.isAbsolute() && QFileInfo(info.absolutePath()).isDir())
            return info.absolutePath();
    }
    return QDir::homePath();
}

void CKarvathEditApp::OnFileOpen()
{
    const QString proposed = QDir(OpenDialogFolder()).filePath(QLatin1String(savegame::kVarsFileName));
    CSaveOpen dialog(true, QStringLiteral("dat"), proposed, kOpenFlags, tr("Karvath Save Games (*.dat)|*.dat||"),
                     ModalParent());
    dialog.setWindowTitle(tr("Open Karvath Save Game"));
    if (DoModal(dialog) == QDialog::Accepted)
        OpenDocumentFile(dialog.GetPathName());
}

void CKarvathEditApp::OnAppAbout()
{
    CAboutDlg dialog(ModalParent());
    DoModal(dialog);
}

void CKarvathEditApp::OnFileBackups()
{
    if (!m_pDocument || m_pDocument->GetPathName().isEmpty())
        return;
    CBackupsDlg dialog(m_pDocument.get(), Settings(m_strAppTitle).fileName(), ModalParent());
    dialog.tellStatus = [this](const QString &text) {
        if (m_pMainWnd)
            m_pMainWnd->SetMessageText(text);
    };
    DoModal(dialog);
}

void CKarvathEditApp::OnUpdateFileBackups(CmdUI &ui)
{
    ui.Enable(m_pDocument && !m_pDocument->GetPathName().isEmpty());
}

void CKarvathEditApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->close();
}

void CKarvathEditApp::OnOpenRecentFile(unsigned id)
{
    const int n = int(id - res::ID_FILE_MRU_FILE1) + 1;
    const QString path = m_recentFileList[n];
    if (path.isEmpty())
        return;
    // Only an entry whose file could not be opened leaves the list; one whose
    // open ended at the question about unsaved changes was never tried.
    bool tried = false;
    if (!OpenDocumentFile(path, &tried) && tried)
        m_recentFileList.Remove(n);
}

void CKarvathEditApp::OnUpdateRecentFileMenu(CmdUI &ui)
{
    if (ui.menu() && ui.action() && m_pMainWnd) {
        CommandRoute &route = m_pMainWnd->route();
        m_recentFileList.UpdateMenu(
            ui, [&route](int n) { return route.action(res::ID_FILE_MRU_FILE1 + unsigned(n) - 1); }, QDir::currentPath());
        return;
    }
    ui.Enable(!m_recentFileList[1].isEmpty());
}

QString CKarvathEditApp::SavedGamesFolder() const
{
    if (!m_strSavedGamesFolder.isEmpty())
        return m_strSavedGamesFolder;
    // A player keeps each saved game in a folder of its own, side by side:
    // the folder above one holds the others.
    const QString file = m_pDocument && !m_pDocument->GetPathName().isEmpty() ? m_pDocument->GetPathName()
                                                                               : m_recentFileList[1];
    if (file.isEmpty())
        return QDir::homePath();
    return QFileInfo(QFileInfo(paths::fullPath(file)).absolutePath()).absolutePath();
}

void CKarvathEditApp::OnFileSavedGames()
{
    ShowSavedGames(SavedGamesFolder());
}

void CKarvathEditApp::ShowSavedGames(const QString &folder)
{
    CSavedGamesDlg dialog(folder, m_pDocument ? m_pDocument->GetPathName() : QString(), ModalParent());
    dialog.chooseFolder = [this, &dialog](const QString &start) {
        // Over the Saved Games dialog, not the main window.
        return DoFolderDialog(start, &dialog);
    };
    dialog.folderChosen = [this](const QString &folder) {
        m_strSavedGamesFolder = folder;
        Settings settings(m_strAppTitle);
        settings.setSavedGamesFolder(folder);
        settings.addChosenPlace(folder);
    };
    dialog.placeChosen = [this](const QString &folder) {
        m_strSavedGamesFolder = folder;
        Settings(m_strAppTitle).setSavedGamesFolder(folder);
    };
    dialog.findPlaces(savegame::defaultPlaceRoots(Settings(m_strAppTitle).chosenPlaces()));
    // The saved game of the row's folder is opened, not its variables file
    // by name: the folder may be a stranger's, and the way in through a
    // folder refuses a variables file that is a link, where a file named
    // directly would be followed to wherever the link leads.
    if (DoModal(dialog) == QDialog::Accepted)
        OpenDocumentFile(QFileInfo(dialog.chosenPath()).absolutePath());
}

QString CKarvathEditApp::DoFolderDialog(const QString &startFolder, QWidget *parent)
{
    QFileDialog dialog(parent ? parent : ModalParent(), tr("Choose Folder"), startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    // The program's own dialog everywhere, as CSaveOpen is.
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (DoModal(dialog) != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void CKarvathEditApp::OnDropFiles(const QList<QUrl> &urls)
{
    if (urls.isEmpty())
        return;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // A name Qt could not decode may well be a saved game's: the open
        // tells the user why it cannot be opened.
        if (savegame::savedGamePathOf(path).isGame() || !paths::undecodedName(paths::fullPath(path)).isEmpty()) {
            OpenDocumentFile(path);
            return;
        }
    }
    const QString name = urls.first().toDisplayString(QUrl::PreferLocalFile);
    DoMessageBox(tr("%1 is not a Karvath saved game.\n"
                    "Drop a saved game's folder, its %2 or its %3 onto the window to open it.")
                     .arg(name, QLatin1String(savegame::kVarsFileName), QLatin1String(savegame::kTreeFileName)),
                 Ok, IDOK);
}

int CKarvathEditApp::DoModal(QDialog &dialog)
{
    return dialog.exec();
}

QWidget *CKarvathEditApp::ModalParent() const
{
    // A box raised from a dialog (the question before a restore) belongs over it.
    if (QWidget *dialog = activeModalWidget())
        return dialog;
    return m_pMainWnd && m_pMainWnd->isVisible() ? m_pMainWnd.data() : nullptr;
}

int CKarvathEditApp::DoMessageBox(const QString &text, Buttons buttons, Answer defaultAnswer)
{
    // A box raised in the middle of a long step waits for the user: it gets
    // the normal pointer, and the busy one comes back after it.
    int busy = 0;
    for (; overrideCursor(); ++busy)
        restoreOverrideCursor();
    const auto restoreBusy = qScopeGuard([busy] {
        for (int i = 0; i < busy; ++i)
            setOverrideCursor(Qt::WaitCursor);
    });

    QMessageBox box(ModalParent());
    box.setWindowTitle(m_strAppTitle);
    // Texts name files and folders, and a folder may be called "<b>Hero".
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (buttons) {
    case Ok:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case YesNo:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case YesNoCancel:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    box.setDefaultButton(toButton(defaultAnswer));
    switch (DoModal(box)) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        // Closed without a button: the answer that changes nothing.
        return buttons == Ok ? IDOK : buttons == YesNo ? IDNO : IDCANCEL;
    }
}

QString CKarvathEditApp::DoSaveAsDialog(const QString &proposedName)
{
    CSaveOpen dialog(false, QString(), proposedName, kSaveAsFlags, tr("All Files (*.*)|*.*||"), ModalParent());
    dialog.setWindowTitle(tr("Save As"));
    return DoModal(dialog) == QDialog::Accepted ? dialog.GetPathName() : QString();
}

void CKarvathEditApp::BeginWaitCursor()
{
    // The busy pointer is for a window on screen. Before the main window is
    // first shown (the open of the file named on the command line) there is
    // none to carry it, and the window would be made with it: on X11 that
    // reads the whole animated pointer from the cursor theme, for a pointer
    // gone again a moment later.
    const bool shown = m_pMainWnd && m_pMainWnd->isVisible();
    m_waitCursors.append(shown);
    if (shown)
        setOverrideCursor(Qt::WaitCursor);
}

void CKarvathEditApp::EndWaitCursor()
{
    if (!m_waitCursors.isEmpty() && m_waitCursors.takeLast())
        restoreOverrideCursor();
}

void CKarvathEditApp::AddToRecentFileList(const QString &path)
{
    m_recentFileList.Add(path);
}

void CKarvathEditApp::InitialUpdateFrame()
{
    if (!m_pMainWnd)
        return;
    if (CKarvathEditView *view = m_pMainWnd->GetActiveView())
        view->OnInitialUpdate();
    if (!m_bActivated) {
        m_bActivated = true;
        if (!m_bShowHidden)
            m_pMainWnd->show();
        return;
    }
    ActivateMainWindow();
}

void CKarvathEditApp::ActivateMainWindow()
{
    if (!m_pMainWnd || !m_pMainWnd->isVisible())
        return;
    if (m_pMainWnd->isMinimized())
        m_pMainWnd->showNormal();
    m_pMainWnd->raise();
    m_pMainWnd->activateWindow();
}

void CKarvathEditApp::OnDocumentTitleChanged()
{
    if (m_pMainWnd)
        m_pMainWnd->OnUpdateFrameTitle();
}

void CKarvathEditApp::OnDocumentModifiedChanged()
{
    if (m_pMainWnd)
        m_pMainWnd->OnUpdateFrameTitle();
}
