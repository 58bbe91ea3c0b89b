#include "view3d/builders/PlanePolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaText.h"
#include "view3d/builders/LineScene.h"

#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

struct Corners {
    const std::array<double, 4>& x;
    const std::array<double, 4>& y;
    const std::array<double, 4>& z;
    bool Empty(std::size_t k) const { return x[k] == 0 && y[k] == 0 && z[k] == 0; }
};

// Appends the topic segment (x1, y1, z1)-(x2, y2, z2) in engine axes.
void AppendTopicSegment(SegmentSpan a, double x1, double y1, double z1, double x2, double y2, double z2) {
    const double s = SceneScaleBase;
    AppendSegment(a, y1 * s, z1 * s, -x1 * s, y2 * s, z2 * s, -x2 * s);
}

void AppendEdge(SegmentSpan a, const Corners& c, std::size_t from, std::size_t to) {
    AppendTopicSegment(a, c.x[from], c.y[from], c.z[from], c.x[to], c.y[to], c.z[to]);
}

// The polygon through the corners: four edges, or three when one slot is
// empty. Returns the triangle flag. A plane that only touches the cube (two
// or more empty slots) gets no edges; its four places stay zero so that what
// follows keeps its positions.
std::uint8_t AppendPolygon(SegmentSpan a, const Corners& c) {
    int empty = 0;
    std::size_t emptySlot = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        if (c.Empty(k)) {
            ++empty;
            emptySlot = k;
        }
    }
    if (empty == 0) {
        AppendEdge(a, c, 0, 1);
        AppendEdge(a, c, 1, 2);
        AppendEdge(a, c, 2, 3);
        AppendEdge(a, c, 3, 0);
        return 0;
    }
    if (empty > 1) {
        SegmentCount += 4;
        return 0;
    }
    std::size_t k[3];
    std::size_t m = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (i != emptySlot) k[m++] = i;
    }
    AppendEdge(a, c, k[0], k[1]);
    AppendEdge(a, c, k[1], k[2]);
    AppendEdge(a, c, k[2], k[0]);
    return 1;
}

using Vec3 = std::array<double, 3>;

Vec3 Minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 Plus(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec3 Times(const Vec3& a, double k) { return {a[0] * k, a[1] * k, a[2] * k}; }
Vec3 Cross(const Vec3& p, const Vec3& q) {
    return {p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]};
}
double Length(const Vec3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// Appends the topic segment from a to b with the scale s.
void AppendScaled(SegmentSpan seg, const Vec3& a, const Vec3& b, double s) {
    AppendSegment(seg, a[1] * s, a[2] * s, -a[0] * s, b[1] * s, b[2] * s, -b[0] * s);
}

// The normal arrow from b to t: the shaft, the two barbs 5 degrees to either
// side of the shaft seen from above, at the height of the point 5 % before
// the tip, and the closing line of the head.
void AppendNormalArrow(SegmentSpan seg, const Vec3& b, const Vec3& t) {
    AppendScaled(seg, b, t, SceneScaleBase);
    const Vec3 q = Plus(t, Times(Minus(b, t), 0.05));
    double d = std::sqrt((q[0] - b[0]) * (q[0] - b[0]) + (q[1] - b[1]) * (q[1] - b[1]));
    if (d == 0) d = 1e-9;
    double theta = static_cast<double>(ClampedArcCos((q[0] - b[0]) / d)) * 180 / std::numbers::pi;
    if (q[1] <= b[1]) theta = -theta;
    const double rad = std::numbers::pi / 180;
    auto barb = [&](double delta) {
        return Vec3{b[0] + d * std::cos((theta + delta) * rad), b[1] + d * std::sin((theta + delta) * rad), q[2]};
    };
    const Vec3 plus = barb(5), minus = barb(-5);
    AppendScaled(seg, plus, t, SceneScale);
    AppendScaled(seg, minus, t, SceneScale);
    AppendScaled(seg, minus, plus, SceneScale);
}

// An arrow of "All vectors": its shaft and the head at the fraction f.
void AppendPlaneArrow(SegmentSpan seg, const Vec3& from, const Vec3& to, double f) {
    AppendScaled(seg, from, to, SceneScale);
    AppendArrowHead(seg, from[1], from[2], -from[0], to[1], to[2], -to[0], SceneScale, f);
}

// The head fraction that makes the head a tenth of the longest arrow; an
// arrow without length keeps the head of the normal form's arrow.
double HeadFraction(const Vec3& from, const Vec3& to) {
    const double length = Length(Minus(to, from));
    if (!(length > 0)) return 0.9;
    return std::fabs(1 - 0.1 * SceneMaxLength / length);
}

// The tip of the normal arrow: its largest component half the axis range.
// A null normal or axis range leaves the tip on the base.
Vec3 NormalTip(const Vec3& base, const Vec3& n) {
    const double k = std::max({std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2])});
    if (!(k > 0)) return base;
    return Plus(base, Times(n, AxisLabelRange / 2 / k));
}

