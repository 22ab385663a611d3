/*
 * Qt Test cases for the application object: start-up from command-line arguments, the recent-file
 * list in the File menu and its keeping in QSettings, the Open and Save As dialogs, the About box,
 * message boxes, unsaved-change questions, the busy pointer, and exit. main builds one TestApp,
 * shared through g_app. Its onModal hook answers modal dialogs in place of a user, and its records
 * show which messages and boxes appeared. init gives each case a fresh temporary folder as the
 * current directory and as the settings root, with five saved games written in it. cleanup ends an
 * instance still running and resets the frame's missing resource and the current folder.
 */
#include "app/karvatheditapp.h"

#include "form/karvatheditview.h"
#include "frame/caboutdlg.h"
#include "frame/csaveopen.h"
#include "frame/karvathframe.h"
#include "framework/fileresult.h"
#include "framework/filewatch.h"
#include "app/settings.h"
#include "framework/strings.h"
#include "res/resource.h"
#include "res/strings.h"
#include "savegame/karvatheditdoc.h"

#include "testsupport.h"
#include "testsupport/testapp.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace {

// The organisation name is taken from Settings, so the store this case reads is the one the
// program writes.
const QString kOrg = QString::fromLatin1(Settings::kOrganization);
const QString kApp = QStringLiteral("Karvath Editor");

// Set in main before qExec, so every case and helper can reach the single application object.
TestApp *g_app = nullptr;

// Builds the exact text the program shows when a file is not found, so cases compare whole
// messages.
QString notFound(const QString &path)
{
    return fileErrorText(FileCause::FileNotFound, path);
}

// What a file dialog showed, read while it was up and compared once the
// command that ran it has returned.
struct FileDialogSeen {
    QString title;
    QStringList nameFilters;
    QFileDialog::AcceptMode acceptMode;
    QFileDialog::FileMode fileMode;
    QString defaultSuffix;
    QString fileName;
    bool confirmsOverwrite;
    QString folder;
    QWidget *parent;

    // The fields are copied while the dialog is up, so they can be compared after the command that
    // ran it has returned. The file name comes from the dialog's child edit named fileNameEdit.
    // confirmsOverwrite is the inverse of the DontConfirmOverwrite option.
    explicit FileDialogSeen(const QFileDialog &dialog)
        : title(dialog.windowTitle())
        , nameFilters(dialog.nameFilters())
        , acceptMode(dialog.acceptMode())
        , fileMode(dialog.fileMode())
        , defaultSuffix(dialog.defaultSuffix())
        , fileName(dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text())
        , confirmsOverwrite(!dialog.testOption(QFileDialog::DontConfirmOverwrite))
        , folder(dialog.directory().absolutePath())
        , parent(dialog.parentWidget())
    {
    }
};

} // namespace

class TestKarvathEditApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstRunKeepsOpenedFileInStore();
    void keepsFourNewestAndMovesReopenedUp();
    void deletedEntryIsReportedAndLeavesMenu();
    void file2WithoutFile1KeepsPlaceholder();
    void commandLine_data();
    void commandLine();
    void unregisterKeepsOtherApplications();
    void printFlagOpensHiddenAndEnds_data();
    void printFlagOpensHiddenAndEnds();
    void openCommandRunsOpenDialog();
    void aboutCommandShowsAboutBox();
    void messageBoxesAreCaptionedAndModal();
    void saveAsDialogSettings();
    void exitClosesWindowAndDocument();
    void closingMainWindowEndsEventLoop();
    void unsavedChangesQuestion();
    void captionMarksUnsavedChangesAndTheWindowWatches();
    void boxesShowNormalPointer();
    void windowShowsWithoutBusyPointer();
    void failedWindowEndsProgram();
    void refusesANameThatIsNotUtf8_data();
    void refusesANameThatIsNotUtf8();

private:
    // The program name is put before the arguments, as argv[0] would be, so args holds only what a
    // user typed.
    bool start(const QStringList &args = {}) { return g_app->InitInstance(QStringList{"karvath-edit"} + args); }
    QString game(int n) const { return m_dir->filePath(QStringLiteral("game%1/savevars.dat").arg(n)); }
    // This is where a NativeFormat, UserScope QSettings file lands under the folder that init
    // passes to setPath.
    QString configFile() const { return m_dir->filePath(QStringLiteral("config/%1/%2.conf").arg(kOrg, kApp)); }
    std::unique_ptr<QSettings> store() const
    {
        // A new QSettings for each use, so reads see what the program has written out, not a
        // cached copy.
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrg, kApp);
    }
    QStringList storedList() const;
    void storeList(const QStringList &values) const;
    QMenu *fileMenu() const;
    QStringList recentMenu() const;
    QString title() const { return shownCaption(g_app->GetMainWnd()); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousFolder;
};

