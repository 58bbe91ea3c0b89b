// Auxiliary lines of transformed objects drawn point by point, and the table
// of the kinds' painters.
#include <QString>
#include <cmath>

#include "objects2d/drawing/DrawOrder.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/drawing/ObjectPainters.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// The result stays in world units, which is what DrawWorldArc gets as its radius; only the line
// ends and rings are turned into pixels here.
long double Distance(WorldPoint a, WorldPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// The three spans run in parallel: index k names the same defining point before the operation,
// after it, and, for kind 6, after its rotation part alone. Pen and brush are not put back, so a
// caller sets its own before it draws the next object.
void DrawPointAuxiliaryLines(Canvas& canvas, const PointAuxiliaryLines& aux, std::span<const WorldPoint> parent,
                             std::span<const WorldPoint> image, std::span<const WorldPoint> turned, bool rings) {
    canvas.Brush.SetStyle(BrushStyle::Clear);
    // Does nothing when rings is false, so the cases below can call it without asking.
    auto ring = [&](WorldPoint p) {
        if (rings) DrawHelperPointMark(canvas, static_cast<double>(ObjectPixelX(p.x)), static_cast<double>(ObjectPixelY(p.y)));
    };
    auto segment = [&](WorldPoint a, WorldPoint b, bool ringAtA) {
        ObjectMoveTo(ObjectPixelX(a.x), ObjectPixelY(a.y));
        if (ringAtA) ring(a);
        ObjectLineTo(ObjectPixelX(b.x), ObjectPixelY(b.y));
        ring(b);
    };
    // Surplus points in the longer span are ignored, and an empty span draws no connecting lines
    // or arcs.
    const std::size_t n = std::min(parent.size(), image.size());
    switch (aux.TransformKind) {
    case 1:
    case 3:
    case 7:
    case 8:
        SetAuxiliaryPen(canvas);
        for (std::size_t k = 0; k < n; ++k) segment(parent[k], image[k], true);
        break;
    case 2:
        SetAuxiliaryPen(canvas);
        for (std::size_t k = 0; k < n; ++k) {
            // A rotation keeps the distance from its centre, so the arc with the image's radius
            // also meets the parent point.
            DrawWorldArc(canvas, aux.RotationPoint, Distance(aux.RotationPoint, image[k]), parent[k], image[k]);
            ring(parent[k]);
            ring(image[k]);
        }
        break;
    case 4:
        SetReflectionPen(canvas);
        DrawReflectionLine(canvas, aux.LinePoint1.x, aux.LinePoint1.y, aux.LinePoint2.x, aux.LinePoint2.y);
        // Without this change of pen the connecting lines would come out in the reflection pen.
        SetAuxiliaryPen(canvas);
        for (std::size_t k = 0; k < n; ++k) segment(parent[k], image[k], true);
        break;
    case 5:
        SetAuxiliaryPen(canvas);
        // Parent and image both get a line from the centre, so the figure reaches the farther one
        // whether the factor enlarges or shrinks.
        for (std::size_t k = 0; k < n; ++k) segment(aux.StretchingPoint, parent[k], true);
        for (std::size_t k = 0; k < n; ++k) segment(aux.StretchingPoint, image[k], true);
        break;
    case 6:
        SetAuxiliaryPen(canvas);
        for (std::size_t k = 0; k < n; ++k) {
            // The radius comes from the parent because the image is stretched as well. With the
            // centre at 0;0, parent 2;0, a quarter turn and factor 3, the arc of radius 2 ends at
            // 0;2 and the segment below runs on to the image at 0;6.
            DrawWorldArc(canvas, aux.SimilarityPoint, Distance(aux.SimilarityPoint, parent[k]), parent[k], image[k]);
            ring(parent[k]);
            ring(image[k]);
            // When turned is shorter than the other spans, the arc is still drawn but the
            // stretching segment is left out.
            if (k < turned.size()) segment(turned[k], image[k], false);
        }
        break;
    default:
        break;
    }
}

ObjectKindPainter PainterOfKind(std::uint8_t kindNumber) {
    struct Row {
        const char* code;
        ObjectKindPainter painter;
    };
    // Rows are found by code, not by position. Codes that occur more than once carry the same
    // painter each time, so the first match is as good as a later one; a changed painter must be
    // changed in every such row.
    static constexpr Row kPainters[] = {
        {"DRE", DrawObjectsDRE},
        {"ELL", DrawObjectsELL},
        {"GHE", DrawObjectsGHE}, {"GPE", DrawObjectsGPE}, {"GSE", DrawObjectsGSE}, {"GTE", DrawObjectsGTE},
        {"GVE", DrawObjectsGVE}, {"KDP", DrawObjectsKDP}, {"KKO", DrawObjectsKKO},
        {"KRA", DrawObjectsKRA},
        {"KRB", DrawObjectsKRB},
        {"KRE", DrawObjectsKRE},
        {"KRS", DrawObjectsKRS},
        {"KRV", DrawObjectsKRV}, {"PKT", DrawObjectsPKT},
        {"REC", DrawObjectsREC},
        {"VIE", DrawObjectsVIE},
        {"BHO", DrawObjectsBHO},
        {"BVE", DrawObjectsBVE},
        {"GHE", DrawObjectsGHE}, {"GPE", DrawObjectsGPE}, {"GSE", DrawObjectsGSE}, {"GTE", DrawObjectsGTE},
        {"GVE", DrawObjectsGVE}, {"KDP", DrawObjectsKDP}, {"KKO", DrawObjectsKKO}, {"KRE", DrawObjectsKRE},
        {"KRV", DrawObjectsKRV},
        {"PFD", DrawObjectsPFD},
        {"PFE", DrawObjectsPFE},
        {"PKT", DrawObjectsPKT},
        {"STR", DrawObjectsSTR},
        {"TEE", DrawObjectsTEE},
        {"TME", DrawObjectsTME},
        {"LFO", DrawObjectsLFO},
        {"PFO", DrawObjectsPFO},
        {"PKT", DrawObjectsPKT},
        {"PLY", DrawObjectsPLY},
        {"POL", DrawObjectsPOL},
        {"PUF", DrawObjectsPUF},
    };
    // Tested before the number is used as an index into kDrawKindCodes; 0 and 30 both give
    // nullptr.
    if (kindNumber < 1 || kindNumber > 29) return nullptr;
    const QLatin1StringView code(kDrawKindCodes[kindNumber]);
    for (const Row& row : kPainters)
        if (code == QLatin1StringView(row.code)) return row.painter;
    // A code without a row also ends here, so callers must check for nullptr before calling the
    // painter.
    return nullptr;
}

}  // namespace kv
