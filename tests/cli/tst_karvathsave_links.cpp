// Symbolic links on the way to a saved game, and whose they are. Another
// user who owns a folder above the saved game, or who may write in it, can
// swap a folder on the way, or the variables file itself, for a link of
// theirs to a file of the user's: `set`, `restore` and `show` must refuse
// such a link, name it and its owner, and leave the file it leads to
// unread, unwritten and out of the backups. A link the user made, or root
// made (a saved game moved to another disk and linked back), is followed as
// before.
//
// The tool runs as the user (kUser), the links belong to the other user
// (kOther): both are only numbers, no accounts are needed. Everything is
// made as root in the test's own folder, so the test needs root and setpriv.
#include "clitest.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace clitest;

namespace {

constexpr uid_t kOther = 4242;  // owns the links that must be refused
constexpr uid_t kUser = 4343;   // runs the tool and owns the file they lead to

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Gives `path` (a link itself, not what it leads to) to `uid`.
bool own(const QString &path, uid_t uid)
{
    return ::lchown(native(path).constData(), uid, uid) == 0;
}

// A folder of `uid`'s with `mode`, made with its parents (which stay root's).
bool makeFolder(const QString &path, uid_t uid, mode_t mode)
{
    return QDir().mkpath(path) && own(path, uid) && ::chmod(native(path).constData(), mode) == 0;
}

bool makeLink(const QString &link, const QString &target, uid_t uid)
{
    return ::symlink(native(target).constData(), native(link).constData()) == 0 && own(link, uid);
}

// The user's files of a saved game, readable by all, as a game writes them.
bool giveGame(const SavedGame &game, uid_t uid, mode_t folderMode)
{
    if (!game.written || !makeFolder(game.dir, uid, folderMode))
        return false;
    for (const QString &file : {game.vars, game.tree})
        if (!own(file, uid) || ::chmod(native(file).constData(), 0644) != 0)
            return false;
    return true;
}

// The user's secret: a file of theirs alone, as long as a variables file and
// with its attributes where a variables file has them, so that nothing but
// the link stands between it and the tool. Its name, and the text that fills
// it, are found nowhere else.
const QByteArray kSecretName = "VictimSecret-7f3a";
const QByteArray kSecretText = "victim-only: 5e1c-a9d0-key\n";

QByteArray secretBytes()
{
    QByteArray bytes = kSecretName + '\0';
    while (bytes.size() < 3000)
        bytes += kSecretText;
    bytes.truncate(3000);
    return fixture::withCopies(bytes, {91, 92, 93, 94, 95, 96, 97, 98}, fixture::VarsFile);
}

bool holdsSecret(const QByteArray &bytes)
{
    return bytes.contains(kSecretName) || bytes.contains(kSecretText);
}

// The files under `root`, links not followed, that hold any of the secret,
// but for the secret itself.
QStringList filesHoldingTheSecret(const QString &root, const QString &secret)
{
    QStringList found;
    for (QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString file = it.next();
        if (file != secret && holdsSecret(fixture::read(file)))
            found << file;
    }
    return found;
}

QList<int> with(QList<int> values, int row, int value)
{
    values[row] = value;
    return values;
}

enum class Trap {
    ParentFolder,  // a folder on the way swapped for the other user's link
    VarsFile,      // the variables file swapped for the other user's link
};

enum class Link {
    UsersFile,    // the variables file is the user's link to their own file
    UsersFolder,  // the saved game's folder is the user's link to their own folder
    RootsFolder,  // the folder is root's link
    RootsFile,    // the variables file is root's link
};

// What `command` is given after the variables file: set one value, put the
// first backup back, or nothing.
QStringList argsOf(const QString &command, const QString &vars)
{
    // `list` walks the saved game's folder.
    QStringList args{command, command == QLatin1String("list") ? QFileInfo(vars).path() : vars};
    if (command == QLatin1String("set"))
        args << QStringLiteral("strength=21");
    else if (command == QLatin1String("restore"))
        args << QStringLiteral("1");
    return args;
}

// A run's words for a failure message, after `what` went wrong.
QByteArray told(const Result &r, const QString &what = QString())
{
    return (what + QStringLiteral("\nexit %1\nstdout: %2\nstderr: %3").arg(r.code).arg(r.out, r.err)).toLocal8Bit();
}

} // namespace

