/*
 * Reads and writes the character's name and attribute bytes in a loaded document's two buffers.
 * Name bytes are decoded as Windows-1252, through a table that covers only 0x80 to 0x9F. Reading
 * takes an attribute's first copy, and writing stores the value into each of its four copies.
 * Every offset is checked against the loaded length of its own buffer, so an attribute past the
 * loaded bytes reads as 0 and its missing copies are skipped.
 */
#include "attributes.h"

#include "karvatheditdoc.h"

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
    if (byte >= 0x80 && byte < 0xA0) {
        const char16_t mapped = kCp1252High[byte - 0x80];
        return mapped ? QChar(mapped) : QChar(QChar::ReplacementCharacter);
    }
    return QChar(byte);
}

} // namespace

QString readName(const CKarvathEditDoc &doc)
{
    QString name;
    for (quint32 i = 0; i < doc.m_nVarsLength && doc.m_varsBuffer[i] != 0; ++i)
        name.append(fromCp1252(doc.m_varsBuffer[i]));
    return name;
}

QString decodeName(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (char byte : bytes)
        name.append(fromCp1252(uint8_t(byte)));
    return name;
}

uint8_t readAttribute(const CKarvathEditDoc &doc, const Attribute &attribute)
{
    return quint32(attribute.firstCopy) < doc.m_nVarsLength ? doc.m_varsBuffer[attribute.firstCopy] : 0;
}

void writeAttribute(CKarvathEditDoc &doc, const Attribute &attribute, uint8_t value)
{
    for (int offset : {attribute.firstCopy, attribute.secondCopy})
        if (quint32(offset) < doc.m_nVarsLength)
            doc.m_varsBuffer[offset] = value;
    // Luck's copies lie at 60 and 92 in the variables file and at 129 and 161 in the tree block,
    // so a 61-byte variables file takes only the first.
    for (int offset : {attribute.thirdCopy, attribute.fourthCopy})
        if (quint32(offset) < doc.m_nTreeLength)
            doc.m_treeBlock[offset] = value;
}

} // namespace savegame
