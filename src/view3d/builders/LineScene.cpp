/*
 * Turns SceneLine, PlaneThreePoints and the clipped piece of a line into scaled engine segments. A
 * build opens with BeginSceneBuild, resets its array, appends in a fixed order and hands the array
 * to FinishSceneBuild. The local helpers take topic coordinates and change the axes on the way to
 * AppendSegment, while AppendArrowHead takes points whose axes are already changed and turns them
 * back for its geometry. SceneMaxLength has to be set before the first arrow, because the size of
 * the heads depends on it.
 */
#include "view3d/builders/LineScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaText.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

// The topic point (x, y, z) becomes the engine point (y, z, -x) times SceneScaleBase: (1, 2, 3)
// goes in as (2, 3, -1) before scaling.
void AppendTopicSegment(SegmentSpan a, double x1, double y1, double z1, double x2, double y2, double z2) {
    const double s = SceneScaleBase;
    AppendSegment(a, y1 * s, z1 * s, -x1 * s, y2 * s, z2 * s, -x2 * s);
}

void AppendTopicPoint(SegmentSpan a, double x, double y, double z) { AppendTopicSegment(a, x, y, z, x, y, z); }

using Point3 = std::array<double, 3>;

double Length(const Point3& a, const Point3& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// A shaft from a to b (topic points) and its head; an arrow of length 0 gets
// its head collapsed onto its foot.
void AppendArrow(SegmentSpan s, const Point3& a, const Point3& b) {
    AppendTopicSegment(s, a[0], a[1], a[2], b[0], b[1], b[2]);
    const double length = Length(a, b);
    // The head takes a tenth of SceneMaxLength whatever its own shaft measures: with a longest
    // vector of 10, a shaft of 10 gets the fraction 0.9 and one of 5 gets 0.8, a head of 1 for
    // both.
    const double fraction = length > 0 ? 1 - (1 - 0.9) * SceneMaxLength / length : 1;
    AppendArrowHead(s, a[1], a[2], -a[0], b[1], b[2], -b[0], SceneScaleBase, fraction);
}

// The drop lines of q: to the x-y plane, and from there to the x and to the y axis.
void AppendDropLines(SegmentSpan s, const Point3& q) {
    AppendTopicSegment(s, q[0], q[1], q[2], q[0], q[1], 0);
    AppendTopicSegment(s, q[0], q[1], 0, q[0], 0, 0);
    AppendTopicSegment(s, q[0], q[1], 0, 0, q[1], 0);
}

}  // namespace

void AppendArrowHead(SegmentSpan Segments, double X1, double Y1, double Z1, double X2, double Y2, double Z2,
                     double Scale, double Fraction) {
    // Back in topic coordinates: S the foot, E the tip.
    const Point3 S{-Z1, X1, Y1}, E{-Z2, X2, Y2};
    const Point3 B{S[0] + (E[0] - S[0]) * Fraction, S[1] + (E[1] - S[1]) * Fraction,
                   S[2] + (E[2] - S[2]) * Fraction};
    double d = std::sqrt((B[0] - E[0]) * (B[0] - E[0]) + (B[1] - E[1]) * (B[1] - E[1]));
    // A vertical vector has no direction in the x-y plane; the tiny d keeps the division below
    // defined and leaves the wings almost on the shaft.
    if (d == 0) d = 1e-9;
    double phi = static_cast<double>(ClampedArcCos((B[0] - E[0]) / d)) * 180 / std::numbers::pi;
    // The arc cosine only yields 0 to 180 degrees, so the sign comes from y: a base at (-1, -1)
    // from the tip gives 135 and becomes -135.
    if (!(B[1] > E[1])) phi = -phi;
    const double rad = std::numbers::pi / 180;
    const Point3 W1{E[0] + d * std::cos((phi + 15) * rad), E[1] + d * std::sin((phi + 15) * rad), B[2]};
    const Point3 W2{E[0] + d * std::cos((phi - 15) * rad), E[1] + d * std::sin((phi - 15) * rad), B[2]};
    auto engine = [Scale](const Point3& p, double& x, double& y, double& z) {
        x = p[1] * Scale, y = p[2] * Scale, z = -p[0] * Scale;
    };
    double w1x, w1y, w1z, w2x, w2y, w2z;
    engine(W1, w1x, w1y, w1z);
    engine(W2, w2x, w2y, w2z);
    const double tx = X2 * Scale, ty = Y2 * Scale, tz = Z2 * Scale;
    AppendSegment(Segments, w1x, w1y, w1z, tx, ty, tz);
    AppendSegment(Segments, w2x, w2y, w2z, tx, ty, tz);
    AppendSegment(Segments, w2x, w2y, w2z, w1x, w1y, w1z);
}

