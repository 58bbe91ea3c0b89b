/*
 * Draws a polygon and its image under an affine map, then the optional joining lines, point labels
 * and a text block with the numbers. The corners come from the shared arrays PointX and PointY,
 * and the map and switches from the settings passed in. Each corner is mapped once at the start,
 * and all later steps use the two parallel lists this gives. Later steps paint over earlier ones,
 * so their order decides what stays visible.
 */
#include "topics/geometry/graph-topics/AffineDemoFigure.h"

#include <QPoint>
#include <algorithm>
#include <vector>

#include "core/formula/FormulaEngine.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/AffineMapMath.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

constexpr TColor kGreen = 0x008000;

QString Fixed(double v, int d = 3) { return FixedText(v, 10, d); }

// Without coordinates the text is just the name, such as P1. With them, both values follow in
// brackets to three decimals, the default of Fixed.
QString PointText(int k, PlanePoint p, bool coordinates) {
    QString text = QStringLiteral("P") + IntToStr(k);
    if (coordinates) text += QStringLiteral(" (") + Fixed(p.X) + QStringLiteral(" / ") + Fixed(p.Y) + u')';
    return text;
}

QPoint Pixel(PlanePoint p) { return {FigurePixelX(p.X), FigurePixelY(p.Y)}; }

// Draws the outline with whatever pen the caller has set. The entry picks the fill colour and has
// no effect when fill is false. An empty list draws nothing, and the brush is left clear for the
// next step.
void DrawPolygon(Canvas& c, const std::vector<PlanePoint>& points, bool fill, std::size_t entry) {
    std::vector<QPoint> pixels;
    for (const PlanePoint& p : points) pixels.push_back(Pixel(p));
    c.Brush.SetStyle(fill ? BrushStyle::Solid : BrushStyle::Clear);
    if (fill) c.Brush.SetColor(FillColours[entry]);
    if (!pixels.empty()) c.Polygon(pixels);
    c.Brush.SetStyle(BrushStyle::Clear);
}

}  // namespace

std::array<double, 6> AffineDemoMap(const std::array<int, 6>& positions) {
    std::array<double, 6> map{};
    for (std::size_t k = 0; k < 6; ++k) map[k] = positions[k] / 100.0;
    return map;
}

