/*
 * Keeps one saved game's two byte blocks, a variables buffer and a tree block, and reads and
 * writes the attributes stored in them. Each block is copied in up to a fixed size, and its loaded
 * length is kept apart from the buffer. An Attribute gives four byte offsets: the first two lie in
 * the variables bytes and the last two in the tree bytes. Reads take only the first copy, while
 * writes go to every copy that lies within the loaded bytes. Free functions do the same work on
 * plain byte arrays, and names are decoded from Windows-1252.
 */
#include "savedgamerecord.h"

#include <algorithm>
#include <cstring>

namespace savegame {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; 0 marks the five
// bytes it leaves undefined, shown as U+FFFD.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

QChar fromCp1252(uint8_t byte)
{
    // Only this range needs the table, indexed by byte minus 0x80 (0x85 reads entry 5); every
    // other byte keeps its own code point.
    if (byte >= 0x80 && byte < 0xA0) {
        const char16_t mapped = kCp1252High[byte - 0x80];
        return mapped ? QChar(mapped) : QChar(QChar::ReplacementCharacter);
    }
    return QChar(byte);
}

// The copies in one file's bytes: `vars` picks the first two, else the last two.
std::array<int, 2> copiesOf(const Attribute &attribute, bool vars)
{
    if (vars)
        return {attribute.firstCopy, attribute.secondCopy};
    return {attribute.thirdCopy, attribute.fourthCopy};
}

// An offset at or past `length` is skipped, so a block loaded shorter than an attribute's offset
// holds no copy of it and is never written past its loaded end.
void store(uint8_t *bytes, qsizetype length, const Attribute &attribute, bool vars, uint8_t value)
{
    for (int offset : copiesOf(attribute, vars))
        if (offset < length)
            bytes[offset] = value;
}

} // namespace

SavedGameRecord::SavedGameRecord()
{
    // Starts with both lengths at zero, so vars() and tree() are empty until something is set.
    clear();
}

void SavedGameRecord::clear()
{
    std::memset(m_varsBuffer, 0, sizeof m_varsBuffer);
    std::memset(m_treeBlock, 0, sizeof m_treeBlock);
    m_nVarsLength = 0;
    m_nTreeLength = 0;
}

QByteArrayView SavedGameRecord::vars() const
{
    return {m_varsBuffer, qsizetype(m_nVarsLength)};
}

QByteArrayView SavedGameRecord::tree() const
{
    return {m_treeBlock, qsizetype(m_nTreeLength)};
}

void SavedGameRecord::setVars(QByteArrayView bytes)
{
    // Input longer than the buffer is cut to it without notice.
    m_nVarsLength = quint32(std::min<qsizetype>(bytes.size(), kVarsBufferSize));
    std::memcpy(m_varsBuffer, bytes.data(), m_nVarsLength);
}

void SavedGameRecord::setTree(QByteArrayView bytes)
{
    m_nTreeLength = quint32(std::min<qsizetype>(bytes.size(), kTreeBlockSize));
    std::memcpy(m_treeBlock, bytes.data(), m_nTreeLength);
}

void SavedGameRecord::setTreeBlock(QByteArrayView block, quint32 loaded)
{
    // As much of the block as fits is copied, but the length comes from `loaded`, capped at the
    // block size, so stored bytes past `loaded` lie outside tree() and are never written by
    // setValue.
    std::memcpy(m_treeBlock, block.data(), size_t(std::min<qsizetype>(block.size(), kTreeBlockSize)));
    m_nTreeLength = std::min<quint32>(loaded, quint32(kTreeBlockSize));
}

QString SavedGameRecord::name() const
{
    const QByteArrayView loaded = vars();
    // The name runs to the first NUL, or to the end of the loaded bytes when there is none.
    const qsizetype end = loaded.indexOf('\0');
    return decodeName(end < 0 ? loaded : loaded.first(end));
}

uint8_t SavedGameRecord::value(const Attribute &attribute) const
{
    return valueIn(vars(), attribute);
}

void SavedGameRecord::setValue(const Attribute &attribute, uint8_t value)
{
    store(m_varsBuffer, m_nVarsLength, attribute, true, value);
    store(m_treeBlock, m_nTreeLength, attribute, false, value);
}

AttributeCopies SavedGameRecord::copies(const Attribute &attribute) const
{
    return copiesIn(vars(), tree(), attribute);
}

std::array<uint8_t, kAttributeCount> SavedGameRecord::values() const
{
    return valuesIn(vars());
}

std::array<uint8_t, kAttributeCount> valuesIn(QByteArrayView vars)
{
    std::array<uint8_t, kAttributeCount> out{};
    for (size_t row = 0; row < out.size(); ++row)
        out[row] = valueIn(vars, kAttributes[row]);
    return out;
}

uint8_t valueIn(QByteArrayView vars, const Attribute &attribute)
{
    // An attribute past the loaded bytes reads as 0, which cannot be told apart from a stored
    // zero.
    return attribute.firstCopy < vars.size() ? uint8_t(vars[attribute.firstCopy]) : 0;
}

void setValueIn(QByteArray *vars, QByteArray *tree, const Attribute &attribute, uint8_t value)
{
    if (vars)
        store(reinterpret_cast<uint8_t *>(vars->data()), vars->size(), attribute, true, value);
    if (tree)
        store(reinterpret_cast<uint8_t *>(tree->data()), tree->size(), attribute, false, value);
}

AttributeCopies copiesIn(QByteArrayView vars, QByteArrayView tree, const Attribute &attribute)
{
    AttributeCopies out;
    // `i` walks the slots in order first, second, third, fourth. It advances even for an
    // out-of-range copy, so a missing copy leaves its own slot empty instead of shifting the rest.
    size_t i = 0;
    for (const bool inVars : {true, false}) {
        const QByteArrayView bytes = inVars ? vars : tree;
        for (int offset : copiesOf(attribute, inVars)) {
            if (offset < bytes.size())
                out[i] = uint8_t(bytes[offset]);
            ++i;
        }
    }
    return out;
}

bool copiesAgree(const AttributeCopies &copies, bool withTree)
{
    // Without the tree, only the two variables copies are compared, and any missing copy counts as
    // disagreement.
    const size_t expected = withTree ? 4 : 2;
    for (size_t i = 0; i < expected; ++i)
        if (!copies[i] || *copies[i] != *copies[0])
            return false;
    return true;
}

void setCopyIn(QByteArray *bytes, const Attribute &attribute, int copy, uint8_t value)
{
    // Copies 0 and 1 are variables offsets, 2 and 3 tree offsets; copy 3 picks the tree pair's
    // index 1, fourthCopy. The caller must pass the array that matches.
    const int offset = copiesOf(attribute, copy < 2)[size_t(copy % 2)];
    if (offset < bytes->size())
        (*bytes)[offset] = char(value);
}

bool isTreeCopy(qsizetype offset)
{
    return std::any_of(kAttributes.cbegin(), kAttributes.cend(), [&](const Attribute &a) {
        return offset == a.thirdCopy || offset == a.fourthCopy;
    });
}

QString decodeName(QByteArrayView bytes)
{
    QString name;
    // One character per byte, so the name is as long as the bytes.
    name.reserve(bytes.size());
    for (char byte : bytes)
        name.append(fromCp1252(uint8_t(byte)));
    return name;
}

} // namespace savegame
