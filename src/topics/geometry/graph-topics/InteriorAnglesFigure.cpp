#include "topics/geometry/graph-topics/InteriorAnglesFigure.h"

#include <array>

#include "core/formula/FormulaEngine.h"
#include "graph2d/painters/Illustration.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/graph-topics/InteriorAnglesMath.h"

namespace kv {

namespace {

constexpr long double kPi = 3.141592653589793L;
constexpr long double kSectorRadius = 2.0L;   // world units
constexpr long double kExtension = 4.0L;      // world units beyond C

// World to layer pixel, with pixel offsets added before the rounding.
int PixelX(long double x, long double dx = 0) {
    return GuardedPixel(x / ViewScaleX + ViewOriginX + dx);
}
int PixelY(long double y, long double dy = 0) {
    return GuardedPixel(ViewOriginY - y / ViewScaleY + GraphTopOffset + dy);
}

void MoveTo(Canvas& c, WorldPoint p) { c.MoveTo(PixelX(p.x), PixelY(p.y)); }
void LineTo(Canvas& c, WorldPoint p) { c.LineTo(PixelX(p.x), PixelY(p.y)); }

void SetBold(Canvas& c, bool bold) {
    c.Font.Style = static_cast<FontStyles>(bold ? (c.Font.Style | fsBold) : (c.Font.Style & ~fsBold));
}

void BoldText(Canvas& c, int x, int y, const QString& text) {
    SetBold(c, true);
    c.TextOut(x, y, text);
    SetBold(c, false);
}

void PointMark(Canvas& c, WorldPoint p, TColor colour) {
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(colour);
    const int x = PixelX(p.x), y = PixelY(p.y);
    c.Ellipse(x + 4, y + 4, x - 4, y - 4);
}

TColor Colour(SectorColour colour) {
    switch (colour) {
        case SectorColour::Blue: return clBlue;
        case SectorColour::Red: return clRed;
        case SectorColour::Yellow: return clYellow;
    }
    return clBlack;
}

// A pie about its vertex whose box is the vertex pixel with the radius in
// pixels either side.
void Sector(Canvas& c, const AngleSector& s, long double rho) {
    const int cx = PixelX(s.vertex.x), cy = PixelY(s.vertex.y);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(Colour(s.colour));
    c.Pie(GuardedPixel(cx - rho / ViewScaleX), GuardedPixel(cy - rho / ViewScaleY), GuardedPixel(cx + rho / ViewScaleX),
          GuardedPixel(cy + rho / ViewScaleY), PixelX(s.from.x), PixelY(s.from.y), PixelX(s.to.x), PixelY(s.to.y));
}

QString CoordinateText(WorldPoint p) {
    return FixedText(p.x, 12, 3) + QStringLiteral(" / ") + FixedText(p.y, 12, 3);
}

void PointLabels(Canvas& c, const InteriorAnglesValues& v, const InteriorAnglesOptions& options) {
    if (!options.points) return;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    BoldText(c, PixelX(v.A.x, -15), PixelY(v.A.y, -15), QStringLiteral("A"));
    BoldText(c, PixelX(v.B.x, 10), PixelY(v.B.y, -15), QStringLiteral("B"));
    const QString apex = options.coordinates ? QStringLiteral("C (") + CoordinateText(v.C) + u')' : QStringLiteral("C");
    BoldText(c, PixelX(v.C.x, 20), PixelY(v.C.y, 5), apex);
}

}  // namespace

bool IsInteriorAnglesMode() { return GraphMode == kModeTriangleAngles; }

void PaintInteriorAnglesFigure(Canvas& c, const InteriorAnglesOptions& options) {
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    // The apex always lies above AB; its picker follows the raised height.
    PointY[1] = static_cast<double>(RaisedApexY(PointY[1], ViewXMin, ViewXMax));
    PointPickers[1].setY(PixelY(PointY[1]));
    const long double R = TopicSliderValue;
    const WorldPoint C{PointX[1], PointY[1]};
    const InteriorAnglesValues v = MeasureInteriorAngles(R, C);

    MoveTo(c, v.A);
    LineTo(c, C);
    LineTo(c, v.B);
    // The parallel to AB through C across the whole view.
    MoveTo(c, {ViewXMin, C.y});
    LineTo(c, {ViewXMax, C.y});
    // AC and BC continued upwards past C.
    for (WorldPoint base : {v.A, v.B}) {
        MoveTo(c, C);
        LineTo(c, SideExtensionEnd(C, base, kExtension));
    }
    // The angles stay in radians after the figure unless its texts measure
    // them again.
    SegmentAngle = kPi * SegmentAngle / 180;
    RightTriangleAngle = kPi * RightTriangleAngle / 180;
    GeneralTriangleGamma = kPi * GeneralTriangleGamma / 180;
    for (const AngleSector& sector : InteriorAngleSectors(v, SegmentAngle, GeneralTriangleGamma, kSectorRadius))
        Sector(c, sector, kSectorRadius);
    PointMark(c, v.A, clRed);
    PointMark(c, v.B, clRed);
    c.Brush.SetStyle(BrushStyle::Clear);

    if (GraphShowText) {
        const InteriorAnglesValues measured = MeasureInteriorAngles(R, C);
        c.Font.Color = clBlack;
        for (const ResultRow& row : InteriorAnglesResultRows(measured)) BoldText(c, 20, row.y, row.text);
    }
    PointLabels(c, v, options);
}

}  // namespace kv
