// The message bar on its own, in a window with a field of the tests' own:
// one message at a time, its buttons told by index, the close button, the
// keyboard never taken from the field, and plain text that screen readers
// read as an alert.
#include "framework/gui/messagebar.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A window holding a field and the bar below it, as a form holds them.
struct Window {
    QWidget top;
    QLineEdit *field = new QLineEdit(&top);
    MessageBar *bar = new MessageBar(&top);

    Window()
    {
        auto *layout = new QVBoxLayout(&top);
        layout->addWidget(field);
        layout->addWidget(bar);
    }
};

QStringList textsOf(const QList<QPushButton *> &buttons)
{
    QStringList texts;
    for (const QPushButton *button : buttons)
        texts << button->text();
    return texts;
}

} // namespace

class TestMessageBar : public QObject
{
    Q_OBJECT

private slots:
    void oneMessageAtATime();
    void neverTakesTheKeyboard();
    void showsTextAsItIs();
};

void TestMessageBar::oneMessageAtATime()
{
    Window w;
    QVERIFY(w.bar->isHidden());
    QSignalSpy clicked(w.bar, &MessageBar::buttonClicked);
    QSignalSpy closed(w.bar, &MessageBar::closed);

    w.bar->showMessage(QStringLiteral("First."), {QStringLiteral("&Reload"), QStringLiteral("&Keep")});
    QVERIFY(!w.bar->isHidden());
    QCOMPARE(textsOf(w.bar->buttons()), (QStringList{QStringLiteral("&Reload"), QStringLiteral("&Keep")}));
    w.bar->buttons().at(1)->click();
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().toInt(), 1);
    QVERIFY(!w.bar->isHidden());  // the bar stays until it is hidden

    // A newer message replaces the text and the buttons, even from a
    // button's own click.
    connect(w.bar, &MessageBar::buttonClicked, w.bar, [&w] { w.bar->showMessage(QStringLiteral("Second.")); });
    w.bar->buttons().at(0)->click();
    QCOMPARE(w.bar->text(), QStringLiteral("Second."));
    QVERIFY(w.bar->buttons().isEmpty());
    QCOMPARE(w.bar->findChildren<QPushButton *>().size(), 2);  // the old ones go once their click is over
    QTRY_VERIFY(w.bar->findChildren<QPushButton *>().isEmpty());

    // The close button tells, then hides the bar.
    connect(w.bar, &MessageBar::closed, w.bar, [&w] { QVERIFY(!w.bar->isHidden()); });
    w.bar->closeButton()->click();
    QCOMPARE(closed.size(), 1);
    QVERIFY(w.bar->isHidden());
}

void TestMessageBar::neverTakesTheKeyboard()
{
    Window w;
    w.top.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.top));
    w.field->setFocus();
    w.bar->showMessage(QStringLiteral("Changed."), {QStringLiteral("&Reload"), QStringLiteral("&Keep")});
    w.bar->followInTabOrder(w.field);
    QCOMPARE(QApplication::focusWidget(), w.field);

    // A click presses a button and leaves the keyboard in the field.
    QSignalSpy clicked(w.bar, &MessageBar::buttonClicked);
    QTest::mouseClick(w.bar->buttons().at(0), Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(QApplication::focusWidget(), w.field);

    // Tab goes through the buttons, then the close button; a mnemonic
    // presses its button from the field.
    QTest::keyClick(w.field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.bar->buttons().at(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.bar->buttons().at(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.bar->closeButton());
    w.field->setFocus();
    QTest::keyClick(w.field, Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(clicked.size(), 2);
    QCOMPARE(clicked.last().first().toInt(), 1);
    QCOMPARE(QApplication::focusWidget(), w.field);
}

void TestMessageBar::showsTextAsItIs()
{
    Window w;
    const QString text = QStringLiteral("<b>Hero</b> & <i>co</i>\nsecond line");
    w.bar->showMessage(text);
    QCOMPARE(w.bar->text(), text);
    auto *label = w.bar->findChild<QLabel *>(QStringLiteral("messageBarText"));
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(w.bar);
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::AlertMessage);
    QCOMPARE(bar->text(QAccessible::Name), text);
}

QTEST_MAIN(TestMessageBar)
#include "tst_messagebar.moc"
