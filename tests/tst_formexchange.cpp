/*
 * Qt Test cases for UpdateData's form exchange, on a two-edit form that ControlTable builds from a
 * dialog template in this file. In one case the Take direction fails after the first field's value
 * was taken, by std::bad_alloc, by another exception, or by a field id the form lacks. It then
 * checks that FakeHost got exactly one OK box with the expected text, that focus stayed on the
 * second edit, and that the first edit has no selection. The other case checks that Show writes
 * values without a range check and keeps the selection of a field whose text is unchanged.
 */
#include "framework/gui/controltable.h"
#include "framework/gui/formexchange.h"
#include "framework/strings.h"
#include "testsupport/host.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <new>
#include <stdexcept>

namespace {

// Two visible edits of this test's own.
enum Control : int { kFirst = 10, kSecond, kNoSuchControl = 99 };
constexpr std::uint32_t kEditStyle =
    dialog::WS_CHILD | dialog::WS_VISIBLE | dialog::WS_BORDER | dialog::WS_TABSTOP | dialog::ES_AUTOHSCROLL;
// The ids here are the only controls the form has, so kNoSuchControl (99) matches none of them.
constexpr dialog::ControlTemplate kControls[] = {
    {kFirst, "kFirst", dialog::ControlClass::Edit, "", 10, 10, 80, 14, kEditStyle},
    {kSecond, "kSecond", dialog::ControlClass::Edit, "", 10, 30, 80, 14, kEditStyle},
};
constexpr dialog::DialogTemplate kForm = {
    1, dialog::WS_CHILD | dialog::DS_SETFONT, 0, 0, 100, 50, 8, "TestForm", kControls,
};

// What goes wrong inside the exchange after the first field was taken.
enum Failure { OutOfMemory, AnyOtherError, FieldMissingFromTheForm };

} // namespace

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

// missingString names a string id that setMissingStringForTest makes unavailable, and 0 leaves all
// strings in place. With IDS_OUT_OF_MEMORY's text gone, out of memory must fall back to the
// generic internal-error text.
void TestFormExchange::reportsOtherFailures_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<unsigned>("missingString");
    QTest::addColumn<QString>("message");

    const unsigned none = 0;
    QTest::newRow("out of memory") << int(OutOfMemory) << none << QStringLiteral("Out of memory.");
    QTest::newRow("out of memory without its text") << int(OutOfMemory) << unsigned(framework::IDS_OUT_OF_MEMORY)
                                                    << QStringLiteral("Internal application error.");
    QTest::newRow("any other error") << int(AnyOtherError) << none << QStringLiteral("Internal application error.");
    QTest::newRow("field missing from the form") << int(FieldMissingFromTheForm) << none
                                                 << QStringLiteral("Internal application error.");
}

void TestFormExchange::reportsOtherFailures()
{
    QFETCH(int, failure);
    QFETCH(unsigned, missingString);
    QFETCH(QString, message);

    QWidget form;
    ControlTable table;
    table.create(kForm, &form);
    form.show();
    // The form must be exposed before focus is set, or focusWidget would not report the second
    // edit.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *second = table.item<QLineEdit>(kSecond);
    second->setFocus();
    auto *first = table.item<QLineEdit>(kFirst);
    first->setText(QStringLiteral("7"));

    framework::setMissingStringForTest(missingString);
    // The guard resets the missing string to 0 even when a failed check returns early, so later
    // cases see every string.
    const auto restore = qScopeGuard([] { framework::setMissingStringForTest(0); });
    FakeHost host;
    quint32 value = 0;
    // dx.text(kFirst, value) converts the edit's 7 into value before the failure is raised. That
    // is why value must be 7 afterwards even though the exchange as a whole fails.
    const bool ok = UpdateData(table, FormExchange::Take, &host, [&](FormExchange &dx) {
        dx.text(kFirst, value);
        switch (Failure(failure)) {
        case OutOfMemory:
            throw std::bad_alloc();
        case AnyOtherError:
            throw std::runtime_error("unexpected");
        case FieldMissingFromTheForm:
            // Asking for a field id the form lacks must count as an internal error and not as a
            // bad entry in a field.
            dx.text(kNoSuchControl, value);
        }
    });

    QVERIFY(!ok);
    QCOMPARE(host.texts(), QStringList{message});
    QCOMPARE(host.boxes.first().buttons, AppHost::Ok);
    QCOMPARE(value, 7u);
    // A failure that is not a field's own text must not move focus to a field or select its text.
    QCOMPARE(form.focusWidget(), second);
    QVERIFY(!first->hasSelectedText());
}

void TestFormExchange::showDirectionKeepsCaretOfUnchangedField()
{
    QWidget form;
    ControlTable table;
    table.create(kForm, &form);
    auto *unchanged = table.item<QLineEdit>(kFirst);
    auto *changed = table.item<QLineEdit>(kSecond);
    unchanged->setText(QStringLiteral("42"));
    // The first edit's text 42 has its first character selected. Show writes 42 again, and the
    // selection of 4 must survive because the text did not change.
    unchanged->setSelection(0, 1);
    changed->setText(QStringLiteral("1"));
    changed->setCursorPosition(0);

    FakeHost host;
    quint32 unchangedValue = 42;
    // 4294967295 is far outside 0..99, yet Show writes it as is, with no message box.
    quint32 changedValue = 4294967295u;
    QVERIFY(UpdateData(table, FormExchange::Show, &host, [&](FormExchange &dx) {
        dx.text(kFirst, unchangedValue);
        dx.minMaxUInt(unchangedValue, 0, 99);
        dx.text(kSecond, changedValue);
        dx.minMaxUInt(changedValue, 0, 99);
    }));

    QCOMPARE(unchanged->selectedText(), QStringLiteral("4"));
    // Shown without a range check.
    QCOMPARE(changed->text(), QStringLiteral("4294967295"));
    QVERIFY(host.boxes.isEmpty());
}

QTEST_MAIN(TestFormExchange)
#include "tst_formexchange.moc"
