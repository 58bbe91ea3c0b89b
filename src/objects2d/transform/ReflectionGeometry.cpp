// The reflections' walk over the fields of one record, kind by kind.
#include "objects2d/transform/ReflectionGeometry.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/GeometryRoutines.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

// The rim pickers of a circle or regular polygon: its right, top, left and
// bottom points.
template <std::size_t N>
void RimPickers(double (&xs)[N], double (&ys)[N], double cx, double cy, double radius) {
    static_assert(N >= 4);
    const long double x = cx, y = cy, r = radius;
    const long double rims[4][2] = {{x + r, y}, {x, y + r}, {x - r, y}, {x, y - r}};
    for (int i = 0; i < 4; ++i) {
        xs[i] = static_cast<double>(rims[i][0]);
        ys[i] = static_cast<double>(rims[i][1]);
    }
}

// Entries first..last of a pair of arrays, cut to the arrays' length.
template <std::size_t N>
void MapRange(const ReflectionMap& map, double (&xs)[N], double (&ys)[N], int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(N) - 1);
    for (int i = first; i <= last; ++i) map.Point(xs[i], ys[i]);
}

double Sum(double a, long double b) { return static_cast<double>(static_cast<long double>(a) + b); }

void Reflect(int kind, TKreis& r, const ReflectionMap& map) {
    if (kind == kKindKDP) MapRange(map, r.PassPointX, r.PassPointY, 0, 2);
    map.Point(r.CentreX, r.CentreY);
    if (kind == kKindKKO) {
        map.Point(r.EquationCentreX, r.EquationCentreY);
        const long double ex = r.EquationCentreX, ey = r.EquationCentreY;
        r.EquationC = static_cast<double>(ex * ex + ey * ey - static_cast<long double>(r.EquationRadiusSquare));
    }
    map.Point(r.MainPointX, r.MainPointY);
    if (kind == kKindKDP) {
        MapRange(map, r.DragRefPointX, r.DragRefPointY, 0, 2);
        map.Point(r.DragRefCentreX, r.DragRefCentreY);
    }
    RimPickers(r.SidePointsX, r.SidePointsY, r.CentreX, r.CentreY, r.Radius);
}

// Centre and end points of a sector, arc or segment; the line reflection
// lets the end points trade places, so that the figure keeps its turning
// sense from end point 1 to end point 2.
template <class R>
void ReflectArc(R& r, const ReflectionMap& map) {
    map.Point(r.CentreX, r.CentreY);
    map.Point(r.T1X, r.T1Y);
    map.Point(r.T2X, r.T2Y);
    if (map.SwapArcEnds) {
        std::swap(r.T1X, r.T2X);
        std::swap(r.T1Y, r.T2Y);
    }
    r.RotationAngle = map.Angle(r.RotationAngle);
    r.MainPointX = r.CentreX;
    r.MainPointY = r.CentreY;
    r.SidePointsX[0] = r.CentreX;
    r.SidePointsY[0] = Sum(r.CentreY, r.Radius);
    r.SidePointsX[1] = r.CentreX;
}

void Reflect(int, TKreisAusschnitt& r, const ReflectionMap& map) {
    ReflectArc(r, map);
    r.SidePointsY[1] = r.T2Y;
}

void Reflect(int, TKreisAbschnitt& r, const ReflectionMap& map) {
    ReflectArc(r, map);
    r.SidePointsY[1] = static_cast<double>(static_cast<long double>(r.CentreY) + r.Radius - r.SegmentHeight);
}

void Reflect(int, TEllipse& r, const ReflectionMap& map) {
    map.Point(r.CentreX, r.CentreY);
    map.Point(r.Vertex1X, r.Vertex1Y);
    map.Point(r.Vertex2X, r.Vertex2Y);
    map.Point(r.Vertex3X, r.Vertex3Y);
    map.Point(r.Vertex4X, r.Vertex4Y);
    map.Point(r.MainPointX, r.MainPointY);
    MapRange(map, r.SidePointsX, r.SidePointsY, 0, 3);
    r.RotationAngle = map.Angle(r.RotationAngle);
}

