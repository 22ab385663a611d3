// The whole program with files that are not what they seem: a variables or
// tree file that is a FIFO, socket, device or folder, given on the command
// line or chosen in the Open dialog, and names that read like markup.
#include "app/karvatheditapp.h"

#include "frame/csaveopen.h"
#include "frame/karvathframe.h"
#include "framework/fileresult.h"
#include "res/resource.h"
#include "savegame/karvatheditdoc.h"

#include "filekinds.h"
#include "testsupport.h"
#include "testsupport/testapp.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The one application object, created in main before any test runs; every test drives the program
// through it, so each test's state must be cleared in init and cleanup.
TestApp *g_app = nullptr;

// Writes a complete saved game, with a 4000-byte variables file, a 2048-byte tree file and the
// given hero name, into `folder`, and reports whether both files were written.
bool makeGame(const QString &folder, const QByteArray &name)
{
    return fixture::SavedGame(folder, {.varsSize = 4000, .treeSize = 2048, .name = name}).written;
}

} // namespace

// Runs the whole program against saved games whose files are not regular files, and against names
// containing markup, checking what the user is told and that the loaded game is kept.
class TestKarvathEditAppFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandLineRefusesWhatIsNotAFile_data();
    void commandLineRefusesWhatIsNotAFile();
    void openDialogRefusesWhatIsNotAFile_data();
    void openDialogRefusesWhatIsNotAFile();
    void messageBoxesShowNamesAsPlainText();
    void fileDialogBoxesShowNamesAsPlainText_data();
    void fileDialogBoxesShowNamesAsPlainText();

private:
    // The program name is put first, as argv[0] would be, so `args` holds only what a user would
    // type after it.
    bool start(const QStringList &args = {}) { return g_app->InitInstance(QStringList{"karvath-edit"} + args); }
    QString title() const { return shownCaption(g_app->GetMainWnd()); }
    // A saved game whose variables or tree file is `kind`; returns that
    // file's path, or an empty string after skipping.
    QString oddGame(const QString &which, int kind);

    // A fresh temporary folder for each test; replacing it in init removes the previous test's
    // files, settings and odd files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousFolder;
    // The variables file of the saved game that tests open before trying an odd one.
    QString m_loaded;
};

void TestKarvathEditAppFiles::initTestCase()
{
    // Qt's test mode keeps standard paths away from the real user's folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestKarvathEditAppFiles::init()
{
    m_previousFolder = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Settings are redirected into the temporary folder, so a recent-file list or other value
    // stored by one test never reaches the next.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->filePath(QStringLiteral("config")));
    QDir::setCurrent(m_dir->path());
    m_loaded = m_dir->filePath(QStringLiteral("loaded/savevars.dat"));
    // Every test gets a normal game in "loaded" to start from, separate from the "odd" folder.
    QVERIFY(makeGame(m_dir->filePath(QStringLiteral("loaded")), "Loaded"));
    // The message log and the modal-dialog hook are shared through g_app, so leftovers from the
    // previous test are dropped here.
    g_app->boxes.clear();
    g_app->onModal = {};
}

void TestKarvathEditAppFiles::cleanup()
{
    // The program is shut down only if a main window is still up.
    if (g_app->GetMainWnd())
        g_app->ExitInstance();
    QDir::setCurrent(m_previousFolder);
}

QString TestKarvathEditAppFiles::oddGame(const QString &which, int kind)
{
    // A normal game is written first, so the file that is not replaced stays a real file and only
    // `which` is odd.
    const QString folder = m_dir->filePath(QStringLiteral("odd"));
    if (!makeGame(folder, "Odd"))
        return QString();
    const QString odd = QDir(folder).filePath(which == QLatin1String("tree") ? QStringLiteral("savetree.dat")
                                                                            : QStringLiteral("savevars.dat"));
    // The regular file is removed so that filekinds::make can create the odd kind under the same
    // name.
    QFile::remove(odd);
    // filekinds::make returns an empty string on success; any other result means this machine
    // cannot make that kind, and the empty return tells the caller to skip.
    return filekinds::make(filekinds::Kind(kind), odd).isEmpty() ? odd : QString();
}

void TestKarvathEditAppFiles::commandLineRefusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("kind");
    // One row for each kind of file and for each of the two files, named like "<kind> as the tree
    // file".
    for (const char *which : {"variables", "tree"})
        for (filekinds::Kind kind : filekinds::all())
            QTest::newRow((QByteArray(filekinds::name(kind)) + " as the " + which + " file").constData())
                << QString::fromLatin1(which) << int(kind);
}

void TestKarvathEditAppFiles::commandLineRefusesWhatIsNotAFile()
{
    QFETCH(QString, which);
    QFETCH(int, kind);
    const QString odd = oddGame(which, kind);
    if (odd.isEmpty())
        QSKIP("this machine cannot make that kind of file here");
    // The program is always started from the variables path, even when the tree file is the odd
    // one, so the tree file is reached only through its saved game.
    const QString vars = m_dir->filePath(QStringLiteral("odd/savevars.dat"));

    // Start-up must fail, with exactly one refusal message, no visible window, and exit code 1.
    QVERIFY(!start({vars}));
    QCOMPARE(g_app->messages(), QStringList{filekinds::refusal(odd, which == QLatin1String("tree"))});
    QVERIFY(!g_app->GetMainWnd() || !g_app->GetMainWnd()->isVisible());
    QCOMPARE(g_app->ExitInstance(), 1);
}

