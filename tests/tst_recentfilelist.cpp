/*
 * Checks CRecentFileList from the outside. It covers adding and removing entries in four
 * positions, treating different spellings of one file as one entry, and writing to and reading
 * from a QSettings store under the "Recent File List" group. It also covers shortening paths for
 * display and filling a menu at a placeholder action. Each test starts from init, which makes a
 * fresh temporary folder holding files a to e and points user-scope INI settings into it, so every
 * store() begins empty and the real configuration is never touched. RecentMenu drives UpdateMenu
 * through a CommandRoute refresh, the way an opening File menu does.
 */
#include "app/recentfilelist.h"

#include "framework/gui/commandroute.h"
#include "app/settings.h"
#include "res/resource.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Reads positions 1 to GetSize() in order, so the list is 1-based. An empty position comes back as
// an empty string, which is how the comparisons below see gaps and removed entries.
QStringList entries(const CRecentFileList &list)
{
    QStringList out;
    for (int n = 1; n <= list.GetSize(); ++n)
        out.append(list[n]);
    return out;
}

// Creates or empties a file so that the entries name something that exists; returns false when the
// file cannot be opened for writing.
bool touch(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

// A menu holding the "Recent File" placeholder, brought up to date by a
// command route as the main window's File menu is when it opens: the list
// renders itself from the placeholder's availability handler.
struct RecentMenu {
    CommandRoute route;
    QMenu menu;
    QAction *placeholder;

    // The range handler does nothing but covers every entry id, while the availability handler on
    // the first id renders the list. UpdateMenu gets a lookup from a 1-based position to its
    // action, so position 3 maps to ID_FILE_MRU_FILE1 + 2. The handler captures this and the list
    // by reference, so a RecentMenu must stay where it was built and the list must outlive it.
    RecentMenu(CRecentFileList &list, const QString &currentFolder)
    {
        placeholder = route.action(res::ID_FILE_MRU_FILE1);
        placeholder->setText(QStringLiteral("Recent File"));
        route.addRange(CommandRoute::Application, res::ID_FILE_MRU_FILE1, res::ID_FILE_MRU_FILE16, [](unsigned) {});
        route.add(CommandRoute::Application, res::ID_FILE_MRU_FILE1, {{}, [this, &list, currentFolder](CmdUI &ui) {
                      list.UpdateMenu(
                          ui, [this](int n) { return route.action(res::ID_FILE_MRU_FILE1 + unsigned(n) - 1); },
                          currentFolder);
                  }});
    }

    // The items once the menu has opened: "text", "text (disabled)" or "-".
    QStringList shown()
    {
        // Refreshing runs the availability handlers for the menu's actions, so UpdateMenu rewrites
        // the items before they are read back.
        route.refresh(&menu);
        QStringList out;
        for (QAction *a : menu.actions()) {
            if (a->isSeparator())
                out.append(QStringLiteral("-"));
            else
                out.append(a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
        }
        return out;
    }
};

} // namespace

class TestRecentFileList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void keepsFourNewestFiles();
    void movesReopenedEntryToTop();
    void sameFileIsOneEntry_data();
    void sameFileIsOneEntry();
    void removeMovesLaterEntriesUp();

    void roundTripsThroughStore();
    void keepsGapsReadFromStore();
    void emptyListLeavesNoSection();
    void unusableStoreGivesEmptyList();

    void abbreviatesLongPaths_data();
    void abbreviatesLongPaths();
    void displayNameInCurrentFolderIsFileName();

    void rendersEntriesAtPlaceholder();
    void emptyPositionOneKeepsPlaceholderDisabled();

private:
    // Replaced in each init; the old QTemporaryDir is destroyed then, taking the previous test's
    // files and settings with it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Gives a new QSettings on each call, reading the INI path set in init. Tests let one go out
    // of scope before reading with another, so its destructor has written its changes.
    std::unique_ptr<QSettings> store() const
    {
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           QLatin1String(Settings::kOrganization), QStringLiteral("Karvath Editor"));
    }
};

