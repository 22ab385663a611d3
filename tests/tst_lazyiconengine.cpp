/*
 * Checks an icon engine that draws each size from its own file, named by filling the size into a
 * pattern, and reads a file only when that size is first drawn. Each test gets a fresh temporary
 * folder from init(), writes one plain-coloured PNG per size with writeFiles(), and builds the
 * icon through icon(), which can hand back the engine so the test can count the files it read.
 * Pictures are compared only after shown() brings them to the format that drawing() makes.
 */
#include "framework/gui/lazyiconengine.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// The sizes that have a file, from smallest to largest; their hues (the size modulo 360) are 16,
// 24, 32 and 256, all different.
const QList<int> kSizes{16, 24, 32, 256};

// Each size's own drawing: a colour no other size has, so a picture tells
// which file it came from.
QColor colourOf(int size)
{
    return QColor::fromHsv(size % 360, 255, 255).toRgb();
}

QImage drawing(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colourOf(size));
    return image;
}

QImage shown(const QPixmap &pixmap)
{
    // Pixmaps may come back in another format, so converting to the format drawing() uses lets the
    // comparison of images look at the pixels.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestLazyIconEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readsNothingUntilASizeIsDrawn();
    void drawsEachSizeFromItsOwnFile_data();
    void drawsEachSizeFromItsOwnFile();
    void drawsTheLargerFileOnADenseScreen();
    void offersOnlyTheSmallerSizes();
    void paintsAndMakesTheDisabledLook();

private:
    QIcon icon(LazyIconEngine **engine = nullptr, int offeredUpTo = 64);
    bool writeFiles();

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLazyIconEngine::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

bool TestLazyIconEngine::writeFiles()
{
    for (int size : kSizes) {
        if (!drawing(size).save(m_dir->filePath(QStringLiteral("%1.png").arg(size))))
            return false;
    }
    return true;
}

QIcon TestLazyIconEngine::icon(LazyIconEngine **engine, int offeredUpTo)
{
    // The engine fills each size into "%1.png". QIcon owns the engine, so the pointer handed back
    // is valid only as long as the icon lives.
    auto *made = new LazyIconEngine(m_dir->filePath(QStringLiteral("%1.png")), kSizes, offeredUpTo);
    if (engine)
        *engine = made;
    return QIcon(made);
}

void TestLazyIconEngine::readsNothingUntilASizeIsDrawn()
{
    // The files appear only after the icon was made: an icon that read them
    // at once would have nothing to show.
    LazyIconEngine *engine = nullptr;
    const QIcon lazy = icon(&engine);
    QVERIFY(!lazy.isNull());
    QCOMPARE(lazy.actualSize(QSize(32, 32)), QSize(32, 32));
    QVERIFY(writeFiles());
    QCOMPARE(engine->filesRead(), 0);

    QCOMPARE(shown(lazy.pixmap(QSize(24, 24), 1.0)), drawing(24));
    QCOMPARE(engine->filesRead(), 1);
    // Asking for 24 a second time reads no further file: the first drawing is reused.
    QCOMPARE(shown(lazy.pixmap(QSize(24, 24), 1.0)), drawing(24));
    QCOMPARE(engine->filesRead(), 1);
}

void TestLazyIconEngine::drawsEachSizeFromItsOwnFile_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("file");   // whose drawing is shown
    QTest::addColumn<int>("shown");  // at this size

    QTest::newRow("smallest") << 16 << 16 << 16;
    QTest::newRow("largest") << 256 << 256 << 256;
    // 20 lies between 16 and 24, so 24.png is drawn and scaled down to 20; at 8, the smallest
    // file, 16.png, is scaled down in the same way.
    QTest::newRow("between: the next larger, scaled down") << 20 << 24 << 20;
    QTest::newRow("below the smallest") << 8 << 16 << 8;
    QTest::newRow("beyond the largest: never scaled up") << 512 << 256 << 256;
}

void TestLazyIconEngine::drawsEachSizeFromItsOwnFile()
{
    QFETCH(int, asked);
    QFETCH(int, file);
    QFETCH(int, shown);
    QVERIFY(writeFiles());
    const QIcon lazy = icon();
    const QPixmap pixmap = lazy.pixmap(QSize(asked, asked), 1.0);
    QCOMPARE(pixmap.size(), QSize(shown, shown));
    QCOMPARE(lazy.actualSize(QSize(asked, asked)), QSize(shown, shown));
    // Plain colours: a scaled drawing keeps its colour.
    QCOMPARE(pixmap.toImage().pixel(shown / 2, shown / 2), colourOf(file).rgb());
}

void TestLazyIconEngine::drawsTheLargerFileOnADenseScreen()
{
    QVERIFY(writeFiles());
    // 16 at a ratio of 2 needs 32 device pixels, so 32.png is drawn as it is, and the result
    // carries that ratio.
    const QPixmap twice = icon().pixmap(QSize(16, 16), 2.0);
    QCOMPARE(twice.devicePixelRatio(), 2.0);
    QImage expected = drawing(32);
    expected.setDevicePixelRatio(2.0);
    QCOMPARE(shown(twice), expected);
}

void TestLazyIconEngine::offersOnlyTheSmallerSizes()
{
    QVERIFY(writeFiles());
    LazyIconEngine *engine = nullptr;
    const QIcon lazy = icon(&engine, 24);
    // With 24 as the limit, 32 and 256 are left out of availableSizes, and listing the sizes reads
    // no file.
    QCOMPARE(lazy.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(24, 24)}));
    QCOMPARE(engine->filesRead(), 0);
    // What is not offered is still drawn when asked for.
    QCOMPARE(shown(lazy.pixmap(QSize(256, 256), 1.0)), drawing(256));
    // With no real limit, all four sizes are offered.
    QCOMPARE(icon(nullptr, std::numeric_limits<int>::max()).availableSizes().size(), kSizes.size());
}

void TestLazyIconEngine::paintsAndMakesTheDisabledLook()
{
    QVERIFY(writeFiles());
    const QIcon lazy = icon();
    QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        lazy.paint(&painter, QRect(0, 0, 32, 32));
    }
    // Painting into a 32 by 32 rectangle covers the transparent canvas exactly with the 32
    // drawing.
    QCOMPARE(canvas, drawing(32));

    const QImage disabled = shown(lazy.pixmap(QSize(32, 32), 1.0, QIcon::Disabled));
    QCOMPARE(disabled.size(), QSize(32, 32));
    QVERIFY(disabled != drawing(32));
}

QTEST_MAIN(TestLazyIconEngine)
#include "tst_lazyiconengine.moc"