void BuildStraightLine(const ScenePicture& PaintBox, const std::optional<SceneLinePiece>& Line,
                       LineVectorDisplay Vectors) {
    BeginSceneBuild();
    // The 20 elements are 1 line, 6 drop lines, 3 arrows of 4 segments and the spare; the
    // point-direction form has two arrows and leaves the rest blank.
    StraightLineSegments.assign(Vectors == LineVectorDisplay::None ? 2 : 20, TSegment3D{});
    SegmentSpan a(StraightLineSegments);
    if (Line) {
        const SceneLinePiece& p = *Line;
        AppendTopicSegment(a, p[0], p[1], p[2], p[3], p[4], p[5]);
    } else if (Vectors != LineVectorDisplay::None) {
        AppendTopicPoint(a, 0, 0, 0);   // keeps the places of the vector display
    }
    if (Vectors != LineVectorDisplay::None) {
        const Point3 O{0, 0, 0};
        // The vectors use the defining points themselves, not the clipped piece, so they are built
        // even when Line is empty.
        const Point3 P1{SceneLine[0], SceneLine[1], SceneLine[2]}, P2{SceneLine[3], SceneLine[4], SceneLine[5]};
        const Point3 M{(P1[0] + P2[0]) / 2, (P1[1] + P2[1]) / 2, (P1[2] + P2[2]) / 2};
        const bool two = Vectors == LineVectorDisplay::TwoPoints;
        AppendDropLines(a, P1);
        AppendDropLines(a, two ? P2 : M);
        SceneMaxLength = 0;
        // The full length P1P2 counts in the point-direction form too, although its second shaft
        // ends at M.
        for (double l : {Length(P1, O), Length(P1, P2), Length(P2, O)}) SceneMaxLength = std::max(SceneMaxLength, l);
        AppendArrow(a, O, P1);
        AppendArrow(a, P1, two ? P2 : M);
        if (two) AppendArrow(a, O, P2);
    }
    FinishSceneBuild(PaintBox, {a});
}

void BuildLinePoints(const ScenePicture& PaintBox) {
    BeginSceneBuild();
    LinePointSegments.fill(TSegment3D{});
    SegmentSpan a(LinePointSegments);
    AppendTopicPoint(a, SceneLine[0], SceneLine[1], SceneLine[2]);
    AppendTopicPoint(a, SceneLine[3], SceneLine[4], SceneLine[5]);
    FinishSceneBuild(PaintBox, {a});
}

void BuildPlanePoints(const ScenePicture& PaintBox) {
    BeginSceneBuild();
    // The array has a fixed size, so the marks of the last build are blanked before new ones are
    // appended.
    PlanePointSegments.fill(TSegment3D{});
    SegmentSpan a(PlanePointSegments);
    for (int k = 0; k < 3; ++k) {
        const double x = PlaneThreePoints[3 * k], y = PlaneThreePoints[3 * k + 1], z = PlaneThreePoints[3 * k + 2];
        AppendTopicSegment(a, x, y, z, x, y, z);
    }
    FinishSceneBuild(PaintBox, {a});
}

}  // namespace kv
