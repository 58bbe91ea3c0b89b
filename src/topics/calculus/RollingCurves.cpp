/*
 * Computes cycloids, hypocycloids and epicycloids and paints them with their circles, equations
 * and labels. Integer bar positions are first converted to world lengths and an angle in radians;
 * centre, traced point and texts all follow from these parameters. The painter lays down the
 * filled circles first, then the traced curve and last the texts, so that a fill cannot cover the
 * curve. Pen and brush are shared canvas state, which is why they are selected anew between the
 * steps.
 */
#include "topics/calculus/RollingCurves.h"

#include <QRect>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

QString Fixed1(long double v) { return FixedText(v, 10, 1); }
QString Fixed3(long double v) { return FixedText(v, 10, 3); }

// The style record and the fill colours (fixed circle, rolling circle) of
// each curve; the cycloid has the one circle.
struct CurveLook {
    std::size_t Record;
    std::size_t FixedFill, RollingFill;
};
CurveLook LookOf(RollingCurve kind) {
    switch (kind) {
        case RollingCurve::Cycloid: return {kModeCycloids + 52, 38, 38};
        case RollingCurve::Hypocycloid: return {kModeHypocycloid + 52, 39, 40};
        case RollingCurve::Epicycloid: break;
    }
    return {kModeEpicycloid + 52, 41, 42};
}

// Pen slot k of the record: its colour and style, width 2 when bold.
void PenSlot(Canvas& c, std::size_t record, int slot) {
    // Slots count from 1 here, the arrays of the record from 0.
    const TopicGraphStyle& style = GraphStyles[record];
    SetCanvasPen(c, style.Colors[slot - 1], style.Styles[slot - 1], style.Bold[slot - 1] ? 2 : 1);
}

void FillOrClear(Canvas& c, bool fill, std::size_t entry) {
    if (fill) {
        c.Brush.SetStyle(BrushStyle::Solid);
        c.Brush.SetColor(FillColours[entry]);
    } else {
        c.Brush.SetStyle(BrushStyle::Clear);
    }
}

// The circle of world radius q about the world point, in the pen and brush
// as they stand.
void WorldCircle(Canvas& c, RollingPoint centre, long double q) {
    // The radius is divided by each axis's own scale, world units per pixel: radius 3 at a scale
    // of 0.02 spans 150 pixels. With unequal scales the circle appears as an ellipse.
    const long double px = FigurePixelX(centre.x), py = FigurePixelY(centre.y);
    EllipseZeichnen(c, px - q / ViewScaleX, py - q / ViewScaleY, px + q / ViewScaleX, py + q / ViewScaleY);
}

// A red dot of three pixels radius with a black outline.
void Dot(Canvas& c, RollingPoint at) {
    // This replaces both pen and brush, so a caller must select its own pen again before it draws
    // further lines.
    const int px = FigurePixelX(at.x), py = FigurePixelY(at.y);
    SetCanvasPen(c, clBlack, 0, 1);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clRed);
    c.Ellipse(px - 3, py - 3, px + 3, py + 3);
}

void Segment(Canvas& c, RollingPoint from, RollingPoint to) {
    c.MoveTo(FigurePixelX(from.x), FigurePixelY(from.y));
    c.LineTo(FigurePixelX(to.x), FigurePixelY(to.y));
}

// One chord per degree from the smallest angle position to the present one.
void Trace(Canvas& c, RollingCurve kind, const RollingCurveParameters& p, int position) {
    // The curve is recomputed from its beginning on each painting. Chord i joins positions i - 1
    // and i, so nothing is drawn at the smallest position, and the last chord ends at the present
    // traced point.
    for (int i = kRollingAngleMin + 1; i <= position; ++i) {
        const long double t = RollingAngleAt(kind, i);
        Segment(c, TracedPoint(kind, p, t - kPi / 180), TracedPoint(kind, p, t));
    }
}

QString PointText(const char* name, RollingPoint at) {
    return QString::fromLatin1(name) + QStringLiteral(" (") + Fixed3(at.x) + QStringLiteral(" / ") + Fixed3(at.y) +
           QStringLiteral(")");
}

}  // namespace

RollingCurveSettings RollingCurveStart(RollingCurve kind) {
    RollingCurveSettings s;
    // A position of 60 makes the fixed radius 6.0; the cycloid keeps the defaults of the settings.
    if (kind != RollingCurve::Cycloid) s.Radius = 60;
    return s;
}

long double RollingAngleAt(RollingCurve kind, int position) {
    if (kind == RollingCurve::Cycloid) return position * kPi / 180;
    // The full turn added in degrees is taken off again in radians: position 90 gives 450 degrees
    // less 360, that is pi / 2, as for the cycloid.
    return (position + 360) * kPi / 180 - 2 * kPi;
}

