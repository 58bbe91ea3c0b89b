// The least-squares fit of the regression window without its controls: the
// pairs are transformed by the kind, a straight line v = m*u + c is fitted to
// the transformed pairs, and the coefficients are turned back into those of
// the kind's model.
#pragma once
#include <QString>
#include <cstdint>
#include <span>

namespace kv {

// The six models, by the item index of the kind list.
enum RegressionKindIndex : int {
    kRegressionLinear = 0,         // Y = M*X+N
    kRegressionLogarithmic = 1,    // Y = A+B*LN(X), x > 0
    kRegressionGeometric = 2,      // Y = A*X^B, x > 0 and y > 0
    kRegressionReciprocal = 3,     // Y = A+B/X, x <> 0
    kRegressionExponential = 4,    // Y = A*B^X, y > 0
    kRegressionTrigonometric = 5,  // Y = A+B*SIN(X), x in radians
    kRegressionKindCount = 6
};

// Catalogue messages of the fit.
inline constexpr int kMsgRegressionCount = 56;         // fewer than 2 pairs or unequal counts
inline constexpr int kMsgRegressionAllPositive = 88;   // logarithmic: x <= 0
inline constexpr int kMsgRegressionBothPositive = 89;  // geometric: x <= 0 or y <= 0
inline constexpr int kMsgRegressionNonZero = 90;       // reciprocal: x = 0
inline constexpr int kMsgRegressionYPositive = 91;     // exponential: y <= 0
inline constexpr int kMsgRegressionNoEvaluation = 92;  // the arithmetic failed

enum class RegressionOutcome : std::uint8_t {
    Fitted,
    BadCount,      // message 56
    OutOfDomain,   // message 88..91 of the kind (RegressionDomainMessage)
    NoEvaluation,  // message 92: all u equal, all v equal, overflow
};

struct RegressionFit {
    // After the back-transformation: the kind's B (M for linear, the base for
    // exponential) and A (N for linear, the factor for geometric and
    // exponential).
    long double Slope = 0;
    long double Intercept = 0;
    // The correlation coefficient of the transformed values u and v.
    long double Correlation = 0;
    // Index of the first pair outside the kind's domain (OutOfDomain only).
    int BadPair = -1;
};

// The domain message of a kind; 0 for the kinds without a domain.
int RegressionDomainMessage(int kind);

// Fits the kind to the pairs (x[k], y[k]) in 80-bit arithmetic. The counts
// must be equal and at least 2; each pair must lie in the kind's domain (the
// first one outside ends the fit). Equal u or equal v values, and any
// overflow, give NoEvaluation. `fit` is written only when the result is Fitted
// (BadPair also for OutOfDomain).
RegressionOutcome FitRegression(int kind, std::span<const long double> x, std::span<const long double> y,
                                RegressionFit& fit);

// The fitted term as the window writes it (no "Y = "): numbers in fixed
// notation with 10 digits of precision and 6 decimals, a negative intercept
// bringing its own sign and a zero intercept left out.
QString RegressionTerm(int kind, long double slope, long double intercept);

}  // namespace kv
