/*
 * Draws the vector chain and the vector parallelogram from the shared topic points. Each painter
 * first copies the points into a list, takes its texts from the math functions and then draws in
 * world coordinates, which the FigurePixel functions or Pfeil turn into pixels. The helpers leave
 * the canvas's pen and brush changed, so the order of calls matters: a later stroke covers an
 * earlier one, and the painters set colour and width again between steps.
 */
#include "topics/vectors/VectorChainFigure.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "graph2d/draw/Arrows.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/vectors/VectorChainMath.h"

namespace kv {

namespace {

// Fills a circle of 3 pixels radius around the point. The outline takes whatever pen is current,
// and the brush is left clear so that following shapes and texts are not filled.
void SmallMark(Canvas& c, PlanePoint p, TColor colour) {
    const int x = FigurePixelX(p.x), y = FigurePixelY(p.y);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(colour);
    c.Ellipse(x + 3, y - 3, x - 3, y + 3);
    c.Brush.SetStyle(BrushStyle::Clear);
}

void Arrow(Canvas& c, PlanePoint a, PlanePoint b, int width, int length, TColor fill) {
    // Pfeil takes both x values before both y values: from (1, 2) to (4, 6) it receives 1, 4, 2,
    // 6. Width and length are narrowed to one byte, so they must stay within 0 to 255.
    Pfeil(0, 0, c, static_cast<double>(a.x), static_cast<double>(b.x), static_cast<double>(a.y),
          static_cast<double>(b.y), static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(length), fill, clBlack,
          1, 1, 1, 0);
}

void GreyLine(Canvas& c, PlanePoint a, PlanePoint b) {
    c.Pen.Color = clGray;
    c.MoveTo(FigurePixelX(a.x), FigurePixelY(a.y));
    c.LineTo(FigurePixelX(b.x), FigurePixelY(b.y));
}

void KeyLine(Canvas& c, int x1, int x2, int y, TColor colour, int width) {
    c.Pen.Color = colour;
    c.Pen.Width = width;
    c.MoveTo(x1, y);
    c.LineTo(x2, y);
}

// The topic arrays count from 1 and the list from 0, so P1 becomes points[0]. The second bound
// keeps the loop inside the arrays if PointCount exceeds them.
std::vector<PlanePoint> TopicPointList() {
    std::vector<PlanePoint> points;
    for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k)
        points.push_back({PointX[static_cast<std::size_t>(k)], PointY[static_cast<std::size_t>(k)]});
    return points;
}

void Labels(Canvas& c, const std::vector<PlanePoint>& points, bool coordinates) {
    std::vector<FigureLabel> labels;
    for (std::size_t k = 0; k < points.size(); ++k)
        labels.push_back({points[k].x, points[k].y, 15, -5,
                          VectorPointLabel(static_cast<int>(k + 1), points[k], coordinates)});
    DrawFigureLabels(c, labels);
}

void ChainStep(Canvas& c, const VectorChainSettings& s, const std::vector<PlanePoint>& points) {
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) SmallMark(c, points[k], k == 0 ? clRed : clYellow);
    const VectorChainRows rows = VectorChainTexts(points);
    const PlanePoint p1 = points.empty() ? PlanePoint{} : points.front();
    // Written as k + 1 < n because n is unsigned: n - 1 would wrap to a huge number for an empty
    // list. With no point or one point no vector is drawn.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const PlanePoint a = points[k], b = points[k + 1];
        // The number of the vector's end point, which staggers the auxiliary lines below P1 in
        // world units. With P1.y = 2 the first vector (i = 2) has its x component arrow at 1.6 and
        // its guide line down to 1.4; the second (i = 3) has them at 1.4 and 1.1, so the
        // components do not cover each other.
        const long double i = static_cast<long double>(k + 2);
        Arrow(c, a, b, 5, 15, clBlue);
        c.Brush.SetStyle(BrushStyle::Clear);
        c.Pen.Color = clGray;
        if (s.auxLines) {
            GreyLine(c, {b.x, p1.y - 0.3L * i}, {b.x, p1.y});
            Arrow(c, {a.x, p1.y - 0.2L * i}, {b.x, p1.y - 0.2L * i}, 3, 10, clGreen);
            c.Brush.SetStyle(BrushStyle::Clear);
            GreyLine(c, p1, {b.x, p1.y});
            // The vertical component, from the height of P1 up or down to the end point. It
            // therefore shows the height above P1, not the rise from the previous point.
            Arrow(c, {b.x, p1.y}, b, 3, 10, clGreen);
        }
    }
    if (GraphShowText) {
        c.Font.Color = clBlack;
        DrawFigureTexts(c, rows.texts);
        // A key position of 0 means that the texts hold no resultant, so there are no key rows to
        // draw lines beside.
        if (rows.vectorKeyY != 0) {
            KeyLine(c, 115, 175, rows.vectorKeyY + 8, clBlue, 2);
            KeyLine(c, 115, 175, rows.resultantKeyY + 8, clRed, 2);
            c.Pen.Width = 1;
        }
    }
    // Drawn last so that it lies over the chain. With two points the single vector already is the
    // resultant and stays blue.
    if (n > 2) Arrow(c, p1, points.back(), 5, 15, clRed);
}

}  // namespace