// Positions are tenths, and the translation bar is shifted so that its zero means c = 3.0 for the
// cycloid and 2.0 for the others. For the cycloid R keeps its default, as no formula of that curve
// uses it.
RollingCurveParameters RollingCurveParametersOf(RollingCurve kind, const RollingCurveSettings& s) {
    RollingCurveParameters p;
    p.t = RollingAngleAt(kind, s.Angle);
    if (kind == RollingCurve::Cycloid) {
        p.r = s.Radius / 10.0L;
        p.c = (s.Translation + 30) / 10.0L;
        return p;
    }
    p.R = s.Radius / 10.0L;
    p.r = s.InnerRadius / 10.0L;
    p.c = (s.Translation + 20) / 10.0L;
    return p;
}

// Rolling without slipping moves the cycloid's centre by the arc r * t at constant height r. The
// other centres run on a circle about the origin: radius R - r inside the fixed circle, R + r
// outside it.
RollingPoint RollingCentre(RollingCurve kind, const RollingCurveParameters& p, long double t) {
    switch (kind) {
        case RollingCurve::Cycloid: return {p.r * t, p.r};
        case RollingCurve::Hypocycloid: return {(p.R - p.r) * std::cos(t), (p.R - p.r) * std::sin(t)};
        case RollingCurve::Epicycloid: break;
    }
    return {(p.R + p.r) * std::cos(t), (p.R + p.r) * std::sin(t)};
}

// P lies at distance c from the centre, so c = r puts it on the rim. The rolled circle's own turn
// divides by r, which must not be zero. For a hypocycloid with R = 6, r = 2, c = 2, t = 0 gives
// (6, 0); at t = pi / 2 the centre is (0, 4), turn is pi and P is (-2, 4).
RollingPoint TracedPoint(RollingCurve kind, const RollingCurveParameters& p, long double t) {
    const RollingPoint m = RollingCentre(kind, p, t);
    switch (kind) {
        case RollingCurve::Cycloid: return {m.x - p.c * std::sin(t), p.r - p.c * std::cos(t)};
        case RollingCurve::Hypocycloid: {
            const long double turn = (p.R - p.r) / p.r * t;
            return {m.x + p.c * std::cos(turn), m.y - p.c * std::sin(turn)};
        }
        case RollingCurve::Epicycloid: break;
    }
    // At t = 0 the cosine term is subtracted, so P starts on the side facing the origin: R = 6, r
    // = 2, c = 2 gives (6, 0).
    const long double turn = (p.R + p.r) / p.r * t;
    return {m.x - p.c * std::cos(turn), m.y - p.c * std::sin(turn)};
}

QString RollingRadiusText(long double value) { return Fixed1(value); }
QString RollingAngleText(long double value) { return Fixed3(value); }

QString TracedPointText(RollingCurve kind, const RollingCurveParameters& p) {
    return PointText("P", TracedPoint(kind, p, p.t));
}

QString RollingCentreText(RollingCurve kind, const RollingCurveParameters& p) {
    return PointText("MP", RollingCentre(kind, p, p.t));
}

std::vector<FigureText> RollingCurveTexts(RollingCurve kind, const RollingCurveParameters& p) {
    const QString t = Fixed3(p.t);
    if (kind == RollingCurve::Cycloid) {
        // The cycloid's equations use three decimals, while its radius and translation rows show
        // one.
        const QString r = Fixed3(p.r), c = Fixed3(p.c);
        return {
            {20, 10, QStringLiteral("Rolled angle t = ") + t},
            {20, 30, QStringLiteral("Radius r = ") + Fixed1(p.r)},
            {20, 50, QStringLiteral("Translation c = ") + Fixed1(p.c)},
            {20, 70, QStringLiteral("x = ") + r + QStringLiteral("*(") + t + QStringLiteral(")-") + c +
                         QStringLiteral("*SIN(") + t + QStringLiteral(")")},
            {20, 90, QStringLiteral("y = ") + r + QStringLiteral("-") + c + QStringLiteral("*COS(") + t +
                         QStringLiteral(")")},
            {20, 250, TracedPointText(kind, p)},
            {20, 270, RollingCentreText(kind, p)},
        };
    }
    const QString R = Fixed1(p.R), r = Fixed1(p.r), c = Fixed1(p.c);
    const bool hypo = kind == RollingCurve::Hypocycloid;
    // The signs must match TracedPoint: the hypocycloid has R - r and adds the cosine term in x,
    // the epicycloid has R + r and subtracts it. In y both subtract the sine term, so that join is
    // fixed. The parentheses around t and c keep negative values readable after an operator.
    const QString sum = hypo ? QStringLiteral("-") : QStringLiteral("+");
    const QString xJoin = hypo ? QStringLiteral(")+") : QStringLiteral(")-");
    return {
        {20, 10, QStringLiteral("Rolled angle t = ") + t},
        {20, 30, QStringLiteral("Radius R = ") + R},
        {20, 50, QStringLiteral("Radius r = ") + r},
        {20, 70, QStringLiteral("Translation c = ") + c},
        {20, 90, QStringLiteral("x = (") + R + sum + r + QStringLiteral(")*COS(") + t + xJoin + QStringLiteral("(") + c +
                     QStringLiteral(")*")},
        {20, 110, QStringLiteral("    COS((") + R + sum + r + QStringLiteral(")/") + r + QStringLiteral("*(") + t +
                      QStringLiteral("))")},
        {20, 130, QStringLiteral("y = (") + R + sum + r + QStringLiteral(")*SIN(") + t + QStringLiteral(")-(") + c +
                      QStringLiteral(")*")},
        {20, 150, QStringLiteral("    SIN((") + R + sum + r + QStringLiteral(")/") + r + QStringLiteral("*(") + t +
                      QStringLiteral("))")},
        {20, 170, TracedPointText(kind, p)},
        {20, 190, RollingCentreText(kind, p)},
    };
}

