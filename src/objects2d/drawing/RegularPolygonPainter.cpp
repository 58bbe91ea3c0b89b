// The painter of the regular polygon objects: the corners computed from
// centre, circumradius, corner count and self-rotation and kept in the
// record, the auxiliary lines of a transformed polygon corner by corner, the
// polygon itself, its centre lines and the label of its centre.
#include <QPoint>
#include <cmath>
#include <span>
#include <vector>

#include "graph2d/draw/PolygonTopicState.h"
#include "graph2d/state/DrawBuffers.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/AuxiliaryLineParts.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/drawing/ObjectPainters.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// The record keeps corners 1..100; a count beyond that (only a damaged file
// holds one) draws the first 100.
constexpr int kMaxCorners = 100;

int CornersToDraw(double cornerCount) {
    if (!(cornerCount > 0) || !std::isfinite(cornerCount)) return 0;
    if (cornerCount >= kMaxCorners) return kMaxCorners;
    return static_cast<int>(Round(cornerCount));
}

// The parent corner joined to corner k of a mirror image of n corners.
int MirroredCorner(int k, int n) {
    if (n % 2 == 1) return k == 1 ? 1 : n - k + 2;
    return n - k + 1;
}

}  // namespace

void ComputeRegularPolygonCorners(TVieleck& polygon, double RotationAngle, double CentreX, double CentreY,
                                  double CornerCount, double Circumradius) {
    const int n = CornersToDraw(CornerCount);
    const long double step = 360.0L / CornerCount;
    const WorldPoint m{CentreX, CentreY};
    constexpr long double kPi = 3.14159265359L;
    for (int k = 1; k <= n; ++k) {
        // The unturned corner: for an odd count corner 1 straight below the
        // centre, for an even count the lowest side horizontal.
        const long double t = (n % 2 == 1 ? k - 1 : k - 0.5L) * step * kPi / 180;
        const WorldPoint unturned{m.x + Circumradius * std::sin(t), m.y - Circumradius * std::cos(t)};
        const WorldPoint corner = TurnPointAbout(unturned, m, RotationAngle);
        polygon.CornerX[k] = static_cast<double>(corner.x);
        polygon.CornerY[k] = static_cast<double>(corner.y);
    }
}

void DrawRegularPolygonObject(std::int32_t Index, double RotationAngle, double CentreX, double CentreY,
                              double CornerCount, double Circumradius) {
    if (Index < 0 || Index >= static_cast<std::int32_t>(ObjectsVIE.size())) return;
    TVieleck& polygon = ObjectsVIE[static_cast<std::size_t>(Index)];
    const int n = CornersToDraw(CornerCount);
    ComputeRegularPolygonCorners(polygon, RotationAngle, CentreX, CentreY, CornerCount, Circumradius);
    if (n == 0 || !GraphObjectLayer) return;
    Canvas& canvas = GraphObjectLayer->Canvas();
    for (int k = 1; k <= n; ++k)
        FillPolygonPoints[static_cast<std::size_t>(k - 1)] =
            QPoint(ShapePixel(ObjectPixelX(polygon.CornerX[k])), ShapePixel(ObjectPixelY(polygon.CornerY[k])));

    const bool parentValid = polygon.ParentIndex >= 0 && polygon.ParentIndex <= LastIndexVIE &&
                             polygon.ParentIndex < static_cast<std::int32_t>(ObjectsVIE.size());
    if (parentValid && AuxiliaryLinesShown(polygon.HasAuxLines, Index, LastIndexVIEUndo)) {
        // Parents hold their corners as they were last drawn or made.
        const TVieleck& parent = ObjectsVIE[static_cast<std::size_t>(polygon.ParentIndex)];
        std::vector<WorldPoint> from, to, turned;
        for (int k = 1; k <= n; ++k) {
            const int j = polygon.TransformKind == 4 ? MirroredCorner(k, n) : k;
            from.push_back({parent.CornerX[j], parent.CornerY[j]});
            to.push_back({polygon.CornerX[k], polygon.CornerY[k]});
            turned.push_back({polygon.TurnedCornerX[k], polygon.TurnedCornerY[k]});
        }
        const PointAuxiliaryLines aux = PointAuxiliaryLinesOf(polygon);
        DrawPointAuxiliaryLines(canvas, aux, from, to, turned, ReferencePointsOption != 0);
    }
    // The polygon lies on top of its own auxiliary figure.
    SetObjectPenAndBrush(canvas, polygon.Color, polygon.PenStyle, polygon.PenWidth, polygon.FillColor,
                         polygon.FillStyle, polygon.Filled);
    canvas.Polygon(std::span<const QPoint>(FillPolygonPoints.data(), static_cast<std::size_t>(n)));
}

void DrawObjectsVIE(Canvas& canvas, const ObjectPaintBoxes&) {
    for (std::int32_t i = 0; i <= LastIndexVIE && i < static_cast<std::int32_t>(ObjectsVIE.size()); ++i) {
        // The polygon topic's circles belong to its own figure, never to an object.
        PolygonCirclesShown = 0;
        const TVieleck& p = ObjectsVIE[static_cast<std::size_t>(i)];
        if (p.Hidden == 1) continue;
        SetObjectPenAndBrush(canvas, p.Color, p.PenStyle, p.PenWidth, p.FillColor, p.FillStyle, p.Filled);
        if (p.CornerCount > 0)
            DrawRegularPolygonObject(i, p.RotationAngle, p.CentreX, p.CentreY, p.CornerCount, p.Circumradius);
        if (p.CentreLines != 0) DrawTurnedCentreLines(canvas, {p.CentreX, p.CentreY}, p.Circumradius, p.RotationAngle);
        // The marks of the operation points are drawn with the point labels,
        // once for every kind.
        if (ShowObjectLabels == 0) continue;
        const long double px = ObjectPixelX(p.CentreX), py = ObjectPixelY(p.CentreY);
        DrawLabelDot(canvas, px, py, ReferencePointColor);
        QueueLabel(px, py, QStringLiteral("PG-") + IntToStr(i) + QStringLiteral("-M"));
    }
}

}  // namespace kv
