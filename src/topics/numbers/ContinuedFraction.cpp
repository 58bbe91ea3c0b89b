/*
 * Converts between decimal numbers, fractions and continued fractions with 64-bit integers, and
 * lays out the results as texts and bars without drawing them. The text conversions check their
 * input first and report a bad one through a refusal value, so a caller has to test that before
 * using the numbers. The picture functions take finished results and a width function, so that
 * their positions fit the caller's font.
 */
#include "topics/numbers/ContinuedFraction.h"

#include <cmath>
#include <numeric>

#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

// An empty text passes too, so callers that need a digit test for emptiness themselves.
// PeriodToFraction relies on this for a leading part such as "2," without decimals.
bool AllDigits(const QString& text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// An optional sign and decimal digits, at least one.
bool IsPlainInteger(const QString& text) {
    const QString digits = text.startsWith(u'-') || text.startsWith(u'+') ? text.mid(1) : text;
    return !digits.isEmpty() && AllDigits(digits);
}

// The result fits 64 bits up to k = 18. The callers keep to that with their limits of 8 and 18
// digits.
std::int64_t Power10(int k) {
    std::int64_t p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    return p;
}

void Reduce(DecimalFraction& f) {
    // The gcd is 0 only if both numbers are 0, and the test avoids a division by zero then. For a
    // numerator of 0 the gcd is the denominator, giving 0/1.
    const std::int64_t g = std::gcd(f.Numerator, f.Denominator);
    f.ReducedNumerator = g ? f.Numerator / g : f.Numerator;
    f.ReducedDenominator = g ? f.Denominator / g : f.Denominator;
}

DecimalFraction Refused(FractionRefusal why) {
    DecimalFraction f;
    f.Refusal = why;
    return f;
}

// The fraction block I n/d from x: its texts and bar; returns the shift b
// (the integer part's width and a gap) and m (the wider of n and d).
void PlaceFraction(FractionPicture& picture, int x, const QString& integerPart, std::int64_t n, std::int64_t d,
                   const TextWidthFunction& width, int& shift, int& wider) {
    shift = 0;
    if (integerPart != QStringLiteral("0")) {
        picture.Texts.push_back({x, 12, integerPart});
        shift = width(integerPart) + 8;
    }
    const QString nt = IntToStr(n), dt = IntToStr(d);
    wider = std::max(width(nt), width(dt));
    picture.Texts.push_back({x + shift, 2, nt});
    picture.Texts.push_back({x + shift, 22, dt});
    // The bar lies between the numerator at 2 and the denominator at 22 and runs 5 pixels past the
    // wider of them.
    picture.Bars.push_back({19, x + shift, x + shift + wider + 5});
}

}  // namespace

DecimalFraction PeriodToFraction(const QString& leading, const QString& period) {
    const QString text = leading.trimmed();
    const QChar separator = NumberSeparator();
    const qsizetype at = text.indexOf(separator);
    long double value = 0;
    const QString p = period.trimmed();
    // the period must be a plain string of digits: a sign or inner blanks
    // would not form a number when repeated
    if (at < 1 || !TryStrToFloat(text, value) || p.isEmpty() || !AllDigits(p)) return Refused(FractionRefusal::Incorrect);
    DecimalFraction f;
    f.IntegerPart = text.left(at).trimmed();
    const QString decimals = text.mid(at + 1);
    if (!AllDigits(decimals)) return Refused(FractionRefusal::Incorrect);
    const int k = static_cast<int>(decimals.size()), np = static_cast<int>(p.size());
    if (k + np > 8) return Refused(FractionRefusal::TooLong);
    // 0.D PPP... times 10^(k+p) - 10^k is exactly DP - D
    const std::int64_t d = decimals.isEmpty() ? 0 : decimals.toLongLong();
    // For "0,15" with period "557", k = 2 and np = 3: the denominator is 100000 - 100 = 99900 and
    // the numerator 15 * 1000 + 557 - 15 = 15542. Reduce turns that into 7771/49950.
    f.Denominator = Power10(k + np) - Power10(k);
    f.Numerator = d * Power10(np) + p.toLongLong() - d;
    Reduce(f);
    return f;
}

DecimalFraction DecimalToFraction(const QString& number) {
    const QString text = number.trimmed();
    const qsizetype at = text.indexOf(NumberSeparator());
    long double value = 0;
    if (!TryStrToFloat(text, value) || at < 0) return Refused(FractionRefusal::Incorrect);
    const QString decimals = text.mid(at + 1);
    // nothing after the separator, an exponent, or more decimals than 64 bits hold
    if (decimals.isEmpty() || !AllDigits(decimals) || decimals.size() > 18) return Refused(FractionRefusal::Incorrect);
    DecimalFraction f;
    f.IntegerPart = text.left(at).trimmed();
    if (f.IntegerPart.isEmpty() || f.IntegerPart == QStringLiteral("+")) f.IntegerPart = QStringLiteral("0");
    // The sign is kept as "-0" because the fraction itself has none. PlaceFraction leaves out
    // exactly "0", so "-0" is still drawn.
    if (f.IntegerPart == QStringLiteral("-")) f.IntegerPart = QStringLiteral("-0");
    f.Numerator = decimals.toLongLong();
    f.Denominator = Power10(static_cast<int>(decimals.size()));
    Reduce(f);
    return f;
}

