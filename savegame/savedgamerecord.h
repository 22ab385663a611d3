#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The saved game's bytes as the program holds them, and the one place that
// knows where the character lies in them. Nothing else of either file is
// interpreted: every other byte is carried through unchanged.
//
// Variables file: the name from offset 0 up to its NUL byte; the eight
// attributes one byte each, 4 bytes apart, first copy from offset 32 and
// second copy 32 bytes later. Tree file: third copy from offset 101 and
// fourth copy from offset 133, inside its leading 512-byte block.
//
// Only this header and its source name an attribute's offsets: every other
// part of the program reads and writes attributes through a record, or
// through the functions below for bytes it holds elsewhere.
namespace savegame {

constexpr int kAttributeCount = 8;
constexpr int kVarsBufferSize = 65535;
constexpr int kTreeBlockSize = 512;
// A variables file must hold the first copy of every attribute.
constexpr int kMinVarsLength = 61;

// The attributes in file order.
enum AttributeIndex : int { Strength, Integrity, WillPower, Agility, Endurance, Personality, Speed, Luck };

// Where one attribute's four copies lie.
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

// The end of the last attribute copy in each file: bytes read again later
// stand in for loaded ones only when they reach as far as the loaded ones
// did, up to these.
constexpr qint64 kVarsCopiesEnd = kAttributes.back().secondCopy + 1;
constexpr qint64 kTreeCopiesEnd = kAttributes.back().fourthCopy + 1;

// One attribute's four copies as they are in some bytes: the first two from
// the variables bytes, the last two from the tree block; a copy past the end
// of its bytes is absent.
using AttributeCopies = std::array<std::optional<uint8_t>, 4>;

// The bytes of one saved game: the variables file's first 65,535 bytes at
// most (the rest stays on disk) and the tree file's first 512. Bytes past
// the lengths count as not loaded: reads give 0 there and writes leave them.
// A new record has no bytes loaded.
class SavedGameRecord
{
public:
    SavedGameRecord();

    uint8_t m_varsBuffer[kVarsBufferSize];
    quint32 m_nVarsLength = 0;
    uint8_t m_treeBlock[kTreeBlockSize];
    // Bytes of m_treeBlock read from the tree file (less than 512 for a
    // short file, 0 without one).
    quint32 m_nTreeLength = 0;

    // Back to no bytes loaded, every byte zero.
    void clear();
    // The loaded bytes.
    QByteArrayView vars() const;
    QByteArrayView tree() const;
    // Takes `bytes` as the loaded bytes, at most the buffer's size of them.
    void setVars(QByteArrayView bytes);
    void setTree(QByteArrayView bytes);
    // Takes `block` (its first 512 bytes at most) into the tree block's
    // buffer, of which the first `loaded` count as loaded: the bytes past
    // them are what the buffer holds beyond a short tree file.
    void setTreeBlock(QByteArrayView block, quint32 loaded);

    // The character's name: the loaded bytes from offset 0 up to the first
    // NUL (or their end), decoded as the game's text (decodeName).
    QString name() const;
    // The byte of an attribute's first copy; 0 when it lies past the loaded bytes.
    uint8_t value(const Attribute &attribute) const;
    // Stores `value` into all four copies that lie within the loaded bytes.
    void setValue(const Attribute &attribute, uint8_t value);
    AttributeCopies copies(const Attribute &attribute) const;
    // The values of all attributes in file order.
    std::array<uint8_t, kAttributeCount> values() const;
};

// The same for bytes held elsewhere: the first copy in variables bytes
// (0 past their end), and `value` stored into the copies within `vars` and
// `tree` (either may be null).
uint8_t valueIn(QByteArrayView vars, const Attribute &attribute);
// The first copy of every attribute in variables bytes, in file order.
std::array<uint8_t, kAttributeCount> valuesIn(QByteArrayView vars);
void setValueIn(QByteArray *vars, QByteArray *tree, const Attribute &attribute, uint8_t value);
AttributeCopies copiesIn(QByteArrayView vars, QByteArrayView tree, const Attribute &attribute);
// Whether every copy the files should hold is there and equal to the first:
// the two of the variables file, and the two of the tree block when a tree
// file was read (`withTree`).
bool copiesAgree(const AttributeCopies &copies, bool withTree);
// One copy alone, numbered as in AttributeCopies (0 and 1 lie in variables
// bytes, 2 and 3 in a tree block), stored into `bytes` when it lies within
// them: for making copies that disagree.
void setCopyIn(QByteArray *bytes, const Attribute &attribute, int copy, uint8_t value);

// Whether the tree block's byte at `offset` is a copy of an attribute: the
// only bytes of it a save changes.
bool isTreeCopy(qsizetype offset);

// The game's 8-bit text (Windows-1252) decoded; the five bytes that code
// leaves undefined read as U+FFFD.
QString decodeName(QByteArrayView bytes);

} // namespace savegame
