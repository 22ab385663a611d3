/*
 * Checks the dark palette and how the program applies it. Every text colour in every colour group
 * must stand at least 4.5:1 against its background, and an environment variable chooses the
 * palette. Under both the light and the dark palette, the disabled name field must read as text
 * and disabled toolbar buttons must look faded. Contrast is worked out from relative luminance,
 * and on screen from grabbed widgets through textContrast(). Each test that changes the
 * application's palette puts the old one back with a scope guard, which also runs when a failed
 * check returns early.
 */
#include "app/palette.h"
#include "form/karvatheditview.h"
#include "frame/karvathframe.h"
#include "res/resource.h"
#include "testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

double channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    // The three weights add up to 1, so white has a luminance of 1 and black of 0.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter over the darker, each with 0.05 added: 1 for two equal colours, up to 21 for
    // white on black, which is (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A toolbar image reads as enabled when its strongest stroke reaches the
// contrast of text; as disabled when even that stays below 3:1, the least a
// control needs to be made out as one.
constexpr double kSeenImageContrast = 4.5;
constexpr double kFadedImageContrast = 3.0;

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void darkPaletteKeepsTextReadable_data();
    void darkPaletteKeepsTextReadable();
    void environmentChoosesThePalette_data();
    void environmentChoosesThePalette();
    void nameIsDrawnAtTextContrast();
    void disabledToolBarButtonsLookDisabled_data();
    void disabledToolBarButtonsLookDisabled();
};

void TestPalette::darkPaletteKeepsTextReadable_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("foreground");
    QTest::addColumn<int>("background");
    const struct {
        const char *name;
        QPalette::ColorGroup group;
    } groups[] = {{"active", QPalette::Active}, {"inactive", QPalette::Inactive}, {"disabled", QPalette::Disabled}};
    const struct {
        const char *name;
        QPalette::ColorRole foreground, background;
    } pairs[] = {
        {"label", QPalette::WindowText, QPalette::Window},
        {"field", QPalette::Text, QPalette::Base},
        {"fieldOnWindow", QPalette::Text, QPalette::Window},
        {"button", QPalette::ButtonText, QPalette::Button},
        {"selection", QPalette::HighlightedText, QPalette::Highlight},
        {"tooltip", QPalette::ToolTipText, QPalette::ToolTipBase},
        {"placeholder", QPalette::PlaceholderText, QPalette::Base},
    };
    // Three groups times seven pairs make 21 rows, each named group first, for example "disabled
    // placeholder".
    for (const auto &g : groups) {
        for (const auto &p : pairs)
            QTest::addRow("%s %s", g.name, p.name) << int(g.group) << int(p.foreground) << int(p.background);
    }
}

void TestPalette::darkPaletteKeepsTextReadable()
{
    QFETCH(int, group);
    QFETCH(int, foreground);
    QFETCH(int, background);
    const QPalette dark = palette::darkPalette();
    const QColor fg = dark.color(QPalette::ColorGroup(group), QPalette::ColorRole(foreground));
    const QColor bg = dark.color(QPalette::ColorGroup(group), QPalette::ColorRole(background));
    // On failure, the message names both colours and the ratio they reached.
    QVERIFY2(contrast(fg, bg) >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(fg.name(), bg.name()).arg(contrast(fg, bg))));
    // Dark means dark: the backgrounds, not the text, are the dark side.
    QVERIFY(luminance(bg) < luminance(fg));
}

void TestPalette::environmentChoosesThePalette_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("dark");
    // As the rows show, the value counts as dark whatever its letter case and surrounding white
    // space, but only as a whole word: "darker" does not count.
    QTest::newRow("dark") << QByteArray("dark") << true;
    QTest::newRow("anyCase") << QByteArray("Dark") << true;
    QTest::newRow("spaces") << QByteArray(" dark\n") << true;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("light") << QByteArray("light") << false;
    QTest::newRow("prefixOnly") << QByteArray("darker") << false;
}

void TestPalette::environmentChoosesThePalette()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    // Puts the palette back and clears the variable after each row, so a dark row cannot leak into
    // the next one.
    const auto restore = qScopeGuard([&] {
        QApplication::setPalette(before);
        qunsetenv(palette::kEnvironmentVariable);
    });
    qputenv(palette::kEnvironmentVariable, value);
    palette::applyFromEnvironment();
    const QColor window = QApplication::palette().color(QPalette::Window);
    QCOMPARE(window == palette::darkPalette().color(QPalette::Window), dark);
    if (!dark)
        QCOMPARE(window, before.color(QPalette::Window));
}