std::vector<std::int64_t> ContinuedFractionTerms(long double x, bool& refused) {
    refused = false;
    std::vector<std::int64_t> terms;
    // Keeps the first term within 64 bits. Later values are 1 / f with f at least 0.00001 in size,
    // so they stay at about 100000 or below.
    if (!std::isfinite(x) || std::fabs(x) >= 1e18L) {
        refused = true;
        return terms;
    }
    // Handled apart, because a final 1 is not added after the loop and the list would come out
    // empty.
    if (x == 1) return {1};
    // Takes off the integer part and inverts the rest until hardly any rest is left. 557/177 gives
    // 3, 6, 1, 4 and then x = 5, which is added after the loop. The round limit ends expansions
    // that do not settle.
    for (int round = 0; round < 1000; ++round) {
        const long double f = x - std::trunc(x);
        if (std::fabs(f) < 0.00001L) break;
        // Rounding errors can leave x just below an integer, such as 4.9999999. It is rounded to 5
        // instead of being cut to 4, and x = 1 ends the loop in the next round without a further
        // term.
        if (std::fabs(f) >= 0.99999L) {
            terms.push_back(Round(x));
            x = 1;
        } else {
            terms.push_back(static_cast<std::int64_t>(std::trunc(x)));
            x = 1 / f;
        }
    }
    const std::int64_t last = Round(x);
    if (last != 0 && last != 1) terms.push_back(last);
    return terms;
}

QString JoinTerms(const std::vector<std::int64_t>& terms) {
    QStringList texts;
    for (std::int64_t t : terms) texts << IntToStr(t);
    return texts.join(u';');
}

ContinuedFractionValue EvaluateContinuedFraction(const QString& text) {
    ContinuedFractionValue value;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        value.Empty = true;
        return value;
    }
    std::vector<std::int64_t> terms;
    // Empty pieces are skipped, so "1;2;" reads as "1;2". A text of semicolons alone yields no
    // terms and is refused below.
    for (const QString& piece : trimmed.split(u';', Qt::SkipEmptyParts)) {
        const QString t = piece.trimmed();
        std::int32_t term = 0;
        if (!IsPlainInteger(t) || !TryStrToInt(t, term)) {
            value.Refusal = FractionRefusal::Incorrect;
            return value;
        }
        terms.push_back(term);
    }
    if (terms.size() < 2) {
        value.Refusal = FractionRefusal::Incorrect;
        return value;
    }
    // from the back: n/d := a(k) + d/n; refused once it outgrows 64 bits
    std::int64_t n = 0, d = 0;
    // The last two terms start the fraction. For 1;2;3;4;5 that is 4 + 1/5 = 21/5; the loop then
    // gives 68/21, 157/68 and 225/157.
    bool overflow = __builtin_mul_overflow(terms.back(), terms[terms.size() - 2], &n) || __builtin_add_overflow(n, 1, &n);
    d = terms.back();
    // The index is lowered right after the test, so the first pass uses the third term from the
    // end.
    for (std::size_t i = terms.size() - 2; i-- > 0 && !overflow;) {
        std::int64_t next = 0;
        overflow = __builtin_mul_overflow(terms[i], n, &next) || __builtin_add_overflow(next, d, &next);
        d = n;
        n = next;
    }
    // A final term of 0, as in "5;0", leaves the denominator 0 and has no value.
    if (overflow || d == 0) {
        value.Refusal = FractionRefusal::Incorrect;
        return value;
    }
    value.Numerator = n;
    value.Denominator = d;
    value.DecimalText = FloatToStrF(static_cast<long double>(n) / static_cast<long double>(d), ffFixed, 12, 8).trimmed();
    return value;
}

FractionPicture MixedFractionPicture(const QString& number, const DecimalFraction& fraction,
                                     const TextWidthFunction& width) {
    FractionPicture picture;
    const int w = width(number);
    picture.Texts.push_back({0, 12, number});
    picture.Texts.push_back({w + 15, 12, QStringLiteral("=")});
    int b1 = 0, m1 = 0;
    PlaceFraction(picture, w + 30, fraction.IntegerPart, fraction.Numerator, fraction.Denominator, width, b1, m1);
    if (fraction.ReducedNumerator != fraction.Numerator) {
        // The sign stands 10 pixels after the end of the first bar, and the second block starts 20
        // pixels further on.
        picture.Texts.push_back({w + 15 + m1 + b1 + 30, 12, QStringLiteral("=")});
        int b2 = 0, m2 = 0;
        PlaceFraction(picture, w + 15 + m1 + b1 + 50, fraction.IntegerPart, fraction.ReducedNumerator,
                      fraction.ReducedDenominator, width, b2, m2);
    }
    return picture;
}

FractionPicture ValueFractionPicture(const ContinuedFractionValue& value, const TextWidthFunction& width) {
    FractionPicture picture;
    const int w = width(value.DecimalText);
    picture.Texts.push_back({0, 12, value.DecimalText});
    picture.Texts.push_back({w + 15, 12, QStringLiteral("=")});
    int b = 0, m = 0;
    // The "0" makes PlaceFraction leave out the integer part: n/d is the whole value here and may
    // exceed 1, as 225/157 does.
    PlaceFraction(picture, w + 30, QStringLiteral("0"), value.Numerator, value.Denominator, width, b, m);
    return picture;
}

}  // namespace kv
