#pragma once

#include "resource.h"

#include <QtCore/qglobal.h>
#include <QtCore/qnamespace.h>

// The main window's resources under IDR_MAINFRAME: its menu, its
// accelerator table and its toolbar. Data only; the frame builds its bars by
// walking these tables.

namespace res {

// One menu item. A popup title starts a popup that runs to the next popup
// title; an item with id ID_SEPARATOR and no text is a separator. Texts are
// as stored: "&" marks the underlined letter, "\t" starts the key shown at
// the right (screen readers are told the text before it as the item's name
// and the key as its key binding); the frame translates them in its own
// context. Whether an item is enabled is the command route's to say each
// time its menu opens; the "Recent File" placeholder shows disabled while
// the recent-file list is empty.
struct MenuItem {
    enum Kind { Popup, Item, Separator };
    Kind kind;
    const char *text;
    unsigned id;
};

inline constexpr MenuItem kMainMenu[] = {
    {MenuItem::Popup, QT_TRANSLATE_NOOP("CKarvathFrame", "&File"), 0},
    {MenuItem::Item, QT_TRANSLATE_NOOP("CKarvathFrame", "&Open...\tCtrl+O"), ID_FILE_OPEN},
    {MenuItem::Item, QT_TRANSLATE_NOOP("CKarvathFrame", "Saved &Games..."), ID_FILE_SAVED_GAMES},
    {MenuItem::Item, QT_TRANSLATE_NOOP("CKarvathFrame", "&Save\tCtrl+S"), ID_FILE_SAVE},
    {MenuItem::Item, QT_TRANSLATE_NOOP("CKarvathFrame", "&Backups..."), ID_FILE_BACKUPS},
    {MenuItem::Separator, nullptr, ID_SEPARATOR},
    {MenuItem::Item, QT_TRANSLATE_NOOP("CKarvathFrame", "Recent File"), ID_FILE_MRU_FILE1},
    {MenuItem::Separator, nullptr, ID_SEPARATOR},
    {MenuItem::Item, QT_TRANSLATE_NOOP("CKarvathFrame", "E&xit\tCtrl+Q"), ID_APP_EXIT},
    {MenuItem::Popup, QT_TRANSLATE_NOOP("CKarvathFrame", "&Edit"), 0},
    {MenuItem::Item, QT_TRANSLATE_NOOP("CKarvathFrame", "&Undo\tCtrl+Z"), ID_EDIT_UNDO},
    {MenuItem::Separator, nullptr, ID_SEPARATOR},
    {MenuItem::Item, QT_TRANSLATE_NOOP("CKarvathFrame", "Cu&t\tCtrl+X"), ID_EDIT_CUT},
    {MenuItem::Item, QT_TRANSLATE_NOOP("CKarvathFrame", "&Copy\tCtrl+C"), ID_EDIT_COPY},
    {MenuItem::Item, QT_TRANSLATE_NOOP("CKarvathFrame", "&Paste\tCtrl+V"), ID_EDIT_PASTE},
    {MenuItem::Popup, QT_TRANSLATE_NOOP("CKarvathFrame", "&View"), 0},
    {MenuItem::Item, QT_TRANSLATE_NOOP("CKarvathFrame", "&Toolbar"), ID_VIEW_TOOLBAR},
    {MenuItem::Item, QT_TRANSLATE_NOOP("CKarvathFrame", "&Status Bar"), ID_VIEW_STATUS_BAR},
    {MenuItem::Popup, QT_TRANSLATE_NOOP("CKarvathFrame", "&Help"), 0},
    {MenuItem::Item, QT_TRANSLATE_NOOP("CKarvathFrame", "&About Karvath Editor..."), ID_APP_ABOUT},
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
    {Qt::ControlModifier, Qt::Key_Q, ID_APP_EXIT},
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

// The toolbar: icon size, then the items in order; ID_SEPARATOR is an
// 8-pixel gap. Each button shows the icon of its freedesktop name from the
// desktop's icon theme, or from the program's own theme where the desktop
// has none. Screen readers name and describe a button by its tooltip, or by
// `name` when its command has none (Print).
struct ToolBarItem {
    unsigned id;
    const char *themeIcon;
    const char *name;
};

// Theme icons are square: the buttons' images are 16 x 16.
inline constexpr int kToolBarIconSize = 16;
inline constexpr int kToolBarSeparatorWidth = 8;

inline constexpr ToolBarItem kMainToolBar[] = {
    {ID_FILE_NEW, "document-new", QT_TRANSLATE_NOOP("CKarvathFrame", "New")},
    {ID_FILE_OPEN, "document-open", QT_TRANSLATE_NOOP("CKarvathFrame", "Open")},
    {ID_FILE_SAVE, "document-save", QT_TRANSLATE_NOOP("CKarvathFrame", "Save")},
    {ID_SEPARATOR, nullptr, nullptr},
    {ID_EDIT_CUT, "edit-cut", QT_TRANSLATE_NOOP("CKarvathFrame", "Cut")},
    {ID_EDIT_COPY, "edit-copy", QT_TRANSLATE_NOOP("CKarvathFrame", "Copy")},
    {ID_EDIT_PASTE, "edit-paste", QT_TRANSLATE_NOOP("CKarvathFrame", "Paste")},
    {ID_SEPARATOR, nullptr, nullptr},
    {ID_FILE_PRINT, "document-print", QT_TRANSLATE_NOOP("CKarvathFrame", "Print")},
    {ID_APP_ABOUT, "help-about", QT_TRANSLATE_NOOP("CKarvathFrame", "About Karvath Editor")},
};

// The status bar's panes: the message pane, then the lock-key indicators,
// whose strings give their texts.
inline constexpr unsigned kIndicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

// Bundled images (res/icons.qrc). The program's own icon theme lies under
// :/icons, where Qt looks for icon themes: the toolbar's images at 16 and 32
// pixels by their freedesktop names. The application icon comes in the
// sizes it is installed in (res/icons/hicolor).
inline constexpr const char *kIconTheme = "karvath-edit";
inline constexpr const char *kIconThemeSearchPath = ":/icons";
inline constexpr const char *kIconThemeImagePattern = ":/icons/karvath-edit/%1x%1/actions/%2.png";
inline constexpr int kIconThemeSizes[] = {16, 32};
inline constexpr int kAppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
inline constexpr const char *kAppIconPattern = ":/appicon/%1.png";
// The window system is offered the sizes up to this one, the largest of the
// icon's classic images, which title bars, task bars and window switchers
// draw; larger views of the program find the icon installed in the
// desktop's theme through the desktop entry.
inline constexpr int kAppIconOfferedUpTo = 48;

// Makes the bundled images available (a static library's resources are not
// registered until something asks for them).
void initIcons();

} // namespace res
