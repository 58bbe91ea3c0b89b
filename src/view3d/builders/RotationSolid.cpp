// The solid of rotation of the 3D integrals scene, built ring by ring.
#include "view3d/builders/RotationSolid.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "platform/base/NumberText.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kSteps = 24;

// The length has to hold 24 segments for the first ring and 48 for every further one. Explicit
// form with 12 intervals: 13 rings, 24 + 12 * 48 = 600 of 660. Step 0.5: 7 positions in either
// pass, 14 rings, 24 + 13 * 48 = 648 of 660. Raising the intervals or shortening the step needs a
// new length.
struct Fineness {
    int length;
    int intervals;          // explicit form
    double parameterStep;   // parametric and polar forms
};
constexpr Fineness kFineness[4] = {{660, 12, 0.5}, {1200, 24, 0.3}, {1780, 36, 0.2}, {2980, 60, 0.12}};

QString Fixed(double v, int precision) { return FloatToStrF(v, ffFixed, precision, 3); }

// t1 heads the caption with axes and t2 the one with only a frame; within a form and axis they
// differ in trailing blanks alone. AxisLabelRange must already be set for this build, since the
// unit is read from it: a range of 10 gives 0.500.
QString CaptionOf(const RotationSolidInput& in, double lo, double hi) {
    const bool y = in.AboutY;
    QString t1, t2, unit = QStringLiteral("    1 unit = ");
    switch (in.Kind) {
    case 2:
        t1 = y ? QStringLiteral("3D-Integrals - Rotation around y-axis - Function in parametric form      ")
               : QStringLiteral("3D-Integrals - Rotation around x-axis - Function in parametric form   ");
        t2 = y ? QStringLiteral("3D-Integrals - Rotation around y-axis - Function in parametric form   ")
               : QStringLiteral("3D-Integrals - Rotation around x-axis - Function in parametric form    ");
        if (y) unit = QStringLiteral("    1 scale = ");
        break;
    case 3:
        t1 = y ? QStringLiteral("3D-Integrals - Rotation around y-axis - Function in polar form    ")
               : QStringLiteral("3D-Integrals - Rotation around x-axis - Function in polar form   ");
        t2 = y ? t1 : QStringLiteral("3D-Integrals - Rotation around x-axis - Function in polar form    ");
        break;
    default:
        t1 = y ? QStringLiteral("3D-Integrals - Rotation around y-axis - Function in explicit form  ")
               : QStringLiteral("3D-Integrals - Rotation around x-axis - Function in explicit form   ");
        t2 = t1;
        break;
    }
    const QString span = Fixed(lo, 12) + QStringLiteral(" <= X, Y, Z <= ") + Fixed(hi, 12);
    if (in.CoordAxes) return t1 + span + unit + Fixed(2 * AxisLabelRange / 40, 10);
    if (in.FrameStyle != 0) return t2 + span;
    // Without axes and frame the caption is the plain title; the parametric
    // x-axis title keeps its three blanks.
    return in.Kind == 2 && !y ? t1 : t2;
}

}  // namespace

// Uses the same clamp as the build, so 0 counts as fineness 1 and anything above 4 as 4.
int RotationSolidArrayLength(std::uint8_t fineness) {
    return kFineness[std::clamp<int>(fineness, 1, 4) - 1].length;
}

