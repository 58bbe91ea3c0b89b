// Probabilities of the four-field table in extended floating point.
#include "topics/stochastics/ConditionalProbability.h"

#include "core/formula/FormulaText.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"

namespace kv {

namespace {

// One probability: its two labels and the counts it divides.
struct ProbabilityRow {
    const char16_t* Shown;     // padded to the list's value column
    const char16_t* Printed;
    long double (*Value)(const FourFieldCounts& c, const FourFieldSums& s);
};

long double Ratio(std::int64_t numerator, std::int64_t denominator) {
    return CheckedDiv(static_cast<long double>(numerator), static_cast<long double>(denominator));
}

using C = const FourFieldCounts&;
using S = const FourFieldSums&;

constexpr ProbabilityRow kRows[] = {
    {u"P(A) =              ", u"P(A) =", [](C, S s) { return Ratio(s.ColumnA, s.Total); }},
    {u"P(~A) =            ", u"P(~A) =", [](C, S s) { return Ratio(s.ColumnNotA, s.Total); }},
    {u"P(B) =              ", u"P(B) =", [](C, S s) { return Ratio(s.RowB, s.Total); }},
    {u"P(~B) =            ", u"P(~B) =", [](C, S s) { return Ratio(s.RowNotB, s.Total); }},
    {u"P(A|B) =           ", u"P(A|B) =", [](C c, S s) { return Ratio(c.AB, s.RowB); }},
    {u"P(~A|B) =         ", u"P(~A|B) =", [](C c, S s) { return Ratio(c.NotAB, s.RowB); }},
    {u"P(A|~B) =         ", u"P(A|~B) =", [](C c, S s) { return Ratio(c.ANotB, s.RowNotB); }},
    {u"P(~A|~B) =       ", u"P(~A|~B) =", [](C c, S s) { return Ratio(c.NotANotB, s.RowNotB); }},
    {u"P(B|A) =           ", u"P(B|A) =", [](C c, S s) { return Ratio(c.AB, s.ColumnA); }},
    {u"P(~B|A) =         ", u"P(~B|A) =", [](C c, S s) { return Ratio(c.ANotB, s.ColumnA); }},
    {u"P(B|~A) =         ", u"P(B|~A) =", [](C c, S s) { return Ratio(c.NotAB, s.ColumnNotA); }},
    {u"P(~B|~A) =       ", u"P(~B|~A) =", [](C c, S s) { return Ratio(c.NotANotB, s.ColumnNotA); }},
};

}  // namespace

FourFieldSums SumsOf(const FourFieldCounts& c) {
    FourFieldSums s;
    s.RowB = c.AB + c.NotAB;
    s.RowNotB = c.ANotB + c.NotANotB;
    s.ColumnA = c.AB + c.ANotB;
    s.ColumnNotA = c.NotAB + c.NotANotB;
    s.Total = c.AB + c.NotAB + c.ANotB + c.NotANotB;
    return s;
}

std::optional<ProbabilityRows> ConditionalProbabilityRows(const FourFieldCounts& counts) {
    const FourFieldSums sums = SumsOf(counts);
    ProbabilityRows rows;
    try {
        for (const ProbabilityRow& row : kRows) {
            const QString value = FormatResultNumber(true, row.Value(counts, sums));
            rows.Shown << QString::fromUtf16(row.Shown) + value;
            rows.Printed << QString::fromUtf16(row.Printed) + u'\t' + value;
        }
    } catch (const MathError&) {
        return std::nullopt;
    }
    return rows;
}

}  // namespace kv
