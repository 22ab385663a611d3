/*
 * Checks the about dialog as a person meets it. The tests cover its title, texts and icon label,
 * and control places given in dialog units at the dialog's own font. They cover four ways of
 * closing it and the result each leaves, and that it opens modal and centred over its owner.
 * initTestCase first switches paths to test mode and gives the application a window icon, before
 * any dialog is built.
 */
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
// Registers the closing step as a metatype, so it can be a column of closes_data.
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
    // Keeps standard paths in test-only locations, away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // A plain 32×32 pixmap as the application icon; showsItsTexts only checks that the icon
    // label's pixmap is not null.
    QPixmap icon(32, 32);
    icon.fill(Qt::darkBlue);
    QApplication::setWindowIcon(QIcon(icon));
}

void TestAboutDlg::showsItsTexts()
{
    CAboutDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Karvath Editor"));
    auto *icon = dialog.findChild<QLabel *>(QStringLiteral("IDC_ABOUT_ICON"));
    auto *name = dialog.findChild<QLabel *>(QStringLiteral("IDC_ABOUT_TITLE"));
    auto *line = dialog.findChild<QLabel *>(QStringLiteral("IDC_ABOUT_TEXT"));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("IDOK"));
    QVERIFY(icon && name && line && ok);
    QVERIFY(!icon->pixmap().isNull());
    QCOMPARE(name->text(), QStringLiteral("Karvath Editor v1.0"));
    // Shown as plain text: an "&" would show as itself, not mark a key.
    QCOMPARE(name->textFormat(), Qt::PlainText);
    // With no buddy, the label gives no control a shortcut key.
    QVERIFY(!name->buddy());
    QCOMPARE(line->text(), QStringLiteral("Edits the characters of saved games"));
    // Every text fits its box at the dialog's own font.
    for (QLabel *label : {name, line})
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
    // The button's text must be narrower than the button itself, measured with the button's own
    // font metrics.
    QVERIFY(ok->fontMetrics().horizontalAdvance(ok->text()) < ok->width());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
}

void TestAboutDlg::placesControlsInDialogUnits()
{
    CAboutDlg dialog;
    // Pixel sizes are derived from the dialog's font, so every expected rectangle below is given
    // in dialog units.
    const DialogUnits units = DialogUnits::fromFont(dialog.font());
    QCOMPARE(dialog.font().pointSize(), res::kAboutBox.pointSize);
    // The dialog is 217×55 dialog units. With min equal to max it cannot be resized.
    QCOMPARE(dialog.size(), units.toPixels(QSize(217, 55)));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    // Each rectangle is x, y, width, height in dialog units.
    const std::pair<const char *, QRect> expected[] = {
        {"IDC_ABOUT_TITLE", {40, 10, 119, 8}}, {"IDC_ABOUT_TEXT", {40, 25, 119, 8}}, {"IDOK", {178, 7, 32, 14}}};
    for (const auto &[name, rect] : expected)
        QCOMPARE(dialog.findChild<QWidget *>(QLatin1String(name))->geometry(), units.toPixels(rect));
    auto *icon = dialog.findChild<QWidget *>(QStringLiteral("IDC_ABOUT_ICON"));
    // Only the icon's top-left corner is compared, not its size.
    QCOMPARE(icon->pos(), units.toPixels(QRect(11, 17, 20, 20)).topLeft());
}

void TestAboutDlg::closes_data()
{
    // Each row pairs a way of closing with the result the dialog must be left with.
    QTest::addColumn<CloseWay>("close");
    QTest::addColumn<int>("result");

    QTest::newRow("OK button") << CloseWay([](CAboutDlg &d) {
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("IDOK")), Qt::LeftButton);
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
    // Without a close box the "close box" row would test nothing a person can do.
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    // QDialog::Rejected is 0, the default result. Starting from -1 means a close that sets no
    // result fails the Rejected rows.
    dialog.setResult(-1);
    dialog.open();
    // Waiting for exposure lets the key clicks reach a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    close(dialog);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
}

void TestAboutDlg::opensCentredOverOwner()
{
    QWidget owner;
    // The owner's frame centre is the target the dialog must sit on.
    owner.setGeometry(100, 80, 700, 500);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    CAboutDlg dialog(&owner);
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.isModal());
    // The offset is between the two frames' centres, so frame sizes do not bias it.
    const QPoint offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
    // Allows 4 pixels of rounding in total across both axes. An offset of (2,-2) passes, and (3,2)
    // fails.
    QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));
    dialog.accept();
}

QTEST_MAIN(TestAboutDlg)
#include "tst_aboutdlg.moc"
