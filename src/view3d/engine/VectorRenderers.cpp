#include "view3d/engine/VectorRenderers.h"

#include <QPoint>
#include <algorithm>
#include <exception>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/builders/VectorAddition.h"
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

constexpr TColor kWhite = 0xFFFFFF, kSilver = 0xC0C0C0, kYellow = 0x00FFFF;

// A name with its arrow sign above it, in bold.
void WriteVectorName(Canvas& canvas, TColor colour, int x, int y, const QString& name, int arrowX, int arrowY) {
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Font.Color = colour;
    const auto style = canvas.Font.Style;
    canvas.Font.Style = style | fsBold;
    canvas.TextOut(x, y, name);
    canvas.TextOut(arrowX, arrowY, QStringLiteral("\u2192"));
    canvas.Font.Style = style & ~fsBold;
}

// The arrowhead at element i in `fill`: the triangle of the second end of
// i-2 (the shaft), the first end of i-1 and the first end of i; then the
// silver disc at the shaft's foot. The pen and brush stay silver and solid.
void DrawArrowHeadAndFoot(Canvas& canvas, std::size_t i, TColor fill, SegmentSpan segments) {
    const TSegment3D& shaft = segments[i - 2];
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Color = fill;
    canvas.Brush.SetColor(fill);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    const QPoint head[] = {{shaft.ScreenX2, shaft.ScreenY2},
                           {segments[i - 1].ScreenX1, segments[i - 1].ScreenY1},
                           {segments[i].ScreenX1, segments[i].ScreenY1}};
    canvas.Polygon(head);
    canvas.Pen.Color = kSilver;
    canvas.Brush.SetColor(kSilver);
    canvas.Ellipse(shaft.ScreenX1 + 2, shaft.ScreenY1 - 2, shaft.ScreenX1 - 2, shaft.ScreenY1 + 2);
}

// The vector display of a line scene at element i (already projected): the
// line and the drop lines, then the heads of the position vector (silver) and
// of the direction vector (yellow) with their names.
void DrawLineVectorElement(Canvas& canvas, std::size_t i, TColor colour, SegmentSpan segments) {
    const TSegment3D& s = segments[i];
    if (i <= 7) {
        const bool drop = i > 0 && i < 7;
        canvas.Pen.Style = drop ? PenStyle::DashDot : PenStyle::Solid;
        canvas.Pen.Color = drop ? kWhite : colour;
        DrawStoredSegment(canvas, s);
        return;
    }
    if (i != 9 && i != 13) return;
    const TSegment3D& shaft = segments[i - 2];
    DrawArrowHeadAndFoot(canvas, i, i == 9 ? kSilver : kYellow, segments);
    const int X = shaft.ScreenX2, Y = shaft.ScreenY2;
    if (i == 9) WriteVectorName(canvas, kSilver, X + 28, Y, QStringLiteral("r1"), X + 28, Y - 10);
    else if (LineVectorsShown == LineVectorDisplay::TwoPoints)
        WriteVectorName(canvas, kYellow, X + 28, Y, QStringLiteral("P1-P2"), X + 38, Y - 10);
    else WriteVectorName(canvas, kYellow, X + 18, Y, QStringLiteral("a"), X + 18, Y - 8);
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Pen.Color = colour;
}

constexpr TColor kAqua = 0xFFFF00;

