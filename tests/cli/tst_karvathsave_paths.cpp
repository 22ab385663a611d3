// Which saved game a path means, asked of karvath-save and of the window in
// one process: the variables file in any letter case, the tree file, the
// folder, and what holds no saved game that may be opened. Both must open
// the same variables file or refuse with the same words, and `set` changes
// what the window would have opened, --force needed only for a file not
// named savevars.dat. Every command of the tool that takes a FILE takes it
// so.
#include "clitest.h"

#include "app/karvatheditapp.h"
#include "savegame/failuretexts.h"
#include "savegame/karvatheditdoc.h"
#include "testsupport/testapp.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace clitest;

namespace {

TestApp *g_app = nullptr;

// The saved games' folders of each test.
const char *const kFolders[] = {"game", "old", "other", "linked", "lone"};

// Every file in the saved games' folders under `root` with its bytes; for a
// link, where it leads.
QMap<QString, QByteArray> filesUnder(const QString &root)
{
    QMap<QString, QByteArray> files;
    for (const char *folder : kFolders) {
        QDirIterator it(QDir(root).filePath(QLatin1String(folder)), QDir::Files | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            const QFileInfo info = it.nextFileInfo();
            files.insert(info.filePath(), info.isSymLink() ? info.symLinkTarget().toUtf8() : fixture::read(info.filePath()));
        }
    }
    return files;
}

// A message of the tool as the window words it: without the program's
// name before it and the line's end after it.
QString asTheWindowSaysIt(const QString &err)
{
    QString text = err;
    if (text.startsWith(QLatin1String("karvath-save: ")))
        text.remove(0, int(qstrlen("karvath-save: ")));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

class TestKarvathSavePaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        useOwnSettingsAndBackups();
    }
    void init();
    void cleanup();

    void toolAndWindowFindTheSameSavedGame_data();
    void toolAndWindowFindTheSameSavedGame();
    void everyCommandTakesTheSavedGameAPathMeans_data() { toolAndWindowFindTheSameSavedGame_data(); }
    void everyCommandTakesTheSavedGameAPathMeans();

private:
    QString path(const QString &relative) const { return relative.isEmpty() ? QString() : m_dir->filePath(relative); }
    // A row's refusal as it is told of the path `given`: %1 that path, %2
    // the link in the folder "linked".
    QString refusalOf(QString refusal, const QString &given) const
    {
        return refusal.replace(QLatin1String("%2"), path(QStringLiteral("linked/savevars.dat")))
            .replace(QLatin1String("%1"), path(given));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestKarvathSavePaths::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path(QStringLiteral("config")));
    g_app->boxes.clear();
    g_app->onModal = {};

