#include "topics/conics/CircleLinePointFigure.h"

#include <algorithm>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/conics/CircleLineState.h"

namespace kv {

namespace {

// Slots of the figure's pens: C1 and A, B, C; C2; g; P and its tangents; the chordale.
enum Slot { kCircle1 = 0, kCircle2 = 1, kLine = 2, kTangents = 3, kChordale = 4 };

// Pixel positions before rounding.
long double PixelX(long double x) { return x / ViewScaleX + ViewOriginX; }
long double PixelYRaw(long double y) { return ViewOriginY - y / ViewScaleY; }

// Rounded half to even, kept to what the canvas can take.
int RoundPixel(long double v) {
    if (!(v > -32767)) return -32767;
    return static_cast<int>(std::nearbyint(std::min<long double>(v, 32767)));
}

struct Pixel {
    int x = 0, y = 0;
};

// Centres, P, IP1, IP2 and A, B, C: y rounded before the offset is added.
Pixel PointPixel(long double x, long double y) {
    return {RoundPixel(PixelX(x)), RoundPixel(PixelYRaw(y)) + GraphTopOffset};
}
// The touch points: y rounded with the offset.
Pixel TouchPixel(long double x, long double y) {
    return {RoundPixel(PixelX(x)), RoundPixel(PixelYRaw(y) + GraphTopOffset)};
}

class Painter {
public:
    Painter(Canvas& canvas, const CircleLinePointFigure& f)
        : canvas_(canvas), f_(f), style_(GraphStyles[kStyleCircleLinePoint]) {}

    void Run();

private:
    TColor Colour(int slot) const { return style_.Colors[slot]; }
    void UsePen(int slot) {
        SetCanvasPen(canvas_, style_.Colors[slot], style_.Styles[slot], style_.Bold[slot] ? 2 : 1);
    }
    void Dot(int slot, int x, int y) {
        canvas_.Pen.Color = Colour(slot);
        canvas_.Brush.SetColor(Colour(slot));
        canvas_.Brush.SetStyle(BrushStyle::Solid);
        canvas_.Ellipse(x - 3, y - 3, x + 3, y + 3);
        canvas_.Brush.SetStyle(BrushStyle::Clear);
    }
    void Dot(int slot, Pixel p) { Dot(slot, p.x, p.y); }
    // A circle of 6 pixels with the current pen and no fill.
    void Ring(Pixel p) {
        canvas_.Brush.SetStyle(BrushStyle::Clear);
        canvas_.Ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
    }
    void Text(int slot, int x, int y, const QString& text) {
        canvas_.Font.Color = Colour(slot);
        canvas_.Font.Style = static_cast<FontStyles>(canvas_.Font.Style | fsBold);
        canvas_.TextOut(x, y, text);
        canvas_.Font.Style = static_cast<FontStyles>(canvas_.Font.Style & ~fsBold);
    }
    void Label(int slot, Pixel p, const QString& text) { Text(slot, p.x + 8, p.y - 7, text); }
    void StraightLine(long double fx, long double fy, long double gx, long double gy, int slot);
    void Circle(long double x, long double y, long double r);

