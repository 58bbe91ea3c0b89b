// What the running point shows beside itself, without windows: along the
// graph of the "Tangent - Normal - Secant" window the tangent and the normal
// at the point with their slopes and angles, along the curve of the
// parametric and polar functions' window its formulas, the parameter and the
// point.
#pragma once
#include <QString>
#include <vector>

namespace kv {

// A text of a frame and where its left upper corner goes in the plot box.
struct FrameText {
    int X = 0, Y = 0;
    QString Text;
    bool Symbol = false;   // a Greek letter: alpha or beta
};

// The tangent and the normal at a point of the running point's graph.
struct RunningTangent {
    long double Slope = 0;              // f'(x0), as the tangent window computes it
    long double TangentSlope = 0, TangentIntercept = 0;
    long double NormalSlope = 0, NormalIntercept = 0;
    long double TangentAngle = 0, NormalAngle = 0;   // in degrees
    // The normal is drawn as a line only for a slope above 0.0001 in absolute
    // value; otherwise a vertical line through the point stands for it.
    bool NormalDrawn = false;
};

// The tangent and normal of `formula` (a function of X) at x0. A value that
// cannot be computed, beside x0 or in the arithmetic, leaves the values
// computed before it and zeros for the rest; a horizontal tangent has the
// normal slope 100000000.
RunningTangent ComputeRunningTangent(const QString& formula, long double x0);

// The text block of a frame along the tangent window's graph at the point
// (x, y): the function, the keys of the two lines, x, y, the slope and the
// two angles.
std::vector<FrameText> RunningTangentTexts(const QString& formula, long double x, long double y,
                                           const RunningTangent& tangent);

// The rows of the two key lines of the block ("Tangent", "Normal").
inline constexpr int kTangentKeyRow = 45, kNormalKeyRow = 65;

// The caption lines of a frame along a parametric curve (the formulas of
// x and y, the parameter k and the point) or a polar curve (the formula of
// r, the angle w and the point).
std::vector<FrameText> RunningCurveTexts(bool polar, const QString& xFormula, const QString& yFormula,
                                         const QString& polarFormula, long double t, long double x, long double y);

}  // namespace kv
