// Draws the program's bundled images into res/icons (run by hand when a
// drawing changes, `kvicongen res/icons`; the images are kept in the
// repository):
//
//   karvath-edit/16x16/actions/<name>.png, karvath-edit/32x32/actions/<name>.png
//       the toolbar's images, the program's own small icon theme (its
//       index.theme is written by hand beside them);
//   hicolor/<size>x<size>/apps/<id>.png, hicolor/scalable/apps/<id>.svg
//       the application icon: a page of text under a magnifying glass.
//
// Toolbar images are pixel art, one 16 x 16 map per icon, so they stay
// crisp: the 32-pixel images double each pixel. The application icon is
// drawn afresh for its size: 16 pixels as pixel art, 24 and 32 on the pixel
// grid with their own proportions, the larger sizes and the SVG from one
// drawing on a 48-unit square.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

// The application id, as CMake gives it.
constexpr const char *kAppId = KV_APP_ID;

// ---------------------------------------------------------------- toolbar

constexpr int kArt = 16;

// '.' is transparent. Outlines are a dark grey and the shapes are filled
// with light colours, so every image reads on a light and on a dark bar.
QRgb colourOf(char c)
{
    switch (c) {
    case 'k': return qRgb(0x20, 0x20, 0x20);
    case 'w': return qRgb(0xFF, 0xFF, 0xFF);
    case 'g': return qRgb(0x88, 0x88, 0x88);
    case 'l': return qRgb(0xC8, 0xC8, 0xC8);
    case 'y': return qRgb(0xFF, 0xD8, 0x20);
    case 'o': return qRgb(0xC8, 0x98, 0x20);
    case 'b': return qRgb(0x30, 0x68, 0xD0);
    case 'c': return qRgb(0x40, 0x90, 0xD0);
    case 'r': return qRgb(0x80, 0x40, 0x00);
    case 'R': return qRgb(0xC0, 0x80, 0x40);
    default: return 0;
    }
}

struct ToolbarImage {
    const char *name;
    const char *rows[kArt];
};

// The freedesktop names of the toolbar's commands, in toolbar order: blank
// page, opening folder, floppy disk, scissors, two pages, clipboard with a
// page, printer, yellow question mark.
const ToolbarImage kToolbarImages[] = {
    {"document-new", {
        "................",
        "...kkkkkkk......",
        "...kwwwwwkk.....",
        "...kwwwwwklk....",
        "...kwwwwwkkkk...",
        "...kwwwwwwwwk...",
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
    }},
    {"document-open", {
        "................",
        "..........bbb...",
        ".........b...b.b",
        "..............bb",
        ".kkk.........bbb",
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
        "................",
    }},
    {"document-save", {
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kckwwwwwwwwkck.",
        ".kckwwwwwwwwkkk.",
        ".kckwwwwwwwwkck.",
        ".kckwwwwwwwwkck.",
        ".kcckkkkkkkkcck.",
        ".kcccccccccccck.",
        ".kcckkkkkkkkkcck",
        ".kcckllllllgkcck",
        ".kccklllllgkkcck",
        ".kcckllllllgkcck",
        "..kkkkkkkkkkkkkk",
        "................",
        "................",
        "................",
    }},
    {"edit-cut", {
        "................",
        "....kk....kk....",
        "....klk..klk....",
        ".....klkklk.....",
        ".....kllllk.....",
        "......klk.......",
        "......kllk......",
        ".....kllkk......",
        "....kbkkbbk.....",
        "..kkbbk.kbbkk...",
        ".kbbkkb.bkkbbk..",
        ".kb...b.b...bk..",
        ".kb...b.b...bk..",
        "..kbbbk.kbbbk...",
        "...kkk...kkk....",
        "................",
    }},
    {"edit-copy", {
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
        "................",
    }},
    {"edit-paste", {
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
        "................",
    }},
    {"document-print", {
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
        "..kwwwwwwwwwwk..",
        "..kkkkkkkkkkkk..",
        "................",
    }},
    {"help-about", {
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
        "................",
    }},
};

