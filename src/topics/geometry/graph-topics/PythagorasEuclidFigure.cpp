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

namespace kv {

namespace {

QPoint Pixel(WorldPoint p) {
    return {FigurePixelX(p.x), FigurePixelY(p.y)};
}

void Polygon(Canvas& c, std::initializer_list<WorldPoint> corners, TColor fill) {
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(fill);
    std::vector<QPoint> pixels;
    for (WorldPoint p : corners) pixels.push_back(Pixel(p));
    c.Polygon(pixels);
}

void Polygon(Canvas& c, const std::array<WorldPoint, 4>& corners, TColor fill) {
    Polygon(c, {corners[0], corners[1], corners[2], corners[3]}, fill);
}

void PointMarks(Canvas& c, const RightTriangleValues& v) {
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clRed);
    for (WorldPoint p : {v.C, v.A, v.B}) {
        const int x = FigurePixelX(p.x), y = FigurePixelY(p.y);
        c.Ellipse(x + 4, y + 4, x - 4, y - 4);
    }
    c.Brush.SetStyle(BrushStyle::Clear);
}

// Bold text at a world point with pixel offsets.
void PointText(Canvas& c, WorldPoint p, int dx, int dy, const QString& text) {
    SetFigureBold(c, true);
    c.TextOut(FigurePixelX(p.x, dx), FigurePixelY(p.y, dy), text);
    SetFigureBold(c, false);
}

QString CoordinateText(long double x, long double y) {
    return FixedText(x, 12, 3) + QStringLiteral(" / ") + FixedText(y, 12, 3);
}

// The letters of the legs, the height and the hypotenuse segments; Euclid's
// figure names the rectangle's side c as well.
void SideLetters(Canvas& c, const RightTriangleValues& v, bool withC) {
    const long double x = v.x, h = v.h, R = v.R;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clMaroon;
    PointText(c, {(v.B.x + v.C.x) / 2, (v.B.y + v.C.y) / 2}, 10, -8, QStringLiteral("a"));
    PointText(c, {(v.A.x + v.C.x) / 2, (v.A.y + v.C.y) / 2}, -15, -8, QStringLiteral("b"));
    PointText(c, {x, h / 2}, -10, -8, QStringLiteral("h"));
    PointText(c, {(x - R) / 2, 0}, -5, 2, QStringLiteral("q"));
    PointText(c, {(x + R) / 2, 0}, -5, 2, QStringLiteral("p"));
    if (withC) PointText(c, {R, -R}, 8, -8, QStringLiteral("c"));
    c.Font.Color = clBlack;
}

// The result texts in bold, with the colour keys of the areas drawn right
// after the row at keysAfterRow.
struct ColourKey {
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
        if (!keysDrawn && t.y > keysAfterRow) drawKeys();
        SetFigureBold(c, true);
        c.TextOut(t.x, t.y, t.text);
        SetFigureBold(c, false);
    }
    if (!keysDrawn) drawKeys();
}

// The letters A, B, C, F; with the coordinates of C and F when asked for, F's
// label dy pixels below it.
void PointLabels(Canvas& c, const RightTriangleValues& v, const TheoremFigureOptions& view, int footDy) {
    if (!view.points) return;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    PointText(c, v.A, -15, -15, QStringLiteral("A"));
    PointText(c, v.B, 10, -15, QStringLiteral("B"));
    if (!view.coordinates) {
        PointText(c, v.C, 10, -10, QStringLiteral("C"));
        PointText(c, v.F, 10, -15, QStringLiteral("F"));
        return;
    }
    PointText(c, v.C, 10, -10, QStringLiteral("C (") + CoordinateText(v.x, v.h) + u')');
    PointText(c, v.F, 10, footDy, QStringLiteral("F (") + CoordinateText(v.x, 0) + u')');
}

void PythagorasFigure(Canvas& c, const RightTriangleValues& v, const TheoremFigureOptions& view) {
    const long double R = v.R;
    c.Pen.Width = 1;
    const LegSquares squares = SquaresOnTheLegs(v);
    Polygon(c, {{-R, 0}, {-R, -2 * R}, {R, -2 * R}, {R, 0}}, clYellow);
    Polygon(c, squares.onAC, clBlue);
    Polygon(c, squares.onBC, clRed);
    PointMarks(c, v);
    TriangleAngles(v.A, v.C, v.B);
    if (view.sides) SideLetters(c, v, false);
    if (GraphShowText) {
        ResultTexts(c, PythagorasResultTexts(v, SegmentAngle, GeneralTriangleGamma, RightTriangleAngle), 60,
                    {{170, 81, clRed}, {170, 101, clBlue}, {170, 121, clYellow}});
    }
    PointLabels(c, v, view, 10);
}

void EuclidFigure(Canvas& c, const RightTriangleValues& v, const TheoremFigureOptions& view) {
    const long double R = v.R, x = v.x;
    c.MoveTo(FigurePixelX(v.A.x), FigurePixelY(0));
    c.LineTo(FigurePixelX(v.B.x), FigurePixelY(0));
    Polygon(c, {{R, 0}, {x, 0}, {x, -2 * R}, {R, -2 * R}}, clBlue);
    // The quarter arc about B that turns BA down onto the rectangle's right
    // side: the hypotenuse c is the rectangle's long side.
    const int cx = FigurePixelX(R), cy = FigurePixelY(0);
    const long double rx = 2 * R / ViewScaleX, ry = 2 * R / ViewScaleY;
    c.Arc(GuardedPixel(cx - rx), GuardedPixel(cy - ry), GuardedPixel(cx + rx), GuardedPixel(cy + ry),
          FigurePixelX(-R), FigurePixelY(0), FigurePixelX(R), FigurePixelY(-2 * R));
    Polygon(c, SquaresOnTheLegs(v).onBC, clRed);
    PointMarks(c, v);
    TriangleAngles(v.A, v.C, v.B);
    if (view.sides) SideLetters(c, v, true);
    if (GraphShowText) {
        ResultTexts(c, EuclidResultTexts(v, SegmentAngle, GeneralTriangleGamma, RightTriangleAngle), 120,
                    {{215, 101, clRed}, {215, 121, clBlue}});
    }
    PointLabels(c, v, view, 15);
}

}  // namespace

void PaintPythagorasEuclidFigure(Canvas& layer, const RightTriangleValues& v, const TheoremFigureOptions& view) {
    if (GraphMode == kModePythagoras) PythagorasFigure(layer, v, view);
    if (GraphMode == kModeEuclid) EuclidFigure(layer, v, view);
}

}  // namespace kv
