/*
 * Converts one whole number between decimal, hexadecimal, binary, octal and Roman text.
 * ConvertNumberType normalises the source text, checks its characters and its 32-bit range, and
 * then either fills all fields from one integer, sets them to zero, or clears the other number
 * fields and names the notation that was violated. The range check runs on DigitValue in 64 bits
 * before the text helpers convert, so those only see values that fit. There is no state between
 * calls.
 */
#include "topics/numbers/NumberTypes.h"

#include <limits>

#include "core/numeric/NumberSystems.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

struct RomanPair {
    std::int32_t Value;
    const char16_t* Letters;
};

// Descending order lets IntToRomanText work greedily: 1994 takes M, CM, XC and IV in turn and
// gives MCMXCIV. The pairs must stay ahead of the smaller single letters, or 900 would come out as
// DCCCC.
constexpr RomanPair kWriting[] = {{1000, u"M"}, {900, u"CM"}, {500, u"D"}, {400, u"CD"}, {100, u"C"},
                                  {90, u"XC"},  {50, u"L"},   {40, u"XL"}, {10, u"X"},   {9, u"IX"},
                                  {5, u"V"},    {4, u"IV"},   {1, u"I"}};
// Here each pair stands before its larger letter, so that it is taken out of the text before that
// letter is counted alone. In MCM the CM goes first (900), then the remaining M (1000), which
// makes 1900; with M first the result would be 2100.
constexpr RomanPair kReading[] = {{900, u"CM"}, {1000, u"M"}, {400, u"CD"}, {500, u"D"}, {90, u"XC"},
                                  {100, u"C"},  {40, u"XL"},  {50, u"L"},   {9, u"IX"},  {10, u"X"},
                                  {4, u"IV"},   {5, u"V"},    {1, u"I"}};

constexpr std::int32_t kRomanLimit = 20000;
constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();

constexpr int D = static_cast<int>(NumberType::Decimal);
constexpr int H = static_cast<int>(NumberType::Hexadecimal);
constexpr int B = static_cast<int>(NumberType::Binary);
constexpr int O = static_cast<int>(NumberType::Octal);
constexpr int R = static_cast<int>(NumberType::Roman);

QString RomanField(std::int64_t v) {
    return v > kRomanLimit ? QStringLiteral("---------") : IntToRomanText(static_cast<std::int32_t>(v));
}

// True for an empty text as well, so the callers test for that separately.
bool AllOf(const QString& text, const char* allowed) {
    for (QChar c : text)
        if (!QString::fromLatin1(allowed).contains(c)) return false;
    return true;
}

// The four number fields "0"; the Roman field emptied or kept.
void Zero(NumberTypeConversion& out, bool keepRoman) {
    for (int k : {D, H, B, O}) out.Fields[static_cast<std::size_t>(k)] = QStringLiteral("0");
    if (!keepRoman) out.Fields[R].clear();
}

// The value of the digits in the given base, each digit with its own value;
// -1 once it passes the 32-bit range.
std::int64_t DigitValue(const QString& text, int base) {
    std::int64_t v = 0;
    for (QChar c : text) {
        const int digit = c.isDigit() ? c.digitValue() : c.toUpper().unicode() - u'A' + 10;
        // v is at most kLargest here, so the product cannot overflow 64 bits. The digit is not
        // compared with the base: "18" in base 8 gives 1 * 8 + 8 = 16.
        v = v * base + digit;
        if (v > kLargest) return -1;
    }
    return v;
}

}  // namespace

QString IntToRomanText(std::int32_t n) {
    QString text;
    for (const RomanPair& p : kWriting)
        while (n >= p.Value) {
            text += QString::fromUtf16(p.Letters);
            n -= p.Value;
        }
    return text;
}

std::int32_t RomanTextToInt(QString s) {
    std::int32_t total = 0;
    for (const RomanPair& p : kReading) {
        const QString letters = QString::fromUtf16(p.Letters);
        // Searches from the start again after every removal, because the removal shifts the rest
        // of the text.
        for (qsizetype at = s.indexOf(letters); at >= 0; at = s.indexOf(letters)) {
            total += p.Value;
            s.remove(at, letters.size());
        }
    }
    return total;
}

