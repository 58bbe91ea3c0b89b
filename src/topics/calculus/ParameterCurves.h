// Curves in parameter form without a canvas: the stepping of the curve
// parameter, the point of a parametric or polar curve and of its first
// derivative at a parameter value, the gaps of a curve, and the marks at
// multiples of pi and at one parameter value.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace kv {

// What the curve painter takes from the window of functions in parametric
// and polar form while it is open (read once per pass).
struct ParameterCurveOptions {
    bool Open = false;            // the window exists
    bool Polar = false;           // r = f(w) instead of x = f(k), y = f(k)
    bool Function = false;        // "Plot function"
    bool Derivative = false;      // "Plot 1st derivative"
    int Resolution = 360;         // segments per 4 pi of parameter span
    bool PiLabels = false;        // "Labeling with"
    int PiDivisor = 6;            // the marks every pi / 12, pi / 6 or pi / 4
    bool SingleMark = false;      // the mark at one parameter value
    QString SingleMarkText;       // its value as the edit holds it
};

// The number of curves: 2 with function and derivative, else 1.
int ParameterCurveCount(const ParameterCurveOptions& options);

// A range end that is 0 becomes 1E-8: the parameter never runs exactly
// through 0 at an end.
long double WithoutZeroEnd(long double end);

// The parameter values of one curve, first to last. The steps grow: t_u =
// from + D u (u + 1) / (2N), with N = M (span + 2 pi) / (4 pi) and D = 2 span
// / N, until a step reaches `to`; when u passes N before that, one more point
// at exactly `to` ends the curve. A range whose start is not below its end
// gives no value.
class ParameterStepper {
public:
    ParameterStepper(long double from, long double to, int resolution);
    // The next parameter value, or none when the curve is complete.
    std::optional<long double> Next();
    long double N() const { return n_; }
    long double D() const { return d_; }

private:
    long double from_, to_, n_ = 0, d_ = 0, t_, f_ = 0;
    long double u_ = -1;
    bool done_ = false;
};

// The world point of curve `formulas` at t: x = F0(t), y = F1(t) for a
// parametric curve; x = r cos t, y = r sin t for a polar one (F0 is r, in
// K). With `derivative` y becomes the slope dy/dx by forward differences of
// step 0.005. `Valid` is false when the value at t itself met an undefined
// step. A zero denominator of the slope throws ZeroDivideError.
struct CurvePoint {
    long double X = 0, Y = 0;
    bool Valid = true;
};
CurvePoint EvaluateCurvePoint(const QStringList& formulas, bool polar, bool derivative, long double t);

// Whether the segment from the previous point is left out: any of |x_prev| +
// |x|, |x_prev| + |y|, |y_prev| + |x|, |y_prev| + |y| exceeds 80.
bool CurveSegmentBroken(long double previousX, long double previousY, long double x, long double y);

// A pixel coordinate of a curve point, kept within -10000 .. 10000.
long double ClampCurvePixel(long double value);

// One mark on a curve: where, and the text written beside it.
struct ParameterMark {
    long double T = 0;
    QString Label;                // "p" stands for pi (written in the Greek letter)
    bool Single = false;          // the mark at the typed parameter value
};

// The marks at the head of a curve of the kind `derivative`: the fractions
// of pi from 0 to pi when the labels are on, then the single mark. In the
// polar derivative every fraction mark is raised by 0.0001 more than the
// one before (mark k at k step + (k + 1) 0.0001). A single mark whose value
// is no number throws ConvertError.
std::vector<ParameterMark> ParameterMarks(const ParameterCurveOptions& options, bool derivative);

}  // namespace kv
