#pragma once

#include "resource.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <iterator>

// The About box IDD_ABOUTBOX: 217 x 55 dialog units, 8-point font, a caption
// and a close box, modal; the application's icon, two lines of text and the
// default OK button, in template order.
namespace res {
namespace aboutbox {

constexpr std::uint32_t WS_POPUP = 0x80000000;
constexpr std::uint32_t WS_CHILD = 0x40000000;
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_CAPTION = 0x00C00000;
constexpr std::uint32_t WS_SYSMENU = 0x00080000;
constexpr std::uint32_t WS_GROUP = 0x00020000;
constexpr std::uint32_t WS_TABSTOP = 0x00010000;
constexpr std::uint32_t DS_MODALFRAME = 0x00000080;
constexpr std::uint32_t DS_SETFONT = 0x00000040;
constexpr std::uint32_t SS_ICON = 0x00000003;
constexpr std::uint32_t SS_NOPREFIX = 0x00000080;
constexpr std::uint32_t SS_LEFT = 0x00000000;
constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x00000001;

enum class Kind { Icon, Text, DefPushButton };

struct Control {
    int id;
    Kind kind;
    const char *text;     // untranslated, in the context "AboutBox"; or null
    unsigned stringId;    // the text from the string table when `text` is null
    int x;
    int y;
    int cx;
    int cy;
    std::uint32_t style;
};

struct Template {
    unsigned id;
    std::uint32_t style;
    const char *caption;
    int x;
    int y;
    int cx;
    int cy;
    int pointSize;
    const Control *controls;
    std::size_t count;
};

constexpr std::uint32_t kDialogStyle = 0x80C800C0;
static_assert(kDialogStyle == (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT));
static_assert((WS_CHILD | WS_VISIBLE | SS_ICON) == 0x50000003);
static_assert((WS_CHILD | WS_VISIBLE | WS_GROUP | SS_NOPREFIX | SS_LEFT) == 0x50020080);
static_assert((WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT) == 0x50020000);
static_assert((WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON) == 0x50030001);

inline constexpr Control kControls[] = {
    {IDC_STATIC, Kind::Icon, nullptr, 0, 11, 17, 20, 20, 0x50000003},
    {IDC_STATIC, Kind::Text, QT_TRANSLATE_NOOP("AboutBox", "Karvath Editor v1.0"), 0, 40, 10, 119, 8, 0x50020080},
    {IDC_STATIC, Kind::Text, nullptr, IDS_ABOUT_DESCRIPTION, 40, 25, 119, 8, 0x50020000},
    {IDOK, Kind::DefPushButton, QT_TRANSLATE_NOOP("AboutBox", "OK"), 0, 178, 7, 32, 14, 0x50030001},
};

} // namespace aboutbox

inline constexpr aboutbox::Template kAboutBox = {
    IDD_ABOUTBOX, aboutbox::kDialogStyle, QT_TRANSLATE_NOOP("AboutBox", "About Karvath Editor"),
    0, 0, 217, 55, 8, aboutbox::kControls, std::size(aboutbox::kControls),
};

} // namespace res
