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
#include "topics/geometry/graph-topics/TriangleInSemicircleDrawing.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

constexpr long double kPi = 3.141592653589793L;
constexpr long double kSectorRadius = 2.0L;   // world units
constexpr long double kExtension = 4.0L;      // world units beyond C

void MoveTo(Canvas& c, WorldPoint p) { c.MoveTo(FigurePixelX(p.x), FigurePixelY(p.y)); }
void LineTo(Canvas& c, WorldPoint p) { c.LineTo(FigurePixelX(p.x), FigurePixelY(p.y)); }

void BoldText(Canvas& c, int x, int y, const QString& text) {
    SetFigureBold(c, true);
    c.TextOut(x, y, text);
    SetFigureBold(c, false);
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
    const auto box = FigureCircleBox(s.vertex, rho);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(Colour(s.colour));
    c.Pie(box[0], box[1], box[2], box[3], FigurePixelX(s.from.x), FigurePixelY(s.from.y), FigurePixelX(s.to.x),
          FigurePixelY(s.to.y));
}

void PointLabels(Canvas& c, const InteriorAnglesValues& v, const InteriorAnglesOptions& options) {
    if (!options.points) return;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    BoldText(c, FigurePixelX(v.A.x, -15), FigurePixelY(v.A.y, -15), QStringLiteral("A"));
    BoldText(c, FigurePixelX(v.B.x, 10), FigurePixelY(v.B.y, -15), QStringLiteral("B"));
    const QString apex =
        options.coordinates ? QStringLiteral("C (") + ResultCoordinates(v.C.x, v.C.y) + u')' : QStringLiteral("C");
    BoldText(c, FigurePixelX(v.C.x, 20), FigurePixelY(v.C.y, 5), apex);
}

}  // namespace

bool IsInteriorAnglesMode() { return GraphMode == kModeTriangleAngles; }

void PaintInteriorAnglesFigure(Canvas& c, const InteriorAnglesOptions& options) {
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    // The apex always lies above AB; its picker follows the raised height.
    PointY[1] = static_cast<double>(RaisedApexY(PointY[1], ViewXMin, ViewXMax));
    PointPickers[1].setY(FigurePixelY(PointY[1]));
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
    FigurePointMark(c, v.A, clRed);
    FigurePointMark(c, v.B, clRed);
    c.Brush.SetStyle(BrushStyle::Clear);

    if (GraphShowText) {
        const InteriorAnglesValues measured = MeasureInteriorAngles(R, C);
        c.Font.Color = clBlack;
        for (const ResultRow& row : InteriorAnglesResultRows(measured)) BoldText(c, 20, row.y, row.text);
    }
    PointLabels(c, v, options);
}

}  // namespace kv
