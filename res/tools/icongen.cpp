// Draws the program's bundled images into a folder: the toolbar strip at 1x
// and 2x and the application icon in its four sizes. The images in
// res/icons were made by running it:  kvicongen res/icons
//
// Toolbar images are pixel art, one 16 x 15 map per button, so they stay
// crisp: the 2x strip doubles each pixel. The application icon is drawn as
// shapes, so every size is drawn afresh.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 15;

// '.' is transparent.
QRgb colourOf(char c)
{
    switch (c) {
    case 'k': return qRgb(0x00, 0x00, 0x00);
    case 'w': return qRgb(0xFF, 0xFF, 0xFF);
    case 'g': return qRgb(0x80, 0x80, 0x80);
    case 'l': return qRgb(0xC0, 0xC0, 0xC0);
    case 'y': return qRgb(0xFF, 0xFF, 0x00);
    case 'o': return qRgb(0x80, 0x80, 0x00);
    case 'b': return qRgb(0x00, 0x00, 0x80);
    case 'c': return qRgb(0x00, 0x80, 0x80);
    case 'r': return qRgb(0x80, 0x40, 0x00);
    case 'R': return qRgb(0xC0, 0x80, 0x40);
    default: return 0;
    }
}

// In toolbar order: blank page, opening folder, floppy disk, scissors, two
// pages, clipboard with a page, printer, yellow question mark.
const char *const kImages[8][kHeight] = {
    {
        "................",
        "...kkkkkkk......",
        "...kwwwwwkk.....",
        "...kwwwwwkwk....",
        "...kwwwwwkkkk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kkkkkkkkkk...",
        "................",
    },
    {
        "................",
        "..........kkk...",
        ".........k...k.k",
        "..............kk",
        ".kkk.........kkk",
        "kyyykkkkkkk.....",
        "kywywywywyk.....",
        "kywywkkkkkkkkkk.",
        "kwywkoooooooook.",
        "kywkoooooooook..",
        "kwkoooooooook...",
        "kkoooooooook....",
        "kkkkkkkkkkk.....",
        "................",
        "................",
    },
    {
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kckwwwwwwwwkck.",
        ".kckwwwwwwwwkkk.",
        ".kckwwwwwwwwkck.",
        ".kckwwwwwwwwkck.",
        ".kcckkkkkkkkcck.",
        ".kcccccccccccck.",
        ".kcckkkkkkkkkcck",
        ".kcckkkkkkllkcck",
        ".kcckkkkkkllkcck",
        ".kcckkkkkkllkcck",
        "..kkkkkkkkkkkkkk",
        "................",
        "................",
    },
    {
        "................",
        "....k.....k.....",
        "....k.....k.....",
        "....kk...kk.....",
        ".....k...k......",
        ".....kk.kk......",
        "......kkk.......",
        ".......k........",
        "......b.b.......",
        "..bbbbb.bbbbb...",
        ".b...b...b...b..",
        ".b...b...b...b..",
        ".b...b...b...b..",
        "..bbb.....bbb...",
        "................",
    },
    {
        "................",
        "kkkkkk..........",
        "kwwwwkk.........",
        "kwkkwkwk........",
        "kwwwwkkkkkkk....",
        "kwkkkwwkwwwkk...",
        "kwwwwwwkwkkwkk..",
        "kwkkkkwkwwwkkkk.",
        "kwwwwwwkwkkwwwk.",
        "kkkkkkkkwwwwwwk.",
        ".......kwkkkkwk.",
        ".......kwwwwwwk.",
        ".......kwkkkkwk.",
        ".......kwwwwwwk.",
        ".......kkkkkkkk.",
    },
    {
        "......kk........",
        "..rrrk..krrr....",
        ".rRRkyyyykRRr...",
        ".rRkkkkkkkkRr...",
        ".rRRRRRRRRRRr...",
        ".rRRRRkkkkkkk...",
        ".rRRRRkwwwwwkk..",
        ".rRRRRkwkkkwkwk.",
        ".rRRRRkwwwwwkkkk",
        ".rRRRRkwkkkkkwwk",
        ".rRRRRkwwwwwwwwk",
        ".rRRRRkwkkkkkkwk",
        "..rrrrkwwwwwwwwk",
        "......kkkkkkkkkk",
        "................",
    },
    {
        "................",
        "....kkkkkkkk....",
        "....kwwwwwwk....",
        "....kwkkkkwk....",
        "....kwwwwwwk....",
        "..kkkkkkkkkkkk..",
        ".kllllllllllllk.",
        ".klllllllllyylk.",
        ".kggggggggggggk.",
        ".kllllllllllllk.",
        ".kkkkkkkkkkkkkk.",
        "..kwwwwwwwwwwk..",
        "..kwkkkkkkkkwk..",
        "..kkkkkkkkkkkk..",
        "................",
    },
    {
        "................",
        ".....kkkkkk.....",
        "....kyyyyyyk....",
        "...kyyykkyyyk...",
        "...kyyk..kyyk...",
        "....kk..kyyyk...",
        ".......kyyyk....",
        "......kyyyk.....",
        "......kyyk......",
        "......kyyk......",
        ".......kk.......",
        "......kyyk......",
        "......kyyk......",
        ".......kk.......",
        "................",
    },
};

QImage toolbarStrip(int scale)
{
    QImage strip(8 * kWidth * scale, kHeight * scale, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    for (int n = 0; n < 8; ++n) {
        for (int y = 0; y < kHeight; ++y) {
            const char *row = kImages[n][y];
            for (int x = 0; x < kWidth && row[x]; ++x) {
                const char c = row[x];
                if (c == '.')
                    continue;
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx)
                        strip.setPixel((n * kWidth + x) * scale + dx, y * scale + dy, colourOf(c));
                }
            }
        }
    }
    return strip;
}

// A page of text under a magnifying glass, on a 48-unit square.
QImage appIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);

    QPainterPath page;
    page.moveTo(6, 3);
    page.lineTo(28, 3);
    page.lineTo(36, 11);
    page.lineTo(36, 45);
    page.lineTo(6, 45);
    page.closeSubpath();
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), size < 32 ? 2.5 : 1.5));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(28, 3), QPointF(28, 11));
    p.drawLine(QPointF(28, 11), QPointF(36, 11));

    // Lines of text; the smallest size keeps only a few, thicker ones.
    const bool small = size < 32;
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), small ? 3.0 : 2.0, Qt::SolidLine, Qt::FlatCap));
    const int step = small ? 7 : 5;
    for (int y = 16; y <= 40; y += step)
        p.drawLine(QPointF(11, y), QPointF(y < 14 ? 24 : 31, y));

    // The glass: a tinted lens in a dark ring, a brown handle to the lower right.
    const QPointF centre(30, 26);
    const qreal radius = 11;
    p.setPen(QPen(QColor(0x80, 0x40, 0x00), 6.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(8.5, 8.5), QPointF(44, 44));
    p.setPen(QPen(QColor(0x20, 0x20, 0x40), small ? 4.0 : 3.0));
    p.setBrush(QColor(0x90, 0xC8, 0xF0, 0x90));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0xC0), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - 7, centre.y() - 7, 14, 14), 100 * 16, 70 * 16);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kvicongen <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = toolbarStrip(1).save(folder + "/toolbar.png")
        && toolbarStrip(2).save(folder + "/toolbar@2x.png");
    for (int size : {16, 32, 48, 256})
        ok = ok && appIcon(size).save(folder + QString("/karvath-%1.png").arg(size));
    return ok ? 0 : 1;
}
