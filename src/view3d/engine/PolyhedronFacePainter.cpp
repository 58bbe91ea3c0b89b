/*
 * Paints a solid in two stages that share the vertex array. The face stage looks up the tables for
 * SolidIndex, projects each face's corners into one reused point buffer, tests their turn and
 * fills or outlines the polygon. The vertex stage then projects the vertices again, this time into
 * their screen fields, and draws the numbered marks over the faces. The display switches of the
 * open windows decide between filling, outlines and marks.
 */
#include "view3d/engine/PolyhedronFacePainter.h"

#include <QPoint>
#include <array>

#include "platform/base/NumberText.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/solids/PolyhedronFaceTables.h"
#include "view3d/solids/PolyhedronVertices.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

constexpr TColor kBlack = 0x000000, kWhite = 0xFFFFFF;

// The two wire modes differ only in the turn test: VisibleWire obeys it, FullWire outlines every
// face.
enum class FaceMode : std::uint8_t { Filled, VisibleWire, FullWire };

// Fill wins: with it on, HiddenLines has no effect.
FaceMode ModeOf(const PolyhedronDisplay& d) {
    if (d.Fill) return FaceMode::Filled;
    return d.HiddenLines ? FaceMode::FullWire : FaceMode::VisibleWire;
}

// One face: its corners into the shared point buffer, the turn test, then
// the painting in the mode of each open window (the special one first).
void ProjectAndFillFace(Canvas& canvas, SegmentSpan vertices, std::array<QPoint, 10>& buffer, TColor colour,
                        const TPolyhedronFace& face, const PolyhedronPaintState& state) {
    // The buffer is shared by all faces and holds ten points, so Count must not exceed 10. It must
    // be at least 3, or the turn test below would read corners left by an earlier face.
    for (std::size_t k = 0; k < face.Count; ++k) {
        const TSegment3D& v = vertices[face.Indices[k]];
        const ProjectedPoint p = ProjectPoint(v.X1, v.Y1, v.Z1);
        buffer[k] = QPoint(p.X, p.Y);
    }
    const double x0 = buffer[0].x(), y0 = buffer[0].y(), x1 = buffer[1].x(), y1 = buffer[1].y(),
                 x2 = buffer[2].x(), y2 = buffer[2].y();
    // Cross product of the edges from corner 0 to corners 1 and 2, with y taken upwards. Pixels
    // (0,0), (10,0), (0,10) give 10 * (0 - 10) - 0 = -100, so that face is visible only when
    // Clockwise is false. A face seen edge-on gives 0 and is never visible. Doubles keep the
    // products of far-off pixels from overflowing an int.
    const double q = (x1 - x0) * (y0 - y2) - (y0 - y1) * (x2 - x0);
    const bool visible = face.Clockwise ? q > 0 : q < 0;
    const std::span<const QPoint> corners(buffer.data(), face.Count);
    auto paint = [&](const PolyhedronDisplay& display) {
        switch (ModeOf(display)) {
        case FaceMode::Filled:
            if (!visible) return;
            canvas.Brush.SetColor(colour);
            canvas.Polygon(corners);
            return;
        case FaceMode::VisibleWire:
            if (!visible) return;
            [[fallthrough]];
        case FaceMode::FullWire:
            canvas.Brush.SetStyle(BrushStyle::Clear);
            canvas.Pen.Color = kWhite;
            canvas.Polygon(corners);
            canvas.Pen.Width = 1;
            return;
        }
    };
    // Both sets of switches apply to whichever list the face came from; with both windows open it
    // can be painted twice, the Archimedean way last.
    if (state.SpecialOpen) paint(state.Special);
    if (state.ArchimedeanOpen) paint(state.Archimedean);
}

// Faces are painted in table order without depth sorting, so a later filled face covers an earlier
// one where they overlap.
void PaintFaces(Canvas& canvas, SegmentSpan vertices, PolyhedronList list, const PolyhedronPaintState& state,
                std::array<QPoint, 10>& buffer) {
    for (const TPolyhedronFace& face : PolyhedronFaces(list, SolidIndex))
        ProjectAndFillFace(canvas, vertices, buffer, PolyhedronFaceColour(face.Count), face, state);
}

}  // namespace

// Any number of sides not listed takes the sixth colour, 7 as well as 10.
std::int32_t PolyhedronFaceColour(int sides) {
    switch (sides) {
    case 3: return Graph3DObjectColor1;
    case 4: return Graph3DObjectColor2;
    case 5: return Graph3DObjectColor3;
    case 6: return Graph3DObjectColor4;
    case 8: return Graph3DObjectColor5;
    default: return Graph3DObjectColor6;
    }
}

void FillPolyhedronFaces(Bitmap& Bitmap, SegmentSpan Vertices, const PolyhedronPaintState& State) {
    Canvas& canvas = Bitmap.Canvas();
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.Pen.Color = kBlack;
    const std::size_t count = ProcessedCount(Vertices);
    std::array<QPoint, 10> buffer{};
    try {
        // The tables name only vertices below their solid's count; an array
        // that holds another solid (a build that appended nothing) is left alone.
        auto fits = [&](PolyhedronList list) {
            // The whole list is checked before its first face is painted, so a mismatch paints
            // nothing rather than part of a solid. With a count of 12, index 11 passes and index
            // 12 rejects the list.
            for (const TPolyhedronFace& face : PolyhedronFaces(list, SolidIndex))
                for (std::size_t k = 0; k < face.Count; ++k)
                    if (face.Indices[k] >= count) return false;
            return true;
        };
        if (State.ArchimedeanOpen && fits(PolyhedronList::Archimedean))
            PaintFaces(canvas, Vertices, PolyhedronList::Archimedean, State, buffer);
        if (State.SpecialOpen) {
            if (State.JohnsonActive && fits(PolyhedronList::Johnson))
                PaintFaces(canvas, Vertices, PolyhedronList::Johnson, State, buffer);
            if (State.FurtherActive && fits(PolyhedronList::Further))
                PaintFaces(canvas, Vertices, PolyhedronList::Further, State, buffer);
        }
    } catch (...) {
        // the faces painted so far stay
    }
    const bool marks = (State.ArchimedeanOpen && !State.Archimedean.Fill && State.Archimedean.Inscribe) ||
                       (State.SpecialOpen && !State.Special.Fill && State.Special.Inscribe);
    const long double d = ViewDistance;
    for (std::size_t i = 0; i < count; ++i) {
        TSegment3D& v = Vertices[i];
        if (!(d + v.Z1 > kNearLimitFrame && d + v.Z2 > kNearLimitFrame)) continue;
        // One try per vertex: a pixel out of range skips that vertex alone, whereas in the face
        // stage it ends all remaining faces.
        try {
            ProjectSegment(v);
        } catch (...) {
            continue;
        }
        MoveToClamped(canvas, v.ScreenX1, v.ScreenY1);
        // Stands after the projection so that the screen fields are refreshed even when no marks
        // are wanted.
        if (!marks) continue;
        const int x = v.ScreenX1, y = v.ScreenY1;
        canvas.Brush.SetStyle(BrushStyle::Solid);
        canvas.Brush.SetColor(kWhite);
        canvas.Ellipse(x + 3, y - 3, x - 3, y + 3);
        canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Font.Color = kWhite;
        // The number counts from 0 and is the same index the face tables use for this vertex.
        canvas.TextOut(x, y, IntToStr(static_cast<std::int64_t>(i)));
    }
}

}  // namespace kv
