// The drawing half of the circle - straight line - point figure: circles,
// tangents, the straight line, the chordale and the marks of the constructed
// points, from the values the construction has just computed.
#include "topics/conics/CircleMouseFigure.h"

#include <QString>
#include <cstdint>

#include "core/formula/FormulaEngine.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/painters/IllustrationRoutines.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"
#include "topics/conics/CircleLineState.h"

namespace kv {

namespace {

// Slot indexes the Colors, Styles and Bold arrays of this record, so the order of the enum must
// match the order in which the record stores its pens.
constexpr std::size_t kStyleRecord = 27;
// The two fill indices run against the circle numbers: C1 takes the higher entry of FillColours
// and C2 the lower one.
constexpr std::size_t kFillCircle1 = 44, kFillCircle2 = 43;

// The pen slots of the style record.
enum Slot : std::size_t { kCircle1, kCircle2, kLine, kPointTangents, kChordale };

// Whole canvas pixels with y growing downwards, GraphTopOffset already added.
struct Pixel {
    int x = 0, y = 0;
};

// The view scales are graph units per pixel, hence the division, and y is subtracted because
// canvas rows grow downwards. With a scale of 0.01 and an origin of 300, x = 2 lands on column
// 500, while y = 2 lands on row 100 plus GraphTopOffset.
Pixel ToPixel(long double x, long double y) {
    return {static_cast<int>(Round(x / ViewScaleX + ViewOriginX)),
            static_cast<int>(Round(ViewOriginY - y / ViewScaleY)) + GraphTopOffset};
}

QString Fixed(long double v) { return FixedText(v, 12, 3); }

// Wraps the canvas for one paint run and keeps only a reference to it. Pen and brush changes stay
// in force after each call, so the order of calls matters: Mark, for instance, replaces the pen
// that UsePen chose.
class Drawer {
public:
    Drawer(Canvas& canvas, bool markCoordinates) : c_(canvas), markCoordinates_(markCoordinates) {}

    void UsePen(Slot slot) {
        const TopicGraphStyle& style = GraphStyles[kStyleRecord];
        SetCanvasPen(c_, style.Colors[slot], style.Styles[slot], style.Bold[slot] ? 2 : 1);
    }
    TColor Colour(Slot slot) const { return GraphStyles[kStyleRecord].Colors[slot]; }

    // The centre already carries the top offset, so only the radius is scaled here. Each axis uses
    // its own scale, and unequal scales turn the circle into an ellipse on screen.
    void Circle(Pixel centre, long double r) {
        c_.Ellipse(static_cast<int>(Round(centre.x + r / ViewScaleX)), static_cast<int>(Round(centre.y - r / ViewScaleY)),
                   static_cast<int>(Round(centre.x - r / ViewScaleX)), static_cast<int>(Round(centre.y + r / ViewScaleY)));
    }

    // A red dot six pixels across, whatever the zoom. It leaves a thin black pen and a clear brush
    // behind, so the next outline needs UsePen first but does not cover what lies under it.
    void Mark(Pixel p) {
        SetCanvasPen(c_, clBlack, 0, 1);
        c_.Brush.SetColor(clRed);
        c_.Ellipse(p.x + 3, p.y - 3, p.x - 3, p.y + 3);
        c_.Brush.SetStyle(BrushStyle::Clear);
    }

    // The name of a mark in the slot's colour, with the point's coordinates
    // while "Point coordinates" is checked.
    void Label(Pixel p, const QString& name, long double x, long double y, Slot slot) {
        const QString text =
            markCoordinates_ ? name + QStringLiteral(" (") + Fixed(x) + QStringLiteral(" / ") + Fixed(y) + u')' : name;
        // Only the colour is saved. Bold is switched on and off as a single bit, which leaves the
        // other style flags of the font as they were.
        const TColor before = c_.Font.Color;
        c_.Font.Color = Colour(slot);
        c_.Font.Style = static_cast<FontStyles>(c_.Font.Style | fsBold);
        c_.Brush.SetStyle(BrushStyle::Clear);
        // Eight pixels to the right keeps the text clear of the dot, which reaches three pixels
        // from its centre.
        c_.TextOut(p.x + 8, p.y - 7, text);
        c_.Font.Style = static_cast<FontStyles>(c_.Font.Style & ~fsBold);
        c_.Font.Color = before;
    }

