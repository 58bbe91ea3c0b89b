/*
 * Paints the right triangle in a semicircle that several theorem topics share, and the full
 * figures for Thales and the height formula. PaintRightTriangleSection takes the radius from
 * TopicSliderValue and the apex from PointX[1], derives the triangle's values once and passes them
 * to the figure of the current GraphMode. The angles travel through the shared SegmentAngle,
 * GeneralTriangleGamma and RightTriangleAngle: TriangleAngles must set them before a figure reads
 * them, and the Thales figure leaves them in radians. Fills come before the lines and marks that
 * have to stay visible.
 */
#include "topics/geometry/graph-topics/RightTriangleFigure.h"

#include <QPoint>
#include <array>
#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "graph2d/painters/Illustration.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/graph-topics/PythagorasEuclidFigure.h"
#include "topics/geometry/graph-topics/RightTriangleMath.h"
#include "topics/geometry/graph-topics/TriangleInSemicircleDrawing.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

constexpr long double kPi = 3.141592653589793L;

// Shows h * h = p * q as two filled areas: a yellow rectangle q wide and p deep below AF, and a
// blue square on the height. With R = 5 and x = 3, q = 8, p = 2 and h = 4, so both areas are 16.
void HeightFormulaFigure(Canvas& c, const RightTriangleValues& v, const TheoremFigureOptions& view) {
    const long double x = v.x, h = v.h, p = v.p, R = v.R;
    // The quarter arc that turns FB down to the vertical below F.
    const auto arc = FigureCircleBox(v.F, p);
    c.Arc(arc[0], arc[1], arc[2], arc[3], FigurePixelX(x), FigurePixelY(-p), FigurePixelX(R), FigurePixelY(0));
    c.Pen.Width = 1;
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clYellow);
    const QPoint rectangle[] = {FigurePixel({x, 0}), FigurePixel({x, -p}), FigurePixel({-R, -p}),
                                FigurePixel({-R, 0})};
    c.Polygon(rectangle);
    c.Brush.SetColor(clBlue);
    // The square's width is h in world units along the x axis, so with unequal view scales it is
    // not square in pixels.
    const int right = GuardedPixel(FigurePixelX(x) + h / ViewScaleX);
    const QPoint square[] = {FigurePixel({x, 0}), FigurePixel({x, h}), {right, FigurePixelY(h)},
                             {right, FigurePixelY(0)}};
    c.Polygon(square);
    TriangleAngles(v.A, v.C, v.B);
    if (view.sides) TriangleSideLetters(c, v, false);
    if (GraphShowText) {
        // The rows show degrees and rely on the TriangleAngles call above, as a Thales figure
        // painted earlier leaves radians behind.
        FigureResultRows(c, 20, HeightFormulaResultRows(v, SegmentAngle, GeneralTriangleGamma, RightTriangleAngle));
        // The key squares of the two equal areas beside their rows.
        c.Brush.SetStyle(BrushStyle::Solid);
        c.Brush.SetColor(clBlue);
        c.Rectangle(185, 101, 195, 111);
        c.Brush.SetColor(clYellow);
        c.Rectangle(185, 121, 195, 131);
        c.Brush.SetStyle(BrushStyle::Clear);
    }
    TriangleInSemicircleLabels(c, v, view, -15, 15);
    // The height and the legs were drawn before this figure, but the blue square covers part of
    // them, so they are drawn again over the fills.
    FigureLine(c, v.F, v.C);
    FigureLine(c, v.A, v.C);
    FigureLine(c, v.B, v.C);
}

// A filled sector about a vertex, counter-clockwise on the screen from the
// direction of `from` to that of `to`.
void Sector(Canvas& c, WorldPoint vertex, long double rho, WorldPoint from, WorldPoint to) {
    const auto box = FigureCircleBox(vertex, rho);
    // The last two points give just the directions of the sector's edges; the box alone sets its
    // radius.
    c.Pie(box[0], box[1], box[2], box[3], FigurePixelX(from.x), FigurePixelY(from.y), FigurePixelX(to.x),
          FigurePixelY(to.y));
}

