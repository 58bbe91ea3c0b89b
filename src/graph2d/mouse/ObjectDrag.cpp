/*
 * Moves the grabbed object picker to a new mouse position and recomputes the points that depend on
 * it, directly in the live object record. DragPicker turns the mouse position into one DragPixel,
 * looks up the grabbed record of each object kind and hands it to the rule for its centre, side,
 * end point or vertex. The rules write world points and picker pixels side by side, and many end
 * by passing the move on to the object's group. The stretch centre and factor, half chord, angle
 * and incentre are shared variables that keep their values between calls.
 */
#include "graph2d/mouse/ObjectDrag.h"

#include <cmath>
#include <numbers>

#include "graph2d/mouse/GroupDrag.h"
#include "graph2d/mouse/ObjectPickers.h"
#include "graph2d/painters/TriangleFigure.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/TopicPoints.h"
#include "graph2d/window/ViewMapping.h"
#include "objects2d/editing/ObjectStore.h"

namespace kv {

namespace {

constexpr int kPlotLeft = 45;

// Pixel conversions of the drag rules: a column, a row with the top offset
// inside the rounding, and a row with the offset added after it.
std::int32_t Column(double x) { return GuardedPixel(static_cast<long double>(x) / ViewScaleX + ViewOriginX); }
// Rows grow downward while world y grows upward, so y is subtracted from the origin row. With an
// origin row of 200 and a scale of 0.05, y = 3 lies 60 rows higher, at 140 before the offset.
std::int32_t Row(double y) {
    return GuardedPixel(ViewOriginY - static_cast<long double>(y) / ViewScaleY + GraphTopOffset);
}
std::int32_t RowAfter(double y) {
    return GuardedPixel(ViewOriginY - static_cast<long double>(y) / ViewScaleY) + GraphTopOffset;
}
// Converts a distance, not a position, so no origin is added: 3 units at a scale of 0.05 are 60
// pixels.
std::int32_t Pixels(double d, double scale) { return GuardedPixel(static_cast<long double>(d) / scale); }

// The mouse's picker pixel, and that pixel clamped to the object layer.
struct DragPixel {
    int X, Y;          // mouse position on the paint box
    int px, py;        // unclamped picker pixel
    int cx, cy;        // clamped picker pixel
    double mx, my;     // world point of the unclamped pixel
};

// The clamped pair stays within columns 0..W and starts at row 5, and a Y below H - 5 goes to row
// H. With W = 600, a mouse at X = 700 gives px = 655 but cx = 600. The world point belongs to the
// unclamped pixel, so rules that mix mx or my with cx or cy differ once the mouse leaves the plot.
DragPixel MakePixel(int X, int Y, int W, int H) {
    DragPixel p{X, Y, X - kPlotLeft, Y, X - kPlotLeft, Y, 0, 0};
    if (X < kPlotLeft) p.cx = 0;
    if (Y < 5) p.cy = 5;
    if (X > W + kPlotLeft) p.cx = W;
    if (Y > H - 5) p.cy = H;
    p.mx = PickerWorldX(p.px);
    p.my = PickerWorldY(p.py);
    return p;
}

// Takes the group along when the object belongs to a block or carries the snap mark. It hands over
// the main picker and main point as they stand, so a rule has to call it after moving them.
template <class R>
void GroupStep(const R& r) {
    if (r.BlockMember != 0 || r.SnapRangeMark != 0)
        MoveDraggedGroup(r.MainPickerX, r.MainPickerY, r.BlockName.Value(), r.MainPointX, r.MainPointY);
}

// The same step for two-point objects, which have no main picker in use here: their first end
// stands in as the group's reference, even when the second end was dragged.
template <class R>
void GroupStepEnds(const R& r) {
    if (r.BlockMember != 0 || r.SnapRangeMark != 0)
        MoveDraggedGroup(r.PickerPixels[0], r.PickerPixels[1], r.BlockName.Value(), r.PickerX[0], r.PickerY[0]);
}

// Sets the pixel and the world point together, the world point derived from the pixel. Anything
// that needs the old main point has to read it before this call.
template <class R>
void MoveMain(R& r, int px, int py) {
    r.MainPickerX = px;
    r.MainPickerY = py;
    r.MainPointX = PickerWorldX(px);
    r.MainPointY = PickerWorldY(py);
}

// Picker i of a pixel pair array of a packed record (x at 2i, y at 2i + 1),
// written in place: packed fields are never bound to references.
#define KV_SET_SIDE(pairs, i, x, y)       \
    do {                                  \
        (pairs)[2 * (i)] = (x);           \
        (pairs)[2 * (i) + 1] = (y);       \
    } while (0)

// --- circles ---------------------------------------------------------------------------

void CircleCentre(TKreis& r, int kind, const DragPixel& p) {
    // The centre follows the unclamped pixel and may therefore leave the plot, taking the whole
    // circle with it.
    MoveMain(r, p.px, p.py);
    const double rad = r.Radius, mx = r.MainPointX, my = r.MainPointY;
    // CircleRim divides by this reference radius, so it is renewed here as a positive length
    // before the next stretch.
    if (kind == kKindKDP) r.DragRefRadius = std::abs(rad);
    r.SidePointsX[0] = mx + rad, r.SidePointsY[0] = my;
    r.SidePointsX[2] = mx - rad, r.SidePointsY[2] = my;
    r.SidePointsX[1] = mx, r.SidePointsY[1] = my + rad;
    r.SidePointsX[3] = mx, r.SidePointsY[3] = my - rad;
    // The side pickers are placed by a rounded pixel radius from the centre pixel, which keeps
    // opposite pickers symmetric. Picker 1 is the upper one: its world y is larger and its row
    // smaller.
    const int rx = Pixels(rad, ViewScaleX), ry = Pixels(rad, ViewScaleY);
    KV_SET_SIDE(r.SidePickers, 0, p.px + rx, p.py);
    KV_SET_SIDE(r.SidePickers, 2, p.px - rx, p.py);
    KV_SET_SIDE(r.SidePickers, 1, p.px, p.py - ry);
    KV_SET_SIDE(r.SidePickers, 3, p.px, p.py + ry);
    if (kind == kKindKKO) {
        r.EquationCentreX = mx;
        r.EquationCentreY = my;
        // Constant term of x² + y² - 2·mx·x - 2·my·y + C = 0. A centre at (3, 4) with radius 2
        // gives 9 + 16 - 4 = 21.
        r.EquationC = mx * mx + my * my - rad * rad;
    }
    if (kind == kKindKDP) {
        // The three pass points move by the step since the last reference centre. Points and
        // centre are then stored as the new references, so the next move adds only its own step
        // and a later rim drag stretches the circle from where it now lies.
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

// Pickers 0 and 2 slide along the centre's row, 1 and 3 along its column; the mouse's other
// coordinate is replaced by that of the centre.
void CircleRim(TKreis& r, int kind, int i, const DragPixel& p) {
    int x = p.cx, y = p.cy;
    if (i == 1 || i == 3) x = Column(r.MainPointX);
    else y = Row(r.MainPointY);
    KV_SET_SIDE(r.SidePickers, i, x, y);
    r.SidePointsX[i] = PickerWorldX(x);
    r.SidePointsY[i] = PickerWorldY(y);
    // The radius keeps its sign until the end and turns negative when the picker crosses the
    // centre. With the centre at x = 2 and picker 0 at x = -1 it is -3, which puts the opposite
    // side at 2 + 3 = 5, and the stored radius ends as 3.
    double rad = 0;
    switch (i) {
    case 0: rad = r.SidePointsX[0] - r.CentreX; break;
    case 2: rad = r.CentreX - r.SidePointsX[2]; break;
    case 1: rad = r.SidePointsY[1] - r.CentreY; break;
    default: rad = r.CentreY - r.SidePointsY[3]; break;
    }
    r.Radius = rad;
    // The pass points are stretched from the unchanged reference points and not from their last
    // position, so rounding does not build up over many moves. A negative factor mirrors them
    // through the centre.
    if (kind == kKindKDP) {
        DragStretchCentreX = r.MainPointX;
        DragStretchCentreY = r.MainPointY;
        DragStretchFactor = rad / r.DragRefRadius;
        for (int j = 0; j < 3; ++j) {
            r.PassPointX[j] = DragStretchedX(r.DragRefPointX[j], r.DragRefPointY[j]);
            r.PassPointY[j] = DragStretchedY(r.DragRefPointX[j], r.DragRefPointY[j]);
        }
    }
    const double mx = r.MainPointX, my = r.MainPointY, cx = r.CentreX, cy = r.CentreY;
    auto setX = [&](int k, double sign) {
        r.SidePointsX[k] = mx + sign * rad;
        r.SidePickers[2 * k] = Column(cx + sign * rad);
    };
    auto setY = [&](int k, double sign) {
        r.SidePointsY[k] = my + sign * rad;
        r.SidePickers[2 * k + 1] = Row(cy + sign * rad);
    };
    // The dragged side was already set from its pixel; only the other three are derived from the
    // new radius.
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
    // The sign was needed only to place the sides; the stored radius is a length.
    r.Radius = std::abs(rad);
}

// --- circle parts ----------------------------------------------------------------------

template <class R>
void PartCentre(R& r, const DragPixel& p) {
    // The displacement has to be taken before MoveMain overwrites the old main point; afterwards
    // it would be zero or just a rounding remainder.
    const double dx = p.mx - r.MainPointX, dy = p.my - r.MainPointY;
    MoveMain(r, p.px, p.py);
    r.T1X += dx, r.T2X += dx, r.SidePointsX[0] += dx, r.SidePointsX[1] += dx;
    r.T1Y += dy, r.T2Y += dy, r.SidePointsY[0] += dy, r.SidePointsY[1] += dy;
    for (int i = 0; i < 2; ++i) KV_SET_SIDE(r.SidePickers, i, Column(r.SidePointsX[i]), RowAfter(r.SidePointsY[i]));
    GroupStep(r);
}

// Picker 0 lies on the arc and picker 1 on the chord, both in the centre's column. Dragging 0
// changes the radius and dragging 1 shifts the chord. The opening angle is returned because the
// callers keep it in differently named fields.
template <class R>
double PartPicker(R& r, int i, const DragPixel& p) {
    const int x = Column(r.MainPointX);
    int y = p.cy;
    auto rowOf = [](double wy) { return ViewOriginY - wy / ViewScaleY + GraphTopOffset; };
    // The chord picker stays at least one pixel above the centre and one below the arc picker. The
    // arc limit is tested last, so it decides when both apply.
    if (i == 1) {
        const double rowC = rowOf(r.MainPointY), row0 = rowOf(r.SidePointsY[0]);
        if (p.Y >= rowC - 1) y = GuardedPixel(rowC - 1);
        if (p.Y <= row0 + 1) y = GuardedPixel(row0 + 1);
    } else {
        const double row1 = rowOf(r.SidePointsY[1]);
        if (p.Y >= row1 - 1) y = GuardedPixel(row1 - 1);
    }
    KV_SET_SIDE(r.SidePickers, i, x, y);
    r.SidePointsX[i] = PickerWorldX(x);
    const double yp = PickerWorldY(y);
    // h is the height from chord to arc. Whichever picker moves, the other one's stored y supplies
    // the second value.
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
    // The half chord is sqrt(2hr - h²). With r = 5 and h = 2 that is sqrt(16) = 4, so the full
    // chord is 8, q is 0.8 and the angle about 106.3 degrees. A zero radius sets q to 2, which
    // fails the range test and leaves the angle alone.
    if (square >= 0) {
        DragHalfChord = 2 * std::sqrt(square);
        const double q = rad != 0 ? DragHalfChord / (2 * rad) : 2;
        if (q >= -1 && q <= 1) FigureAngleAlpha = 2 * std::asin(q) * 180 / std::numbers::pi;
    }
    // Up to here the variable held the full chord; the chord ends below need half of it on each
    // side of the centre.
    DragHalfChord /= 2;
    // Only record types that have this field get the height; for the others the statement is
    // dropped when the template is instantiated.
    if constexpr (requires { r.SegmentHeight; }) r.SegmentHeight = h;
    r.T1X = r.MainPointX - DragHalfChord;
    r.T2X = r.MainPointX + DragHalfChord;
    r.T1Y = r.T2Y = r.SidePointsY[1];
    if (i == 0) r.SidePickers[3] = RowAfter(r.SidePointsY[1]);
    return FigureAngleAlpha;
}

// --- ellipse ---------------------------------------------------------------------------

// Turns p about c by theta degrees, as the ellipse dialog does.
void TurnAbout(double& px, double& py, double cx, double cy, double theta) {
    double d = std::hypot(px - cx, py - cy);
    // A point on the centre has no direction; the tiny distance avoids dividing by zero and leaves
    // the point practically where it was.
    if (d == 0) d = 1e-9;
    double t = (px - cx) / d;
    // Rounding could push the cosine past 1 or -1, where acos yields NaN, so it is held just
    // inside that range.
    if (t >= 0.9999999) t = 0.99999999999999;
    if (t <= -0.9999999) t = -0.9999999999999;
    double phi = std::acos(t) * 180 / std::numbers::pi;
    // acos only yields 0..180 degrees, so a point not above the centre gets the negative angle.
    // Turning (2, 0) about the origin by 90 degrees ends very close to (0, 2).
    if (!(py > cy)) phi = -phi;
    phi = (phi + theta) * std::numbers::pi / 180;
    px = cx + d * std::cos(phi);
    py = cy + d * std::sin(phi);
}

// Rebuilds the four axis ends from centre and half axes: left, right, top, bottom. Without turn
// they stay parallel to the axes and the shared stretch centre is not touched.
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
// TurnAbout needs references, which packed fields cannot be bound to, so each point passes through
// the locals x and y.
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
    // An unturned ellipse has its side points on the axis ends, in the order right, top, left,
    // bottom. A turned one uses the corners of its unturned bounding box instead, and its side
    // pickers are not written here.
    if (r.RotationAngle == 0) {
        const double xs[4] = {mx + a, mx, mx - a, mx}, ys[4] = {my, my + b, my, my - b};
        for (int i = 0; i < 4; ++i) {
            r.SidePointsX[i] = xs[i];
            r.SidePointsY[i] = ys[i];
            KV_SET_SIDE(r.SidePickers, i, Column(xs[i]), RowAfter(ys[i]));
        }
    } else {
        const double xs[4] = {mx - a, mx + a, mx + a, mx - a}, ys[4] = {my - b, my + b, my - b, my + b};
        for (int i = 0; i < 4; ++i) {
            r.SidePointsX[i] = xs[i];
            r.SidePointsY[i] = ys[i];
        }
    }
    AxisEndsAroundCentre(r, true);
    GroupStep(r);
}

// The centre stays fixed and the opposite side is mirrored through it: with the centre at x = 2,
// dragging picker 0 to x = 5 puts side 2 at -1. The index sums 2 - i and 4 - i pair 0 with 2 and 1
// with 3.
void EllipsePicker(TEllipse& r, int i, const DragPixel& p) {
    int x = p.cx, y = p.cy;
    if (i == 1 || i == 3) x = Column(r.MainPointX);
    else y = Row(r.MainPointY);
    KV_SET_SIDE(r.SidePickers, i, x, y);
    const double mx = r.MainPointX, my = r.MainPointY;
    if (i == 0 || i == 2) {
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

// --- regular polygon, rectangle, triangle ----------------------------------------------

void PolygonCentre(TVieleck& r, const DragPixel& p) {
    MoveMain(r, p.px, p.py);
    const double rad = r.Circumradius, cx = r.MainPointX, cy = r.MainPointY;
    const int rx = Pixels(rad, ViewScaleX), ry = Pixels(rad, ViewScaleY);
    const double xs[4] = {cx + rad, cx, cx - rad, cx}, ys[4] = {cy, cy + rad, cy, cy - rad};
    const int pxs[4] = {p.px + rx, p.px, p.px - rx, p.px}, pys[4] = {p.py, p.py - ry, p.py, p.py + ry};
    for (int i = 0; i < 4; ++i) {
        r.SidePointsX[i] = xs[i];
        r.SidePointsY[i] = ys[i];
        KV_SET_SIDE(r.SidePickers, i, pxs[i], pys[i]);
    }
    GroupStep(r);
}

// Works like the rim drag of a circle: the signed distance from the centre places the other three
// sides, and its absolute value is stored last.
void PolygonRadius(TVieleck& r, int i, const DragPixel& p) {
    int x = p.cx, y = p.cy;
    if (i == 1 || i == 3) x = Column(r.MainPointX);
    else y = Row(r.MainPointY);
    KV_SET_SIDE(r.SidePickers, i, x, y);
    r.SidePointsX[i] = PickerWorldX(x);
    r.SidePointsY[i] = PickerWorldY(y);
    const double cx = r.CentreX, cy = r.CentreY;
    double rad = 0;
    switch (i) {
    case 0: rad = r.SidePointsX[0] - cx; break;
    case 2: rad = cx - r.SidePointsX[2]; break;
    case 1: rad = r.SidePointsY[1] - cy; break;
    default: rad = cy - r.SidePointsY[3]; break;
    }
    r.Circumradius = rad;
    // In SidePickers, entry 2i is a column and 2i + 1 a row, so 0 and 4 are the columns of the
    // right and left pickers, 3 and 7 the rows of the upper and lower ones.
    if (i != 0) r.SidePointsX[0] = r.MainPointX + rad, r.SidePickers[0] = Column(cx + rad);
    if (i != 2) r.SidePointsX[2] = r.MainPointX - rad, r.SidePickers[4] = Column(cx - rad);
    if (i != 1) r.SidePointsY[1] = r.MainPointY + rad, r.SidePickers[3] = Row(cy + rad);
    if (i != 3) r.SidePointsY[3] = r.MainPointY - rad, r.SidePickers[7] = Row(cy - rad);
    r.Circumradius = std::abs(rad);
}

// The rectangle's live corners P1..P4 are SidePoints 0..3.
void RectangleCentre(TRechteck& r, const DragPixel& p) {
    MoveMain(r, p.px, p.py);
    const double cx = r.MainPointX, cy = r.MainPointY;
    // A rectangle keeps the angle it was turned by in OperationAngle.
    if (r.OperationAngle == 0) {
        // P1 and P2 are opposite corners, so their differences give width and height. The corner
        // order is lower left, upper right, lower right, upper left.
        const double hw = std::abs(r.X1 - r.X2) / 2, hh = std::abs(r.Y1 - r.Y2) / 2;
        const double xs[4] = {cx - hw, cx + hw, cx + hw, cx - hw}, ys[4] = {cy - hh, cy + hh, cy - hh, cy + hh};
        for (int i = 0; i < 4; ++i) {
            r.SidePointsX[i] = xs[i];
            r.SidePointsY[i] = ys[i];
        }
        // The pickers sit on the edge midpoints, not on the corners: right, top, left, bottom.
        // SidePickers[i] therefore does not belong to SidePoints[i].
        KV_SET_SIDE(r.SidePickers, 0, Column(cx + hw), RowAfter(cy));
        KV_SET_SIDE(r.SidePickers, 1, Column(cx), RowAfter(cy + hh));
        KV_SET_SIDE(r.SidePickers, 2, Column(cx - hw), RowAfter(cy));
        KV_SET_SIDE(r.SidePickers, 3, Column(cx), RowAfter(cy - hh));
    } else {
        // A turned rectangle cannot be rebuilt from width and height alone; its corners are stored
        // relative to the centre and only have to be added to it.
        for (int i = 0; i < 4; ++i) {
            r.SidePointsX[i] = cx + r.RelX[i];
            r.SidePointsY[i] = cy + r.RelY[i];
        }
    }
    GroupStep(r);
}

void RectangleEdge(TRechteck& r, int i, const DragPixel& p) {
    int x = p.cx, y = p.cy;
    if (i == 1 || i == 3) x = Column(r.MainPointX);
    else y = Row(r.MainPointY);
    KV_SET_SIDE(r.SidePickers, i, x, y);
    if (i == 0 || i == 2) {
        double cx = 0;
        // The opposite edge stays where it is, so the centre moves half as far. With the left edge
        // at 0, dragging the right one from 4 to 6 shifts the centre from 2 to 3. The upper and
        // lower pickers then follow to the new middle column.
        if (i == 0) r.SidePointsX[1] = r.SidePointsX[2] = p.mx, cx = (p.mx + r.SidePointsX[3]) / 2;
        else r.SidePointsX[0] = r.SidePointsX[3] = p.mx, cx = (p.mx + r.SidePointsX[1]) / 2;
        r.MainPointX = cx;
        r.SidePickers[2] = r.SidePickers[6] = r.MainPickerX = Column(cx);
    } else {
        double cy = 0;
        // The upper edge owns corners 1 and 3, the lower one 0 and 2. The left and right pickers
        // take over the new middle row.
        if (i == 1) r.SidePointsY[1] = r.SidePointsY[3] = p.my, cy = (p.my + r.SidePointsY[2]) / 2;
        else r.SidePointsY[0] = r.SidePointsY[2] = p.my, cy = (p.my + r.SidePointsY[1]) / 2;
        r.MainPointY = cy;
        r.SidePickers[1] = r.SidePickers[5] = r.MainPickerY = RowAfter(cy);
    }
}

void TriangleCentre(TDreieck& r, const DragPixel& p) {
    MoveMain(r, p.px, p.py);
    // The corners are rebuilt from the copies plus the whole displacement since the copies were
    // taken. The copies stay unchanged here, so repeated moves do not add up rounding errors.
    const double dx = r.MainPointX - r.MainPointCopyX, dy = r.MainPointY - r.MainPointCopyY;
    for (int i = 0; i < 3; ++i) {
        r.SidePointsX[i] = r.CornerCopyX[i] + dx;
        r.SidePointsY[i] = r.CornerCopyY[i] + dy;
        KV_SET_SIDE(r.SidePickers, i, Column(r.SidePointsX[i]), Row(r.SidePointsY[i]));
    }
    GroupStep(r);
}

void TriangleVertex(TDreieck& r, int i, const DragPixel& p) {
    KV_SET_SIDE(r.SidePickers, i, p.cx, p.cy);
    r.SidePointsX[i] = PickerWorldX(p.cx);
    r.SidePointsY[i] = PickerWorldY(p.cy);
    // Leaves the incentre in DragIncentreX and DragIncentreY, the point that serves as the
    // triangle's main picker.
    ComputeTriangleBisectors(r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3);
    // Two coinciding vertices have no incentre: the main picker stays.
    if (std::isfinite(DragIncentreX) && std::isfinite(DragIncentreY)) {
        r.MainPointX = r.MainPointCopyX = static_cast<double>(DragIncentreX);
        r.MainPointY = r.MainPointCopyY = static_cast<double>(DragIncentreY);
        r.MainPickerX = Column(r.MainPointX);
        r.MainPickerY = Row(r.MainPointY);
    }
    // TriangleCentre starts from these copies; left at the old corners, they would make the next
    // centre drag undo the reshaping.
    for (int k = 0; k < 3; ++k) {
        r.CornerCopyX[k] = r.SidePointsX[k];
        r.CornerCopyY[k] = r.SidePointsY[k];
    }
}

// --- two-point kinds -------------------------------------------------------------------

template <class R>
void EndPoint(R& r, int kind, int i, const DragPixel& p) {
    r.PickerPixels[2 * i] = p.cx;
    r.PickerPixels[2 * i + 1] = p.cy;
    const double wx = PickerWorldX(p.cx), wy = PickerWorldY(p.cy);
    // This kind stores its ends with the axes exchanged: PickerX receives the world y and PickerY
    // the world x.
    if (kind == kKindGHE) {
        r.PickerX[i] = wy;
        r.PickerY[i] = wx;
    } else {
        r.PickerX[i] = wx;
        r.PickerY[i] = wy;
    }
    if constexpr (requires { r.Slope; }) {
        // Both ends are read back from their pixels, so the line passes through the pickers as
        // shown. Ends at (0, 1) and (2, 5) give slope 2 and intercept 1.
        if (kind == kKindGTE) {
            for (int k = 0; k < 2; ++k) {
                r.PickerX[k] = PickerWorldX(r.PickerPixels[2 * k]);
                r.PickerY[k] = PickerWorldY(r.PickerPixels[2 * k + 1]);
            }
            const double x0 = r.PickerX[0], y0 = r.PickerY[0], x1 = r.PickerX[1], y1 = r.PickerY[1];
            if (x1 != x0) {
                r.Slope = (y1 - y0) / (x1 - x0);
                r.Intercept = y0 - r.Slope * x0;
            } else {
                // A vertical line has no slope, so a steep one through the mouse point is used: at
                // (2, 1) the intercept becomes 1 - 2000 = -1999.
                r.Slope = 1000;
                r.Intercept = p.my - 1000 * p.mx;
            }
        }
    }
    const bool group = kind != kKindGHE && kind != kKindGVE && kind != kKindBHO && kind != kKindBVE;
    if (group) GroupStepEnds(r);
}

// --- series ----------------------------------------------------------------------------

template <class R>
void SegmentsWhole(R& r, int k, const DragPixel& p) {
    MoveMain(r, p.px, p.py);
    // k is the segment whose start follows the mouse. All segments shift by the same step from
    // their drag references, which are only read here.
    const double dx = p.mx - r.StartDragRefX[k], dy = p.my - r.StartDragRefY[k];
    // The arrays are walked up to entry 100 at most, and a last index of -1 means no segments and
    // no pass.
    for (int j = 0; j < std::clamp<std::int32_t>(r.LastSegmentIndex + 1, 0, 101); ++j) {
        r.StartPickerX[j] = r.StartDragRefX[j] + dx;
        r.StartPickerY[j] = r.StartDragRefY[j] + dy;
        r.EndPickerX[j] = r.EndDragRefX[j] + dx;
        r.EndPickerY[j] = r.EndDragRefY[j] + dy;
        KV_SET_SIDE(r.StartPickerPixels, j, Column(r.StartPickerX[j]), Row(r.StartPickerY[j]));
        KV_SET_SIDE(r.EndPickerPixels, j, Column(r.EndPickerX[j]), Row(r.EndPickerY[j]));
    }
    GroupStep(r);
}

// One series point j: its pixel clamped, its world point from that pixel, its
// drag base shifted by the unclamped mouse displacement.
#define KV_SERIES_POINT(pixels, xs, ys, baseXs, baseYs, j, p)   \
    do {                                                        \
        KV_SET_SIDE(pixels, j, (p).cx, (p).cy);                 \
        const double dx_ = (p).mx - (xs)[j], dy_ = (p).my - (ys)[j]; \
        (xs)[j] = PickerWorldX((p).cx);                         \
        (ys)[j] = PickerWorldY((p).cy);                         \
        (baseXs)[j] += dx_;                                     \
        (baseYs)[j] += dy_;                                     \
    } while (0)

template <class R>
void VerticesWhole(R& r, const DragPixel& p) {
    MoveMain(r, p.px, p.py);
    // The first vertex is the handle of the whole series, and the other vertices keep their
    // distance from it.
    const double dx = p.mx - r.PointDragRefX[0], dy = p.my - r.PointDragRefY[0];
    for (int j = 0; j < std::clamp<std::int32_t>(r.CountOfPoints, 0, 101); ++j) {
        r.PointPickerX[j] = r.PointDragRefX[j] + dx;
        r.PointPickerY[j] = r.PointDragRefY[j] + dy;
        KV_SET_SIDE(r.PointPickerPixels, j, Column(r.PointPickerX[j]), Row(r.PointPickerY[j]));
    }
    GroupStep(r);
}

// Uses the clamped pixel, unlike the centre rules, so a single point cannot be pulled off the
// plot.
template <class R>
void SinglePicker(R& r, const DragPixel& p) {
    MoveMain(r, p.cx, p.cy);
    GroupStep(r);
}

// Returns null for -1 or for an index past the end of the list. The pointer refers into the vector
// and is valid only until the vector reallocates.
template <class R>
R* Grabbed(std::vector<R>& live, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < live.size() ? &live[index] : nullptr;
}

}  // namespace

// Stretches about the shared centre: centre 2, factor 1.5 and X = 4 give 5. The centre and factor
// must be set before the call, as CircleRim does.
double DragStretchedX(double X, double Y) {
    (void)Y;
    return DragStretchCentreX + (X - DragStretchCentreX) * DragStretchFactor;
}

double DragStretchedY(double X, double Y) {
    (void)X;
    return DragStretchCentreY + (Y - DragStretchCentreY) * DragStretchFactor;
}

// Intersects two angle bisectors, each found from the point where it divides the opposite side in
// the ratio of the adjacent sides. For (0, 0), (4, 0), (0, 3) the sides are a = 5, b = 3, c = 4, D
// is (12/7, 12/7) and E is (1.5, 0). The slopes 1 and -2 meet in the incentre (1, 1).
void ComputeTriangleBisectors(long double X1, long double Y1, long double X2, long double Y2, long double X3,
                              long double Y3) {
    const long double a = std::hypot(X2 - X3, Y2 - Y3), b = std::hypot(X1 - X3, Y1 - Y3),
                      c = std::hypot(X1 - X2, Y1 - Y2);
    TriSideA = static_cast<double>(a), TriSideB = static_cast<double>(b), TriSideC = static_cast<double>(c);
    // D on P2 P3 (bisector from P1), E on P1 P2 (bisector from P3).
    const long double dX = X3 + (X2 - X3) * b / (b + c), dY = Y3 + (Y2 - Y3) * b / (b + c);
    const long double eX = X2 + (X1 - X2) * a / (a + b), eY = Y2 + (Y1 - Y2) * a / (a + b);
    // Replaces the infinite slope of a vertical bisector so that the intersection formula still
    // works.
    constexpr long double kSteep = 10000000000.0L;
    const long double m1 = dX == X1 ? kSteep : (dY - Y1) / (dX - X1);
    const long double m2 = eX == X3 ? kSteep : (eY - Y3) / (eX - X3);
    const long double n1 = Y1 - m1 * X1, n2 = Y3 - m2 * X3;
    // Equal slopes divide by zero here and yield no finite value; TriangleVertex tests for that
    // before it uses the result.
    DragIncentreX = (n2 - n1) / (m1 - m2);
    DragIncentreY = m1 * DragIncentreX + n1;
}

// Each kind has its own grab variables, where -1 means not grabbed. The result is true when at
// least one rule ran.
bool DragPicker(int X, int Y, int W, int H) {
    const DragPixel p = MakePixel(X, Y, W, H);
    bool ran = false;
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
        // PartPicker changes the record and returns the angle, which is stored afterwards in the
        // field of this type.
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
    if (TDreieck* r = Grabbed(ObjectsDRE, GrabbedObjectDRE)) {
        if (GrabbedPickerDRE != -1) TriangleVertex(*r, GrabbedPickerDRE, p), ran = true;
        if (GrabbedCentreDRE != -1) TriangleCentre(*r, p), ran = true;
    }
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
    // Start and end are tested separately, so both can move in one call. Their range check matches
    // the 101 entries the series loops are limited to.
    auto segments = [&](auto& live, std::int32_t object, std::int32_t whole, std::int32_t start, std::int32_t end) {
        auto* r = Grabbed(live, object);
        if (!r) return;
        if (whole != -1) SegmentsWhole(*r, whole, p), ran = true;
        if (start >= 0 && start < 101) {
            KV_SERIES_POINT(r->StartPickerPixels, r->StartPickerX, r->StartPickerY, r->StartDragRefX,
                            r->StartDragRefY, start, p);
            ran = true;
        }
        if (end >= 0 && end < 101) {
            KV_SERIES_POINT(r->EndPickerPixels, r->EndPickerX, r->EndPickerY, r->EndDragRefX, r->EndDragRefY, end, p);
            ran = true;
        }
    };
    segments(ObjectsLFO, GrabbedObjectLFO, GrabbedWholeLFO, GrabbedPickerLFO, GrabbedPickerLFO2);
    segments(ObjectsPFO, GrabbedObjectPFO, GrabbedWholePFO, GrabbedPickerPFO, GrabbedPickerPFO2);
    auto vertices = [&](auto& live, std::int32_t object, std::int32_t whole, std::int32_t vertex) {
        auto* r = Grabbed(live, object);
        if (!r) return;
        if (whole != -1) VerticesWhole(*r, p), ran = true;
        if (vertex >= 0 && vertex < 101) {
            KV_SERIES_POINT(r->PointPickerPixels, r->PointPickerX, r->PointPickerY, r->PointDragRefX,
                            r->PointDragRefY, vertex, p);
            ran = true;
        }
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
    return ran;
}

#undef KV_SERIES_POINT
#undef KV_SET_SIDE

}  // namespace kv
