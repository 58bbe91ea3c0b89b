/*
 * Turns a formula z = f(x,y) into line segments for the 3D window. The builders pick a grid size
 * and a target array and hand over to BuildSurface, which sets the shared scene extent and scale,
 * walks the grid column by column and passes edges between usable neighbours to Walk, where they
 * are cut at the z bounds. X is put into the formula as text once per column, so the evaluator
 * varies y alone. Each build also copies the segment box; BuildSurfaceSegmentFrame draws from
 * these copies and from SceneScale, so it has to run after a surface build.
 */
#include "view3d/builders/ExplicitSurface.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "view3d/builders/ExplicitSurfaceState.h"
#include "view3d/engine/SceneScale.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

struct GridKind {
    int n;                   // intervals in each direction
    // An edge yields at most one segment, so 2 * n * (n + 1) plus one spare element must fit: n =
    // 21 needs 925 of 950, n = 31 needs 1985 of 2000, n = 41 needs 3445 of 3450. Raise it together
    // with n.
    std::size_t capacity;    // elements allocated before the walk
    SegmentArray* array;
    bool second;             // the second formula
    bool fine;               // no segment mode
};

QString CaptionNumber(long double v) { return FloatToStrF(v, ffFixed, 10, 3); }

// Reads AxisLabelRange, so a whole-range build calls it after storing the stretched range. The
// unit is a fortieth of the full width: r = 10 gives 20 / 40 = 0.5.
QString SurfaceCaption() {
    const long double r = AxisLabelRange;
    if (Graph3DShowCoordAxes) {
        return QStringLiteral("3D-Surfaces in explicit form   -") + CaptionNumber(r) +
               QStringLiteral(" <= X, Y, Z <= ") + CaptionNumber(r) + QStringLiteral("    1 unit = ") +
               CaptionNumber(2 * r / 40);
    }
    if (Graph3DFrameStyle != 0) {
        return QStringLiteral("3D-Surfaces in explicit form  -") + CaptionNumber(r) +
               QStringLiteral(" <= X, Y, Z <= ") + CaptionNumber(r);
    }
    return QStringLiteral("3D-Surfaces in explicit form  ");
}

// The formula as the columns use it: trimmed, and in parameter mode with p
// and pi put in as numbers.
QString PrepareTerm(const QString& formula, const ExplicitSurfaceInput& input) {
    if (!input.ParameterMode) return formula.trimmed();
    const QString t1 = QStringLiteral("(") + formula.trimmed() + QStringLiteral(")");
    // PI goes first: the loop below replaces single letters P and would otherwise tear PI apart.
    const QString t2 = SubstituteVariable2All(QStringLiteral("PI"), t1, FloatToStr(std::numbers::pi_v<long double>));
    // Position 6 with step 0.5 and start -2 gives p = 1.
    long double p = input.ParameterPosition * static_cast<long double>(SurfaceParamStep) + SurfaceParamStart;
    if (FloatToStr(p).contains(u'E')) p = 0;
    if (!t2.contains(u'P')) return t1;
    QString t = t2;
    // The brackets keep a negative p together, so that 2-P with p = -1 reads as 2-(-1). The loop
    // searches from the start after each replacement and ends because the number brings in no new
    // P.
    const QString value = QStringLiteral("(") + FormatResultNumber(true, p) + QStringLiteral(")");
    for (qsizetype at = t.indexOf(u'P'); at >= 0; at = t.indexOf(u'P')) t.replace(at, 1, value);
    return t;
}

// The term with every operand X replaced by the default text of x.
QString ColumnText(const QString& term, long double x) {
    const QString value = FloatToStr(x);
    QString text = term;
    while (text.contains(u'X')) {
        const QString next = SubstituteVariable(QStringLiteral("X"), text, value);
        if (next == text) break;   // an X that is no operand (inside a name) is left alone
        text = next;
    }
    return text;
}

// One grid value with its error mark. A value that is not finite cannot be
// drawn and is marked like an undefined one; any other error leaves value
// and mark as they were.
struct GridValue {
    double z = 0;
    std::uint8_t mark = 0;
};

