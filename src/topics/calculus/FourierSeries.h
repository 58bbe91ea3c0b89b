// Harmonic analysis of f(x) over one period from 0 to 2 pi: the coefficients
// a0 (the mean value), a1..aN and b1..bN by Simpson's rule, their list rows,
// and the value of the partial sum a0 + sum(ai cos(ix) + bi sin(ix)) that the
// graph window draws from the coefficients left here.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

namespace kv {

inline constexpr int kFourierMaxTerms = 36;

// a0 in element 0 and ai in element i; bi in element i of the second array
// (its element 0 stays 0); N the number of harmonics of the last calculation.
inline constinit std::array<long double, kFourierMaxTerms + 1> FourierCoefficients{};
inline constinit std::array<long double, kFourierMaxTerms + 1> FourierCoefficients2{};
inline constinit std::uint8_t FourierTermCount = 0;

// The integral of formula g in X over [a, a + 2 pi] by the composite Simpson
// rule with 100 subintervals, in radians. A sample more than four decades
// above or below the sample before it (both non-zero, as beside a pole) is
// left out; a sample that fails to evaluate, or is no finite number,
// counts 0.
long double FourierIntegral(const QString& g, long double a);

// The partial sum at x (radians) from the stored coefficients; a0 alone
// while N is 0.
long double EvaluateFourierSeries(long double x);

// The list row of coefficient i: "i", TAB, a[i], TAB, b[i] (b left out for
// i = 0, the row then ends with the tab), each number fixed with 14 digits
// and 5 decimals.
QString FourierCoefficientRow(int i, long double a, long double b);

// Zeroes both arrays, then computes the coefficients of `formula` (checked,
// trimmed) for i = 0 .. n into them, N := n, handing each row to `row` as
// soon as it is known. `stop` is asked before each coefficient; when it
// answers true the calculation ends there and false is returned (the
// coefficients so far stay).
bool CalculateFourierCoefficients(const QString& formula, int n, const std::function<bool()>& stop,
                                  const std::function<void(const QString&)>& row);

}  // namespace kv
