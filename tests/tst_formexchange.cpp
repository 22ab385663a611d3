#include "framework/gui/controltable.h"
#include "framework/gui/formexchange.h"
#include "framework/strings.h"
#include "res/formtemplate.h"
#include "res/resource.h"

#include "testsupport.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <new>
#include <stdexcept>

// The exchange's failures other than a field's text: each is reported in one
// message box with its own text, or the generic one, and moves no focus.
class TestFormExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportsOtherFailures_data();
    void reportsOtherFailures();
    void showDirectionKeepsCaretOfUnchangedField();
};

void TestFormExchange::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestFormExchange::reportsOtherFailures_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<unsigned>("missingString");
    QTest::addColumn<QString>("message");

    QTest::newRow("out of memory") << 0 << 0u << QStringLiteral("Out of memory.");
    QTest::newRow("out of memory without its text") << 0 << unsigned(framework::IDS_OUT_OF_MEMORY)
                                                    << QStringLiteral("Internal application error.");
    QTest::newRow("any other error") << 1 << 0u << QStringLiteral("Internal application error.");
    QTest::newRow("field missing from the form") << 2 << 0u << QStringLiteral("Internal application error.");
}

void TestFormExchange::reportsOtherFailures()
{
    QFETCH(int, failure);
    QFETCH(unsigned, missingString);
    QFETCH(QString, message);

    QWidget form;
    ControlTable table;
    table.create(res::kCharacterForm, &form);
    for (QWidget *control : table.controls())
        control->show();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *luck = table.item<QLineEdit>(res::IDC_LUCK);
    luck->setFocus();
    auto *strength = table.item<QLineEdit>(res::IDC_STRENGTH);
    strength->setText(QStringLiteral("7"));

    framework::setMissingStringForTest(missingString);
    const auto restore = qScopeGuard([] { framework::setMissingStringForTest(0); });
    FakeHost host;
    quint32 value = 0;
    const bool ok = UpdateData(table, FormExchange::Take, &host, [&](FormExchange &dx) {
        dx.text(res::IDC_STRENGTH, value);
        switch (failure) {
        case 0:
            throw std::bad_alloc();
        case 1:
            throw std::runtime_error("unexpected");
        default:
            dx.text(4242, value);
        }
    });

    QVERIFY(!ok);
    QCOMPARE(host.texts(), QStringList{message});
    QCOMPARE(host.boxes.first().buttons, AppHost::Ok);
    QCOMPARE(value, 7u);
    QCOMPARE(form.focusWidget(), luck);
    QVERIFY(!strength->hasSelectedText());
}

void TestFormExchange::showDirectionKeepsCaretOfUnchangedField()
{
    QWidget form;
    ControlTable table;
    table.create(res::kCharacterForm, &form);
    auto *strength = table.item<QLineEdit>(res::IDC_STRENGTH);
    auto *luck = table.item<QLineEdit>(res::IDC_LUCK);
    strength->setText(QStringLiteral("42"));
    strength->setSelection(0, 1);
    luck->setText(QStringLiteral("1"));
    luck->setCursorPosition(0);

    FakeHost host;
    quint32 strengthValue = 42;
    quint32 luckValue = 4294967295u;
    QVERIFY(UpdateData(table, FormExchange::Show, &host, [&](FormExchange &dx) {
        dx.text(res::IDC_STRENGTH, strengthValue);
        dx.minMaxUInt(strengthValue, 0, 99);
        dx.text(res::IDC_LUCK, luckValue);
        dx.minMaxUInt(luckValue, 0, 99);
    }));

    QCOMPARE(strength->selectedText(), QStringLiteral("4"));
    QCOMPARE(luck->text(), QStringLiteral("4294967295"));
    QVERIFY(host.boxes.isEmpty());
}

QTEST_MAIN(TestFormExchange)
#include "tst_formexchange.moc"
