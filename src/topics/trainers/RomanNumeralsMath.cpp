/*
 * Converts between whole numbers and Roman numerals by working through a table of symbols, and
 * checks the spelling of a numeral. The writing table runs from large to small for a greedy
 * conversion, while the reading table puts each pair ahead of both its letters. RomanToArabic does
 * not check its input, so a caller that needs a proper numeral calls IsValidRoman first. The
 * functions share no changing state.
 */
#include "topics/trainers/RomanNumeralsMath.h"

#include "platform/base/Strings.h"

namespace kv {

namespace {

struct RomanSymbol {
    int value;
    const char16_t* symbol;
};

constexpr RomanSymbol kWriting[] = {{1000, u"M"}, {900, u"CM"}, {500, u"D"}, {400, u"CD"}, {100, u"C"},
                                    {90, u"XC"},  {50, u"L"},   {40, u"XL"}, {10, u"X"},   {9, u"IX"},
                                    {5, u"V"},    {4, u"IV"},   {1, u"I"}};

constexpr RomanSymbol kReading[] = {{900, u"CM"}, {1000, u"M"}, {400, u"CD"}, {500, u"D"}, {90, u"XC"},
                                    {100, u"C"},  {40, u"XL"},  {50, u"L"},   {9, u"IX"},  {10, u"X"},
                                    {4, u"IV"},   {5, u"V"},    {1, u"I"}};

bool In(QChar c, const char16_t* letters) {
    for (const char16_t* p = letters; *p; ++p) {
        if (c == QChar(*p)) return true;
    }
    return false;
}

// Letters that may not stand anywhere after the given letter.
const char16_t* ForbiddenLater(QChar c) {
    switch (c.unicode()) {
        case u'I': return u"LCDM";
        case u'V': return u"XLCDM";
        case u'L':
        case u'D': return u"M";
        case u'X': return u"DM";
        default: return u"";
    }
}

// Letters that may not directly follow a repeated I, X or C.
const char16_t* ForbiddenAfterRepeat(QChar c) {
    switch (c.unicode()) {
        case u'I': return u"VXLCDM";
        case u'X': return u"LCDM";
        case u'C': return u"DM";
        default: return u"";
    }
}

// Letters allowed directly after the given letter; nullptr: any.
const char16_t* AllowedNext(QChar c) {
    switch (c.unicode()) {
        case u'I': return u"IVX";
        case u'V': return u"I";
        case u'X': return u"IVXLCD";
        case u'L': return u"IVX";
        case u'D': return u"IVXCL";
        default: return nullptr;
    }
}

}  // namespace

// Takes the largest symbol that still fits, again and again: 1994 gives M, CM, XC, IV. A negative
// number, like 0, gives an empty text.
QString ArabicToRoman(std::int64_t n) {
    QString roman;
    for (const RomanSymbol& s : kWriting) {
        while (n >= s.value) {
            roman += QString::fromUtf16(s.symbol);
            n -= s.value;
        }
    }
    return roman;
}

std::int64_t RomanToArabic(const QString& s) {
    QString rest = s;
    std::int64_t value = 0;
    for (const RomanSymbol& r : kReading) {
        const QString symbol = QString::fromUtf16(r.symbol);
        // Deleting a pair keeps its letters from being counted again: in MCM, CM adds 900 and the
        // M left over adds 1000, giving 1900; taking M first would give 2100.
        for (auto at = rest.indexOf(symbol); at >= 0; at = rest.indexOf(symbol)) {
            value += r.value;
            rest.remove(at, symbol.size());
        }
    }
    return value;
}

bool IsValidRoman(const QString& text) {
    const QString s = Trim(text);
    const auto n = s.size();
    for (QChar c : s) {
        if (!In(c, u"IVXLCDM")) return false;
    }
    for (qsizetype i = 0; i + 3 < n; ++i) {
        if (In(s.at(i), u"IXCM") && s.at(i + 1) == s.at(i) && s.at(i + 2) == s.at(i) && s.at(i + 3) == s.at(i))
            return false;
    }
    for (qsizetype i = 0; i < n; ++i) {
        // Looks at all later letters, not only the neighbour: VIX is refused because an X comes
        // after the V.
        for (qsizetype j = i + 1; j < n; ++j) {
            if (In(s.at(j), ForbiddenLater(s.at(i)))) return false;
        }
    }
    for (qsizetype i = 1; i + 1 < n; ++i) {
        const QChar c = s.at(i);
        // In XXC the second X has an X before it, so the C that follows is refused; in XC the X is
        // the first letter and this rule does not apply.
        if (!In(c, u"IXC") || !s.left(i).contains(c)) continue;
        if (In(s.at(i + 1), ForbiddenAfterRepeat(c))) return false;
    }
    for (QChar once : {QChar(u'D'), QChar(u'L'), QChar(u'V')}) {
        if (s.count(once) > 1) return false;
    }
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const char16_t* allowed = AllowedNext(s.at(i));
        if (allowed && !In(s.at(i + 1), allowed)) return false;
    }
    return true;
}

}  // namespace kv