    Canvas& canvas_;
    const CircleLinePointFigure& f_;
    const TopicGraphStyle& style_;
};

void Painter::StraightLine(long double fx, long double fy, long double gx, long double gy, int slot) {
    if (fx != gx) {
        const long double slope = (gy - fy) / (gx - fx);
        DrawClippedLine(canvas_, Colour(slot), style_.Styles[slot], static_cast<std::uint8_t>(canvas_.Pen.Width),
                        slope, fy - slope * fx, fx, fy);
        return;
    }
    // A vertical line across the whole visible y range.
    const long double x = PixelX(fx);
    ClampedMoveTo(canvas_, x, PixelYRaw(ViewYMax) + GraphTopOffset);
    ClampedLineTo(canvas_, x, PixelYRaw(ViewYMin) + GraphTopOffset);
}

// An axis-parallel ellipse with the half axes r in both directions: a circle
// when both scales are equal.
void Painter::Circle(long double x, long double y, long double r) {
    const Pixel c = PointPixel(x, y);
    canvas_.Brush.SetStyle(BrushStyle::Clear);
    EllipseZeichnen(canvas_, RoundPixel(c.x + r / ViewScaleX), RoundPixel(c.y - r / ViewScaleY),
                    RoundPixel(c.x - r / ViewScaleX), RoundPixel(c.y + r / ViewScaleY));
}

void Painter::Run() {
    canvas_.Pen.Mode = PenMode::Copy;

    // The chordale and the intersection points of the circles.
    if (f_.Chordale && f_.Circle2Box && !CirclesNoCut1 && !CirclesNoCut2) {
        UsePen(kChordale);
        const auto& p = CircleLineChordalePoints;   // x1, y1, x2, y2
        StraightLine(p[0], p[1], p[2], p[3], kChordale);
        if (f_.Points) {
            // One "(" in the caption: the circles touch.
            const int brackets = static_cast<int>(f_.CircleCuts.left(255).left(40).count(u'('));
            const auto& q = CirclesCutPoints;   // x1, x2, y1, y2
            const long double q1x = PixelX(q[0]), q1y = PixelYRaw(q[2]) + GraphTopOffset;
            const long double q2x = PixelX(q[1]), q2y = PixelYRaw(q[3]) + GraphTopOffset;
            auto dot = [&](long double x, long double y) {
                canvas_.Pen.Color = Colour(kChordale);
                canvas_.Brush.SetColor(Colour(kChordale));
                canvas_.Brush.SetStyle(BrushStyle::Solid);
                canvas_.Ellipse(RoundPixel(x - 3), RoundPixel(y - 3), RoundPixel(x + 3), RoundPixel(y + 3));
                canvas_.Brush.SetStyle(BrushStyle::Clear);
            };
            dot(q1x, q1y);
            Text(kChordale, RoundPixel(q1x) + 8, RoundPixel(q1y) - 7,
                 brackets == 1 ? QStringLiteral("C") : QStringLiteral("C1"));
            dot(q2x, q2y);
            if (brackets > 1) Text(kChordale, RoundPixel(q2x) + 8, RoundPixel(q2y) - 7, QStringLiteral("C2"));
        }
    }
    canvas_.Pen.Mode = PenMode::Copy;

    const Pixel m1 = PointPixel(CircleLineCentreX, CircleLineCentreY);
    const Pixel m2 = PointPixel(CircleLineCentre2X, CircleLineCentre2Y);
    const Pixel p = PointPixel(CircleLinePointX, CircleLinePointY);
    const auto& cuts = CircleLineLineCuts;   // x1, x2, y1, y2
    const Pixel ip1 = PointPixel(cuts[0], cuts[2]);
    const Pixel ip2 = PointPixel(cuts[1], cuts[3]);
    // C2 hides C1 when it has the same radius and its centre on the same pixel.
    const bool sameCircles = CircleLineShowCircle2 && CircleLineRadius2 == CircleLineRadius && m1.x == m2.x &&
                             m1.y == m2.y;

    // C1 with its centre and the points that define it.
    UsePen(kCircle1);
    if (!sameCircles) Circle(CircleLineCentreX, CircleLineCentreY, CircleLineRadius);
    if (f_.Points) {
        Dot(kCircle1, m1);
        if (f_.ThreePoints) {
            static const char* const kNames[] = {"A", "B", "C"};
            for (int k = 0; k < 3; ++k) {
                long double x = 0, y = 0;
                // A field that holds no number is left out.
                if (!TryStrToFloat(StripBlanks(f_.ThreePointTexts[2 * k]), x) ||
                    !TryStrToFloat(StripBlanks(f_.ThreePointTexts[2 * k + 1]), y))
                    continue;
                const Pixel a = PointPixel(x, y);
                Dot(kCircle1, a);
                Label(kCircle1, a, QString::fromLatin1(kNames[k]));
            }
        }
        Dot(kCircle1, m1);
        if (f_.Inscription) {
            if (!CircleLineShowCircle2) Label(kCircle1, m1, QStringLiteral("MP"));
            else if (!sameCircles) Text(kCircle1, m1.x - 30, m1.y - 7, QStringLiteral("MP1"));
        }
    }

    // C2 with its centre.
    if (CircleLineShowCircle2) {
        UsePen(kCircle2);
        Circle(CircleLineCentre2X, CircleLineCentre2Y, CircleLineRadius2);
        if (f_.Points) {
            Dot(kCircle2, m2);
            Dot(kCircle2, m2);
            if (f_.Inscription) Label(kCircle2, m2, sameCircles ? QStringLiteral("MP1/MP2") : QStringLiteral("MP2"));
        }
    }

    // P with the tangents when it lies outside C1.
    if (CircleLineShowPoint) {
        UsePen(kTangents);
        Ring(p);
        if (f_.Points) {
            Dot(kTangents, p);
            if (f_.Inscription) Label(kTangents, p, QStringLiteral("P"));
        }
        if (CircleLinePointDistance > CircleLineRadius) {
            const std::pair<Pixel, const char*> touches[] = {
                {TouchPixel(CircleLineTouch1X, CircleLineTouch1Y), "B1"},
                {TouchPixel(CircleLineTouch2X, CircleLineTouch2Y), "B2"}};
            const long double tx[] = {CircleLineTouch1X, CircleLineTouch2X};
            const long double ty[] = {CircleLineTouch1Y, CircleLineTouch2Y};
            UsePen(kTangents);
            for (int k = 0; k < 2; ++k) {
                StraightLine(tx[k], ty[k], CircleLinePointX, CircleLinePointY, kTangents);
                if (!f_.Points) continue;
                Dot(kTangents, touches[k].first);
                if (f_.Inscription) Label(kTangents, touches[k].first, QString::fromLatin1(touches[k].second));
            }
        }
    }

    // g with its intersection points.
    if (CircleLineShowLine) {
        UsePen(kLine);
        const auto& g = CircleLineLineValues;   // x1, x2, y1, y2
        StraightLine(g[0], g[2], g[1], g[3], kLine);
        const bool noCut1 = CircleLineNoCut1 != 0, noCut2 = CircleLineNoCut2 != 0;
        if (!noCut1 && !noCut2 && f_.Points) {
            if (cuts[0] != cuts[1] || cuts[2] != cuts[3]) {
                Ring(ip1);
                Ring(ip2);
                Dot(kLine, ip1);
                if (f_.Inscription) Label(kLine, ip1, QStringLiteral("IP1"));
                Dot(kLine, ip2);
                if (f_.Inscription) Label(kLine, ip2, QStringLiteral("IP2"));
            } else {
                Ring(ip1);
                Dot(kLine, ip1);
                if (f_.Inscription) Label(kLine, ip1, QStringLiteral("IP1/IP2"));
            }
        }
        if (noCut1 != noCut2 && CircleLineChord == CircleLineRadius && f_.Points) {
            Ring(ip1);
            Dot(kLine, ip1);
            if (f_.Inscription) Label(kLine, ip1, QStringLiteral("IP"));
        }
    }
}

}  // namespace

void PaintCircleLinePoint(Canvas& canvas, const CircleLinePointFigure& figure) {
    if (!figure.Shown) return;
    if (!(ViewScaleX != 0 && ViewScaleY != 0)) return;   // no view to map to
    Painter(canvas, figure).Run();
}

}  // namespace kv
