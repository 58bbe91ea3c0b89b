// Conversions between the notations of a rational number: a periodic or
// terminating decimal number into a fraction, a number into its continued
// fraction and a continued fraction back into a fraction and its decimal
// value. Widget-free; the texts use the program's decimal separator.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace kv {

enum class FractionRefusal : std::uint8_t {
    None,
    Incorrect,   // "Incorrect input ! "
    TooLong,     // more than 8 decimals with the period
};

// A decimal number written as a mixed number: the integer part's text and
// the fraction of the decimal places, and that fraction reduced.
struct DecimalFraction {
    FractionRefusal Refusal = FractionRefusal::None;
    QString IntegerPart;
    std::int64_t Numerator = 0, Denominator = 1;
    std::int64_t ReducedNumerator = 0, ReducedDenominator = 1;
};

// `leading`: the non-periodic part with the separator (such as "0,15"),
// `period`: the digits that repeat (such as "557"). The decimals and the
// period may have at most 8 digits together.
DecimalFraction PeriodToFraction(const QString& leading, const QString& period);
// A terminating decimal number (such as "2,2415"), at most 18 decimals.
DecimalFraction DecimalToFraction(const QString& number);

// The terms of the continued fraction of x (empty for 0, {1} for 1). A
// value whose integer part does not fit 64 bits yields no terms and sets
// `refused`.
std::vector<std::int64_t> ContinuedFractionTerms(long double x, bool& refused);
// The terms joined by ";".
QString JoinTerms(const std::vector<std::int64_t>& terms);

// The value of a continued fraction typed as terms separated by ";".
struct ContinuedFractionValue {
    FractionRefusal Refusal = FractionRefusal::None;
    bool Empty = false;   // nothing typed: nothing happens
    std::int64_t Numerator = 0, Denominator = 1;
    QString DecimalText;   // the value with 8 decimals
};
ContinuedFractionValue EvaluateContinuedFraction(const QString& text);

// What the fraction pictures draw: texts at their places and bars.
struct PictureText {
    int X = 0, Y = 0;
    QString Text;
};
struct PictureBar {
    int Y = 0, X1 = 0, X2 = 0;
};
struct FractionPicture {
    std::vector<PictureText> Texts;
    std::vector<PictureBar> Bars;
};
using TextWidthFunction = std::function<int(const QString&)>;
// The number text T, "=", the mixed number I n/d, and when n/d reduces,
// "=" and I n'/d'. The integer part is left out when it is "0".
FractionPicture MixedFractionPicture(const QString& number, const DecimalFraction& fraction,
                                     const TextWidthFunction& width);
// T = n/d of a continued fraction's value.
FractionPicture ValueFractionPicture(const ContinuedFractionValue& value, const TextWidthFunction& width);

}  // namespace kv