    // The straight line through (x0, y0) with the slope, in the slot's pen;
    // a vertical line spans the visible height.
    void Line(Slot slot, long double x0, long double y0, long double slope, bool vertical) {
        UsePen(slot);
        if (!vertical) {
            const TopicGraphStyle& style = GraphStyles[kStyleRecord];
            // The argument after the slope is the intercept: through (2, 3) with slope 0.5 it is 3
            // - 0.5 * 2 = 2. The width comes from the canvas pen, so UsePen has to run before this
            // call.
            DrawClippedLine(c_, style.Colors[slot], style.Styles[slot], static_cast<std::uint8_t>(c_.Pen.Width), slope,
                            y0 - slope * x0, x0, y0);
            return;
        }
        // Only the column is taken from ToPixel; the rows come from the view limits, so y0 has no
        // effect on a vertical line.
        const int px = ToPixel(x0, 0).x;
        c_.MoveTo(px, static_cast<int>(Round(ViewOriginY - ViewYMax / ViewScaleY)) + GraphTopOffset);
        c_.LineTo(px, static_cast<int>(Round(ViewOriginY - ViewYMin / ViewScaleY)) + GraphTopOffset);
    }

private:
    Canvas& c_;
    bool markCoordinates_;
};

}  // namespace

// Reads the shared values of CircleLineState.h, so the construction must have run before. Later
// parts lie over earlier ones: C1, C2, P with its tangents, g, then the chordale and the points
// common to both circles.
void PaintCircleIntersections(Canvas& canvas, bool markCoordinates, bool fill) {
    Drawer d(canvas, markCoordinates);
    canvas.Pen.Mode = PenMode::Copy;
    // All positions are converted up front, also those of parts that are not shown; the show and
    // no-cut flags further down decide which ones are used.
    const Pixel mc = ToPixel(CircleLineCentreX, CircleLineCentreY);
    const Pixel m2c = ToPixel(CircleLineCentre2X, CircleLineCentre2Y);
    const Pixel pc = ToPixel(CircleLinePointX, CircleLinePointY);
    const auto& cuts = CircleLineLineCuts;   // IP1x, IP2x, IP1y, IP2y
    const Pixel ip1 = ToPixel(cuts[0], cuts[2]), ip2 = ToPixel(cuts[1], cuts[3]);
    // C1 drawn where C2 lies, with C2's radius, would only hide C2.
    const bool coincide = CircleLineRadius == CircleLineRadius2 && mc.x == m2c.x && mc.y == m2c.y;

    d.UsePen(kCircle1);
    canvas.Brush.SetStyle(BrushStyle::Clear);
    if (fill) {
        // A filled circle gets a black outline but keeps the width and line style of its slot.
        canvas.Pen.Color = clBlack;
        canvas.Brush.SetColor(FillColours[kFillCircle1]);
    }
    if (!coincide) d.Circle(mc, CircleLineRadius);
    canvas.Brush.SetStyle(BrushStyle::Clear);
    if (IllustrationShowPoints) d.Mark(mc);

    if (CircleLineShowCircle2) {
        d.UsePen(kCircle2);
        canvas.Brush.SetStyle(BrushStyle::Clear);
        if (fill) {
            canvas.Pen.Color = clBlack;
            canvas.Brush.SetColor(FillColours[kFillCircle2]);
        }
        d.Circle(m2c, CircleLineRadius2);
        // C1's outline again over C2's fill.
        canvas.Brush.SetStyle(BrushStyle::Clear);
        // Brings back the slot colour of C1, which filling had replaced with black. The clear
        // brush set just before keeps this second pass from painting over C2.
        d.UsePen(kCircle1);
        if (!coincide) d.Circle(mc, CircleLineRadius);
        d.UsePen(kCircle2);
        if (IllustrationShowPoints) d.Mark(m2c);
    }

    if (CircleLineShowPoint) {
        d.Mark(pc);
        // Tangents need P strictly outside C1. With P on the circle both touch points would fall
        // on P and give no direction; then, as for a point inside, only the mark of P appears.
        if (CircleLinePointDistance > CircleLineRadius) {
            const long double touches[2][2] = {{CircleLineTouch1X, CircleLineTouch1Y},
                                               {CircleLineTouch2X, CircleLineTouch2Y}};
            for (int k = 0; k < 2; ++k) {
                const long double bx = touches[k][0], by = touches[k][1];
                // The exact comparison keeps the division below from having a zero divisor. For
                // radius 3 around the origin and P (5, 0), B1 or B2 is (1.8, 2.4), and the slope
                // is (0 - 2.4) / (5 - 1.8) = -0.75.
                const bool vertical = CircleLinePointX == bx;
                const long double slope = vertical ? 0 : (CircleLinePointY - by) / (CircleLinePointX - bx);
                d.Line(kPointTangents, bx, by, slope, vertical);
                const Pixel b = ToPixel(bx, by);
                if (IllustrationShowPoints) d.Mark(b);
                if (IllustrationShowLabels) d.Label(b, k == 0 ? QStringLiteral("B1") : QStringLiteral("B2"), bx, by, kPointTangents);
            }
        }
    }

    if (CircleLineShowLine) {
        const auto& g = CircleLineLineValues;   // x1, x2, y1, y2
        const bool vertical = g[1] == g[0];
        // The values {0, 4, 1, 3} mean the points (0, 1) and (4, 3), so the slope is (3 - 1) / (4
        // - 0) = 0.5.
        d.Line(kLine, g[0], g[2], vertical ? 0 : (g[3] - g[2]) / (g[1] - g[0]), vertical);
        const bool noCut1 = CircleLineNoCut1 != 0, noCut2 = CircleLineNoCut2 != 0;
        if (!noCut1 && !noCut2 && IllustrationShowPoints) {
            // Both coordinates have to be compared: a vertical g cuts C1 in two points with equal
            // x. Only when both pairs agree does g touch the circle, and one mark then carries
            // both names.
            if (cuts[0] != cuts[1] || cuts[2] != cuts[3]) {
                d.Mark(ip1);
                d.Mark(ip2);
                d.Mark(ip1);
                if (IllustrationShowLabels) d.Label(ip1, QStringLiteral("IP1"), cuts[0], cuts[2], kLine);
                // Repeated after the IP1 label so that the dot of IP2 lies over that text when the
                // two points are close.
                d.Mark(ip2);
                if (IllustrationShowLabels) d.Label(ip2, QStringLiteral("IP2"), cuts[1], cuts[3], kLine);
            } else {
                d.Mark(ip1);
                if (IllustrationShowLabels) d.Label(ip1, QStringLiteral("IP1/IP2"), cuts[0], cuts[2], kLine);
            }
        }
        // Exactly one flag is set, and the computed point counts only if its distance from the
        // centre equals the radius, compared without tolerance.
        if (noCut1 != noCut2 && CircleLineChord == CircleLineRadius && IllustrationShowPoints) {
            d.Mark(ip1);
            if (IllustrationShowLabels) d.Label(ip1, QStringLiteral("IP"), cuts[0], cuts[2], kLine);
        }
    }

    if (IllustrationCircleMode && !CirclesNoCut1 && !CirclesNoCut2) {
        d.UsePen(kChordale);
        if (IllustrationShowChordale) {
            // Two chordale points with equal x have no slope; Line then ignores the 0 passed for
            // it.
            const bool vertical = IllustrationLineX2 == IllustrationLineX1;
            const long double slope =
                vertical ? 0 : (IllustrationLineY2 - IllustrationLineY1) / (IllustrationLineX2 - IllustrationLineX1);
            d.Line(kChordale, IllustrationLineX1, IllustrationLineY1, slope, vertical);
        }
        if (IllustrationShowPoints) {
            // One pair in the text: the circles touch in one point "C".
            const int pairs = static_cast<int>(CirclesCutText.left(40).count(u'('));
            const auto& s = CirclesCutPoints;   // S1x, S2x, S1y, S2y
            const Pixel s1 = ToPixel(s[0], s[2]), s2 = ToPixel(s[1], s[3]);
            d.Mark(s1);
            d.Label(s1, pairs == 1 ? QStringLiteral("C") : QStringLiteral("C1"), s[0], s[2], kChordale);
            d.Mark(s2);
            // A touching pair has already been named "C" at the first mark, so the second mark
            // gets a name only when the text lists more than one pair.
            if (pairs > 1) d.Label(s2, QStringLiteral("C2"), s[1], s[3], kChordale);
        }
    }
}

}  // namespace kv
