// The tangent and the normal of a function at a position x0, without
// windows: the value, the slope by a difference quotient, the slope angles
// and the equations of the two lines, and the result lines the
// "Tangent - Normal - Secant" window lists and its graph legend shows.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

// f must have a value at x0 + kTangentStep for a tangent; the one-sided
// difference quotients that look for a kink take this step too.
inline constexpr long double kTangentStep = 1e-7L;
// Step of the central difference quotient of the slope (and of the forward
// one where f has no value left of x0).
inline constexpr long double kSlopeStep = 1e-8L;
// A tangent whose slope is at most this in absolute value counts as
// horizontal: it has no normal.
inline constexpr long double kHorizontalSlope = 1e-4L;
// The slope that stands for the vertical normal of a horizontal tangent.
inline constexpr long double kVerticalSlope = 1e8L;
// The line a kink lists in place of the slope and the two lines.
inline constexpr char16_t kNoTangentText[] = u"Function not differentiable at this x-value: no tangent";

// f'(x0) for the tangent, from values of f with 18 significant digits: the
// central difference quotient (f(x0 + h) - f(x0 - h)) / 2h with h =
// kSlopeStep, whose error is of the order of h^2 (a forward quotient of
// values with ten decimals would be off in the fourth decimal); where f has
// no value at x0 - h, the forward quotient (f(x0 + h) - f(x0)) / h. False,
// with no slope, when f has no value at x0 + kTangentStep or x0 + h.
bool TangentSlope(const QString& formula, long double x0, long double& slope);

struct TangentNormalOutcome {
    bool Defined = false;         // f(x0) and f beside x0 could be computed
    bool TangentDone = false;     // the tangent's slope, intercept and texts are set
    bool NormalDone = false;      // the normal's slope, intercept and texts are set
    bool Horizontal = false;      // |slope| <= kHorizontalSlope: no normal lines
    bool NoTangent = false;       // the slopes from the left and the right differ: a kink
    long double Value = 0;        // f(x0)
    long double Slope = 0;        // f'(x0), the tangent's slope
    long double Intercept = 0;    // of the tangent
    long double NormalSlope = 0;
    long double NormalIntercept = 0;
    QString TangentTerm;          // right-hand sides of the two line equations
    QString NormalTerm;
    QStringList MemoLines;        // the window's result lines, each with a leading blank
    QStringList LegendLines;      // the result lines of the graph legend
};

// The tangent and normal of `formula` (a function of X, already checked) at
// x0; `positionText` is the analysis position as the window shows it. A
// failed evaluation gives the single line " Function not defined at this
// x-value "; an arithmetic failure later keeps the lines written so far.
// Where the difference quotients from the left and from the right disagree
// (a kink, as ABS(X) at 0), there is no tangent: the lines give the value
// and say so, and neither line is set.
TangentNormalOutcome ComputeTangentNormal(const QString& formula, long double x0, const QString& positionText);

// "Y = " text of a line's equation as the window writes it: the slope and
// intercept in fixed(8, 6), the "+" before a positive intercept, no intercept
// when it is 0 and the intercept alone for a slope of 0.
QString TangentEquationTerm(long double slope, long double intercept);

}  // namespace kv