void AppendPlaneVectors(SegmentSpan seg, const PlanePolygonOptions& o, const Vec3& m, const Vec3& tip) {
    if (o.Vectors == PlaneVectorsOf::Normal) {
        AppendPlaneArrow(seg, {0, 0, 0}, m, 0.9);
        return;
    }
    const Vec3 origin{0, 0, 0};
    const Vec3 u = Minus(o.B, o.A);
    if (o.Vectors == PlaneVectorsOf::ThreePoints) {
        SceneMaxLength = std::max({Length(o.A), Length(u), Length(Minus(o.C, o.A))});
        AppendPlaneArrow(seg, origin, o.A, HeadFraction(origin, o.A));
        AppendPlaneArrow(seg, o.A, o.B, HeadFraction(o.A, o.B));
        AppendPlaneArrow(seg, o.A, o.C, HeadFraction(o.A, o.C));
        return;
    }
    // E: a point of the plane off the line AB, from the normal's tip.
    const Vec3 w = Cross(Minus(tip, o.A), u);
    const double d1 = Length(Minus(tip, o.A));
    const double d2 = Length(Minus(Plus(o.A, w), o.C));
    double r = 0;
    if (d1 > d2) r = d2 / d1;
    else if (d2 > 0) r = d1 / d2;
    const Vec3 e = Plus(o.A, Times(w, r));
    SceneMaxLength = std::max({Length(o.A), Length(u), Length(Minus(e, o.A))});
    AppendPlaneArrow(seg, origin, o.A, HeadFraction(origin, o.A));
    AppendPlaneArrow(seg, o.A, o.B, HeadFraction(o.A, o.B));
    AppendPlaneArrow(seg, o.A, e, HeadFraction(o.A, e));
}

int VectorRoom(const PlanePolygonOptions& o) {
    if (o.Vectors == PlaneVectorsOf::None) return std::max(o.VectorSegments, 0);
    return o.Vectors == PlaneVectorsOf::Normal ? 4 : 12;
}

}  // namespace

void BuildPlanePolygon(const ScenePicture& PaintBox, const PlanePolygonOptions& Options) {
    BeginSceneBuild();
    ArrowFirstPlane = 0;
    ArrowPlaneSelect = 1;
    std::size_t length = 5;
    if (Options.NormalVector) length += 4;
    length += static_cast<std::size_t>(VectorRoom(Options));
    if (Options.AuxiliaryLine) length += 1;
    PlanePolygonSegments.assign(length, TSegment3D{});
    SegmentSpan a(PlanePolygonSegments);

    ArrowFirstPlane = AppendPolygon(a, {ClippedPlaneX, ClippedPlaneY, ClippedPlaneZ});
    // The normal-vector arrow and the plane's vectors follow the polygon.
    const Vec3 m{ClippedPlaneX[0] + (ClippedPlaneX[2] - ClippedPlaneX[0]) * 0.5,
                 ClippedPlaneY[0] + (ClippedPlaneY[2] - ClippedPlaneY[0]) * 0.5,
                 ClippedPlaneZ[0] + (ClippedPlaneZ[2] - ClippedPlaneZ[0]) * 0.5};
    const bool normal = Options.Normal[0] != 0 || Options.Normal[1] != 0 || Options.Normal[2] != 0;
    const Vec3 base = !normal ? Vec3{0, 0, 0} : Options.NormalAtPointA ? Options.A : m;
    const Vec3 tip = NormalTip(base, Options.Normal);
    // A null normal has no arrow: its four places stay zero.
    if (Options.NormalVector) {
        if (normal) AppendNormalArrow(a, base, tip);
        else SegmentCount += 4;
    }
    if (Options.Vectors != PlaneVectorsOf::None) AppendPlaneVectors(a, Options, m, tip);
    else SegmentCount += std::max(Options.VectorSegments, 0);

    if (Options.AuxiliaryLine) {
        const double d = PlaneCoordForm[0], pa = PlaneCoordForm[1], pb = PlaneCoordForm[2], pc = PlaneCoordForm[3];
        const double q = pa * pa + pb * pb + pc * pc;
        if (q != 0) {
            const double t = (d - pa * Options.PointX - pb * Options.PointY - pc * Options.PointZ) / q;
            AppendTopicSegment(a, Options.PointX + t * pa, Options.PointY + t * pb, Options.PointZ + t * pc,
                               GivenPoint3D[0], GivenPoint3D[1], GivenPoint3D[2]);
        } else {
            AppendSegment(a, 0, 0, 0, 0, 0, 0);
        }
    }
    FinishSceneBuild(PaintBox, {a});
}

void BuildSecondPlanePolygon(const ScenePicture& PaintBox) {
    BeginSceneBuild();
    ArrowSecondPlane = 0;
    ArrowPlaneSelect = 2;
    // A triangle writes three of the four places; the fourth must not keep
    // an edge of an earlier plane, which the renderer would draw.
    PlaneVectorSegments.fill(TSegment3D{});
    SegmentSpan a(PlaneVectorSegments);
    ArrowSecondPlane = AppendPolygon(a, {ClippedSecondPlaneX, ClippedSecondPlaneY, ClippedSecondPlaneZ});
    FinishSceneBuild(PaintBox, {a});
}

}  // namespace kv
