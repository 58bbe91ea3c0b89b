// The frame of the object drag and the rules of the round kinds: circles,
// circle parts and the ellipse.
#include "objects2d/mouse/ObjectDrag.h"

#include <cmath>
#include <numbers>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/ObjectDragFrame.h"

namespace kv {

using namespace objectdrag;

namespace {

// --- circles ---------------------------------------------------------------------------

void CircleCentre(TKreis& r, int kind, const DragPixel& p) {
    // Comes first, because the side points and equation values below are laid around the main
    // point it updates.
    MoveMain(r, p.px, p.py);
    const double rad = r.Radius, mx = r.MainPointX, my = r.MainPointY;
    // Renews the radius that CircleRim divides by, together with the reference points further
    // down; the two must describe the same circle.
    if (kind == kKindKDP) r.DragRefRadius = std::abs(rad);
    // Index 0 is the right, 1 the top, 2 the left and 3 the bottom point, an order CircleRim
    // relies on as well.
    r.SidePointsX[0] = mx + rad, r.SidePointsY[0] = my;
    r.SidePointsX[2] = mx - rad, r.SidePointsY[2] = my;
    r.SidePointsX[1] = mx, r.SidePointsY[1] = my + rad;
    r.SidePointsX[3] = mx, r.SidePointsY[3] = my - rad;
    // World y grows upwards but pixel rows grow downwards, so the top point has my + rad in the
    // world and p.py - ry on the screen.
    const int rx = Pixels(rad, ViewScaleX), ry = Pixels(rad, ViewScaleY);
    KV_SET_SIDE(r.SidePickers, 0, p.px + rx, p.py);
    KV_SET_SIDE(r.SidePickers, 2, p.px - rx, p.py);
    KV_SET_SIDE(r.SidePickers, 1, p.px, p.py - ry);
    KV_SET_SIDE(r.SidePickers, 3, p.px, p.py + ry);
    if (kind == kKindKKO) {
        r.EquationCentreX = mx;
        r.EquationCentreY = my;
        // The constant term of x² + y² - 2·mx·x - 2·my·y + C = 0: centre (1, 2) with radius 3
        // gives 1 + 4 - 9 = -4.
        r.EquationC = mx * mx + my * my - rad * rad;
    }
    if (kind == kKindKDP) {
        // The shift is measured from the centre of the previous step, which is then renewed. Going
        // from 2 to 5 adds 3, and a following step to 6 adds only 1; without the renewal the
        // points would run ahead of the circle.
        const double dx = mx - r.DragRefCentreX, dy = my - r.DragRefCentreY;
        for (int j = 0; j < 3; ++j) {
            r.PassPointX[j] += dx;
            r.PassPointY[j] += dy;
            r.DragRefPointX[j] = r.PassPointX[j];
            r.DragRefPointY[j] = r.PassPointY[j];
        }
        r.DragRefCentreX = mx;
        r.DragRefCentreY = my;
    }
    GroupStep(r);
}

// The grabbed side point is moved first and the radius read back from it. That radius keeps its
// sign until the end: it turns negative when the picker is pulled across the centre, and the
// opposite side then crosses over too.
void CircleRim(TKreis& r, int kind, int i, const DragPixel& p) {
    MoveAxisPicker(r, i, p, true);
    double rad = 0;
    switch (i) {
    case 0: rad = r.SidePointsX[0] - r.CentreX; break;
    case 2: rad = r.CentreX - r.SidePointsX[2]; break;
    case 1: rad = r.SidePointsY[1] - r.CentreY; break;
    default: rad = r.CentreY - r.SidePointsY[3]; break;
    }
    r.Radius = rad;
    if (kind == kKindKDP) {
        DragStretchCentreX = r.MainPointX;
        DragStretchCentreY = r.MainPointY;
        // With a reference radius of 4, a rim at 6 gives factor 1.5, and one at -2 gives -0.5,
        // which mirrors the points through the centre.
        DragStretchFactor = rad / r.DragRefRadius;
        for (int j = 0; j < 3; ++j) {
            // Stretches the untouched reference points, not the last result, so repeated mouse
            // moves do not multiply their factors.
            r.PassPointX[j] = DragStretchedX(r.DragRefPointX[j], r.DragRefPointY[j]);
            r.PassPointY[j] = DragStretchedY(r.DragRefPointX[j], r.DragRefPointY[j]);
        }
    }
    const double mx = r.MainPointX, my = r.MainPointY, cx = r.CentreX, cy = r.CentreY;
    // Only the column is written, since these points slide along the horizontal axis; setY does
    // the same with the rows. SidePickers holds column and row alternately, at 2k and 2k + 1.
    auto setX = [&](int k, double sign) {
        r.SidePointsX[k] = mx + sign * rad;
        r.SidePickers[2 * k] = Column(cx + sign * rad);
    };
    auto setY = [&](int k, double sign) {
        r.SidePointsY[k] = my + sign * rad;
        r.SidePickers[2 * k + 1] = Row(cy + sign * rad);
    };
    // The grabbed point is left as MoveAxisPicker placed it; its opposite and the two points of
    // the other axis are derived from the new radius.
    if (i == 0 || i == 2) {
        if (i == 0) setX(2, -1);
        else setX(0, 1);
        setY(1, 1);
        setY(3, -1);
    } else {
        setX(0, 1);
        setX(2, -1);
        if (i == 1) setY(3, -1);
        else setY(1, 1);
    }
    // The sign was needed only for placing the points; the record keeps a length.
    r.Radius = std::abs(rad);
}

// --- circle parts ----------------------------------------------------------------------

template <class R>
void PartCentre(R& r, const DragPixel& p) {
    // Taken before MoveMain, which changes the point this shift is measured from. The other points
    // follow by the same amount, so radius, angle and chord height stay as they are.
    const double dx = p.mx - r.MainPointX, dy = p.my - r.MainPointY;
    MoveMain(r, p.px, p.py);
    r.T1X += dx, r.T2X += dx, r.SidePointsX[0] += dx, r.SidePointsX[1] += dx;
    r.T1Y += dy, r.T2Y += dy, r.SidePointsY[0] += dy, r.SidePointsY[1] += dy;
    for (int i = 0; i < 2; ++i) KV_SET_SIDE(r.SidePickers, i, Column(r.SidePointsX[i]), RowAfter(r.SidePointsY[i]));
    GroupStep(r);
}

template <class R>
double PartPicker(R& r, int i, const DragPixel& p) {
    // Both pickers stay in the column of the main point, so a drag changes only their height.
    // Picker 0 sits on the rim and picker 1 on the chord below it.
    const int x = Column(r.MainPointX);
    int y = p.cy;
    auto rowOf = [](double wy) { return ViewOriginY - wy / ViewScaleY + GraphTopOffset; };
    // The chord is held at least one pixel above the centre row and one below the rim. With the
    // centre at row 200 and the rim at 100, a pointer at 230 gives 199 and one at 90 gives 101.
    if (i == 1) {
        const double rowC = rowOf(r.MainPointY), row0 = rowOf(r.SidePointsY[0]);
        if (p.Y >= rowC - 1) y = GuardedPixel(rowC - 1);
        if (p.Y <= row0 + 1) y = GuardedPixel(row0 + 1);
    } else {
        const double row1 = rowOf(r.SidePointsY[1]);
        // The rim picker has to stay above the chord, or the height h would lose its positive
        // sign.
        if (p.Y >= row1 - 1) y = GuardedPixel(row1 - 1);
    }
    KV_SET_SIDE(r.SidePickers, i, x, y);
    r.SidePointsX[i] = PickerWorldX(x);
    const double yp = PickerWorldY(y);
    double h = 0;
    if (i == 0) {
        r.Radius = std::abs(yp - r.CentreY);
        r.SidePointsY[0] = yp;
        h = yp - r.SidePointsY[1];
    } else {
        h = r.SidePointsY[0] - yp;
        r.SidePointsY[1] = yp;
    }
    // A height outside 0..2r has no chord: the half chord of the last
    // computation is halved again and the angle stays.
    const double rad = r.Radius, square = 2 * h * rad - h * h;
    // For radius 5 and height 2 the square is 20 - 4 = 16, the chord 8 and q = 0.8, so the angle
    // becomes about 106.26 degrees and the half chord 4.
    if (square >= 0) {
        DragHalfChord = 2 * std::sqrt(square);
        // The value 2 for a zero radius avoids the division and fails the range test, so the angle
        // stays unchanged.
        const double q = rad != 0 ? DragHalfChord / (2 * rad) : 2;
        if (q >= -1 && q <= 1) FigureAngleAlpha = 2 * std::asin(q) * 180 / std::numbers::pi;
    }
    DragHalfChord /= 2;
    // Only one of the record types served by this template stores the height. The angle field
    // differs by type too, so it is returned for the caller to store.
    if constexpr (requires { r.SegmentHeight; }) r.SegmentHeight = h;
    r.T1X = r.MainPointX - DragHalfChord;
    r.T2X = r.MainPointX + DragHalfChord;
    r.T1Y = r.T2Y = r.SidePointsY[1];
    // Moving the rim leaves the chord where it is in the world; its row is written again because
    // only picker 0 was set above.
    if (i == 0) r.SidePickers[3] = RowAfter(r.SidePointsY[1]);
    return FigureAngleAlpha;
}

// --- ellipse ---------------------------------------------------------------------------

// Turns p about c by theta degrees, as the ellipse dialog does.
void TurnAbout(double& px, double& py, double cx, double cy, double theta) {
    double d = std::hypot(px - cx, py - cy);
    // A point lying on the centre has no direction; the tiny distance prevents a division by zero.
    if (d == 0) d = 1e-9;
    double t = (px - cx) / d;
    // Keeps rounding from pushing the cosine outside -1 to 1, where acos gives no number.
    if (t >= 0.9999999) t = 0.99999999999999;
    if (t <= -0.9999999) t = -0.9999999999999;
    double phi = std::acos(t) * 180 / std::numbers::pi;
    // acos yields only 0 to 180 degrees, so points not above the centre take the negative angle.
    // Turning (3, 0) about the origin by 90 degrees leads to (0, 3), apart from rounding.
    if (!(py > cy)) phi = -phi;
    phi = (phi + theta) * std::numbers::pi / 180;
    px = cx + d * std::cos(phi);
    py = cy + d * std::sin(phi);
}

// Vertices 1 and 2 end the A axis, 3 and 4 the B axis. The half axes are read from the record, so
// they must be up to date before the call.
void AxisEndsAroundCentre(TEllipse& r, bool turn) {
    const double cx = r.CentreX, cy = r.CentreY, a = r.HalfAxisA, b = r.HalfAxisB;
    r.Vertex1X = cx - a, r.Vertex1Y = cy;
    r.Vertex2X = cx + a, r.Vertex2Y = cy;
    r.Vertex3X = cx, r.Vertex3Y = cy + b;
    r.Vertex4X = cx, r.Vertex4Y = cy - b;
    if (!turn) return;
    DragStretchCentreX = cx;
    DragStretchCentreY = cy;
    const double theta = r.RotationAngle;
    double x = 0, y = 0;
// Turning goes through the locals x and y, since TurnAbout takes references and the fields of a
// packed record may be misaligned.
#define KV_TURN(px, py) x = (px), y = (py), TurnAbout(x, y, cx, cy, theta), (px) = x, (py) = y
    KV_TURN(r.Vertex1X, r.Vertex1Y);
    KV_TURN(r.Vertex2X, r.Vertex2Y);
    KV_TURN(r.Vertex3X, r.Vertex3Y);
    KV_TURN(r.Vertex4X, r.Vertex4Y);
#undef KV_TURN
}

void EllipseCentre(TEllipse& r, const DragPixel& p) {
    MoveMain(r, p.px, p.py);
    const double a = r.HalfAxisA, b = r.HalfAxisB, mx = r.MainPointX, my = r.MainPointY;
    // An unturned ellipse has its side points at the axis ends, in the order right, top, left,
    // bottom.
    if (r.RotationAngle == 0) {
        const double xs[4] = {mx + a, mx, mx - a, mx}, ys[4] = {my, my + b, my, my - b};
        for (int i = 0; i < 4; ++i) {
            r.SidePointsX[i] = xs[i];
            r.SidePointsY[i] = ys[i];
            KV_SET_SIDE(r.SidePickers, i, Column(xs[i]), RowAfter(ys[i]));
        }
    } else {
        // A turned ellipse uses the corners of the unturned box instead: for half axes 3 and 2
        // around the origin they are (-3, -2), (3, 2), (3, -2) and (-3, 2). This branch writes
        // world points only.
        const double xs[4] = {mx - a, mx + a, mx + a, mx - a}, ys[4] = {my - b, my + b, my - b, my + b};
        for (int i = 0; i < 4; ++i) {
            r.SidePointsX[i] = xs[i];
            r.SidePointsY[i] = ys[i];
        }
    }
    AxisEndsAroundCentre(r, true);
    GroupStep(r);
}

void EllipsePicker(TEllipse& r, int i, const DragPixel& p) {
    MoveAxisPicker(r, i, p, false);
    const double mx = r.MainPointX, my = r.MainPointY;
    if (i == 0 || i == 2) {
        // Pairs 0 with 2, as 4 - i below pairs 1 with 3. The partner mirrors the pointer in the
        // centre: centre 5 and pointer 8 put it at 2.
        const int other = 2 - i;
        r.SidePointsX[i] = p.mx;
        r.SidePointsX[other] = mx - (p.mx - mx);
        r.SidePickers[2 * other] = Column(r.SidePointsX[other]);
    } else {
        const int other = 4 - i;
        r.SidePointsY[i] = p.my;
        r.SidePointsY[other] = my - (p.my - my);
        r.SidePickers[2 * other + 1] = RowAfter(r.SidePointsY[other]);
    }
    AxisEndsAroundCentre(r, false);
}

// Yields null for -1 or an index past the end, so callers need no range check of their own. The
// pointer is good only while the vector is not resized.
template <class R>
R* Grabbed(std::vector<R>& live, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < live.size() ? &live[index] : nullptr;
}

}  // namespace

// The centre plus or minus the stretched distance, in extended precision.
static double Stretched(long double c, long double v) {
    // Centre 10, value 4 and factor 1.5 give distance 9 and result 1. A negative factor makes d
    // negative, which carries the value to the other side of the centre.
    const long double d = std::fabs(c - v) * static_cast<long double>(DragStretchFactor);
    return static_cast<double>(c > v ? c - d : c + d);
}

// Each axis is stretched on its own. The shared centre and factor must be set beforehand, as
// CircleRim does.
double DragStretchedX(double X, double Y) {
    (void)Y;
    return Stretched(DragStretchCentreX, X);
}

double DragStretchedY(double X, double Y) {
    (void)X;
    return Stretched(DragStretchCentreY, Y);
}

// Intersects two angle bisectors to find the incentre. For (0, 0), (4, 0), (0, 3) the sides are 5,
// 3, 4; D is (12/7, 12/7) and E is (1.5, 0), so the slopes are 1 and -2 and the lines meet at (1,
// 1).
void ComputeTriangleBisectors(long double X1, long double Y1, long double X2, long double Y2, long double X3,
                              long double Y3) {
    auto sq = [](long double v) { return v * v; };
    TriSideA = static_cast<double>(std::sqrt(sq(X2 - X3) + sq(Y2 - Y3)));
    TriSideB = static_cast<double>(std::sqrt(sq(X1 - X3) + sq(Y1 - Y3)));
    TriSideC = static_cast<double>(std::sqrt(sq(X1 - X2) + sq(Y1 - Y2)));
    const long double a = TriSideA, b = TriSideB, c = TriSideC;
    // Every quotient below stops the computation when it has no finite value.
    bool failed = false;
    // Failure is sticky: after one bad quotient the later ones return 0 without dividing, and a
    // single test at the end suffices.
    auto quotient = [&failed](long double n, long double d) {
        if (failed || d == 0) {
            failed = true;
            return 0.0L;
        }
        const long double q = n / d;
        if (!std::isfinite(q)) failed = true;
        return q;
    };
    // D on P2 P3 (bisector from P1), E on P1 P2 (bisector from P3), by the
    // angle-bisector theorem.
    const long double t1 = quotient(quotient(b * a, c + b), a);
    const long double dX = X3 + (X2 - X3) * t1, dY = Y3 + (Y2 - Y3) * t1;
    const long double t2 = quotient(quotient(a * c, b + a), c);
    const long double eX = X2 + (X1 - X2) * t2, eY = Y2 + (Y1 - Y2) * t2;
    constexpr long double kSteep = 10000000000.0L;
    // A vertical bisector gets a very steep finite slope, so that the line equations below still
    // apply.
    const long double m1 = dX - X1 == 0 ? kSteep : quotient(dY - Y1, dX - X1);
    const long double m2 = eX - X3 == 0 ? kSteep : quotient(eY - Y3, eX - X3);
    const long double h1 = Y1 - m1 * X1, h2 = Y3 - m2 * X3;
    const long double x = quotient(h2 - h1, m1 - m2);
    // With coinciding corners or parallel bisectors the previous incentre stays, while the three
    // side lengths already hold the new values.
    if (failed) return;
    TriangleIncentreX = x;
    const long double y = m1 * x + h1;
    if (!std::isfinite(y)) return;
    TriangleIncentreY = y;
}

bool DragPicker(int X, int Y, int W, int H) {
    // The pointer is converted once, so all rules of this call work from the same position.
    const DragPixel p = MakePixel(X, Y, W, H);
    bool ran = false;
    // A grab index of -1 means that this part is not held. The comma keeps ran = true under the
    // same if as the rule, so it is set only when a rule has run.
    auto circle = [&](std::vector<TKreis>& live, int kind, std::int32_t object, std::int32_t centre,
                      std::int32_t picker) {
        TKreis* r = Grabbed(live, object);
        if (!r) return;
        if (centre != -1) CircleCentre(*r, kind, p), ran = true;
        if (picker != -1) CircleRim(*r, kind, picker, p), ran = true;
    };
    circle(ObjectsKRE, kKindKRE, GrabbedObjectKRE, GrabbedCentreKRE, GrabbedPickerKRE);
    circle(ObjectsKDP, kKindKDP, GrabbedObjectKDP, GrabbedCentreKDP, GrabbedPickerKDP);
    circle(ObjectsKKO, kKindKKO, GrabbedObjectKKO, GrabbedCentreKKO, GrabbedPickerKKO);
    circle(ObjectsKRV, kKindKRV, GrabbedObjectKRV, GrabbedCentreKRV, GrabbedPickerKRV);
    if (TVieleck* r = Grabbed(ObjectsVIE, GrabbedObjectVIE)) {
        if (GrabbedCentreVIE != -1) PolygonCentre(*r, p), ran = true;
        if (GrabbedPickerVIE != -1) PolygonRadius(*r, GrabbedPickerVIE, p), ran = true;
    }
    if (TRechteck* r = Grabbed(ObjectsREC, GrabbedObjectREC)) {
        if (GrabbedCentreREC != -1) RectangleCentre(*r, p), ran = true;
        if (GrabbedPickerREC != -1) RectangleEdge(*r, GrabbedPickerREC, p), ran = true;
    }
    if (TKreisAbschnitt* r = Grabbed(ObjectsKRS, GrabbedObjectKRS)) {
        if (GrabbedCentreKRS != -1) PartCentre(*r, p), ran = true;
        // The assignment binds before the comma, so the returned angle reaches the record; the
        // sections below keep theirs in another field.
        if (GrabbedPickerKRS != -1) r->SegmentAngle = PartPicker(*r, GrabbedPickerKRS, p), ran = true;
    }
    auto section = [&](std::vector<TKreisAusschnitt>& live, std::int32_t object, std::int32_t centre,
                       std::int32_t picker) {
        TKreisAusschnitt* r = Grabbed(live, object);
        if (!r) return;
        if (centre != -1) PartCentre(*r, p), ran = true;
        if (picker != -1) r->SectionAngle = PartPicker(*r, picker, p), ran = true;
    };
    section(ObjectsKRA, GrabbedObjectKRA, GrabbedCentreKRA, GrabbedPickerKRA);
    section(ObjectsKRB, GrabbedObjectKRB, GrabbedCentreKRB, GrabbedPickerKRB);
    if (TEllipse* r = Grabbed(ObjectsELL, GrabbedObjectELL)) {
        if (GrabbedCentreELL != -1) EllipseCentre(*r, p), ran = true;
        if (GrabbedPickerELL != -1) EllipsePicker(*r, GrabbedPickerELL, p), ran = true;
    }
    // The vertex is handled ahead of the centre here, so with both held the centre rule starts
    // from the moved vertex.
    if (TDreieck* r = Grabbed(ObjectsDRE, GrabbedObjectDRE)) {
        if (GrabbedPickerDRE != -1) TriangleVertex(*r, GrabbedPickerDRE, p), ran = true;
        if (GrabbedCentreDRE != -1) TriangleCentre(*r, p), ran = true;
    }
    // The live lists have different record types, so the lambda is generic; the kind goes along to
    // let EndPoint tell apart kinds that share a record.
    auto ends = [&](auto& live, int kind, std::int32_t object, std::int32_t picker) {
        if (picker == -1) return;
        if (auto* r = Grabbed(live, object)) EndPoint(*r, kind, picker, p), ran = true;
    };
    ends(ObjectsGSE, kKindGSE, GrabbedObjectGSE, GrabbedPickerGSE);
    ends(ObjectsSTR, kKindSTR, GrabbedObjectSTR, GrabbedPickerSTR);
    ends(ObjectsGPE, kKindGPE, GrabbedObjectGPE, GrabbedPickerGPE);
    ends(ObjectsGTE, kKindGTE, GrabbedObjectGTE, GrabbedPickerGTE);
    ends(ObjectsGHE, kKindGHE, GrabbedObjectGHE, GrabbedPickerGHE);
    ends(ObjectsGVE, kKindGVE, GrabbedObjectGVE, GrabbedPickerGVE);
    ends(ObjectsBHO, kKindBHO, GrabbedObjectBHO, GrabbedPickerBHO);
    ends(ObjectsBVE, kKindBVE, GrabbedObjectBVE, GrabbedPickerBVE);
    ends(ObjectsPFE, kKindPFE, GrabbedObjectPFE, GrabbedPickerPFE);
    ends(ObjectsPFD, kKindPFD, GrabbedObjectPFD, GrabbedPickerPFD);
    // Start and end points are held separately, so both can move in one call. The limit of 101
    // matches the places in the record's arrays.
    auto segments = [&](auto& live, std::int32_t object, std::int32_t whole, std::int32_t start, std::int32_t end) {
        auto* r = Grabbed(live, object);
        if (!r) return;
        if (whole != -1) SeriesWhole(*r, whole, p), ran = true;
        if (start >= 0 && start < 101) SegmentPoint(*r, false, start, p), ran = true;
        if (end >= 0 && end < 101) SegmentPoint(*r, true, end, p), ran = true;
    };
    segments(ObjectsLFO, GrabbedObjectLFO, GrabbedWholeLFO, GrabbedPickerLFO, GrabbedPickerLFO2);
    segments(ObjectsPFO, GrabbedObjectPFO, GrabbedWholePFO, GrabbedPickerPFO, GrabbedPickerPFO2);
    auto vertices = [&](auto& live, std::int32_t object, std::int32_t whole, std::int32_t vertex) {
        auto* r = Grabbed(live, object);
        if (!r) return;
        if (whole != -1) SeriesWhole(*r, p), ran = true;
        if (vertex >= 0 && vertex < 101) VertexPoint(*r, vertex, p), ran = true;
    };
    vertices(ObjectsPOL, GrabbedObjectPOL, GrabbedWholePOL, GrabbedPickerPOL);
    vertices(ObjectsPLY, GrabbedObjectPLY, GrabbedWholePLY, GrabbedPickerPLY);
    vertices(ObjectsPUF, GrabbedObjectPUF, GrabbedWholePUF, GrabbedPickerPUF);
    auto single = [&](auto& live, std::int32_t object, std::int32_t picker) {
        if (picker == -1) return;
        if (auto* r = Grabbed(live, object)) SinglePicker(*r, p), ran = true;
    };
    single(ObjectsPKT, GrabbedObjectPKT, GrabbedPickerPKT);
    single(ObjectsTEE, GrabbedObjectTEE, GrabbedPickerTEE);
    single(ObjectsTME, GrabbedObjectTME, GrabbedPickerTME);
    // Stays false when nothing is held or when the held index names no live record.
    return ran;
}

#undef KV_SET_SIDE

}  // namespace kv
