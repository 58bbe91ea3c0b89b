// The least-squares fit of the regression window.
#include "topics/stochastics/RegressionMath.h"

#include <cmath>

#include "platform/base/NumberText.h"

namespace kv {

namespace {

// A NaN that meets a > test counts as outside. One that passes here, such as a NaN x of the
// reciprocal kind, is stopped by the isfinite test in FitRegression. Unknown kinds have no
// restriction.
bool InDomain(int kind, long double x, long double y) {
    switch (kind) {
    case kRegressionLogarithmic: return x > 0;
    case kRegressionGeometric: return x > 0 && y > 0;
    case kRegressionReciprocal: return x != 0;
    case kRegressionExponential: return y > 0;
    default: return true;
    }
}

// The transformed pair of the kind; the domain has been checked.
void Transform(int kind, long double x, long double y, long double& u, long double& v) {
    // The untransformed pair is the default, so linear and unknown kinds fit a plain line and each
    // case changes just what its model needs.
    u = x;
    v = y;
    switch (kind) {
    case kRegressionLogarithmic: u = std::log(x); break;
    case kRegressionGeometric: u = std::log(x); v = std::log(y); break;
    case kRegressionReciprocal: u = 1 / x; break;
    case kRegressionExponential: v = std::log(y); break;
    case kRegressionTrigonometric: u = std::sin(x); break;
    default: break;
    }
}

QString Fixed(long double value) {
    return FloatToStrF(value, ffFixed, 10, 6);
}

// slope + infix, followed by the intercept with its sign (none when it is 0).
QString SignedTerm(long double slope, const char* infix, long double intercept) {
    // Slope 2.5 with intercept -1 and infix "*X" gives "2.500000*X-1.000000".
    QString term = Fixed(slope) + QLatin1String(infix);
    if (intercept > 0) term += QLatin1Char('+') + Fixed(intercept);
    else if (intercept < 0) term += Fixed(intercept);
    return term;
}

}  // namespace

int RegressionDomainMessage(int kind) {
    switch (kind) {
    case kRegressionLogarithmic: return kMsgRegressionAllPositive;
    case kRegressionGeometric: return kMsgRegressionBothPositive;
    case kRegressionReciprocal: return kMsgRegressionNonZero;
    case kRegressionExponential: return kMsgRegressionYPositive;
    default: return 0;
    }
}

RegressionOutcome FitRegression(int kind, std::span<const long double> x, std::span<const long double> y,
                                RegressionFit& fit) {
    if (x.size() != y.size() || x.size() < 2) return RegressionOutcome::BadCount;
    long double su = 0, sv = 0, suv = 0, suu = 0, svv = 0;
    long double firstU = 0, firstV = 0;
    bool uVaries = false, vVaries = false;
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (!InDomain(kind, x[k], y[k])) {
            // The index counts from 0 within the spans; the fit is otherwise untouched.
            fit.BadPair = static_cast<int>(k);
            return RegressionOutcome::OutOfDomain;
        }
        long double u = 0, v = 0;
        Transform(kind, x[k], y[k], u, v);
        // Passing the domain test is not enough: 1/x can overflow for a tiny x, and the input
        // itself may be infinite.
        if (!std::isfinite(u) || !std::isfinite(v)) return RegressionOutcome::NoEvaluation;
        if (k == 0) {
            firstU = u;
            firstV = v;
        }
        uVaries = uVaries || u != firstU;
        vVaries = vVaries || v != firstV;
        su += u;
        sv += v;
        suv += u * v;
        suu += u * u;
        svv += v * v;
    }
    // Equal u values leave no line to fit, equal v values no correlation; the
    // rounded sums need not show an exact zero then, so the values decide.
    if (!uVaries || !vVaries) return RegressionOutcome::NoEvaluation;
    const long double n = static_cast<long double>(x.size());
    // Worked through for x = 1, 2, 3 and y = 2, 4, 7: su = 6, sv = 13, suv = 31, suu = 14, so d =
    // 42 - 36 = 6, slope = (93 - 78) / 6 = 2.5 and intercept = (182 - 186) / 6 = -0.667.
    const long double d = n * suu - su * su;
    const long double quu = suu - su * su / n;
    const long double qvv = svv - sv * sv / n;
    const long double quv = suv - su * sv / n;
    // Cancellation in the differences can still leave a zero although the values vary, and all
    // three are divided by, directly or through the ratio.
    if (d == 0 || quu == 0 || qvv == 0) return RegressionOutcome::NoEvaluation;
    long double slope = (n * suv - su * sv) / d;
    long double intercept = (suu * sv - su * suv) / d;
    // The slope once more, from the centred sums. It stays in transformed terms, whereas slope may
    // be replaced by its exponential below.
    const long double b = quv / quu;
    const long double r2 = b * b * (quu / (n - 1)) / (qvv / (n - 1));
    // The root loses the direction, so the sign comes from b. The absolute value keeps a ratio
    // that rounding made negative from turning into NaN. In the example above b = 2.5, quu = 2 and
    // qvv = 12.667 give r = 0.993.
    long double r = std::sqrt(std::fabs(r2));
    if (b < 0) r = -r;
    // The fitted line is ln y = ln A + B*ln x, so just the intercept is a logarithm and the
    // exponent B is already final.
    if (kind == kRegressionGeometric) intercept = std::exp(intercept);
    // Here the line is ln y = ln A + x*ln B, so both need turning back: for y = 3*2^x the fit
    // gives ln 2 and ln 3, which become 2 and 3.
    if (kind == kRegressionExponential) {
        slope = std::exp(slope);
        intercept = std::exp(intercept);
    }
    // The coefficients must also fit a double, the type in which the legend takes them; a long
    // double can be finite and still overflow in that cast. Testing before the assignments below
    // keeps the caller's fit unchanged on failure.
    if (!std::isfinite(slope) || !std::isfinite(intercept) || !std::isfinite(r) ||
        !std::isfinite(static_cast<double>(slope)) || !std::isfinite(static_cast<double>(intercept)))
        return RegressionOutcome::NoEvaluation;
    fit.Slope = slope;
    fit.Intercept = intercept;
    fit.Correlation = r;
    fit.BadPair = -1;
    return RegressionOutcome::Fitted;
}

// Geometric and exponential terms start with the intercept because it is a factor there, not an
// added term. An unknown kind gives an empty text.
QString RegressionTerm(int kind, long double slope, long double intercept) {
    switch (kind) {
    case kRegressionLinear: return SignedTerm(slope, "*X", intercept);
    case kRegressionLogarithmic: return SignedTerm(slope, "*LN(X)", intercept);
    case kRegressionGeometric: return Fixed(intercept) + QStringLiteral("*X^(") + Fixed(slope) + QLatin1Char(')');
    case kRegressionReciprocal: return SignedTerm(slope, "/X", intercept);
    case kRegressionExponential: return Fixed(intercept) + QLatin1Char('*') + Fixed(slope) + QStringLiteral("^X");
    case kRegressionTrigonometric: return SignedTerm(slope, "*SIN(X)", intercept);
    default: return {};
    }
}

}  // namespace kv
