// The images of circle sectors, arcs, segments and ellipses.
#include "objects2d/transform/ArcImages.h"

#include <cmath>
#include <numbers>

#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/Rotation.h"
#include "objects2d/transform/ShapeImageFields.h"

namespace kv {

namespace {

using shape_images::RecordAt;
using shape_images::Scaled;
using shape_images::Sum;

bool IsShearing(const AffineMap& map) {
    return map.Operation == AffineOperation::ShearingX || map.Operation == AffineOperation::ShearingY;
}

// The part of a circle shared by sectors, arcs and segments; `height` is
// the segment's height or null. The pickers sit at the centre, above it at
// the radius, and at the centre's x level with the second end point (a
// segment: at the height below the top).
template <class R>
void MapCirclePart(R& r, const AffineMap& map, void* height) {
    MapFields(map, &r.CentreX, &r.CentreY, &r.TurnedPoint1X, &r.TurnedPoint1Y);
    MapFields(map, &r.T1X, &r.T1Y, &r.TurnedPoint2X, &r.TurnedPoint2Y);
    MapFields(map, &r.T2X, &r.T2Y, &r.TurnedPoint3X, &r.TurnedPoint3Y);
    if (map.Operation == AffineOperation::Similarity) {
        r.RotationAngle = AddRotationAngle(r.RotationAngle, map.Alpha);
        r.OperationAngle = map.Alpha;
    }
    const double s = shape_images::LengthFactor(map);
    r.Radius = Scaled(r.Radius, s);
    double h = 0;
    if (height) {
        std::memcpy(&h, height, sizeof h);
        h = Scaled(h, s);
        std::memcpy(height, &h, sizeof h);
    }
    r.MainPointX = r.CentreX;
    r.MainPointY = r.CentreY;
    r.SidePointsX[0] = r.CentreX;
    r.SidePointsY[0] = Sum(r.CentreY, r.Radius);
    r.SidePointsX[1] = r.CentreX;
    r.SidePointsY[1] = height ? static_cast<double>(static_cast<long double>(r.CentreY) + r.Radius - h) : r.T2Y;
}

// The ends of the axes of an ellipse, -a and +a along its own turn, +b and
// -b across it; the pickers on the centre and on the ends 2, 3, 1 and 4.
void AxisPointsFromShape(TEllipse& r) {
    const long double cx = r.CentreX, cy = r.CentreY, a = r.HalfAxisA, b = r.HalfAxisB;
    const long double phi = static_cast<long double>(r.RotationAngle) * std::numbers::pi_v<long double> / 180;
    const long double c = std::cos(phi), s = std::sin(phi);
    const long double ends[4][2] = {{-a, 0}, {a, 0}, {0, b}, {0, -b}};
    double x[4], y[4];
    for (int i = 0; i < 4; ++i) {
        x[i] = static_cast<double>(cx + ends[i][0] * c - ends[i][1] * s);
        y[i] = static_cast<double>(cy + ends[i][0] * s + ends[i][1] * c);
    }
    r.Vertex1X = x[0], r.Vertex1Y = y[0];
    r.Vertex2X = x[1], r.Vertex2Y = y[1];
    r.Vertex3X = x[2], r.Vertex3Y = y[2];
    r.Vertex4X = x[3], r.Vertex4Y = y[3];
    r.MainPointX = r.CentreX;
    r.MainPointY = r.CentreY;
    const int order[4] = {1, 2, 0, 3};
    for (int i = 0; i < 4; ++i) {
        r.SidePointsX[i] = x[order[i]];
        r.SidePointsY[i] = y[order[i]];
    }
}

}  // namespace

void MapCirclePartImage(int kind, std::int32_t index, const AffineMap& map) {
    switch (kind) {
    case kKindKRA:
    case kKindKRB:
        if (TKreisAusschnitt* r = RecordAt(kind == kKindKRA ? ObjectsKRA : ObjectsKRB, index))
            MapCirclePart(*r, map, nullptr);
        return;
    case kKindKRS:
        if (TKreisAbschnitt* r = RecordAt(ObjectsKRS, index)) MapCirclePart(*r, map, &r->SegmentHeight);
        return;
    default: return;
    }
}

void RecordCirclePartImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map) {
    switch (kind) {
    case kKindKRA:
    case kKindKRB:
        if (TKreisAusschnitt* r = RecordAt(kind == kKindKRA ? ObjectsKRA : ObjectsKRB, index))
            shape_images::WriteAffineProvenanceFromSecond(*r, parent, map);
        return;
    case kKindKRS:
        if (TKreisAbschnitt* r = RecordAt(ObjectsKRS, index)) shape_images::WriteAffineProvenanceFromSecond(*r, parent, map);
        return;
    default: return;
    }
}

void MapEllipseImage(int kind, std::int32_t index, const AffineMap& map) {
    TEllipse* r = kind == kKindELL ? RecordAt(ObjectsELL, index) : nullptr;
    if (!r) return;
    const double s = shape_images::LengthFactor(map);
    if (map.Operation == AffineOperation::Similarity) {
        r->RotationAngle = AddRotationAngle(r->RotationAngle, map.Alpha);
        r->OperationAngle = map.Alpha;
    }
    MapFields(map, &r->CentreX, &r->CentreY, &r->TurnedPoint1X, &r->TurnedPoint1Y);
    r->HalfAxisA = Scaled(r->HalfAxisA, s);
    r->HalfAxisB = Scaled(r->HalfAxisB, s);
    if (IsShearing(map)) {
        // The sheared ellipse keeps its orientation: its axis points and
        // pickers are set from the new centre and half axes, so that the
        // drawing, which takes an unturned ellipse's half axes from the
        // pickers, keeps what the map made.
        AxisPointsFromShape(*r);
        return;
    }
    MapFields(map, &r->Vertex1X, &r->Vertex1Y, &r->TurnedPoint2X, &r->TurnedPoint2Y);
    MapFields(map, &r->Vertex2X, &r->Vertex2Y, &r->TurnedPoint3X, &r->TurnedPoint3Y);
    MapFields(map, &r->Vertex3X, &r->Vertex3Y, &r->TurnedPoint4X, &r->TurnedPoint4Y);
    MapFields(map, &r->Vertex4X, &r->Vertex4Y, &r->TurnedPoint5X, &r->TurnedPoint5Y);
    MapFields(map, &r->MainPointX, &r->MainPointY);
    for (int i = 0; i < 4; ++i) MapFields(map, &r->SidePointsX[i], &r->SidePointsY[i]);
}

void RecordEllipseImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map) {
    if (TEllipse* r = kind == kKindELL ? RecordAt(ObjectsELL, index) : nullptr)
        shape_images::WriteAffineProvenanceFromSecond(*r, parent, map);
}

}  // namespace kv