Q_DECLARE_METATYPE(Trap)
Q_DECLARE_METATYPE(Link)

class TestKarvathSaveLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void refusesAnotherUsersLink_data();
    void refusesAnotherUsersLink();
    void followsTheUsersAndRootsLinks_data();
    void followsTheUsersAndRootsLinks();

private:
    QString path(const QString &relative) const { return QDir(m_dir->path()).filePath(relative); }
    // Runs the tool as the user, in the test's folder, with their home and
    // every XDG folder in their own folder `home` of the test's.
    Result runAsUser(const QStringList &args) const;

    QString m_setpriv;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestKarvathSaveLinks::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("needs root: the files belong to two other users, and the tool runs as one of them");
    m_setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (m_setpriv.isEmpty())
        QSKIP("setpriv is needed to run the tool as another user");

    // Both numbers must be usable here (a user namespace may not map them).
    QTemporaryDir probe;
    const QString file = probe.filePath(QStringLiteral("probe"));
    QVERIFY(fixture::write(file, "probe"));
    for (uid_t uid : {kOther, kUser})
        if (!own(file, uid))
            QSKIP(qPrintable(QStringLiteral("files cannot be given to uid %1 here: %2")
                                 .arg(uid)
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    QProcess p;
    p.start(m_setpriv, {QStringLiteral("--reuid=%1").arg(kUser), QStringLiteral("--regid=%1").arg(kUser),
                        QStringLiteral("--clear-groups"), QStringLiteral("true")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        QSKIP(qPrintable(QStringLiteral("setpriv cannot run a program as uid %1 here: %2")
                             .arg(kUser).arg(QString::fromLocal8Bit(p.readAllStandardError()))));

    // The tool itself must run as the user, or nothing below means anything.
    init();
    const Result help = runAsUser({QStringLiteral("help")});
    QVERIFY2(help.code == 0,
             told(help, QStringLiteral("the tool does not run as uid %1 (is the build folder closed to others?)")
                            .arg(kUser))
                 .constData());
}

void TestKarvathSaveLinks::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Everyone passes through the test's folder, as through /home or /opt.
    QVERIFY(::chmod(native(m_dir->path()).constData(), 0755) == 0);
    QVERIFY(makeFolder(path(QStringLiteral("home")), kUser, 0700));
    QVERIFY(makeFolder(path(QStringLiteral("home/run")), kUser, 0700));
}

Result TestKarvathSaveLinks::runAsUser(const QStringList &args) const
{
    const QString home = path(QStringLiteral("home"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(m_dir->path());
    p.start(m_setpriv, QStringList{QStringLiteral("--reuid=%1").arg(kUser), QStringLiteral("--regid=%1").arg(kUser),
                                   QStringLiteral("--clear-groups"), QStringLiteral(KV_KARVATH_SAVE)}
                           + args);
    Result r;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

void TestKarvathSaveLinks::refusesAnotherUsersLink_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Trap>("trap");

    for (const char *command : {"set", "restore", "show"}) {
        QTest::addRow("%s: a folder on the way swapped", command) << QString::fromLatin1(command) << Trap::ParentFolder;
        QTest::addRow("%s: the variables file swapped", command) << QString::fromLatin1(command) << Trap::VarsFile;
    }
    QTest::addRow("list: a folder on the way swapped") << QStringLiteral("list") << Trap::ParentFolder;
}

void TestKarvathSaveLinks::refusesAnotherUsersLink()
{
    QFETCH(QString, command);
    QFETCH(Trap, trap);

    // The user's secret, in a folder of theirs.
    QVERIFY(makeFolder(path(QStringLiteral("victim")), kUser, 0755));
    const QString secret = path(QStringLiteral("victim/secret.dat"));
    const QByteArray secretBefore = secretBytes();
    QVERIFY(fixture::write(secret, secretBefore));
    QVERIFY(own(secret, kUser) && ::chmod(native(secret).constData(), 0600) == 0);
    struct stat before {};
    QVERIFY(::lstat(native(secret).constData(), &before) == 0);

    // The user's saved game, where the other user may change what leads to
    // it: under a game's folder the other user installed and left open to
    // all, or in a folder of the user's that all may write in.
    QString link;  // the other user's link, relative to the test's folder
    std::unique_ptr<SavedGame> game;
    if (trap == Trap::ParentFolder) {
        QVERIFY(makeFolder(path(QStringLiteral("inst")), kOther, 0755));
        QVERIFY(makeFolder(path(QStringLiteral("inst/Game")), kOther, 0777));
        game = std::make_unique<SavedGame>(path(QStringLiteral("inst/Game/quick")));
        QVERIFY(giveGame(*game, kUser, 0755));
        link = QStringLiteral("inst/Game");
    } else {
        QVERIFY(makeFolder(path(QStringLiteral("mine")), kUser, 0755));
        game = std::make_unique<SavedGame>(path(QStringLiteral("mine/quick")));
        QVERIFY(giveGame(*game, kUser, 0777));
        link = QStringLiteral("mine/quick/savevars.dat");
    }
    const QString vars = game->vars;

    // The user plays it once: it works, and the store holds a backup (the
    // one `restore 1` asks for).
    const Result first = runAsUser({QStringLiteral("set"), vars, QStringLiteral("strength=33")});
    QVERIFY2(first.code == 0, told(first).constData());

    // The other user swaps their link in.
    if (trap == Trap::ParentFolder) {
        // Their own folder, open to all, with a saved game whose variables
        // file is the user's secret.
        QVERIFY(::rename(native(path(link)).constData(), native(path(QStringLiteral("inst/Game.old"))).constData()) == 0);
        QVERIFY(makeFolder(path(QStringLiteral("evil")), kOther, 0755));
        QVERIFY(makeFolder(path(QStringLiteral("evil/quick")), kOther, 0777));
        QVERIFY(makeLink(path(QStringLiteral("evil/quick/savevars.dat")), secret, kOther));
        const QString tree = path(QStringLiteral("evil/quick/savetree.dat"));
        QVERIFY(fixture::write(tree, game->treeBytes));
        QVERIFY(own(tree, kOther) && ::chmod(native(tree).constData(), 0666) == 0);
        QVERIFY(makeLink(path(link), path(QStringLiteral("evil")), kOther));
    } else {
        QVERIFY(QFile::remove(vars));
        QVERIFY(makeLink(vars, secret, kOther));
    }

    const Result r = runAsUser(argsOf(command, vars));

    // Everything wrong is told at once: what became of the secret, then how
    // the run ended.
    QStringList wrong;
    const auto expect = [&wrong](bool holds, const QString &otherwise) {
        if (!holds)
            wrong << otherwise;
    };

    // Nothing of the secret was shown, written, moved or left beside it...
    expect(!holdsSecret(r.out.toUtf8()) && !holdsSecret(r.err.toUtf8()), QStringLiteral("the secret was printed"));
    expect(fixture::read(secret) == secretBefore, QStringLiteral("the secret was written through the link"));
    struct stat after {};
    expect(::lstat(native(secret).constData(), &after) == 0 && after.st_ino == before.st_ino && after.st_uid == kUser
               && after.st_mode == before.st_mode,
           QStringLiteral("the secret was replaced, given away or its mode changed"));
    const QStringList beside =
        QDir(path(QStringLiteral("victim"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    expect(beside == QStringList{QStringLiteral("secret.dat")},
           QStringLiteral("the secret's folder holds %1").arg(beside.join(QStringLiteral(", "))));

    // ...nor copied anywhere: not into a backup in the user's store, nor
    // into the other user's folders.
    const QString store = path(QStringLiteral("home/.local/state/karvath-edit/backups"));
    QVERIFY2(QFileInfo(store).isDir(), "the first set made no backup store");
    const QStringList backedUp = filesHoldingTheSecret(store, secret);
    expect(backedUp.isEmpty(), QStringLiteral("backups hold the secret: %1").arg(backedUp.join(QStringLiteral(", "))));
    QStringList copies = filesHoldingTheSecret(m_dir->path(), secret);
    copies.removeIf([&store](const QString &file) { return file.startsWith(store + QLatin1Char('/')); });
    expect(copies.isEmpty(), QStringLiteral("other files hold the secret: %1").arg(copies.join(QStringLiteral(", "))));

    // Refused, by the link's name and its owner's.
    expect(r.code != 0, QStringLiteral("the run succeeded"));
    QString said = r.err;
    said.replace(m_dir->path(), QStringLiteral("<test folder>"));  // no digits of the folder's name count
    expect(said.contains(QRegularExpression(QRegularExpression::escape(link) + QStringLiteral("(?![\\w./-])"))),
           QStringLiteral("the refused link %1 is not named").arg(link));
    QStringList owner{QString::number(kOther)};
    if (const passwd *pw = ::getpwuid(kOther))
        owner << QString::fromLocal8Bit(pw->pw_name);
    expect(said.contains(QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(owner.join(QLatin1Char('|'))))),
           QStringLiteral("the link's owner (uid %1) is not named").arg(kOther));

    QVERIFY2(wrong.isEmpty(), told(r, wrong.join(QLatin1Char('\n'))).constData());
}

void TestKarvathSaveLinks::followsTheUsersAndRootsLinks_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Link>("link");
    QTest::addColumn<uid_t>("linkOwner");

    for (const char *command : {"set", "restore", "show"}) {
        const QString c = QString::fromLatin1(command);
        QTest::addRow("%s: the user's link to their variables file", command) << c << Link::UsersFile << kUser;
        QTest::addRow("%s: the user's link to their folder", command) << c << Link::UsersFolder << kUser;
        QTest::addRow("%s: root's link to the user's folder", command) << c << Link::RootsFolder << uid_t(0);
        QTest::addRow("%s: root's link to the user's variables file", command) << c << Link::RootsFile << uid_t(0);
    }
}

void TestKarvathSaveLinks::followsTheUsersAndRootsLinks()
{
    QFETCH(QString, command);
    QFETCH(Link, link);
    QFETCH(uid_t, linkOwner);

    // The saved game lies on another disk, in the user's folder there...
    QVERIFY(makeFolder(path(QStringLiteral("disk")), kUser, 0755));
    const SavedGame real(path(QStringLiteral("disk/real")));
    QVERIFY(giveGame(real, kUser, 0755));

    // ...and is linked in where the game looks: into a folder of the user's,
    // or of root's for root's links.
    const QString folder = path(linkOwner == kUser ? QStringLiteral("mine") : QStringLiteral("shared"));
    QVERIFY(makeFolder(folder, linkOwner, 0755));
    const QString game = folder + QStringLiteral("/game");
    QString linkPath, linkTarget;
    if (link == Link::UsersFile || link == Link::RootsFile) {
        QVERIFY(makeFolder(game, linkOwner, 0755));
        linkPath = game + QStringLiteral("/savevars.dat");
        linkTarget = real.vars;
    } else {
        linkPath = game;
        linkTarget = real.dir;
    }
    QVERIFY(makeLink(linkPath, linkTarget, linkOwner));
    const QString vars = game + QStringLiteral("/savevars.dat");

    if (command == QLatin1String("restore")) {
        // A backup of the saved game as it was, to put back.
        const Result first = runAsUser({QStringLiteral("set"), vars, QStringLiteral("luck=1")});
        QVERIFY2(first.code == 0, told(first).constData());
        QCOMPARE(fixture::read(real.vars), fixture::variables(3000, "Aldric", with(kAttributeValues, 7, 1)));
    }

    const Result r = runAsUser(argsOf(command, vars));
    QVERIFY2(r.code == 0, told(r).constData());
    if (command == QLatin1String("set")) {
        // Written through the link, into the user's own files.
        const QList<int> values = with(kAttributeValues, 0, 21);
        QCOMPARE(fixture::read(real.vars), fixture::variables(3000, "Aldric", values));
        QCOMPARE(fixture::read(real.tree), fixture::tree(10000, values));
    } else if (command == QLatin1String("restore")) {
        QCOMPARE(fixture::read(real.vars), real.varsBytes);
        QCOMPARE(fixture::read(real.tree), real.treeBytes);
    } else {
        QVERIFY2(r.out.contains(QLatin1String("Aldric")), told(r).constData());
        QVERIFY(real.untouched());
    }

    // The link is still the link, and the files are still the user's.
    QCOMPARE(QFileInfo(linkPath).symLinkTarget(), linkTarget);
    struct stat st {};
    QVERIFY(::lstat(native(linkPath).constData(), &st) == 0);
    QCOMPARE(st.st_uid, linkOwner);
    for (const QString &file : {real.vars, real.tree}) {
        QVERIFY(::lstat(native(file).constData(), &st) == 0);
        QVERIFY(S_ISREG(st.st_mode));
        QCOMPARE(st.st_uid, kUser);
    }
}

QTEST_GUILESS_MAIN(TestKarvathSaveLinks)
#include "tst_karvathsave_links.moc"
