// Which saved game a path stands for: a variables file, a tree file with its
// variables file beside it, a folder holding one, or none; and that a
// variables file found on the program's own is never reached through a link.
#include "savegame/savedgamepath.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using savegame::SavedGamePath;

// Lets SavedGamePath::Kind be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(SavedGamePath::Kind)

class TestSavedGamePath : public QObject
{
    Q_OBJECT

private slots:
    void saysWhatAPathStandsFor_data();
    void saysWhatAPathStandsFor();

private:
    // Makes the entries of `layout` under `root`: "name" a small file,
    // "name/" a folder, "name|" a FIFO, "name -> target" a symbolic link.
    static bool make(const QString &root, const QStringList &layout);
};

// Builds each entry in turn after making its parent folders and stops at the first failure, so the
// test fails at QVERIFY(make(...)) rather than running on a partial layout.
bool TestSavedGamePath::make(const QString &root, const QStringList &layout)
{
    const QDir dir(root);
    for (const QString &entry : layout) {
        // The arrow is four characters, so the link target starts at arrow + 4. The target is
        // stored as written, so a relative one such as ../outside/savevars.dat resolves from the
        // link's own folder.
        const qsizetype arrow = entry.indexOf(QLatin1String(" -> "));
        // The name drops the trailing | of a FIFO entry but keeps the trailing / of a folder
        // entry, which mkpath accepts.
        const QString name = arrow >= 0 ? entry.left(arrow) : entry.endsWith(QLatin1Char('|')) ? entry.chopped(1) : entry;
        const QString path = dir.filePath(name);
        if (!dir.mkpath(QFileInfo(path).path()))
            return false;
        bool made = false;
        if (arrow >= 0)
            made = QFile::link(entry.mid(arrow + 4), path);
        else if (entry.endsWith(QLatin1Char('/')))
            made = dir.mkpath(name);
        else if (entry.endsWith(QLatin1Char('|')))
            made = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        else
            made = fixture::write(path, fixture::pattern(100, 1));
        if (!made)
            return false;
    }
    return true;
}

