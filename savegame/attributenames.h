#pragma once

#include "savegamerecord.h"

#include <QString>
#include <QtGlobal>
#include <QStringView>

#include <array>

// The names of the eight attributes, in file order (the order of
// kAttributes), as the command-line tool and the window's list of backups
// show them: the key of the tool's JSON output, the name it prints, the label
// the window's form shows, so that a person can type what the window shows
// them, and a short form for the head of a narrow column.
namespace savegame {

struct AttributeName {
    AttributeIndex index;  // the row's attribute, to keep the order checked
    const char *key;    // JSON field name, fixed for scripts
    const char *name;   // printed for a person, translated
    const char *label;  // as the form shows it, without the colon
    const char *abbreviation;  // three letters, translated
};

inline constexpr std::array<AttributeName, kAttributeCount> kAttributeNames = {{
    {Strength, "strength", QT_TRANSLATE_NOOP("KarvathSave", "Strength"), "Strength", QT_TRANSLATE_NOOP("KarvathSave", "Str")},
    {Integrity, "integrity", QT_TRANSLATE_NOOP("KarvathSave", "Integrity"), "Integrity", QT_TRANSLATE_NOOP("KarvathSave", "Int")},
    {WillPower, "willPower", QT_TRANSLATE_NOOP("KarvathSave", "Will Power"), "Will Power", QT_TRANSLATE_NOOP("KarvathSave", "Wil")},
    {Agility, "agility", QT_TRANSLATE_NOOP("KarvathSave", "Agility"), "Agility", QT_TRANSLATE_NOOP("KarvathSave", "Agi")},
    {Endurance, "endurance", QT_TRANSLATE_NOOP("KarvathSave", "Endurance"), "End", QT_TRANSLATE_NOOP("KarvathSave", "End")},
    {Personality, "personality", QT_TRANSLATE_NOOP("KarvathSave", "Personality"), "Personality", QT_TRANSLATE_NOOP("KarvathSave", "Per")},
    {Speed, "speed", QT_TRANSLATE_NOOP("KarvathSave", "Speed"), "Speed", QT_TRANSLATE_NOOP("KarvathSave", "Spd")},
    {Luck, "luck", QT_TRANSLATE_NOOP("KarvathSave", "Luck"), "Luck", QT_TRANSLATE_NOOP("KarvathSave", "Lck")},
}};

// The attribute's name as printed for a person, through the translator.
QString attributeName(int row);
// Its three-letter short form, through the translator.
QString attributeAbbreviation(int row);

// The row (index into kAttributes) that `typed` names, or -1. The
// English name and the form's label are taken, as is the translated name; in
// any letter case, with or without spaces ("Will Power", "will power",
// "WILLPOWER"; "End" and "endurance").
int findAttribute(QStringView typed);

} // namespace savegame
