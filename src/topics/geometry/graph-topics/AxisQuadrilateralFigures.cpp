/*
 * Draws the deltoid and the rectangle from the four shared topic points, with optional fill,
 * diagonals, letters, labels and result texts. Both painters start with Prepare, which ties the
 * points to the half axes; only then are the world coordinates and the pixel positions read. The
 * outline is drawn from the pixel positions in PointPickers, while lines, letters and measures use
 * PointX and PointY, so both sets must describe the same points. Brush, pen and font are shared
 * canvas state, which is why they are set again between the steps.
 */
#include "topics/geometry/graph-topics/AxisQuadrilateralFigures.h"

#include <QPoint>
#include <QString>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/formula/FormulaEngine.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/graph-topics/AxisQuadrilateralsMath.h"
#include "topics/geometry/graph-topics/EllipseFigureMath.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

QString Number(long double v) { return FixedText(v, 12, 3); }

QString WithCoordinates(const QString& name, long double x, long double y) {
    return name + QStringLiteral(" (") + Number(x) + QStringLiteral(" / ") + Number(y) + u')';
}

void Line(Canvas& c, AxisPoint p, AxisPoint q) {
    c.MoveTo(FigurePixelX(p.x), FigurePixelY(p.y));
    c.LineTo(FigurePixelX(q.x), FigurePixelY(q.y));
}

// Index 1 is the left point, 2 the top, 3 the right and 4 the bottom one.
AxisPoint Point(int k) { return {PointX[k], PointY[k]}; }

// The topic points on their half axes, a clear brush and the thin black pen.
void Prepare(Canvas& c) {
    // This has to come before any point is read, since the measures and the outline assume
    // vertices on the half axes.
    TieFigurePointsToHalfAxes();
    c.Brush.SetStyle(BrushStyle::Clear);
    SetCanvasPen(c, clBlack, 0, 1);
}

// Without fill the clear brush left by Prepare stays in force, so the polygon is drawn as an
// outline.
void FillBrush(Canvas& c, bool fill) {
    if (!fill) return;
    c.Brush.SetColor(clBlue);
    c.Brush.SetStyle(BrushStyle::Solid);
}

// The wedge of radius 2 world units at a vertex, counter-clockwise from the
// direction `from` to the direction `to` (degrees).
void Wedge(Canvas& c, AxisPoint at, long double from, long double to, bool fill) {
    // The view scales are world units per pixel, so dividing by them gives pixels: at a scale of
    // 0.05 the radius of 2 becomes 40. Each axis has its own radius, and unequal scales make the
    // wedge part of an ellipse.
    const long double px = FigurePixelX(at.x), py = FigurePixelY(at.y);
    const long double rx = 2 / ViewScaleX, ry = 2 / ViewScaleY;
    const long double f = from * kPi / 180, t = to * kPi / 180;
    // The wedge turns green on a filled figure to stand out from the blue.
    c.Brush.SetColor(fill ? clGreen : clBlue);
    c.Brush.SetStyle(BrushStyle::Solid);
    SetCanvasPen(c, clBlack, 0, 1);
    // The first four arguments are the bounding box, the last four the start and end points on the
    // rim. The sine is subtracted because pixel rows grow downwards: from -30 to 30 degrees the
    // arc starts below the axis, ends above it, and the wedge opens to the right.
    c.Pie(GuardedPixel(px - rx), GuardedPixel(py - ry), GuardedPixel(px + rx), GuardedPixel(py + ry),
          GuardedPixel(px + rx * std::cos(f)), GuardedPixel(py - ry * std::sin(f)), GuardedPixel(px + rx * std::cos(t)),
          GuardedPixel(py - ry * std::sin(t)));
}

void Greek(Canvas& c, int x, int y, const char* letter) {
    // A wedge drawn just before leaves a solid brush, which would put a coloured box behind the
    // letter.
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    const FigureText text[] = {{x, y, QLatin1String(letter), FigureFace::Greek}};
    DrawFigureTexts(c, text);
}

}  // namespace

bool IsDeltoidMode() { return GraphMode == kModeDeltoid; }
bool IsRectangleMode() { return GraphMode == kModeRectangle; }

