// The painters of the four circle kinds: the circle, its centre lines, the
// auxiliary construction of a transformed circle and the labelled points.
#include <vector>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/AuxiliaryLineParts.h"
#include "objects2d/drawing/CircleConstruction.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/drawing/ObjectPainters.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// A source index has to pass both limits, the last live record and the real vector size, because
// the callers index the vector with it unchecked. With lastIndex 4 and five records, 0 to 4 pass
// while -1 and 5 fail.
bool ValidParent(std::int32_t parent, std::int32_t lastIndex, const std::vector<TKreis>& circles) {
    return parent >= 0 && parent <= lastIndex && parent < static_cast<std::int32_t>(circles.size());
}

// Only the first centre and radius come from the source. The kind of transformation and all its
// parameters are read from the image record, which stores how it was derived.
CircleTransform TransformOf(const TKreis& source, const TKreis& image) {
    CircleTransform t;
    t.Operation = image.TransformKind;
    t.SourceCentre = {source.CentreX, source.CentreY};
    t.SourceRadius = source.Radius;
    t.ImageCentre = {image.CentreX, image.CentreY};
    t.ImageRadius = image.Radius;
    t.TranslationX = image.TranslationX;
    t.TranslationY = image.TranslationY;
    t.RotationCentre = {image.RotationPointX, image.RotationPointY};
    t.RotationAngle = image.RotationAngle;
    t.ReflectionCentre = {image.ReflectionPointX, image.ReflectionPointY};
    t.MirrorPoint1 = {image.LinePoint1X, image.LinePoint1Y};
    t.MirrorPoint2 = {image.LinePoint2X, image.LinePoint2Y};
    t.StretchCentre = {image.StretchingPointX, image.StretchingPointY};
    t.SimilarityCentre = {image.SimilarityPointX, image.SimilarityPointY};
    t.StretchFactor = image.StretchFactor;
    t.RotatedCentre = {image.TurnedPoint1X, image.TurnedPoint1Y};
    return t;
}

// The points are kept in the record, not just drawn, because the label step of DrawCircleKind
// reads them back from there.
void StoreTangentPoints(TKreis& circle, WorldPoint tp1, WorldPoint tp2) {
    circle.TangentPoint1X = static_cast<double>(tp1.x);
    circle.TangentPoint1Y = static_cast<double>(tp1.y);
    circle.TangentPoint2X = static_cast<double>(tp2.x);
    circle.TangentPoint2Y = static_cast<double>(tp2.y);
}

// The two diameters parallel to the axes, each 15 pixels longer at both ends,
// dash-dotted black; the pen and brush come back as they were.
void DrawCircleCentreLines(Canvas& canvas, const TKreis& c) {
    // The pen setting lasts as long as this object lives, so it must stay a named local that
    // outlasts the four drawing calls.
    const CentreLinePen pen(canvas);
    const long double cx = ObjectPixelX(c.CentreX), cy = ObjectPixelY(c.CentreY);
    const long double r = c.Radius;
    // The 15 is added after the conversion to pixels, so the overhang stays the same at every
    // zoom.
    ObjectMoveTo(ObjectPixelX(c.CentreX - r) - 15, cy);
    ObjectLineTo(ObjectPixelX(c.CentreX + r) + 15, cy);
    // Pixel y grows downwards: the lower end at CentreY - r is lengthened with +15, the upper end
    // with -15.
    ObjectMoveTo(cx, ObjectPixelY(c.CentreY - r) + 15);
    ObjectLineTo(cx, ObjectPixelY(c.CentreY + r) - 15);
}

// The dot is painted at once, but the text is only queued at the same pixel position, so it
// appears when the queued labels are drawn.
void LabelPoint(Canvas& canvas, long double x, long double y, TColor dot, const QString& text) {
    const long double px = ObjectPixelX(x), py = ObjectPixelY(y);
    DrawLabelDot(canvas, px, py, dot);
    QueueLabel(px, py, text);
}

