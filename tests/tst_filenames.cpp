// The names the program gives beside a saved game and in the backup store,
// and telling each of them from any other name: what is made is recognised,
// and nothing else is.
#include "savegame/backupstore.h"
#include "savegame/filenames.h"

#include <QTest>

using namespace savegame;

class TestFileNames : public QObject
{
    Q_OBJECT

private slots:
    void madeNamesAreRecognised();
    void otherNamesAreNot_data();
    void otherNamesAreNot();
};

// Every name the functions make must be recognised. The variables and tree names also match in
// other letter cases (SAVEVARS.DAT, SaveTree.dat). journalFileName's output is recognised for any
// variables file name, even copy.dat. backupIdOf must invert backupFileName.
void TestFileNames::madeNamesAreRecognised()
{
    QVERIFY(isVarsFileName(kVarsFileName));
    QVERIFY(isVarsFileName("SAVEVARS.DAT"));
    QVERIFY(isTreeFileName(kTreeFileName));
    QVERIFY(isTreeFileName("SaveTree.dat"));
    for (const QByteArray &vars : {QByteArray(kVarsFileName), QByteArray("SAVEVARS.DAT"), QByteArray("copy.dat")})
        QVERIFY2(isJournalFileName(journalFileName(vars)), journalFileName(vars).constData());
    // backups::kMaxId is included so the largest allowed id must round-trip as well as small ones.
    for (const qint64 id : {qint64(1), qint64(42), qint64(1000), backups::kMaxId})
        QCOMPARE(backupIdOf(backupFileName(id)), id);
    QVERIFY(isBackupTempName(QByteArray(kBackupTempPrefix) + "a1b2c3"));
}

// Each row is a near miss of a made name: a trailing blank, a missing letter, a journal name not
// hidden or with more after it, and backup numbers that are zero, zero-padded, signed, padded, too
// large, absent, followed by more, or hidden.
void TestFileNames::otherNamesAreNot_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("variables file with a blank") << QByteArray("savevars.dat ");
    QTest::newRow("one letter short") << QByteArray("savevars.da");
    QTest::newRow("journal without a file's name") << QByteArray(".kvjournal");
    QTest::newRow("journal not hidden") << QByteArray("savevars.dat.kvjournal");
    QTest::newRow("journal with more after it") << QByteArray(".savevars.dat.kvjournal~");
    QTest::newRow("backup numbered 0") << QByteArray("0.kvbackup");
    QTest::newRow("backup with a leading zero") << QByteArray("01.kvbackup");
    QTest::newRow("backup with a sign") << QByteArray("+1.kvbackup");
    QTest::newRow("backup with a blank") << QByteArray(" 1.kvbackup");
    // This number is larger than the largest allowed id, so it must be rejected and not wrap or be
    // clipped.
    QTest::newRow("backup past the largest id") << QByteArray("1000000000000000000.kvbackup");
    QTest::newRow("backup's suffix alone") << QByteArray(".kvbackup");
    QTest::newRow("backup's suffix with more") << QByteArray("1.kvbackup.old");
    QTest::newRow("hidden backup") << QByteArray(".1.kvbackup");
}

void TestFileNames::otherNamesAreNot()
{
    QFETCH(QByteArray, name);
    QVERIFY(!isVarsFileName(name));
    QVERIFY(!isTreeFileName(name));
    QVERIFY(!isJournalFileName(name));
    // backupIdOf answers 0 for a name that is not a backup, which is why a backup numbered 0 is
    // itself one of the rejected rows.
    QCOMPARE(backupIdOf(name), qint64(0));
    QVERIFY(!isBackupTempName(name));
}

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
