// The roots of a*x^4 + b*x^3 + c*x^2 + d*x + e = 0 for degree 2, 3 or 4,
// without windows: the quadratic formula, one real root of a cubic by
// bisection and the other two by deflation, and Ferrari's method with a
// resolvent cubic for a quartic. Also the texts the equation window, its
// legend and its report build from the coefficients and the roots.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace kv {

// One root as it is listed: real when Im is 0; a complex pair is two
// entries, the first with Im > 0, the second with -Im.
struct PolynomialRoot {
    long double Re = 0;
    long double Im = 0;
    bool operator==(const PolynomialRoot&) const = default;
};

// The roots in list order (X1, X2, ...); Degree 0 when a, b and c are all 0.
struct PolynomialSolution {
    int Degree = 0;
    std::vector<PolynomialRoot> Roots{};
};

// 4 when a <> 0, else 3 when b <> 0, else 2 when c <> 0, else 0.
// `coefficients` holds a, b, c, d, e.
int EquationDegree(const std::array<double, 5>& coefficients);

// Solves the equation of the degree EquationDegree finds. A pair whose
// discriminant is 0 within the rounding of its coefficients is a double
// real root. Throws MathError only on an arithmetic fault that well-formed
// numbers cannot produce.
PolynomialSolution SolvePolynomialEquation(const std::array<double, 5>& coefficients);

// The monic quadratic x^2 + p x + q: two real roots z + sqrt(D)/2 and
// z - sqrt(D)/2, or the pair z +- j sqrt(-D)/2 (D = p^2 - 4q, z = -p/2).
std::array<PolynomialRoot, 2> SolveMonicQuadratic(long double p, long double q);

// One real root of the monic cubic x^3 + a2 x^2 + a1 x + a0: 0 when a0 is
// 0, else bisection in [0, M + 1] (a0 < 0) or [-M - 1, 0] (a0 > 0) with
// M = max(|a0|, |a1|, |a2|).
long double CubicBisectionRoot(long double a2, long double a1, long double a0);

// The polynomial text from the coefficient texts of x^4 down to the
// constant: the terms whose number is not 0, each as its text without
// trailing zeros with "*X^4", "*X^3", "*X^2", "*X" or nothing, a "+" before
// the positive ones after the first place, a leading "+" dropped. A text
// that is no number throws ConvertError.
QString EquationPolynomialText(const std::array<QString, 5>& texts);

// The rows of the result list: "X1 :=  " + the root, a complex one as
// re + "  + j " + im or re + "  - j " + im, numbers by FormatNumber5.
QStringList EquationRootRows(const PolynomialSolution& solution);

}  // namespace kv
