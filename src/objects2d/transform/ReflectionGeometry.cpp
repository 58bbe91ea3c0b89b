// The reflections' walk over the fields of one record, kind by kind.
#include "objects2d/transform/ReflectionGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "core/numeric/GeometryRoutines.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/ArcAndLinePickers.h"
#include "objects2d/transform/PackedFields.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

using namespace packed_fields;

// The image of the point held in two fields, written back into them.
void MapPoint(const ReflectionMap& map, void* xField, void* yField) {
    double x = Load(xField), y = Load(yField);
    map.Point(x, y);
    Store(xField, x);
    Store(yField, y);
}

// The rim pickers of a circle or regular polygon: its right, top, left and
// bottom points, into the first four entries of two arrays.
void RimPickers(void* xs, void* ys, double cx, double cy, double radius) {
    const long double x = cx, y = cy, r = radius;
    const long double rims[4][2] = {{x + r, y}, {x, y + r}, {x - r, y}, {x, y - r}};
    for (int i = 0; i < 4; ++i) {
        Store(Element(xs, i), static_cast<double>(rims[i][0]));
        Store(Element(ys, i), static_cast<double>(rims[i][1]));
    }
}

// Entries first..last of a pair of arrays of `bytes` bytes each, cut to the
// arrays' length.
void MapRange(const ReflectionMap& map, void* xs, void* ys, std::size_t bytes, int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(bytes / sizeof(double)) - 1);
    for (int i = first; i <= last; ++i) MapPoint(map, Element(xs, i), Element(ys, i));
}

void Reflect(int kind, TKreis& r, const ReflectionMap& map) {
    if (kind == kKindKDP) MapRange(map, r.PassPointX, r.PassPointY, sizeof r.PassPointX, 0, 2);
    MapPoint(map, &r.CentreX, &r.CentreY);
    if (kind == kKindKKO) {
        MapPoint(map, &r.EquationCentreX, &r.EquationCentreY);
        const long double ex = r.EquationCentreX, ey = r.EquationCentreY;
        r.EquationC = static_cast<double>(ex * ex + ey * ey - static_cast<long double>(r.EquationRadiusSquare));
    }
    MapPoint(map, &r.MainPointX, &r.MainPointY);
    if (kind == kKindKDP) {
        MapRange(map, r.DragRefPointX, r.DragRefPointY, sizeof r.DragRefPointX, 0, 2);
        MapPoint(map, &r.DragRefCentreX, &r.DragRefCentreY);
    }
    static_assert(sizeof r.SidePointsX >= 4 * sizeof(double) && sizeof r.SidePointsY >= 4 * sizeof(double));
    RimPickers(r.SidePointsX, r.SidePointsY, r.CentreX, r.CentreY, r.Radius);
}

// Centre and end points of a sector, arc or segment; the line reflection
// lets the end points trade places, so that the figure keeps its turning
// sense from end point 1 to end point 2.
template <class R>
    requires std::is_same_v<R, TKreisAusschnitt> || std::is_same_v<R, TKreisAbschnitt>
void Reflect(int, R& r, const ReflectionMap& map) {
    MapPoint(map, &r.CentreX, &r.CentreY);
    MapPoint(map, &r.T1X, &r.T1Y);
    MapPoint(map, &r.T2X, &r.T2Y);
    if (map.SwapArcEnds) {
        const double t1x = r.T1X, t1y = r.T1Y;
        r.T1X = r.T2X;
        r.T1Y = r.T2Y;
        r.T2X = t1x;
        r.T2Y = t1y;
    }
    r.RotationAngle = map.Angle(r.RotationAngle);
    PlaceArcPickers(r);
}

void Reflect(int, TEllipse& r, const ReflectionMap& map) {
    MapPoint(map, &r.CentreX, &r.CentreY);
    MapPoint(map, &r.Vertex1X, &r.Vertex1Y);
    MapPoint(map, &r.Vertex2X, &r.Vertex2Y);
    MapPoint(map, &r.Vertex3X, &r.Vertex3Y);
    MapPoint(map, &r.Vertex4X, &r.Vertex4Y);
    MapPoint(map, &r.MainPointX, &r.MainPointY);
    MapRange(map, r.SidePointsX, r.SidePointsY, sizeof r.SidePointsX, 0, 3);
    r.RotationAngle = map.Angle(r.RotationAngle);
}

