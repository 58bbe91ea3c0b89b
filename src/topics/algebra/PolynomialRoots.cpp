// Roots of the equations of 2nd to 4th degree.
#include "topics/algebra/PolynomialRoots.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaText.h"
#include "core/forms/NumberFieldText.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// A discriminant this small beside the squares it is the difference of is
// rounding noise: the two roots are one double root. Decimal coefficients
// are not exact binary fractions, and that error alone moves a double root
// by about 1E-8 and a triple root by about 1E-5 of its size, mostly off the
// real axis (x^2 - 0.6x + 0.09 would give 0.3 +- j 1E-9). Roots closer than
// about 3E-5 of their size are therefore taken as one.
constexpr long double kDoubleRootTolerance = 1e-10L;

long double Cubic(long double a2, long double a1, long double a0, long double x) {
    return ((x + a2) * x + a1) * x + a0;
}

// The roots of a cubic: the bisection root first, then the two roots of the
// quadratic left after dividing it out.
std::array<PolynomialRoot, 3> SolveMonicCubic(long double a2, long double a1, long double a0) {
    const long double r = CubicBisectionRoot(a2, a1, a0);
    const auto rest = SolveMonicQuadratic(a2 + r, a1 + a2 * r + r * r);
    return {PolynomialRoot{r, 0}, rest[0], rest[1]};
}

// The roots of x^4 + b x^3 + c x^2 + d x + e by Ferrari's method, in the
// list order: the two of the second quadratic factor, then those of the first.
std::array<PolynomialRoot, 4> SolveMonicQuartic(long double b, long double c, long double d, long double e) {
    // x = y - b/4 gives the depressed quartic y^4 + P y^2 + Q y + R.
    const long double P = c - 3 * b * b / 8;
    const long double Q = d - b * c / 2 + b * b * b / 8;
    const long double R = e - b * d / 4 + b * b * c / 16 - 3 * b * b * b * b / 256;
    const long double k = (P * P - 4 * R) / 16;
    long double z = 0;
    if (Q != 0 || k >= 0) {
        // The resolvent z^3 + (P/2) z^2 + k z - Q^2/64 has a root >= 0 (its
        // value at 0 is not positive); only that one is needed.
        z = CubicBisectionRoot(P / 2, k, -Q * Q / 64);
    } else {
        z = SolveMonicQuadratic(P / 2, k)[0].Re;   // k < 0: two real roots, the larger one > 0
    }
    const long double m = CheckedSqrt(z);
    long double p2 = P, q2 = 0;
    if (m != 0) {
        p2 = P + 4 * z;
        q2 = Q / (2 * m);
    } else {
        q2 = CheckedSqrt(P * P - 4 * R);
    }
    const long double s1 = (p2 - q2) / 2, s2 = (p2 + q2) / 2;
    // (y^2 + 2m y + s1)(y^2 - 2m y + s2)
    auto first = SolveMonicQuadratic(2 * m, s1);
    auto second = SolveMonicQuadratic(-2 * m, s2);
    for (auto* pair : {&first, &second})
        for (PolynomialRoot& root : *pair) root.Re -= b / 4;
    return {second[0], second[1], first[0], first[1]};
}

}  // namespace

int EquationDegree(const std::array<double, 5>& coefficients) {
    if (coefficients[0] != 0) return 4;
    if (coefficients[1] != 0) return 3;
    if (coefficients[2] != 0) return 2;
    return 0;
}

std::array<PolynomialRoot, 2> SolveMonicQuadratic(long double p, long double q) {
    long double D = p * p - 4 * q;
    if (std::fabs(D) <= kDoubleRootTolerance * (p * p + 4 * std::fabs(q))) D = 0;
    const long double z = -p / 2;
    if (D < 0) {
        const long double m = std::sqrt(-D) / 2;
        return {PolynomialRoot{z, m}, PolynomialRoot{z, -m}};
    }
    if (D == 0) return {PolynomialRoot{z, 0}, PolynomialRoot{z, 0}};
    const long double w = std::sqrt(D) / 2;
    return {PolynomialRoot{z + w, 0}, PolynomialRoot{z - w, 0}};
}

