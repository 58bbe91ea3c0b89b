// Auxiliary constructions of transformed circles.
#include "objects2d/drawing/CircleConstruction.h"

#include <cmath>

#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

constexpr long double kPi = 3.14159265359L;
constexpr long double kHalfPi = 1.570796326795L;

using Kind = ConstructionStep::Kind;

ConstructionStep MarkedLine(WorldPoint a, WorldPoint b) { return {Kind::Line, a, b, {}, 0, true, true}; }

long double Distance(WorldPoint a, WorldPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// An arc about centre from a to b; its radius is the distance from the
// centre to radiusPoint.
ConstructionStep ArcStep(WorldPoint centre, WorldPoint a, WorldPoint b, WorldPoint radiusPoint, bool ringB) {
    return {Kind::Arc, a, b, centre, Distance(centre, radiusPoint), true, ringB};
}

// The ends of the diameter of a circle in direction theta, and its opposite.
WorldPoint Along(WorldPoint c, long double r, long double theta) {
    return {c.x + r * std::cos(theta), c.y + r * std::sin(theta)};
}
WorldPoint Against(WorldPoint c, long double r, long double theta) {
    return {c.x - r * std::cos(theta), c.y - r * std::sin(theta)};
}

// The two tangents from z to the circle (c, r): the line z to c and the two
// tangent points. The lines are drawn only when z lies outside or on the
// circle and not at its centre; the points are computed in every case.
void Tangents(CircleConstruction& plan, WorldPoint z, WorldPoint c, long double r, bool ringAtZ) {
    const long double d = Distance(z, c);
    const bool drawn = d >= r && d != 0;
    const long double dX = z.x - c.x, dY = z.y - c.y;
    const long double a = dY != 0 ? kHalfPi - std::atan(dX / dY) : 0.0L;
    const long double beta = drawn ? std::asin(r / d) : 0.0L;
    long double a1;
    if (dY != 0) a1 = z.y < c.y ? a + beta : a - beta;
    else a1 = z.x < c.x ? beta : (z.x > c.x ? -beta : a);
    const WorldPoint t1{c.x - r * std::sin(a1), c.y + r * std::cos(a1)};
    long double a2;
    if (z.y < c.y) a2 = a1 - 2 * beta;
    else if (z.y > c.y) a2 = a1 + 2 * beta;
    else a2 = z.x < c.x ? -beta : (z.x > c.x ? beta : a1);
    const WorldPoint t2{c.x + r * std::sin(a2), c.y - r * std::cos(a2)};
    plan.imageTP1 = t1;
    plan.imageTP2 = t2;
    if (!drawn) return;
    plan.steps.push_back({Kind::Line, z, c, {}, 0, ringAtZ, true});
    plan.steps.push_back({Kind::Line, z, t1, {}, 0, ringAtZ, true});
    plan.steps.push_back({Kind::Line, z, t2, {}, 0, ringAtZ, true});
}

// The ends of O's diameter on the line from z through O's centre, and the
// same ends turned by the angle on the image.
void TurnedDiameters(CircleConstruction& plan, const CircleTransform& t, WorldPoint z) {
    const WorldPoint o = t.SourceCentre;
    const long double theta = o.x != z.x ? std::atan((o.y - z.y) / (o.x - z.x)) : kHalfPi;
    plan.sourcePointsSet = true;
    plan.sourceTP1 = Along(o, t.SourceRadius, theta);
    plan.sourceTP2 = Against(o, t.SourceRadius, theta);
    const long double turned = theta + t.RotationAngle * kPi / 180;
    plan.imageTP1 = Along(t.ImageCentre, t.ImageRadius, turned);
    plan.imageTP2 = Against(t.ImageCentre, t.ImageRadius, turned);
}

}  // namespace

bool ConstructionSetsImagePoints(std::uint8_t operation) { return operation >= 1 && operation <= 8; }

