#include "frame/caboutdlg.h"

#include "framework/gui/dialogunits.h"
#include "res/aboutbox.h"
#include "res/strings.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <functional>

using CloseWay = std::function<void(CAboutDlg &)>;
Q_DECLARE_METATYPE(CloseWay)

class TestAboutDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsItsTexts();
    void placesControlsInDialogUnits();
    void closes_data();
    void closes();
    void opensCentredOverOwner();
};

void TestAboutDlg::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QPixmap icon(32, 32);
    icon.fill(Qt::darkBlue);
    QApplication::setWindowIcon(QIcon(icon));
}

void TestAboutDlg::showsItsTexts()
{
    CAboutDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Karvath Editor"));
    auto *icon = dialog.findChild<QLabel *>(QStringLiteral("control1"));
    auto *name = dialog.findChild<QLabel *>(QStringLiteral("control2"));
    auto *line = dialog.findChild<QLabel *>(QStringLiteral("control3"));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("control4"));
    QVERIFY(icon && name && line && ok);
    QVERIFY(!icon->pixmap().isNull());
    QCOMPARE(name->text(), QStringLiteral("Karvath Editor v1.0"));
    // Shown as plain text: an "&" would show as itself, not mark a key.
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QVERIFY(!name->buddy());
    QCOMPARE(line->text(), res::loadString(res::IDS_ABOUT_DESCRIPTION));
    QVERIFY(!line->text().isEmpty());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
}

void TestAboutDlg::placesControlsInDialogUnits()
{
    CAboutDlg dialog;
    const DialogUnits units = DialogUnits::fromFont(dialog.font());
    QCOMPARE(dialog.font().pointSize(), res::kAboutBox.pointSize);
    QCOMPARE(dialog.size(), units.toPixels(QSize(217, 55)));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    const QRect expected[] = {{40, 10, 119, 8}, {40, 25, 119, 8}, {178, 7, 32, 14}};
    for (int i = 0; i < 3; ++i) {
        auto *w = dialog.findChild<QWidget *>(QStringLiteral("control%1").arg(i + 2));
        QCOMPARE(w->geometry(), units.toPixels(expected[i]));
    }
    auto *icon = dialog.findChild<QWidget *>(QStringLiteral("control1"));
    QCOMPARE(icon->pos(), units.toPixels(QRect(11, 17, 20, 20)).topLeft());
}

void TestAboutDlg::closes_data()
{
    QTest::addColumn<CloseWay>("close");
    QTest::addColumn<int>("result");

    QTest::newRow("OK button") << CloseWay([](CAboutDlg &d) {
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("control4")), Qt::LeftButton);
    }) << int(QDialog::Accepted);
    QTest::newRow("Enter") << CloseWay([](CAboutDlg &d) { QTest::keyClick(&d, Qt::Key_Return); })
                           << int(QDialog::Accepted);
    QTest::newRow("Escape") << CloseWay([](CAboutDlg &d) { QTest::keyClick(&d, Qt::Key_Escape); })
                            << int(QDialog::Rejected);
    QTest::newRow("close box") << CloseWay([](CAboutDlg &d) { d.close(); }) << int(QDialog::Rejected);
}

void TestAboutDlg::closes()
{
    QFETCH(CloseWay, close);
    QFETCH(int, result);

    CAboutDlg dialog;
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    dialog.setResult(-1);
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    close(dialog);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
}

void TestAboutDlg::opensCentredOverOwner()
{
    QWidget owner;
    owner.setGeometry(100, 80, 700, 500);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    CAboutDlg dialog(&owner);
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.isModal());
    const QPoint offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));
    dialog.accept();
}

QTEST_MAIN(TestAboutDlg)
#include "tst_aboutdlg.moc"
