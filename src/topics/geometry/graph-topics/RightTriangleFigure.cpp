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

namespace kv {

namespace {

constexpr long double kPi = 3.141592653589793L;

// World to layer pixel, with pixel offsets added before the rounding.
int PixelX(long double x, long double dx = 0) {
    return GuardedPixel(x / ViewScaleX + ViewOriginX + dx);
}
int PixelY(long double y, long double dy = 0) {
    return GuardedPixel(ViewOriginY - y / ViewScaleY + GraphTopOffset + dy);
}
QPoint Pixel(WorldPoint p) {
    return {PixelX(p.x), PixelY(p.y)};
}

QString Number(long double v) {
    return FixedText(v, 12, 3);
}
QString CoordinateText(long double x, long double y) {
    return Number(x) + QStringLiteral(" / ") + Number(y);
}

void Line(Canvas& c, WorldPoint from, WorldPoint to) {
    c.MoveTo(PixelX(from.x), PixelY(from.y));
    c.LineTo(PixelX(to.x), PixelY(to.y));
}

void SetBold(Canvas& c, bool bold) {
    c.Font.Style = static_cast<FontStyles>(bold ? (c.Font.Style | fsBold) : (c.Font.Style & ~fsBold));
}

// Bold text at a world point with pixel offsets.
void PointText(Canvas& c, WorldPoint p, int dx, int dy, const QString& text) {
    SetBold(c, true);
    c.TextOut(PixelX(p.x, dx), PixelY(p.y, dy), text);
    SetBold(c, false);
}

void PointMark(Canvas& c, WorldPoint p, TColor colour) {
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(colour);
    const int x = PixelX(p.x), y = PixelY(p.y);
    c.Ellipse(x + 4, y + 4, x - 4, y - 4);
}

// The bounding box of a circle of world radius r about a world point: the
// radii in pixels added to the rounded centre pixel, then rounded.
std::array<int, 4> CircleBox(WorldPoint centre, long double r) {
    const int cx = PixelX(centre.x), cy = PixelY(centre.y);
    return {GuardedPixel(cx - r / ViewScaleX), GuardedPixel(cy - r / ViewScaleY), GuardedPixel(cx + r / ViewScaleX),
            GuardedPixel(cy + r / ViewScaleY)};
}

void ResultRows(Canvas& c, int x, const std::vector<ResultRow>& rows) {
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    SetBold(c, true);
    for (const ResultRow& row : rows) c.TextOut(x, row.y, row.text);
    SetBold(c, false);
}

// The letters A, B, C, F, with the coordinates of C and F when asked for;
// C and F sit a little lower in the height formula.
void PointLabels(Canvas& c, const RightTriangleValues& v, const TheoremFigureOptions& view, bool heightFormula) {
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
    PointText(c, v.C, 10, heightFormula ? -15 : -10, QStringLiteral("C (") + CoordinateText(v.x, v.h) + u')');
    PointText(c, v.F, 10, heightFormula ? 15 : 10, QStringLiteral("F (") + CoordinateText(v.x, 0) + u')');
}

void HeightFormulaFigure(Canvas& c, const RightTriangleValues& v, const TheoremFigureOptions& view) {
    const long double x = v.x, h = v.h, p = v.p, R = v.R;
    // The quarter arc that turns FB down to the vertical below F.
    const auto arc = CircleBox(v.F, p);
    c.Arc(arc[0], arc[1], arc[2], arc[3], PixelX(x), PixelY(-p), PixelX(R), PixelY(0));
    c.Pen.Width = 1;
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clYellow);
    const QPoint rectangle[] = {Pixel({x, 0}), Pixel({x, -p}), Pixel({-R, -p}), Pixel({-R, 0})};
    c.Polygon(rectangle);
    c.Brush.SetColor(clBlue);
    const int right = GuardedPixel(PixelX(x) + h / ViewScaleX);
    const QPoint square[] = {Pixel({x, 0}), Pixel({x, h}), {right, PixelY(h)}, {right, PixelY(0)}};
    c.Polygon(square);
    TriangleAngles(v.A, v.C, v.B);
    if (view.sides) {
        c.Brush.SetStyle(BrushStyle::Clear);
        c.Font.Color = clMaroon;
        PointText(c, {(v.B.x + v.C.x) / 2, (v.B.y + v.C.y) / 2}, 10, -8, QStringLiteral("a"));
        PointText(c, {(v.A.x + v.C.x) / 2, (v.A.y + v.C.y) / 2}, -15, -8, QStringLiteral("b"));
        PointText(c, {x, h / 2}, -10, -8, QStringLiteral("h"));
        PointText(c, {(x - R) / 2, 0}, -5, 2, QStringLiteral("q"));
        PointText(c, {(x + R) / 2, 0}, -5, 2, QStringLiteral("p"));
        c.Font.Color = clBlack;
    }
    if (GraphShowText) {
        ResultRows(c, 20, HeightFormulaResultRows(v, SegmentAngle, GeneralTriangleGamma, RightTriangleAngle));
        // The key squares of the two equal areas beside their rows.
        c.Brush.SetStyle(BrushStyle::Solid);
        c.Brush.SetColor(clBlue);
        c.Rectangle(185, 101, 195, 111);
        c.Brush.SetColor(clYellow);
        c.Rectangle(185, 121, 195, 131);
        c.Brush.SetStyle(BrushStyle::Clear);
    }
    PointLabels(c, v, view, true);
    Line(c, v.F, v.C);
    Line(c, v.A, v.C);
    Line(c, v.B, v.C);
}

// A filled sector about a vertex, counter-clockwise on the screen from the
// direction of `from` to that of `to`.
void Sector(Canvas& c, WorldPoint vertex, long double rho, WorldPoint from, WorldPoint to) {
    const auto box = CircleBox(vertex, rho);
    c.Pie(box[0], box[1], box[2], box[3], PixelX(from.x), PixelY(from.y), PixelX(to.x), PixelY(to.y));
}

void ThalesFigure(Canvas& c, const RightTriangleValues& v, const TheoremFigureOptions& view) {
    c.Brush.SetStyle(BrushStyle::Clear);
    const long double R = v.R, x = v.x, h = v.h;
    // The upper half of the circle, closed by its diameter.
    const auto box = CircleBox({0, 0}, R);
    c.Chord(box[0], box[1], box[2], box[3], PixelX(R), PixelY(0), PixelX(-R), PixelY(0));
    Line(c, v.A, v.B);
    TriangleAngles(v.A, v.C, v.B);
    const long double alpha = SegmentAngle, gamma = RightTriangleAngle, beta = GeneralTriangleGamma;
    if (GraphShowText) {
        ResultRows(c, 20, ThalesResultRows(v, alpha, beta, gamma));
        c.Brush.SetStyle(BrushStyle::Solid);
        c.Pen.Color = clBlack;
        const std::pair<int, TColor> keys[] = {{23, clBlue}, {43, clRed}, {63, clGreen}};
        for (const auto& [top, colour] : keys) {
            c.Brush.SetColor(colour);
            c.Ellipse(173, top + 6, 167, top);
        }
        c.Brush.SetStyle(BrushStyle::Clear);
    }
    PointLabels(c, v, view, false);
    // The angles stay in radians after the figure.
    SegmentAngle = kPi * SegmentAngle / 180;
    RightTriangleAngle = kPi * RightTriangleAngle / 180;
    GeneralTriangleGamma = kPi * GeneralTriangleGamma / 180;
    const long double a = SegmentAngle, b = GeneralTriangleGamma;
    constexpr long double rho = 2.0L;
    c.Brush.SetStyle(BrushStyle::Solid);
    // A sector that would be a sliver is left out; the one at C always shows.
    auto visible = [&](long double angle) {
        return std::fabs(rho * std::cos(angle)) < rho - 0.001L && std::fabs(rho * std::sin(angle)) < rho - 0.001L;
    };
    c.Brush.SetColor(clBlue);
    if (visible(a)) Sector(c, v.A, rho, {v.A.x + rho, 0}, {v.A.x + rho * std::cos(a), rho * std::sin(a)});
    c.Brush.SetColor(clRed);
    if (visible(b)) Sector(c, v.B, rho, {v.B.x - rho * std::cos(b), rho * std::sin(b)}, {v.B.x - rho, 0});
    c.Brush.SetColor(clGreen);
    Sector(c, v.C, rho, {x - rho * std::cos(a), h - rho * std::sin(a)}, {x + rho * std::cos(b), h - rho * std::sin(b)});
    Line(c, {0, 0}, v.C);
    Line(c, v.F, v.C);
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

void PaintRightTriangleSection(Canvas& layer, const TheoremFigureOptions* figure) {
    const long double R = TopicSliderValue;
    const long double x = ClampApexX(PointX[1], R);
    PointX[1] = static_cast<double>(x);
    const RightTriangleValues v = RightTriangleInSemicircle(R, x);
    if (GraphMode != kModeArchimedeanCircles) Line(layer, v.F, v.C);
    if (GraphMode != kModeArchimedeanCircles && GraphMode != kModeLuneOfHippocrates) {
        Line(layer, v.A, v.C);
        Line(layer, v.B, v.C);
    }
    if (GraphMode == kModeHeightFormula && figure) HeightFormulaFigure(layer, v, *figure);
    if (GraphMode == kModeThales && figure) ThalesFigure(layer, v, *figure);
    PointMark(layer, v.C, clRed);
    PointMark(layer, v.A, clRed);
    PointMark(layer, v.B, clRed);
    layer.Brush.SetStyle(BrushStyle::Clear);
    PointPickers[1].setX(PixelX(x));
    if (figure) PaintPythagorasEuclidFigure(layer, v, *figure);
}

}  // namespace kv
