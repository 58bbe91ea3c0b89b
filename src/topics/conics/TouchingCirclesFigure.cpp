/*
 * Draws two circles with their common tangents, the touch points and, on request, the construction
 * behind them. PaintCircleTangentsStep is the entry for a repaint: it puts the centres on the x
 * axis, copies points and radii into the shared circle state, updates the pickers and then calls
 * PaintTouchingCircles. That function reads the centres back from the shared state, so the copying
 * has to come first. Geometry is kept in graph units and turned into pixels through the view scale
 * and origin just before drawing.
 */
#include "topics/conics/TouchingCirclesFigure.h"

#include <QString>
#include <cmath>
#include <cstdint>

#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Arrows.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/base/Error.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"
#include "topics/conics/CircleLineState.h"
#include "topics/conics/CircleLinePointMath.h"
#include "topics/conics/TouchingCirclesMath.h"

namespace kv {

namespace {

constexpr std::size_t kStyleRecord = 116;
constexpr std::size_t kFillCircles = 45;
// Indexes the colours, line styles and bold flags of the style record, so the order of the names
// is fixed by that record.
enum Slot : std::size_t { kCircles, kTangents };

struct Pixel {
    int x = 0, y = 0;
    bool operator==(const Pixel&) const = default;
};

// The scales are units per pixel, and y is turned round because pixel rows grow downwards. With a
// scale of 0.01 and an origin at 300 and 200, the point (2, 1) gives column 500 and row 100, to
// which GraphTopOffset is added after rounding.
Pixel ToPixel(long double x, long double y) {
    return {static_cast<int>(Round(x / ViewScaleX + ViewOriginX)),
            static_cast<int>(Round(ViewOriginY - y / ViewScaleY)) + GraphTopOffset};
}
Pixel ToPixel(CirclePoint p) { return ToPixel(p.x, p.y); }

// The pixel row of the x axis.
int AxisRow() { return static_cast<int>(Round(ViewOriginY)) + GraphTopOffset; }

// The centre is in pixels but the radius in graph units. Each axis divides by its own scale, so
// unequal scales show the circle as an ellipse.
void Circle(Canvas& c, Pixel centre, long double r) {
    c.Ellipse(static_cast<int>(Round(centre.x + r / ViewScaleX)), static_cast<int>(Round(centre.y - r / ViewScaleY)),
              static_cast<int>(Round(centre.x - r / ViewScaleX)), static_cast<int>(Round(centre.y + r / ViewScaleY)));
}

// Leaves a solid brush behind. Callers switch back to a clear one before they draw an outline or
// text, which would otherwise be filled.
void Mark(Canvas& c, Pixel p, TColor colour) {
    SetCanvasPen(c, clBlack, 0, 1);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(colour);
    c.Ellipse(p.x + 3, p.y - 3, p.x - 3, p.y + 3);
}

void Line(Canvas& c, Pixel from, Pixel to) {
    c.MoveTo(from.x, from.y);
    c.LineTo(to.x, to.y);
}

// The line through `through` with the slope of from -> to, drawn across the
// view; a line parallel to the y axis is left out.
void ClippedThrough(Canvas& c, CirclePoint from, CirclePoint to, CirclePoint through, TColor colour,
                    std::uint8_t style, std::uint8_t width) {
    // Also keeps the division below from a zero divisor. The intercept follows from the point:
    // slope 0.5 through (2, 3) gives 3 - 0.5 * 2 = 2.
    if (from.x == to.x) return;
    const long double slope = (to.y - from.y) / (to.x - from.x);
    DrawClippedLine(c, colour, style, width, slope, through.y - slope * through.x, through.x, through.y);
}

// The arc from the x axis to the angle gamma around the centre on the axis.
void AngleArc(Canvas& c, int centreX, long double radius, long double gamma) {
    // Takes centreX as a pixel column but the radius in graph units. The arc starts on the axis to
    // the right of the centre; for gamma = pi/2 it ends straight above it.
    const int cy = AxisRow();
    const long double rx = radius / ViewScaleX, ry = radius / ViewScaleY;
    c.Arc(static_cast<int>(Round(centreX - rx)), static_cast<int>(Round(cy - ry)), static_cast<int>(Round(centreX + rx)),
          static_cast<int>(Round(cy + ry)), static_cast<int>(Round(centreX + rx)), cy,
          static_cast<int>(Round(centreX + radius * std::cos(gamma) / ViewScaleX)),
          static_cast<int>(Round(ViewOriginY - radius * std::sin(gamma) / ViewScaleY)) + GraphTopOffset);
}

// Changes the bold bit alone; other font styles stay as they are.
void Bold(Canvas& c, bool on) {
    c.Font.Style = static_cast<FontStyles>(on ? (c.Font.Style | fsBold) : (c.Font.Style & ~fsBold));
}

}  // namespace

bool IsCircleTangentsMode() { return GraphMode == kModeCircleTangents; }

void PaintTouchingCircles(Canvas& c, const TouchingCirclesOptions& o) {
    const TopicGraphStyle& style = GraphStyles[kStyleRecord];
    // The options hold hundredths: 250 means a radius of 2.5.
    const long double r1 = o.Radius1 / 100.0L, r2 = o.Radius2 / 100.0L;
    const CirclePoint m1{CircleLineCentreX, CircleLineCentreY}, m2{CircleLineCentre2X, CircleLineCentre2Y};
    c.Pen.Mode = PenMode::Copy;
    const Pixel c1 = ToPixel(m1), c2 = ToPixel(m2), pc = ToPixel(CircleLinePointX, CircleLinePointY);

    // The circles: filled first, their outlines drawn again over the fills.
    SetCanvasPen(c, clBlack, 0, 1);
    c.Brush.SetStyle(BrushStyle::Clear);
    if (o.Fill) {
        c.Brush.SetStyle(BrushStyle::Solid);
        c.Brush.SetColor(static_cast<TColor>(FillColours[kFillCircles]));
    }
    CircleLineRadius = r1;
    SetCanvasPen(c, style.Colors[kCircles], style.Styles[kCircles], style.Bold[kCircles] ? 2 : 1);
    if (!(r1 == CircleLineRadius2 && c1 == c2)) Circle(c, c1, r1);
    CircleLineRadius2 = r2;
    Circle(c, c2, r2);
    c.Brush.SetStyle(BrushStyle::Clear);
    // Circles with equal radii whose centres fall on the same pixel coincide on the screen, so the
    // first is left out and the second stands for both.
    if (!(r1 == r2 && c1 == c2)) Circle(c, c1, r1);
    Circle(c, c2, r2);

    // The construction takes the radii in hundredths, unlike the drawing calls, which use r1 and
    // r2.
    const TouchingCircles t = ConstructTouchingCircles(m1, m2, o.Radius1, o.Radius2);
    const auto& b = t.touch;
    const auto& a = t.aux;

    if (o.AuxiliaryTangent) {
        SetCanvasPen(c, clBlack, 0, 1);
        ClippedThrough(c, a[0], a[2], a[2], clBlack, 1, 1);
        ClippedThrough(c, a[1], a[3], a[3], clBlack, 1, 1);
        if (t.visible) {
            SetCanvasPen(c, clBlack, 3, 1);
            c.Brush.SetStyle(BrushStyle::Clear);
            Circle(c, t.differenceAroundM1 ? c1 : c2, t.differenceRadius);
            for (const CirclePoint& p : a) Mark(c, ToPixel(p), clGreen);
            c.Brush.SetStyle(BrushStyle::Clear);
        }
    }

    // Touch points 0 and 1 lie on the first circle, 2 and 3 on the second. The tangents below pair
    // 0 with 2 and 1 with 3, as the auxiliary lines do with their points.
    SetCanvasPen(c, clBlack, 0, 1);
    Line(c, c1, ToPixel(b[0]));
    Line(c, c1, ToPixel(b[1]));
    Line(c, c2, ToPixel(b[2]));
    Line(c, c2, ToPixel(b[3]));
    const auto tangentWidth = static_cast<std::uint8_t>(style.Bold[kTangents] ? 2 : 1);
    ClippedThrough(c, b[0], b[2], b[2], style.Colors[kTangents], style.Styles[kTangents], tangentWidth);
    ClippedThrough(c, b[1], b[3], b[3], style.Colors[kTangents], style.Styles[kTangents], tangentWidth);

    if (o.AuxiliaryTangent && t.visible) {
        // Each arrow leads from an auxiliary point to the touch point of the same index. Pfeil
        // takes both x values before both y values, and in graph units, not pixels.
        for (std::size_t k = 0; k < 4; ++k)
            Pfeil(0, 0, c, static_cast<double>(a[k].x), static_cast<double>(b[k].x), static_cast<double>(a[k].y),
                  static_cast<double>(b[k].y), 5, 15, clBlue, clBlack, 1, 1, 1, 0);
    }
    SetCanvasPen(c, clBlack, 0, 1);

    if (o.Points && t.visible) {
        for (const CirclePoint& p : b) Mark(c, ToPixel(p), clGreen);
        c.Brush.SetStyle(BrushStyle::Clear);
        c.Font.Color = clBlack;
        Bold(c, true);
        constexpr const char16_t* kNames[] = {u"B1", u"B2", u"B3", u"B4"};
        const auto named = [&](const char16_t* name, long double x, long double y) {
            const QString text = QString::fromUtf16(name);
            if (!o.Coordinates) return text;
            return text + u'(' + TouchingCirclesFixed(x) + QStringLiteral(" / ") + TouchingCirclesFixed(y) + u')';
        };
        for (std::size_t k = 0; k < 4; ++k) {
            const Pixel p = ToPixel(b[k]);
            c.TextOut(p.x + 10, p.y - 5, named(kNames[k], b[k].x, b[k].y));
        }
        c.TextOut(c1.x + 10, AxisRow() - 5, named(u"M1", PointX[1], PointY[1]));
        c.TextOut(c2.x + 10, AxisRow() - 5, named(u"M2", PointX[2], PointY[2]));
        Bold(c, false);
    }

    if (t.visible) {
        SetCanvasPen(c, clBlack, 0, 1);
        // Keeps the arc inside small circles: a radius of 2.5 gives 1, a radius of 0.5 gives 0.15,
        // and exactly 1 still falls under the 0.3 factor.
        const auto arcRadius = [](long double r) { return r > 1 ? 1.0L : 0.3L * r; };
        AngleArc(c, c1.x, arcRadius(CircleLineRadius), t.gamma);
        AngleArc(c, c2.x, arcRadius(CircleLineRadius2), t.gamma);
    }

    if (GraphShowText) {
        Bold(c, true);
        c.Brush.SetStyle(BrushStyle::Clear);
        const CirclePoint centre1{PointX[1], PointY[1]}, centre2{PointX[2], PointY[2]};
        int y = 20;
        for (const QString& line : TouchingCirclesTexts(t, centre1, centre2, o.Radius1, o.Radius2)) {
            c.TextOut(20, y, line);
            y += 20;
        }
        Bold(c, false);
    }

    c.Brush.SetStyle(BrushStyle::Clear);
    // Marked last so that the lines and fills do not cover the centres. The second mark comes from
    // the CircleLinePoint values, which PaintCircleTangentsStep sets to the second centre.
    if (o.Points) {
        Mark(c, c1, clRed);
        Mark(c, pc, clRed);
        c.Brush.SetStyle(BrushStyle::Clear);
    }
}

void PaintCircleTangentsStep(Canvas& layer, const TouchingCirclesOptions& o) {
    // The centres stay on the x axis, wherever a drag or a typed point left them.
    PointY[1] = PointY[2] = 0;
    const long double r1 = o.Radius1 / 100.0L, r2 = o.Radius2 / 100.0L;
    IllustrationShowPoints = 1;
    IllustrationShowLabels = 1;
    CircleC1X = PointX[1];
    CircleC1Y = PointY[1];
    TangentPointX = PointX[2];
    TangentPointY = PointY[2];
    IllustrationPointMode = 1;
    IllustrationCircleMode = IllustrationLineTwoPointMode = IllustrationLineDirMode = 0;
    CircleLineCentreX = PointX[1];
    CircleLineCentreY = PointY[1];
    CircleLinePointX = PointX[2];
    CircleLinePointY = PointY[2];
    CircleLineCentre2X = PointX[2];
    CircleLineCentre2Y = PointY[2];
    // The second circle enters with its own radius, the first with the difference of the two.
    // Radii of 3 and 1 give the squares 1 and 4; squaring makes the sign of the difference
    // irrelevant.
    CircleC2RadiusSq = static_cast<double>(r2 * r2);
    CircleC1RadiusSq = static_cast<double>((r1 - r2) * (r1 - r2));
    CircleLineShowPoint = 1;
    CircleLineShowCircle2 = 0;
    try {
        // Only MathError is absorbed here. Any other exception leaves the function before the
        // pickers and the figure are brought up to date.
        PaintCircleTangents();
    } catch (const MathError&) {
        // The tangents from M2 to the difference circle are not drawn from
        // these values; the figure below computes its own.
    }
    for (std::size_t k = 1; k <= 2; ++k) {
        // Computed after the y values were set to 0, so the pickers sit on the axis with the drawn
        // centres. Points and pickers both count from 1 here.
        const Pixel p = ToPixel(PointX[k], PointY[k]);
        PointPickers[k] = {p.x, p.y};
    }
    PaintTouchingCircles(layer, o);
    SetCanvasPen(layer, clBlack, 0, 1);
}

}  // namespace kv
