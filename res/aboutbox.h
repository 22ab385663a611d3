#pragma once

#include "resource.h"

#include "framework/dialogtemplate.h"

#include <QtGlobal>

// The About box IDD_ABOUTBOX: 217 x 55 dialog units, 8-point font, a caption
// and a close box, modal; the application's icon, two lines of text and the
// default OK button, in template order. The first line shows "&" as itself.
namespace res {

constexpr std::uint32_t kAboutBoxStyle = 0x80C800C0;
constexpr std::uint32_t kAboutIconStyle = 0x50000003;
constexpr std::uint32_t kAboutTitleStyle = 0x50020080;
constexpr std::uint32_t kAboutTextStyle = 0x50020000;
constexpr std::uint32_t kAboutOkStyle = 0x50030001;

static_assert(kAboutBoxStyle
              == (dialog::WS_POPUP | dialog::WS_CAPTION | dialog::WS_SYSMENU | dialog::DS_MODALFRAME | dialog::DS_SETFONT));
static_assert(kAboutIconStyle == (dialog::WS_CHILD | dialog::WS_VISIBLE | dialog::SS_ICON));
static_assert(kAboutTitleStyle == (dialog::WS_CHILD | dialog::WS_VISIBLE | dialog::WS_GROUP | dialog::SS_NOPREFIX | dialog::SS_LEFT));
static_assert(kAboutTextStyle == (dialog::WS_CHILD | dialog::WS_VISIBLE | dialog::WS_GROUP | dialog::SS_LEFT));
static_assert(kAboutOkStyle
              == (dialog::WS_CHILD | dialog::WS_VISIBLE | dialog::WS_GROUP | dialog::WS_TABSTOP | dialog::BS_DEFPUSHBUTTON));

// Each row: id, name, class, text, x, y, width, height (dialog units), style.
inline constexpr dialog::ControlTemplate kAboutBoxControls[] = {
    {IDC_STATIC, "IDC_ABOUT_ICON", dialog::ControlClass::Static, "", 11, 17, 20, 20, kAboutIconStyle},
    {IDC_STATIC, "IDC_ABOUT_TITLE", dialog::ControlClass::Static, QT_TRANSLATE_NOOP("AboutBox", "Karvath Editor v1.0"),
     40, 10, 119, 8, kAboutTitleStyle},
    {IDC_STATIC, "IDC_ABOUT_TEXT", dialog::ControlClass::Static,
     QT_TRANSLATE_NOOP("AboutBox", "Edits the characters of saved games"), 40, 25, 119, 8, kAboutTextStyle},
    {IDOK, "IDOK", dialog::ControlClass::Button, QT_TRANSLATE_NOOP("AboutBox", "OK"), 178, 7, 32, 14, kAboutOkStyle},
};

inline constexpr dialog::DialogTemplate kAboutBox = {
    IDD_ABOUTBOX, kAboutBoxStyle, 0, 0, 217, 55, 8, "AboutBox", kAboutBoxControls,
    QT_TRANSLATE_NOOP("AboutBox", "About Karvath Editor"),
};

} // namespace res