void TestRecentFileList::initTestCase()
{
    // Keeps QStandardPaths away from the real user locations for the whole run.
    QStandardPaths::setTestModeEnabled(true);
}

void TestRecentFileList::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Sends user-scope INI files into the temporary folder's config subfolder, so each test's
    // store starts empty.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir->filePath(QStringLiteral("config")));
    for (const char *name : {"a", "b", "c", "d", "e"})
        QVERIFY(touch(path(QLatin1String(name))));
}

// Five files go into four positions: the oldest, a, falls off and the rest stand newest first.
void TestRecentFileList::keepsFourNewestFiles()
{
    CRecentFileList list;
    for (const char *name : {"a", "b", "c", "d", "e"})
        list.Add(path(QLatin1String(name)));
    QCOMPARE(entries(list), (QStringList{path("e"), path("d"), path("c"), path("b")}));
}

void TestRecentFileList::movesReopenedEntryToTop()
{
    CRecentFileList list;
    for (const char *name : {"a", "b", "c", "d"})
        list.Add(path(QLatin1String(name)));
    // Reopening b, which stands third in d, c, b, a, moves it to the top and shifts only the
    // entries that were above it. Adding the top entry again changes nothing.
    list.Add(path("b"));  // position 3
    QCOMPARE(entries(list), (QStringList{path("b"), path("d"), path("c"), path("a")}));
    list.Add(path("b"));
    QCOMPARE(entries(list), (QStringList{path("b"), path("d"), path("c"), path("a")}));
}

void TestRecentFileList::sameFileIsOneEntry_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    // Each row adds a, then another spelling; while adding, the current folder is the temporary
    // folder, so relative spellings resolve against it.
    QTest::newRow("dot and dot-dot") << QStringLiteral("sub/../a") << true;
    QTest::newRow("symbolic link") << QStringLiteral("link") << true;
    QTest::newRow("relative to the current folder") << QStringLiteral("./a") << true;
    // A is a separate file made by the test, so on a case-sensitive file system it gets its own
    // entry.
    QTest::newRow("other letter case is another file") << QStringLiteral("A") << false;
}

void TestRecentFileList::sameFileIsOneEntry()
{
    QFETCH(QString, second);
    QFETCH(bool, same);

    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
    QVERIFY(QFile::link(path("a"), path("link")));
    QVERIFY(touch(path("A")));
    const QString previous = QDir::currentPath();
    // Relative spellings are resolved against the current folder during Add. The folder is put
    // back before any check, so a failing comparison cannot leave it changed.
    QDir::setCurrent(m_dir->path());

    CRecentFileList list;
    list.Add(path("a"));
    list.Add(second);
    QDir::setCurrent(previous);

    // With one entry only, position 2 is empty exactly when the second spelling matched a.
    QCOMPARE(list[2].isEmpty(), same);
    // The newest spelling is the one kept, made a full path.
    QVERIFY(QFileInfo(list[1]).isAbsolute());
    // Comparing file names shows which spelling was kept: for the link row the entry ends in link,
    // not in the a it points to.
    QCOMPARE(QFileInfo(list[1]).fileName(), QFileInfo(second).fileName());
}

void TestRecentFileList::removeMovesLaterEntriesUp()
{
    CRecentFileList list;
    for (const char *name : {"a", "b", "c", "d"})
        list.Add(path(QLatin1String(name)));
    // Removing position 2 from d, c, b, a takes out c; b and a move up one and position 4 becomes
    // empty. Three removals of position 1 then empty the list.
    list.Remove(2);
    QCOMPARE(entries(list), (QStringList{path("d"), path("b"), path("a"), QString()}));
    list.Remove(1);
    list.Remove(1);
    list.Remove(1);
    QCOMPARE(entries(list), (QStringList{QString(), QString(), QString(), QString()}));
}