NumberTypeConversion ConvertNumberType(NumberType source, const std::array<QString, kNumberTypeCount>& fields) {
    NumberTypeConversion out;
    out.Fields = fields;
    const int src = static_cast<int>(source);
    // A reference into the result, so the changes to it below also show in the source field that
    // the invalid path returns.
    QString& own = out.Fields[static_cast<std::size_t>(src)];
    // Typed letters are capitals; a pasted small letter counts as its capital.
    if (source == NumberType::Hexadecimal || source == NumberType::Roman) own = own.toUpper();
    // "007" becomes "7", and a text of zeros only becomes empty, which every case below treats as
    // zero.
    if (source != NumberType::Roman && own.startsWith(u'0')) {
        qsizetype k = 0;
        while (k < own.size() && own[k] == u'0') ++k;
        own = own.mid(k).trimmed();
    }
    // The other three number fields, emptied when the source holds a digit its notation lacks.
    const auto invalid = [&](const char* what) {
        // The Roman field is not in this list and keeps its text, as does the source field, where
        // the wrong digit stays visible.
        for (int k : {D, H, B, O})
            if (k != src) out.Fields[static_cast<std::size_t>(k)].clear();
        out.InvalidDigitsOf = QString::fromLatin1(what);
        return out;
    };
    // Writes the value into every field but the source.
    const auto fill = [&](std::int64_t v) {
        const QString decimal = IntToStr(v);
        out.Fields[D] = decimal;
        out.Fields[H] = DecimalToHexText(decimal);
        out.Fields[B] = IntToBinaryText(static_cast<std::int32_t>(v));
        out.Fields[O] = DecimalToOctalText(decimal);
        out.Fields[R] = RomanField(v);
    };
    try {
        switch (source) {
        case NumberType::Decimal: {
            if (!AllOf(own, "0123456789")) {
                Zero(out, false);
                return out;
            }
            const std::int64_t v = own.isEmpty() ? 0 : DigitValue(own, 10);
            // One test covers both zero and the -1 of an overflow: 2147483647 is still converted,
            // 2147483648 sets the fields to "0".
            if (v <= 0) Zero(out, false);
            else fill(v);
            return out;
        }
        case NumberType::Hexadecimal: {
            if (!AllOf(own, "0123456789ABCDEF")) return invalid("hexadecimal number");
            if (own.isEmpty()) {
                Zero(out, false);
                return out;
            }
            // Eight digits from 80000000 on, and longer texts, pass the 32-bit range.
            if (DigitValue(own, 16) < 0) {
                // Past the range the Roman field keeps its previous text, unlike in the other zero
                // cases.
                Zero(out, true);
                return out;
            }
            fill(StrToInt(HexToDecimalText(own)));
            out.Fields[H] = own;
            return out;
        }
        case NumberType::Binary: {
            if (!AllOf(own, "01")) return invalid("binary number");
            const std::int64_t v = own.isEmpty() ? 0 : DigitValue(own, 2);
            // With the leading zeros gone, 31 digits always fit and 32 digits always give -1.
            if (v <= 0) Zero(out, false);
            else {
                fill(BinaryTextToInt(own));
                out.Fields[B] = own;
            }
            return out;
        }
        case NumberType::Octal: {
            // A 9 is reported as an invalid digit, while other foreign characters set the fields
            // to zero without a report.
            if (own.contains(u'9')) return invalid("octal number");
            if (!AllOf(own, "012345678")) {
                Zero(out, false);
                return out;
            }
            const std::int64_t v = own.isEmpty() ? 0 : DigitValue(own, 8);
            if (v <= 0) {
                Zero(out, false);
                return out;
            }
            // An 8 counts as a digit of its own value, and the field then shows
            // the octal text of that value (fill writes it).
            fill(OctalTextToInt(own));
            return out;
        }
        case NumberType::Roman: {
            const std::int32_t v = RomanTextToInt(own);
            // Zero means an empty text or one without any numeral letter. Otherwise fill also
            // rewrites the Roman field in its regular form: IIII counts as 4 and becomes IV.
            if (v == 0) Zero(out, false);
            else fill(v);
            return out;
        }
        }
    } catch (const ConvertError&) {
        Zero(out, false);
    }
    return out;
}

}  // namespace kv
