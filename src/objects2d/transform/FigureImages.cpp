// The images of rectangles, triangles and regular polygons.
#include "objects2d/transform/FigureImages.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/GeometryRoutines.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/Rotation.h"
#include "objects2d/transform/ShapeImageFields.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

using shape_images::RecordAt;
using shape_images::Scaled;
using shape_images::Sum;

}  // namespace

void MapRectangleImage(int kind, std::int32_t index, const AffineMap& map) {
    TRechteck* r = kind == kKindREC ? RecordAt(ObjectsREC, index) : nullptr;
    if (!r) return;
    MapFields(map, &r->X1, &r->Y1, &r->TurnedPoint1X, &r->TurnedPoint1Y);
    MapFields(map, &r->X2, &r->Y2, &r->TurnedPoint2X, &r->TurnedPoint2Y);
    MapFields(map, &r->X3, &r->Y3, &r->TurnedPoint3X, &r->TurnedPoint3Y);
    MapFields(map, &r->X4, &r->Y4, &r->TurnedPoint4X, &r->TurnedPoint4Y);
    if (map.Operation == AffineOperation::Similarity) {
        // The rectangle's own turn lies in the third operation parameter.
        r->OperationParams[2] = AddRotationAngle(r->OperationParams[2], map.Alpha);
        r->OperationAngle = map.Alpha;
    }
    // Centre, pickers and offsets follow the corners, so that the drawing,
    // which takes the corners from the pickers, keeps the image.
    r->MainPointX = static_cast<double>((static_cast<long double>(r->X1) + r->X2) / 2);
    r->MainPointY = static_cast<double>((static_cast<long double>(r->Y1) + r->Y2) / 2);
    const double xs[4] = {r->X1, r->X2, r->X3, r->X4}, ys[4] = {r->Y1, r->Y2, r->Y3, r->Y4};
    for (int i = 0; i < 4; ++i) {
        r->SidePointsX[i] = xs[i];
        r->SidePointsY[i] = ys[i];
        r->RelX[i] = Sum(xs[i], -r->MainPointX);
        r->RelY[i] = Sum(ys[i], -r->MainPointY);
    }
}

void RecordRectangleImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map) {
    if (TRechteck* r = kind == kKindREC ? RecordAt(ObjectsREC, index) : nullptr)
        WriteAffineProvenance(*r, parent, map);
}

void MapTriangleImage(int kind, std::int32_t index, const AffineMap& map) {
    TDreieck* r = kind == kKindDRE ? RecordAt(ObjectsDRE, index) : nullptr;
    if (!r) return;
    // The incircle centre of the triangle before the map; three corners on
    // one line have none, and the main picker then maps from where it was.
    TriangleCircleCentres(r->X1, r->Y1, r->X2, r->Y2, r->X3, r->Y3);
    double ix = static_cast<double>(IncentreX), iy = static_cast<double>(IncentreY);
    if (!std::isfinite(ix) || !std::isfinite(iy)) ix = r->MainPointX, iy = r->MainPointY;
    MapFields(map, &r->X1, &r->Y1, &r->TurnedPoint1X, &r->TurnedPoint1Y);
    MapFields(map, &r->X2, &r->Y2, &r->TurnedPoint2X, &r->TurnedPoint2Y);
    MapFields(map, &r->X3, &r->Y3, &r->TurnedPoint3X, &r->TurnedPoint3Y);
    // Under the shearings this is the image of the source's incircle
    // centre, a point inside the image, not the image's incircle centre.
    MapPoint(map, ix, iy);
    IncentreX = ix;
    IncentreY = iy;
    r->MainPointX = ix;
    r->MainPointY = iy;
    for (int i = 0; i < 3; ++i) MapFields(map, &r->SidePointsX[i], &r->SidePointsY[i]);
}

void RecordTriangleImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map) {
    if (TDreieck* r = kind == kKindDRE ? RecordAt(ObjectsDRE, index) : nullptr)
        WriteAffineProvenance(*r, parent, map);
}

void MapRegularPolygonImage(int kind, std::int32_t index, const AffineMap& map) {
    TVieleck* r = kind == kKindVIE ? RecordAt(ObjectsVIE, index) : nullptr;
    if (!r) return;
    // The vertex tables hold entries 0 .. 100; a corner count beyond them
    // (a damaged file) maps the tables whole and no further.
    const std::int64_t count = std::isfinite(r->CornerCount) ? Round(r->CornerCount) : -1;
    const int n = static_cast<int>(std::clamp<std::int64_t>(count, -1, 100));
    MapFields(map, &r->CentreX, &r->CentreY);
    r->CentreCopyX = r->CentreX;
    r->CentreCopyY = r->CentreY;
    r->Circumradius = Scaled(r->Circumradius, shape_images::LengthFactor(map));
    MapFields(map, &r->MainPointX, &r->MainPointY);
    switch (map.Operation) {
    case AffineOperation::Stretching:
        for (int i = 0; i <= n; ++i) MapFields(map, &r->CornerX[i], &r->CornerY[i]);
        break;
    case AffineOperation::Similarity:
        r->RotationAngle = AddRotationAngle(r->RotationAngle, map.Alpha);
        r->OperationAngle = map.Alpha;
        // The vertices are turned only: the drawing of the image takes its
        // intermediate figure from the turned copies.
        for (int i = 0; i <= n; ++i) {
            double x = r->CornerX[i], y = r->CornerY[i];
            SimilarityTurn(map, x, y);
            r->CornerX[i] = r->TurnedCornerX[i] = x;
            r->CornerY[i] = r->TurnedCornerY[i] = y;
        }
        break;
    case AffineOperation::ShearingX:
    case AffineOperation::ShearingY: break;   // the drawing computes the vertices anew
    }
    shape_images::RimPickers(r->SidePointsX, r->SidePointsY, r->CentreX, r->CentreY, r->Circumradius);
}

void RecordRegularPolygonImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map) {
    if (TVieleck* r = kind == kKindVIE ? RecordAt(ObjectsVIE, index) : nullptr)
        shape_images::WriteAffineProvenanceFromSecond(*r, parent, map);
}

}  // namespace kv
