/*
 * Describes the character form as constant data: four style words, a table of eighteen control
 * rows and the dialog template that points at that table. Each style is written as a literal and
 * pinned by a static_assert to the flag combination it must equal, so the number and the flag
 * names cannot drift apart. Whatever builds the form reads kCharacterForm and walks
 * kCharacterFormControls in array order. Moving a row therefore changes the form's behaviour even
 * when its coordinates stay the same.
 */
#pragma once

#include "resource.h"

#include "framework/dialogtemplate.h"

#include <QtGlobal>

#include <iterator>

// The character form IDD_CHARACTER_FORM: 276 x 192 dialog units, 8-point
// font, nine edits and their nine right-aligned labels, in template order
// (tab order and stacking order). Nothing is visible until the form is told
// to show its fields; the name edit is disabled. The edit rows are spaced
// irregularly and the labels are not in id order: both are the form's own.
namespace res {

// The form itself carries no WS_VISIBLE and no caption, so it shows nothing of its own until it is
// made visible.
constexpr std::uint32_t kFormStyle = 0x40800040;
// No WS_VISIBLE here either, so each edit stays hidden until it is shown; WS_TABSTOP puts every
// edit in the tab order.
constexpr std::uint32_t kEditStyle = 0x40810080;
// Differs from kEditStyle only by the disabled flag, which the assert below checks by building it
// from kEditStyle.
constexpr std::uint32_t kNameEditStyle = 0x48810080;
// Labels have no WS_TABSTOP, so tabbing moves only between edits; SS_RIGHT puts each label's text
// against its edit.
constexpr std::uint32_t kLabelStyle = 0x40020002;

// If a flag is added to or dropped from a style, both the literal above and this assert must
// change, or the build fails.
static_assert(kFormStyle == (dialog::WS_CHILD | dialog::WS_BORDER | dialog::DS_SETFONT));
static_assert(kEditStyle == (dialog::WS_CHILD | dialog::WS_BORDER | dialog::WS_TABSTOP | dialog::ES_AUTOHSCROLL));
static_assert(kNameEditStyle == (kEditStyle | dialog::WS_DISABLED));
static_assert(kLabelStyle == (dialog::WS_CHILD | dialog::WS_GROUP | dialog::SS_RIGHT));

namespace formtemplate {
// Short aliases keep the rows of the table below within their columns.
constexpr dialog::ControlClass kEdit = dialog::ControlClass::Edit;
constexpr dialog::ControlClass kStatic = dialog::ControlClass::Static;
} // namespace formtemplate

// Each row: id, name, class, text, x, y, width, height (dialog units), style.
inline constexpr dialog::ControlTemplate kCharacterFormControls[] = {
    {IDC_NAME,              "IDC_NAME",               formtemplate::kEdit,   "",                                                  85,  17, 81, 14, kNameEditStyle},
    {IDC_STRENGTH,          "IDC_STRENGTH",           formtemplate::kEdit,   "",                                                  85,  34, 81, 14, kEditStyle},
    {IDC_INTEGRITY,         "IDC_INTEGRITY",          formtemplate::kEdit,   "",                                                  85,  53, 81, 14, kEditStyle},
    {IDC_WILLPOWER,         "IDC_WILLPOWER",          formtemplate::kEdit,   "",                                                  85,  71, 81, 14, kEditStyle},
    {IDC_AGILITY,           "IDC_AGILITY",            formtemplate::kEdit,   "",                                                  85,  89, 81, 14, kEditStyle},
    {IDC_ENDURANCE,         "IDC_ENDURANCE",          formtemplate::kEdit,   "",                                                  85, 107, 81, 14, kEditStyle},
    {IDC_PERSONALITY,       "IDC_PERSONALITY",        formtemplate::kEdit,   "",                                                  85, 124, 81, 14, kEditStyle},
    {IDC_SPEED,             "IDC_SPEED",              formtemplate::kEdit,   "",                                                  85, 144, 81, 14, kEditStyle},
    {IDC_LUCK,              "IDC_LUCK",               formtemplate::kEdit,   "",                                                  85, 161, 81, 14, kEditStyle},
    {IDC_NAME_LABEL,        "IDC_NAME_LABEL",         formtemplate::kStatic, QT_TRANSLATE_NOOP("CharacterForm", "Character Name:"), 21,  20, 57,  8, kLabelStyle},
    {IDC_STRENGTH_LABEL,    "IDC_STRENGTH_LABEL",     formtemplate::kStatic, QT_TRANSLATE_NOOP("CharacterForm", "Strength:"),     21,  38, 57,  8, kLabelStyle},
    {IDC_INTEGRITY_LABEL,   "IDC_INTEGRITY_LABEL",    formtemplate::kStatic, QT_TRANSLATE_NOOP("CharacterForm", "Integrity:"),    21,  56, 57,  8, kLabelStyle},
    {IDC_AGILITY_LABEL,     "IDC_AGILITY_LABEL",      formtemplate::kStatic, QT_TRANSLATE_NOOP("CharacterForm", "Agility:"),      21,  92, 57,  8, kLabelStyle},
    {IDC_WILLPOWER_LABEL,   "IDC_WILLPOWER_LABEL",    formtemplate::kStatic, QT_TRANSLATE_NOOP("CharacterForm", "Will Power:"),   21,  74, 57,  8, kLabelStyle},
    {IDC_ENDURANCE_LABEL,   "IDC_ENDURANCE_LABEL",    formtemplate::kStatic, QT_TRANSLATE_NOOP("CharacterForm", "End:"),          21, 110, 57,  8, kLabelStyle},
    {IDC_PERSONALITY_LABEL, "IDC_PERSONALITY_LABEL",  formtemplate::kStatic, QT_TRANSLATE_NOOP("CharacterForm", "Personality:"),  21, 128, 57,  8, kLabelStyle},
    {IDC_SPEED_LABEL,       "IDC_SPEED_LABEL",        formtemplate::kStatic, QT_TRANSLATE_NOOP("CharacterForm", "Speed"),         21, 146, 57,  8, kLabelStyle},
    {IDC_LUCK_LABEL,        "IDC_LUCK_LABEL",         formtemplate::kStatic, QT_TRANSLATE_NOOP("CharacterForm", "Luck:"),         21, 164, 57,  8, kLabelStyle},
};
// Nine edits plus nine labels make 18. Adding or removing a row breaks the build until this count
// is changed.
static_assert(std::size(kCharacterFormControls) == 18);

// The two zeros come before the 276 x 192 size and the 8-point font. Unlike the About box, this
// template passes no translated caption after the controls, so that trailing member takes whatever
// default the struct gives it.
inline constexpr dialog::DialogTemplate kCharacterForm = {
    IDD_CHARACTER_FORM, kFormStyle, 0, 0, 276, 192, 8, "CharacterForm", kCharacterFormControls,
};

} // namespace res