// Lists every stored key as key=value in allKeys order. An empty store gives an empty list, which
// cases compare against directly.
QStringList TestKarvathEditApp::storedList() const
{
    auto s = store();
    QStringList out;
    for (const QString &key : s->allKeys())
        out.append(key + QLatin1Char('=') + s->value(key).toString());
    return out;
}

// Writes File1..FileN from values, skipping empty strings so that gaps can be made. For example,
// {"", x} stores File2 alone. The QSettings is destroyed at the end of the call, which writes the
// values out before the program starts.
void TestKarvathEditApp::storeList(const QStringList &values) const
{
    auto s = store();
    for (int n = 1; n <= values.size(); ++n) {
        if (!values[n - 1].isEmpty())
            s->setValue(QStringLiteral("Recent File List/File%1").arg(n), values[n - 1]);
    }
}

// The File menu is found through the first recent-file action and the objects it is attached to.
// This gives null when that action does not exist or sits in no menu.
QMenu *TestKarvathEditApp::fileMenu() const
{
    QAction *placeholder = g_app->GetMainWnd()->route().findAction(res::ID_FILE_MRU_FILE1);
    if (!placeholder)
        return nullptr;
    for (QObject *o : placeholder->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(o))
            return menu;
    }
    return nullptr;
}

// The File menu's items between its separators as the user sees them when
// it opens: "text" or "text (disabled)".
QStringList TestKarvathEditApp::recentMenu() const
{
    // Without a File menu the result is a one-item list, so comparisons fail with a readable value
    // instead of crashing.
    QMenu *menu = fileMenu();
    if (!menu)
        return {QStringLiteral("no File menu")};
    // refresh updates texts and enabled states as opening the menu would. Without it, the list
    // could show stale entries.
    g_app->GetMainWnd()->route().refresh(menu);
    QStringList out;
    bool inside = false;
    for (QAction *a : menu->actions()) {
        // The recent files lie after the menu's first separator, and collecting stops at the
        // second one.
        if (a->isSeparator()) {
            if (inside)
                break;
            inside = true;
            continue;
        }
        if (inside)
            out.append(a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
    }
    return out;
}

void TestKarvathEditApp::initTestCase()
{
    // Test mode makes QStandardPaths use folders set aside for tests, away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestKarvathEditApp::init()
{
    m_previousFolder = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The program's store, in a folder of this test's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->filePath(QStringLiteral("config")));
    // Relative paths on the command line, such as game1/savevars.dat, resolve against this folder.
    QDir::setCurrent(m_dir->path());
    for (int n = 1; n <= 5; ++n) {
        const QByteArray hero = "Hero " + QByteArray::number(n);
        // Five saved games, game1 to game5, each with its own hero name, so a loaded document can
        // be told apart.
        QVERIFY(fixture::SavedGame(QFileInfo(game(n)).absolutePath(), {.varsSize = 4000, .treeSize = 2048, .name = hero}).written);
    }
    // Hooks and recorded boxes from an earlier case are cleared, so each case starts with no
    // answers and no records.
    g_app->onModal = {};
    g_app->boxes.clear();
}

void TestKarvathEditApp::cleanup()
{
    // A case may leave the program running. Ending it here lets the next start begin fresh and
    // write its store before the folder goes away.
    if (g_app->GetMainWnd())
        g_app->ExitInstance();
    CKarvathFrame::setMissingResourceForTest(CKarvathFrame::Resource::None);
    QDir::setCurrent(m_previousFolder);
}

// A first run has an empty list, which shows as the disabled Recent File placeholder. Opening
// game1 puts it first, shortened to /.../game1/savevars.dat.
void TestKarvathEditApp::firstRunKeepsOpenedFileInStore()
{
    QVERIFY(start());
    QVERIFY(g_app->GetMainWnd()->isVisible());
    QCOMPARE(title(), QStringLiteral("Untitled - Karvath Editor"));
    QCOMPARE(recentMenu(), QStringList{"Recent File (disabled)"});

    QVERIFY(g_app->OpenDocumentFile(game(1)));
    QCOMPARE(title(), QStringLiteral("savevars.dat - Karvath Editor"));
    QCOMPARE(recentMenu(), QStringList{"&1 /.../game1/savevars.dat"});
    // Nothing reaches the store before the exit step.
    QVERIFY(!QFile::exists(configFile()));

    QVERIFY(g_app->GetMainWnd()->route().execute(res::ID_APP_EXIT));
    QCOMPARE(g_app->ExitInstance(), 0);
    QCOMPARE(storedList(), QStringList{"Recent File List/File1=" + game(1)});
    QVERIFY(g_app->messages().isEmpty());
}

// Opening five files keeps the four newest, most recent first, so game1 falls off. Choosing the
// third entry (game3) moves it to the top and pushes the others down one place.
void TestKarvathEditApp::keepsFourNewestAndMovesReopenedUp()
{
    QVERIFY(start());
    for (int n = 1; n <= 5; ++n)
        QVERIFY(g_app->OpenDocumentFile(game(n)));
    QCOMPARE(recentMenu(), (QStringList{"&1 /.../game5/savevars.dat", "&2 /.../game4/savevars.dat",
                                        "&3 /.../game3/savevars.dat", "&4 /.../game2/savevars.dat"}));

    // The entry at position 3, chosen from the menu.
    QAction *third = g_app->GetMainWnd()->route().findAction(res::ID_FILE_MRU_FILE1 + 2);
    // The action must sit in the File menu itself, so triggering it works the way a user's choice
    // from the menu does.
    QVERIFY(third && fileMenu()->actions().contains(third));
    third->trigger();
    QCOMPARE(g_app->GetDocument()->GetPathName(), game(3));
    QCOMPARE(recentMenu(), (QStringList{"&1 /.../game3/savevars.dat", "&2 /.../game5/savevars.dat",
                                        "&3 /.../game4/savevars.dat", "&4 /.../game2/savevars.dat"}));
    // From the saved game's own folder the entry shows its name alone.
    QDir::setCurrent(QFileInfo(game(3)).absolutePath());
    QCOMPARE(recentMenu().first(), QStringLiteral("&1 savevars.dat"));

    g_app->GetMainWnd()->close();
    g_app->ExitInstance();
    QCOMPARE(storedList(), (QStringList{"Recent File List/File1=" + game(3), "Recent File List/File2=" + game(5),
                                        "Recent File List/File3=" + game(4), "Recent File List/File4=" + game(2)}));
}

// Choosing an entry whose file was deleted reports it as not found, keeps the document Untitled
// and removes the entry. Once both entries are gone, the disabled placeholder is back and exit
// stores nothing.
void TestKarvathEditApp::deletedEntryIsReportedAndLeavesMenu()
{
    storeList({game(1), game(2)});
    QVERIFY(QFile::remove(game(2)));
    QVERIFY(start());
    CommandRoute &route = g_app->GetMainWnd()->route();

    QVERIFY(route.execute(res::ID_FILE_MRU_FILE1 + 1));
    QCOMPARE(g_app->messages(), QStringList{notFound(game(2))});
    QCOMPARE(title(), QStringLiteral("Untitled - Karvath Editor"));
    QCOMPARE(recentMenu(), QStringList{"&1 /.../game1/savevars.dat"});

    QVERIFY(QFile::remove(game(1)));
    QVERIFY(route.execute(res::ID_FILE_MRU_FILE1));
    // Two messages in all: the earlier not-found for game2 and now the one for game1.
    QCOMPARE(g_app->messages().size(), 2);
    QCOMPARE(recentMenu(), QStringList{"Recent File (disabled)"});
    QVERIFY(!route.isEnabled(res::ID_FILE_MRU_FILE1));

    g_app->ExitInstance();
    QCOMPARE(storedList(), QStringList{});
}

// A stored File2 with no File1 shows only the placeholder, yet after exit the store still holds
// File2 as it was.
void TestKarvathEditApp::file2WithoutFile1KeepsPlaceholder()
{
    storeList({QString(), game(2)});
    QVERIFY(start());
    QCOMPARE(recentMenu(), QStringList{"Recent File (disabled)"});
    g_app->ExitInstance();
    QCOMPARE(storedList(), QStringList{"Recent File List/File2=" + game(2)});
}

// Each row gives the arguments, whether start succeeds, the file loaded, the messages, the exit
// code and whether unregistering happened. In the blank row, a path split into two arguments uses
// only the first part, @/my, which does not exist, so the start fails with exit code 1.
void TestKarvathEditApp::commandLine_data()
{
    QTest::addColumn<QStringList>("args");        // "@" stands for the test's folder
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("loaded");          // below the test's folder; empty: "Untitled"
    QTest::addColumn<QStringList>("messages");    // "@" as above
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("unregistered");

    const QString done = res::loadString(res::IDS_UNREGISTER_DONE);
    const QStringList none;
    QTest::newRow("no arguments") << none << true << QString() << none << 0 << false;
    QTest::newRow("relative path") << QStringList{"game1/savevars.dat"} << true << "game1/savevars.dat" << none << 0
                                   << false;
    QTest::newRow("unquoted blank takes the first part")
        << QStringList{"@/my", "games/savevars.dat"} << false << QString() << QStringList{notFound("@/my")} << 1
        << false;
    QTest::newRow("missing file") << QStringList{"@/nowhere/savevars.dat"} << false << QString()
                                  << QStringList{notFound("@/nowhere/savevars.dat")} << 1 << false;
    QTest::newRow("-unregister") << QStringList{"-unregister"} << false << QString() << QStringList{done} << 0
                                 << true;
    QTest::newRow("/Unregister /Embedding") << QStringList{"/Unregister", "/Embedding"} << false << QString() << none
                                            << 0 << true;
    QTest::newRow("/dde") << QStringList{"/dde"} << true << QString() << none << 0 << false;
}

void TestKarvathEditApp::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(bool, started);
    QFETCH(QString, loaded);
    QFETCH(QStringList, messages);
    QFETCH(int, exitCode);
    QFETCH(bool, unregistered);
    args.replaceInStrings(QStringLiteral("@"), m_dir->path());
    messages.replaceInStrings(QStringLiteral("@"), m_dir->path());
    // my games/savevars.dat does exist, so the blank row fails only because the path is cut at the
    // blank, not because the file is missing.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("my games"))));
    QVERIFY(QFile::copy(game(1), m_dir->filePath(QStringLiteral("my games/savevars.dat"))));
    // A stored game4 entry shows how each row leaves the store: kept alone, pushed down by the
    // loaded file, or removed with the whole store.
    storeList({game(4)});

    QCOMPARE(start(args), started);
    QCOMPARE(g_app->messages(), messages);
    if (started) {
        QVERIFY(g_app->GetMainWnd()->isVisible());
        const QString expected = loaded.isEmpty() ? QString() : m_dir->filePath(loaded);
        QCOMPARE(g_app->GetDocument()->GetPathName(), expected);
        QCOMPARE(title(), (loaded.isEmpty() ? QStringLiteral("Untitled") : QStringLiteral("savevars.dat"))
                              + QStringLiteral(" - Karvath Editor"));
    } else {
        QVERIFY(!g_app->GetMainWnd() || !g_app->GetMainWnd()->isVisible());
    }
    QCOMPARE(g_app->ExitInstance(), exitCode);

    // Unregistering removes both the program's store file and its organisation folder.
    if (unregistered) {
        QVERIFY(!QFile::exists(configFile()));
        QVERIFY(!QFileInfo::exists(QFileInfo(configFile()).absolutePath()));
    } else if (loaded.isEmpty()) {
        QCOMPARE(storedList(), QStringList{"Recent File List/File1=" + game(4)});
    } else {
        QCOMPARE(storedList(), (QStringList{"Recent File List/File1=" + m_dir->filePath(loaded),
                                            "Recent File List/File2=" + game(4)}));
    }
}