QImage toolbarImage(const ToolbarImage &art, int scale)
{
    QImage image(kArt * scale, kArt * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < kArt; ++y) {
        const char *row = art.rows[y];
        for (int x = 0; x < kArt && row[x]; ++x) {
            const QRgb colour = colourOf(row[x]);
            if (qAlpha(colour) == 0)
                continue;
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx)
                    image.setPixel(x * scale + dx, y * scale + dy, colour);
            }
        }
    }
    return image;
}

// ------------------------------------------------------- application icon

const QColor kOutline(0x30, 0x30, 0x30);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kFold(0xD8, 0xD8, 0xD8);
const QColor kText(0x70, 0x70, 0x70);
const QColor kRing(0x20, 0x20, 0x40);
const QColor kLens(0x90, 0xC8, 0xF0, 0x90);
const QColor kHandle(0x80, 0x40, 0x00);
const QColor kGleam(0xFF, 0xFF, 0xFF, 0xC0);

// The drawing on its 48-unit square, shared by the large PNGs and the SVG.
namespace big {
constexpr double kPage[][2] = {{6, 3}, {28, 3}, {36, 11}, {36, 45}, {6, 45}};
constexpr double kFoldPoints[][2] = {{28, 3}, {28, 11}, {36, 11}};
constexpr double kOutlineWidth = 1.5;
constexpr double kTextWidth = 2;
// Lines of text: y, first x, last x (the last line ends a paragraph).
constexpr double kLines[][3] = {{16, 11, 31}, {21, 11, 31}, {26, 11, 31}, {31, 11, 31}, {36, 11, 31}, {41, 11, 22}};
constexpr double kCx = 30, kCy = 26, kRadius = 11, kRingWidth = 3;
constexpr double kHandleFrom[2] = {38.5, 34.5};
constexpr double kHandleTo[2] = {44, 44};
constexpr double kHandleWidth = 6;
constexpr double kGleamRadius = 7, kGleamStart = 100, kGleamSpan = 70, kGleamWidth = 2;
} // namespace big

QPolygonF polygon(const double (*points)[2], int count)
{
    QPolygonF result;
    for (int i = 0; i < count; ++i)
        result << QPointF(points[i][0], points[i][1]);
    return result;
}

