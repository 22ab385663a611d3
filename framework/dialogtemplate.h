#pragma once

#include <cstdint>
#include <span>

// A form or dialog described as data: its size and its controls in dialog
// units, in template order (which is their tab order and stacking order, the
// first on top). The widget side (framework/gui/controltable.h) turns such a
// template into child widgets; res/ holds the program's templates.
namespace dialog {

// Window and control style bits as the templates carry them.
constexpr std::uint32_t WS_POPUP = 0x80000000;
constexpr std::uint32_t WS_CHILD = 0x40000000;
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_DISABLED = 0x08000000;
constexpr std::uint32_t WS_CAPTION = 0x00C00000;
constexpr std::uint32_t WS_BORDER = 0x00800000;
constexpr std::uint32_t WS_SYSMENU = 0x00080000;
constexpr std::uint32_t WS_GROUP = 0x00020000;
constexpr std::uint32_t WS_TABSTOP = 0x00010000;
constexpr std::uint32_t DS_MODALFRAME = 0x00000080;
constexpr std::uint32_t DS_SETFONT = 0x00000040;
constexpr std::uint32_t ES_AUTOHSCROLL = 0x00000080;
constexpr std::uint32_t SS_LEFT = 0x00000000;
constexpr std::uint32_t SS_RIGHT = 0x00000002;
constexpr std::uint32_t SS_ICON = 0x00000003;
constexpr std::uint32_t SS_TYPEMASK = 0x0000001F;  // the kind of static control
constexpr std::uint32_t SS_NOPREFIX = 0x00000080;
constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x00000001;

// Static controls show a text or, with SS_ICON, the window's icon.
enum class ControlClass { Edit, Static, Button };

struct ControlTemplate {
    int id;
    const char *name;  // the id's symbolic name, kept as the widget's object name
    ControlClass kind;
    const char *text;  // untranslated; translated in the template's context
    int x;
    int y;
    int cx;
    int cy;
    std::uint32_t style;
};

struct DialogTemplate {
    unsigned id;
    std::uint32_t style;
    int x;
    int y;
    int cx;
    int cy;
    int pointSize;            // of the form's font
    const char *context;      // translation context of the controls' texts
    std::span<const ControlTemplate> controls;
    const char *caption = nullptr;  // a dialog's title, translated in `context`
};

} // namespace dialog
