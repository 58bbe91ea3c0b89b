/*
 * Draws the triangle of the first three topic points with its optional lines, circles, labels and
 * values. PaintMouseTriangle copies the points to the pickers, has the measures computed,
 * publishes the angles in the shared topic state and then runs a Painter once through its steps,
 * later steps drawing over earlier ones. The steps share the pen, brush and font of the canvas,
 * and several draw with whatever pen was set last, so their order and the UsePen calls between
 * them decide how the figure looks.
 */
#include "topics/geometry/graph-topics/MouseTriangleFigure.h"

#include <QPoint>
#include <QString>
#include <array>
#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/base/Rounding.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/TriangleFigure.h"
#include "topics/geometry/graph-topics/MouseTriangleMath.h"

namespace kv {

namespace {

constexpr std::size_t kStyleRecord = 23;
constexpr std::size_t kFillColour = 36;

// The view scales are world units per pixel, hence the division: at a scale of 0.02 and an origin
// of 300, x = 1 lands on pixel 350. Pixel rows grow downwards, so y is subtracted.
long double RawPixelX(long double x) { return x / ViewScaleX + ViewOriginX; }
long double RawPixelY(long double y) { return ViewOriginY - y / ViewScaleY + GraphTopOffset; }

// Limits a pixel coordinate to -32767 .. 32767 before the cast to int, so a far-off point cannot
// overflow it. The first test is negated so that NaN, which fails every comparison, also ends at
// -32767.
int Guarded(long double v) {
    if (!(v > -32767)) return -32767;
    if (v > 32767) return 32767;
    return static_cast<int>(Round(v));
}

QPoint Pixel(TrianglePoint p) { return {Guarded(RawPixelX(p.x)), Guarded(RawPixelY(p.y))}; }

QString Fixed(long double v) { return FixedText(v, 12, 3); }

QString CoordinateText(TrianglePoint p) { return Fixed(p.x) + QStringLiteral(" / ") + Fixed(p.y); }

// Lives for one paint call only: it keeps references to the canvas, the options and the measures,
// so all three must outlast it.
class Painter {
public:
    Painter(Canvas& canvas, const MouseTriangleOptions& o, const MouseTriangle& t) : c_(canvas), o_(o), t_(t) {}

    // Pen k of the figure is entry k - 1 of the style record.
    void UsePen(int pen) {
        const TopicGraphStyle& style = GraphStyles[kStyleRecord];
        SetCanvasPen(c_, style.Colors[pen - 1], style.Styles[pen - 1], style.Bold[pen - 1] ? 2 : 1);
    }
    TColor Colour(int pen) const { return GraphStyles[kStyleRecord].Colors[pen - 1]; }