    // "game": today's names; "old": an older game's, in capitals; "other":
    // a variables file under another name; "linked": a variables file that
    // is a link to game's; "lone": a tree file alone.
    QVERIFY(fixture::SavedGame(path(QStringLiteral("game")), {.name = "Aldric"}).written);
    const fixture::SavedGame old(path(QStringLiteral("old")), {.name = "Brannoc", .seed = 5});
    QVERIFY(old.written);
    QVERIFY(QFile::rename(old.vars, path(QStringLiteral("old/SAVEVARS.DAT"))));
    QVERIFY(QFile::rename(old.tree, path(QStringLiteral("old/SAVETREE.DAT"))));
    const fixture::SavedGame other(path(QStringLiteral("other")), {.name = "Cyrene", .seed = 9});
    QVERIFY(other.written);
    QVERIFY(QFile::rename(other.vars, path(QStringLiteral("other/hero.dat"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("linked"))));
    QVERIFY(fixture::write(path(QStringLiteral("linked/savetree.dat")), fixture::tree(10000, fixture::kAttributeValues)));
    QVERIFY(QFile::link(QStringLiteral("../game/savevars.dat"), path(QStringLiteral("linked/savevars.dat"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("lone"))));
    QVERIFY(fixture::write(path(QStringLiteral("lone/savetree.dat")), fixture::tree(10000, fixture::kAttributeValues)));
}

void TestKarvathSavePaths::cleanup()
{
    if (g_app->GetMainWnd())
        g_app->ExitInstance();
}

void TestKarvathSavePaths::toolAndWindowFindTheSameSavedGame_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("opened");   // the variables file both open; empty: refused
    QTest::addColumn<QString>("name");     // the character shown
    QTest::addColumn<QString>("refusal");  // %1: the path given, %2: the link found
    QTest::addColumn<bool>("needsForce");  // set changes it only with --force

    const QString link = savegame::refusedLinkText(QStringLiteral("%2"));
    const QString lone = savegame::loneTreeFileText(QStringLiteral("%1"));
    QTest::newRow("variables file") << "game/savevars.dat" << "game/savevars.dat" << "Aldric" << "" << false;
    QTest::newRow("variables file in capitals") << "old/SAVEVARS.DAT" << "old/SAVEVARS.DAT" << "Brannoc" << "" << false;
    QTest::newRow("tree file") << "game/savetree.dat" << "game/savevars.dat" << "Aldric" << "" << false;
    QTest::newRow("tree file in capitals") << "old/SAVETREE.DAT" << "old/SAVEVARS.DAT" << "Brannoc" << "" << false;
    QTest::newRow("folder") << "game" << "game/savevars.dat" << "Aldric" << "" << false;
    QTest::newRow("folder of an older game") << "old" << "old/SAVEVARS.DAT" << "Brannoc" << "" << false;
    QTest::newRow("variables file of another name") << "other/hero.dat" << "other/hero.dat" << "Cyrene" << "" << true;
    QTest::newRow("folder whose variables file is a link") << "linked" << "" << "" << link << false;
    QTest::newRow("tree file beside a variables file that is a link") << "linked/savetree.dat" << "" << "" << link << false;
    QTest::newRow("lone tree file") << "lone/savetree.dat" << "" << "" << lone << false;
}

void TestKarvathSavePaths::toolAndWindowFindTheSameSavedGame()
{
    QFETCH(QString, given);
    QFETCH(QString, opened);
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    QFETCH(bool, needsForce);
    const QString expected = refusalOf(refusal, given);
    const QMap<QString, QByteArray> before = filesUnder(m_dir->path());

    // The window, by the way every path it is given comes in.
    QVERIFY(g_app->InitInstance(QStringList{QStringLiteral("karvath-edit")}));
    g_app->OpenDocumentFile(path(given));
    const QString windowOpened = g_app->GetDocument() ? g_app->GetDocument()->GetPathName() : QString();
    const QStringList windowSaid = g_app->messages();
    g_app->ExitInstance();
    QCOMPARE(windowOpened, path(opened));
    QCOMPARE(windowSaid, expected.isEmpty() ? QStringList{} : QStringList{expected});

    // The tool, reading.
    const Result shown = run({QStringLiteral("show"), QStringLiteral("--json"), path(given)});
    if (opened.isEmpty()) {
        QCOMPARE(asTheWindowSaysIt(shown.err), windowSaid.value(0));
        QCOMPARE(shown.out, QString());
        QCOMPARE(shown.code, 2);
    } else {
        QCOMPARE(shown.err, QString());
        QCOMPARE(shown.code, 0);
        const QJsonObject json = QJsonDocument::fromJson(shown.out.toUtf8()).object();
        QCOMPARE(json[QStringLiteral("file")].toString(), windowOpened);
        QCOMPARE(json[QStringLiteral("name")].toString(), name);
    }

    // The tool, changing: what the window opened, and nothing else.
    const Result set = run({QStringLiteral("set"), path(given), QStringLiteral("luck=1")});
    QMap<QString, QByteArray> after = before;
    if (opened.isEmpty()) {
        QCOMPARE(asTheWindowSaysIt(set.err), windowSaid.value(0));
        QCOMPARE(set.code, 2);
    } else if (needsForce) {
        QCOMPARE(set.err, QStringLiteral("karvath-save: %1 is not named savevars.dat, so it may not be a saved game.\n"
                                         "Add --force to change it anyway.\n")
                              .arg(windowOpened));
        QCOMPARE(set.code, 1);
    } else {
        QCOMPARE(set.err, QString());
        QCOMPARE(set.code, 0);
        QCOMPARE(fixture::copyIn(fixture::read(windowOpened), 7, 0), 1);
        const QString tree = QFileInfo(windowOpened).dir().filePath(
            QLatin1String(given.startsWith(QLatin1String("old")) ? "SAVETREE.DAT" : "savetree.dat"));
        QCOMPARE(fixture::copyIn(fixture::read(tree), 7, 2), 1);
        after.insert(windowOpened, fixture::read(windowOpened));
        after.insert(tree, fixture::read(tree));
    }
    QCOMPARE(filesUnder(m_dir->path()), after);
}

void TestKarvathSavePaths::everyCommandTakesTheSavedGameAPathMeans()
{
    QFETCH(QString, given);
    QFETCH(QString, opened);
    QFETCH(QString, refusal);
    QFETCH(bool, needsForce);
    const QString refused = refusalOf(refusal, given);
    const QString force = needsForce ? QStringLiteral("--force") : QStringLiteral("--");
    const QMap<QString, QByteArray> before = filesUnder(m_dir->path());

    // Each command in turn, and where its answer names the variables file
    // it read ("" when it names none). "G" is the path given. The first set
    // makes backup 1 and changes Luck; diff then finds that difference, and
    // restore puts the files back as they were.
    struct Step {
        QStringList args;
        QStringList fileAt;  // the keys down to the file named in the JSON
        int code;            // when the saved game is opened
    };
    const Step steps[] = {
        {{"show", "--json", "G"}, {"file"}, 0},
        {{"check", "G"}, {}, 0},
        {{"backups", "--json", "G"}, {"file"}, 0},
        {{"diff", "--json", "G", "G"}, {"first", "file"}, 0},
        {{"diff", "--json", "G", "G"}, {"second", "file"}, 0},
        {{"set", force, "G", "luck=1"}, {}, 0},
        {{"diff", "--json", "G", "--backup", "1"}, {"first", "file"}, 1},
        {{"restore", force, "G", "1"}, {}, 0},
    };
    for (const Step &step : steps) {
        QStringList args = step.args;
        args.replaceInStrings(QRegularExpression(QStringLiteral("^G$")), path(given));
        const Result r = run(args);
        const QString said = args.join(QLatin1Char(' ')) + QStringLiteral(":\n") + r.err;
        if (opened.isEmpty()) {
            // Refused each time it is given, in the window's words.
            QVERIFY2(r.code == 2, qPrintable(said));
            QCOMPARE(r.out, QString());
            QCOMPARE(r.err, QStringLiteral("karvath-save: %1\n").arg(refused).repeated(step.args.count(QStringLiteral("G"))));
            continue;
        }
        QVERIFY2(r.code == step.code && r.err.isEmpty(), qPrintable(said));
        if (step.fileAt.isEmpty()) {
            QCOMPARE(r.out, QString());
            continue;
        }
        QJsonValue value = QJsonDocument::fromJson(r.out.toUtf8()).object();
        for (const QString &key : step.fileAt)
            value = value[key];
        QCOMPARE(value.toString(), path(opened));
    }
    QCOMPARE(filesUnder(m_dir->path()), before);
}

int main(int argc, char *argv[])
{
    TestApp app(argc, argv);
    g_app = &app;
    TestKarvathSavePaths test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_karvathsave_paths.moc"