QString BuildRotationSolid(const ScenePicture& PaintBox, const RotationSolidInput& in, bool second) {
    BeginSceneBuild();
    RadianMode = 1;
    const int grid = std::clamp<int>(in.Fineness, 1, 4) - 1;
    SegmentArray& target = (second ? SecondRotationSolidSegments : RotationSolidSegments)[static_cast<std::size_t>(grid)];
    target.assign(static_cast<std::size_t>(kFineness[grid].length), TSegment3D{});
    const int n = kFineness[grid].intervals;

    const double range = in.Range;
    AxisExtent = range;
    AxisLabelRange = in.RangeFactor * range;
    AxisLabelRange2 = in.RangeFactor * range;
    // The absolute value keeps a negative range from mirroring the picture, and a zero range falls
    // back to 2 instead of dividing by zero. In both rotations SceneScaleX applies to the radius
    // and SceneScaleY to the position along the axis.
    SceneScaleX = AxisLabelRange == 0 ? 2.0 : std::fabs(2 / AxisLabelRange);
    SceneScaleY = AxisLabelRange2 == 0 ? 2.0 : std::fabs(2 / AxisLabelRange2);
    const double scaleX = in.ScaleX == 0 ? 0.01 : in.ScaleX, scaleY = in.ScaleY == 0 ? 0.01 : in.ScaleY;
    double d = 2;
    if (in.Simulation) {
        SceneScaleX = SceneScaleX / std::numbers::sqrt2 / scaleX;
        SceneScaleY = SceneScaleY / std::numbers::sqrt2 / scaleY;
        d = std::numbers::sqrt2;
    } else {
        SceneScaleX /= scaleX;
        SceneScaleY /= scaleY;
    }
    // The limits are in formula units, and d cancels the extra sqrt(2) of the simulation. With a
    // range of 10 and factors of 1, both 2 / 0.2 and sqrt(2) / 0.1414 give 10, so the simulation
    // shrinks the drawing without cutting off more of it.
    const double lr = d / SceneScaleX * in.UnitFactor;
    const double lh = d / SceneScaleY * in.UnitFactor;
    IntegralFrom3D = AxisLabelRange / scaleX;
    IntegralBounds3D = -AxisLabelRange;
    IntegralExtent3D = AxisLabelRange;
    double a1 = -AxisLabelRange, a2 = AxisLabelRange;
    // Taken before an interval replaces the bounds, so the caption names the whole range even when
    // only a part is drawn.
    const QString caption = second ? QString() : CaptionOf(in, IntegralBounds3D, IntegralExtent3D);
    const bool explicitForm = in.Kind == 1;
    // About the x axis the interval only narrows a1 and a2: the rings still spread over the whole
    // range and those outside are blanked. About the y axis it replaces the bounds, so the rings
    // divide the interval itself. With a range of 6, 12 intervals and x from 0.5 to 3.5, the rings
    // at 1, 2 and 3 remain.
    if (explicitForm && in.Interval) {
        if (!in.AboutY) {
            a1 = in.XFrom;
            a2 = in.XTo;
        } else {
            IntegralBounds3D = in.YFrom;
            IntegralExtent3D = in.YTo;
        }
    }
    // The margin of 0.001 keeps the end rings, whose positions come from repeated addition and may
    // land slightly past the bound.
    const double lowA = in.ScaleY <= 1 ? a1 * in.ScaleY - 0.001 : a1 - 0.001;
    const double highA = in.ScaleY <= 1 ? a2 * in.ScaleY + 0.001 : a2 + 0.001;
    const QString& f = second || in.Function == 2 ? in.Formula2 : in.Formula1;

    // The ring positions: n + 1 along the axis, or the parameter in two passes.
    std::vector<double> positions;
    if (explicitForm) {
        const double lo = IntegralBounds3D, step = (IntegralExtent3D - lo) / n;
        double x = lo;
        for (int i = 0; i <= n; ++i, x += step) positions.push_back(x);
    } else {
        const double step = kFineness[grid].parameterStep;
        // Starting the second pass at 0 puts a ring exactly there, whatever the step; at 0.5 the
        // first pass ends near -0.14.
        for (double t = -kPi; t < 0; t += step) positions.push_back(t);
        for (double t = 0; t < kPi; t += step) positions.push_back(t);
    }

    std::array<double, 3> previous[kSteps] = {};
    bool previousFlag = false;
    // Declared outside the loop because a ring whose evaluation throws is drawn with the radius of
    // the ring before.
    double r = 0;
    SegmentCount = 0;
    for (std::size_t ring = 0; ring < positions.size(); ++ring) {
        const double t = positions[ring];
        bool flag = false;
        double along = 0;   // a (x axis) or h (y axis)
        auto value = [&](const QString& term) {
            const double v = static_cast<double>(EvaluateFormula(term, 0, t));
            return std::pair<double, bool>(v, EvaluationError != 0);
        };
        try {
            if (explicitForm) {
                const auto [v, undefined] = value(f);
                if (!in.AboutY) {
                    along = t;
                    r = v;
                } else {
                    // Here the position is the radius and the formula gives the height. A negative
                    // radius draws the same circle half a turn round.
                    r = t;
                    along = v;
                }
                flag = undefined;
            } else {
                // The polar form becomes a parametric one: Formula1 is the distance from the
                // origin and X the angle, which runs in radians.
                const QString xTerm = in.Kind == 3 ? QStringLiteral("(") + in.Formula1 + QStringLiteral(")*COS(X)")
                                                   : in.Formula1;
                const QString gTerm = in.Kind == 3 ? QStringLiteral("(") + in.Formula1 + QStringLiteral(")*SIN(X)")
                                                   : in.Formula2;
                auto [x, xUndefined] = value(xTerm);
                const auto [g, gUndefined] = value(gTerm);
                // About the x axis x is only the position, so an undefined one counts as 0 and the
                // ring stays; about the y axis it is the radius, and the ring is blanked.
                if (xUndefined && !in.AboutY) x = 0;
                if (!in.AboutY) {
                    along = x;
                    r = g;
                    flag = gUndefined;
                } else {
                    r = x;
                    along = g;
                    flag = xUndefined || gUndefined;
                }
                if (std::fabs(x) > std::fabs(IntegralFrom3D)) flag = true;
            }
        } catch (...) {
            // An evaluation fault other than an undefined value keeps the last radius.
        }
        auto mapped = [&](double phi) -> std::array<double, 3> {
            const double c = r * std::cos(phi), s = r * std::sin(phi);
            if (!in.AboutY) return {along * SceneScaleY, s * SceneScaleX, c * SceneScaleX};
            return {c * SceneScaleX, along * SceneScaleY, s * SceneScaleX};
        };
        const double dphi = 15 * kPi / 180;
        double phi = -kPi;
        for (int l = 0; l < kSteps; ++l, phi += dphi) {
            for (const double p : {phi, phi + dphi}) {
                const double c = r * std::cos(p), s = r * std::sin(p);
                // phi starts at -pi, where c is -r, so a radius beyond lr is caught at the first
                // step and the whole ring is blanked.
                if (c < -lr || c > lr || s < -lr || s > lr) flag = true;
            }
            if (in.AboutY && (along < -lh || along > lh)) flag = true;
            if (!in.AboutY && (along < lowA || along > highA)) flag = true;
            const auto q1 = mapped(phi), q2 = mapped(phi + dphi);
            if (ring > 0) {
                // A wall needs both of its rings. Blanked walls and chords are still written, as
                // zero segments, so each ring keeps its fixed place in the array: ring 2 starts at
                // element 72 in any case.
                if (flag || previousFlag) AppendSegment(target, 0, 0, 0, 0, 0, 0);
                else AppendSegment(target, previous[l][0], previous[l][1], previous[l][2], q1[0], q1[1], q1[2]);
            }
            if (flag) AppendSegment(target, 0, 0, 0, 0, 0, 0);
            else AppendSegment(target, q1[0], q1[1], q1[2], q2[0], q2[1], q2[2]);
            // Stored for a blanked ring too; previousFlag keeps the next ring from drawing to it.
            previous[l] = q1;
        }
        previousFlag = flag;
    }
    FinishSceneBuild(PaintBox, {SegmentSpan(target)});
    return caption;
}

}  // namespace kv