// An arrowhead of a plane's arrows at element i: the triangle of the second
// end of i-2, the first end of i-1 and the first end of i, a silver disc at
// the foot, and the name of the arrow by the window.
void DrawPlaneArrowHead(Canvas& canvas, std::size_t i, TColor colour, SegmentSpan segments,
                        const PlaneVectorLabels& plane) {
    const TSegment3D& shaft = segments[i - 2];
    const TColor fill = i == 6 ? kSilver : i == 10 ? kYellow : kAqua;
    DrawArrowHeadAndFoot(canvas, i, fill, segments);
    const int X = shaft.ScreenX2, Y = shaft.ScreenY2;
    if (plane.Names == PlaneArrowNames::PointDirection && i > 6) {
        const QString name = i == 10 ? QStringLiteral("r1") : i == 14 ? QStringLiteral("a") : QStringLiteral("b");
        WriteVectorName(canvas, fill, X + 8, Y, name, X + 8, Y - 10);
    } else if (plane.Names == PlaneArrowNames::ThreePoints && i > 6) {
        const QString name = i == 10 ? QStringLiteral("r1") : i == 14 ? QStringLiteral("P1-P2") : QStringLiteral("P1-P3");
        canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Font.Color = fill;
        const auto style = canvas.Font.Style;
        canvas.Font.Style = style | fsBold;
        canvas.TextOut(X + 38, Y, name);
        canvas.TextOut(i == 10 ? X + 38 : X + 48, Y - 8, QStringLiteral("\u2192"));
        canvas.Font.Style = style & ~fsBold;
    }
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Pen.Color = colour;
}

// A shaft of a plane's arrows drawn in its colour, the pen back to Color after it.
void DrawPlaneShaft(Canvas& canvas, const TSegment3D& s, TColor shaft, TColor colour) {
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Color = shaft;
    DrawStoredSegment(canvas, s);
    canvas.Pen.Color = colour;
}

// The decorations of a plane's element i from its stored pixels: the
// normal's shaft (4) white and named n, the shaft 8 yellow (named r1 in the
// normal form), the shafts 12, 16 (and 20 while drawing lines) aqua, the
// arrowheads 6, 10, 14, 18. Elements 0..3 are the polygon's, drawn by the caller.
void DrawPlaneVectorElement(Canvas& canvas, std::size_t i, TColor colour, SegmentSpan segments,
                            const PlaneVectorLabels& plane, bool lines) {
    const TSegment3D& s = segments[i];
    if (i == 4) {
        DrawPlaneShaft(canvas, s, kWhite, colour);
        WriteVectorName(canvas, kWhite, s.ScreenX2 + 8, s.ScreenY2, QStringLiteral("n"), s.ScreenX2 + 8, s.ScreenY2 - 8);
    } else if (i == 8) {
        DrawPlaneShaft(canvas, s, kYellow, colour);
        if (plane.Names == PlaneArrowNames::Normal)
            WriteVectorName(canvas, kYellow, s.ScreenX2 + 8, s.ScreenY2, QStringLiteral("r1"), s.ScreenX2 + 8,
                            s.ScreenY2 - 10);
    } else if (i == 12 || i == 16 || (lines && i == 20)) {
        DrawPlaneShaft(canvas, s, kAqua, colour);
    } else if (i == 6 || i == 10 || i == 14 || i == 18) {
        DrawPlaneArrowHead(canvas, i, colour, segments, plane);
    }
    canvas.Pen.Color = colour;
}

}  // namespace

void DrawVectorArrows(Bitmap& Bitmap, std::uint8_t Mode, TColor Color, SegmentSpan Segments,
                      const PlaneVectorLabels& Plane, const AuxiliaryLine& Auxiliary) {
    Canvas& canvas = Bitmap.Canvas();
    const std::size_t n = ProcessedCount(Segments);
    const bool plane = Mode >= 3 && Mode <= 5;
    if (!plane || !Graph3DPlaneHatched) {
        const bool lineVectors = Mode <= 2 && LineVectorsShown != LineVectorDisplay::None;
        const bool planeVectors = plane && Plane.PlaneOpen && Plane.ShowsVectors;
        try {
            canvas.Pen.Color = Color;
            canvas.Pen.Style = PenStyle::Solid;
            for (std::size_t i = 0; i < n; ++i) {
                TSegment3D& s = Segments[i];
                if (SegmentInFront(s, kNearLimitFrame)) {
                    ProjectSegment(s);
                    if (lineVectors) {
                        DrawLineVectorElement(canvas, i, Color, Segments);
                    } else if (!planeVectors || i < 4) {
                        if (i == Auxiliary.Element && Auxiliary.Pen != AuxiliaryLinePen::None) {
                            canvas.Pen.Color = kYellow;
                            if (Auxiliary.Pen == AuxiliaryLinePen::DashDotYellow) canvas.Pen.Style = PenStyle::DashDot;
                        }
                        DrawStoredSegment(canvas, s);
                    }
                    else {
                        DrawPlaneVectorElement(canvas, i, Color, Segments, Plane, true);
                    }
                }
                if (i == 0) WriteName(canvas, Mode, s);
            }
        } catch (const std::exception&) {
        }
        canvas.Pen.Style = PenStyle::Solid;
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
            if (Plane.PlaneOpen && i >= 4) {
                DrawPlaneVectorElement(canvas, i, Color, Segments, Plane, false);
                canvas.Brush.SetColor(Color);
            }
            if (i == 0) WriteName(canvas, Mode, s);
        }
    } catch (const std::exception&) {
    }
    canvas.Brush.SetStyle(BrushStyle::Clear);
}

