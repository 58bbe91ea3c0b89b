// The painters of the three kinds cut from a circle: the circle section (a
// sector closed by its two radii), the circular arc (the curve alone) and the
// circle segment (the cap cut off by a chord). Each draws its shape, its
// centre lines, the auxiliary construction of a transformed object and the
// labels of its centre and arc end points. Every curve runs counter-clockwise
// on the screen from the end point T2 to T1.
#include <QString>
#include <cmath>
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

using CanvasArcShape = void (Canvas::*)(int, int, int, int, int, int, int, int);

// Arc, Pie or Chord in the box of the circle about the world centre, from the
// ray towards the world point start to the ray towards end.
void DrawCirclePart(Canvas& canvas, CanvasArcShape shape, WorldPoint centre, long double radius, WorldPoint start,
                    WorldPoint end) {
    const long double cx = ObjectPixelX(centre.x), cy = ObjectPixelY(centre.y);
    const long double rx = radius / ViewScaleX, ry = radius / ViewScaleY;
    (canvas.*shape)(ShapePixel(cx + rx), ShapePixel(cy - ry), ShapePixel(cx - rx), ShapePixel(cy + ry),
                    ShapePixel(ObjectPixelX(start.x)), ShapePixel(ObjectPixelY(start.y)),
                    ShapePixel(ObjectPixelX(end.x)), ShapePixel(ObjectPixelY(end.y)));
}

// An angle of 0, or of a whole turn and more, stands for the whole circle.
bool WholeCircle(double angle) { return angle == 0 || angle >= 360; }

template <class R>
bool ValidParent(const R& r, std::int32_t lastIndex, const std::vector<R>& records) {
    return r.ParentIndex >= 0 && r.ParentIndex <= lastIndex && r.ParentIndex < static_cast<std::int32_t>(records.size());
}

// The auxiliary figure over the arc end points: T1 then T2. A line reflection
// stores the image's end points swapped, so there each source end point is
// joined with the image's other one.
template <class R>
void DrawEndPointAuxiliaryLines(Canvas& canvas, const R& parent, const R& image) {
    const WorldPoint from[2] = {{parent.T1X, parent.T1Y}, {parent.T2X, parent.T2Y}};
    WorldPoint to[2] = {{image.T1X, image.T1Y}, {image.T2X, image.T2Y}};
    if (image.TransformKind == 4) std::swap(to[0], to[1]);
    const WorldPoint turned[2] = {{image.TurnedPoint2X, image.TurnedPoint2Y}, {image.TurnedPoint3X, image.TurnedPoint3Y}};
    DrawPointAuxiliaryLines(canvas, PointAuxiliaryLinesOf(image), from, to, turned, ReferencePointsOption != 0);
}

// The similarity figure of a section: an arc about the centre of the
// similarity from each source point to the ray of its image point, and the
// segment along that ray from the turned source point to the image point. The
// source centre gets no ring, and the segment to the image T1 no ring at its
// end.
void DrawSectionSimilarity(Canvas& canvas, const TKreisAusschnitt& parent, const TKreisAusschnitt& image) {
    canvas.Brush.SetStyle(BrushStyle::Clear);
    SetAuxiliaryPen(canvas);
    const bool rings = ReferencePointsOption != 0;
    auto ring = [&](WorldPoint p) {
        if (rings) DrawHelperPointMark(canvas, static_cast<double>(ObjectPixelX(p.x)), static_cast<double>(ObjectPixelY(p.y)));
    };
    const WorldPoint d{image.SimilarityPointX, image.SimilarityPointY};
    const WorldPoint from[3] = {{parent.CentreX, parent.CentreY}, {parent.T1X, parent.T1Y}, {parent.T2X, parent.T2Y}};
    const WorldPoint to[3] = {{image.CentreX, image.CentreY}, {image.T1X, image.T1Y}, {image.T2X, image.T2Y}};
    const WorldPoint turned[3] = {{image.TurnedPoint1X, image.TurnedPoint1Y},
                                  {image.TurnedPoint2X, image.TurnedPoint2Y},
                                  {image.TurnedPoint3X, image.TurnedPoint3Y}};
    for (int k = 0; k < 3; ++k) {
        DrawWorldArc(canvas, d, std::hypot(d.x - from[k].x, d.y - from[k].y), from[k], to[k]);
        if (k > 0) {
            ring(from[k]);
            ring(to[k]);
        }
        ObjectMoveTo(ObjectPixelX(turned[k].x), ObjectPixelY(turned[k].y));
        ObjectLineTo(ObjectPixelX(to[k].x), ObjectPixelY(to[k].y));
        if (k != 1) ring(to[k]);
    }
}

// The auxiliary figure of a section over its centre and both end points.
void DrawSectionAuxiliaryLines(Canvas& canvas, const TKreisAusschnitt& parent, const TKreisAusschnitt& image) {
    if (image.TransformKind == 6) {
        DrawSectionSimilarity(canvas, parent, image);
        return;
    }
    const WorldPoint from[3] = {{parent.CentreX, parent.CentreY}, {parent.T1X, parent.T1Y}, {parent.T2X, parent.T2Y}};
    WorldPoint to[3] = {{image.CentreX, image.CentreY}, {image.T1X, image.T1Y}, {image.T2X, image.T2Y}};
    if (image.TransformKind == 4) std::swap(to[1], to[2]);
    DrawPointAuxiliaryLines(canvas, PointAuxiliaryLinesOf(image), from, to, {}, ReferencePointsOption != 0);
}

