/*
 * Draws the quadrilateral through topic points 1 to 4 with its optional fill, diagonals, labels
 * and values. A paint copies the points into shared variables, computes the values with the last
 * results as fallback, stores the new ones for the next redraw and then draws. The results
 * therefore depend on earlier paints when the present shape yields none of its own.
 */
#include "topics/geometry/graph-topics/MouseQuadrilateralFigure.h"

#include <QPoint>
#include <QString>
#include <array>

#include "core/formula/FormulaEngine.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/base/Rounding.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/EllipsePolygonWindow.h"
#include "topics/geometry/graph-topics/MouseQuadrilateralMath.h"

namespace kv {

namespace {

// The style record of this figure: its first entry is the outline's pen, its second the
// diagonals'.
constexpr std::size_t kStyleRecord = 24;
constexpr std::size_t kFillColour = 37;

// The fourth angle and the area of the last redraw: a quadrilateral with a
// side of length 0 or a negative area radicand shows them again. The first
// three angles are carried in the shared angle variables.
constinit long double gDelta = 0;
constinit long double gArea = 0;

// Keeps a pixel coordinate within -32767 to 32767 before the conversion to int, which is undefined
// for values that do not fit. The first test is negated so that a NaN, for which comparisons are
// false, also ends at -32767.
int Guarded(long double v) {
    if (!(v > -32767)) return -32767;
    if (v > 32767) return 32767;
    return static_cast<int>(Round(v));
}

// The scales are world units per pixel, and y is subtracted because it grows downwards on the
// screen. With scale 0.05 and origin 400, x = 2 lands at 2 / 0.05 + 400 = 440.
QPoint Pixel(QuadrilateralCorner p) {
    return {Guarded(p.x / ViewScaleX + ViewOriginX), Guarded(ViewOriginY - p.y / ViewScaleY + GraphTopOffset)};
}

QuadrilateralCorner Mid(QuadrilateralCorner p, QuadrilateralCorner q) { return {(p.x + q.x) / 2, (p.y + q.y) / 2}; }

QString CoordinateText(QuadrilateralCorner p) {
    return FixedText(p.x, 12, 3) + QStringLiteral(" / ") + FixedText(p.y, 12, 3);
}

// Holds references only, so the canvas, the options and the values must outlive it. Its steps
// leave pen, brush and font changed, and each sets what it needs itself.
class Painter {
public:
    Painter(Canvas& canvas, const MouseQuadrilateralOptions& o, const MouseQuadrilateral& q)
        : c_(canvas), o_(o), q_(q) {}

    // Pen k of the figure is entry k - 1 of the style record.
    void UsePen(int pen) {
        const TopicGraphStyle& style = GraphStyles[kStyleRecord];
        SetCanvasPen(c_, style.Colors[pen - 1], style.Styles[pen - 1], style.Bold[pen - 1] ? 2 : 1);
    }
    void Bold(QPoint at, const QString& text) {
        // Leaves the brush clear for whatever is drawn next. Only the bold bit is touched, so
        // other font styles survive, but bold is off afterwards even if it was on before.
        c_.Brush.SetStyle(BrushStyle::Clear);
        c_.Font.Style = static_cast<FontStyles>(c_.Font.Style | fsBold);
        c_.TextOut(at.x(), at.y(), text);
        c_.Font.Style = static_cast<FontStyles>(c_.Font.Style & ~fsBold);
    }
    void Segment(QuadrilateralCorner from, QuadrilateralCorner to) {
        const QPoint p = Pixel(from), q = Pixel(to);
        c_.MoveTo(p.x(), p.y());
        c_.LineTo(q.x(), q.y());
    }

