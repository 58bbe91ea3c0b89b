// The space curve x(k), y(k), z(k) of the parametric curves window: the
// formulas are sampled over the range of k in steps of a 90th, 180th, 360th or
// 720th of that range, and every step becomes a segment, cut where the curve
// leaves the cube -R <= x, y, z <= R. A segment with both ends outside the
// cube is dropped.
#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "view3d/engine/EngineSetup.h"

namespace kv {

// The lower and upper bound of k.
struct CurveParameterRange {
    double Lower = 0, Upper = 0;
};

// What the builder is given: the topic's formulas, range and bounds of k, as
// its Graph command read them, and the positions of the 3D window's bars at
// build time.
struct ParamCurveInput {
    bool ParameterMode = false;      // the formulas hold the parameter p
    QString X, Y, Z;                 // the formula edits as typed
    double Range = 0;                // "Coordinate range:" R
    std::optional<CurveParameterRange> Bounds;   // none when a bound is no number: the curve stays empty
    int ZoomPosition = 100;          // the coordinates bar: R times position / 100
    int ParameterPosition = 0;       // the parameter bar: p = position * step + start
};

struct ParamCurveOutcome {
    QString Caption;                 // the picture window's caption
    int Segments = 0;                // segments written (the array holds one more)
};

// Builds the curve into the array of Resolution3D, with p from
// SurfaceParamStep and SurfaceParamStart.
ParamCurveOutcome BuildParametricCurves(const ScenePicture& PaintBox, const ParamCurveInput& Input);

// A family of curves x, y, z = f(p,k): one member for each p = From,
// From + Step, ... (repeated additions) while p <= To, at most 20.
struct CurveFamilyInput {
    QString X, Y, Z;                 // the formula edits as typed
    double From = 0, To = 0, Step = 1;
    double Range = 0;                // "Coordinate range:" R
    std::optional<CurveParameterRange> Bounds;   // none when a bound is no number: no curve
};
inline constexpr int kMaxFamilyMembers = 20;
// The family is shown in a cube half as large again as its coordinate range
// (the frame's numbers and the cut of the curves follow it). The perspective
// draws the front of the cube about 1.38 times as large as the far face that
// the frame shows; members that reach the range, as those of the examples
// do, would stand out of the frame and run over its numbers. Within two
// thirds of the cube they stay inside.
inline constexpr double kFamilyFrameMargin = 1.5;

// Builds every member into the one array of Resolution3D, in the cube of the
// range times kFamilyFrameMargin; the caption stays.
ParamCurveOutcome BuildCurveFamily(const ScenePicture& PaintBox, const CurveFamilyInput& Input);

// The three formula texts of a build: trimmed; with the parameter p, each in
// brackets with pi and p put in as numbers (when one of them holds p).
struct CurveFormulaTexts {
    QString X, Y, Z;
};
CurveFormulaTexts PrepareCurveFormulas(const ParamCurveInput& Input, double p);

// The formula texts of the members of a family: when a formula holds P
// (other than in PI), one member per value of p, each formula in brackets
// with pi put in and every P replaced by the value (a negative one in
// brackets; a value whose text shows an exponent is 0); otherwise one member
// of the trimmed formulas. No member for a step that is not above 0.
std::vector<CurveFormulaTexts> CurveFamilyFormulas(const CurveFamilyInput& Input);

// The bounds of k from their texts: the texts of -3.14159 and 3.14159
// (either separator) stand for -pi and pi; 0.01 is added to the upper bound.
// Throws ConvertError for a text that is no number.
CurveParameterRange CurveRangeOfTexts(const QString& from, const QString& to);

// The step of k at a resolution 1..4: a 90th, 180th, 360th or 720th of the range.
double CurveParameterStep(const CurveParameterRange& range, std::uint8_t resolution);

}  // namespace kv