void TestSavedGamePath::saysWhatAPathStandsFor_data()
{
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("given");
    QTest::addColumn<SavedGamePath::Kind>("kind");
    // Relative to the test's folder; "=" for the path given.
    QTest::addColumn<QString>("varsPath");
    QTest::addColumn<bool>("varsIsLink");

    // A complete game; linkOut points from g into a sibling folder outside it.
    const QStringList game{"g/savevars.dat", "g/savetree.dat"};
    const QString outside = QStringLiteral("outside/savevars.dat");
    const QString linkOut = QStringLiteral("g/savevars.dat -> ../outside/savevars.dat");

    // "=" expects varsPath to be the given path itself, which NotAGame rows use too.
    QTest::newRow("variablesFile") << game << "g/savevars.dat" << SavedGamePath::VarsFile << "=" << false;
    QTest::newRow("variablesFileInCapitals") << QStringList{"g/SAVEVARS.DAT"} << "g/SAVEVARS.DAT" << SavedGamePath::VarsFile << "=" << false;
    // The person chose the link; the open follows it as it follows any.
    QTest::newRow("variablesFileChosenThroughLink") << QStringList{outside, linkOut} << "g/savevars.dat" << SavedGamePath::VarsFile << "=" << false;
    // A FIFO bearing the variables name is not taken as a saved game.
    QTest::newRow("variablesFileThatIsAFifo") << QStringList{"g/savevars.dat|"} << "g/savevars.dat" << SavedGamePath::NotAGame << "=" << false;

    QTest::newRow("treeFile") << game << "g/savetree.dat" << SavedGamePath::TreeFile << "g/savevars.dat" << false;
    QTest::newRow("treeFileInCapitals") << QStringList{"g/SaveVars.Dat", "g/SAVETREE.DAT"} << "g/SAVETREE.DAT"
                                        << SavedGamePath::TreeFile << "g/SaveVars.Dat" << false;
    // Beside a tree file, an exact lower-case savevars.dat wins over a capitalised spelling of the
    // same name.
    QTest::newRow("exactNameBeforeCapitals") << QStringList{"g/SAVEVARS.DAT", "g/savevars.dat", "g/savetree.dat"} << "g/savetree.dat"
                                             << SavedGamePath::TreeFile << "g/savevars.dat" << false;
    // With no exact match, the expected SAVEVARS.dat is the one that comes first when capitals
    // sort before lower case, as in plain character-code order.
    QTest::newRow("firstInNameOrder") << QStringList{"g/savevars.DAT", "g/SAVEVARS.dat", "g/savetree.dat"} << "g/savetree.dat"
                                      << SavedGamePath::TreeFile << "g/SAVEVARS.dat" << false;
    // A tree file with no usable variables file beside it is LoneTreeFile with an empty varsPath.
    // A folder or FIFO bearing the variables name counts as nothing usable.
    QTest::newRow("treeFileAlone") << QStringList{"g/savetree.dat", "g/other.dat"} << "g/savetree.dat" << SavedGamePath::LoneTreeFile << "" << false;
    QTest::newRow("treeFileBesideAFolderNamedLikeVariables") << QStringList{"g/savetree.dat", "g/savevars.dat/"} << "g/savetree.dat"
                                                             << SavedGamePath::LoneTreeFile << "" << false;
    QTest::newRow("treeFileBesideAFifoNamedLikeVariables") << QStringList{"g/savetree.dat", "g/savevars.dat|"} << "g/savetree.dat"
                                                           << SavedGamePath::LoneTreeFile << "" << false;
    // A link beside the tree file, even one leading nowhere, is still reported as the variables
    // file, but with varsIsLink set.
    QTest::newRow("treeFileBesideALinkOut") << QStringList{outside, "g/savetree.dat", linkOut} << "g/savetree.dat"
                                            << SavedGamePath::TreeFile << "g/savevars.dat" << true;
    QTest::newRow("treeFileBesideADanglingLink") << QStringList{"g/savetree.dat", "g/savevars.dat -> ../nowhere"} << "g/savetree.dat"
                                                 << SavedGamePath::TreeFile << "g/savevars.dat" << true;
    // Beside the name given: a link to another saved game's tree file does
    // not lead to that game's variables file.
    QTest::newRow("treeFileLinkIntoAnotherGame") << QStringList{"other/savevars.dat", "other/savetree.dat", "g/savetree.dat -> ../other/savetree.dat"}
                                                 << "g/savetree.dat" << SavedGamePath::LoneTreeFile << "" << false;
    // A tree file that does not exist gives NotAGame, even with a variables file beside its name.
    QTest::newRow("treeFileMissing") << QStringList{"g/savevars.dat"} << "g/savetree.dat" << SavedGamePath::NotAGame << "=" << false;

    QTest::newRow("folder") << game << "g" << SavedGamePath::Folder << "g/savevars.dat" << false;
    QTest::newRow("folderWithCapitals") << QStringList{"g/SAVEVARS.DAT"} << "g" << SavedGamePath::Folder << "g/SAVEVARS.DAT" << false;
    QTest::newRow("folderWithoutVariables") << QStringList{"g/savetree.dat", "g/notes.txt"} << "g" << SavedGamePath::NotAGame << "=" << false;
    // A folder reached through a link keeps the path as given, so varsPath lies under g, not under
    // real.
    QTest::newRow("folderChosenThroughLink") << QStringList{"real/savevars.dat", "g -> real"} << "g" << SavedGamePath::Folder << "g/savevars.dat" << false;
    QTest::newRow("folderHoldingALinkOut") << QStringList{outside, linkOut} << "g" << SavedGamePath::Folder << "g/savevars.dat" << true;
    // A folder named like the tree file is taken as a folder, not as a tree file.
    QTest::newRow("folderNamedLikeTheTreeFile") << QStringList{"g/savetree.dat/savevars.dat"} << "g/savetree.dat"
                                                << SavedGamePath::Folder << "g/savetree.dat/savevars.dat" << false;

    QTest::newRow("otherFile") << QStringList{"g/notes.txt"} << "g/notes.txt" << SavedGamePath::NotAGame << "=" << false;
    QTest::newRow("nothingThere") << QStringList{} << "g/savevars.dat" << SavedGamePath::NotAGame << "=" << false;
}

void TestSavedGamePath::saysWhatAPathStandsFor()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, given);
    QFETCH(SavedGamePath::Kind, kind);
    QFETCH(QString, varsPath);
    QFETCH(bool, varsIsLink);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(make(dir.path(), layout));
    const QString path = dir.filePath(given);
    // "=" stands for the given path, an empty column for a null QString, and anything else for a
    // path inside the temporary folder.
    const QString expected = varsPath == QLatin1String("=") ? path : varsPath.isEmpty() ? QString() : dir.filePath(varsPath);

    const SavedGamePath found = savegame::savedGamePathOf(path);
    QCOMPARE(found.kind, kind);
    QCOMPARE(found.varsPath, expected);
    QCOMPARE(found.varsIsLink, varsIsLink);
}

QTEST_GUILESS_MAIN(TestSavedGamePath)
#include "tst_savedgamepath.moc"