// The highest contrast between the field's background (its most common
// colour) and any pixel of it: that of the text's full-strength strokes.
double textContrast(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    // When two colours tie for most common, the one the hash yields first is kept, since only a
    // larger count replaces it.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(background, most) = std::make_pair(it.key(), it.value());
    // Starting at 1, an empty or one-coloured image measures 1:1; otherwise the result is the
    // ratio of the colour that stands farthest from the background.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(QColor(it.key()), QColor(background)));
    return best;
}

void TestPalette::nameIsDrawnAtTextContrast()
{
    // Fusion draws everything from the palette, as the desktop's style would.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QTemporaryDir tmp;
    const fixture::SavedGame game(tmp.filePath(QStringLiteral("game")));
    QVERIFY(game.written);
    FakeHost host;
    CKarvathEditDoc doc(&host);
    CKarvathEditView view(&doc);
    // After the open and OnUpdate, the name field must hold the fixture's name.
    QVERIFY(doc.OpenDocumentFile(game.vars));
    view.OnUpdate();
    view.show();
    auto *name = qobject_cast<QLineEdit *>(view.GetDlgItem(res::IDC_NAME));
    QVERIFY(name);
    QCOMPARE(name->text(), QStringLiteral("Aldric"));

    // Light (Fusion's own), then dark, switched while the form is shown.
    for (const QPalette &scheme : {QApplication::style()->standardPalette(), palette::darkPalette()}) {
        QApplication::setPalette(scheme);
        // Lets the palette change reach the shown form before it is grabbed.
        QCoreApplication::processEvents();
        const double measured = textContrast(name->grab().toImage());
        // Under either palette, the disabled field's text must reach the same 4.5:1 that enabled
        // text must reach.
        QVERIFY2(measured >= 4.5, qPrintable(QStringLiteral("the name is drawn at %1:1").arg(measured)));
    }
    // Still disabled: not editable, skipped by Tab; a screen reader reads it.
    QVERIFY(!name->isEnabled());
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(name);
    QVERIFY(read);
    QCOMPARE(read->text(QAccessible::Value), QStringLiteral("Aldric"));
}

void TestPalette::disabledToolBarButtonsLookDisabled_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestPalette::disabledToolBarButtonsLookDisabled()
{
    QFETCH(bool, dark);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    // Each row sets either Fusion's light palette or the dark one before the frame is made.
    QApplication::setPalette(dark ? palette::darkPalette() : QApplication::style()->standardPalette());
    FakeHost host;
    CKarvathEditDoc doc(&host);
    CKarvathFrame frame(&doc);
    QVERIFY(frame.LoadFrame());
    // The application's commands, available as the program makes them.
    for (unsigned id : {res::ID_FILE_OPEN, res::ID_APP_ABOUT, res::ID_APP_EXIT})
        frame.route().add(CommandRoute::Application, id, {[] {}, {}});
    doc.OnNewDocument();
    frame.show();
    // Waits until the window is on screen, so each button's grab shows what a user would see.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.OnIdle();
    // Which buttons are disabled is the commands' business; only their look is checked.
    QStringList disabled;
    for (QAction *action : frame.toolBar()->actions()) {
        // Separators have no image to measure.
        if (action->isSeparator())
            continue;
        const QString name = frame.toolBar()->widgetForAction(action)->accessibleName();
        const double measured = textContrast(frame.toolBar()->widgetForAction(action)->grab().toImage());
        const QString verdict = QStringLiteral("%1's image stands out at %2:1").arg(name).arg(measured);
        // Enabled images must reach 4.5:1 and disabled ones must stay at or below 3:1; a button
        // that measures between the two fails either way.
        if (action->isEnabled()) {
            QVERIFY2(measured >= kSeenImageContrast, qPrintable(verdict));
        } else {
            disabled << name;
            QVERIFY2(measured <= kFadedImageContrast, qPrintable(verdict));
        }
    }
    // The names are gathered in toolbar order, so they must match in this order too.
    QCOMPARE(disabled, (QStringList{"New", "Cut", "Copy", "Paste", "Print"}));
}

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