void PaintDeltoidFigure(Canvas& c, const AxisQuadrilateralOptions& o) {
    Prepare(c);
    const DeltoidMeasures m = MeasureDeltoid(Point(1), Point(2), Point(3), Point(4));
    const AxisPoint p1 = Point(1), p2 = Point(2), p3 = Point(3), p4 = Point(4);

    FillBrush(c, o.fill);
    // The order left, top, right, bottom walks round the outline, so the sides do not cross.
    const QPoint corners[] = {PointPickers[1], PointPickers[2], PointPickers[3], PointPickers[4]};
    c.Polygon(corners);
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;

    if (o.text) {
        c.Pen.Color = o.fill ? clBlack : clMaroon;
        SetFigureBold(c, true);
        Line(c, p1, p3);
        Line(c, p2, p4);
        c.Pen.Color = clBlack;
        c.Brush.SetStyle(BrushStyle::Clear);
        // The letter a stands at the lower left side AB, while the measure a is taken from AD; the
        // symmetry about the x axis makes the two equal.
        c.TextOut(FigurePixelX((p1.x + p4.x) / 2), FigurePixelY((p1.y + p4.y) / 2, 15), QStringLiteral("a"));
        c.TextOut(FigurePixelX((p3.x + p4.x) / 2), FigurePixelY((p3.y + p4.y) / 2, 15), QStringLiteral("b"));
        c.Font.Color = o.fill ? clBlack : clMaroon;
        // The diagonals cross at the origin, so e goes halfway to A and f halfway up to D, clear
        // of the crossing.
        c.TextOut(FigurePixelX(p1.x / 2, 10), FigurePixelY(0, -15), QStringLiteral("e"));
        c.TextOut(FigurePixelX(0, 10), FigurePixelY(p2.y / 2, -5), QStringLiteral("f"));
        SetFigureBold(c, false);
        c.Font.Color = clBlack;

        // These shared angles are written only while the text option is on; otherwise they keep
        // their previous values.
        SegmentAngle = m.halfAlpha;
        RightTriangleAngle = m.halfBeta;
        // Half angles in degrees, because Wedge expects degrees. At 2 degrees or less the wedge is
        // left out, but its letter is still written.
        const long double sigmaA = m.halfAlpha * 180 / kPi, sigmaC = m.halfBeta * 180 / kPi;
        // A wedge opening towards C, and one at C opening towards A.
        if (sigmaA > 2) Wedge(c, p1, -sigmaA, sigmaA, o.fill);
        Greek(c, FigurePixelX(p1.x, 15), FigurePixelY(p1.y, -15), "a");
        // From C the figure lies to the left, so the wedge is centred on 180 degrees; a half angle
        // of 30 gives 150 to 210.
        if (sigmaC > 2) Wedge(c, p3, 180 - sigmaC, 180 + sigmaC, o.fill);
        Greek(c, FigurePixelX(p3.x, -20), FigurePixelY(p3.y, -15), "b");
    }

    // The result texts follow the window's own switch, independently of the form's text option.
    if (GraphShowText) DrawFigureTexts(c, DeltoidResultTexts(m));

    if (o.points) {
        const struct {
            AxisPoint p;
            int dx, dy;
            const char* name;
        } vertices[] = {{p1, -3, 8, "A"}, {p2, -3, 8, "D"}, {p3, -3, 8, "C"}, {p4, 10, -5, "B"}};
        std::vector<FigureLabel> labels;
        for (const auto& v : vertices) {
            const QString name = QLatin1String(v.name);
            // Coordinates extend the vertex name, so that option has no effect while the points
            // are off.
            labels.push_back({v.p.x, v.p.y, v.dx, v.dy, o.coordinates ? WithCoordinates(name, v.p.x, v.p.y) : name});
        }
        DrawFigureLabels(c, labels);
    }
}

void PaintRectangleFigure(Canvas& c, const AxisQuadrilateralOptions& o) {
    Prepare(c);
    // Each point supplies one side position only: x from points 1 and 3, y from 2 and 4. With x1 =
    // -4, x3 = 3, y2 = 2 and y4 = -1, A is (-4, -1) and C is (3, 2).
    const long double x1 = PointX[1], x3 = PointX[3], y2 = PointY[2], y4 = PointY[4];
    const AxisPoint A{x1, y4}, B{x3, y4}, C{x3, y2}, D{x1, y2};

    FillBrush(c, o.fill);
    const int left = PointPickers[1].x(), right = PointPickers[3].x();
    const int top = PointPickers[2].y(), bottom = PointPickers[4].y();
    const QPoint corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    c.Polygon(corners);
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;

    if (o.text) {
        c.Pen.Color = o.fill ? clBlack : clGreen;
        Line(c, A, C);
        Line(c, D, B);
        c.Pen.Color = clBlack;
        SetFigureBold(c, true);
        c.Font.Color = clBlack;
        c.TextOut(FigurePixelX((x1 + x3) / 2), FigurePixelY(y4, 15), QStringLiteral("a"));
        c.TextOut(FigurePixelX(x3, 10), FigurePixelY((y2 + y4) / 2, 5), QStringLiteral("b"));
        c.Font.Color = o.fill ? clBlack : clGreen;
        // Both diagonals share this midpoint, so e is shifted to the right of it and f to the
        // left.
        c.TextOut(FigurePixelX((x1 + x3) / 2, 15), FigurePixelY((y2 + y4) / 2, -15), QStringLiteral("e"));
        c.TextOut(FigurePixelX((x1 + x3) / 2, -20), FigurePixelY((y2 + y4) / 2, -15), QStringLiteral("f"));
        SetFigureBold(c, false);
    }

    if (GraphShowText) {
        c.Font.Color = clBlack;
        DrawFigureTexts(c, RectangleResultTexts(MeasureRectangle(x1, x3, y2, y4)));
    }

    c.Font.Color = clBlack;
    if (o.points) {
        const struct {
            AxisPoint p;
            int x, y;
            const char* name;
        } corners4[] = {{D, FigurePixelX(x1, -10), FigurePixelY(y2, -20), "D"},
                        {C, FigurePixelX(x3, 5), FigurePixelY(y2, -20), "C"},
                        {B, FigurePixelX(x3, 5), FigurePixelY(y4, 10), "B"},
                        {A, FigurePixelX(x1, -10), FigurePixelY(y4, 10), "A"}};
        std::vector<FigureText> labels;
        for (const auto& k : corners4) {
            const QString name = QLatin1String(k.name);
            // These labels already hold pixel positions, unlike those of the deltoid, which pass
            // world coordinates with a separate offset.
            labels.push_back({k.x, k.y, o.coordinates ? WithCoordinates(name, k.p.x, k.p.y) : name});
        }
        DrawFigureTexts(c, labels);
        for (const AxisPoint p : {D, C, B, A}) {
            const int px = FigurePixelX(p.x), py = FigurePixelY(p.y);
            c.Brush.SetColor(clRed);
            c.Brush.SetStyle(BrushStyle::Solid);
            // The dot reaches 4 pixels to each side of the vertex, whatever the view scale.
            c.Ellipse(px + 4, py + 4, px - 4, py - 4);
        }
        c.Brush.SetStyle(BrushStyle::Clear);
    }
}

}  // namespace kv
