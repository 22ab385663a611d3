/*
 * Builds a dark QPalette and, when the environment variable holds "dark", installs it as the whole
 * application's palette. The bevel roles are derived from the window colour, and the Disabled
 * group gets its own text and base colours on top of the shared ones.
 */
#include "palette.h"

#include <QApplication>

namespace palette {

QPalette darkPalette()
{
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x24, 0x24, 0x24);
    const QColor text(0xE8, 0xE8, 0xE8);
    const QColor disabledText(0xA0, 0xA0, 0xA0);
    const QColor highlight(0x2A, 0x6E, 0xBB);

    QPalette p(window);
    // setColor without a group sets the role in every colour group, so the Disabled overrides
    // further down must come after these calls.
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::PlaceholderText, disabledText);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xFF, 0x80, 0x80));
    p.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x7F, 0xB8, 0xFF));
    p.setColor(QPalette::LinkVisited, QColor(0xC0, 0x9C, 0xFF));
    // lighter(150) multiplies the window colour's brightness by 1.5 and darker(160) divides it by
    // 1.6, so the shading follows the window colour.
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(125));
    p.setColor(QPalette::Mid, window.darker(125));
    p.setColor(QPalette::Dark, window.darker(160));
    p.setColor(QPalette::Shadow, Qt::black);

    // Disabled fields (the character's name) must stay readable: grey text
    // on the window's colour, still well apart.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    return p;
}

bool wantsDark(const QByteArray &value)
{
    // Surrounding whitespace is trimmed and case is ignored: " Dark\n" gives true, while "darker"
    // or empty text give false.
    return value.trimmed().compare("dark", Qt::CaseInsensitive) == 0;
}

void applyFromEnvironment()
{
    if (wantsDark(qgetenv(kEnvironmentVariable)))
        QApplication::setPalette(darkPalette());
}

} // namespace palette