void PaintAffineDemo(Canvas& c, const AffineDemoSettings& s) {
    // The clamp bounds the reads below, which use entries 1 to n and leave entry 0 alone. With n =
    // 0 both lists stay empty and the loops are skipped.
    const int n = std::clamp(s.Points, 0, static_cast<int>(kTopicPointCount));
    const PlaneAffineMap map = PlaneAffineMap::FromCoefficients(s.Map);
    std::vector<PlanePoint> points, images;
    for (int k = 1; k <= n; ++k) {
        points.push_back({PointX[static_cast<std::size_t>(k)], PointY[static_cast<std::size_t>(k)]});
        // images[k] belongs to points[k], which the joining lines and the numbering rely on. With
        // the panel's starting sliders, P1 (2, 6) maps to x = -0.5*2 - 0.5*6 - 3 = -7 and y =
        // -0.3*2 + 2.5*6 - 4.5 = 9.9.
        images.push_back(ApplyAffineMap(map, points.back()));
    }
    c.Pen.Color = clBlack;
    c.Pen.Style = PenStyle::Solid;
    c.Pen.Width = 1;
    DrawPolygon(c, points, s.Fill, 6);
    DrawPolygon(c, images, s.Fill, 7);
    c.Pen.Style = PenStyle::DashDot;
    // A filled image may cover part of the original, so the original's outline is drawn again on
    // top, this time without a fill.
    DrawPolygon(c, points, false, 6);
    if (s.AuxiliaryLines) {
        const TopicGraphStyle& style = GraphStyles[kStyleAffineMaps];
        SetCanvasPen(c, style.Colors[1], style.Styles[1], style.Bold[1] ? 2 : 1);
        for (int k = 0; k < n; ++k) {
            const QPoint a = Pixel(points[static_cast<std::size_t>(k)]), b = Pixel(images[static_cast<std::size_t>(k)]);
            c.MoveTo(a.x(), a.y());
            c.LineTo(b.x(), b.y());
        }
    }
    c.Pen.Style = PenStyle::Solid;
    if (s.Labels) {
        std::vector<FigureLabel> labels;
        for (int k = 0; k < n; ++k)
            labels.push_back({points[static_cast<std::size_t>(k)].X, points[static_cast<std::size_t>(k)].Y, 15, -5,
                              PointText(k + 1, points[static_cast<std::size_t>(k)], s.Coordinates)});
        // Images continue the numbering of the corners: with four corners, P1 to P4 map to P5 to
        // P8.
        for (int j = 0; j < n; ++j)
            labels.push_back({images[static_cast<std::size_t>(j)].X, images[static_cast<std::size_t>(j)].Y, 15, -5,
                              PointText(n + j + 1, images[static_cast<std::size_t>(j)], s.Coordinates)});
        c.Font.Color = clBlack;
        DrawFigureLabels(c, labels);
        for (const std::vector<PlanePoint>* set : {&points, &images}) {
            for (const PlanePoint& p : *set) {
                const QPoint at = Pixel(p);
                c.Pen.Color = clBlack;
                c.Brush.SetStyle(BrushStyle::Solid);
                c.Brush.SetColor(kGreen);
                // The marks come after the labels and are 8 pixels wide, centred on the point.
                c.Ellipse(at.x() + 4, at.y() + 4, at.x() - 4, at.y() - 4);
                c.Brush.SetStyle(BrushStyle::Clear);
            }
        }
    }
    // The text block depends on GraphShowText alone, so it can appear even with the labels
    // switched off.
    if (!GraphShowText) return;
    // Bold has to be on before the widths are measured below, or the right-hand bar could cut into
    // the matrix.
    SetFigureBold(c, true);
    c.Pen.Color = clBlack;
    c.Pen.Style = PenStyle::Solid;
    c.Pen.Width = 1;
    c.Font.Color = clBlack;
    c.Brush.SetStyle(BrushStyle::Clear);
    const QString r1 = Fixed(map.A11, 2) + QStringLiteral("  ") + Fixed(map.A12, 2);
    const QString r2 = Fixed(map.A21, 2) + QStringLiteral("  ") + Fixed(map.A22, 2);
    c.TextOut(20, 20, QStringLiteral("Transf. matrix / Column vector:"));
    c.MoveTo(20, 51);
    c.LineTo(20, 94);
    c.TextOut(30, 53, r1);
    c.TextOut(30, 83, r2);
    // The wider matrix row places the right-hand bar and everything after it, so longer numbers
    // push the vector and the sum to the right.
    const int w = std::max(c.TextWidth(r1) + 10, c.TextWidth(r2) + 10);
    c.MoveTo(w + 30, 51);
    c.LineTo(w + 30, 96);
    c.TextOut(w + 35, 71, QStringLiteral("*"));
    c.TextOut(w + 45, 53, QStringLiteral("X"));
    c.TextOut(w + 45, 83, QStringLiteral("Y"));
    c.TextOut(w + 55, 68, QStringLiteral("+"));
    c.TextOut(w + 65, 53, Fixed(map.C1, 2));
    c.TextOut(w + 65, 83, Fixed(map.C2, 2));
    c.TextOut(20, 105, QStringLiteral("Points:"));
    for (int k = 1; k <= n; ++k) c.TextOut(20, 110 + 15 * k, PointText(k, points[static_cast<std::size_t>(k - 1)], true));
    // The extra 1 leaves a blank row between the two lists. With n = 4 the corners stand at y =
    // 125 to 170 and the images start at 200.
    for (int j = 1; j <= n; ++j)
        c.TextOut(20, 110 + 15 * (n + j + 1), PointText(n + j, images[static_cast<std::size_t>(j - 1)], true));
    SetFigureBold(c, false);
}

}  // namespace kv