    void Outline() {
        const std::array<QPoint, 4> corners{Pixel(q_.A), Pixel(q_.B), Pixel(q_.C), Pixel(q_.D)};
        if (o_.Fill) c_.Brush.SetColor(FillColours[kFillColour]);
        else c_.Brush.SetStyle(BrushStyle::Clear);
        UsePen(1);
        c_.Polygon(corners);
    }
    void Diagonals() {
        // Pen and brush are set before the option is tested, so the canvas is left in the same
        // state with or without diagonals.
        UsePen(2);
        c_.Brush.SetStyle(BrushStyle::Clear);
        if (!o_.Diagonals) return;
        Segment(q_.A, q_.C);
        Segment(q_.B, q_.D);
    }
    void Labels() {
        c_.Pen.Color = clBlack;
        c_.Font.Color = clBlack;
        c_.Brush.SetStyle(BrushStyle::Clear);
        // Coordinates without names follow the topic points themselves, as many as PointCount and
        // the arrays allow. Once names are wanted, the four computed corners are used, with the
        // coordinates in brackets if both options are on.
        if (o_.Coordinates && !o_.Points) {
            for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k) {
                const QuadrilateralCorner p{PointX[static_cast<std::size_t>(k)], PointY[static_cast<std::size_t>(k)]};
                Bold(Pixel(p) + QPoint(15, -5), CoordinateText(p));
            }
            return;
        }
        if (!o_.Points) return;
        const std::pair<QuadrilateralCorner, QString> corners[] = {
            {q_.A, QStringLiteral("A")}, {q_.B, QStringLiteral("B")}, {q_.C, QStringLiteral("C")}, {q_.D, QStringLiteral("D")}};
        for (const auto& [corner, name] : corners) {
            const QString text = o_.Coordinates ? name + QStringLiteral(" (") + CoordinateText(corner) + u')' : name;
            Bold(Pixel(corner) + QPoint(15, -5), text);
        }
    }
    void Values() {
        if (!o_.Values) return;
        // A name stands at the middle of its side: d on AB, a on BC, b on CD, c on DA. The texts
        // from MouseQuadrilateralValueLines have to keep to the same naming.
        const std::pair<QuadrilateralCorner, const char*> sides[] = {
            {Mid(q_.A, q_.B), "d"}, {Mid(q_.B, q_.C), "a"}, {Mid(q_.C, q_.D), "b"}, {Mid(q_.D, q_.A), "c"}};
        for (const auto& [m, name] : sides) Bold(Pixel(m) + QPoint(10, 10), QString::fromLatin1(name));
        // Entry 1 is the colour of pen 2, so the names e and f match their diagonals AC and BD.
        c_.Font.Color = GraphStyles[kStyleRecord].Colors[1];
        Bold(Pixel(Mid(q_.B, q_.D)) + QPoint(10, 10), QStringLiteral("f"));
        Bold(Pixel(Mid(q_.A, q_.C)) + QPoint(10, 10), QStringLiteral("e"));
        c_.Font.Color = clBlack;
        const QStringList lines = MouseQuadrilateralValueLines(q_);
        // Rows are 20 pixels apart from y = 20, so the third one (k = 2) stands at y = 60.
        for (int k = 0; k < lines.size(); ++k) Bold(QPoint(20, 20 + 20 * k), lines[k]);
    }

private:
    Canvas& c_;
    const MouseQuadrilateralOptions& o_;
    const MouseQuadrilateral& q_;
};

}  // namespace

void PaintMouseQuadrilateral(Canvas& canvas, const MouseQuadrilateralOptions& options) {
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Pen.Width = 1;
    const QuadrilateralCorner A{PointX[1], PointY[1]}, B{PointX[2], PointY[2]}, C{PointX[3], PointY[3]},
        D{PointX[4], PointY[4]};
    // Point 4 goes into two pairs, FigureDX/FigureDY and PickerX4/PickerY4, which have to stay in
    // step.
    FigureDX = PointX[4];
    FigureDY = PointY[4];
    PickerX1 = PointX[1];
    PickerY1 = PointY[1];
    PickerX2 = PointX[2];
    PickerY2 = PointY[2];
    PickerX3 = PointX[3];
    PickerY3 = PointY[3];
    PickerX4 = PointX[4];
    PickerY4 = PointY[4];

    // The braces carry the last redraw's values in the order alpha, beta, gamma, delta, area. The
    // first three are shared with other figures, such as the lune, so they need not stem from a
    // quadrilateral.
    const MouseQuadrilateral q =
        ComputeMouseQuadrilateral(A, B, C, D, {SegmentAngle, RightTriangleAngle, GeneralTriangleGamma, gDelta, gArea});
    // Stored only after the computation, which needs the old values; the next redraw falls back on
    // these.
    SegmentAngle = q.Alpha;
    RightTriangleAngle = q.Beta;
    GeneralTriangleGamma = q.Gamma;
    gDelta = q.Delta;
    gArea = q.Area;
    EllipseEccentricities[0] = static_cast<double>(q.E);

    // The legend comes first, so the figure lies over it where they meet.
    if (GraphShowText) PaintLegend(canvas);
    Painter painter(canvas, options, q);
    // The outline may be filled, so it has to precede the diagonals and texts it would otherwise
    // cover.
    painter.Outline();
    painter.Diagonals();
    painter.Labels();
    painter.Values();
    // Back to a thin black pen, so that later drawing on this canvas does not inherit the figure's
    // pens.
    SetCanvasPen(canvas, clBlack, 0, 1);
}

}  // namespace kv