void TestRecentFileList::roundTripsThroughStore()
{
    CRecentFileList written;
    for (const char *name : {"a", "b", "c"})
        written.Add(path(QLatin1String(name)));
    {
        auto s = store();
        // A File4 key from an earlier, longer list must be dropped by WriteList, since only three
        // entries are written and childKeys must show File1 to File3 alone.
        s->setValue(QStringLiteral("Recent File List/File4"), QStringLiteral("stale"));
        written.WriteList(*s);
    }
    auto s = store();
    s->beginGroup(QStringLiteral("Recent File List"));
    QCOMPARE(s->childKeys(), (QStringList{"File1", "File2", "File3"}));
    s->endGroup();

    CRecentFileList read;
    read.ReadList(*s);
    QCOMPARE(entries(read), entries(written));
}

void TestRecentFileList::keepsGapsReadFromStore()
{
    {
        auto s = store();
        // Positions 1 and 3 are absent and position 2 holds a relative path. ReadList keeps both
        // the gaps and the text as stored, and a write followed by a read gives the same four
        // positions back.
        s->setValue(QStringLiteral("Recent File List/File2"), QStringLiteral("relative/kept as stored"));
        s->setValue(QStringLiteral("Recent File List/File4"), path("d"));
    }
    CRecentFileList list;
    list.ReadList(*store());
    QCOMPARE(entries(list), (QStringList{QString(), "relative/kept as stored", QString(), path("d")}));

    list.WriteList(*store());
    CRecentFileList again;
    again.ReadList(*store());
    QCOMPARE(entries(again), entries(list));
}

void TestRecentFileList::emptyListLeavesNoSection()
{
    {
        auto s = store();
        // A File1 exists from before; writing an empty list must remove the whole group, not leave
        // it empty.
        s->setValue(QStringLiteral("Recent File List/File1"), path("a"));
    }
    CRecentFileList list;
    list.WriteList(*store());
    QVERIFY(!store()->childGroups().contains(QStringLiteral("Recent File List")));
}

void TestRecentFileList::unusableStoreGivesEmptyList()
{
    // Where the store's folder should be there is a file: nothing can be
    // read from it or written to it, whoever runs the test.
    const QString config = m_dir->filePath(QStringLiteral("config"));
    // QSettings puts the user-scope INI inside a folder named after the organisation, under the
    // path set in init. Making that name a plain file blocks both reading and writing.
    const QString organisation = config + QLatin1Char('/') + QLatin1String(Settings::kOrganization);
    QVERIFY(QDir().mkpath(config));
    QVERIFY(touch(organisation));

    CRecentFileList list;
    list.ReadList(*store());
    QCOMPARE(entries(list), (QStringList{QString(), QString(), QString(), QString()}));

    list.Add(path("a"));
    auto s = store();
    list.WriteList(*s);
    s->sync();
    // The failure shows in status() only after sync, and the blocking file is not replaced by a
    // folder.
    QCOMPARE(s->status(), QSettings::AccessError);
    QVERIFY(QFileInfo(organisation).isFile());
}

void TestRecentFileList::abbreviatesLongPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");

    // These rows trace the 30-character limit. The "exactly 30" row is /home (5) + /me (3) +
    // /heroes12 (9) + /savevars.dat (13). Leading folders are dropped in favour of /.../ while the
    // result fits: /.../games/hero/savevars.dat is 28, and keeping /someone would make 36.
    QTest::newRow("fits") << "/home/me/hero/savevars.dat" << "/home/me/hero/savevars.dat";
    QTest::newRow("exactly 30") << "/home/me/heroes12/savevars.dat" << "/home/me/heroes12/savevars.dat";
    QTest::newRow("drops leading folders") << "/home/someone/games/hero/savevars.dat"
                                           << "/.../games/hero/savevars.dat";
    // /.../karvath/hero/savevars.dat is 4 + 8 + 5 + 13 = 30, right at the limit; keeping /games
    // would take it to 36.
    QTest::newRow("keeps as many folders as fit")
        << "/home/me/games/karvath/hero/savevars.dat" << "/.../karvath/hero/savevars.dat";
    QTest::newRow("one long folder") << "/a-very-long-folder-name-here/savevars.dat" << "/.../savevars.dat";
    // The name is 27 characters, so /.../ plus /name would be 32, over 30, and the bare name is
    // shown. A name over 30 on its own is shown whole, not cut.
    QTest::newRow("no room for /.../ before the name") << "/home/me/a-name-of-twenty-six-ch.dat"
                                             << "a-name-of-twenty-six-ch.dat";
    QTest::newRow("name longer than 30") << "/x/a-file-name-longer-than-thirty-characters.dat"
                                         << "a-file-name-longer-than-thirty-characters.dat";
}