// The state of one walk over the grid. Heights are compared after scaling, against hiScaled and
// loScaled, while cuts are computed in unscaled units from hi and lo, so both pairs must describe
// the same planes.
struct Walk {
    ExplicitSurfaceOutcome* outcome;
    SegmentSpan array;
    int written = 0;
    double scale = 0;          // SceneScale
    double d = 2;              // half size of the cube the values are compared with
    bool segmentMode = false;
    double hi = 0, lo = 0;     // the bounds of the crossings
    double hiScaled = 0, loScaled = 0;

    void Evaluate(const QString& text, long double y, GridValue& v) {
        ++outcome->GridPoints;
        try {
            // The x argument is 0 because the text already holds the column's x as a number.
            const long double z = EvaluateFormula(text, 0, y);
            v.z = static_cast<double>(z);
            v.mark = EvaluationError;
            // Tested after the conversion, so a long double too large for a double is marked as
            // well.
            if (!std::isfinite(v.z)) v.mark = 1;
        } catch (...) {
        }
        if (v.mark) ++outcome->UndefinedPoints;
    }

    bool Above(double z) const { return z * scale > hiScaled; }
    bool Below(double z) const { return z * scale < loScaled; }
    // Strictly inside: a value exactly on a bound is neither above, below nor between.
    bool Between(double z) const {
        const double v = z * scale;
        return !Above(z) && !Below(z) && v != hiScaled && v != loScaled;
    }
    bool InCube(double v) const { return std::fabs(v * scale) <= d; }

    void Append(double x1, double y1, double z1, double x2, double y2, double z2) {
        AppendSegment(array, x1 * scale, z1 * scale, y1 * scale, x2 * scale, z2 * scale, y2 * scale);
        ++written;
    }

    // The edge from (x1, y1, z1) to (x2, y2, z2), cut at the bounds; the grid
    // point is the first end.
    void Edge(double x1, double y1, double z1, double x2, double y2, double z2) {
        auto piece = [&](double bound, double ox, double oy, double oz) {
            // z1 = 1, z2 = 5 and bound = 2 give t = 0.25, a quarter of the way along. The divisor
            // is not 0, because the cases below call this with one end strictly inside and the
            // other beyond a bound.
            const double t = (bound - z1) / (z2 - z1);
            const double cx = x1 + t * (x2 - x1), cy = y1 + t * (y2 - y1);
            // Whole-range mode drops a cut piece whose grid point or cut point lies outside the
            // cube in x or y, as can happen on the last grid lines, which overshoot the range.
            if (!segmentMode && !(InCube(x1) && InCube(y1) && InCube(cx) && InCube(cy))) return;
            Append(cx, cy, bound, ox, oy, oz);
        };
        // The first four cases have one end strictly inside and the other beyond a bound; the part
        // from the cut to the inner end is kept. The last has both ends inside or on a bound and
        // keeps the whole edge. Edges with both ends beyond, even on opposite sides, or with one
        // end on a bound and the other beyond, are dropped.
        if (Above(z2) && Between(z1)) piece(hi, x1, y1, z1);
        else if (Above(z1) && Between(z2)) piece(hi, x2, y2, z2);
        else if (Below(z1) && Between(z2)) piece(lo, x2, y2, z2);
        else if (Below(z2) && Between(z1)) piece(lo, x1, y1, z1);
        else if (!Above(z1) && !Below(z1) && !Above(z2) && !Below(z2)) Append(x1, y1, z1, x2, y2, z2);
    }
};

