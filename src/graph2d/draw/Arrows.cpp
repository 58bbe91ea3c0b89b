// Arrow heads built in pixel units from the direction of the shaft.
#include "graph2d/draw/Arrows.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

// Draws a shaft between two world points and builds the head at its tip in pixels. Pfeil and
// Pfeil2 pack their arguments into this style, differing only in the row offset, and DrawArrow
// does the work in one or two passes. The second pass swaps the ends and adds only the head at the
// start. The corners go through the shared ArrowHeadPoints, which keeps the last head drawn, so
// after a double arrow it holds the one at the start.
struct ArrowStyle {
    std::uint8_t twoHeads, endBars, headWidth, headLength;
    TColor fillColour, penColour;
    std::uint8_t penWidth, fill, outline, penStyle;
    int rowOffset;   // GraphTopOffset, or 0 for the curve painter
};

// The offset is added to a row already brought into pixel range, in 64 bits, and the sum is
// clamped again, so the offset can neither overflow nor push the row out of range.
QPoint MapEnd(double x, double y, int rowOffset) {
    return {GuardedPixel(x / ViewScaleX + ViewOriginX),
            ClampPixel(static_cast<std::int64_t>(GuardedPixel(ViewOriginY - y / ViewScaleY)) + rowOffset)};
}

void DrawArrow(const ArrowStyle& s, Canvas& canvas, double X1, double X2, double Y1, double Y2) {
    const int passes = s.twoHeads || s.endBars ? 2 : 1;
    // End bars take L equal to W, so the ratio below is 1 and beta 90 degrees: both corners then
    // lie straight across the shaft.
    const long double L = s.endBars ? s.headWidth : s.headLength;
    const long double W = s.headWidth;
    // Half the opening angle of the head: W = 5 and L = 10 give 30 degrees. A width of at least
    // the length gives 90 degrees, and L = 0 is kept out of the division.
    const long double beta = std::asin(L > 0 ? std::min<long double>(W / L, 1) : 1);
    for (int pass = 0; pass < passes; ++pass) {
        if (pass == 1) {   // the start becomes the tip
            std::swap(X1, X2);
            std::swap(Y1, Y2);
        }
        // Set again in the second pass, because the first one ends with a green pen of width 1.
        SetCanvasPen(canvas, s.penColour, s.penStyle, s.penWidth);
        const QPoint tip = MapEnd(X2, Y2, s.rowOffset);
        if (pass == 0) {
            const QPoint start = MapEnd(X1, Y1, s.rowOffset);
            ClampedMoveTo(canvas, start.x(), start.y());
            ClampedLineTo(canvas, tip.x(), tip.y());
        }
        // Direction in unrounded pixel units with y up; alpha lies in -90..90 degrees.
        const long double dx = (X2 - X1) / ViewScaleX;
        const long double dy = (Y2 - Y1) / ViewScaleY;
        const long double len = std::sqrt(dx * dx + dy * dy);
        // The arcsine cannot tell left from right, so leftwards mirrors the corners later.
        // Coinciding ends give alpha 0, a head pointing to the right.
        long double alpha = len == 0 ? 0 : std::asin(dy / len);
        if (!std::isfinite(alpha)) alpha = 0;
        const bool leftwards = X1 > X2;

        ArrowHeadPoints[0] = tip;
        ClampedMoveTo(canvas, tip.x(), tip.y());
        long double gamma1 = alpha - beta;
        if (leftwards) gamma1 = -gamma1;
        // With a level shaft to the right, W = 5 and L = 10, gamma1 is -30 degrees, ex 9 and ey
        // -5: corner 1 lies 9 pixels behind the tip and 5 above it, corner 2 the same distance
        // below.
        const std::int64_t ex = Round(L * std::cos(gamma1));
        const std::int64_t ey = Round(L * std::sin(gamma1));
        ArrowHeadPoints[1] = leftwards ? QPoint(ClampPixel(tip.x() + ex), ClampPixel(tip.y() - ey))
                                       : QPoint(ClampPixel(tip.x() - ex), ClampPixel(tip.y() + ey));
        if (s.outline) ClampedLineTo(canvas, ArrowHeadPoints[1].x(), ArrowHeadPoints[1].y());

        long double gamma2 = alpha + beta;
        if (leftwards) gamma2 = -gamma2;
        const std::int64_t fx = Round(-L * std::cos(gamma2));
        const std::int64_t fy = Round(L * std::sin(gamma2));
        ArrowHeadPoints[2] = leftwards ? QPoint(ClampPixel(tip.x() - fx), ClampPixel(tip.y() - fy))
                                       : QPoint(ClampPixel(tip.x() + fx), ClampPixel(tip.y() + fy));
        if (s.outline) {
            // The first side left the pen position at corner 1, so the second has to start from
            // the tip again.
            ClampedMoveTo(canvas, tip.x(), tip.y());
            ClampedLineTo(canvas, ArrowHeadPoints[2].x(), ArrowHeadPoints[2].y());
        }
        if (s.fill) {
            canvas.Brush.SetStyle(BrushStyle::Solid);
            canvas.Brush.SetColor(s.fillColour);
            canvas.Polygon(ArrowHeadPoints);
            canvas.Brush.SetStyle(BrushStyle::Clear);
        }
        canvas.Pen.Color = clGreen;
        canvas.Pen.Width = 1;
    }
}

}  // namespace

void Pfeil(std::uint8_t TwoHeads, std::uint8_t EndBars, Canvas& canvas, double X1, double X2, double Y1,
           double Y2, std::uint8_t HeadWidth, std::uint8_t HeadLength, TColor FillColour, TColor PenColour,
           std::uint8_t PenWidth, std::uint8_t Fill, std::uint8_t Outline, std::uint8_t PenStyleNo) {
    // The values are matched to the fields of ArrowStyle by position, and most are bytes, so a
    // changed field order would still compile here and in Pfeil2.
    DrawArrow({TwoHeads, EndBars, HeadWidth, HeadLength, FillColour, PenColour, PenWidth, Fill, Outline, PenStyleNo,
               GraphTopOffset},
              canvas, X1, X2, Y1, Y2);
}

void Pfeil2(std::uint8_t TwoHeads, std::uint8_t EndBars, Canvas& canvas, double X1, double X2, double Y1,
            double Y2, std::uint8_t HeadWidth, std::uint8_t HeadLength, TColor FillColour, TColor PenColour,
            std::uint8_t PenWidth, std::uint8_t Fill, std::uint8_t Outline, std::uint8_t PenStyleNo) {
    DrawArrow({TwoHeads, EndBars, HeadWidth, HeadLength, FillColour, PenColour, PenWidth, Fill, Outline, PenStyleNo, 0},
              canvas, X1, X2, Y1, Y2);
}

}  // namespace kv