void Reflect(int, TPunkt& r, const ReflectionMap& map) {
    map.Point(r.X, r.Y);
    map.Point(r.MainPointX, r.MainPointY);
}

template <class R>
void ReflectPointSeries(R& r, const ReflectionMap& map) {
    MapRange(map, r.PointsX, r.PointsY, 0, r.CountOfPoints - 1);
    map.Point(r.MainPointX, r.MainPointY);
    MapRange(map, r.PointPickerX, r.PointPickerY, 0, r.CountOfPoints - 1);
}
void Reflect(int, TPunktFolge& r, const ReflectionMap& map) { ReflectPointSeries(r, map); }
void Reflect(int, TPoly& r, const ReflectionMap& map) { ReflectPointSeries(r, map); }
void Reflect(int, TPolygon& r, const ReflectionMap& map) { ReflectPointSeries(r, map); }

template <class R>
void ReflectLineSeries(R& r, const ReflectionMap& map) {
    const int last = std::min(r.LastSegmentIndex, 100);
    for (int i = 0; i <= last; ++i) {
        map.Point(r.X1[i], r.Y1[i]);
        map.Point(r.X2[i], r.Y2[i]);
    }
    map.Point(r.MainPointX, r.MainPointY);
    for (int i = 0; i <= last; ++i) {
        map.Point(r.StartPickerX[i], r.StartPickerY[i]);
        map.Point(r.EndPickerX[i], r.EndPickerY[i]);
    }
}
void Reflect(int, TLinienfolge& r, const ReflectionMap& map) { ReflectLineSeries(r, map); }
void Reflect(int, TPfeilfolge& r, const ReflectionMap& map) { ReflectLineSeries(r, map); }

void Reflect(int, TPfeil& r, const ReflectionMap& map) {
    map.Point(r.X1, r.Y1);
    map.Point(r.X2, r.Y2);
    MapRange(map, r.PickerX, r.PickerY, 0, 1);
}

// The image of (x, y) through the map, without touching x and y.
std::pair<double, double> Image(const ReflectionMap& map, double x, double y) {
    map.Point(x, y);
    return {x, y};
}

void Reflect(int kind, TGerade& r, const ReflectionMap& map) {
    switch (kind) {
    case kKindGHE: {   // X1 holds the line's y, Y1 its picker's x
        const double c = r.X1;
        r.X1 = map.HorizontalLine(c);
        r.PickerX[0] = r.X1;
        r.PickerY[0] = Image(map, r.Y1, c).first;
        return;
    }
    case kKindGVE: {   // X1 holds the line's x, Y1 its picker's y
        const double c = r.X1;
        r.X1 = map.VerticalLine(c);
        r.PickerX[0] = r.X1;
        r.PickerY[0] = Image(map, c, r.Y1).second;
        return;
    }
    default: break;
    }
    map.Point(r.X1, r.Y1);
    map.Point(r.X2, r.Y2);
    // The graph window draws these lines through their pickers, so the
    // pickers go with the points.
    MapRange(map, r.PickerX, r.PickerY, 0, 1);
    if (kind == kKindGTE) {
        if (r.X2 - r.X1 == 0) {
            r.Slope = 0;
            r.Intercept = 1e10;
        } else {
            const long double x1 = r.X1, y1 = r.Y1, m = (static_cast<long double>(r.Y2) - y1) / (r.X2 - x1);
            r.Slope = static_cast<double>(m);
            r.Intercept = static_cast<double>(-m * x1 + y1);
        }
    }
}