void DrawVectorChain(Bitmap& Bitmap, TColor Color, SegmentSpan Segments) {
    Canvas& canvas = Bitmap.Canvas();
    const std::size_t n = static_cast<std::size_t>(VectorComponentsX.size());
    const std::size_t last = std::min(4 * n + 4, Segments.size());
    try {
        canvas.Pen.Color = Color;
        canvas.Pen.Style = PenStyle::Solid;
        canvas.Font.Color = Color;
        canvas.Brush.SetStyle(BrushStyle::Clear);
        int counted = 0;
        for (std::size_t j = 0; j < last; ++j) {
            TSegment3D& s = Segments[j];
            if (!SegmentInFront(s, kNearLimitFrame)) continue;
            ProjectSegment(s);
            DrawStoredSegment(canvas, s);
            if (j <= 2) continue;
            if (++counted < 4) continue;
            counted = 0;
            // The head: the second end of j-2, the first ends of j-1 and j.
            const TColor fill = j > 4 * n ? TColor{0x0000FF} : kYellow;
            canvas.Brush.SetColor(fill);
            canvas.Brush.SetStyle(BrushStyle::Solid);
            const QPoint head[] = {{Segments[j - 2].ScreenX2, Segments[j - 2].ScreenY2},
                                   {Segments[j - 1].ScreenX1, Segments[j - 1].ScreenY1},
                                   {s.ScreenX1, s.ScreenY1}};
            canvas.Polygon(head);
            canvas.Brush.SetStyle(BrushStyle::Clear);
        }
    } catch (const std::exception&) {
    }
}

void DrawVectorHelperLines(Bitmap& Bitmap, TColor Color, SegmentSpan Segments) {
    (void)Color;
    Canvas& canvas = Bitmap.Canvas();
    const std::size_t n = static_cast<std::size_t>(VectorComponentsX.size());
    const std::size_t last = std::min(12 * n, Segments.size());
    try {
        canvas.Pen.Color = kWhite;
        canvas.Font.Color = kWhite;
        canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Pen.Style = PenStyle::Dot;
        for (std::size_t i = 0; i < last; ++i) {
            TSegment3D& s = Segments[i];
            if (SegmentInFront(s, kNearLimitFrame)) {
                ProjectSegment(s);
                DrawStoredSegment(canvas, s);
            }
            if (i > 0 && i % 12 == 0) {
                const qsizetype k = static_cast<qsizetype>(i / 12);
                auto text = [k](const QStringList& list) { return k < list.size() ? list[k] : QString(); };
                const TSegment3D& first = Segments[i - 12];
                canvas.TextOut(first.ScreenX1, first.ScreenY1,
                               QStringLiteral("(") + text(VectorComponentsX) + QStringLiteral(" / ") +
                                   text(VectorComponentsY) + QStringLiteral(" / ") + text(VectorComponentsZ) +
                                   QStringLiteral(")"));
            }
        }
    } catch (const std::exception&) {
        return;
    }
    canvas.Pen.Style = PenStyle::Solid;
}

}  // namespace kv