    void Outline() {
        const std::array<QPoint, 3> corners{Pixel(t_.A), Pixel(t_.B), Pixel(t_.C)};
        if (o_.Fill) c_.Brush.SetColor(FillColours[kFillColour]);
        else c_.Brush.SetStyle(BrushStyle::Clear);
        UsePen(1);
        c_.Polygon(corners);
        // The brush is cleared again so that the fill colour does not spread into the circles and
        // texts that follow.
        c_.Brush.SetStyle(BrushStyle::Clear);
        // Pen 5 is left set for the altitudes, which Lines draws first without choosing a pen.
        UsePen(5);
    }
    void Segment(TrianglePoint from, TrianglePoint to) {
        const QPoint p = Pixel(from), q = Pixel(to);
        c_.MoveTo(p.x(), p.y());
        c_.LineTo(q.x(), q.y());
    }
    void Circle(TrianglePoint centre, long double r) {
        const QPoint m = Pixel(centre);
        c_.Brush.SetStyle(BrushStyle::Clear);
        // The radius is divided by each axis scale separately, so with unequal scales the circle
        // appears as an ellipse, matching the distorted view of the triangle.
        EllipseZeichnen(c_, m.x() + r / ViewScaleX, m.y() - r / ViewScaleY, m.x() - r / ViewScaleX,
                        m.y() + r / ViewScaleY);
    }
    // A filled mark with a black outline and its bold label; the pen of the
    // figure's step is set again afterwards.
    void Mark(TrianglePoint centre, TColor fill, const QString& label, int slotAfter) {
        const QPoint m = Pixel(centre);
        SetCanvasPen(c_, clBlack, 0, 1);
        c_.Brush.SetColor(fill);
        c_.Ellipse(m.x() + 4, m.y() - 4, m.x() - 4, m.y() + 4);
        c_.Brush.SetStyle(BrushStyle::Clear);
        Bold(m.x() + 8, m.y() - 5, label);
        UsePen(slotAfter);
    }
    void Bold(int x, int y, const QString& text) {
        c_.Brush.SetStyle(BrushStyle::Clear);
        c_.Font.Style = static_cast<FontStyles>(c_.Font.Style | fsBold);
        c_.TextOut(x, y, text);
        c_.Font.Style = static_cast<FontStyles>(c_.Font.Style & ~fsBold);
    }
    void Bisector(TrianglePoint p, TrianglePoint q) {
        const SlopeLine line = PerpendicularBisector(p, q);
        const TrianglePoint m{(p.x + q.x) / 2, (p.y + q.y) / 2};
        if (q.y == p.y) {
            // A horizontal side: the bisector runs from top to bottom of the view.
            const QPoint top = Pixel({m.x, ViewYMax}), bottom = Pixel({m.x, ViewYMin});
            c_.MoveTo(top.x(), top.y());
            c_.LineTo(bottom.x(), bottom.y());
            return;
        }
        // The clipped line takes its pen as arguments, so the current one is read back from the
        // canvas; the caller must have chosen it with UsePen before.
        DrawClippedLine(c_, c_.Pen.Color, static_cast<std::uint8_t>(c_.Pen.Style), static_cast<std::uint8_t>(c_.Pen.Width),
                        line.m, line.k, m.x, m.y);
    }

