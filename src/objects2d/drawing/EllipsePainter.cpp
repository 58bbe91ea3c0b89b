// The painter of the ellipse objects: the outline turned by the ellipse's own
// angle, its centre lines, the auxiliary lines of a transformed ellipse and
// the labels of the centre and the four axis ends.
#include <QPoint>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/AuxiliaryLineParts.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/drawing/ObjectPainters.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

constexpr int kOutlineSegments = 100;

// The closed polygon of the ellipse about the pixel (cx, cy) with the pixel
// half axes a and b, turned by angle radians, point k at t = 2 pi k / 100.
void DrawTurnedEllipseOutline(Canvas& canvas, int cx, int cy, int a, int b, double angle) {
    const double s = std::sin(angle), c = std::cos(angle);
    std::vector<QPoint> points;
    points.reserve(kOutlineSegments);
    for (int k = 0; k < kOutlineSegments; ++k) {
        const double t = static_cast<double>(k) / kOutlineSegments * 2 * std::numbers::pi;
        const double x = cx - a * std::cos(t) * c + b * std::sin(t) * s;
        const double y = cy + a * std::cos(t) * s + b * std::sin(t) * c;
        points.emplace_back(ShapePixel(x), ShapePixel(y));
    }
    canvas.Polygon(points);
}

// Both axes, each reaching a tenth of its half axis beyond the vertices,
// dash-dotted black; pen and brush come back as they were.
void DrawEllipseCentreLines(Canvas& canvas, const TEllipse& e) {
    const CentreLinePen pen(canvas);
    const WorldPoint m{e.CentreX, e.CentreY};
    const long double ra = 1.1L * e.HalfAxisA, rb = 1.1L * e.HalfAxisB;
    const WorldPoint ends[4] = {{m.x - ra, m.y}, {m.x + ra, m.y}, {m.x, m.y - rb}, {m.x, m.y + rb}};
    for (int k = 0; k < 4; k += 2) {
        const WorldPoint from = TurnPointAbout(ends[k], m, e.RotationAngle);
        const WorldPoint to = TurnPointAbout(ends[k + 1], m, e.RotationAngle);
        ObjectMoveTo(ObjectPixelX(from.x), ObjectPixelY(from.y));
        ObjectLineTo(ObjectPixelX(to.x), ObjectPixelY(to.y));
    }
}

// The defining points M, P1, P2, P3, P4 of an ellipse.
std::array<WorldPoint, 5> DefiningPoints(const TEllipse& e) {
    return {{{e.CentreX, e.CentreY},
             {e.Vertex1X, e.Vertex1Y},
             {e.Vertex2X, e.Vertex2Y},
             {e.Vertex3X, e.Vertex3Y},
             {e.Vertex4X, e.Vertex4Y}}};
}

void DrawEllipseAuxiliaryLines(Canvas& canvas, const TEllipse& parent, const TEllipse& e) {
    const PointAuxiliaryLines aux = PointAuxiliaryLinesOf(e);
    const std::array<WorldPoint, 5> from = DefiningPoints(parent);
    const std::array<WorldPoint, 5> to = DefiningPoints(e);
    const std::array<WorldPoint, 5> turned = {{{e.TurnedPoint1X, e.TurnedPoint1Y},
                                               {e.TurnedPoint2X, e.TurnedPoint2Y},
                                               {e.TurnedPoint3X, e.TurnedPoint3Y},
                                               {e.TurnedPoint4X, e.TurnedPoint4Y},
                                               {e.TurnedPoint5X, e.TurnedPoint5Y}}};
    DrawPointAuxiliaryLines(canvas, aux, from, to, turned, ReferencePointsOption != 0);
}

}  // namespace

void DrawObjectsELL(Canvas& canvas, const ObjectPaintBoxes&) {
    std::vector<TEllipse>& ellipses = ObjectsELL;
    for (std::int32_t i = 0; i <= LastIndexELL && i < static_cast<std::int32_t>(ellipses.size()); ++i) {
        const TEllipse& e = ellipses[static_cast<std::size_t>(i)];
        if (e.Hidden == 1) continue;
        SetObjectPenAndBrush(canvas, e.Color, e.PenStyle, e.PenWidth, e.FillColor, e.FillStyle, e.Filled);
        // Half axes in whole pixels, turned in pixels: with unequal scales the
        // outline is not the image of the world ellipse.
        DrawTurnedEllipseOutline(canvas, ShapePixel(ObjectPixelX(e.CentreX)), ShapePixel(ObjectPixelY(e.CentreY)),
                                 ShapePixel(e.HalfAxisA / ViewScaleX), ShapePixel(e.HalfAxisB / ViewScaleY),
                                 e.RotationAngle * std::numbers::pi / 180);
        if (e.CentreLines != 0) DrawEllipseCentreLines(canvas, e);

        // An ellipse whose source is gone (deleted, or a damaged file) has no construction.
        const bool parentValid = e.ParentIndex >= 0 && e.ParentIndex <= LastIndexELL &&
                                 e.ParentIndex < static_cast<std::int32_t>(ellipses.size());
        if (AuxiliaryLinesShown(e.HasAuxLines, i, LastIndexELLUndo)) {
            canvas.Brush.SetStyle(BrushStyle::Clear);
            if (parentValid) DrawEllipseAuxiliaryLines(canvas, ellipses[static_cast<std::size_t>(e.ParentIndex)], e);
        }

        if (ShowObjectLabels == 0) continue;
        const QString name = QStringLiteral("E-") + IntToStr(i);
        const char* suffixes[5] = {"-M", "-P1", "-P2", "-P3", "-P4"};
        const std::array<WorldPoint, 5> points = DefiningPoints(e);
        for (int k = 0; k < 5; ++k) {
            const long double px = ObjectPixelX(points[static_cast<std::size_t>(k)].x);
            const long double py = ObjectPixelY(points[static_cast<std::size_t>(k)].y);
            DrawLabelDot(canvas, px, py, ReferencePointColor);
            QueueLabel(px, py, name + QLatin1StringView(suffixes[k]));
        }
    }
}

}  // namespace kv
