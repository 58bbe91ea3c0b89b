/*
 * Builds the power system of the points, hands it to the Gauss solver and evaluates or prints the
 * resulting coefficients. Coefficients and matrix columns count from 1, highest power first, and
 * evaluation and text both rely on that order.
 */
#include "topics/calculus/PolynomialsIIMath.h"

#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

QString PowerSuffix(int power) {
    switch (power) {
        case 0: return QString();
        case 1: return QStringLiteral("*X");
        default: return QStringLiteral("*X^") + IntToStr(power);
    }
}

}  // namespace

// With the coefficients 2, -3, 1 and x = 2, y runs 2, 2 * 2 - 3 = 1, 1 * 2 + 1 = 3. A Count of 0
// gives 0.
long double InterpolatingPolynomial::Value(long double x) const {
    long double y = 0;
    for (int i = 1; i <= Count; ++i) y = y * x + Coefficients[static_cast<std::size_t>(i)];
    return y;
}

// For n = 3 a point with x = 2 gives the row 4, 2, 1. Too many points leave A and B untouched.
void BuildInterpolationSystem(std::span<const PolynomialPoint> points, TLinSysMatrix& A, TLinSysVector& B) {
    const int n = static_cast<int>(points.size());
    if (n > kMaxUnknowns) return;
    for (int i = 1; i <= n; ++i) {
        const PolynomialPoint& p = points[static_cast<std::size_t>(i - 1)];
        double power = 1;
        for (int j = n; j >= 1; --j) {   // column n holds x^0, column 1 holds x^(n-1)
            A[i][j] = power;
            power *= p.x;
        }
        B[i] = p.y;
    }
}

InterpolatingPolynomial InterpolatePolynomial(std::span<const PolynomialPoint> points) {
    InterpolatingPolynomial result;
    const int n = static_cast<int>(points.size());
    if (n < kPolynomialMinPoints || n > kPolynomialMaxPoints) return result;
    TLinSysMatrix A{};
    TLinSysVector B{};
    BuildInterpolationSystem(points, A, B);
    SolveLinearSystem(n, A, B, result.Coefficients);
    result.Count = n;
    // The flag belongs to the latest solve, so it is read right after it. Count is set for a
    // singular system too; callers must test Outcome before using the coefficients.
    result.Outcome = LinSysSingular ? PolynomialOutcome::Singular : PolynomialOutcome::Solved;
    return result;
}

QString PolynomialText(const InterpolatingPolynomial& polynomial) {
    QString text;
    for (int i = 1; i <= polynomial.Count; ++i) {
        const QString number = FormatResultNumber(true, polynomial.Coefficients[static_cast<std::size_t>(i)]);
        // The sign is taken from the text: a coefficient a hair below zero is
        // written "0" and still needs its "+".
        if (i > 1 && !number.startsWith(u'-')) text += u'+';
        text += number + PowerSuffix(polynomial.Count - i);
    }
    return text;
}

}  // namespace kv