long double CubicBisectionRoot(long double a2, long double a1, long double a0) {
    if (a0 == 0) return 0;
    const long double M = std::max({std::fabs(a0), std::fabs(a1), std::fabs(a2)});
    long double lo = a0 < 0 ? 0 : -M - 1;
    long double hi = a0 < 0 ? M + 1 : 0;
    if (Cubic(a2, a1, a0, lo) == 0) return lo;
    if (Cubic(a2, a1, a0, hi) == 0) return hi;
    // The bracket holds a sign change (the cubic is a0 at 0 and has the
    // other sign at the far end). It is halved until the middle is a root or
    // no longer lies strictly inside: stopping at a fixed width would leave
    // an error that turns the double roots of the rest into complex pairs.
    for (;;) {
        const long double mid = static_cast<double>((lo + hi) / 2);
        const long double fm = Cubic(a2, a1, a0, mid);
        if (fm == 0 || mid <= lo || mid >= hi) return mid;
        if (Cubic(a2, a1, a0, lo) * fm > 0) lo = mid;
        else hi = mid;
    }
}

PolynomialSolution SolvePolynomialEquation(const std::array<double, 5>& coefficients) {
    PolynomialSolution solution;
    solution.Degree = EquationDegree(coefficients);
    if (solution.Degree == 0) return solution;
    // The monic polynomial of that degree, constant first.
    const int n = solution.Degree;
    const long double lead = coefficients[static_cast<std::size_t>(4 - n)];
    std::array<long double, 4> monic{};
    for (int i = 0; i < n; ++i) monic[static_cast<std::size_t>(i)] = coefficients[static_cast<std::size_t>(4 - i)] / lead;
    switch (n) {
    case 2: {
        const auto roots = SolveMonicQuadratic(monic[1], monic[0]);
        solution.Roots.assign(roots.begin(), roots.end());
        break;
    }
    case 3: {
        const auto roots = SolveMonicCubic(monic[2], monic[1], monic[0]);
        solution.Roots.assign(roots.begin(), roots.end());
        break;
    }
    default: {
        const auto roots = SolveMonicQuartic(monic[3], monic[2], monic[1], monic[0]);
        solution.Roots.assign(roots.begin(), roots.end());
        break;
    }
    }
    for (PolynomialRoot& root : solution.Roots) {
        CheckFinite(root.Re);
        CheckFinite(root.Im);
    }
    return solution;
}

QString EquationPolynomialText(const std::array<QString, 5>& texts) {
    static constexpr const char* kPowers[] = {"*X^4", "*X^3", "*X^2", "*X", ""};
    QString polynomial;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QString text = Trim(texts[i]);
        const long double value = StrToFloat(text);
        if (value == 0) continue;
        if (i > 0 && value > 0) polynomial += u'+';
        polynomial += TrimTrailingZeros(text) + QString::fromLatin1(kPowers[i]);
    }
    if (polynomial.startsWith(u'+')) polynomial.remove(0, 1);
    return polynomial;
}

QStringList EquationRootRows(const PolynomialSolution& solution) {
    QStringList rows;
    for (std::size_t i = 0; i < solution.Roots.size(); ++i) {
        const PolynomialRoot& root = solution.Roots[i];
        QString row = QStringLiteral("X") + IntToStr(static_cast<int>(i + 1)) + QStringLiteral(" :=  ") +
                      FormatNumber5(root.Re);
        if (root.Im > 0) row += QStringLiteral("  + j ") + FormatNumber5(root.Im);
        else if (root.Im < 0) row += QStringLiteral("  - j ") + FormatNumber5(-root.Im);
        rows << row;
    }
    return rows;
}

}  // namespace kv
