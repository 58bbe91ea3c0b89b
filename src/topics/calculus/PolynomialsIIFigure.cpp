/*
 * Turns the first PointCount topic points into an interpolating polynomial, plots it and writes
 * its equation and point labels. The painter copies the points, has the polynomial solved, puts
 * the system and its solution into the shared linear-system variables and then draws the curve
 * before the texts. The outcome of the solve decides what appears: the curve needs a solved
 * system, while the labels depend on the options alone. Pen, brush and font are canvas state that
 * the small helpers change on the way.
 */
#include "topics/calculus/PolynomialsIIFigure.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/formula/FormulaEngine.h"
#include "core/numeric/LinearSolvers.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"
#include "topics/calculus/PolynomialsIIMath.h"
#include "topics/graph-topic-frame/ColumnSampledCurve.h"

namespace kv {

namespace {

constexpr std::size_t kStyleRecord = 110;

QString Fixed(long double v) { return FixedText(v, 12, 3); }

QString CoordinateText(const PolynomialPoint& p) { return Fixed(p.x) + QStringLiteral(" / ") + Fixed(p.y); }

// The pixel of a world point with a pixel offset added before rounding.
int PixelX(long double x, long double offset = 0) { return GuardedPixel(x / ViewScaleX + ViewOriginX + offset); }
// Pixel rows grow downwards, so the world y is subtracted from the origin. The offset counts
// pixels, not world units: -15 moves a text 15 pixels up.
int PixelY(long double y, long double offset = 0) {
    return GuardedPixel(ViewOriginY - y / ViewScaleY + GraphTopOffset + offset);
}

// Only the bold bit is added and removed, so other font styles survive. The brush stays clear
// afterwards, which lets the background show between the letters.
void Bold(Canvas& c, int x, int y, const QString& text) {
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Style = static_cast<FontStyles>(c.Font.Style | fsBold);
    c.TextOut(x, y, text);
    c.Font.Style = static_cast<FontStyles>(c.Font.Style & ~fsBold);
}

void BlackPen(Canvas& c) {
    c.Brush.SetStyle(BrushStyle::Clear);
    SetCanvasPen(c, clBlack, 0, 1);
}

void CurvePen(Canvas& c) {
    const TopicGraphStyle& style = GraphStyles[kStyleRecord];
    SetCanvasPen(c, style.Colors[0], style.Styles[0], style.Bold[0] ? 2 : 1);
}

void WriteTexts(Canvas& c, const InterpolatingPolynomial& polynomial, const std::vector<PolynomialPoint>& points,
                const PolynomialsIIOptions& options) {
    if (polynomial.Outcome == PolynomialOutcome::Solved) {
        // The equation takes the row at 20 and point k the row at 40 + 20 * k, so P1 stands at 60
        // and P6 at 160.
        Bold(c, 20, 20, QStringLiteral("f(x) = ") + PolynomialText(polynomial));
        for (std::size_t k = 1; k <= points.size(); ++k)
            Bold(c, 20, static_cast<int>(40 + 20 * k),
                 QStringLiteral("P") + IntToStr(static_cast<std::int64_t>(k)) + QStringLiteral(" (") +
                     Fixed(points[k - 1].x) + QStringLiteral(" / ") + Fixed(points[k - 1].y) + u')');
    } else if (polynomial.Outcome == PolynomialOutcome::Singular) {
        Bold(c, 20, 20, QStringLiteral("None function is defined"));
        Bold(c, 20, 40, QStringLiteral("2 functional arguments have the same values"));
    }
    // This test does not look at the outcome: the points keep their labels when two of them share
    // an x and no curve is drawn.
    if (!options.Points) return;
    for (std::size_t k = 1; k <= points.size(); ++k) {
        const PolynomialPoint& p = points[k - 1];
        // The first label stands above its point, the others beside theirs.
        const int x = PixelX(p.x, 10), y = PixelY(p.y, k == 1 ? -15 : 0);
        const QString name = QStringLiteral("P") + IntToStr(static_cast<std::int64_t>(k));
        Bold(c, x, y, name);
        if (options.Coordinates) Bold(c, x, y, name + QStringLiteral(" (") + CoordinateText(p) + u')');
    }
}

}  // namespace

// The side panel's "Points" and "Coordinates" boxes; without the panel, the
// boxes as the panel starts.
bool IsPolynomialsIIMode() { return GraphMode == kModePolynomialsII; }

void PaintPolynomialsII(Canvas& canvas, const PolynomialsIIOptions& options) {
    BlackPen(canvas);
    // Clearing all six entries first keeps coefficients of an earlier, higher order from staying
    // behind the ones copied below.
    for (std::size_t i = 1; i <= kPolynomialMaxPoints; ++i) LinSysSolution[i] = 0;

    std::vector<PolynomialPoint> points;
    for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k)
        points.push_back({PointX[static_cast<std::size_t>(k)], PointY[static_cast<std::size_t>(k)]});
    // The solve runs on matrices local to that function, so the shared system has to be filled
    // separately below.
    const InterpolatingPolynomial polynomial = InterpolatePolynomial(points);
    if (polynomial.Outcome != PolynomialOutcome::NoSystem) {
        // The system and its solution stay where other code looks for the last solve.
        BuildInterpolationSystem(points, LinSysMatrix, LinSysRhs);
        for (int i = 1; i <= polynomial.Count; ++i)
            LinSysSolution[static_cast<std::size_t>(i)] = polynomial.Coefficients[static_cast<std::size_t>(i)];
    }

    // Set before the curve is drawn, and also when there is none to draw.
    PlotStep = 3;
    if (polynomial.Outcome == PolynomialOutcome::Solved) {
        CurvePen(canvas);
        DrawColumnSampledCurve(canvas, [&polynomial](long double x) { return polynomial.Value(x); });
    }
    if (GraphShowText) WriteTexts(canvas, polynomial, points, options);
    BlackPen(canvas);
}

}  // namespace kv
