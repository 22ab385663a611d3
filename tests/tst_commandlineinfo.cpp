/*
 * Checks that ParseCommandLine turns a list of arguments into the right CCommandLineInfo fields.
 * readsArguments_data lists one row per command line with the expected shell command, file name,
 * embedded flag and printer fields. readsArguments runs once per row: it puts a program name in
 * front of the arguments, parses them, and compares each field with the row.
 */
#include "app/commandlineinfo.h"

#include <QTest>

// QTest columns and QFETCH can only carry types known to the meta-type system, so the enum must be
// declared here before it is used as the "command" column.
Q_DECLARE_METATYPE(CCommandLineInfo::ShellCommand)

class TestCommandLineInfo : public QObject
{
    Q_OBJECT

private slots:
    void readsArguments_data();
    void readsArguments();
};

void TestCommandLineInfo::readsArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<CCommandLineInfo::ShellCommand>("command");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<QStringList>("printTo");

    using C = CCommandLineInfo;
    // An empty printTo list means "no print target". readsArguments turns it into three empty
    // names, so rows that don't print need not spell them out.
    const QStringList none;
    QTest::newRow("no arguments") << QStringList{} << C::FileNew << QString() << false << none;
    QTest::newRow("relative path") << QStringList{"hero/savevars.dat"} << C::FileOpen << "hero/savevars.dat" << false
                                   << none;
    QTest::newRow("absolute path") << QStringList{"/home/me/hero/savevars.dat"} << C::FileOpen
                                   << "/home/me/hero/savevars.dat" << false << none;
    // The slash prefix is case-sensitive here: "/P" is not the print flag, so the parser treats it
    // as an absolute path to open.
    QTest::newRow("absolute path like a flag") << QStringList{"/P"} << C::FileOpen << "/P" << false << none;
    QTest::newRow("root folder") << QStringList{"/"} << C::FileOpen << "/" << false << none;
    // Each list entry reaches the parser as one argument. A path split at a blank arrives as two,
    // and only the first becomes the file, as in "second file ignored".
    QTest::newRow("unquoted blank takes the first part")
        << QStringList{"/home/me/my", "games/savevars.dat"} << C::FileOpen << "/home/me/my" << false << none;
    QTest::newRow("-unregister") << QStringList{"-unregister"} << C::AppUnregister << QString() << false << none;
    QTest::newRow("/UNREGISTER") << QStringList{"/UNREGISTER"} << C::AppUnregister << QString() << false << none;
    QTest::newRow("/Unregserver") << QStringList{"/Unregserver"} << C::AppUnregister << QString() << false << none;
    QTest::newRow("/Unregister /Embedding") << QStringList{"/Unregister", "/Embedding"} << C::AppUnregister
                                            << QString() << true << none;
    // An uppercase "-P" is neither the print flag nor a path, so nothing is opened and the command
    // stays FileNew.
    QTest::newRow("-P is not the print flag") << QStringList{"-P"} << C::FileNew << QString() << false << none;
    QTest::newRow("unknown dash flag") << QStringList{"-x", "a.dat"} << C::FileOpen << "a.dat" << false << none;
    QTest::newRow("dash alone") << QStringList{"-"} << C::FileNew << QString() << false << none;
    QTest::newRow("-p with file") << QStringList{"-p", "a.dat"} << C::FilePrint << "a.dat" << false << none;
    QTest::newRow("/p after file") << QStringList{"a.dat", "/p"} << C::FilePrint << "a.dat" << false << none;
    // The three arguments after the file become printer, driver and port, in that order. The
    // fourth, "extra", is dropped.
    QTest::newRow("-pt fills printer, driver, port")
        << QStringList{"-pt", "a.dat", "printer", "driver", "port", "extra"} << C::FilePrintTo << "a.dat" << false
        << QStringList{"printer", "driver", "port"};
    QTest::newRow("-PT is ignored") << QStringList{"-PT", "a.dat"} << C::FileOpen << "a.dat" << false << none;
    QTest::newRow("/dde") << QStringList{"/dde"} << C::FileDDE << QString() << false << none;
    // Only lowercase "/dde" selects FileDDE. Any other spelling that starts with a slash is
    // treated as a path.
    QTest::newRow("/DDE is a path") << QStringList{"/DDE"} << C::FileOpen << "/DDE" << false << none;
    QTest::newRow("/Embedding alone") << QStringList{"/Embedding"} << C::FileNew << QString() << true << none;
    QTest::newRow("/Automation alone") << QStringList{"-aUtOmAtIoN"} << C::FileNew << QString() << false << none;
    QTest::newRow("second file ignored") << QStringList{"a.dat", "b.dat"} << C::FileOpen << "a.dat" << false
                                         << none;
    QTest::newRow("blank argument") << QStringList{"a b/savevars.dat"} << C::FileOpen << "a b/savevars.dat" << false
                                    << none;
}

void TestCommandLineInfo::readsArguments()
{
    QFETCH(QStringList, args);
    QFETCH(CCommandLineInfo::ShellCommand, command);
    QFETCH(QString, fileName);
    QFETCH(bool, embedded);
    QFETCH(QStringList, printTo);

    CCommandLineInfo info;
    // The leading program name is never taken as a file: with it alone, the "no arguments" row
    // stays FileNew with no file name.
    ParseCommandLine(QStringList{"karvath-edit"} + args, info);

    QCOMPARE(info.m_nShellCommand, command);
    QCOMPARE(info.m_strFileName, fileName);
    QCOMPARE(info.m_bRunEmbedded, embedded);
    const QStringList names{info.m_strPrinterName, info.m_strDriverName, info.m_strPortName};
    // When the row gives no print target, all three printer fields must be empty strings.
    const QStringList expected = printTo.isEmpty() ? QStringList{QString(), QString(), QString()} : printTo;
    QCOMPARE(names, expected);
}

QTEST_GUILESS_MAIN(TestCommandLineInfo)
#include "tst_commandlineinfo.moc"
