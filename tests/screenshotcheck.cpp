// Reads a screenshot of the real program's main window and checks that the
// character form is readable on it: at every field and every label some
// pixels stand clearly apart from the control's background. With --toolbar
// it checks the toolbar instead: every enabled button's image stands out as
// text does, every disabled one's stays faded, whatever the palette; and it
// writes the toolbar, cut from the screenshot, to <toolbar.png>.
//
// Usage (on the same display and with the same style arguments and
// environment as the program that was photographed):
//   kvscreenshotcheck [-style S] <screenshot.png> <x> <y> <width> <height> <savevars.dat>
//   kvscreenshotcheck [-style S] --toolbar <screenshot.png> <x> <y> <width> <height> <savevars.dat> <toolbar.png>
// x, y, width and height are the program's main window on the screen.
//
// Where the controls are comes from the form itself: this program starts the
// same application object on a copy of the same saved game and reads the
// controls' geometry from its window. It first checks that its window has
// the photographed window's size, so the two lay out alike.

#include "app/karvatheditapp.h"
#include "form/karvatheditview.h"
#include "res/formtemplate.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QTest>
#include <QToolBar>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace {

// Text on its background needs a contrast of at least 4.5:1 to be read
// easily; a control passes when enough of its pixels reach that against the
// control's most common colour.
constexpr double kReadableContrast = 4.5;
constexpr int kMinTextPixels = 6;
// The dark palette is in effect: backgrounds are this dark or darker.
constexpr double kMaxDarkLuminance = 0.2;
// Pixels of an edit's frame that are not its background.
constexpr int kEditFrame = 3;
// A toolbar image reads as enabled when its strongest stroke reaches the
// contrast of text, as disabled when even that stays below 3:1.
constexpr double kSeenImageContrast = kReadableContrast;
constexpr double kFadedImageContrast = 3.0;

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb rgb)
{
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The program's own application object, except that a dialog is refused
// instead of shown (none should come up).
class CheckedApp : public CKarvathEditApp
{
public:
    using CKarvathEditApp::CKarvathEditApp;
    QStringList dialogs;

protected:
    int DoModal(QDialog &dialog) override
    {
        dialogs << dialog.windowTitle();
        return QDialog::Rejected;
    }
};

struct Verdict {
    QRgb background = 0;
    int textPixels = 0;
    double strongest = 1;
};

// The pixels of `area` against `background`, or against the area's most
// common colour when none is given.
Verdict inspect(const QImage &shot, const QRect &area, std::optional<QRgb> background = std::nullopt)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xFF000000u];
    }
    Verdict v;
    int most = 0;
    for (const auto &[colour, count] : counts) {
        if (count > most) {
            most = count;
            v.background = colour;
        }
    }
    if (background)
        v.background = *background;
    for (const auto &[colour, count] : counts) {
        const double c = contrast(colour, v.background);
        if (c >= kReadableContrast)
            v.textPixels += count;
        v.strongest = std::max(v.strongest, c);
    }
    return v;
}

// Each toolbar button's image against the bar's background (a button's own
// most common colour may be its image's); the toolbar, cut from the
// screenshot, saved to `out`. Returns the failures.
int checkToolBar(const QImage &shot, const QRect &window, CKarvathFrame *frame, const QString &out)
{
    QToolBar *bar = frame->toolBar();
    // The buttons' states as the program sets them when the event loop goes idle.
    frame->OnIdle();
    const QRect barArea(window.topLeft() + bar->mapTo(frame, QPoint(0, 0)), bar->size());
    const QRgb ground = inspect(shot, barArea & shot.rect()).background;
    if (!shot.copy(barArea).save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    int failures = 0;
    QStringList disabled;
    std::printf("%-22s %-20s %-8s %-9s %s\n", "button", "on screen", "ground", "enabled", "strongest contrast");
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            continue;
        const QWidget *button = bar->widgetForAction(action);
        const QRect area = QRect(window.topLeft() + button->mapTo(frame, QPoint(0, 0)), button->size()) & shot.rect();
        const Verdict v = inspect(shot, area, ground);
        const bool enabled = action->isEnabled();
        const bool right = enabled ? v.strongest >= kSeenImageContrast : v.strongest <= kFadedImageContrast;
        std::printf("%-22s %4d,%4d %4dx%-4d  #%06x  %-9s %.2f:1%s\n", qPrintable(button->accessibleName()), area.x(),
                    area.y(), area.width(), area.height(), v.background & 0xFFFFFFu, enabled ? "yes" : "no", v.strongest,
                    right ? "" : enabled ? "  LOOKS DISABLED" : "  LOOKS ENABLED");
        if (!enabled)
            disabled << button->accessibleName();
        if (area.isEmpty() || !right)
            ++failures;
    }
    // The look is checked on the buttons the program disables with a saved
    // game open and nothing selected.
    const QStringList expected = {QStringLiteral("New"), QStringLiteral("Cut"), QStringLiteral("Copy"),
                                  QStringLiteral("Paste"), QStringLiteral("Print")};
    if (disabled != expected) {
        std::fprintf(stderr, "the disabled buttons are %s, not %s\n", qPrintable(disabled.join(QLatin1String(", "))),
                     qPrintable(expected.join(QLatin1String(", "))));
        ++failures;
    }
    if (failures)
        std::fprintf(stderr, "%d toolbar buttons do not look as enabled or disabled as they are\n", failures);
    return failures;
}

} // namespace

