/*
 * Tests DialogUnits, which scales dialog-unit rectangles and sizes to pixels from a horizontal and
 * a vertical base unit, and ControlTable, which builds a form's child widgets from a
 * DialogTemplate. The rounding cases call toPixels with chosen base units. The other tests let
 * ControlTable::create build a form from this file's template and take base units from the form's
 * font. They then compare each widget's class, name, geometry, text, visibility, focus policy, tab
 * chain and stacking with its template row.
 */
#include "framework/gui/controltable.h"
#include "framework/gui/dialogunits.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <iterator>

namespace {

// A form of this test's own, in the shapes the program's forms take: a
// disabled edit first, edits that take Tab, right-aligned labels out of id
// order, and nothing visible.
enum Control : int { kNameEdit = 10, kFirstEdit, kSecondEdit, kNameLabel, kFirstLabel, kSecondLabel, kNoSuchControl = 99 };
constexpr std::uint32_t kEditStyle = dialog::WS_CHILD | dialog::WS_BORDER | dialog::WS_TABSTOP | dialog::ES_AUTOHSCROLL;
constexpr std::uint32_t kLabelStyle = dialog::WS_CHILD | dialog::WS_GROUP | dialog::SS_RIGHT;
constexpr int kFormWidth = 276;
constexpr int kFormHeight = 192;
constexpr int kPointSize = 8;

// Each row gives id, object name, class, text, then x, y, width and height in dialog units, and
// style flags. The labels are listed Name, Second, First, so a check that follows row order rather
// than id order tells the two apart.
constexpr dialog::ControlTemplate kControls[] = {
    {kNameEdit, "kNameEdit", dialog::ControlClass::Edit, "", 85, 17, 81, 14, kEditStyle | dialog::WS_DISABLED},
    {kFirstEdit, "kFirstEdit", dialog::ControlClass::Edit, "", 85, 34, 81, 14, kEditStyle},
    {kSecondEdit, "kSecondEdit", dialog::ControlClass::Edit, "", 85, 53, 81, 14, kEditStyle},
    {kNameLabel, "kNameLabel", dialog::ControlClass::Static, "Name:", 21, 20, 57, 8, kLabelStyle},
    {kSecondLabel, "kSecondLabel", dialog::ControlClass::Static, "Second", 21, 56, 57, 8, kLabelStyle},
    {kFirstLabel, "kFirstLabel", dialog::ControlClass::Static, "First:", 21, 38, 57, 8, kLabelStyle},
};

constexpr dialog::DialogTemplate kForm = {
    1, dialog::WS_CHILD | dialog::WS_BORDER | dialog::DS_SETFONT, 0, 0, kFormWidth, kFormHeight, kPointSize, "TestForm",
    kControls,
};

} // namespace

// Dialog units to pixels, and a form built by walking its control table.
class TestDialogUnits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundsToNearestPixel_data();
    void roundsToNearestPixel();
    void baseUnitsFollowTheFont_data();
    void baseUnitsFollowTheFont();
    void placesEveryControlOfTheTemplate();
    void controlsStartHiddenAndDisabledAsStyled();
    void tabOrderAndStackingFollowTemplateOrder();
};

void TestDialogUnits::initTestCase()
{
    // Points QStandardPaths at test locations, so nothing here touches the user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

void TestDialogUnits::roundsToNearestPixel_data()
{
    QTest::addColumn<int>("baseX");
    QTest::addColumn<int>("baseY");
    QTest::addColumn<QRect>("units");
    QTest::addColumn<QRect>("pixels");

    // Classic 96-dpi base units: 6 x 13.
    QTest::newRow("form size") << 6 << 13 << QRect(0, 0, 276, 192) << QRect(0, 0, 414, 312);
    // X is scaled by baseX/4 and y by baseY/8, each rounded to nearest with halves away from zero.
    // With 6 x 13, x 1 gives 1.5, so 2, and height 4 gives 6.5, so 7. Width is scaled on its own:
    // 3 gives 4.5, so 5, not the 4 you would get from subtracting the rounded corners 2 and 6.
    QTest::newRow("half pixel rounds up") << 6 << 13 << QRect(1, 1, 3, 4) << QRect(2, 2, 5, 7);
    QTest::newRow("below half rounds down") << 5 << 13 << QRect(1, 3, 1, 2) << QRect(1, 5, 1, 3);
    // -1·6/4 = -1.5 rounds to -2, not -1; a zero size stays zero.
    QTest::newRow("negative rounds away from zero") << 6 << 13 << QRect(-1, -1, 0, 0) << QRect(-2, -2, 0, 0);
    // 85·11/4 = 233.75 rounds to 234, 17·23/8 = 48.875 to 49, 81·11/4 = 222.75 to 223, and 14·23/8
    // = 40.25 to 40.
    QTest::newRow("large base") << 11 << 23 << QRect(85, 17, 81, 14) << QRect(234, 49, 223, 40);
}

void TestDialogUnits::roundsToNearestPixel()
{
    QFETCH(int, baseX);
    QFETCH(int, baseY);
    QFETCH(QRect, units);
    QFETCH(QRect, pixels);

    const DialogUnits du(baseX, baseY);
    QCOMPARE(du.toPixels(units), pixels);
    // The size overload must give the same width and height as the rectangle overload.
    QCOMPARE(du.toPixels(units.size()), pixels.size());
}

void TestDialogUnits::baseUnitsFollowTheFont_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("8 points") << 8;
    QTest::newRow("12 points") << 12;
    QTest::newRow("20 points") << 20;
}

