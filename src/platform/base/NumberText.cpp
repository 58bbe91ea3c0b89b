/*
 * Converts between numbers and texts in both directions. For output, FloatToStrF has the value
 * rounded once to a DecimalValue, and the helpers only lay out its digits, so nothing is rounded a
 * second time. For input, ScanNumber checks the syntax, copies the number into a plain ASCII form
 * and lets std::from_chars convert it. The separators come from the shared FormatSettings, so a
 * text with decimals reads back only while the same decimal separator is set, and grouped digits
 * do not read back.
 */
#include "platform/base/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"

namespace kv {

namespace {

// Upper limit for Precision and Digits in FloatToStrF. It matches the range of RoundToDecimal and
// fits the digit array of DecimalValue.
constexpr int kMaxDigits = 18;

// Appends the digits of D as plain text (no exponent) with Decimals places.
void AppendPlain(QString& out, const DecimalValue& d, int decimals, QChar sep, bool thousands) {
    if (d.Negative && !d.IsZero()) out += u'-';
    // Exponent counts the digits before the point. It is 0 for 0.5 and -1 for 0.05, and both get a
    // single "0" there.
    const int intDigits = std::max(d.Exponent, 0);
    if (intDigits == 0) {
        out += u'0';
    } else {
        for (int i = 0; i < intDigits; ++i) {
            // Positions past Count stand for dropped trailing zeros: 1200 has the digits "12" and
            // Exponent 4.
            out += QChar(i < d.Count ? d.Digits[i] : '0');
            const int left = intDigits - 1 - i;
            if (thousands && left > 0 && left % 3 == 0) out += FormatSettings.ThousandSeparator;
        }
    }
    if (decimals > 0) {
        out += sep;
        for (int k = 0; k < decimals; ++k) {
            // For 0.05, k = 0 gives index -1 and a '0', k = 1 gives index 0 and the '5'.
            const int i = d.Exponent + k;
            out += QChar(i >= 0 && i < d.Count ? d.Digits[i] : '0');
        }
    }
}

// Mantissa "d.ddd" with at least MinDigits digits, then "E" and the exponent.
void AppendScientific(QString& out, const DecimalValue& d, int minDigits, bool plusSign, int expDigits,
                      QChar sep) {
    if (d.Negative && !d.IsZero()) out += u'-';
    const int count = std::max(d.Count, minDigits);
    out += QChar(d.Count > 0 ? d.Digits[0] : '0');
    if (count > 1) {
        out += sep;
        for (int i = 1; i < count; ++i) out += QChar(i < d.Count ? d.Digits[i] : '0');
    }
    out += u'E';
    // DecimalValue has its point before the first digit, the mantissa behind it, hence one less:
    // 1500 is 0.15 * 10^4 but 1.5E3.
    const int exponent = d.IsZero() ? 0 : d.Exponent - 1;
    if (exponent < 0) {
        out += u'-';
    } else if (plusSign) {
        out += u'+';
    }
    const QString digits = IntToStr(std::abs(exponent));
    // Only pads: an exponent with more digits is written in full.
    for (qsizetype i = digits.size(); i < expDigits; ++i) out += u'0';
    out += digits;
}

// NaN is tested first, so it shows no sign.
QString SpecialText(const DecimalValue& d) {
    if (d.NaN) return QStringLiteral("NAN");
    return d.Negative ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString GeneralText(const DecimalValue& d, int precision, int expDigits, QChar sep) {
    QString out;
    if (d.IsZero()) return QStringLiteral("0");
    if (d.Exponent > precision || d.Exponent < -4) {
        AppendScientific(out, d, 1, false, expDigits, sep);
    } else {
        // Asks for just the decimals the digits need: 12.5 has three digits and Exponent 2, so
        // one; 1200 gives a negative number and so none.
        AppendPlain(out, d, std::max(d.Count - d.Exponent, 0), sep, false);
    }
    return out;
}

}  // namespace

QString FloatToStrF(long double Value, TFloatFormat Format, int Precision, int Digits) {
    const QChar sep = FormatSettings.DecimalSeparator;
    // Values out of range are clamped, not refused, so callers may pass numbers taken from a
    // format string.
    Precision = std::clamp(Precision, 1, kMaxDigits);
    Digits = std::clamp(Digits, 0, kMaxDigits);
    switch (Format) {
    case ffExponent: {
        // The limit of 9999 decimals lies beyond the smallest long double, so Precision alone
        // decides the rounding.
        const DecimalValue d = RoundToDecimal(Value, Precision, 9999);
        if (d.NaN || d.Infinite) return SpecialText(d);
        QString out;
        AppendScientific(out, d, Precision, true, Digits, sep);
        return out;
    }
    case ffFixed:
    case ffNumber: {
        const DecimalValue d = RoundToDecimal(Value, Precision, Digits);
        if (d.NaN || d.Infinite) return SpecialText(d);
        // Here the integer part has more digits than were kept, and plain text would fill it up
        // with zeros that look exact. With Precision 2, 1234.5 gives "1.2E3".
        if (d.Exponent > Precision) return GeneralText(d, Precision, 0, sep);
        QString out;
        AppendPlain(out, d, Digits, sep, Format == ffNumber);
        return out;
    }
    case ffGeneral:
    default: {
        const DecimalValue d = RoundToDecimal(Value, Precision, 9999);
        if (d.NaN || d.Infinite) return SpecialText(d);
        return GeneralText(d, Precision, Digits, sep);
    }
    }
}

QString FloatToStr(long double Value) { return FloatToStrF(Value, ffGeneral, 15, 0); }

QString IntToStr(std::int64_t Value) {
    // Room for a sign and 19 digits, so to_chars cannot run out of space. No terminator is needed,
    // as the length is passed on.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, Value);
    return QString::fromLatin1(buf, res.ptr - buf);
}

namespace {

// "0" to "9", by one comparison: numbers are read character by character.
bool IsDecimalDigit(QChar c) { return static_cast<unsigned>(c.unicode() - u'0') <= 9; }

// ReadNumber, or with Convert false only its syntax: 0 for a number then.
template <bool Convert>
int ScanNumber(const QChar* Text, qsizetype Length, QChar Separator, long double& Value) {
    // Checks the syntax and copies it as ASCII with "." for the separator:
    // the significant digits, a "0" before a leading ".", and "e" with the
    // exponent. Numbers of the usual lengths are copied on the stack.
    char local[96];
    std::string heap;
    char* buf = local;
    // The copy needs at most Length characters plus a leading "0", the "e" and the exponent; 32
    // covers these. A pure syntax check writes nothing and needs no buffer.
    const std::size_t room = Convert ? static_cast<std::size_t>(std::max<qsizetype>(Length, 0)) + 32 : 0;
    if (room > sizeof local) {
        heap.resize(room);
        buf = heap.data();
    }
    std::size_t n = 0;
    qsizetype i = 0;
    bool negative = false;
    if (i < Length && (Text[i] == u'+' || Text[i] == u'-')) negative = Text[i++] == u'-';
    long long magnitude = 0;  // decimal exponent of the first significant digit, roughly
    bool anyDigit = false, significant = false;
    while (i < Length && IsDecimalDigit(Text[i])) {
        if (Text[i] != u'0') significant = true;
        // Leading zeros are neither copied nor counted, so "00012" is stored as "12" with
        // magnitude 2.
        if (significant) {
            ++magnitude;
            if constexpr (Convert) buf[n++] = static_cast<char>(Text[i].unicode());
        }
        anyDigit = true;
        ++i;
    }
    if (i < Length && Text[i] == Separator) {
        ++i;
        if constexpr (Convert) {
            if (n == 0) buf[n++] = '0';
            buf[n++] = '.';
        }
        while (i < Length && IsDecimalDigit(Text[i])) {
            if (Text[i] != u'0') significant = true;
            // Zeros between the point and the first other digit lower the magnitude: 0.005 ends at
            // -2.
            if (!significant) --magnitude;
            if constexpr (Convert) buf[n++] = static_cast<char>(Text[i].unicode());
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit) return 1;
    long long exponent = 0;
    if (i < Length && (Text[i] == u'E' || Text[i] == u'e')) {
        ++i;
        bool expNegative = false;
        if (i < Length && (Text[i] == u'+' || Text[i] == u'-')) expNegative = Text[i++] == u'-';
        // An "E" needs at least one digit after it: "1E" and "1E+" are no numbers.
        if (i >= Length || !IsDecimalDigit(Text[i])) return 1;
        while (i < Length && IsDecimalDigit(Text[i])) {
            // Stops growing at ten digits but goes on reading, so an endless exponent cannot
            // overflow and its syntax is still checked.
            if (exponent < 1000000000) exponent = exponent * 10 + (Text[i].unicode() - u'0');
            ++i;
        }
        if (expNegative) exponent = -exponent;
    }
    // The whole text must be used up; a trailing blank or a second separator is refused.
    if (i != Length) return 1;
    if constexpr (!Convert) {
        return 0;
    } else {
        // Zero is settled without from_chars: it keeps its sign, and an exponent cannot push it
        // out of range, so "0E99999" reads as 0.
        if (!significant) {
            Value = negative ? -0.0L : 0.0L;
            return 0;
        }
        buf[n++] = 'e';
        // At most 11 characters: the exponent stays below 10^10 in magnitude.
        n = static_cast<std::size_t>(std::to_chars(buf + n, buf + room, exponent).ptr - buf);
        long double v = 0;
        const auto res = std::from_chars(buf, buf + n, v);
        if (res.ec == std::errc::result_out_of_range) {
            // from_chars reports too large and too small with the same code, and the magnitude
            // tells them apart: "1E5000" gives 1 + 5000 and returns 2, "1E-6000" gives 1 - 6000
            // and reads as 0.
            if (magnitude + exponent > 0) return 2;
            v = 0;
        } else if (res.ec != std::errc() || res.ptr != buf + n) {
            return 1;
        }
        Value = negative ? -v : v;
        return 0;
    }
}

}  // namespace

// Value is written only with result 0; otherwise the caller's number stays as it was.
int ReadNumber(const QChar* Text, qsizetype Length, QChar Separator, long double& Value) {
    return ScanNumber<true>(Text, Length, Separator, Value);
}

bool IsNumberText(const QChar* Text, qsizetype Length, QChar Separator) {
    // A text of the syntax always converts (or is out of range).
    long double unused = 0;
    return ScanNumber<false>(Text, Length, Separator, unused) == 0;
}

bool TryStrToFloat(const QString& S, long double& Value) {
    // Blanks are trimmed here because ReadNumber accepts none. A text of blanks alone becomes
    // empty and fails for want of a digit.
    qsizetype first = 0, last = S.size();
    while (first < last && S[first] == u' ') ++first;
    while (last > first && S[last - 1] == u' ') --last;
    long double v = 0;
    if (ReadNumber(S.constData() + first, last - first, FormatSettings.DecimalSeparator, v) != 0) return false;
    Value = v;
    return true;
}

long double StrToFloat(const QString& S) {
    long double v = 0;
    if (!TryStrToFloat(S, v)) {
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(S));
    }
    return v;
}

// The default also stands in for a number beyond the range, not just for bad syntax.
long double StrToFloatDef(const QString& S, long double Default) {
    long double v = 0;
    return TryStrToFloat(S, v) ? v : Default;
}

// Collects the digits unsigned in 64 bits and applies sign and range at the end. Blanks are
// skipped only in front, so "12 " fails, and Value changes only on success.
bool TryStrToInt(const QString& S, std::int32_t& Value) {
    qsizetype i = 0;
    const qsizetype n = S.size();
    while (i < n && S[i] == u' ') ++i;
    bool negative = false;
    if (i < n && (S[i] == u'+' || S[i] == u'-')) negative = S[i++] == u'-';
    bool hex = false;
    if (i < n && S[i] == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && S[i] == u'0' && (S[i + 1] == u'x' || S[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // A sign or prefix alone, such as "-" or "$", is no number.
    if (i >= n) return false;
    std::uint64_t v = 0;
    for (; i < n; ++i) {
        const char16_t c = S[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9') digit = c - u'0';
        else if (hex && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
        else return false;
        v = v * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        // Tested after every digit, so v is at most 32 bits wide before the next multiplication
        // and cannot overflow.
        if (v > 0xFFFFFFFFull) return false;
    }
    if (hex) {
        // Hexadecimal texts give all 32 bits: "$FFFFFFFF" is -1.
        const auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        // The subtraction is unsigned because negating the smallest 32-bit integer would overflow:
        // "-$80000000" stays -2147483648.
        Value = negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(bits)) : bits;
        return true;
    }
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    if (negative ? v > 2147483648ull : v > 2147483647ull) return false;
    // Negated in 64 bits, since 2147483648 has no positive 32-bit form.
    Value = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v));
    return true;
}

std::int32_t StrToInt(const QString& S) {
    std::int32_t v = 0;
    if (!TryStrToInt(S, v)) throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(S));
    return v;
}

// Default is returned for out-of-range numbers as well, for example "3000000000".
std::int32_t StrToIntDef(const QString& S, std::int32_t Default) {
    std::int32_t v = 0;
    return TryStrToInt(S, v) ? v : Default;
}

}  // namespace kv
