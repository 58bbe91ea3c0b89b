// The polynomial of the topic "Polynomials II": the polynomial of least
// order through two to six points, its coefficients from the square system
// of the points' powers, its values and its text.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <span>

#include "core/numeric/LinearSolvers.h"

namespace kv {

inline constexpr int kPolynomialMinPoints = 2;
inline constexpr int kPolynomialMaxPoints = 6;

struct PolynomialPoint {
    double x = 0, y = 0;
};

enum class PolynomialOutcome : std::uint8_t {
    Solved,     // the coefficients hold the polynomial
    Singular,   // two points share an x (or the system is too ill-conditioned): no function
    NoSystem,   // fewer than two or more than six points: nothing was built
};

struct InterpolatingPolynomial {
    PolynomialOutcome Outcome = PolynomialOutcome::NoSystem;
    int Count = 0;   // n, the number of points and of coefficients
    // Coefficients[1..n] from the highest power down:
    // f(x) = c1 * x^(n-1) + c2 * x^(n-2) + ... + cn.
    TLinSysVector Coefficients{};

    // f(x) by Horner's rule; not finite when it overflows.
    long double Value(long double x) const;
};

// The rows of the system for the points: row i holds xi^(n-1) .. xi, 1 and
// the right side yi. Only rows and columns 1..n are written.
void BuildInterpolationSystem(std::span<const PolynomialPoint> points, TLinSysMatrix& A, TLinSysVector& B);

// Solves the system of the points with the shared Gauss solver (which sets
// LinSysSingular). Two to six points give Solved or Singular; any other
// count builds no system.
InterpolatingPolynomial InterpolatePolynomial(std::span<const PolynomialPoint> points);

// "f(x) = " follows this text: the first coefficient with the suffix of its
// power ("*X^5" .. "*X^2", "*X", none for the constant), then each further
// coefficient with its suffix, joined by "+" unless its text carries a minus
// sign. Coefficients are written as result numbers.
QString PolynomialText(const InterpolatingPolynomial& polynomial);

}  // namespace kv
