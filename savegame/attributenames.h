#pragma once

#include "savedgamerecord.h"

#include <QString>
#include <QtGlobal>
#include <QStringView>

#include <array>

// The eight attributes as people and scripts see them, in file order (the
// order of kAttributes, which says where their copies lie), the one table
// the form, the message bar, the tool and both dialogs use: the key of the
// tool's JSON output, the name printed for a person (translated once, in the
// context "Attribute"), the label the window's form shows, so that a person
// can type what the window shows them, and a short form for the head of a
// narrow column; and the range every value keeps to.
namespace savegame {

// The values the form takes and a save writes.
constexpr int kMinAttributeValue = 0;
constexpr int kMaxAttributeValue = 99;

struct AttributeName {
    AttributeIndex index;  // the row's attribute, to keep the order checked
    const char *key;    // JSON field name, fixed for scripts
    const char *name;   // printed for a person, translated
    const char *label;  // as the form shows it, without the colon
    const char *abbreviation;  // three letters, translated
};

inline constexpr std::array<AttributeName, kAttributeCount> kAttributeNames = {{
    {Strength, "strength", QT_TRANSLATE_NOOP("Attribute", "Strength"), "Strength", QT_TRANSLATE_NOOP("Attribute", "Str")},
    {Integrity, "integrity", QT_TRANSLATE_NOOP("Attribute", "Integrity"), "Integrity", QT_TRANSLATE_NOOP("Attribute", "Int")},
    {WillPower, "willPower", QT_TRANSLATE_NOOP("Attribute", "Will Power"), "Will Power", QT_TRANSLATE_NOOP("Attribute", "Wil")},
    {Agility, "agility", QT_TRANSLATE_NOOP("Attribute", "Agility"), "Agility", QT_TRANSLATE_NOOP("Attribute", "Agi")},
    {Endurance, "endurance", QT_TRANSLATE_NOOP("Attribute", "Endurance"), "End", QT_TRANSLATE_NOOP("Attribute", "End")},
    {Personality, "personality", QT_TRANSLATE_NOOP("Attribute", "Personality"), "Personality", QT_TRANSLATE_NOOP("Attribute", "Per")},
    {Speed, "speed", QT_TRANSLATE_NOOP("Attribute", "Speed"), "Speed", QT_TRANSLATE_NOOP("Attribute", "Spd")},
    {Luck, "luck", QT_TRANSLATE_NOOP("Attribute", "Luck"), "Luck", QT_TRANSLATE_NOOP("Attribute", "Lck")},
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
