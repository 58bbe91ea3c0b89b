// The polynomial of least degree through 2 to 6 data pairs by Newton's
// divided differences, multiplied out into the coefficients of X^5 .. X^0,
// its terms as text, and its curve analysis: zeros, extrema and inflection
// points found by scanning a range in equal steps with Brent's method on P,
// on its difference quotient and on its second difference quotient. Steep
// crossings are listed as poles. Widget-free: the window reads its edits
// into these inputs and shows the outcome.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace kv {

inline constexpr char16_t kNewtonNoResultLine[] = u"None exactly result !";

// The lists the graph painter reads while the window is open (created with
// the window, freed when it closes; null meanwhile), as general number texts:
// the data pairs, and the ten analysis lists zero x, extremum x, inflection
// x, zero y, extremum y, inflection y, maximum x, maximum y, minimum x,
// minimum y.
inline constinit std::unique_ptr<QStringList> NewtonPointsX{};
inline constinit std::unique_ptr<QStringList> NewtonPointsY{};
inline constinit std::array<std::unique_ptr<QStringList>, 10> NewtonLists{};

// c5 .. c0, the coefficients of X^5 .. X^0.
using NewtonCoefficientArray = std::array<long double, 6>;

enum class NewtonStatus : std::uint8_t {
    Polynomial,   // the polynomial is defined
    OnAxis,       // two pairs, both on the x axis: no result, no message
    NoResult,     // an arithmetic failure (two equal x): no result, message 104
};

struct NewtonPolynomial {
    NewtonStatus Status = NewtonStatus::NoResult;
    NewtonCoefficientArray Coefficients{};
    // The terms from the degree n - 1 down, zero terms included: the leading
    // one without sign, every other one with "+" before a coefficient >= 0.
    QStringList Terms{};
};

// The interpolation polynomial through the pairs (X[k], Y[k]); both spans
// hold the same count, 2 to 6.
NewtonPolynomial InterpolateNewton(std::span<const long double> X, std::span<const long double> Y);

// The polynomial's text without zero terms (a leading "+" stays).
QString NewtonPolynomialTextOf(const QStringList& Terms);

// The memo lines: the terms without their zero terms joined, a new line
// begun where the next term would make the line wider than Fits allows; a
// leading "+" of the first line removed.
QStringList WrapNewtonTerms(const QStringList& Terms, const std::function<bool(const QString&)>& Fits);

// P(x) with integer powers.
long double NewtonPolynomialValue(const NewtonCoefficientArray& C, long double X);

// The scan step (also the neighbour distance) of "Coarse", "Medium", "Fine"
// and "Very fine".
inline constexpr long double kNewtonScanSteps[] = {0.1L, 0.05L, 0.01L, 0.005L};

struct NewtonAnalysis {
    // The three list boxes' lines.
    QStringList Zeros{}, Extrema{}, Inflections{};
    // The ten analysis lists in the order of NewtonLists.
    std::array<QStringList, 10> Lists{};
    // The x of every listed zero and pole.
    QStringList KnownAbscissas{};
    bool Aborted = false;   // the scan was stopped on request
};

// The analysis of P over [From, To] with the step of Accuracy (0 coarse ..
// 3 very fine). Every so many steps Poll runs; it returns true to stop the
// scan, which leaves what was found so far and sets Aborted.
NewtonAnalysis AnalyseInterpolation(const NewtonCoefficientArray& C, long double From, long double To, int Accuracy,
                                    const std::function<bool()>& Poll = {});

}  // namespace kv