ExplicitSurfaceOutcome BuildSurface(const ScenePicture& paintBox, const ExplicitSurfaceInput& input,
                                    const GridKind& kind) {
    ExplicitSurfaceOutcome outcome;
    BeginSceneBuild();
    SceneExtent = SurfaceRange;
    const bool segmentMode = input.ShowSegment;
    // The range comes from the input and not from SurfaceRange, which is overwritten here with the
    // stretched value, so building twice does not stretch twice. Range 5 at position 150 gives
    // 7.5. Segment mode leaves SurfaceRange as stored.
    if (!segmentMode) {
        AxisExtent = input.Range;
        const double k = input.StretchPosition / 100.0;
        SceneExtent = SurfaceRange = AxisLabelRange = k * AxisExtent;
    }
    outcome.Caption = SurfaceCaption();

    SegmentArray& target = *kind.array;
    // Must precede the span made over the array below, since assign may reallocate.
    target.assign(kind.capacity, TSegment3D{});

    SurfaceFrameZTo = SurfaceBoxZTo;
    SurfaceFrameZFrom = SurfaceBoxZFrom;
    // A zero extent would make the relative box heights infinite; the box
    // then collapses onto the middle plane instead.
    const double zTopRel = SceneExtent != 0 ? SurfaceBoxZTo / SceneExtent : 0;
    const double zBottomRel = SceneExtent != 0 ? SurfaceBoxZFrom / SceneExtent : 0;

    const double d = SetSceneScale();
    RadianMode = 1;
    ReuseBracketCount = 0;

    double xFrom, xTo, yFrom, yTo;
    if (segmentMode) {
        // The grid's x runs over the box's Y limits and its y over the X limits.
        // BuildSurfaceSegmentFrame pairs them the same way, so surface and frame fit together only
        // while both keep it.
        xFrom = SurfaceBoxYFrom;
        xTo = SurfaceBoxYTo;
        yFrom = SurfaceBoxXFrom;
        yTo = SurfaceBoxXTo;
    } else {
        xFrom = yFrom = -SurfaceRange;
        xTo = yTo = SurfaceRange;
    }
    SurfaceFrameYFrom = SurfaceBoxYFrom;
    SurfaceFrameYTo = SurfaceBoxYTo;
    SurfaceFrameXFrom = SurfaceBoxXFrom;
    SurfaceFrameXTo = SurfaceBoxXTo;

    Walk walk{&outcome, SegmentSpan(target)};
    walk.scale = SceneScale;
    walk.d = d;
    walk.segmentMode = segmentMode;
    if (segmentMode) {
        walk.hi = SurfaceBoxZTo;
        walk.lo = SurfaceBoxZFrom;
        // A box top of 2 in an extent of 5 gives 0.4; with d = 2 the scaled bound is 0.8.
        walk.hiScaled = d * zTopRel;
        walk.loScaled = d * zBottomRel;
    } else {
        walk.hi = SurfaceRange;
        walk.lo = -SurfaceRange;
        walk.hiScaled = d;
        walk.loScaled = -d;
    }

    // A negative range turns the grid inside out; nothing sensible can be
    // drawn from it, so the surface stays empty. The fine grid has no segment mode.
    const bool walkGrid = xFrom <= xTo && yFrom <= yTo && !(kind.fine && segmentMode);
    if (walkGrid) {
        const int n = kind.n;
        const QString term = PrepareTerm(kind.second ? input.Formula2 : input.Formula, input);
        outcome.Term = term;
        // The extra 0.001 adds up: from -5 to 5 with n = 21 the step is about 0.4772 and the last
        // grid line lies at 5.021. It also keeps the step above 0 when both limits are equal.
        const double dx = (xTo - xFrom) / n + 0.001;
        const double dy = (yTo - yFrom) / n + 0.001;
        // Carries the values at x + dx over to the next pass, where they are the current column.
        // Indices 0 to n get written; the extra element exists because j = n reads row[n + 1], a
        // value no edge uses.
        std::vector<GridValue> row(static_cast<std::size_t>(n) + 2);
        GridValue z00, z01, z10;
        QString current = ColumnText(term, xFrom);
        double x = xFrom;
        for (int i = 0; i <= n; ++i) {
            // Uses the same x + dx that x takes after the pass, so this text can become the
            // current one unchanged.
            const QString next = i < n ? ColumnText(term, x + dx) : QString();
            double y = yFrom;
            for (int j = 0; j <= n; ++j) {
                const auto ju = static_cast<std::size_t>(j);
                // Within a column the point at y + dy becomes the next step's point. Column starts
                // are evaluated again, and the first column reaches one point too far, so n = 21
                // counts 22 * 23 = 506 evaluations for 484 grid points.
                if (j == 0) walk.Evaluate(current, y, z00);
                else z00 = z01;
                if (i == 0) walk.Evaluate(current, y + dy, z01);
                else z01 = row[ju + 1];
                if (i < n) {
                    walk.Evaluate(next, y, z10);
                    // Written after row[ju + 1] was read, so one array can serve the current and
                    // the next column.
                    row[ju] = z10;
                }
                // The last grid line in either direction has no further neighbour, hence the tests
                // on j and i. One marked end is enough to leave the edge out.
                if (j < n && !z00.mark && !z01.mark) walk.Edge(x, y, z00.z, x, y + dy, z01.z);
                if (i < n && !z00.mark && !z10.mark) walk.Edge(x, y, z00.z, x + dx, y, z10.z);
                y += dy;
            }
            current = next;
            x += dx;
        }
    }
    outcome.Segments = walk.written;
    // Leaves the written segments plus one element, so a single element if nothing was drawn. The
    // span is made anew below because the walk's was taken over the longer array.
    target.resize(static_cast<std::size_t>(walk.written) + 1);
    FinishSceneBuild(paintBox, {SegmentSpan(target)});
    return outcome;
}

}  // namespace