void drawGlass(QPainter &p, QPointF centre, double radius, double ring, QPointF handleFrom, QPointF handleTo,
               double handleWidth, double gleamRadius, double gleamWidth)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kHandle, handleWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(handleFrom, handleTo);
    p.setPen(QPen(kRing, ring));
    p.setBrush(kLens);
    p.drawEllipse(centre, radius, radius);
    if (gleamRadius > 0) {
        p.setPen(QPen(kGleam, gleamWidth, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF box(centre.x() - gleamRadius, centre.y() - gleamRadius, 2 * gleamRadius, 2 * gleamRadius);
        p.drawArc(box, int(big::kGleamStart * 16), int(big::kGleamSpan * 16));
    }
}

QImage largeAppIcon(int size)
{
    using namespace big;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);

    p.setPen(QPen(kOutline, kOutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(kPaper);
    p.drawPolygon(polygon(kPage, 5));
    p.setBrush(kFold);
    p.drawPolygon(polygon(kFoldPoints, 3));
    p.setPen(QPen(kText, kTextWidth, Qt::SolidLine, Qt::FlatCap));
    for (const auto &line : kLines)
        p.drawLine(QPointF(line[1], line[0]), QPointF(line[2], line[0]));
    drawGlass(p, QPointF(kCx, kCy), kRadius, kRingWidth, QPointF(kHandleFrom[0], kHandleFrom[1]),
              QPointF(kHandleTo[0], kHandleTo[1]), kHandleWidth, kGleamRadius, kGleamWidth);
    return image;
}

QString svgColour(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

QString svgOpacity(const QColor &c, const char *attribute)
{
    if (c.alpha() == 255)
        return QString();
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(attribute)).arg(c.alphaF(), 0, 'g', 3);
}

QString svgPoints(const double (*points)[2], int count)
{
    QString d;
    for (int i = 0; i < count; ++i)
        d += QStringLiteral("%1%2 %3").arg(i == 0 ? QStringLiteral("M") : QStringLiteral(" L")).arg(points[i][0]).arg(points[i][1]);
    return d;
}

QString appIconSvg()
{
    using namespace big;
    const auto n = [](double v) { return QString::number(v, 'g', 6); };
    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\n"
                          "  <title>Karvath Editor</title>\n");
    svg += QStringLiteral("  <path d=\"%1 Z\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\"/>\n")
               .arg(svgPoints(kPage, 5), svgColour(kPaper), svgColour(kOutline), n(kOutlineWidth));
    svg += QStringLiteral("  <path d=\"%1 Z\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\"/>\n")
               .arg(svgPoints(kFoldPoints, 3), svgColour(kFold), svgColour(kOutline), n(kOutlineWidth));
    svg += QStringLiteral("  <g stroke=\"%1\" stroke-width=\"%2\">\n").arg(svgColour(kText), n(kTextWidth));
    for (const auto &line : kLines) {
        svg += QStringLiteral("    <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>\n")
                   .arg(n(line[1]), n(line[0]), n(line[2]));
    }
    svg += QStringLiteral("  </g>\n");
    svg += QStringLiteral("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\" "
                          "stroke-linecap=\"round\"/>\n")
               .arg(n(kHandleFrom[0]), n(kHandleFrom[1]), n(kHandleTo[0]), n(kHandleTo[1]), svgColour(kHandle),
                    n(kHandleWidth));
    svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"%5 stroke=\"%6\" stroke-width=\"%7\"/>\n")
               .arg(n(kCx), n(kCy), n(kRadius), svgColour(kLens), svgOpacity(kLens, "fill-opacity"),
                    svgColour(kRing), n(kRingWidth));
    // The gleam runs anticlockwise on the screen from kGleamStart degrees.
    const double pi = std::acos(-1.0);
    const double a0 = kGleamStart * pi / 180;
    const double a1 = (kGleamStart + kGleamSpan) * pi / 180;
    svg += QStringLiteral("  <path d=\"M%1 %2 A%3 %3 0 0 0 %4 %5\" fill=\"none\" stroke=\"%6\"%7 stroke-width=\"%8\" "
                          "stroke-linecap=\"round\"/>\n")
               .arg(n(kCx + kGleamRadius * std::cos(a0)), n(kCy - kGleamRadius * std::sin(a0)), n(kGleamRadius),
                    n(kCx + kGleamRadius * std::cos(a1)), n(kCy - kGleamRadius * std::sin(a1)), svgColour(kGleam),
                    svgOpacity(kGleam, "stroke-opacity"), n(kGleamWidth));
    svg += QStringLiteral("</svg>\n");
    return svg;
}

// The small sizes on the pixel grid: the page's edges, its fold and its
// lines of text fall on whole pixels; only the round glass is smoothed.
struct SmallLayout {
    int size;
    int left, top, right, bottom;  // the page's outline, inclusive pixels
    int fold;                      // the folded corner's side
    int textLeft, textRight, textTop, textStep, textThickness, textLines;
    double cx, cy, radius, ring;
    double handleFrom, handleTo, handleWidth;  // along the diagonal
    double gleamRadius, gleamWidth;
};

constexpr SmallLayout kSmall[] = {
    {24, 2, 1, 17, 23, 5, 5, 13, 7, 3, 1, 5, 15.0, 13.5, 5.4, 1.8, 19.0, 23.0, 3.2, 3.0, 1.2},
    {32, 3, 1, 23, 31, 6, 6, 19, 9, 4, 2, 5, 20.0, 18.0, 7.4, 2.2, 25.5, 30.8, 4.2, 4.4, 1.4},
};