// Unregistering removes only this program's file. Another program's file in the same organisation
// folder must keep its exact content.
void TestKarvathEditApp::unregisterKeepsOtherApplications()
{
    storeList({game(1)});
    const QString other = QFileInfo(configFile()).absolutePath() + QStringLiteral("/Other Program.conf");
    QVERIFY(fixture::write(other, "[General]\nkept=1\n"));

    QVERIFY(!start({QStringLiteral("/unregister")}));
    g_app->ExitInstance();
    QVERIFY(!QFile::exists(configFile()));
    QCOMPARE(fixture::read(other), QByteArray("[General]\nkept=1\n"));
}

// -p and /pt followed by a printer name print the file without showing the window. The third row
// names a file that does not exist.
void TestKarvathEditApp::printFlagOpensHiddenAndEnds_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("exists");
    QTest::newRow("-p") << "-p" << true;
    QTest::newRow("/pt with printer") << "/pt" << true;
    QTest::newRow("-p, missing file") << "-p" << false;
}

void TestKarvathEditApp::printFlagOpensHiddenAndEnds()
{
    QFETCH(QString, flag);
    QFETCH(bool, exists);
    storeList({game(4)});
    const QString file = exists ? game(1) : m_dir->filePath(QStringLiteral("nowhere/savevars.dat"));

    bool everShown = false;
    // The hook notes whether the main window was visible while any dialog was up. It answers
    // message boxes with Ok and rejects every other dialog.
    g_app->onModal = [&](QDialog &dialog) {
        everShown = everShown || (g_app->GetMainWnd() && g_app->GetMainWnd()->isVisible());
        return qobject_cast<QMessageBox *>(&dialog) ? int(QMessageBox::Ok) : int(QDialog::Rejected);
    };
    // start returns false in every row, because the run ends after printing instead of entering
    // the event loop. The exit code tells a printed file (0) from a missing one (1).
    QVERIFY(!start({flag, file, QStringLiteral("printer")}));
    everShown = everShown || (g_app->GetMainWnd() && g_app->GetMainWnd()->isVisible());
    QVERIFY(!everShown);
    QCOMPARE(g_app->messages(), exists ? QStringList{} : QStringList{notFound(file)});
    QCOMPARE(g_app->ExitInstance(), exists ? 0 : 1);
    // An existing file that was printed is added to the front of the recent list. A missing one
    // leaves the list as it was.
    QStringList expected{"Recent File List/File1=" + game(4)};
    if (exists)
        expected = QStringList{"Recent File List/File1=" + game(1), "Recent File List/File2=" + game(4)};
    QCOMPARE(storedList(), expected);
}

