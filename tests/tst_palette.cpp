#include "app/palette.h"

#include <QApplication>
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
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void darkPaletteKeepsTextReadable_data();
    void darkPaletteKeepsTextReadable();
    void environmentChoosesThePalette_data();
    void environmentChoosesThePalette();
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
    QVERIFY2(contrast(fg, bg) >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(fg.name(), bg.name()).arg(contrast(fg, bg))));
    // Dark means dark: the backgrounds, not the text, are the dark side.
    QVERIFY(luminance(bg) < luminance(fg));
}

void TestPalette::environmentChoosesThePalette_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("dark");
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

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