void Reflect(int, TPunkt& r, const ReflectionMap& map) {
    MapPoint(map, &r.X, &r.Y);
    MapPoint(map, &r.MainPointX, &r.MainPointY);
}

template <class R>
void ReflectPointSeries(R& r, const ReflectionMap& map) {
    MapRange(map, r.PointsX, r.PointsY, sizeof r.PointsX, 0, r.CountOfPoints - 1);
    MapPoint(map, &r.MainPointX, &r.MainPointY);
    MapRange(map, r.PointPickerX, r.PointPickerY, sizeof r.PointPickerX, 0, r.CountOfPoints - 1);
}
void Reflect(int, TPunktFolge& r, const ReflectionMap& map) { ReflectPointSeries(r, map); }
void Reflect(int, TPoly& r, const ReflectionMap& map) { ReflectPointSeries(r, map); }
void Reflect(int, TPolygon& r, const ReflectionMap& map) { ReflectPointSeries(r, map); }

template <class R>
void ReflectLineSeries(R& r, const ReflectionMap& map) {
    const int segments = r.LastSegmentIndex;   // a copy: the record is packed
    const int last = std::min(segments, 100);
    for (int i = 0; i <= last; ++i) {
        MapPoint(map, &r.X1[i], &r.Y1[i]);
        MapPoint(map, &r.X2[i], &r.Y2[i]);
    }
    MapPoint(map, &r.MainPointX, &r.MainPointY);
    for (int i = 0; i <= last; ++i) {
        MapPoint(map, &r.StartPickerX[i], &r.StartPickerY[i]);
        MapPoint(map, &r.EndPickerX[i], &r.EndPickerY[i]);
    }
}
void Reflect(int, TLinienfolge& r, const ReflectionMap& map) { ReflectLineSeries(r, map); }
void Reflect(int, TPfeilfolge& r, const ReflectionMap& map) { ReflectLineSeries(r, map); }

void Reflect(int, TPfeil& r, const ReflectionMap& map) {
    MapPoint(map, &r.X1, &r.Y1);
    MapPoint(map, &r.X2, &r.Y2);
    MapRange(map, r.PickerX, r.PickerY, sizeof r.PickerX, 0, 1);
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
    MapPoint(map, &r.X1, &r.Y1);
    MapPoint(map, &r.X2, &r.Y2);
    // The graph window draws these lines through their pickers, so the
    // pickers go with the points.
    MapRange(map, r.PickerX, r.PickerY, sizeof r.PickerX, 0, 1);
    if (kind == kKindGTE) {
        PlaceLineSlope(r);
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
    MapPoint(map, &r.X1, &r.Y1);
    MapPoint(map, &r.X2, &r.Y2);
    MapPoint(map, &r.X3, &r.Y3);
    MapPoint(map, &r.X4, &r.Y4);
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
    MapPoint(map, &r.X1, &r.Y1);
    MapPoint(map, &r.X2, &r.Y2);
    MapPoint(map, &r.X3, &r.Y3);
    map.Point(ix, iy);
    r.MainPointX = ix;
    r.MainPointY = iy;
    MapRange(map, r.SidePointsX, r.SidePointsY, sizeof r.SidePointsX, 0, 2);
}

void Reflect(int, TVieleck& r, const ReflectionMap& map) {
    MapPoint(map, &r.CentreX, &r.CentreY);
    r.CentreCopyX = r.CentreX;
    r.CentreCopyY = r.CentreY;
    const std::int64_t n = std::min<std::int64_t>(Round(r.CornerCount), 100);
    MapRange(map, r.CornerX, r.CornerY, sizeof r.CornerX, 0, static_cast<int>(n));
    MapPoint(map, &r.MainPointX, &r.MainPointY);
    r.RotationAngle = map.Angle(r.RotationAngle);
    static_assert(sizeof r.SidePointsX >= 4 * sizeof(double) && sizeof r.SidePointsY >= 4 * sizeof(double));
    RimPickers(r.SidePointsX, r.SidePointsY, r.CentreX, r.CentreY, r.Circumradius);
}

// A text keeps its own angle; its picker, from which the graph window
// places the text, goes with the anchor.
template <class R>
void ReflectText(R& r, const ReflectionMap& map) {
    MapPoint(map, &r.X, &r.Y);
    MapPoint(map, &r.MainPointX, &r.MainPointY);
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
