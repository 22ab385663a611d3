/*
 * Translates attribute names and short forms by row, and maps typed text back to a row. A
 * compile-time check ties each row of kAttributeNames to its AttributeIndex, so the row
 * findAttribute returns also picks the matching entry of kAttributes. Matching compares folded
 * text on both sides, with spaces dropped and letter case folded.
 */
#include "attributenames.h"

#include <QCoreApplication>

namespace savegame {
namespace {

// The rows must stay in the save-game table's order: the offsets are taken
// from there by row.
constexpr bool sameOrder()
{
    for (size_t i = 0; i < kAttributeNames.size(); ++i)
        if (size_t(kAttributeNames[i].index) != i)
            return false;
    return true;
}
static_assert(sameOrder(), "the attribute names must follow the attribute table's order");

QString folded(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace())
            out.append(c);
    // "Will Power" and "WILLPOWER" both fold to "willpower".
    return out.toCaseFolded();
}

} // namespace

QString attributeName(int row)
{
    return QCoreApplication::translate("Attribute", kAttributeNames[size_t(row)].name);
}

QString attributeAbbreviation(int row)
{
    return QCoreApplication::translate("Attribute", kAttributeNames[size_t(row)].abbreviation);
}

int findAttribute(QStringView typed)
{
    const QString wanted = folded(typed);
    if (wanted.isEmpty())
        return -1;
    for (int row = 0; row < int(kAttributeNames.size()); ++row) {
        const AttributeName &a = kAttributeNames[size_t(row)];
        // The JSON key is not compared; the label is what lets "End" find Endurance.
        for (const QString &candidate : {QString::fromLatin1(a.name), QString::fromLatin1(a.label), attributeName(row)})
            if (folded(candidate) == wanted)
                return row;
    }
    return -1;
}

} // namespace savegame
