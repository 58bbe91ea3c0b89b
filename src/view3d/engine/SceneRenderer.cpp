/*
 * Draws a scene array in up to three passes tried in turn: the scale frame, a topic's fill
 * painter, then plain lines. RenderSegments picks them from the Graph3D flags, and a frame or fill
 * pass that completes its job ends the call. The passes share gOrientations: the frame pass stores
 * it, and a later line pass with Graph3DFillPass clear reads it to choose its frame lines, so the
 * frame has to be drawn first.
 */
#include "view3d/engine/SceneRenderer.h"

#include <QPoint>
#include <algorithm>
#include <exception>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

// Keeps its values between calls of RenderSegments; while they are 0, a line pass with
// Graph3DFillPass clear draws no lines, since it asks for values above 0.
std::array<double, 3> gOrientations{};   // far, left, floor

// The list is a local static, built on first use, so registrations from other translation units
// can run in any initialisation order.
std::vector<const SceneFillPainter*>& Painters() {
    static std::vector<const SceneFillPainter*> painters;
    return painters;
}

constexpr std::size_t kFaceFirst[3] = {123, 125, 127};   // the outline pairs of far face, left face, floor

void DrawStored(Canvas& canvas, const TSegment3D& s) {
    MoveToClamped(canvas, s.ScreenX1, s.ScreenY1);
    LineToClamped(canvas, s.ScreenX2, s.ScreenY2);
}

// The four corners of a frame face: both ends of its first outline element,
// then both ends of its second.
std::array<QPoint, 4> FaceCorners(SegmentSpan segments, std::size_t first) {
    const TSegment3D& a = segments[first];
    const TSegment3D& b = segments[first + 1];
    const ProjectedPoint p[4] = {ProjectPoint(a.X1, a.Y1, a.Z1), ProjectPoint(a.X2, a.Y2, a.Z2),
                                 ProjectPoint(b.X1, b.Y1, b.Z1), ProjectPoint(b.X2, b.Y2, b.Z2)};
    std::array<QPoint, 4> corners;
    for (std::size_t c = 0; c < 4; ++c) corners[c] = QPoint(p[c].X, p[c].Y);
    return corners;
}

// The order in which style 3 paints the faces, by the signs of the three
// orientation values (far, left, floor; + means greater than 0).
std::array<FrameFace, 3> FacePaintOrder(const std::array<double, 3>& o) {
    // Faces whose value is not above 0 come first, so the faces nearer the viewer are painted over
    // them. With far and floor positive and left negative the order is left, far, floor; the last
    // return serves the remaining patterns, where far, left, floor already fits.
    const bool far = o[0] > 0, left = o[1] > 0, floor = o[2] > 0;
    using F = FrameFace;
    if (far && left && !floor) return {F::Floor, F::Far, F::Left};
    if (far && !left && !floor) return {F::Left, F::Floor, F::Far};
    if (far && !left && floor) return {F::Left, F::Far, F::Floor};
    if (!far && left && !floor) return {F::Far, F::Floor, F::Left};
    return {F::Far, F::Left, F::Floor};
}

