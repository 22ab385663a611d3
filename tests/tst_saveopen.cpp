/*
 * Tests CSaveOpen, a QFileDialog subclass built from an open-or-save flag, a default extension, a
 * proposed name, a flag word and a pipe-separated filter string. Each test builds one in a
 * temporary folder, checks its settings and widgets, and drives it with open(), accept() and
 * reject(). init() gives every test and data row an empty folder. cleanup() puts back the
 * process's current folder, because accepting a dialog changes it. The tests reach into the
 * dialog's own children by type or object name, which only works because the dialog uses the
 * non-native dialog, as openDialogSettings checks.
 */
#include "frame/csaveopen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Flag words go to the constructor in the OFN_ style. openDialogSettings shows that a word with
// OFN_OVERWRITEPROMPT keeps the overwrite question and a zero word turns it off.
constexpr quint32 kOpenFlags = CSaveOpen::OFN_HIDEREADONLY | CSaveOpen::OFN_FILEMUSTEXIST
                               | CSaveOpen::OFN_NONETWORKBUTTON | CSaveOpen::OFN_EXPLORER;
constexpr quint32 kSaveAsFlags = CSaveOpen::OFN_HIDEREADONLY | CSaveOpen::OFN_OVERWRITEPROMPT
                                 | CSaveOpen::OFN_PATHMUSTEXIST | CSaveOpen::OFN_EXPLORER;
constexpr quint32 kNoFlags = 0;
// A filter string holds pairs of display text and pattern, each part ended by |, with || closing
// the list. NameFilters turns each pair into one Qt name filter.
const QString kOpenFilter = QStringLiteral("Karvath Save Games (*.dat)|*.dat||");
const QString kSaveFilter = QStringLiteral("All Files (*.*)|*.*||");

// Creates or truncates an empty file and returns false if it cannot be opened for writing. The
// QFile closes it when the function returns.
bool touch(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

// The names the dialog lists in `folder`, once its model has read them.
QStringList listed(QFileDialog &dialog, const QString &folder, int expected)
{
    // The model belongs to the non-native dialog. If there is none, the empty list makes the
    // caller's comparison fail instead of crashing.
    auto *model = dialog.findChild<QFileSystemModel *>();
    if (!model)
        return {};
    const QModelIndex root = model->index(folder);
    QStringList names;
    // The model reads the folder in the background, so this waits up to 100 rounds of 20 ms, about
    // two seconds, for at least expected rows. On a timeout it returns whatever has arrived, and
    // the comparison reports the shortfall.
    for (int i = 0; i < 100 && model->rowCount(root) < expected; ++i)
        QTest::qWait(20);
    for (int row = 0; row < model->rowCount(root); ++row)
        names.append(model->index(row, 0, root).data().toString());
    // Sorted so comparisons don't depend on the model's row order. The sort is case-sensitive, so
    // capitals come first, as in SAVETREE.DAT before savevars.dat.
    names.sort();
    return names;
}

} // namespace

class TestSaveOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readsFilterPairs_data();
    void readsFilterPairs();
    void openDialogSettings();
    void saveAsProposesTheFileNameInItsFolder_data();
    void saveAsProposesTheFileNameInItsFolder();
    void listsDatFilesInAnyLetterCase();
    void allFilesPatternListsEveryFile();
    void typedNameFindsFileInAnyLetterCase_data();
    void typedNameFindsFileInAnyLetterCase();
    void refusesMissingFile();
    void saveAsRefusesMissingFolder();
    void confirmingChangesCurrentFolder();
    void cancelChangesNothing();

private:
    // Replaced in each init(), which deletes the previous folder with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The current folder from before the test. cleanup() restores it, and tests compare against it
    // to show whether a dialog changed it.
    QString m_previousFolder;
};

void TestSaveOpen::initTestCase()
{
    // Points the standard locations at test-only folders instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestSaveOpen::init()
{
    m_previousFolder = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSaveOpen::cleanup()
{
    QDir::setCurrent(m_previousFolder);
}

void TestSaveOpen::readsFilterPairs_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");

    QTest::newRow("one pair") << kOpenFilter << QStringList{"Karvath Save Games (*.dat)"};
    // Display text with no pattern of its own gets the pattern appended in parentheses. Text that
    // already shows one is kept as it is, and an empty string gives no filters at all.
    QTest::newRow("text without pattern") << "Saves|*.dat||" << QStringList{"Saves (*.dat)"};
    QTest::newRow("two pairs") << "A (*.a)|*.a|B|*.b||" << QStringList{"A (*.a)", "B (*.b)"};
    QTest::newRow("empty") << QString() << QStringList{};
}

void TestSaveOpen::readsFilterPairs()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    QCOMPARE(CSaveOpen::NameFilters(filter), nameFilters);
}

