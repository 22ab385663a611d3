#pragma once

#include "res/resource.h"

#include <QString>

#include <array>
#include <cstdint>

class CKarvathEditDoc;

// Where the character lies in the two save-game files. Nothing else of either
// file is interpreted: every other byte is carried through unchanged.
//
// Variables file: the name from offset 0 up to its NUL byte; the eight
// attributes one byte each, 4 bytes apart, first copy from offset 32 and
// second copy 32 bytes later. Tree file: third copy from offset 101 and
// fourth copy from offset 133, inside its leading 512-byte block.
namespace savegame {

constexpr int kAttributeCount = 8;
constexpr int kVarsBufferSize = 65535;
constexpr int kTreeBlockSize = 512;
// A variables file must hold the first copy of every attribute.
constexpr int kMinVarsLength = 61;
constexpr const char *kTreeFileName = "savetree.dat";

struct Attribute {
    const char *name;
    const char *label;
    res::ControlId control;
    res::ControlId labelControl;
    int firstCopy;    // variables file
    int secondCopy;   // variables file
    int thirdCopy;    // tree block
    int fourthCopy;   // tree block
};

constexpr Attribute attributeRow(int row, const char *name, const char *label, res::ControlId control,
                                 res::ControlId labelControl)
{
    return {name, label, control, labelControl, 28 + 4 * row, 60 + 4 * row, 97 + 4 * row, 129 + 4 * row};
}

// In file order, which is also the order of the fields from top to bottom.
constexpr std::array<Attribute, kAttributeCount> kAttributes = {{
    attributeRow(1, "Strength", "Strength:", res::IDC_STRENGTH, res::IDC_STRENGTH_LABEL),
    attributeRow(2, "Integrity", "Integrity:", res::IDC_INTEGRITY, res::IDC_INTEGRITY_LABEL),
    attributeRow(3, "Will Power", "Will Power:", res::IDC_WILLPOWER, res::IDC_WILLPOWER_LABEL),
    attributeRow(4, "Agility", "Agility:", res::IDC_AGILITY, res::IDC_AGILITY_LABEL),
    attributeRow(5, "Endurance", "End:", res::IDC_ENDURANCE, res::IDC_ENDURANCE_LABEL),
    attributeRow(6, "Personality", "Personality:", res::IDC_PERSONALITY, res::IDC_PERSONALITY_LABEL),
    attributeRow(7, "Speed", "Speed", res::IDC_SPEED, res::IDC_SPEED_LABEL),
    attributeRow(8, "Luck", "Luck:", res::IDC_LUCK, res::IDC_LUCK_LABEL),
}};

constexpr const char *kNameLabel = "Character Name:";

// The attribute shown in the form for a control id, or nullptr.
const Attribute *attributeForControl(int controlId);

// The character's name: the loaded bytes from offset 0 up to the first NUL
// (or the end of the loaded bytes), decoded as Windows-1252 text.
QString readName(const CKarvathEditDoc &doc);
// The game's 8-bit text decoded the same way, for names kept elsewhere (a backup's).
QString decodeName(const QByteArray &bytes);
// The byte of an attribute's first copy; 0 when it lies past the loaded bytes.
uint8_t readAttribute(const CKarvathEditDoc &doc, const Attribute &attribute);
// Stores `value` into all four copies that lie within the bytes the document holds.
void writeAttribute(CKarvathEditDoc &doc, const Attribute &attribute, uint8_t value);

} // namespace savegame
