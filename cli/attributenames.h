#pragma once

#include "savegame/savegamerecord.h"

#include <QString>
#include <QtGlobal>
#include <QStringView>

#include <array>

// The tool's own names for the eight attributes, in file order (the order of
// savegame::kAttributes): the key of its JSON output, the name it prints, the
// label the window's form shows, so that a person can type what the window
// shows them, and a short form for the head of a narrow column. The tool
// knows no form: these are its own copies.
namespace cli {

struct AttributeName {
    savegame::AttributeIndex index;  // the row's attribute, to keep the order checked
    const char *key;    // JSON field name, fixed for scripts
    const char *name;   // printed for a person, translated
    const char *label;  // as the form shows it, without the colon
    const char *abbreviation;  // three letters, translated
};

inline constexpr std::array<AttributeName, savegame::kAttributeCount> kAttributeNames = {{
    {savegame::Strength, "strength", QT_TRANSLATE_NOOP("KarvathSave", "Strength"), "Strength", QT_TRANSLATE_NOOP("KarvathSave", "Str")},
    {savegame::Integrity, "integrity", QT_TRANSLATE_NOOP("KarvathSave", "Integrity"), "Integrity", QT_TRANSLATE_NOOP("KarvathSave", "Int")},
    {savegame::WillPower, "willPower", QT_TRANSLATE_NOOP("KarvathSave", "Will Power"), "Will Power", QT_TRANSLATE_NOOP("KarvathSave", "Wil")},
    {savegame::Agility, "agility", QT_TRANSLATE_NOOP("KarvathSave", "Agility"), "Agility", QT_TRANSLATE_NOOP("KarvathSave", "Agi")},
    {savegame::Endurance, "endurance", QT_TRANSLATE_NOOP("KarvathSave", "Endurance"), "End", QT_TRANSLATE_NOOP("KarvathSave", "End")},
    {savegame::Personality, "personality", QT_TRANSLATE_NOOP("KarvathSave", "Personality"), "Personality", QT_TRANSLATE_NOOP("KarvathSave", "Per")},
    {savegame::Speed, "speed", QT_TRANSLATE_NOOP("KarvathSave", "Speed"), "Speed", QT_TRANSLATE_NOOP("KarvathSave", "Spd")},
    {savegame::Luck, "luck", QT_TRANSLATE_NOOP("KarvathSave", "Luck"), "Luck", QT_TRANSLATE_NOOP("KarvathSave", "Lck")},
}};

// The attribute's name as printed for a person, through the translator.
QString attributeName(int row);
// Its three-letter short form, through the translator.
QString attributeAbbreviation(int row);

// The row (index into savegame::kAttributes) that `typed` names, or -1. The
// English name and the form's label are taken, as is the translated name; in
// any letter case, with or without spaces ("Will Power", "will power",
// "WILLPOWER"; "End" and "endurance").
int findAttribute(QStringView typed);

} // namespace cli
