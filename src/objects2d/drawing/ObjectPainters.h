// The per-kind painters that DrawObjects calls, one for each kind it draws.
// Each draws every visible record of its kind on the canvas given to
// DrawObjects, with its auxiliary lines and queued labels.
#pragma once
#include <cstdint>
#include <span>

#include "graph2d/draw/Primitives.h"

namespace kv {

class Canvas;

// What the painters read of the graph window's layout: the left edge of the
// main paint box and the size and top of the object paint box, in pixels.
struct ObjectPaintBoxes {
    int Box1Left = 0;
    int Box2Width = 0;
    int Box2Height = 0;
    int Box2Top = 0;
};

using ObjectKindPainter = void (*)(Canvas& canvas, const ObjectPaintBoxes& boxes);

// Where horizontal lines and ranges start: the left edge of the main paint
// box, or the left edge of the view where that lies further left, so that
// they always reach the plot's left border.
long double HorizontalSpanLeft(const ObjectPaintBoxes& boxes);

void DrawObjectsKRE(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsKRV(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsKDP(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsKKO(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsGHE(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsGVE(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsGSE(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsGPE(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsGTE(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsPKT(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsKRA(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsKRB(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsKRS(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsREC(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsDRE(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsELL(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsVIE(Canvas& canvas, const ObjectPaintBoxes& boxes);

struct TVieleck;
// The corners 1..n of a regular polygon (n the corner count rounded, at most
// 100) into its CornerX and CornerY: an odd polygon with corner 1 below the
// centre, an even one with its lowest side horizontal, counter-clockwise,
// then turned about the centre by the angle in degrees.
void ComputeRegularPolygonCorners(TVieleck& polygon, double RotationAngle, double CentreX, double CentreY,
                                  double CornerCount, double Circumradius);
// Regular polygon Index of ObjectsVIE: its corners computed and stored, the
// auxiliary lines of a transformed polygon, then the polygon in its pen and
// brush on the object layer.
void DrawRegularPolygonObject(std::int32_t Index, double RotationAngle, double CentreX, double CentreY,
                              double CornerCount, double Circumradius);
void DrawObjectsPFE(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsPFD(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsSTR(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsBHO(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsBVE(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsTEE(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsTME(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsPUF(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsPOL(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsPLY(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsLFO(Canvas& canvas, const ObjectPaintBoxes& boxes);
void DrawObjectsPFO(Canvas& canvas, const ObjectPaintBoxes& boxes);

// The painter of a kind number 1..29, or nullptr for a kind drawn by none.
ObjectKindPainter PainterOfKind(std::uint8_t kindNumber);

// The operation and its points of a transformed object, for the auxiliary
// lines drawn point by point.
struct PointAuxiliaryLines {
    std::uint8_t TransformKind = 0;
    WorldPoint RotationPoint, LinePoint1, LinePoint2, StretchingPoint, SimilarityPoint;
};

// The auxiliary figure of a transformed object over its defining points:
// parent[k] is point k of the source object, image[k] the same point of this
// object and turned[k] the source point after the rotation part of a
// similarity. Reference rings follow each step when rings is true. The brush
// is made clear first.
void DrawPointAuxiliaryLines(Canvas& canvas, const PointAuxiliaryLines& aux, std::span<const WorldPoint> parent,
                             std::span<const WorldPoint> image, std::span<const WorldPoint> turned, bool rings);

}  // namespace kv