// Works in two phases: the result rows use the angles in degrees, then the shared angles are
// converted to radians for the sectors. The conversion must stay after the rows.
void ThalesFigure(Canvas& c, const RightTriangleValues& v, const TheoremFigureOptions& view) {
    c.Brush.SetStyle(BrushStyle::Clear);
    const long double R = v.R, x = v.x, h = v.h;
    // The upper half of the circle, closed by its diameter.
    const auto box = FigureCircleBox({0, 0}, R);
    // The arc runs counter-clockwise from B to A, which is the half above the diameter; swapping
    // the two ends would give the lower half.
    c.Chord(box[0], box[1], box[2], box[3], FigurePixelX(R), FigurePixelY(0), FigurePixelX(-R), FigurePixelY(0));
    FigureLine(c, v.A, v.B);
    TriangleAngles(v.A, v.C, v.B);
    const long double alpha = SegmentAngle, gamma = RightTriangleAngle, beta = GeneralTriangleGamma;
    if (GraphShowText) {
        FigureResultRows(c, 20, ThalesResultRows(v, alpha, beta, gamma));
        c.Brush.SetStyle(BrushStyle::Solid);
        c.Pen.Color = clBlack;
        const std::pair<int, TColor> keys[] = {{23, clBlue}, {43, clRed}, {63, clGreen}};
        for (const auto& [top, colour] : keys) {
            c.Brush.SetColor(colour);
            c.Ellipse(173, top + 6, 167, top);
        }
        c.Brush.SetStyle(BrushStyle::Clear);
    }
    TriangleInSemicircleLabels(c, v, view, -10, 10);
    // The angles stay in radians after the figure.
    SegmentAngle = kPi * SegmentAngle / 180;
    RightTriangleAngle = kPi * RightTriangleAngle / 180;
    GeneralTriangleGamma = kPi * GeneralTriangleGamma / 180;
    // These are the angles at A and B in radians, not the legs that a and b name elsewhere.
    const long double a = SegmentAngle, b = GeneralTriangleGamma;
    constexpr long double rho = 2.0L;
    c.Brush.SetStyle(BrushStyle::Solid);
    // A sector that would be a sliver is left out; the one at C always shows.
    auto visible = [&](long double angle) {
        // With rho = 2 the cosine and the sine must both stay below 0.9995, so an angle within
        // about 1.8 degrees of 0 or 90 gets no sector. The two acute angles add up to 90, so they
        // drop out together.
        return std::fabs(rho * std::cos(angle)) < rho - 0.001L && std::fabs(rho * std::sin(angle)) < rho - 0.001L;
    };
    c.Brush.SetColor(clBlue);
    // Opens from the axis up to the direction of AC.
    if (visible(a)) Sector(c, v.A, rho, {v.A.x + rho, 0}, {v.A.x + rho * std::cos(a), rho * std::sin(a)});
    c.Brush.SetColor(clRed);
    // The order is reversed against A: from the direction of BC round to the axis, so that the
    // sector again lies inside the triangle.
    if (visible(b)) Sector(c, v.B, rho, {v.B.x - rho * std::cos(b), rho * std::sin(b)}, {v.B.x - rho, 0});
    c.Brush.SetColor(clGreen);
    // From the direction of A below left to that of B below right, which spans 180 degrees less
    // the other two angles.
    Sector(c, v.C, rho, {x - rho * std::cos(a), h - rho * std::sin(a)}, {x + rho * std::cos(b), h - rho * std::sin(b)});
    // The radius to C and the height cross the green sector, so they are drawn after it.
    FigureLine(c, {0, 0}, v.C);
    FigureLine(c, v.F, v.C);
}

}  // namespace

bool IsRightTriangleMode() {
    switch (GraphMode) {
        case kModeThales: case kModePythagoras: case kModeHeightFormula: case kModeEuclid:
        case kModeArchimedeanCircles: case kModeLuneOfHippocrates:
            return true;
        default:
            return false;
    }
}

// A null figure still gives the basic lines and the three marks, without the fills, texts and
// labels of a theorem.
void PaintRightTriangleSection(Canvas& layer, const TheoremFigureOptions* figure) {
    const long double R = TopicSliderValue;
    const long double x = ClampApexX(PointX[1], R);
    // The limited value is written back, so the shared point and the painted apex agree after a
    // drag beyond the allowed range.
    PointX[1] = static_cast<double>(x);
    const RightTriangleValues v = RightTriangleInSemicircle(R, x);
    // The height is left out for the Archimedean circles alone; the legs are left out for the lune
    // of Hippocrates too.
    if (GraphMode != kModeArchimedeanCircles) FigureLine(layer, v.F, v.C);
    if (GraphMode != kModeArchimedeanCircles && GraphMode != kModeLuneOfHippocrates) {
        FigureLine(layer, v.A, v.C);
        FigureLine(layer, v.B, v.C);
    }
    if (GraphMode == kModeHeightFormula && figure) HeightFormulaFigure(layer, v, *figure);
    if (GraphMode == kModeThales && figure) ThalesFigure(layer, v, *figure);
    // Marked after the figures above, whose fills and sectors reach the corners.
    FigurePointMark(layer, v.C, clRed);
    FigurePointMark(layer, v.A, clRed);
    FigurePointMark(layer, v.B, clRed);
    layer.Brush.SetStyle(BrushStyle::Clear);
    // Keeps the pick position in the column of the painted apex; the picker's y is not touched
    // here.
    PointPickers[1].setX(FigurePixelX(x));
    // Comes last because its polygons cover the marks just drawn; that painter sets them again
    // over its own fills.
    if (figure) PaintPythagorasEuclidFigure(layer, v, *figure);
}

}  // namespace kv