void PaintRollingCurve(Canvas& c, RollingCurve kind, const RollingCurveSettings& s) {
    const RollingCurveParameters p = RollingCurveParametersOf(kind, s);
    const CurveLook look = LookOf(kind);
    const RollingPoint centre = RollingCentre(kind, p, p.t), traced = TracedPoint(kind, p, p.t);
    if (kind == RollingCurve::Cycloid) {
        PenSlot(c, look.Record, 1);
        // The brush is chosen before the circle, because the ellipse is filled with whatever brush
        // is current.
        FillOrClear(c, s.Fill, look.RollingFill);
        if (s.ShowCircles) WorldCircle(c, centre, p.r);
        c.Brush.SetStyle(BrushStyle::Clear);
        if (s.ShowCircles) Dot(c, centre);
        c.Brush.SetStyle(BrushStyle::Clear);
        PenSlot(c, look.Record, 2);
        if (s.ShowCircles) {
            Segment(c, centre, traced);
            Dot(c, traced);
        }
        // The dots have left a thin black pen behind; the traced curve needs slot 2 again.
        PenSlot(c, look.Record, 2);
    } else {
        PenSlot(c, look.Record, 1);
        FillOrClear(c, s.Fill, look.FixedFill);
        // The fixed circle comes first, so that the rolling circle's fill lies over it where they
        // overlap.
        if (s.ShowCircles) WorldCircle(c, {0, 0}, p.R);
        if (s.ShowCircles) Dot(c, {0, 0});
        c.Brush.SetStyle(BrushStyle::Clear);
        PenSlot(c, look.Record, 2);
        FillOrClear(c, s.Fill, look.RollingFill);
        if (s.ShowCircles) WorldCircle(c, centre, p.r);
        c.Brush.SetStyle(BrushStyle::Clear);
        if (s.ShowCircles) {
            Dot(c, centre);
            Dot(c, traced);
        }
        // Slot 3 serves the line from the centre to P and also the traced curve below, which is
        // drawn even when the circles are hidden.
        PenSlot(c, look.Record, 3);
        if (s.ShowCircles) Segment(c, centre, traced);
    }
    c.Brush.SetStyle(BrushStyle::Clear);
    Trace(c, kind, p, s.Angle);

    // With the text switched off the point labels go too, whatever the mark boxes say.
    if (!GraphShowText) return;
    const std::vector<FigureText> texts = RollingCurveTexts(kind, p);
    DrawFigureTexts(c, texts);
    // Each label stands right of and below its point. Where the centre's
    // label would run into the traced point's (the two points stand close
    // on one row, as at the start of the hypocycloid), it moves above that
    // label when the centre is not lower than P, else below it.
    const QString pText = TracedPointText(kind, p), mpText = RollingCentreText(kind, p);
    // The sizes are measured in bold, since bold text can be wider than plain text.
    SetFigureBold(c, true);
    const QRect pBox(FigurePixelX(traced.x), FigurePixelY(traced.y), c.TextWidth(pText), c.TextHeight(pText));
    QRect mpBox(FigurePixelX(centre.x), FigurePixelY(centre.y), c.TextWidth(mpText), c.TextHeight(mpText));
    SetFigureBold(c, false);
    int mpShift = 0;
    if (pBox.intersects(mpBox)) {
        // A box's bottom is its last row, so 2 leaves a narrow gap. With P's label on rows 100 to
        // 115, a centre label on 95 to 110 shifts by 100 - 2 - 110 = -12 to 83 to 98; one starting
        // at 105 shifts by 115 + 2 - 105 = 12 and starts at 117.
        mpShift = mpBox.top() <= pBox.top() ? pBox.top() - 2 - mpBox.bottom() : pBox.bottom() + 2 - mpBox.top();
    }
    std::vector<FigureLabel> labels;
    // The mark boxes govern only these labels; the dots themselves belong to the circles' switch.
    if (s.MarkP) labels.push_back({traced.x, traced.y, 0, 0, pText});
    if (s.MarkMP) labels.push_back({centre.x, centre.y, 0, mpShift, mpText});
    DrawFigureLabels(c, labels);
}

}  // namespace kv
