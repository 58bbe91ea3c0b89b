// The images of circles.
#include "objects2d/transform/CircleImages.h"

#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/Rotation.h"
#include "objects2d/transform/ShapeImageFields.h"

namespace kv {

namespace {

using shape_images::RecordAt;
using shape_images::Scaled;

// The four circle kinds share one record type but live in separate arrays. Any other kind gives
// null, which CircleAt passes on, so that mapping and recording leave everything untouched.
std::vector<TKreis>* CircleArray(int kind) {
    switch (kind) {
    case kKindKRE: return &ObjectsKRE;
    case kKindKRV: return &ObjectsKRV;
    case kKindKDP: return &ObjectsKDP;
    case kKindKKO: return &ObjectsKKO;
    default: return nullptr;
    }
}

TKreis* CircleAt(int kind, std::int32_t index) {
    std::vector<TKreis>* live = CircleArray(kind);
    return live ? RecordAt(*live, index) : nullptr;
}

}  // namespace

void MapCircleImage(int kind, std::int32_t index, const AffineMap& map) {
    TKreis* r = CircleAt(kind, index);
    if (!r) return;
    const double s = shape_images::LengthFactor(map);
    // The centre after the similarity's turn alone is kept for its auxiliary figure.
    MapFields(map, &r->CentreX, &r->CentreY, &r->TurnedPoint1X, &r->TurnedPoint1Y);
    // The sign of the factor stays in the radius: radius 3 under k = -2 becomes -6.
    r->Radius = Scaled(r->Radius, s);
    MapFields(map, &r->MainPointX, &r->MainPointY);
    if (kind == kKindKDP) {
        // The drag base goes through the same map as the three points, here and in its centre and
        // radius below, so that the two stay in step.
        for (int i = 0; i < 3; ++i) {
            MapFields(map, &r->PassPointX[i], &r->PassPointY[i]);
            MapFields(map, &r->DragRefPointX[i], &r->DragRefPointY[i]);
        }
        MapFields(map, &r->DragRefCentreX, &r->DragRefCentreY);
        r->DragRefRadius = Scaled(r->DragRefRadius, s);
    }
    if (kind == kKindKKO) {
        // The similarity gives the equation the image of the circle's centre.
        if (map.Operation == AffineOperation::Similarity) {
            // This copies the centre mapped above, so it has to come after that step; the
            // equation's former centre plays no part.
            r->EquationCentreX = r->CentreX;
            r->EquationCentreY = r->CentreY;
        } else {
            MapFields(map, &r->EquationCentreX, &r->EquationCentreY);
        }
        // Multiplying by s twice drops the sign the radius keeps: a square of 9 under s = -2
        // becomes 36.
        const long double rr = static_cast<long double>(r->EquationRadiusSquare) * s * s;
        r->EquationRadiusSquare = static_cast<double>(rr);
        const long double ex = r->EquationCentreX, ey = r->EquationCentreY;
        // The constant is derived from the equation's new centre and new square, so both must be
        // set first. Centre (3, 4) with square 9 gives 9 + 16 - 9 = 16.
        r->EquationC = static_cast<double>(ex * ex + ey * ey - static_cast<long double>(r->EquationRadiusSquare));
    }
    // This comes last because the rim pickers are built from the mapped centre and radius.
    shape_images::RimPickers(r->SidePointsX, r->SidePointsY, r->CentreX, r->CentreY, r->Radius);
}

void RecordCircleImage(int kind, std::int32_t index, std::int32_t parent, const AffineMap& map) {
    TKreis* r = CircleAt(kind, index);
    // The shearings record nothing in a circle: an image keeps what its
    // slot held, a circle sheared in place its own provenance.
    if (!r || map.Operation == AffineOperation::ShearingX || map.Operation == AffineOperation::ShearingY) return;
    r->TransformKind = OperationNumberOf(map);
    r->OperationCode.Set(OperationCodeOf(map));
    r->IsOriginObject = 0;
    r->HasAuxLines = 1;
    r->ParentIndex = parent;
    // Set for both remaining operations. For a stretching this is the only place the factor is
    // kept, while a similarity also stores it among its operation parameters.
    r->StretchFactor = map.K;
    if (map.Operation == AffineOperation::Stretching) {
        r->StretchingPointX = map.Px;
        r->StretchingPointY = map.Py;
        r->MarkStretchingPoint = map.MarkCentre ? 1 : 0;
        r->StretchingPointText = LabelField(map.Text);
        return;
    }
    // Only a similarity gets here, as the shearings and the stretching have already returned.
    r->SimilarityPointX = map.Px;
    r->SimilarityPointY = map.Py;
    r->OperationParams[2] = map.K;       // the similarity's factor
    r->OperationParams[3] = map.Alpha;   // and its angle as entered
    // The angle replaces the former value instead of being added to it, so after repeated
    // similarities in place the record describes the last one alone.
    r->RotationAngle = RecordedRotationAlpha(map.Alpha);
    r->MarkSimilarityPoint = map.MarkCentre ? 1 : 0;
    r->SimilarityPointText = LabelField(map.Text);
}

}  // namespace kv
