#pragma once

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

// The attributes in file order.
enum AttributeIndex : int { Strength, Integrity, WillPower, Agility, Endurance, Personality, Speed, Luck };

struct Attribute {
    int firstCopy;    // variables file
    int secondCopy;   // variables file
    int thirdCopy;    // tree block
    int fourthCopy;   // tree block
};

constexpr Attribute attributeAt(AttributeIndex index)
{
    const int step = 4 * index;
    return {32 + step, 64 + step, 101 + step, 133 + step};
}

inline constexpr std::array<Attribute, kAttributeCount> kAttributes = {{
    attributeAt(Strength),
    attributeAt(Integrity),
    attributeAt(WillPower),
    attributeAt(Agility),
    attributeAt(Endurance),
    attributeAt(Personality),
    attributeAt(Speed),
    attributeAt(Luck),
}};
static_assert(Luck + 1 == kAttributeCount);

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