CircleConstruction PlanCircleConstruction(const CircleTransform& t) {
    CircleConstruction plan;
    const WorldPoint o = t.SourceCentre, i = t.ImageCentre;
    const long double rO = t.SourceRadius, rI = t.ImageRadius;
    switch (t.Operation) {
    case 1:
    case 7:
    case 8: {   // the band the circle sweeps along the vector
        const long double theta = t.TranslationY != 0 ? std::atan(t.TranslationX / t.TranslationY) : kHalfPi;
        const long double c = std::cos(theta), s = std::sin(theta);
        plan.sourcePointsSet = true;
        plan.sourceTP1 = {o.x - rO * c, o.y + rO * s};
        plan.sourceTP2 = {o.x + rO * c, o.y - rO * s};
        plan.imageTP1 = {i.x - rI * c, i.y + rI * s};
        plan.imageTP2 = {i.x + rI * c, i.y - rI * s};
        plan.steps = {MarkedLine(o, i), MarkedLine(plan.sourceTP1, plan.imageTP1),
                      MarkedLine(plan.sourceTP2, plan.imageTP2)};
        break;
    }
    case 2: {   // arcs about the centre; each radius is measured to the image's point
        const WorldPoint z = t.RotationCentre;
        TurnedDiameters(plan, t, z);
        plan.steps = {ArcStep(z, o, i, i, true), ArcStep(z, plan.sourceTP1, plan.imageTP1, plan.imageTP1, true),
                      ArcStep(z, plan.sourceTP2, plan.imageTP2, plan.imageTP2, true)};
        break;
    }
    case 3: {   // lines through the centre, each point paired with its mirror image
        const WorldPoint cc = t.ReflectionCentre;
        const long double theta = i.y != cc.y ? std::atan((i.x - cc.x) / (i.y - cc.y)) : kHalfPi;
        const long double c = std::cos(theta), s = std::sin(theta);
        plan.sourcePointsSet = true;
        plan.sourceTP1 = {o.x - rO * c, o.y + rO * s};
        plan.sourceTP2 = {o.x + rO * c, o.y - rO * s};
        plan.imageTP1 = {i.x + rI * c, i.y - rI * s};
        plan.imageTP2 = {i.x - rI * c, i.y + rI * s};
        plan.steps = {MarkedLine(o, i), MarkedLine(plan.sourceTP1, plan.imageTP1),
                      MarkedLine(plan.sourceTP2, plan.imageTP2)};
        break;
    }
    case 4: {   // diameters parallel to the reflection line, joined across it
        const WorldPoint p1 = t.MirrorPoint1, p2 = t.MirrorPoint2;
        const long double theta = p2.y != p1.y ? kHalfPi - std::atan((p2.x - p1.x) / (p2.y - p1.y)) : 0.0L;
        plan.sourcePointsSet = true;
        plan.sourceTP1 = Along(o, rO, theta);
        plan.sourceTP2 = Against(o, rO, theta);
        plan.imageTP1 = Along(i, rI, theta);
        plan.imageTP2 = Against(i, rI, theta);
        plan.steps = {{Kind::ReflectionLine, p1, p2, {}, 0, false, false}, MarkedLine(o, i),
                      MarkedLine(plan.sourceTP1, plan.imageTP1), MarkedLine(plan.sourceTP2, plan.imageTP2)};
        break;
    }
    case 5: {   // the tangents from the centre to the larger circle
        const bool toImage = t.StretchFactor >= 1;
        Tangents(plan, t.StretchCentre, toImage ? i : o, toImage ? rI : rO, true);
        break;
    }
    case 6: {   // the rotation part as arcs, the turned circle, the stretching part as tangents
        const WorldPoint z = t.SimilarityCentre, q = t.RotatedCentre;
        TurnedDiameters(plan, t, z);
        plan.steps = {ArcStep(z, o, q, o, false), ArcStep(z, plan.sourceTP1, plan.imageTP1, plan.sourceTP1, false),
                      ArcStep(z, plan.sourceTP2, plan.imageTP2, plan.sourceTP2, false),
                      {Kind::Circle, {}, {}, q, rO, false, false}};
        const bool toImage = t.StretchFactor >= 1;
        Tangents(plan, z, toImage ? i : q, toImage ? rI : rO, false);
        break;
    }
    default:
        break;
    }
    return plan;
}

void DrawCircleConstruction(Canvas& canvas, const CircleConstruction& plan) {
    canvas.Brush.SetStyle(BrushStyle::Clear);
    if (plan.steps.empty()) return;
    const bool rings = ReferencePointsOption != 0;
    auto ring = [&](WorldPoint p) {
        if (rings) DrawHelperPointMark(canvas, static_cast<double>(ObjectPixelX(p.x)), static_cast<double>(ObjectPixelY(p.y)));
    };
    if (plan.steps.front().kind != Kind::ReflectionLine) SetAuxiliaryPen(canvas);
    for (const ConstructionStep& step : plan.steps) {
        switch (step.kind) {
        case Kind::ReflectionLine:
            SetReflectionPen(canvas);
            DrawReflectionLine(canvas, step.a.x, step.a.y, step.b.x, step.b.y);
            SetAuxiliaryPen(canvas);
            break;
        case Kind::Line:
            ObjectMoveTo(ObjectPixelX(step.a.x), ObjectPixelY(step.a.y));
            if (step.ringAtA) ring(step.a);
            ObjectLineTo(ObjectPixelX(step.b.x), ObjectPixelY(step.b.y));
            if (step.ringAtB) ring(step.b);
            break;
        case Kind::Arc:
            DrawWorldArc(canvas, step.centre, step.radius, step.a, step.b);
            if (step.ringAtA) ring(step.a);
            if (step.ringAtB) ring(step.b);
            break;
        case Kind::Circle:
            canvas.Brush.SetStyle(BrushStyle::Clear);
            DrawWorldCircle(canvas, ObjectPixelX(step.centre.x), ObjectPixelY(step.centre.y), step.radius);
            break;
        }
    }
}

}  // namespace kv
