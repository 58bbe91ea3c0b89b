// The curves a point fixed to a rolling circle traces: the cycloid (the
// circle rolls along the x axis), the hypocycloid (inside a fixed circle
// about the origin) and the epicycloid (outside it). The parameters come
// straight from the scroll bars of the topic's side panel; the trace is drawn
// as one chord per degree of the rolling angle from its smallest position to
// the present one, with the rolling circle, its centre MP, the tracing point
// P and, while the graph's text block is on, the equations.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

class Canvas;

enum class RollingCurve : std::uint8_t { Cycloid, Hypocycloid, Epicycloid };

// What the curves read of the panel: the scroll bar positions and the four
// display switches. InnerRadius is not read for the cycloid.
struct RollingCurveSettings {
    int Radius = 30;         // Scr_Zykl_Radius
    int InnerRadius = 20;    // Scr_Rad_innen
    int Translation = 0;     // Scr_Verschieb
    int Angle = -360;        // Scr_ZyklBewegung, degrees
    bool Fill = true, MarkP = true, MarkMP = true, ShowCircles = true;
};

// The start positions of the panels.
RollingCurveSettings RollingCurveStart(RollingCurve kind);

// The smallest position of the rolling angle: the trace starts there.
inline constexpr int kRollingAngleMin = -360;

struct RollingPoint {
    long double x = 0, y = 0;
};

struct RollingCurveParameters {
    long double R = 0;   // the fixed circle's radius (not used by the cycloid)
    long double r = 0;   // the rolling circle's radius
    long double c = 0;   // the distance of P from the rolling circle's centre
    long double t = 0;   // the rolling angle in radians
};

// The cycloid: r = Radius/10, c = (Translation + 30)/10, t = Angle in
// radians. The other two: R = Radius/10, r = InnerRadius/10,
// c = (Translation + 20)/10, t = (Angle + 360) degrees in radians - 2 pi.
RollingCurveParameters RollingCurveParametersOf(RollingCurve kind, const RollingCurveSettings& settings);
// The rolling angle in radians at a position of its scroll bar.
long double RollingAngleAt(RollingCurve kind, int position);

// The rolling circle's centre MP and the tracing point P at the angle t.
RollingPoint RollingCentre(RollingCurve kind, const RollingCurveParameters& p, long double t);
RollingPoint TracedPoint(RollingCurve kind, const RollingCurveParameters& p, long double t);

// The panel's value labels: a radius or the translation with one decimal,
// the angle with three.
QString RollingRadiusText(long double value);
QString RollingAngleText(long double value);

// The texts of the figure at the left edge: the angle, the radii, the
// translation, the equations of P and the coordinates of P and MP.
std::vector<FigureText> RollingCurveTexts(RollingCurve kind, const RollingCurveParameters& p);
// "P (x / y)" and "MP (x / y)" of the present angle, three decimals.
QString TracedPointText(RollingCurve kind, const RollingCurveParameters& p);
QString RollingCentreText(RollingCurve kind, const RollingCurveParameters& p);

// Draws the figure of the curve on the layer in the pens of its style
// record (74, 75 or 76) and the fills of its FillColours entries.
void PaintRollingCurve(Canvas& layer, RollingCurve kind, const RollingCurveSettings& settings);

}  // namespace kv