void TestDialogUnits::baseUnitsFollowTheFont()
{
    QFETCH(int, pointSize);
    QFont font = QApplication::font();
    font.setPointSize(pointSize);

    const DialogUnits du = DialogUnits::fromFont(font);
    const qreal width = QFontMetrics(font).horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // baseX is the mean advance of the 52 letters rounded half up; baseY is the font's line
    // height, taken as it is.
    QCOMPARE(du.baseX(), int(std::floor(width / 52 + 0.5)));
    QCOMPARE(du.baseY(), QFontMetrics(font).height());
    // A base of zero would turn every x and width into zero pixels, so the font must always give
    // at least one.
    QVERIFY(du.baseX() > 0);
}

void TestDialogUnits::placesEveryControlOfTheTemplate()
{
    QWidget form;
    ControlTable table;
    table.create(kForm, &form);

    // create puts the template's point size on the form and keeps the application's font family,
    // and its units come from that font, so the expected pixels here are derived the same way.
    QCOMPARE(form.font().pointSize(), kPointSize);
    QCOMPARE(form.font().family(), QApplication::font().family());
    const DialogUnits du = DialogUnits::fromFont(form.font());
    QCOMPARE(table.units().baseX(), du.baseX());
    QCOMPARE(table.extent(), du.toPixels(QSize(kFormWidth, kFormHeight)));
    QCOMPARE(form.size(), table.extent());

    // There is one widget per template row and no more; item() finds each one by id and returns
    // null for an id the template lacks.
    QCOMPARE(table.controls().size(), qsizetype(std::size(kControls)));
    for (const dialog::ControlTemplate &row : kForm.controls) {
        QWidget *control = table.item(row.id);
        QVERIFY2(control, row.name);
        QCOMPARE(control->parentWidget(), &form);
        QCOMPARE(control->objectName(), QString::fromLatin1(row.name));
        QCOMPARE(control->geometry(), du.toPixels(QRect(row.x, row.y, row.cx, row.cy)));
        if (row.kind == dialog::ControlClass::Edit) {
            auto *edit = qobject_cast<QLineEdit *>(control);
            QVERIFY2(edit, row.name);
            QVERIFY(edit->hasFrame());
            QVERIFY(edit->text().isEmpty());
        } else {
            auto *label = qobject_cast<QLabel *>(control);
            QVERIFY2(label, row.name);
            QCOMPARE(label->text(), QString::fromLatin1(row.text));
            // Every label here has SS_RIGHT and is expected right-aligned at the top, with its
            // text shown as plain text.
            QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignTop);
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }
    QVERIFY(!table.item(kNoSuchControl));
}

void TestDialogUnits::controlsStartHiddenAndDisabledAsStyled()
{
    QWidget form;
    ControlTable table;
    table.create(kForm, &form);
    // Showing the form and waiting for it to be exposed means a control that is still hidden was
    // made hidden, not merely not yet shown, since no style here carries WS_VISIBLE.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    for (QWidget *control : table.controls())
        QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
    // Only the name edit carries WS_DISABLED; edits with WS_TABSTOP take StrongFocus and labels
    // take none.
    QVERIFY(!table.item(kNameEdit)->isEnabled());
    QVERIFY(table.item(kFirstEdit)->isEnabled());
    QCOMPARE(table.item(kFirstEdit)->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(table.item(kFirstLabel)->focusPolicy(), Qt::NoFocus);
}

void TestDialogUnits::tabOrderAndStackingFollowTemplateOrder()
{
    QWidget form;
    ControlTable table;
    table.create(kForm, &form);

    // Tab order: the edits in template order, the disabled name included in
    // the chain (Tab skips it because it is disabled).
    QList<QWidget *> chain;
    QWidget *w = table.item(kNameEdit);
    // Walks the focus chain once round from the name edit, keeping the widgets that accept Tab.
    // The cap of 20 ends the loop if the chain never returns to its start.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            chain.append(w);
        w = w->nextInFocusChain();
    } while (w != table.item(kNameEdit) && chain.size() < 20);
    QList<QWidget *> edits;
    for (const dialog::ControlTemplate &row : kForm.controls)
        if (row.kind == dialog::ControlClass::Edit)
            edits.append(table.item(row.id));
    QCOMPARE(chain, edits);

    // Stacking: children are painted in list order, so the first control of
    // the template comes last.
    QList<QWidget *> stacking;
    // Prepending reverses children(), so the check expects controls() to list the widgets in the
    // opposite order to children().
    for (QObject *child : form.children())
        if (auto *widget = qobject_cast<QWidget *>(child))
            stacking.prepend(widget);
    QCOMPARE(stacking, table.controls());
}

QTEST_MAIN(TestDialogUnits)
#include "tst_dialogunits.moc"