void TestRecentFileList::abbreviatesLongPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    // Uses the free AbbreviateName with the list's own display limit, so the rows follow
    // kMaxDisplayLength.
    QCOMPARE(AbbreviateName(path, CRecentFileList::kMaxDisplayLength), shown);
}

void TestRecentFileList::displayNameInCurrentFolderIsFileName()
{
    CRecentFileList list;
    list.Add(QStringLiteral("/home/me/games/karvath/hero/savevars.dat"));
    // A current folder equal to the entry's folder, with or without a trailing slash, gives the
    // bare file name. Hero differs in case, so it counts as another folder and the abbreviated
    // path is shown. An empty position gives an empty name.
    QCOMPARE(list.GetDisplayName(1, QStringLiteral("/home/me/games/karvath/hero")), QStringLiteral("savevars.dat"));
    QCOMPARE(list.GetDisplayName(1, QStringLiteral("/home/me/games/karvath/hero/")), QStringLiteral("savevars.dat"));
    QCOMPARE(list.GetDisplayName(1, QStringLiteral("/home/me/games/karvath/Hero")),
             QStringLiteral("/.../karvath/hero/savevars.dat"));
    QCOMPARE(list.GetDisplayName(2, QStringLiteral("/")), QString());
}

void TestRecentFileList::rendersEntriesAtPlaceholder()
{
    CRecentFileList list;
    // The ampersand in R&D must be doubled in the menu text so it does not become a mnemonic; each
    // item gets a numbered &n prefix of its own.
    list.Add(QStringLiteral("/games/R&D/savevars.dat"));
    list.Add(QStringLiteral("/games/hero/savevars.dat"));
    list.Add(QStringLiteral("/games/long-folder-name/another/savevars.dat"));
    RecentMenu file(list, QStringLiteral("/games/hero"));
    file.menu.addAction(QStringLiteral("&Open..."));
    file.menu.addSeparator();
    file.menu.addAction(file.placeholder);
    file.menu.addSeparator();
    file.menu.addAction(QStringLiteral("E&xit"));

    // Items take the placeholder's place between the separators, newest first. Item 2,
    // /games/hero/savevars.dat, is bare because its folder is the current one. The newest path is
    // 44 characters and keeps /.../another (25), since /long-folder-name would add 17 and pass 30.
    QCOMPARE(file.shown(), (QStringList{"&Open...", "-", "&1 /.../another/savevars.dat", "&2 savevars.dat",
                                        "&3 /games/R&&D/savevars.dat", "-", "E&xit"}));

    // A second rendering replaces the first one's items.
    list.Remove(1);
    QCOMPARE(file.shown(),
             (QStringList{"&Open...", "-", "&1 savevars.dat", "&2 /games/R&&D/savevars.dat", "-", "E&xit"}));

    // With every entry removed, the placeholder comes back with its own text, disabled.
    list.Remove(1);
    list.Remove(1);
    QCOMPARE(file.shown(), (QStringList{"&Open...", "-", "Recent File (disabled)", "-", "E&xit"}));
}

// Only position 2 is filled from the store. The expected menu shows the disabled placeholder
// alone, so an empty first position leaves the list unrendered even though a later position holds
// a file.
void TestRecentFileList::emptyPositionOneKeepsPlaceholderDisabled()
{
    {
        auto s = store();
        s->setValue(QStringLiteral("Recent File List/File2"), path("b"));
    }
    CRecentFileList list;
    list.ReadList(*store());
    RecentMenu file(list, QDir::currentPath());
    file.menu.addAction(file.placeholder);
    QCOMPARE(file.shown(), QStringList{"Recent File (disabled)"});
}

QTEST_MAIN(TestRecentFileList)
#include "tst_recentfilelist.moc"