void TestKarvathEditApp::openCommandRunsOpenDialog()
{
    QVERIFY(start());
    CKarvathFrame *frame = g_app->GetMainWnd();
    const QString before = QDir::currentPath();

    int runs = 0;
    std::optional<FileDialogSeen> seen;
    // The first hook rejects the dialog, so the case can check the dialog's settings and that a
    // cancelled Open changes neither the title nor the current folder.
    g_app->onModal = [&](QDialog &dialog) {
        ++runs;
        auto *open = qobject_cast<CSaveOpen *>(&dialog);
        if (!open)
            return int(QDialog::Rejected);
        seen.emplace(*open);
        open->reject();
        return open->result();
    };
    QVERIFY(frame->route().execute(res::ID_FILE_OPEN));
    QCOMPARE(runs, 1);
    QVERIFY(seen);
    QCOMPARE(seen->title, QStringLiteral("Open Karvath Save Game"));
    QCOMPARE(seen->nameFilters, QStringList{"Karvath Save Games (*.dat)"});
    QCOMPARE(seen->acceptMode, QFileDialog::AcceptOpen);
    QCOMPARE(seen->fileMode, QFileDialog::ExistingFile);
    QCOMPARE(seen->defaultSuffix, QStringLiteral("dat"));
    QCOMPARE(seen->fileName, QStringLiteral("savevars.dat"));
    QCOMPARE(seen->parent, frame);
    QCOMPARE(title(), QStringLiteral("Untitled - Karvath Editor"));
    QVERIFY(g_app->messages().isEmpty());
    QCOMPARE(QDir::currentPath(), before);

    // Confirmed: the file is opened and its folder becomes the current one.
    g_app->onModal = [&](QDialog &dialog) {
        auto *open = qobject_cast<CSaveOpen *>(&dialog);
        open->setDirectory(QFileInfo(game(2)).absolutePath());
        open->open();
        // The file name is typed without its suffix. The dialog's default suffix dat completes it,
        // so the document must be game2's savevars.dat.
        open->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("savevars"));
        open->accept();
        return open->result();
    };
    QVERIFY(frame->route().execute(res::ID_FILE_OPEN));
    QCOMPARE(g_app->GetDocument()->GetPathName(), game(2));
    QCOMPARE(title(), QStringLiteral("savevars.dat - Karvath Editor"));
    QCOMPARE(QDir::currentPath(), QFileInfo(game(2)).absolutePath());
    // The current folder is now game2's, so the new entry shows as the bare file name.
    QCOMPARE(recentMenu(), QStringList{"&1 savevars.dat"});
}