// The scale frame with its faces (style 3) and labels. False when a fault
// interrupted it, or the array is not a scale frame.
bool FramePass(Canvas& canvas, SegmentSpan segments) {
    // The faces read elements 123 to 128, so at least 129 are needed; false sends RenderSegments
    // on to the next passes.
    if (segments.size() < 129) return false;
    try {
        canvas.Brush.SetStyle(BrushStyle::Solid);
        canvas.Brush.SetColor(Graph3DFrameFillColor);
        canvas.Pen.Color = Graph3DFrameStyle == 3 ? Graph3DFrameColor2 : Graph3DFrameColor;
        canvas.Font.Color = Graph3DTextColor;
        std::array<std::array<QPoint, 4>, 3> faces;
        // The orientations are stored for style 1 too, although it paints no faces, because the
        // line pass depends on them.
        for (std::size_t f = 0; f < 3; ++f) {
            faces[f] = FaceCorners(segments, kFaceFirst[f]);
            const auto& c = faces[f];
            gOrientations[f] = FaceOrientation(c[0].x(), c[0].y(), c[1].x(), c[1].y(), c[2].x(), c[2].y());
        }
        if (Graph3DFrameStyle == 3) {
            for (FrameFace f : FacePaintOrder(gOrientations)) canvas.Polygon(faces[static_cast<std::size_t>(f)]);
        }
        DrawScaleFrameGridAndLabels(canvas, segments);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// True when the fill pass ended the call (a painter applied that does not go on).
bool FillPass(Bitmap& bitmap, SegmentSpan segments) {
    std::vector<const SceneFillPainter*> painters = Painters();
    // Sorts a copy; painters of equal Place keep their order of registration.
    std::stable_sort(painters.begin(), painters.end(),
                     [](const SceneFillPainter* a, const SceneFillPainter* b) { return a->Place < b->Place; });
    for (const SceneFillPainter* p : painters) {
        if (!p->Applies || !p->Applies()) continue;
        if (p->Paint) p->Paint(bitmap, segments);
        // A painter that applies ends the pass even when it has no Paint.
        if (!p->GoesOn) return true;
    }
    return false;
}

void LinePass(Bitmap& bitmap, TColor color, SegmentSpan segments) {
    Canvas& canvas = bitmap.Canvas();
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.Pen.Color = color;
    try {
        const std::size_t n = ProcessedCount(segments);
        for (std::size_t i = 0; i < n; ++i) {
            if (!Graph3DFillPass) {
                const int face = FrameFaceOfElement(i);
                if (face < 0 || !(gOrientations[static_cast<std::size_t>(face)] > 0)) continue;
            }
            TSegment3D& s = segments[i];
            if (!SegmentInFront(s, kNearLimitLines)) continue;
            ProjectSegment(s);
            DrawStored(canvas, s);
        }
    } catch (const std::exception&) {
        // A fault ends the lines; the legend is written all the same.
    }
    DrawSceneLegend(bitmap);
}

}  // namespace

SceneFillPainterRegistration::SceneFillPainterRegistration(const SceneFillPainter& painter) {
    Painters().push_back(&painter);
}

const std::array<double, 3>& FrameFaceOrientations() { return gOrientations; }

void ResetFrameFaceOrientations() { gOrientations = {}; }

// Twice the signed area of the triangle of the three corners, positive when they run
// counter-clockwise on a screen whose y grows downwards: (0,0), (10,0), (0,-10) give 100, and with
// (0,10) as the third corner -100. The casts keep the differences from overflowing int.
double FaceOrientation(int X0, int Y0, int X1, int Y1, int X2, int Y2) {
    return (static_cast<double>(X1) - X0) * (static_cast<double>(Y0) - Y2) -
           (static_cast<double>(Y0) - Y1) * (static_cast<double>(X2) - X0);
}

// Each index from 0 to 128 has exactly one face; 129 upwards gives -1, which the line pass skips.
int FrameFaceOfElement(std::size_t i) {
    constexpr int kFar = 0, kLeft = 1, kFloor = 2;
    if ((i >= 61 && i <= 80) || (i >= 82 && i <= 101) || i == 126) return kLeft;
    if (i <= 40 || i == 60 || (i >= 123 && i <= 125) || i == 127) return kFar;
    if ((i >= 41 && i <= 59) || (i >= 102 && i <= 122) || i == 81 || i == 128) return kFloor;
    return -1;
}

void RenderSegments(Bitmap& Bitmap, TColor Color, SegmentSpan Segments) {
    Canvas& canvas = Bitmap.Canvas();
    canvas.Pen.Style = PenStyle::Solid;
    if (Graph3DFramePass && (Graph3DFrameStyle == 1 || Graph3DFrameStyle == 3)) {
        if (FramePass(canvas, Segments)) return;
    }
    if (Graph3DFill && Graph3DFillPass && !Graph3DFillSuppressed) {
        if (FillPass(Bitmap, Segments)) return;
    }
    LinePass(Bitmap, Color, Segments);
}

void FillIntegralCells(Bitmap& Bitmap, SegmentSpan Segments) {
    Canvas& canvas = Bitmap.Canvas();
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.Brush.SetColor(Graph3DFillColor);
    const std::size_t n = ProcessedCount(Segments);
    try {
        // All elements are projected first, because a cell also uses the pixels of elements up to
        // 48 places back.
        for (std::size_t i = 0; i < n; ++i) ProjectSegment(Segments[i]);
        if (n < 3) return;
        for (std::size_t i = 26; i + 3 <= n; i += 2) {
            const TSegment3D& s = Segments[i];
            const TSegment3D& b = Segments[i - 2];
            std::array<QPoint, 4> corners;
            // True for i = 72, 120, 168 and so on: the cell joins back to an earlier element
            // instead of pairing i with i - 2. At 72 it uses elements 70, 71 and 24. As 72 is the
            // smallest such i, i - 48 never falls below 24.
            if (i % 24 == 0 && i % 48 != 0) {
                const TSegment3D& c = Segments[i - 1];
                const TSegment3D& d = Segments[i - 48];
                if (b.ScreenY1 == b.ScreenY2 && b.ScreenY1 == d.ScreenY1) continue;
                corners = {QPoint(b.ScreenX1, b.ScreenY1), QPoint(b.ScreenX2, b.ScreenY2),
                           QPoint(c.ScreenX2, c.ScreenY2), QPoint(d.ScreenX1, d.ScreenY1)};
            } else {
                corners = {QPoint(s.ScreenX2, s.ScreenY2), QPoint(s.ScreenX1, s.ScreenY1),
                           QPoint(b.ScreenX1, b.ScreenY1), QPoint(b.ScreenX2, b.ScreenY2)};
            }
            canvas.Polygon(corners);
        }
    } catch (const std::exception&) {
        // A fault ends the cells.
    }
}

}  // namespace kv