void TestSaveOpen::openDialogSettings()
{
    // Declared before the dialog so the dialog is destroyed first and leaves its parent before the
    // parent goes.
    QWidget owner;
    CSaveOpen dialog(true, QStringLiteral("dat"), QStringLiteral("savevars.dat"), kOpenFlags, kOpenFilter, &owner);
    QCOMPARE(dialog.parentWidget(), &owner);
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(dialog.nameFilters(), QStringList{"Karvath Save Games (*.dat)"});
    QCOMPARE(dialog.defaultSuffix(), QStringLiteral("dat"));
    // Every findChild lookup of fileNameEdit in these tests depends on this option.
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    auto *nameEdit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(nameEdit);
    QCOMPARE(nameEdit->text(), QStringLiteral("savevars.dat"));

    // A proposed path in another folder: the dialog goes there and shows the name alone.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("x")));
    // With a full path as the proposed name, the name field must show only savevars.dat while the
    // dialog moves to x.
    CSaveOpen saveAs(false, QString(), m_dir->filePath(QStringLiteral("x/savevars.dat")), kSaveAsFlags, kSaveFilter);
    QCOMPARE(saveAs.acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(saveAs.fileMode(), QFileDialog::AnyFile);
    QVERIFY(!saveAs.testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(saveAs.nameFilters(), QStringList{"All Files (*.*)"});
    QCOMPARE(saveAs.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(), QStringLiteral("savevars.dat"));

    // A zero flag word has no overwrite-prompt flag, so saving over an existing file asks nothing.
    CSaveOpen noQuestion(false, QString(), QString(), kNoFlags, kSaveFilter);
    QVERIFY(noQuestion.testOption(QFileDialog::DontConfirmOverwrite));
}

void TestSaveOpen::saveAsProposesTheFileNameInItsFolder_data()
{
    QTest::addColumn<QString>("folder");    // of the proposed file, under the test's folder
    QTest::addColumn<bool>("removed");      // the folder is removed before the dialog opens
    QTest::addColumn<QString>("startsIn");  // the folder the dialog starts in

    QTest::newRow("existing folder") << "game" << false << "game";
    // With the folder gone, the dialog falls back to the test's own folder, which the empty
    // startsIn stands for.
    QTest::newRow("removed folder") << "game" << true << "";
    // removeRecursively takes away only slot 1, so the dialog starts in my saves, the nearest
    // folder still there.
    QTest::newRow("removed folder two deep, names with blanks") << "my saves/slot 1" << true << "my saves";
}

// A user expects to see the file's name whatever became of its folder, never
// a path relative to the root of the folder the dialog happens to be in.
void TestSaveOpen::saveAsProposesTheFileNameInItsFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, removed);
    QFETCH(QString, startsIn);
    const QString proposed = m_dir->filePath(folder + QStringLiteral("/savevars.dat"));
    QVERIFY(QDir(m_dir->path()).mkpath(folder));
    if (removed)
        QVERIFY(QDir(m_dir->filePath(folder)).removeRecursively());

    CSaveOpen dialog(false, QString(), proposed, 0x80806, kSaveFilter);
    auto *nameEdit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QCOMPARE(nameEdit->text(), QStringLiteral("savevars.dat"));
    // Both sides go through absolutePath so they are compared in the same form.
    const QString start = startsIn.isEmpty() ? m_dir->path() : m_dir->filePath(startsIn);
    QCOMPARE(dialog.directory().absolutePath(), QDir(start).absolutePath());

    // Confirming the name saves into the folder shown.
    dialog.open();
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // For the last row this is <test folder>/my saves/savevars.dat: the folder shown joined with
    // the name shown.
    QCOMPARE(dialog.GetPathName(), QDir(start).filePath(QStringLiteral("savevars.dat")));
}

void TestSaveOpen::listsDatFilesInAnyLetterCase()
{
    // Two .dat files in different cases, one other extension, and a file named just dat, which has
    // no dot and so must not match *.dat.
    for (const char *name : {"savevars.dat", "SAVETREE.DAT", "notes.txt", "dat"})
        QVERIFY(touch(m_dir->filePath(QLatin1String(name))));
    CSaveOpen dialog(true, QStringLiteral("dat"), QStringLiteral("savevars.dat"), kOpenFlags, kOpenFilter);
    dialog.setDirectory(m_dir->path());
    dialog.show();
    // Asking for 2 makes listed() wait for both matches. SAVETREE.DAT being listed shows the
    // pattern ignores case.
    QCOMPARE(listed(dialog, m_dir->path(), 2), (QStringList{"SAVETREE.DAT", "savevars.dat"}));
}

void TestSaveOpen::allFilesPatternListsEveryFile()
{
    for (const char *name : {"savevars.dat", "README", "notes.txt"})
        QVERIFY(touch(m_dir->filePath(QLatin1String(name))));
    // *.* matches every name here, including README, which has no dot.
    CSaveOpen dialog(false, QString(), QStringLiteral("savevars.dat"), kSaveAsFlags, kSaveFilter);
    dialog.setDirectory(m_dir->path());
    dialog.show();
    QCOMPARE(listed(dialog, m_dir->path(), 3), (QStringList{"README", "notes.txt", "savevars.dat"}));
    // Choosing the filter did not rewrite the proposed name's extension.
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(), QStringLiteral("savevars.dat"));
}