// The vector is not const because drawing a construction writes tangent points into the image and
// sometimes into its source. Records are painted in ascending index, so a later circle lies over
// an earlier one.
void DrawCircleKind(Canvas& canvas, std::vector<TKreis>& circles, std::int32_t lastIndex, std::int32_t undoLastIndex,
                    const QString& prefix, bool throughThreePoints) {
    // A lastIndex of -1 means an empty kind and gives no pass; one beyond the vector stops at its
    // real size.
    for (std::int32_t i = 0; i <= lastIndex && i < static_cast<std::int32_t>(circles.size()); ++i) {
        TKreis& c = circles[static_cast<std::size_t>(i)];
        // A hidden circle gets no construction and no labels either. It can still serve as the
        // source of a visible image, since the parent check ignores Hidden.
        if (c.Hidden == 1) continue;
        SetObjectPenAndBrush(canvas, c.Color, c.PenStyle, c.PenWidth, c.FillColor, c.FillStyle, c.Filled);
        const long double cx = ObjectPixelX(c.CentreX), cy = ObjectPixelY(c.CentreY);
        // The centre is passed in pixels, the radius in world units.
        DrawWorldCircle(canvas, cx, cy, c.Radius);
        if (c.CentreLines != 0) DrawCircleCentreLines(canvas, c);

        // A circle whose source is gone (deleted, or a damaged file) has no construction.
        const bool parentValid = ValidParent(c.ParentIndex, lastIndex, circles);
        if (AuxiliaryLinesShown(c.HasAuxLines, i, undoLastIndex)) {
            // The clear brush keeps closed figures of the construction from covering the circle.
            // The next record sets its own pen and brush.
            canvas.Brush.SetStyle(BrushStyle::Clear);
            if (parentValid && ConstructionSetsImagePoints(c.TransformKind)) {
                TKreis& source = circles[static_cast<std::size_t>(c.ParentIndex)];
                const CircleConstruction plan = PlanCircleConstruction(TransformOf(source, c));
                DrawCircleConstruction(canvas, plan);
                // The source's points are replaced only when the plan supplies them, the image's
                // always. Two images of one source overwrite the same fields, so each image's
                // labels must be drawn in the same pass of the loop, right after this store.
                if (plan.sourcePointsSet) StoreTangentPoints(source, plan.sourceTP1, plan.sourceTP2);
                StoreTangentPoints(c, plan.imageTP1, plan.imageTP2);
            }
        }

        // Labels come last and are skipped with continue, so a step that must run without labels
        // belongs above this line.
        if (ShowObjectLabels == 0) continue;
        const QString name = prefix + IntToStr(i);
        LabelPoint(canvas, c.CentreX, c.CentreY, ReferencePointColor, name + QStringLiteral("-M"));
        if (throughThreePoints) {
            // The dot colour depends on FillColor alone, even when the circle is not filled.
            const TColor dot = c.FillColor == 0 ? clRed : clBlack;
            for (int k = 0; k < 3; ++k)
                LabelPoint(canvas, c.PassPointX[k], c.PassPointY[k], dot, name + QStringLiteral("-P") + IntToStr(k + 1));
        }
        // All four labels carry the image's name, also the U points that lie on the source: image
        // 3 of circle 1 gives CM-3-U1. The positions are the stored ones, whether or not the
        // construction was drawn in this pass.
        if (AuxObjectsMode != 0 && c.IsOriginObject == 0 && parentValid) {
            const TKreis& source = circles[static_cast<std::size_t>(c.ParentIndex)];
            LabelPoint(canvas, source.TangentPoint1X, source.TangentPoint1Y, ReferencePointColor, name + QStringLiteral("-U1"));
            LabelPoint(canvas, source.TangentPoint2X, source.TangentPoint2Y, ReferencePointColor, name + QStringLiteral("-U2"));
            LabelPoint(canvas, c.TangentPoint1X, c.TangentPoint1Y, ReferencePointColor, name + QStringLiteral("-T1"));
            LabelPoint(canvas, c.TangentPoint2X, c.TangentPoint2Y, ReferencePointColor, name + QStringLiteral("-T2"));
        }
    }
}

}  // namespace

void DrawObjectsKRE(Canvas& canvas, const ObjectPaintBoxes&) {
    DrawCircleKind(canvas, ObjectsKRE, LastIndexKRE, LastIndexKREUndo, QStringLiteral("CM-"), false);
}
void DrawObjectsKRV(Canvas& canvas, const ObjectPaintBoxes&) {
    DrawCircleKind(canvas, ObjectsKRV, LastIndexKRV, LastIndexKRVUndo, QStringLiteral("CV-"), false);
}
// The only kind that passes true, which adds the labels P1 to P3 of its pass points, such as
// CP-2-P1.
void DrawObjectsKDP(Canvas& canvas, const ObjectPaintBoxes&) {
    DrawCircleKind(canvas, ObjectsKDP, LastIndexKDP, LastIndexKDPUndo, QStringLiteral("CP-"), true);
}
void DrawObjectsKKO(Canvas& canvas, const ObjectPaintBoxes&) {
    DrawCircleKind(canvas, ObjectsKKO, LastIndexKKO, LastIndexKKOUndo, QStringLiteral("CC-"), false);
}

}  // namespace kv