void PaintVectorChain(Canvas& c, const VectorChainSettings& s) {
    const std::vector<PlanePoint> points = TopicPointList();
    try {
        ChainStep(c, s, points);
    } catch (...) {
        // A failure ends the figure; what is drawn stays.
    }
    // The chain may have stopped at any step, so pen and brush are set anew here; the labels below
    // are drawn even after a failure.
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Brush.SetStyle(BrushStyle::Clear);
    if (s.points) Labels(c, points, s.coordinates);
}

// A missing point counts as the origin: with only P1 = (3, 1) the sum is (3, 1) too, and the red
// arrow covers the blue one.
void PaintResultant(Canvas& c, const ResultantSettings& s) {
    const std::vector<PlanePoint> points = TopicPointList();
    const PlanePoint p1 = points.size() > 0 ? points[0] : PlanePoint{};
    const PlanePoint p2 = points.size() > 1 ? points[1] : PlanePoint{};
    const PlanePoint o{}, sum = ResultantOf(p1, p2);
    Arrow(c, o, p1, 5, 15, clBlue);
    Arrow(c, o, p2, 5, 15, clBlue);
    Arrow(c, o, sum, 5, 15, clRed);
    c.Pen.Color = clBlack;
    SmallMark(c, o, clYellow);
    SmallMark(c, sum, clYellow);
    // The two sides opposite the vectors, P1 to S and P2 to S, complete the parallelogram.
    c.MoveTo(FigurePixelX(p1.x), FigurePixelY(p1.y));
    c.LineTo(FigurePixelX(sum.x), FigurePixelY(sum.y));
    c.MoveTo(FigurePixelX(p2.x), FigurePixelY(p2.y));
    c.LineTo(FigurePixelX(sum.x), FigurePixelY(sum.y));
    KeyLine(c, 20, 40, 25, clBlue, 1);
    KeyLine(c, 20, 40, 45, clRed, 1);
    c.Pen.Color = clBlack;
    c.Font.Color = clBlack;
    const FigureText legend[] = {{45, 20, QStringLiteral("Vectors")}, {45, 40, QStringLiteral("Resultant")}};
    DrawFigureTexts(c, legend);
    // The legend above is always drawn; only the computed rows depend on GraphShowText.
    if (GraphShowText) DrawFigureTexts(c, ResultantTexts(p1, p2));
    if (s.points) {
        std::vector<FigureLabel> labels;
        for (std::size_t k = 0; k < points.size(); ++k)
            labels.push_back({points[k].x, points[k].y, 15, -5,
                              VectorPointLabel(static_cast<int>(k + 1), points[k], s.coordinates)});
        QString sumLabel = QStringLiteral("S");
        if (s.coordinates)
            sumLabel = QStringLiteral("S(") + FixedText(sum.x, 12, 3) + QStringLiteral(" / ") +
                       FixedText(sum.y, 12, 3) + u')';
        labels.push_back({sum.x, sum.y, 15, -5, sumLabel});
        labels.push_back({0, 0, 5, -5, QStringLiteral("O")});
        DrawFigureLabels(c, labels);
    }
}

}  // namespace kv
