#include "view3d/engine/VectorRenderers.h"

#include <QPoint>
#include <exception>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

void DrawStoredSegment(Canvas& canvas, const TSegment3D& s) {
    canvas.MoveTo(s.ScreenX1, s.ScreenY1);
    canvas.LineTo(s.ScreenX2, s.ScreenY2);
}

// The name at element 0 of the two-line and two-plane scenes.
void WriteName(Canvas& canvas, std::uint8_t mode, const TSegment3D& s) {
    QString name;
    TColor colour = 0;
    switch (mode) {
    case 1: name = QStringLiteral("s1"), colour = Graph3DObjectColor1; break;
    case 2: name = QStringLiteral("s2"), colour = Graph3DObjectColor3; break;
    case 3: name = QStringLiteral("P1"), colour = Graph3DObjectColor1; break;
    case 4: name = QStringLiteral("P2"), colour = Graph3DObjectColor2; break;
    default: return;
    }
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Font.Color = colour;
    canvas.TextOut(s.ScreenX1, s.ScreenY1, name);
}

}  // namespace

void DrawVectorArrows(Bitmap& Bitmap, std::uint8_t Mode, TColor Color, SegmentSpan Segments) {
    Canvas& canvas = Bitmap.Canvas();
    const std::size_t n = ProcessedCount(Segments);
    const bool plane = Mode >= 3 && Mode <= 5;
    if (!plane || !Graph3DPlaneHatched) {
        try {
            canvas.Pen.Color = Color;
            canvas.Pen.Style = PenStyle::Solid;
            for (std::size_t i = 0; i < n; ++i) {
                TSegment3D& s = Segments[i];
                if (SegmentInFront(s, kNearLimitFrame)) {
                    ProjectSegment(s);
                    DrawStoredSegment(canvas, s);
                }
                if (i == 0) WriteName(canvas, Mode, s);
            }
        } catch (const std::exception&) {
        }
        return;
    }
    try {
        canvas.Pen.Color = Color;
        canvas.Brush.SetColor(Color);
        // Groups of three corners when the builder made a triangle of this plane.
        const bool triangle = (ArrowFirstPlane && ArrowPlaneSelect == 1) || (ArrowSecondPlane && ArrowPlaneSelect == 2);
        const std::size_t group = triangle ? 3 : 4;
        std::vector<QPoint> corners;
        bool allInFront = true;
        for (std::size_t i = 0; i < n; ++i) {
            TSegment3D& s = Segments[i];
            canvas.Brush.SetStyle(BrushStyle::BDiagonal);
            const bool front = SegmentInFront(s, kNearLimitFrame);
            if (front) ProjectSegment(s);
            allInFront = allInFront && front;
            corners.emplace_back(s.ScreenX1, s.ScreenY1);
            if (corners.size() == group) {
                if (allInFront) canvas.Polygon(corners);
                corners.clear();
                allInFront = true;
            }
            if (i == 0) WriteName(canvas, Mode, s);
        }
    } catch (const std::exception&) {
    }
    canvas.Brush.SetStyle(BrushStyle::Clear);
}

}  // namespace kv