QImage smallAppIcon(const SmallLayout &s)
{
    QImage image(s.size, s.size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Paper, then the outline one pixel wide, cut at the folded corner.
    const int foldX = s.right - s.fold;
    const int foldY = s.top + s.fold;
    for (int y = s.top; y <= s.bottom; ++y) {
        const int rowRight = y < foldY ? foldX + (y - s.top) : s.right;
        p.fillRect(QRect(QPoint(s.left, y), QPoint(rowRight, y)), kOutline);
        if (y > s.top && y < s.bottom)
            p.fillRect(QRect(QPoint(s.left + 1, y), QPoint(rowRight - 1, y)), kPaper);
    }
    // The fold: a grey triangle under the cut, edged on the page's side.
    for (int i = 1; i < s.fold; ++i) {
        const int y = s.top + i;
        p.fillRect(QRect(QPoint(foldX, y), QPoint(foldX, y)), kOutline);
        if (foldX + 1 <= foldX + i - 1)
            p.fillRect(QRect(QPoint(foldX + 1, y), QPoint(foldX + i - 1, y)), kFold);
    }
    p.fillRect(QRect(QPoint(foldX, foldY), QPoint(s.right, foldY)), kOutline);

    for (int i = 0; i < s.textLines; ++i) {
        const int y = s.textTop + i * s.textStep;
        const int right = i == s.textLines - 1 ? (s.textLeft + s.textRight) / 2 : s.textRight;
        p.fillRect(QRect(s.textLeft, y, right - s.textLeft + 1, s.textThickness), kText);
    }

    // Pixel centres sit at half coordinates.
    drawGlass(p, QPointF(s.cx, s.cy), s.radius, s.ring, QPointF(s.handleFrom, s.handleFrom),
              QPointF(s.handleTo, s.handleTo), s.handleWidth, s.gleamRadius, s.gleamWidth);
    return image;
}

// At 16 pixels even the glass is drawn pixel by pixel: a smoothed ring
// that small is a blur. 'l', 'L' and 'B' are the lens over paper, text and
// the page's edge, 'b' the lens beside the page, 'W' its gleam.
const char *const kAppIcon16[16] = {
    ".kkkkkkkk.......",
    ".kwwwwwwkk......",
    ".kwwwwwwkfk.....",
    ".kwwwwwwkkkk....",
    ".kwttttttwwk....",
    ".kwwwwwwrrrr....",
    ".kwttttrWllBr...",
    ".kwwwwrWlllBbr..",
    ".kwtttrLLllBbr..",
    ".kwwwwrllllBbr..",
    ".kwtttrLLllBbr..",
    ".kwwwwwrlllBr...",
    ".kwtttwwrrrrhh..",
    ".kwwwwwwwwwkhhh.",
    ".kwwwwwwwwwk.hhh",
    ".kkkkkkkkkkk..hh",
};

QColor appIcon16Colour(char c)
{
    switch (c) {
    case 'k': return kOutline;
    case 'w': return kPaper;
    case 'f': return kFold;
    case 't': return kText;
    case 'r': return kRing;
    case 'h': return kHandle;
    case 'W': return QColor(0xF0, 0xF8, 0xFF);
    case 'l': return QColor(0xC0, 0xE0, 0xF7);
    case 'L': return QColor(0x82, 0xA2, 0xB9);
    case 'B': return QColor(0x66, 0x86, 0x9D);
    case 'b': return kLens;
    default: return Qt::transparent;
    }
}

QImage appIcon16()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            image.setPixelColor(x, y, appIcon16Colour(kAppIcon16[y][x]));
    }
    return image;
}

bool save(const QImage &image, const QString &path)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    if (image.save(path))
        return true;
    std::fprintf(stderr, "kvicongen: cannot write %s\n", qPrintable(path));
    return false;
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
    bool ok = true;
    for (const ToolbarImage &art : kToolbarImages) {
        for (int scale : {1, 2}) {
            const int size = kArt * scale;
            ok = ok && save(toolbarImage(art, scale),
                            QStringLiteral("%1/karvath-edit/%2x%2/actions/%3.png").arg(folder).arg(size).arg(QLatin1String(art.name)));
        }
    }
    const auto appIconPath = [&](int size) {
        return QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(folder).arg(size).arg(QLatin1String(kAppId));
    };
    ok = ok && save(appIcon16(), appIconPath(16));
    for (const SmallLayout &s : kSmall)
        ok = ok && save(smallAppIcon(s), appIconPath(s.size));
    for (int size : {48, 64, 128, 256})
        ok = ok && save(largeAppIcon(size), appIconPath(size));

    const QString svgPath = QStringLiteral("%1/hicolor/scalable/apps/%2.svg").arg(folder).arg(QLatin1String(kAppId));
    QDir().mkpath(svgPath.section(QLatin1Char('/'), 0, -2));
    QFile svg(svgPath);
    ok = ok && svg.open(QIODevice::WriteOnly | QIODevice::Truncate) && svg.write(appIconSvg().toUtf8()) > 0;
    return ok ? 0 : 1;
}
