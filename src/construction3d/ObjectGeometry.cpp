// The segments of the objects with a shape: triangles, pyramids,
// parallelepipeds, rectangles, ellipses, circles, spheres, cylinders, hollow
// cylinders and cones. Everything is computed in the user's coordinates; the
// frame maps and scales.
#include <cmath>
#include <numbers>

#include "construction3d/ObjectsScene.h"
#include "construction3d/ObjectsSceneEmit.h"

namespace kv {

namespace {

// The value is tied to the 15-degree step: 24 × 15 = 360, so the last chord ends where the first
// began. EmitSphere writes that step out for its meridians and CirclePoint receives only the chord
// index, so changing this number alone leaves curves open or overlapping.
constexpr int kChords = 24;   // chords of every circle, 15 degrees each

// Gathers the angles, turn angles and origin that the placed kinds hold under the same field
// names. The two flags differ by kind: the pyramid sets only negateRotAlpha, the cone sets both,
// the other callers neither. A kind given the wrong pair would be turned differently from its
// stored angles.
template <class R>
ObjectPlacement PlacementOf(const R& r, bool negateAlpha, bool negateRotAlpha) {
    ObjectPlacement p;
    p.Alpha = r.Alpha;
    p.Beta = r.Beta;
    p.Gamma = r.Gamma;
    p.RotAlpha = r.RotAlpha;
    p.RotBeta = r.RotBeta;
    p.RotGamma = r.RotGamma;
    p.Origin = {r.X, r.Y, r.Z};
    p.NegateAlpha = negateAlpha;
    p.NegateRotAlpha = negateRotAlpha;
    return p;
}

// The 24 chords of the curve (rx sin t, ry cos t, 0), placed.
void EmitClosedCurve(const PlacementTurns& placement, double rx, double ry) {
    // Index k + 1 reaches 24 on the last pass, a full turn, which closes the curve without a
    // separate segment.
    for (int k = 0; k < kChords; ++k)
        AppendObjectSegment(PlacePoint(placement, CirclePoint(rx, ry, 0, k)),
                            PlacePoint(placement, CirclePoint(rx, ry, 0, k + 1)));
}

}  // namespace

// The corners are stored as absolute coordinates, so no placement is applied.
void EmitTriangle(const TObject3DDRE& r) {
    SetLineStyle(r.Color, r.PenStyle, r.PenWidth);
    const Point3D a{r.AX, r.AY, r.AZ}, b{r.BX, r.BY, r.BZ}, c{r.CX, r.CY, r.CZ};
    AppendObjectSegment(a, b);
    AppendObjectSegment(b, c);
    AppendObjectSegment(c, a);
}

void EmitPyramid(const TObject3DPYR& r) {
    SetLineStyle(r.Color, r.PenStyle, r.PenWidth);
    const PlacementTurns p(PlacementOf(r, false, true));
    // A and B are whole side lengths, halved to centre the base on the local origin. With A = 4
    // and B = 2 the corners are (-2, 1), (-2, -1), (2, -1) and (2, 1).
    const double a = r.A / 2, b = r.B / 2;
    const Point3D c[4] = {{-a, b, 0}, {-a, -b, 0}, {a, -b, 0}, {a, b, 0}};
    const Point3D top{0, 0, r.Height};
    for (int i = 0; i < 4; ++i) AppendObjectSegment(PlacePoint(p, c[i]), PlacePoint(p, c[(i + 1) % 4]));
    for (int i = 0; i < 4; ++i) AppendObjectSegment(PlacePoint(p, c[i]), PlacePoint(p, top));
}

// Takes the record by non-const reference because the placed corners are written back into it on
// each call. They are results of the centre, sizes and angles, so a change to those leaves the
// corners stale until the next call.
void EmitParallelepiped(TObject3DQUA& r) {
    SetLineStyle(r.Color, r.PenStyle, r.PenWidth);
    const PlacementTurns place(PlacementOf(r, false, false));
    const double p = r.DeltaX / 2, q = r.DeltaY / 2, s = r.DeltaZ / 2;
    const Point3D edges[12][2] = {
        {{p, -q, s}, {p, q, s}},     {{p, -q, s}, {p, -q, -s}},   {{p, -q, -s}, {p, q, -s}},
        {{p, q, -s}, {p, q, s}},     {{-p, -q, s}, {-p, q, s}},   {{-p, -q, s}, {-p, -q, -s}},
        {{-p, -q, -s}, {-p, q, -s}}, {{-p, q, -s}, {-p, q, s}},   {{-p, -q, s}, {p, -q, s}},
        {{-p, -q, -s}, {p, -q, -s}}, {{-p, q, -s}, {p, q, -s}},   {{-p, q, s}, {p, q, s}},
    };
    Point3D placed[12][2];
    for (int k = 0; k < 12; ++k) {
        placed[k][0] = PlacePoint(place, edges[k][0]);
        placed[k][1] = PlacePoint(place, edges[k][1]);
        AppendObjectSegment(placed[k][0], placed[k][1]);
    }
    // Slot 9 takes the first end of edge 12 and slot 12 its second end, so
    // slots 1, 3, 4, 5, 7, 8, 9 and 12 hold the eight corners.
    for (int k = 0; k < 12; ++k) {
        // Without the two exceptions slot 9 would repeat slot 5 at (-p, -q, s), and (p, q, s),
        // which is no edge's first end, would be missing. Slots 2, 6, 10 and 11 still repeat slots
        // 1, 5, 7 and 8. Reordering the edge table therefore changes which corner each slot holds.
        const Point3D corner = k == 8 ? placed[11][0] : k == 11 ? placed[11][1] : placed[k][0];
        r.CornerX[k] = corner.X;
        r.CornerY[k] = corner.Y;
        r.CornerZ[k] = corner.Z;
    }
}

void EmitRectangle(TObject3DVIE& r) {
    SetLineStyle(r.Color, r.PenStyle, r.PenWidth);
    const PlacementTurns p(PlacementOf(r, false, false));
    const double a = r.A / 2, b = r.B / 2;
    const Point3D c[4] = {{-a, b, 0}, {-a, -b, 0}, {a, -b, 0}, {a, b, 0}};
    // Stores the start of each side as a corner, so the record keeps the four in drawing order;
    // the modulo joins the last to the first.
    for (int k = 0; k < 4; ++k) {
        const Point3D from = PlacePoint(p, c[k]);
        r.CornerX[k] = from.X;
        r.CornerY[k] = from.Y;
        r.CornerZ[k] = from.Z;
        AppendObjectSegment(from, PlacePoint(p, c[(k + 1) % 4]));
    }
}

void EmitEllipse(const TObject3DELL& r) {
    SetLineStyle(r.Color, r.PenStyle, r.PenWidth);
    // A and B go in unhalved as semi-axes, unlike the sides of a rectangle: A = 5 gives an ellipse
    // 10 wide.
    EmitClosedCurve(PlacementTurns(PlacementOf(r, false, false)), r.A, r.B);
}

void EmitCircle(const TObject3DKRE& r) {
    SetLineStyle(r.Color, r.PenStyle, r.PenWidth);
    EmitClosedCurve(PlacementTurns(PlacementOf(r, false, false)), r.Radius, r.Radius);
}

void EmitSphere(const TObject3DKUG& r) {
    SetLineStyle(r.Color, r.PenStyle, r.PenWidth);
    const double R = r.Radius;
    const Point3D c{r.X, r.Y, r.Z};
    // A sphere has no angles, so shifting by the centre replaces the placement used by the other
    // round kinds.
    auto shifted = [&](Point3D q) { return Point3D{q.X + c.X, q.Y + c.Y, q.Z + c.Z}; };
    // Seven parallels at most: a radius too small for its step to add
    // anything must not loop for ever.
    int parallels = 0;
    // The step is 0.3 R. For R = 10 the heights are -10, -7, -4, -1, 2, 5 and 8, so the parallels
    // are not symmetric about the centre, and the first shrinks to the lower pole. A radius of 0
    // draws no parallels.
    for (double h = -R; h < R && parallels < 7; h += 6 * R / 20, ++parallels) {
        // Rounding can push the difference just below zero near a pole; the clamp keeps the root
        // from becoming NaN.
        const double rr = std::sqrt(std::fmax(0.0, R * R - h * h));
        for (int k = 0; k < kChords; ++k)
            AppendObjectSegment(shifted(CirclePoint(rr, rr, h, k)), shifted(CirclePoint(rr, rr, h, k + 1)));
    }
    // Each meridian is a full circle through both poles, so six of them 30 degrees apart cover all
    // twelve half-meridians; going on to 180 degrees would draw the first again.
    for (int j = 0; j < 6; ++j) {
        const double phi = 30.0 * j * std::numbers::pi / 180.0;
        auto m = [&](int k) {
            const double t = (-180.0 + 15.0 * k) * std::numbers::pi / 180.0;
            return shifted({R * std::cos(phi) * std::cos(t), -R * std::sin(phi) * std::cos(t), R * std::sin(t)});
        };
        for (int k = 0; k < kChords; ++k) AppendObjectSegment(m(k), m(k + 1));
    }
}

void EmitCylinder(const TObject3DZYL& r, bool hollow) {
    SetLineStyle(r.Color, r.PenStyle, r.PenWidth);
    const PlacementTurns p(PlacementOf(r, false, false));
    const double R = r.Radius, H = r.Height, s = H / 10;
    const Point3D bottomCentre = PlacePoint(p, {0, 0, 0});
    const Point3D top = PlacePoint(p, {0, 0, H});
    Point3D bottom[kChords];
    double h = 0;
    // Counting rings rather than comparing heights guarantees the top ring despite rounding in h.
    // A height of 50 gives rings at 0, 5 and so on up to 50.
    for (int ring = 1; ring <= 11; ++ring) {
        for (int k = 0; k < kChords; ++k) {
            const Point3D start = PlacePoint(p, CirclePoint(R, R, h, k));
            AppendObjectSegment(start, PlacePoint(p, CirclePoint(R, R, h, k + 1)));
            if (ring == 1) {
                if (!hollow) AppendObjectSegment(start, bottomCentre);
                // Kept from the first ring until the eleventh, where each top point is joined to
                // the bottom point with the same k.
                bottom[k] = start;
            }
            if (ring == 11) {
                if (!hollow) AppendObjectSegment(start, top);
                AppendObjectSegment(start, bottom[k]);
            }
        }
        h += s;
    }
}

void EmitCone(const TObject3DKEG& r) {
    SetLineStyle(r.Color, r.PenStyle, r.PenWidth);
    const PlacementTurns p(PlacementOf(r, true, true));
    const double R = r.Radius, H = r.Height, s = H / 10;
    // The base angle in degrees; a radius of 0 gives 90 degrees.
    const double theta = std::atan2(H, R) * 180.0 / std::numbers::pi;
    // This is H / R by way of the angle, which avoids dividing by a zero radius: the tangent of
    // the rounded 90 degrees is huge but finite, so the rings stay practically at radius 0.
    const double tanTheta = std::tan(theta * std::numbers::pi / 180.0);
    const Point3D baseCentre = PlacePoint(p, {0, 0, 0});
    const Point3D apex = PlacePoint(p, {0, 0, H});
    double h = 0;
    // Eleven rings at most (a height too small for its step to add anything
    // would otherwise never reach the apex).
    for (int ring = 1; h < H && ring <= 11; ++ring) {
        // The radius falls by a tenth of R per ring. With R = 5 and H = 10 the tangent is 2 and
        // the step 1, so ring 2 has radius 4.5 and ring 10 has 0.5. Rounding in h may admit an
        // eleventh ring of almost no radius at the apex. A height of 0 or less draws nothing,
        // since the slopes and base spokes belong to ring 1.
        const double rr = ring == 1 ? R : R - (ring - 1) * s / tanTheta;
        for (int k = 0; k < kChords; ++k) {
            const Point3D start = PlacePoint(p, CirclePoint(rr, rr, h, k));
            AppendObjectSegment(start, PlacePoint(p, CirclePoint(rr, rr, h, k + 1)));
            if (ring == 1) {
                AppendObjectSegment(start, apex);
                AppendObjectSegment(start, baseCentre);
            }
        }
        h += s;
    }
}

}  // namespace kv