void Reflect(int kind, TBereich& r, const ReflectionMap& map) {
    if (kind == kKindBHO) {
        const double ys[2] = {r.Y1, r.Y2};
        r.X1 = 0;
        r.X2 = 0;
        r.Y1 = map.HorizontalLine(ys[0]);
        r.Y2 = map.HorizontalLine(ys[1]);
        for (int k = 0; k < 2; ++k) r.PickerX[k] = Image(map, r.PickerX[k], ys[k]).first;
        r.PickerY[0] = r.Y1;
        r.PickerY[1] = r.Y2;
    } else {
        const double xs[2] = {r.X1, r.X2};
        r.Y1 = 0;
        r.Y2 = 0;
        r.X1 = map.VerticalLine(xs[0]);
        r.X2 = map.VerticalLine(xs[1]);
        for (int k = 0; k < 2; ++k) r.PickerY[k] = Image(map, xs[k], r.PickerY[k]).second;
        r.PickerX[0] = r.X1;
        r.PickerX[1] = r.X2;
    }
}

void Reflect(int, TRechteck& r, const ReflectionMap& map) {
    map.Point(r.X1, r.Y1);
    map.Point(r.X2, r.Y2);
    map.Point(r.X3, r.Y3);
    map.Point(r.X4, r.Y4);
    r.OperationParams[2] = map.Angle(r.OperationParams[2]);   // the rectangle's own turn
    const long double cx = (static_cast<long double>(r.X1) + r.X2) / 2;
    const long double cy = (static_cast<long double>(r.Y1) + r.Y2) / 2;
    r.MainPointX = static_cast<double>(cx);
    r.MainPointY = static_cast<double>(cy);
    const double corners[4][2] = {{r.X1, r.Y1}, {r.X2, r.Y2}, {r.X3, r.Y3}, {r.X4, r.Y4}};
    for (int i = 0; i < 4; ++i) {
        r.SidePointsX[i] = corners[i][0];
        r.SidePointsY[i] = corners[i][1];
        r.RelX[i] = static_cast<double>(corners[i][0] - cx);
        r.RelY[i] = static_cast<double>(corners[i][1] - cy);
    }
}

void Reflect(int, TDreieck& r, const ReflectionMap& map) {
    TriangleCircleCentres(r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3);
    // Three vertices on one line have no incentre: the centre picker then
    // goes with the other points instead of becoming a NaN.
    double ix = r.MainPointX, iy = r.MainPointY;
    if (std::isfinite(IncentreX) && std::isfinite(IncentreY)) {
        ix = static_cast<double>(IncentreX);
        iy = static_cast<double>(IncentreY);
    }
    map.Point(r.X1, r.Y1);
    map.Point(r.X2, r.Y2);
    map.Point(r.X3, r.Y3);
    map.Point(ix, iy);
    r.MainPointX = ix;
    r.MainPointY = iy;
    MapRange(map, r.SidePointsX, r.SidePointsY, 0, 2);
}

void Reflect(int, TVieleck& r, const ReflectionMap& map) {
    map.Point(r.CentreX, r.CentreY);
    r.CentreCopyX = r.CentreX;
    r.CentreCopyY = r.CentreY;
    const std::int64_t n = std::min<std::int64_t>(Round(r.CornerCount), 100);
    MapRange(map, r.CornerX, r.CornerY, 0, static_cast<int>(n));
    map.Point(r.MainPointX, r.MainPointY);
    r.RotationAngle = map.Angle(r.RotationAngle);
    RimPickers(r.SidePointsX, r.SidePointsY, r.CentreX, r.CentreY, r.Circumradius);
}

// A text keeps its own angle; its picker, from which the graph window
// places the text, goes with the anchor.
template <class R>
void ReflectText(R& r, const ReflectionMap& map) {
    map.Point(r.X, r.Y);
    map.Point(r.MainPointX, r.MainPointY);
}
void Reflect(int, TTextzeile& r, const ReflectionMap& map) { ReflectText(r, map); }
void Reflect(int, TTextfeld& r, const ReflectionMap& map) { ReflectText(r, map); }

}  // namespace

void ReflectObject(int kind, std::int32_t index, const ReflectionMap& map) {
    if (kind < 0 || kind >= kObjectKindCount) return;
    WithObjectKind(kind, [&](auto store) {
        if (index < 0 || static_cast<std::size_t>(index) >= store.Live.size()) return;
        Reflect(kind, store.Live[static_cast<std::size_t>(index)], map);
    });
}

}  // namespace kv
