#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

// The text rules of a form's data exchange, kept free of widgets so they can
// be tested without a display. The widget side (framework/gui/formexchange.h)
// reads the fields and reports failures; this decides what a field's text
// means.
namespace dataexchange {

// A field's text is read up to this many characters; anything after them is
// not looked at.
constexpr qsizetype kMaxFieldChars = 31;

// Converts a field's text to an unsigned number, or nothing when the text is
// not one. Leading spaces and tabs are skipped; a '-' rejects; an optional
// '+' and the decimal digits follow, saturating at 4294967295; a zero whose
// first character is not the digit '0' rejects (an empty or blank text,
// letters, "+0"); trailing spaces and tabs are allowed, anything else
// rejects. Only the first kMaxFieldChars characters count.
inline std::optional<std::uint32_t> takeUnsigned(QStringView text)
{
    const QStringView s = text.left(kMaxFieldChars);
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };

    qsizetype i = 0;
    while (i < s.size() && blank(s[i]))
        ++i;
    const qsizetype start = i;
    if (i < s.size() && s[i] == u'-')
        return std::nullopt;
    if (i < s.size() && s[i] == u'+')
        ++i;
    std::uint64_t value = 0;
    while (i < s.size() && digit(s[i])) {
        value = value * 10 + std::uint64_t(s[i].unicode() - u'0');
        if (value > UINT32_MAX)
            value = UINT32_MAX + std::uint64_t(1);  // stays above the limit without overflowing
        ++i;
    }
    if (value == 0 && (start == s.size() || s[start] != u'0'))
        return std::nullopt;
    while (i < s.size() && blank(s[i]))
        ++i;
    if (i != s.size())
        return std::nullopt;
    return value > UINT32_MAX ? UINT32_MAX : std::uint32_t(value);
}

} // namespace dataexchange