void TestKarvathEditApp::aboutCommandShowsAboutBox()
{
    QVERIFY(start());
    QWidget *parent = nullptr;
    QString caption;
    g_app->onModal = [&](QDialog &dialog) {
        if (qobject_cast<CAboutDlg *>(&dialog)) {
            parent = dialog.parentWidget();
            caption = dialog.windowTitle();
        }
        return int(QDialog::Accepted);
    };
    QVERIFY(g_app->GetMainWnd()->route().execute(res::ID_APP_ABOUT));
    QCOMPARE(caption, QStringLiteral("About Karvath Editor"));
    QCOMPARE(parent, g_app->GetMainWnd());
}

void TestKarvathEditApp::messageBoxesAreCaptionedAndModal()
{
    QVERIFY(start());
    // The box's settings are copied inside the hook, so they can be checked after DoMessageBox
    // returns.
    struct Seen {
        QString title;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        QWidget *parent;
    } seen{};
    QMessageBox::StandardButton click = QMessageBox::NoButton;
    g_app->onModal = [&](QDialog &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        seen = {box->windowTitle(), box->icon(), box->standardButtons(),
                box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton,
                box->parentWidget()};
        // done(-1) closes the box with no button pressed, as when a user dismisses it. What that
        // maps to depends on the buttons shown.
        if (click == QMessageBox::NoButton) {
            box->done(-1);
            return box->result();
        }
        box->button(click)->click();
        return box->result();
    };

    click = QMessageBox::Ok;
    // An Ok box is titled with the program's name, has the warning icon and is parented to the
    // main window.
    QCOMPARE(g_app->DoMessageBox(QStringLiteral("x"), AppHost::Ok, AppHost::IDOK), int(AppHost::IDOK));
    QCOMPARE(seen.title, QStringLiteral("Karvath Editor"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.parent, g_app->GetMainWnd());

    click = QMessageBox::No;
    // The third argument chooses the default button: IDYES makes Yes the default, and clicking No
    // returns IDNO.
    QCOMPARE(g_app->DoMessageBox(QStringLiteral("Save changes?"), AppHost::YesNoCancel, AppHost::IDYES),
             int(AppHost::IDNO));
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(seen.defaultButton, QMessageBox::Yes);
    QCOMPARE(seen.title, QStringLiteral("Karvath Editor"));

    // Dismissed without a button, a Yes/No/Cancel box gives IDCANCEL, but a Yes/No box gives IDNO.
    // Its default is No, as the IDNO argument asked.
    click = QMessageBox::NoButton;
    QCOMPARE(g_app->DoMessageBox(QStringLiteral("Save changes?"), AppHost::YesNoCancel, AppHost::IDYES),
             int(AppHost::IDCANCEL));
    QCOMPARE(g_app->DoMessageBox(QStringLiteral("Overwrite?"), AppHost::YesNo, AppHost::IDNO), int(AppHost::IDNO));
    QCOMPARE(seen.defaultButton, QMessageBox::No);
}

// Save As opens in game1's folder with its file name filled in, asks before overwriting and
// returns the chosen path. Rejected, it returns an empty string.
void TestKarvathEditApp::saveAsDialogSettings()
{
    QVERIFY(start());
    const QString target = m_dir->filePath(QStringLiteral("copy.dat"));
    std::optional<FileDialogSeen> seen;
    g_app->onModal = [&](QDialog &dialog) {
        auto *saveAs = qobject_cast<CSaveOpen *>(&dialog);
        if (!saveAs)
            return int(QDialog::Rejected);
        seen.emplace(*saveAs);
        saveAs->selectFile(target);
        saveAs->open();
        saveAs->accept();
        return saveAs->result();
    };
    QCOMPARE(g_app->DoSaveAsDialog(game(1)), target);
    QVERIFY(seen);
    QCOMPARE(seen->title, QStringLiteral("Save As"));
    QCOMPARE(seen->nameFilters, QStringList{"All Files (*.*)"});
    QCOMPARE(seen->acceptMode, QFileDialog::AcceptSave);
    QVERIFY(seen->confirmsOverwrite);
    QCOMPARE(seen->folder, QFileInfo(game(1)).absolutePath());
    QCOMPARE(seen->fileName, QStringLiteral("savevars.dat"));
    QCOMPARE(seen->parent, g_app->GetMainWnd());

    g_app->onModal = [](QDialog &dialog) {
        dialog.reject();
        return dialog.result();
    };
    QCOMPARE(g_app->DoSaveAsDialog(game(1)), QString());
}

// Exit hides the window and closes the document's tree. ExitInstance then drops both the main
// window and the document.
void TestKarvathEditApp::exitClosesWindowAndDocument()
{
    QVERIFY(start({game(1)}));
    CKarvathEditDoc *doc = g_app->GetDocument();
    QVERIFY(doc->IsTreeOpen());
    QVERIFY(g_app->GetMainWnd()->route().execute(res::ID_APP_EXIT));
    QVERIFY(!g_app->GetMainWnd()->isVisible());
    QVERIFY(!doc->IsTreeOpen());
    QVERIFY(g_app->messages().isEmpty());
    QCOMPARE(g_app->ExitInstance(), 0);
    QVERIFY(!g_app->GetMainWnd());
    QVERIFY(!g_app->GetDocument());
}

void TestKarvathEditApp::closingMainWindowEndsEventLoop()
{
    QVERIFY(start({game(1)}));
    // The close is queued to run once exec has started, so it is the close that must end the loop.
    QTimer::singleShot(0, g_app, [] { g_app->GetMainWnd()->close(); });
    // A loop still running after a while means the close did not end it.
    QTimer::singleShot(5000, g_app, [] { QCoreApplication::exit(99); });
    // exec returns 0 from the close. The five-second timer's 99 would instead fail the comparison
    // if the close left the loop running.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(g_app->ExitInstance(), 0);
    // The file named on the command line has reached the store by the time the loop ended.
    QCOMPARE(storedList(), QStringList{"Recent File List/File1=" + game(1)});
}

void TestKarvathEditApp::unsavedChangesQuestion()
{
    storeList({game(1), game(2)});
    QVERIFY(start({game(1)}));
    CommandRoute &route = g_app->GetMainWnd()->route();
    // The expected question is the IDS_ASK_TO_SAVE text with game1's path filled in.
    const QString question = framework::loadString(framework::IDS_ASK_TO_SAVE).arg(game(1));
    int answer = QMessageBox::Cancel;
    // Each box gets the current value of answer, so changing answer between commands changes the
    // user's reply.
    g_app->onModal = [&](QDialog &) { return answer; };

    // Cancelled: nothing is opened and the entry stays.
    g_app->GetDocument()->SetModifiedFlag(true);
    QVERIFY(route.execute(res::ID_FILE_MRU_FILE1 + 1));
    // Cancelled, the question is the only message, game1 stays loaded and both entries keep their
    // places.
    QCOMPARE(g_app->messages(), QStringList{question});
    QCOMPARE(g_app->GetDocument()->GetPathName(), game(1));
    QCOMPARE(recentMenu(), (QStringList{"&1 /.../game1/savevars.dat", "&2 /.../game2/savevars.dat"}));

    // Exit asks too; cancelled, the window stays.
    QVERIFY(route.execute(res::ID_APP_EXIT));
    QCOMPARE(g_app->messages().size(), 2);
    QVERIFY(g_app->GetMainWnd()->isVisible());

    // Changes dropped: the entry opens.
    answer = QMessageBox::No;
    QVERIFY(route.execute(res::ID_FILE_MRU_FILE1 + 1));
    QCOMPARE(g_app->GetDocument()->GetPathName(), game(2));
    QCOMPARE(g_app->messages().size(), 3);
}

void TestKarvathEditApp::captionMarksUnsavedChangesAndTheWindowWatches()
{
    QVERIFY(start({game(1)}));
    CKarvathEditDoc *doc = g_app->GetDocument();
    QCOMPARE(title(), QStringLiteral("savevars.dat - Karvath Editor"));
    // The strength field is looked up by its object name IDC_STRENGTH inside the active view.
    auto *strength = g_app->GetMainWnd()->GetActiveView()->findChild<QLineEdit *>(QStringLiteral("IDC_STRENGTH"));
    QVERIFY(strength);
    strength->selectAll();
    // Typing into the field marks the document changed, which adds * after the file name in the
    // caption. DoFileSave then removes it.
    QTest::keyClicks(strength, QStringLiteral("7"));
    QCOMPARE(title(), QStringLiteral("savevars.dat* - Karvath Editor"));
    QVERIFY(doc->DoFileSave());
    QCOMPARE(title(), QStringLiteral("savevars.dat - Karvath Editor"));

    // The window's document watches its saved game; the command-line tool's does not.
    QVERIFY(doc->GetFileWatch() && doc->GetFileWatch()->isWatching());
    doc->SetModifiedFlag(true);
    QCOMPARE(title(), QStringLiteral("savevars.dat* - Karvath Editor"));
    g_app->onModal = [](QDialog &) { return int(QMessageBox::No); };
    // With the reply No, opening game2 drops the changes and the new document's caption has no *.
    QVERIFY(g_app->OpenDocumentFile(game(2)));
    QCOMPARE(title(), QStringLiteral("savevars.dat - Karvath Editor"));
}

// The busy pointer is lifted while a box is up and comes back after it. BeginWaitCursor and
// EndWaitCursor leave no override pointer behind.
void TestKarvathEditApp::boxesShowNormalPointer()
{
    QVERIFY(start());
    bool busyDuringBox = true;
    g_app->onModal = [&](QDialog &) {
        busyDuringBox = QApplication::overrideCursor() != nullptr;
        return int(QMessageBox::Ok);
    };
    g_app->BeginWaitCursor();
    g_app->DoMessageBox(QStringLiteral("x"), AppHost::Ok, AppHost::IDOK);
    QVERIFY(!busyDuringBox);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    g_app->EndWaitCursor();
    QVERIFY(!QApplication::overrideCursor());
}

// Before the main window first shows there is no window to carry a busy
// pointer: the open of the file named on the command line shows the window
// without one (on X11 the window would be made with the busy pointer).
void TestKarvathEditApp::windowShowsWithoutBusyPointer()
{
    // The filter records, at the moment the frame gets its Show event, whether an override pointer
    // is set. It never consumes the event.
    struct AtShow : QObject {
        bool shown = false;
        bool busy = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && qobject_cast<CKarvathFrame *>(watched)) {
                shown = true;
                busy = QApplication::overrideCursor() != nullptr;
            }
            return false;
        }
    } atShow;
    qApp->installEventFilter(&atShow);
    const bool started = start({game(1)});
    qApp->removeEventFilter(&atShow);
    QVERIFY(started);
    QVERIFY(atShow.shown);
    QVERIFY(!atShow.busy);
    QVERIFY(!QApplication::overrideCursor());

    // Over the shown window a long step has it.
    g_app->BeginWaitCursor();
    QVERIFY(QApplication::overrideCursor());
    g_app->EndWaitCursor();
    QVERIFY(!QApplication::overrideCursor());
}