int main(int argc, char *argv[])
{
    CheckedApp app(argc, argv);
    QStringList args = app.arguments();
    const bool toolBar = args.size() > 1 && args[1] == QLatin1String("--toolbar");
    if (toolBar)
        args.removeAt(1);
    if (args.size() != (toolBar ? 8 : 7)) {
        std::fprintf(stderr, "usage: kvscreenshotcheck [-style S] <screenshot> <x> <y> <width> <height> <savevars.dat>\n"
                             "       kvscreenshotcheck [-style S] --toolbar <screenshot> <x> <y> <width> <height> "
                             "<savevars.dat> <toolbar.png>\n");
        return 2;
    }
    const QImage shot = QImage(args[1]).convertToFormat(QImage::Format_RGB32);
    const QRect window(args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt());
    if (shot.isNull()) {
        std::fprintf(stderr, "cannot read the screenshot %s\n", qPrintable(args[1]));
        return 2;
    }

    if (!app.InitInstance({args[0], args[6]}) || !app.GetMainWnd()) {
        std::fprintf(stderr, "the saved game did not open\n");
        return 1;
    }
    CKarvathFrame *frame = app.GetMainWnd();
    if (!QTest::qWaitForWindowExposed(frame)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    QTest::qWait(200);
    int failures = 0;
    if (!app.dialogs.isEmpty()) {
        std::fprintf(stderr, "a dialog came up: %s\n", qPrintable(app.dialogs.join(QLatin1String(", "))));
        ++failures;
    }
    if (frame->size() != window.size()) {
        std::fprintf(stderr, "the program's window is %dx%d, this one %dx%d: they would not lay out alike\n",
                     window.width(), window.height(), frame->width(), frame->height());
        app.ExitInstance();
        return 1;
    }

    if (toolBar) {
        failures += checkToolBar(shot, window, frame, args[7]);
        app.ExitInstance();
        return failures ? 1 : 0;
    }

    CKarvathEditView *view = frame->GetActiveView();
    const QRect visible(window.topLeft() + view->mapTo(frame, QPoint(0, 0)), view->size());
    std::printf("%-22s %-20s %-8s %s\n", "control", "on screen", "ground", "text pixels");
    for (const dialog::ControlTemplate &c : res::kCharacterFormControls) {
        QWidget *control = view->GetDlgItem(c.id);
        QRect area(window.topLeft() + control->mapTo(frame, QPoint(0, 0)), control->size());
        if (c.kind == dialog::ControlClass::Edit)
            area.adjust(kEditFrame, kEditFrame, -kEditFrame, -kEditFrame);
        area &= visible & shot.rect();
        const Verdict v = inspect(shot, area);
        const bool dark = luminance(v.background) <= kMaxDarkLuminance;
        const bool readable = v.textPixels >= kMinTextPixels;
        std::printf("%-22s %4d,%4d %4dx%-4d  #%06x  %d%s%s\n", c.name, area.x(), area.y(), area.width(),
                    area.height(), v.background & 0xFFFFFFu, v.textPixels, readable ? "" : "  UNREADABLE",
                    dark ? "" : "  NOT DARK");
        if (!control->isVisible() || area.isEmpty() || !dark || !readable)
            ++failures;
    }
    app.ExitInstance();
    if (failures)
        std::fprintf(stderr, "%d controls are not readable on the dark palette\n", failures);
    return failures ? 1 : 0;
}