void LabelPoint(Canvas& canvas, long double x, long double y, const QString& text) {
    const long double px = ObjectPixelX(x), py = ObjectPixelY(y);
    DrawLabelDot(canvas, px, py, ReferencePointColor);
    QueueLabel(px, py, text);
}

// The labels of the centre and the two arc end points.
template <class R>
void LabelCirclePart(Canvas& canvas, const R& r, const QString& name) {
    LabelPoint(canvas, r.CentreX, r.CentreY, name + QStringLiteral("-M"));
    LabelPoint(canvas, r.T1X, r.T1Y, name + QStringLiteral("-T1"));
    LabelPoint(canvas, r.T2X, r.T2Y, name + QStringLiteral("-T2"));
}

}  // namespace

void DrawObjectsKRA(Canvas& canvas, const ObjectPaintBoxes&) {
    std::vector<TKreisAusschnitt>& sections = ObjectsKRA;
    for (std::int32_t i = 0; i <= LastIndexKRA && i < static_cast<std::int32_t>(sections.size()); ++i) {
        const TKreisAusschnitt& r = sections[static_cast<std::size_t>(i)];
        if (r.Hidden == 1) continue;
        SetObjectPenAndBrush(canvas, r.Color, r.PenStyle, r.PenWidth, r.FillColor, r.FillStyle, r.Filled);
        const WorldPoint centre{r.CentreX, r.CentreY};
        if (WholeCircle(r.SectionAngle)) DrawWorldCircle(canvas, ObjectPixelX(centre.x), ObjectPixelY(centre.y), r.Radius);
        else DrawCirclePart(canvas, &Canvas::Pie, centre, r.Radius, {r.T2X, r.T2Y}, {r.T1X, r.T1Y});
        if (r.CentreLines != 0) DrawTurnedCentreLines(canvas, centre, r.Radius, r.RotationAngle);
        if (ValidParent(r, LastIndexKRA, sections) && AuxiliaryLinesShown(r.HasAuxLines, i, LastIndexKRAUndo))
            DrawSectionAuxiliaryLines(canvas, sections[static_cast<std::size_t>(r.ParentIndex)], r);
        if (ShowObjectLabels != 0) LabelCirclePart(canvas, r, QStringLiteral("CS-") + IntToStr(i));
    }
}

void DrawObjectsKRB(Canvas& canvas, const ObjectPaintBoxes&) {
    std::vector<TKreisAusschnitt>& arcs = ObjectsKRB;
    for (std::int32_t i = 0; i <= LastIndexKRB && i < static_cast<std::int32_t>(arcs.size()); ++i) {
        const TKreisAusschnitt& r = arcs[static_cast<std::size_t>(i)];
        if (r.Hidden == 1) continue;
        // Neither the arc nor the whole circle is ever filled.
        SetObjectPenAndBrush(canvas, r.Color, r.PenStyle, r.PenWidth, r.FillColor, r.FillStyle, 0);
        const WorldPoint centre{r.CentreX, r.CentreY};
        if (WholeCircle(r.SectionAngle)) DrawWorldCircle(canvas, ObjectPixelX(centre.x), ObjectPixelY(centre.y), r.Radius);
        else DrawCirclePart(canvas, &Canvas::Arc, centre, r.Radius, {r.T2X, r.T2Y}, {r.T1X, r.T1Y});
        if (r.CentreLines != 0) DrawTurnedCentreLines(canvas, centre, r.Radius, r.RotationAngle);
        if (ValidParent(r, LastIndexKRB, arcs) && AuxiliaryLinesShown(r.HasAuxLines, i, LastIndexKRBUndo))
            DrawEndPointAuxiliaryLines(canvas, arcs[static_cast<std::size_t>(r.ParentIndex)], r);
        if (ShowObjectLabels != 0) LabelCirclePart(canvas, r, QStringLiteral("CA-") + IntToStr(i));
    }
}

void DrawObjectsKRS(Canvas& canvas, const ObjectPaintBoxes&) {
    std::vector<TKreisAbschnitt>& segments = ObjectsKRS;
    for (std::int32_t i = 0; i <= LastIndexKRS && i < static_cast<std::int32_t>(segments.size()); ++i) {
        const TKreisAbschnitt& r = segments[static_cast<std::size_t>(i)];
        if (r.Hidden == 1) continue;
        SetObjectPenAndBrush(canvas, r.Color, r.PenStyle, r.PenWidth, r.FillColor, r.FillStyle, r.Filled);
        const WorldPoint centre{r.CentreX, r.CentreY};
        // The segment angle plays no part: the chord joins the stored end points.
        DrawCirclePart(canvas, &Canvas::Chord, centre, r.Radius, {r.T2X, r.T2Y}, {r.T1X, r.T1Y});
        if (r.CentreLines != 0) DrawTurnedCentreLines(canvas, centre, r.Radius, r.RotationAngle);
        if (ValidParent(r, LastIndexKRS, segments) && AuxiliaryLinesShown(r.HasAuxLines, i, LastIndexKRSUndo))
            DrawEndPointAuxiliaryLines(canvas, segments[static_cast<std::size_t>(r.ParentIndex)], r);
        if (ShowObjectLabels != 0) LabelCirclePart(canvas, r, QStringLiteral("CG-") + IntToStr(i));
    }
}

}  // namespace kv
