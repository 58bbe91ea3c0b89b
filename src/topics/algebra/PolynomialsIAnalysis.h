// "Polynomials I" without windows: the polynomial of order 1 to 5 that
// satisfies order + 1 conditions (a value, a slope or a curvature at a
// position, or one coefficient), and its zeros, extrema and inflection
// points found by scanning a range in small steps with Brent's method on
// f, on its first and on its second difference quotient.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace kv {

// What a condition prescribes: f(x), f'(x), f''(x) or the coefficient a(n).
enum class PolyConditionKind : std::uint8_t { Value, Slope, Curvature, Coefficient };

struct PolyCondition {
    PolyConditionKind Kind = PolyConditionKind::Value;
    long double X = 0;       // the position (the factor of the coefficient for a(n))
    long double Value = 0;
};

struct PolyConditionsSolution {
    // True when no unique polynomial satisfies the conditions (message 227).
    bool Singular = false;
    int Count = 0;   // order + 1: the number of coefficients
    // c1 .. c6 in falling powers; the unused ones and all of a singular system 0.
    std::array<long double, 6> Coefficients{};
    // The function text, e.g. "1*X^3+0*X^2-2*X+4"; empty when singular.
    QString Function;
    // "a = 2", "b = 1", ... for the Count coefficients; empty when singular.
    QStringList CoefficientLines;
};

// Fills the linear system of conditions 1 .. order + 1 and solves it with
// the shared real solver. `order` is clamped to 1 .. 5.
PolyConditionsSolution SolvePolynomialConditions(int order, const std::array<PolyCondition, 6>& conditions);

// The function text of `count` coefficients in falling powers.
QString PolynomialFunctionText(const std::array<long double, 6>& coefficients, int count);

// The scan steps of "Coarse", "Medium", "Fine" and "Very fine".
inline constexpr long double kPolyScanSteps[] = {0.1L, 0.05L, 0.01L, 0.005L};

inline constexpr char16_t kPolyNoZerosLine[] = u"None zeros were found ";
inline constexpr char16_t kPolyNoInflectionsLine[] = u"None inflection points were found ";

// The hand-off lists of the graph window, in this order: zeros x, zeros y,
// extrema x, extrema y, maxima x, maxima y, minima x, minima y, inflection
// x, inflection y. Each entry the general number text (15 digits) of its
// number. Created with the window, freed when it closes (null meanwhile).
enum PolyList : std::uint8_t {
    kPolyZerosX, kPolyZerosY, kPolyExtremaX, kPolyExtremaY, kPolyMaximaX, kPolyMaximaY,
    kPolyMinimaX, kPolyMinimaY, kPolyInflectionX, kPolyInflectionY, kPolyListCount
};
inline constinit std::array<std::unique_ptr<QStringList>, kPolyListCount> PolyResultLists{};

struct PolyAnalysisInput {
    std::array<long double, 6> Coefficients{};   // falling powers
    int Count = 1;                               // how many of them make f
    long double From = -5, To = 5;
    int Accuracy = 0;                            // 0 coarse .. 3 very fine
};

struct PolyAnalysisOutcome {
    QStringList Zeros, Extrema, Inflections;     // the three list boxes' lines
    std::array<QStringList, kPolyListCount> Lists;
    bool Aborted = false;                        // the scan was stopped on request
};

// f at x: the sum of c * x^p with powers by repeated multiplication.
long double PolyValue(const std::array<long double, 6>& coefficients, int count, long double x);

// The three passes over [From, To]. Every so many intervals Poll runs; it
// returns true to stop the scan, which sets Aborted and leaves what was found.
PolyAnalysisOutcome AnalysePolynomial(const PolyAnalysisInput& input, const std::function<bool()>& poll = {});

}  // namespace kv