void TestSaveOpen::typedNameFindsFileInAnyLetterCase_data()
{
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("typed");

    // A name typed without an extension gets the default suffix dat, and must still find the file
    // when the disk spells it in capitals.
    QTest::newRow("no extension") << "savevars.dat" << "savevars";
    QTest::newRow("no extension, capitals on disk") << "SAVEVARS.DAT" << "savevars";
    QTest::newRow("extension in another case") << "savevars.DAT" << "savevars.dat";
    QTest::newRow("exact name") << "savevars.dat" << "savevars.dat";
}

void TestSaveOpen::typedNameFindsFileInAnyLetterCase()
{
    QFETCH(QString, onDisk);
    QFETCH(QString, typed);
    QVERIFY(touch(m_dir->filePath(onDisk)));

    CSaveOpen dialog(true, QStringLiteral("dat"), QStringLiteral("savevars.dat"), kOpenFlags, kOpenFilter);
    dialog.setDirectory(m_dir->path());
    dialog.open();
    // Set on the field as if typed, before accept() reads it.
    dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
    dialog.accept();

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The chosen path keeps the name as spelled on disk, not as typed.
    QCOMPARE(dialog.GetPathName(), m_dir->filePath(onDisk));
}

void TestSaveOpen::refusesMissingFile()
{
    // Another .dat file is there, so the folder is not empty, yet the proposed savevars.dat is
    // missing.
    QVERIFY(touch(m_dir->filePath(QStringLiteral("other.dat"))));
    CSaveOpen dialog(true, QStringLiteral("dat"), QStringLiteral("savevars.dat"), kOpenFlags, kOpenFilter);
    dialog.setDirectory(m_dir->path());
    dialog.open();
    // The dialog says so in a box of its own and stays open.
    bool told = false;
    // accept() shows its warning in a nested modal loop and does not return until the warning
    // closes. The zero-delay timer fires inside that loop, finds the active modal widget other
    // than the dialog, notes it and closes it, which lets accept() return.
    QTimer::singleShot(0, this, [&] {
        if (QWidget *box = QApplication::activeModalWidget(); box && box != &dialog) {
            told = true;
            box->close();
        }
    });
    dialog.accept();
    QVERIFY(told);
    QVERIFY(dialog.isVisible());
    // Refused: the result stays Rejected, the dialog stays visible and the current folder is
    // unchanged.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(QDir::currentPath(), m_previousFolder);
}

void TestSaveOpen::saveAsRefusesMissingFolder()
{
    CSaveOpen dialog(false, QString(), QStringLiteral("savevars.dat"), kSaveAsFlags, kSaveFilter);
    dialog.setDirectory(m_dir->path());
    dialog.open();
    // A relative name whose folder part does not exist under the folder shown.
    dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("nowhere/savevars.dat"));
    QString told;
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()); box && box != &dialog) {
            // qt_msgbox_label is the object name of a QMessageBox's text label, read here to check
            // the message's wording.
            told = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
            box->close();
        }
    });
    dialog.accept();
    QVERIFY2(told.contains(QStringLiteral("Path does not exist")), qPrintable(told));
    QVERIFY(dialog.isVisible());

    // After the refusal, the same dialog still accepts a valid name.
    dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("new.dat"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetPathName(), m_dir->filePath(QStringLiteral("new.dat")));
}

void TestSaveOpen::confirmingChangesCurrentFolder()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("hero")));
    const QString file = m_dir->filePath(QStringLiteral("hero/savevars.dat"));
    QVERIFY(touch(file));
    CSaveOpen dialog(true, QStringLiteral("dat"), QStringLiteral("savevars.dat"), kOpenFlags, kOpenFilter);
    // The dialog starts in hero, so accepting the proposed name there chooses hero/savevars.dat.
    dialog.setDirectory(m_dir->filePath(QStringLiteral("hero")));
    dialog.open();
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Accepting makes the chosen file's folder the current folder. cleanup() puts the old one
    // back.
    QCOMPARE(QDir::currentPath(), QFileInfo(file).absolutePath());
}

void TestSaveOpen::cancelChangesNothing()
{
    QVERIFY(touch(m_dir->filePath(QStringLiteral("savevars.dat"))));
    CSaveOpen dialog(true, QStringLiteral("dat"), QStringLiteral("savevars.dat"), kOpenFlags, kOpenFilter);
    dialog.setDirectory(m_dir->path());
    dialog.open();
    // Cancelling leaves the current folder alone, even though a valid file was on offer.
    dialog.reject();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(QDir::currentPath(), m_previousFolder);
}

QTEST_MAIN(TestSaveOpen)
#include "tst_saveopen.moc"
