/*
 * Tests Settings through real files. Values written by one object are read back by a fresh one
 * from a file under the configuration folder set in init(), and remove() takes away both the file
 * and its folder. The backup count is read from a store built over a plain INI file, falling back
 * to the default for values a user could not mean.
 */
#include "app/settings.h"
#include "savegame/backupstore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The program's settings: every value read back as written, through the
// store the program keeps on disk, and the backup count's rules for what a
// user may have typed there.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void valuesComeBackFromTheUsersConfigurationFolder();
    void backupCountTurnsBackupsOffOrChangesIt_data();
    void backupCountTurnsBackupsOffOrChangesIt();

private:
    // Replaced in each init(), so each test and data row starts without a configuration.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Points the user's configuration folder into this test's temporary folder, so the store never
    // touches the real one.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
}

void TestSettings::valuesComeBackFromTheUsersConfigurationFolder()
{
    const QString title = QStringLiteral("Karvath Editor");
    {
        Settings settings(title);
        QCOMPARE(settings.previewPages(), 0);
        QCOMPARE(settings.savedGamesFolder(), QString());
        settings.setPreviewPages(3);
        settings.setSavedGamesFolder(QStringLiteral("/games/saves"));
    }
    const Settings again(title);
    QCOMPARE(again.previewPages(), 3);
    QCOMPARE(again.savedGamesFolder(), QStringLiteral("/games/saves"));
    QCOMPARE(again.fileName(), m_dir->filePath(QStringLiteral("config/Local AppWizard-Generated Applications/Karvath Editor.conf")));
    QVERIFY(QFile::exists(again.fileName()));

    Settings::remove(title);
    QVERIFY(!QFile::exists(again.fileName()));
    // remove() also takes away the folder that held the file once it is empty.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("config/Local AppWizard-Generated Applications"))));
}

void TestSettings::backupCountTurnsBackupsOffOrChangesIt_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("kept");
    // A missing value, a negative one or one that is not a number gives the default of 20, while 0
    // turns backups off.
    QTest::newRow("not set") << QVariant() << 20;
    QTest::newRow("off") << QVariant(QStringLiteral("0")) << 0;
    QTest::newRow("five") << QVariant(QStringLiteral("5")) << 5;
    // Stored as an integer rather than a string; both forms give the count.
    QTest::newRow("a hundred") << QVariant(100) << 100;
    QTest::newRow("negative") << QVariant(QStringLiteral("-1")) << 20;
    QTest::newRow("not a number") << QVariant(QStringLiteral("some")) << 20;
}

void TestSettings::backupCountTurnsBackupsOffOrChangesIt()
{
    QFETCH(QVariant, stored);
    QFETCH(int, kept);
    QCOMPARE(backups::kDefaultKept, 20);
    // Written to a file and read back as the program's store is.
    const QString file = m_dir->filePath(QStringLiteral("settings.conf"));
    {
        QSettings store(file, QSettings::IniFormat);
        if (stored.isValid())
            store.setValue(QLatin1String(Settings::kKeepBackupsKey), stored);
    }
    // Settings over a given store reads the value just written without going through the user's
    // configuration folder.
    const Settings settings(std::make_unique<QSettings>(file, QSettings::IniFormat));
    QCOMPARE(settings.backupsKept(), kept);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