    void Lines();
    void Excircles();
    void Labels();
    void Values();

private:
    Canvas& c_;
    const MouseTriangleOptions& o_;
    const MouseTriangle& t_;
};

// Expects pen 5 from Outline and needs computed feet and centres, so it runs only for a triangle
// that is not degenerate.
void Painter::Lines() {
    if (o_.Altitudes) {
        Segment(t_.FootA, t_.A);
        Segment(t_.FootB, t_.B);
        Segment(t_.FootC, t_.C);
    }
    UsePen(2);
    if (o_.Medians) {
        Segment(t_.MidAB, t_.C);
        Segment(t_.MidBC, t_.A);
        Segment(t_.MidCA, t_.B);
    }
    UsePen(3);
    // With the auxiliary lines on, the segments are left out; Excircles then draws the full
    // bisector lines in the same pen while the excircles are switched on.
    if (o_.Bisectors && !o_.AuxiliaryLines) {
        Segment(t_.D, t_.A);
        Segment(t_.E, t_.C);
        Segment(t_.F, t_.B);
    }
    UsePen(4);
    if (o_.Incircle) {
        Circle(t_.Incentre, t_.Inradius);
        Mark(t_.Incentre, Colour(4), QStringLiteral("I"), 4);
    }
    UsePen(6);
    if (o_.Perpendiculars) {
        Bisector(t_.C, t_.A);
        Bisector(t_.B, t_.C);
    }
    UsePen(4);
    if (o_.Circumcircle) {
        Circle(t_.Circumcentre, t_.Circumradius);
        Mark(t_.Circumcentre, Colour(4), QStringLiteral("O"), 4);
    }
    // The circumcircle has changed the pen to 4, so pen 6 is chosen again for the third bisector,
    // which is drawn over the circle and its mark.
    UsePen(6);
    if (o_.Perpendiculars) Bisector(t_.A, t_.B);
}

void Painter::Excircles() {
    if (!o_.Excircles) return;
    static const QString kLabels[3] = {QStringLiteral("MPA1"), QStringLiteral("MPA2"), QStringLiteral("MPA3")};
    for (std::size_t k = 0; k < 3; ++k) {
        const Excircle& e = t_.Excircles[k];
        if (o_.AuxiliaryLines) {
            // Entry 2 is pen 3, the one of the bisector segments. The line through the incentre
            // uses it, while the outer bisector is plain black.
            const TopicGraphStyle& style = GraphStyles[kStyleRecord];
            DrawClippedLine(c_, style.Colors[2], style.Styles[2], style.Bold[2] ? 2 : 1, e.Bisector.m, e.Bisector.k,
                            t_.Incentre.x, t_.Incentre.y);
            DrawClippedLine(c_, clBlack, 0, 1, e.OuterBisector.m, e.OuterBisector.k, e.Corner.x, e.Corner.y);
        }
        // The mark comes before the circle because it leaves pen 7 set, and Circle draws in the
        // pen it finds.
        Mark(e.Centre, Colour(7), kLabels[k], 7);
        Circle(e.Centre, e.Radius);
    }
}

void Painter::Labels() {
    c_.Font.Color = clBlack;
    c_.Brush.SetStyle(BrushStyle::Clear);
    if (!o_.Points && !o_.Coordinates) return;
    const TrianglePoint corners[3] = {t_.A, t_.B, t_.C};
    static const QString kNames[3] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // Coordinates alone label every topic point up to PointCount, not just the three corners, and
    // without names. The point arrays are read from index 1, and the second bound keeps the loop
    // inside the table.
    if (o_.Coordinates && !o_.Points) {
        for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k) {
            const TrianglePoint p{PointX[static_cast<std::size_t>(k)], PointY[static_cast<std::size_t>(k)]};
            const QPoint at = Pixel(p);
            Bold(at.x() + 15, at.y() - 5, CoordinateText(p));
        }
        return;
    }
    for (int k = 0; k < 3; ++k) {
        const QPoint at = Pixel(corners[k]);
        const QString text = o_.Coordinates ? kNames[k] + QStringLiteral(" (") + CoordinateText(corners[k]) + u')'
                                            : kNames[k];
        Bold(at.x() + 15, at.y() - 5, text);
    }
}

void Painter::Values() {
    if (!o_.Values) return;
    SetCanvasPen(c_, clBlack, 0, 1);
    c_.Font.Color = clBlack;
    // Each side letter stands near the middle of the side facing the corner of that letter, so c
    // belongs to AB.
    const std::pair<TrianglePoint, const char*> sides[3] = {{t_.MidAB, "c"}, {t_.MidCA, "b"}, {t_.MidBC, "a"}};
    for (const auto& [m, name] : sides) {
        const QPoint at = Pixel(m);
        Bold(at.x() + 10, at.y() + 10, QString::fromLatin1(name));
    }
    const QStringList lines = MouseTriangleValueLines(t_, o_.Excircles);
    // Lines are 20 pixels apart from row 10 on, so the sixth one (k = 5) starts at row 110.
    for (int k = 0; k < lines.size(); ++k) Bold(20, 10 + 20 * k, lines[k]);
}

}  // namespace

bool PaintMouseTriangle(Canvas& canvas, const MouseTriangleOptions& options) {
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Pen.Width = 1;
    PickerX1 = PointX[1];
    PickerY1 = PointY[1];
    PickerX2 = PointX[2];
    PickerY2 = PointY[2];
    PickerX3 = PointX[3];
    PickerY3 = PointY[3];
    const MouseTriangle t = ComputeMouseTriangle({PointX[1], PointY[1]}, {PointX[2], PointY[2]}, {PointX[3], PointY[3]});
    // The angles are published before the degenerate check, so the shared state also follows a
    // collapsed triangle, where they may be 0.
    SegmentAngle = t.Alpha;
    RightTriangleAngle = t.Beta;
    GeneralTriangleGamma = t.Gamma;
    // The legend is painted before the outline, so the figure lies over it.
    if (GraphShowText) PaintLegend(canvas);
    Painter painter(canvas, options, t);
    painter.Outline();
    if (t.Degenerate) return false;
    if (t.a != 0 && t.b != 0 && t.c != 0) {
        painter.Lines();
        // The shared area is updated only while the excircles are switched on; otherwise it keeps
        // its earlier value.
        if (options.Excircles) TriangleArea = static_cast<double>(t.Area);
        painter.Excircles();
    }
    painter.Labels();
    painter.Values();
    return true;
}

}  // namespace kv
