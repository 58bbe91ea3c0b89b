/*
 * Paints two theorem figures over a right triangle whose lines the caller has already drawn,
 * choosing by GraphMode. Both painters fill their areas first and then put point marks, side
 * letters, result texts and labels on top, since a later fill would cover them. TriangleAngles has
 * to run before the result texts, because the angles are read from the shared SegmentAngle,
 * GeneralTriangleGamma and RightTriangleAngle. The corners of the leg squares and the wording of
 * the rows come from PythagorasEuclidMath; this code places them on the canvas.
 */
#include "topics/geometry/graph-topics/PythagorasEuclidFigure.h"

#include <QPoint>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/formula/FormulaEngine.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/geometry/graph-topics/PythagorasEuclidMath.h"
#include "topics/geometry/graph-topics/RightTriangleFigure.h"
#include "topics/geometry/graph-topics/TriangleInSemicircleDrawing.h"

namespace kv {

namespace {

// Leaves the brush solid in the fill colour; the outline is drawn with whatever pen the caller has
// set.
void Polygon(Canvas& c, std::initializer_list<WorldPoint> corners, TColor fill) {
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(fill);
    std::vector<QPoint> pixels;
    for (WorldPoint p : corners) pixels.push_back(FigurePixel(p));
    c.Polygon(pixels);
}

void Polygon(Canvas& c, const std::array<WorldPoint, 4>& corners, TColor fill) {
    Polygon(c, {corners[0], corners[1], corners[2], corners[3]}, fill);
}

// Runs after the filled areas. The brush ends clear, so the letters and texts that follow get no
// filled background.
void PointMarks(Canvas& c, const RightTriangleValues& v) {
    for (WorldPoint p : {v.C, v.A, v.B}) FigurePointMark(c, p, clRed);
    c.Brush.SetStyle(BrushStyle::Clear);
}

// The result texts in bold, with the colour keys of the areas drawn right
// after the row at keysAfterRow.
struct ColourKey {
    // Top left pixel of a square of 10 by 10; a top of 81 sets it beside the text row at 80.
    int left, top;
    TColor colour;
};
void ResultTexts(Canvas& c, const std::vector<PlacedText>& texts, int keysAfterRow,
                 std::initializer_list<ColourKey> keys) {
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    bool keysDrawn = false;
    auto drawKeys = [&] {
        c.Brush.SetStyle(BrushStyle::Solid);
        for (const ColourKey& key : keys) {
            c.Brush.SetColor(key.colour);
            c.Rectangle(key.left, key.top, key.left + 10, key.top + 10);
        }
        c.Brush.SetStyle(BrushStyle::Clear);
        keysDrawn = true;
    };
    for (const PlacedText& t : texts) {
        // The texts must come in rows from top to bottom. With keysAfterRow 60, the rows at 20, 40
        // and 60 are written first and the text at 80 triggers the keys, once.
        if (!keysDrawn && t.y > keysAfterRow) drawKeys();
        SetFigureBold(c, true);
        c.TextOut(t.x, t.y, t.text);
        SetFigureBold(c, false);
    }
    // Covers a list in which no text lies below keysAfterRow.
    if (!keysDrawn) drawKeys();
}

void PythagorasFigure(Canvas& c, const RightTriangleValues& v, const TheoremFigureOptions& view) {
    const long double R = v.R;
    c.Pen.Width = 1;
    const LegSquares squares = SquaresOnTheLegs(v);
    // The square on the hypotenuse hangs below the axis: width and depth are both 2 * R, the
    // length of AB.
    Polygon(c, {{-R, 0}, {-R, -2 * R}, {R, -2 * R}, {R, 0}}, clYellow);
    Polygon(c, squares.onAC, clBlue);
    Polygon(c, squares.onBC, clRed);
    PointMarks(c, v);
    TriangleAngles(v.A, v.C, v.B);
    if (view.sides) TriangleSideLetters(c, v, false);
    if (GraphShowText) {
        // The angle at B is the one held in GeneralTriangleGamma, so it is passed as beta;
        // RightTriangleAngle is the one at C.
        ResultTexts(c, PythagorasResultTexts(v, SegmentAngle, GeneralTriangleGamma, RightTriangleAngle), 60,
                    {{170, 81, clRed}, {170, 101, clBlue}, {170, 121, clYellow}});
    }
    TriangleInSemicircleLabels(c, v, view, -10, 10);
}

void EuclidFigure(Canvas& c, const RightTriangleValues& v, const TheoremFigureOptions& view) {
    const long double R = v.R, x = v.x;
    c.MoveTo(FigurePixelX(v.A.x), FigurePixelY(0));
    c.LineTo(FigurePixelX(v.B.x), FigurePixelY(0));
    // The rectangle is p = R - x wide and c = 2 * R deep, which equals the square on BC. With R =
    // 5 and x = 3 the apex height is 4, the area is 2 * 10 = 20, and a * a = 2 * 2 + 4 * 4 = 20.
    Polygon(c, {{R, 0}, {x, 0}, {x, -2 * R}, {R, -2 * R}}, clBlue);
    // The quarter arc about B that turns BA down onto the rectangle's right
    // side: the hypotenuse c is the rectangle's long side.
    const int cx = FigurePixelX(R), cy = FigurePixelY(0);
    // One radius for each axis, because the two view scales may differ; the arc is then part of an
    // ellipse in pixels.
    const long double rx = 2 * R / ViewScaleX, ry = 2 * R / ViewScaleY;
    c.Arc(GuardedPixel(cx - rx), GuardedPixel(cy - ry), GuardedPixel(cx + rx), GuardedPixel(cy + ry),
          FigurePixelX(-R), FigurePixelY(0), FigurePixelX(R), FigurePixelY(-2 * R));
    Polygon(c, SquaresOnTheLegs(v).onBC, clRed);
    PointMarks(c, v);
    TriangleAngles(v.A, v.C, v.B);
    if (view.sides) TriangleSideLetters(c, v, true);
    if (GraphShowText) {
        ResultTexts(c, EuclidResultTexts(v, SegmentAngle, GeneralTriangleGamma, RightTriangleAngle), 120,
                    {{215, 101, clRed}, {215, 121, clBlue}});
    }
    TriangleInSemicircleLabels(c, v, view, -10, 15);
}

}  // namespace

void PaintPythagorasEuclidFigure(Canvas& layer, const RightTriangleValues& v, const TheoremFigureOptions& view) {
    if (GraphMode == kModePythagoras) PythagorasFigure(layer, v, view);
    if (GraphMode == kModeEuclid) EuclidFigure(layer, v, view);
}

}  // namespace kv