void TestKarvathEditAppFiles::openDialogRefusesWhatIsNotAFile_data()
{
    // Uses the same rows as the command-line test.
    commandLineRefusesWhatIsNotAFile_data();
}

void TestKarvathEditAppFiles::openDialogRefusesWhatIsNotAFile()
{
    QFETCH(QString, which);
    QFETCH(int, kind);
    const QString odd = oddGame(which, kind);
    if (odd.isEmpty())
        QSKIP("this machine cannot make that kind of file here");
    const QString vars = m_dir->filePath(QStringLiteral("odd/savevars.dat"));

    QVERIFY(start({m_loaded}));
    int confirmed = QDialog::Rejected;
    // Only the Open dialog picks the odd game; any other dialog gets its default answer. The Open
    // dialog's result is kept in `confirmed`.
    g_app->onModal = [&](QDialog &dialog) {
        if (!qobject_cast<CSaveOpen *>(&dialog))
            return TestApp::answerByDefault(dialog);
        return confirmed = TestApp::choose(vars)(dialog);
    };
    QVERIFY(g_app->GetMainWnd()->route().execute(res::ID_FILE_OPEN));

    if (kind == filekinds::Directory && which == QLatin1String("variables")) {
        // A folder chosen in the dialog is entered, not opened.
        QCOMPARE(confirmed, int(QDialog::Rejected));
        QVERIFY(g_app->boxes.isEmpty());
    } else {
        QCOMPARE(confirmed, int(QDialog::Accepted));
        QCOMPARE(g_app->messages(), QStringList{filekinds::refusal(odd, which == QLatin1String("tree"))});
    }
    // The saved game loaded before stays loaded, tree file and all.
    CKarvathEditDoc *doc = g_app->GetDocument();
    // The loaded game's path, caption and tree file must all be unchanged after the refusal.
    QCOMPARE(doc->GetPathName(), m_loaded);
    QCOMPARE(title(), QStringLiteral("savevars.dat - Karvath Editor"));
    QVERIFY(doc->IsTreeOpen());
    QCOMPARE(doc->TreePath(), m_dir->filePath(QStringLiteral("loaded/savetree.dat")));
}

void TestKarvathEditAppFiles::messageBoxesShowNamesAsPlainText()
{
    QVERIFY(start({m_loaded}));
    // A folder whose name reads like a bold tag, so a box that renders rich text would hide part
    // of the name.
    const QString hero = m_dir->filePath(QStringLiteral("<b>Hero"));
    QVERIFY(QDir().mkpath(hero));
    const QString missing = QDir(hero).filePath(QStringLiteral("savevars.dat"));
    // The variables file inside that folder does not exist, so opening it must fail with one
    // file-not-found box that shows the tags literally as plain text.
    QVERIFY(!g_app->OpenDocumentFile(missing));
    QCOMPARE(g_app->boxes.size(), 1);
    QCOMPARE(g_app->boxes.first().text, fileErrorText(FileCause::FileNotFound, missing));
    QVERIFY(g_app->boxes.first().text.contains(QStringLiteral("/<b>Hero/")));
    QCOMPARE(g_app->boxes.first().format, Qt::PlainText);
}

void TestKarvathEditAppFiles::fileDialogBoxesShowNamesAsPlainText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // what the box must show of the name, tags included
    QTest::newRow("a folder that does not exist") << "<b>Hero/savevars.dat" << "/<b>Hero/savevars.dat";
    QTest::newRow("a file that already exists") << "<b>Hero.dat" << "<b>Hero.dat already exists.";
}

void TestKarvathEditAppFiles::fileDialogBoxesShowNamesAsPlainText()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // This file makes the second row hit the overwrite prompt; the first row's folder "<b>Hero" is
    // never created, so it hits the path-must-exist check instead.
    QVERIFY(fixture::write(m_dir->filePath(QStringLiteral("<b>Hero.dat")), "x"));
    CSaveOpen dialog(false, QString(), QStringLiteral("savevars.dat"), CSaveOpen::OFN_HIDEREADONLY
                     | CSaveOpen::OFN_OVERWRITEPROMPT | CSaveOpen::OFN_PATHMUSTEXIST | CSaveOpen::OFN_EXPLORER,
                     QStringLiteral("All Files (*.*)|*.*||"));
    dialog.setDirectory(m_dir->path());
    dialog.open();
    dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    // The zero-delay timer fires only once the box's own modal loop runs inside accept(). It
    // records the box's text and format, then rejects it.
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            text = box->text();
            format = box->textFormat();
            box->reject();
        }
    });
    dialog.accept();
    QVERIFY2(text.contains(shown), qPrintable(text));
    QCOMPARE(format, Qt::PlainText);
    // Since the box was rejected, the file dialog must stay open.
    QVERIFY(dialog.isVisible());
}

int main(int argc, char *argv[])
{
    // g_app is set before qExec, so it is ready when initTestCase and the tests run.
    TestApp app(argc, argv);
    g_app = &app;
    TestKarvathEditAppFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_karvatheditapp_files.moc"