ExplicitSurfaceOutcome BuildExplicitSurfaceCoarse(const ScenePicture& PaintBox, const ExplicitSurfaceInput& Input) {
    return BuildSurface(PaintBox, Input, {21, 950, &SurfaceCoarseSegments, false, false});
}

// Has an array of its own, so it does not overwrite the first surface, but it sets the same shared
// range, scale and box copies.
ExplicitSurfaceOutcome BuildSecondExplicitSurfaceCoarse(const ScenePicture& PaintBox,
                                                        const ExplicitSurfaceInput& Input) {
    return BuildSurface(PaintBox, Input, {21, 950, &SecondSurfaceCoarseSegments, true, false});
}

ExplicitSurfaceOutcome BuildExplicitSurfaceMedium(const ScenePicture& PaintBox, const ExplicitSurfaceInput& Input) {
    return BuildSurface(PaintBox, Input, {31, 2000, &SurfaceMediumSegments, false, false});
}

ExplicitSurfaceOutcome BuildSecondExplicitSurfaceMedium(const ScenePicture& PaintBox,
                                                        const ExplicitSurfaceInput& Input) {
    return BuildSurface(PaintBox, Input, {31, 2000, &SecondSurfaceMediumSegments, true, false});
}

// In segment mode the grid is not walked: the outcome has no Term and no segments, and
// UndefinedEverywhere() stays false because no point was evaluated.
ExplicitSurfaceOutcome BuildExplicitSurfaceFine(const ScenePicture& PaintBox, const ExplicitSurfaceInput& Input) {
    return BuildSurface(PaintBox, Input, {41, 3450, &SurfaceFineSegments, false, true});
}

void BuildSurfaceSegmentFrame(const ScenePicture& PaintBox) {
    BeginSceneBuild();
    SurfaceFrameSegments.assign(17, TSegment3D{});
    // Takes the scale in force instead of setting one, which keeps the box in step with the
    // surface built before it.
    const double s = SceneScale;
    const double yf = SurfaceFrameYFrom * s, yt = SurfaceFrameYTo * s;
    const double zf = SurfaceFrameZFrom * s, zt = SurfaceFrameZTo * s;
    const double xf = SurfaceFrameXFrom * s, xt = SurfaceFrameXTo * s;
    SegmentSpan a(SurfaceFrameSegments);
    // Coordinates come as box Y, z, box X, matching the x, z, y order of Walk::Append.
    AppendSegment(a, yf, zt, xf, yt, zt, xf);
    AppendSegment(a, yf, zt, xf, yf, zt, xt);
    AppendSegment(a, yf, zt, xf, yf, zf, xf);
    AppendSegment(a, yf, zf, xf, yf, zf, xt);
    AppendSegment(a, yf, zf, xf, yt, zf, xf);
    AppendSegment(a, yt, zt, xf, yt, zf, xf);
    AppendSegment(a, yt, zt, xf, yt, zt, xt);
    AppendSegment(a, yt, zf, xf, yt, zf, xt);
    AppendSegment(a, yt, zt, xt, yt, zf, xt);
    AppendSegment(a, yt, zt, xt, yf, zt, xt);
    AppendSegment(a, yt, zf, xt, yf, zf, xt);
    AppendSegment(a, yf, zf, xt, yf, zt, xt);
    FinishSceneBuild(PaintBox, {a});
}

}  // namespace kv