void TestKarvathEditApp::failedWindowEndsProgram()
{
    storeList({game(4)});
    // With the toolbar resource missing, making the window fails, so start must report the failure
    // and end the program.
    CKarvathFrame::setMissingResourceForTest(CKarvathFrame::Resource::ToolBar);
    QVERIFY(!start({game(1)}));
    // The failure is reported with the AFX_IDP_FAILED_TO_CREATE_DOC text. There is no main window,
    // the exit code is 1, and the store still holds only game4.
    QCOMPARE(g_app->messages(), QStringList{res::loadString(res::AFX_IDP_FAILED_TO_CREATE_DOC)});
    QVERIFY(!g_app->GetMainWnd());
    QCOMPARE(g_app->ExitInstance(), 1);
    QCOMPARE(storedList(), QStringList{"Recent File List/File1=" + game(4)});
}

void TestKarvathEditApp::refusesANameThatIsNotUtf8_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("the command line") << "command line";
    QTest::newRow("a recent file") << "recent file";
    // Where the Open dialog's choice goes.
    QTest::newRow("an open") << "open";
}

// A saved game is written in a folder whose raw name bytes are not valid UTF-8. Reaching it from
// the command line, the recent list or an open must bring the same refusal text naming it.
void TestKarvathEditApp::refusesANameThatIsNotUtf8()
{
    QFETCH(QString, from);
    const fixture::SavedGame cafe = fixture::SavedGame::inRawFolder(m_dir->path(), "caf\xe9");
    QVERIFY(cafe.written);
    const QString refused = QStringLiteral("The name of %1 is not valid UTF-8 text, so it cannot be opened. Rename the folder.")
                                .arg(cafe.vars);
    if (from == QLatin1String("command line")) {
        // From the command line, the refusal ends the program with exit code 1.
        QVERIFY(!start({cafe.vars}));
        QCOMPARE(g_app->messages(), QStringList{refused});
        QCOMPARE(g_app->ExitInstance(), 1);
        return;
    }
    storeList({cafe.vars, game(1)});
    QVERIFY(start());
    if (from == QLatin1String("recent file"))
        QVERIFY(g_app->GetMainWnd()->route().execute(res::ID_FILE_MRU_FILE1));
    else
        QVERIFY(!g_app->OpenDocumentFile(cafe.vars));
    QCOMPARE(g_app->messages(), QStringList{refused});
    QCOMPARE(title(), QStringLiteral("Untitled - Karvath Editor"));
    // An entry that can never be opened leaves the list.
    if (from == QLatin1String("recent file"))
        QCOMPARE(recentMenu(), QStringList{"&1 /.../game1/savevars.dat"});
}

// The TestApp must exist before any case runs, so main builds it and sets g_app before handing
// argc and argv to qExec.
int main(int argc, char *argv[])
{
    TestApp app(argc, argv);
    g_app = &app;
    TestKarvathEditApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_karvatheditapp.moc"
