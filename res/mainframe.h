#pragma once

#include "resource.h"

#include <QtCore/qnamespace.h>

#include <cstddef>

// The main window's resources under IDR_MAINFRAME: its menu, its
// accelerator table and its toolbar. Data only; the frame builds its bars by
// walking these tables.

namespace res {

// One menu item. A popup title starts a popup that runs to the next popup
// title; an item with id ID_SEPARATOR and no text is a separator. Texts are
// as stored: "&" marks the underlined letter, "\t" starts the key shown at
// the right.
struct MenuItem {
    enum Kind { Popup, Item, Separator };
    Kind kind;
    const char *text;
    unsigned id;
    bool disabled;  // stored disabled (the recent-file placeholder)
};

inline constexpr MenuItem kMainMenu[] = {
    {MenuItem::Popup, "&File", 0, false},
    {MenuItem::Item, "&Open...\tCtrl+O", ID_FILE_OPEN, false},
    {MenuItem::Item, "&Save\tCtrl+S", ID_FILE_SAVE, false},
    {MenuItem::Separator, nullptr, ID_SEPARATOR, false},
    {MenuItem::Item, "Recent File", ID_FILE_MRU_FILE1, true},
    {MenuItem::Separator, nullptr, ID_SEPARATOR, false},
    {MenuItem::Item, "E&xit", ID_APP_EXIT, false},
    {MenuItem::Popup, "&Edit", 0, false},
    {MenuItem::Item, "&Undo\tCtrl+Z", ID_EDIT_UNDO, false},
    {MenuItem::Separator, nullptr, ID_SEPARATOR, false},
    {MenuItem::Item, "Cu&t\tCtrl+X", ID_EDIT_CUT, false},
    {MenuItem::Item, "&Copy\tCtrl+C", ID_EDIT_COPY, false},
    {MenuItem::Item, "&Paste\tCtrl+V", ID_EDIT_PASTE, false},
    {MenuItem::Popup, "&View", 0, false},
    {MenuItem::Item, "&Toolbar", ID_VIEW_TOOLBAR, false},
    {MenuItem::Item, "&Status Bar", ID_VIEW_STATUS_BAR, false},
    {MenuItem::Popup, "&Help", 0, false},
    {MenuItem::Item, "&About Karvath Editor...", ID_APP_ABOUT, false},
};

// One accelerator: the key with exactly these modifiers gives the command.
struct Accelerator {
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    unsigned id;
};

inline constexpr Accelerator kMainAccelerators[] = {
    {Qt::ControlModifier, Qt::Key_C, ID_EDIT_COPY},
    {Qt::ControlModifier, Qt::Key_O, ID_FILE_OPEN},
    {Qt::ControlModifier, Qt::Key_S, ID_FILE_SAVE},
    {Qt::ControlModifier, Qt::Key_V, ID_EDIT_PASTE},
    {Qt::AltModifier, Qt::Key_Backspace, ID_EDIT_UNDO},
    {Qt::ShiftModifier, Qt::Key_Delete, ID_EDIT_CUT},
    {Qt::NoModifier, Qt::Key_F6, ID_NEXT_PANE},
    {Qt::ShiftModifier, Qt::Key_F6, ID_PREV_PANE},
    {Qt::ControlModifier, Qt::Key_Insert, ID_EDIT_COPY},
    {Qt::ShiftModifier, Qt::Key_Insert, ID_EDIT_PASTE},
    {Qt::ControlModifier, Qt::Key_X, ID_EDIT_CUT},
    {Qt::ControlModifier, Qt::Key_Z, ID_EDIT_UNDO},
};

// The toolbar: image size, then the items in order; ID_SEPARATOR is an
// 8-pixel gap. Buttons take the images of the toolbar strip in turn, and
// each has the name of the desktop theme's icon tried before the strip's.
struct ToolBarItem {
    unsigned id;
    const char *themeIcon;
};

inline constexpr int kToolBarImageWidth = 16;
inline constexpr int kToolBarImageHeight = 15;
inline constexpr int kToolBarSeparatorWidth = 8;

inline constexpr ToolBarItem kMainToolBar[] = {
    {ID_FILE_NEW, "document-new"},
    {ID_FILE_OPEN, "document-open"},
    {ID_FILE_SAVE, "document-save"},
    {ID_SEPARATOR, nullptr},
    {ID_EDIT_CUT, "edit-cut"},
    {ID_EDIT_COPY, "edit-copy"},
    {ID_EDIT_PASTE, "edit-paste"},
    {ID_SEPARATOR, nullptr},
    {ID_FILE_PRINT, "document-print"},
    {ID_APP_ABOUT, "help-about"},
};

// The status bar's panes: the message pane, then the lock-key indicators,
// whose strings give their texts.
inline constexpr unsigned kIndicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

// Bundled images (res/icons.qrc): the toolbar strip, eight 16 x 15 images
// side by side (a double-size strip beside it for 2x screens), and the
// application icon in its sizes.
inline constexpr const char *kToolBarStrip = ":/icons/toolbar.png";
inline constexpr const char *kToolBarStrip2x = ":/icons/toolbar@2x.png";
inline constexpr int kAppIconSizes[] = {16, 32, 48, 256};
inline constexpr const char *kAppIconPattern = ":/icons/karvath-%1.png";

// Makes the bundled images available (a static library's resources are not
// registered until something asks for them).
void initIcons();

} // namespace res
